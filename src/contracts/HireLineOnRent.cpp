/*
 * Reads the booking's in-house documents from TransactionHeader and turns each sale or credit note
 * into a row of display text. The query picks by payment type and booking; the loop then filters
 * by transaction type, fills gaps in the data and lets OnRentDepartment name the till.
 */
#include "contracts/HireLineOnRent.h"

#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t InHousePayment = 2;

// A null number reads as 0, which OnRentDepartment takes as not set and the type check as a sale.
std::int32_t whole(const Variant& v) { return v.isNull() ? 0 : v.toInt32(); }
QString text(const Variant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

} // namespace

QString OnRentDepartment(std::int32_t takeAwayNum, std::int32_t deliveryNumber, std::int32_t barSaleNum,
                         std::int32_t tableNum, std::int32_t transactionType)
{
    // The order decides when several numbers are set: takeaway 5 with table 3 gives Takeaway. A
    // credit note with a till number is named after that till, since type 7 is tested last.
    if (takeAwayNum != 0)
        return u"Takeaway"_s;
    if (deliveryNumber != 0)
        return u"Delivery"_s;
    if (barSaleNum != 0)
        return u"Bar"_s;
    if (tableNum != 0)
        return u"Restaurant/Bar"_s;
    if (transactionType == 7)
        return u"Credit Note"_s;
    return u"Shop"_s;
}

std::vector<OnRentRow> OnRentTransactions(std::int32_t bookingNumber)
{
    std::vector<OnRentRow> rows;
    // Without this the query would list documents stored with booking number 0.
    if (bookingNumber == 0)
        return rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID, CreationTimeStamp, CustCode, TransactionType, Price1, DocumentNum, ShiftNumber, InvoiceNum, "
        u"TakeAwayNum, DeliveryNumber, BarSaleNum, TableNum FROM TransactionHeader WHERE PaymentType = ? AND "
        u"BookingNum = ?"_s,
        {Variant(InHousePayment), Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        const std::int32_t type = whole(rs->value(u"TransactionType"_s));
        if (type == 0 || type == 7) {
            OnRentRow row;
            row.id = QString::number(whole(rs->value(u"ID"_s)));
            const Variant created = rs->value(u"CreationTimeStamp"_s);
            // A document without a creation stamp is shown with today's date.
            const QDate day = created.isNull() ? clock::today() : created.toDate().date();
            row.date = day.toString(regional().shortDateFormat);
            row.documentNum = text(rs->value(u"DocumentNum"_s));
            row.invoiceNum = text(rs->value(u"InvoiceNum"_s));
            // The value is already trimmed, so a number made of blanks counts as empty too.
            if (row.invoiceNum.isEmpty())
                row.invoiceNum = u"Open Shift"_s;
            row.shiftNumber = text(rs->value(u"ShiftNumber"_s));
            row.department = OnRentDepartment(whole(rs->value(u"TakeAwayNum"_s)), whole(rs->value(u"DeliveryNumber"_s)),
                                              whole(rs->value(u"BarSaleNum"_s)), whole(rs->value(u"TableNum"_s)), type);
            const Variant price = rs->value(u"Price1"_s);
            row.inclusive = (price.isNull() ? Currency() : price.toCurrency()).toFixed(2);
            rows.push_back(row);
        }
        // Outside the type check, so that skipped rows are passed as well and the loop ends.
        rs->moveNext();
    }
    rs->close();
    return rows;
}

} // namespace qb
