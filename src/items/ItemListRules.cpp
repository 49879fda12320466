/*
 * Deletes an item together with the rows that belong to it, and makes numbered copies of an item
 * straight through recordsets. The deletion repeats its checks inside the transaction that does
 * the deleting, so their answer belongs to the same unit of work. Copying does not test the shape
 * of the source code itself, so CanNumberCopies has to be asked first. Each copy is committed
 * alone, and those made before a halt stay.
 */
#include "items/ItemListRules.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "items/ItemReadScope.h"

using namespace Qt::StringLiterals;

namespace qb {

// Bookings are searched only when no LCHVMain line names the item.
bool ItemInUse(const QString& code)
{
    // The code is a key: its own wildcard characters match only themselves.
    const QString key = u"'"_s + SqlLikeKey(code) + u"'"_s;
    return CompanyRowExists(u"SELECT TOP 1 ItemCode FROM LCHVMain WHERE ItemCode LIKE "_s + key) ||
           CompanyRowExists(u"SELECT TOP 1 BookingNumber FROM Bookings WHERE ItemCode LIKE "_s + key);
}

bool IsLastItem()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(Code) AS Items FROM Item"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // No row at all counts as 0, which IsLastItem answers like a single item, so the deletion is
    // refused.
    const int count = rs->eof() ? 0 : rs->value(u"Items"_s).toInt32();
    rs->close();
    return count < 2;
}

ItemDeletion DeleteListedItem(const QString& code)
{
    // Opened before the checks. Both early returns leave it uncommitted, at a point where nothing
    // has been deleted yet.
    db::TransactionGuard guard(CompanyConnection());
    if (ItemInUse(code))
        return ItemDeletion::InUse;
    if (IsLastItem())
        return ItemDeletion::LastItem;
    const QString quoted = SqlString(code);
    // The item's link rows go too, chosen by their LinkCode.
    ForgetHeldItems();
    ExecuteCompanySql(u"DELETE FROM Item WHERE Code = "_s + quoted);
    ExecuteCompanySql(u"DELETE FROM Item WHERE IsLinkCode = True AND LinkCode = "_s + quoted);
    ExecuteCompanySql(u"DELETE FROM Rates WHERE Code = "_s + quoted);
    ExecuteCompanySql(u"DELETE FROM ItemDetailsVehicle WHERE Code = "_s + quoted);
    guard.commit();
    return ItemDeletion::Deleted;
}

// Four characters leave at least one for the prefix: "A001" passes, "001" is too short, and
// "AB1X2" fails because "1X2" is not a number.
bool CanNumberCopies(const QString& code)
{
    return code.size() >= 4 && Variant(code.right(3)).isNumeric();
}

namespace {

// Charges count as well as items, because each copy also writes a Rates row under its code.
bool codeUsed(const QString& code)
{
    return CompanyRowExists(u"SELECT Code FROM Item WHERE Code = "_s + SqlString(code)) ||
           CompanyRowExists(u"SELECT Code FROM Rates WHERE Code = "_s + SqlString(code));
}

} // namespace

ItemCopies CreateItemCopies(const QString& sourceCode, int copies)
{
    ItemCopies result;
    // Stays open over all the copies, as every one is filled from this row. A source that is not
    // found gives a result with nothing created and Halted false.
    const db::RecordsetPtr source = OpenCompanyRecordset(u"SELECT * FROM Item WHERE Code = "_s + SqlString(sourceCode),
                                                         db::CursorType::Static, db::LockType::ReadOnly);
    if (source->eof()) {
        source->close();
        return result;
    }
    // "DRL017" splits into the prefix "DRL" and 17, so the search begins at 18, the code "DRL018".
    const QString prefix = sourceCode.left(sourceCode.size() - 3);
    int next = Variant(sourceCode.right(3)).toInt32() + 1;
    // Captures next by reference, so each call gives the code for its present value, padded with
    // zeros to three digits.
    auto candidate = [&] { return prefix + QString::number(next).rightJustified(3, u'0'); };
    for (int copy = 1; copy <= copies; ++copy) {
        db::TransactionGuard guard(CompanyConnection());
        bool halted = false;
        // Nothing advances next after a copy is made; the next pass finds that code in use and
        // steps over it here. If 999 is taken as well, next becomes 1000 and the run halts, with
        // HaltedAt showing "DRL1000" for the prefix "DRL".
        while (codeUsed(candidate())) {
            if (++next > 999) {
                halted = true;
                break;
            }
        }
        if (halted) {
            result.Halted = true;
            result.HaltedAt = candidate();
            break;
        }
        const QString code = candidate();
        const db::RecordsetPtr rate = OpenCompanyRecordset(u"SELECT * FROM Rates WHERE Code = "_s + SqlString(code),
                                                           db::CursorType::Static, db::LockType::Optimistic);
        // The code was just found free in both tables, so a new row is added without looking for
        // one to update.
        rate->addNew();
        rate->field(u"Item"_s).setValue(Variant(true));
        rate->field(u"Code"_s).setValue(Variant(code));
        rate->field(u"Description"_s).setValue(source->value(u"Description"_s));
        rate->field(u"PastelCode"_s).setValue(source->value(u"PastelCode"_s));
        rate->field(u"TaxCode"_s).setValue(source->value(u"TaxCode"_s));
        rate->field(u"Rate"_s).setValue(Variant(Currency()));
        rate->field(u"AllowTax"_s).setValue(Variant(true));
        rate->field(u"PhysicalQty"_s).setValue(Variant(std::int16_t{1}));
        rate->field(u"ChangeTimeStamp"_s).setValue(Variant(clock::now()));
        rate->update();
        rate->close();
        const db::RecordsetPtr item = OpenCompanyRecordset(u"SELECT * FROM Item WHERE Code = "_s + SqlString(code),
                                                           db::CursorType::Static, db::LockType::Optimistic);
        item->addNew();
        // Takes over every column of the source by name, including its code and time stamp. Those
        // two are therefore set after the loop; set before it, they would be overwritten with the
        // source's values.
        for (int i = 0; i < source->fieldCount(); ++i) {
            const QString name = source->field(i).name();
            item->field(name).setValue(source->field(i).value());
        }
        item->field(u"Code"_s).setValue(Variant(code));
        item->field(u"ChangeTimeStamp"_s).setValue(Variant(clock::now()));
        item->update();
        item->close();
        // Commits the charge and the item together, so neither is stored without the other;
        // Created is raised only after that.
        guard.commit();
        ++result.Created;
    }
    source->close();
    return result;
}

} // namespace qb
