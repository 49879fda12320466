/*
 * Posts a receipt's amount to the invoice, booking or work order it pays, through SQL that adds to
 * the stored value and counts NULL as 0. An id of 0 means there is no document and ends each
 * function early. None of them opens a transaction here, so a caller whose postings must stand or
 * fall together brings its own, as ReceiptReversal.cpp does.
 */
#include "pos/ReceiptPostings.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/RecordFields.h"
#include "core/RowStamps.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb::ReceiptPostings {

void AddInvoiceReceipt(std::int32_t transactionId, Currency amount)
{
    if (transactionId == 0)
        return;
    // Both columns move in one statement and stay in step: 100 received and 50 outstanding become
    // 130 and 20 after a receipt of 30.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = IIF(ReceivedTotal IS NULL, 0, ReceivedTotal) + ?, "
                      "Outstanding = IIF(Outstanding IS NULL, 0, Outstanding) - ? WHERE ID = ?"_s,
                      {Variant(amount), Variant(amount), Variant(transactionId)});
}

void AddContractReceipt(std::int32_t bookingNumber, Currency amount)
{
    if (bookingNumber == 0)
        return;
    // Added to the row as it stands, and stamped, so that a booking or contract window holding
    // an older copy cannot save the receipt away.
    UpdateStampedRows(u"Bookings"_s, u"ReceiptTotal = IIF(ReceiptTotal IS NULL, 0, ReceiptTotal) + ?"_s,
                      u"BookingNumber = ?"_s, {Variant(amount)}, {Variant(bookingNumber)});
    std::int32_t groupNumber = 0;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT GroupNumber FROM Bookings WHERE BookingNumber = ?"_s,
                                 {Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof())
            groupNumber = fields::readInt32(rs->value(u"GroupNumber"_s));
        rs->close();
    }
    // A booking without a contract is finished here. The contract is set up only once the receipt
    // is on the booking row.
    if (groupNumber == 0)
        return;
    clsGroupReservation contract;
    contract.setNumber(groupNumber);
    if (!contract.IsGroupInvoicedAndZeroOutstanding())
        return;
    // The letter is that of the table's last entry; if that has no code, R is used, which
    // ReceiptReversal.cpp treats as fully paid.
    const QString returned = StatusTable()[StatusCount - 1].Code.isEmpty() ? u"R"_s : StatusTable()[StatusCount - 1].Code;
    contract.setStatus(returned);
    for (const auto& line : contract.Reservations())
        line->setStatus(returned);
    contract.Save();
}

void AddWorkOrderPayment(std::int32_t transactionId, Currency amount, const QString& receiptNumber)
{
    if (transactionId == 0)
        return;
    std::int32_t workOrder = 0;
    QString numbers;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT WorkOrderHeader.[Number] AS WorkOrder, WorkOrderHeader.PNNum FROM TransactionHeader "
            "LEFT JOIN WorkOrderHeader ON WorkOrderHeader.[Number] = TransactionHeader.TableNum "
            "WHERE TransactionHeader.ID = ?"_s,
            {Variant(transactionId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The LEFT JOIN gives a row even when no work order belongs to the transaction, so the
        // number is tested for 0 as well.
        if (!rs->eof()) {
            workOrder = fields::readInt32(rs->value(u"WorkOrder"_s));
            numbers = fields::readPlain(rs->value(u"PNNum"_s));
        }
        rs->close();
    }
    if (workOrder == 0)
        return;
    // PNNum grows into a comma-separated list. A reversal adds its number too and passes a
    // negative amount.
    numbers = numbers.isEmpty() ? receiptNumber : numbers + u","_s + receiptNumber;
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Payment = IIF(Payment IS NULL, 0, Payment) + ?, PNNum = ? "
                      "WHERE [Number] = ?"_s,
                      {Variant(amount), Variant(numbers), Variant(workOrder)});
}

} // namespace qb::ReceiptPostings
