/*
 * Describes each reference table as a KeyedCopy, with its source order or filter and the key that
 * finds the matching company row, and leaves the reading and writing to CopyKeyed. The functions
 * share no state. Suppliers alone hook in a second table, copied after each supplier row.
 */
#include "branches/SyncPulls.h"

#include "branches/RowCopy.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// An identity column: left alone on an existing row, the central value on an added one (the
// company's own next number would make a second copy at every run).
KeyedCopy byIdentity(const QString& table, const QString& identity)
{
    KeyedCopy copy;
    copy.Table = table;
    copy.SourceClauses = u" ORDER BY "_s + identity;
    copy.KeyClause = [identity](db::Recordset& source) { return KeyNumber(identity, source.value(identity)); };
    copy.AddedOnly.emplace_back(identity, [identity](db::Recordset& source) { return source.value(identity); });
    return copy;
}

// Both sides are read with the same statement, so an existing row is overwritten and a missing one
// added. The supplier's Number is matched against Code here. Without a central row the company's
// details stay as they are.
void copySupplierDetails(db::Recordset& supplier)
{
    const QString select = u"SELECT * FROM SupplierDetails WHERE "_s + KeyText(u"[Code]"_s, supplier.value(u"Number"_s));
    const db::RecordsetPtr source = OpenSideRecordset(SyncSide::Sync, select);
    if (!source->eof()) {
        const db::RecordsetPtr target = OpenSideRecordset(SyncSide::Company, select);
        if (target->eof())
            target->addNew();
        for (int i = 0; i < source->fieldCount(); ++i)
            target->field(i).setValue(source->field(i).value());
        target->update();
        target->close();
    }
    source->close();
}

} // namespace

void SyncBranches()
{
    KeyedCopy copy = byIdentity(u"Branch"_s, u"ID"_s);
    copy.AddedOnly.emplace_back(u"LinkToSync"_s, [](db::Recordset&) { return Variant(false); });
    CopyKeyed(copy);
    // The lists of branches show the new names at once.
    RefreshBranchList();
}

void SyncItemCategories()
{
    CopyKeyed(byIdentity(u"ItemCategory"_s, u"ItemCategoryCode"_s));
}

void SyncItemSubCategories()
{
    KeyedCopy copy;
    copy.Table = u"ItemSubCategory"_s;
    copy.SourceClauses = u" ORDER BY ItemCategoryCode, ItemSubCategoryCode"_s;
    // Both columns form the key: sub-category 1 of category 2 and sub-category 1 of category 3 are
    // separate rows.
    copy.KeyClause = [](db::Recordset& source) {
        return KeyNumber(u"ItemSubCategoryCode"_s, source.value(u"ItemSubCategoryCode"_s)) + u" AND "_s +
               KeyNumber(u"ItemCategoryCode"_s, source.value(u"ItemCategoryCode"_s));
    };
    CopyKeyed(copy);
}

void SyncSuppliersIn()
{
    KeyedCopy copy;
    copy.Table = u"SupplierMaster"_s;
    copy.SourceClauses = u" WHERE ToPastel = True AND UpdatePastel = True"_s;
    copy.KeyClause = [](db::Recordset& source) { return KeyText(u"[Number]"_s, source.value(u"Number"_s)); };
    copy.AfterRow = copySupplierDetails;
    CopyKeyed(copy);
}

void SyncSpecials()
{
    CopyKeyed(byIdentity(u"Specials"_s, u"Id"_s));
}

} // namespace qb
