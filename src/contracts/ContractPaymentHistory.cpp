/*
 * Turns the stored documents of one contract into rows of text for display. For each document it
 * decides whether it belongs to the customer, turns its type into a label and one or two amounts,
 * then looks for a record of its voiding. The small helpers keep amounts and times in one text
 * form for payments and voids alike. A listing can also write to ErrorLog, so it is not a pure
 * read.
 */
#include "contracts/ContractPaymentHistory.h"

#include "bookings/clsReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString amountText(const Variant& value) { return vbFormat(Variant(value.isNull() ? Currency() : value.toCurrency()), u"#0.00"_s); }

// Turns the sign round: a stored -400 is listed as 400.00, and a voided 300 as -300.00. Null
// counts as zero, as in amountText.
QString negatedText(const Variant& value)
{
    return vbFormat(Variant(-(value.isNull() ? Currency() : value.toCurrency())), u"#0.00"_s);
}

// Whether "#0.00" shows the amount as something other than zero.
bool shownAsNonZero(const Variant& value)
{
    // A value of 0.004 becomes 0.4 and rounds to 0, so it is left out; -0.01 becomes 1 and is
    // shown.
    return !value.isNull() && std::llround(std::abs(value.toDouble()) * 100.0) != 0;
}

QString timeText(const Variant& value) { return value.isNull() ? QString() : vbFormat(value, u"General Date"_s); }

// The list must match the cases of the switch in ContractPaymentHistory: a type missing here never
// reaches its case there.
bool listedType(std::int32_t type)
{
    switch (type) {
    case 1: case 3: case 6: case 10: case 18: case 19:
        return true;
    default:
        return false;
    }
}

void logMissingBooking(std::int32_t documentId)
{
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                      u"InternalError, ErrorDescription, FTP) VALUES ("_s +
                      SqlDate(DateTime::fromDate(clock::today())) + u", 6, "_s + SqlNumber(documentId) +
                      u", 'TRN # ', 'Booking # not in TransactionHeader', '', ' frmGroups PopulateReceipts', 'N')"_s);
}

} // namespace

QString VoidLabel(std::int32_t transactionType)
{
    return transactionType == 3 || transactionType == 6 ? u"VOID Deposit"_s : u"VOID Payment"_s;
}

std::vector<PaymentHistoryRow> ContractPaymentHistory(std::int32_t groupNumber, const QString& customerCode)
{
    std::vector<PaymentHistoryRow> rows;
    // The SQL comparison also drops documents whose PaymentType is Null.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Id, DocumentNum, BookingNum, TransactionType, CreationTimeStamp, Price1, Price2 FROM "_s
        u"TransactionHeader WHERE GroupNum = "_s + SqlNumber(groupNumber) + u" AND PaymentType <> 3"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t id = NzTyped(rs->value(u"Id"_s), u"LONG"_s).toInt32();
        const QString documentNum = NzTyped(rs->value(u"DocumentNum"_s), u"STRING"_s).toString();
        const std::int32_t bookingNum = NzTyped(rs->value(u"BookingNum"_s), u"LONG"_s).toInt32();
        const std::int32_t type = NzTyped(rs->value(u"TransactionType"_s), u"LONG"_s).toInt32();
        const Variant price1 = rs->value(u"Price1"_s);
        const Variant price2 = rs->value(u"Price2"_s);
        const QString stamp = timeText(rs->value(u"CreationTimeStamp"_s));

        bool customersDocument = true;
        // A document with no booking cannot be tested against the customer, so it is kept; it is
        // logged only if its type is listed.
        if (bookingNum == 0) {
            if (listedType(type))
                logMissingBooking(id);
        } else {
            clsReservation booking;
            booking.LoadFromId(bookingNum);
            customersDocument = booking.ClientCode() == customerCode;
        }
        if (customersDocument && listedType(type)) {
            const auto add = [&](const QString& amount, const QString& label) {
                rows.push_back({documentNum, amount, label, stamp});
            };
            switch (type) {
            case 1: add(amountText(price1), u"Payment"_s); break;
            case 10: add(amountText(price1), u"Negative Receipts"_s); break;
            case 19: add(amountText(price1), u"Bank Refund"_s); break;
            case 18: add(amountText(price1), u"Cash Refund"_s); break;
            case 3: add(amountText(price1), bookingNum != 0 ? u"Deposit"_s : u"Deposits"_s); break;
            case 6:
                // With -400 in Price1 and -100 in Price2 this gives a refund of 400.00 and a
                // forfeit of 100.00; a forfeit that would read 0.00 gets no row.
                add(negatedText(price1), u"Deposit Refund"_s);
                if (shownAsNonZero(price2))
                    add(negatedText(price2), u"Deposit Forfeit"_s);
                break;
            default: break;
            }
        }
        // The void lookup is not limited to listed types, so an unlisted document can still give a
        // void row; another customer's document is dropped before it.
        if (!customersDocument)
            continue;
        const db::RecordsetPtr voids =
            OpenCompanyRecordset(u"SELECT Amount, CreationDate FROM TransactionDeletedPayments WHERE TransId = "_s +
                                     SqlNumber(id),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // One void row at most is listed per document; its label comes from the voided document's
        // type, its time from the voiding.
        if (!voids->eof())
            rows.push_back({documentNum, negatedText(voids->value(u"Amount"_s)), VoidLabel(type),
                            timeText(voids->value(u"CreationDate"_s))});
        voids->close();
    }
    rs->close();
    return rows;
}

} // namespace qb
