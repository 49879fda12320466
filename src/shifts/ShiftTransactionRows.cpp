/*
 * Turns a shift's TransactionHeader records into rows of ready display text, and counts the log
 * entries of deleted lines. The listing first loads the shift's deleted payments into a map keyed
 * by document id, then walks the headers once and looks each id up there, so a void row can be
 * pushed straight after its document without a query per row. Customer codes missing from a header
 * and the type captions come from ShiftSupport. Both methods only read.
 */
#include "shifts/ShiftTransactionRows.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "shifts/ShiftSupport.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency amount) { return vbFormat(Variant(amount), u"0.00"_s); }

// Where an order was served, by its order type.
QString servedAt(std::int32_t orderType, const db::Recordset& rs)
{
    // The column must be in the SELECT behind rs, which is positioned on the current document.
    const auto number = [&rs](const char* column) {
        return QString::number(fields::readInt32(rs.value(QString::fromLatin1(column))));
    };
    // Order type 2 with BarSaleNum 14 gives "Bar Sale 14"; a type outside -1 to 2 leaves the cell
    // empty.
    switch (orderType) {
    case 0: return u"Table "_s + number("TableNum");
    case -1: return u"TA "_s + number("TakeAwayNum");
    case 1: return u"Delivery "_s + number("DeliveryNumber");
    case 2: return u"Bar Sale "_s + number("BarSaleNum");
    default: return QString();
    }
}

// A deleted-payment record counts only for these types; a document of another type gets no void
// row even when its id is in the map.
bool takesVoidRow(std::int32_t type) { return type == 1 || type == 3 || type == 4 || type == 8; }

} // namespace

std::vector<ShiftTransactionRow> ShiftTransactionRows::FillShiftTransactions(const QString& shiftNumber)
{
    // The first void of each payment, by the payment's id.
    std::map<std::int32_t, Currency> voids;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT TransId, Amount FROM TransactionDeletedPayments WHERE ShiftNum = "_s + SqlString(shiftNumber) +
                u" ORDER BY ID"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // emplace keeps the entry already there, so with ORDER BY ID the lowest-numbered void
        // wins: amounts 50 and then 30 for one TransId leave 50.
        for (; !rs->eof(); rs->moveNext())
            voids.emplace(fields::readInt32(rs->value(u"TransId"_s)), fields::readMoney(rs->value(u"Amount"_s)));
        rs->close();
    }
    std::vector<ShiftTransactionRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT SupervisorCashupStatus,  ID, CustCode, BookingNum, PaymentType, SuppCode ,TransactionType, Price1, "_s
        u"TableNum, TakeAwayNum, OrderType, ContractNum, DeliveryNumber, BarSaleNum FROM TransactionHeader "_s
        u"WHERE ShiftNumber = "_s + SqlString(shiftNumber) + u" ORDER BY ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ShiftTransactionRow row;
        const std::int32_t id = fields::readInt32(rs->value(u"ID"_s));
        const std::int32_t type = fields::readInt32(rs->value(u"TransactionType"_s));
        row.CashedUp = fields::readBool(rs->value(u"SupervisorCashupStatus"_s));
        row.cells[0] = QString::number(id);
        const QString customer = fields::readPlain(rs->value(u"CustCode"_s));
        const QString supplier = fields::readPlain(rs->value(u"SuppCode"_s));
        const std::int32_t booking = fields::readInt32(rs->value(u"BookingNum"_s));
        const std::int32_t contract = fields::readInt32(rs->value(u"ContractNum"_s));
        // The first match wins and only the chosen branch runs, so a look-up is made just for a
        // document with neither code. Supplier S01 with booking 7 shows "S01 (Supplier)", and the
        // booking is not looked up.
        row.cells[1] = !customer.isEmpty()  ? customer
                       : !supplier.isEmpty() ? supplier + u" (Supplier)"_s
                       : booking != 0        ? ShiftSupport::GetBookingClientCode(booking)
                       : contract != 0       ? ShiftSupport::GetContractCustomerCode(contract)
                                             : QString();
        row.cells[2] = servedAt(fields::readInt32(rs->value(u"OrderType"_s)), *rs);
        row.cells[3] = ShiftSupport::TransactionTypeCaption(type);
        row.cells[4] = money(fields::readMoney(rs->value(u"Price1"_s)));
        const QString delivery = QString::number(fields::readInt32(rs->value(u"DeliveryNumber"_s)));
        rows.push_back(std::move(row));
        const auto voided = voids.find(id);
        if (takesVoidRow(type) && voided != voids.end()) {
            ShiftTransactionRow v;
            v.IsVoid = true;
            v.cells[0] = QString::number(id);
            v.cells[2] = u"Delivery "_s + delivery;
            v.cells[3] = u"TRANSACTION VOID"_s;
            // The stored amount is negated: a void of 100 shows as -100.00.
            v.cells[4] = money(-voided->second);
            rows.push_back(std::move(v));
        }
    }
    rs->close();
    return rows;
}

std::int16_t ShiftTransactionRows::CountDeletedItems(std::int32_t documentId, const QString& itemCode)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT COUNT(*) FROM TransactionDeleteLog WHERE TransID = "_s + SqlNumber(documentId) +
                                 u" AND ItemDeleted = "_s + SqlString(itemCode),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // COUNT(*) counts log records, not quantities, and yields 0 when nothing matches; the eof test
    // covers a result without a row.
    const std::int16_t count = rs->eof() ? std::int16_t{0} : fields::readInt16(rs->field(0).value());
    rs->close();
    return count;
}

} // namespace qb
