#include "core/modGeneral/SyncFlags.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const char* const kSyncColumns[] = {"Branch",   "RentItem",     "ItemCat",   "ItemSubCat", "Rates",      "Customer",
                                    "Supplier", "ItemRenumber", "Specials",  "SpesialSI",  "SpecialRP",  "CustomerRP",
                                    "CustomerCRP", "Users",     "BranchTransfer", "WOUpdate"};

} // namespace

void FlagSyncChange(std::int16_t kind)
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    if (!user) {
        throw Error(err::ObjectRequired, u"Object required"_s);
    }
    if (user->BranchID() == AllBranchesId) {
        return;
    }
    const bool known = kind >= 0 && kind < std::int16_t(std::size(kSyncColumns));
    for (const BranchEntry& branch : BranchTable()) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM SyncManage WHERE "_s + u"BranchId = "_s + SqlNumber(branch.Id),
                                 db::CursorType::Static, db::LockType::Optimistic);
        if (!rs->eof() && known) {
            rs->setValue(QString::fromLatin1(kSyncColumns[kind]), true);
            rs->update();
        }
        rs->close();
    }
}

void LogBookingUpdate(std::int32_t bookingNumber, std::int32_t contractNumber)
{
    if (bookingNumber != 0) {
        ExecuteCompanySql(u"INSERT INTO UpdateLog (ResNum) VALUES (?)"_s, {Variant(bookingNumber)});
    } else {
        ExecuteCompanySql(u"INSERT INTO UpdateLog (ResNum) SELECT BookingNumber FROM Bookings "_s +
                          u"WHERE GroupNumber = "_s + SqlNumber(contractNumber));
    }
}

db::RecordsetPtr NewAddCostsRecordset()
{
    auto costs = std::make_shared<db::Recordset>();
    const struct {
        const char* name;
        std::int32_t size;
    } fields[] = {{"Code", 15}, {"Description", 50}, {"Qty", 5}, {"Tax", 30}, {"ExclAmount", 30}, {"InclAmount", 30}};
    for (const auto& f : fields) {
        costs->appendField(QString::fromLatin1(f.name), db::DataType::VarChar, f.size);
    }
    costs->open(db::CursorType::ForwardOnly, db::LockType::Optimistic);
    return costs;
}

void AppendAddCost(db::Recordset& costs, std::int32_t addCostType, const QString& rateCode,
                   const QString& description, Currency qty, Currency tax, Currency excl, Currency amount)
{
    costs.addNew();
    if (addCostType == 1) {
        costs.setValue(u"Description"_s, description);
    } else {
        costs.setValue(u"Code"_s, rateCode);
        costs.setValue(u"Description"_s, description);
        costs.setValue(u"Qty"_s, Variant(qty).toString());
        costs.setValue(u"Tax"_s, vbFormat(tax, u"0.00"_s));
        costs.setValue(u"ExclAmount"_s, vbFormat(excl, u"0.00"_s));
        costs.setValue(u"InclAmount"_s, vbFormat(amount, u"0.00"_s));
    }
    costs.update();
}

bool InvoiceExistsInHistory(const QString& documentNumber)
{
    // Compared as a pattern, as the callers expect; the quote is still doubled.
    return CompanyRowExists(u"SELECT Inv_Id FROM History WHERE Inv_Id LIKE '"_s + SqlQuote(documentNumber) + u'\'');
}

bool HistoryInvoiceExists(const QString& documentNumber)
{
    return InvoiceExistsInHistory(documentNumber);
}

bool InvoiceNumberExists(const QString& documentNumber)
{
    if (documentNumber.isEmpty()) {
        return false;
    }
    return CompanyRowExists(u"SELECT InvoiceNum FROM TransactionHeader WHERE InvoiceNum LIKE '"_s +
                       SqlQuote(documentNumber) + u'\'');
}

Currency GetLCHVBookingTotal(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TotalAmount FROM LCHVTransactions "_s +
                                                         u"WHERE BookingNum = "_s + SqlNumber(bookingNumber),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency total;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant amount = rs->value(u"TotalAmount"_s);
        if (!amount.isNull()) {
            total += amount.toCurrency();
        }
    }
    rs->close();
    return total.roundedAwayFromZero(2);
}

} // namespace qb
