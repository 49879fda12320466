/*
 * Takes back a receipt by undoing its effects and saving a document with the opposite sign.
 * LoadReceiptRows gathers the rows of the receipt, and Reverse works through them in one
 * transaction: it releases unallocated funds, lowers booking receipts, restores the invoice,
 * adjusts the customer's balance, marks the row as reversed and saves the counter document, which
 * also updates a work order. CheckXeroOverpayments is not part of Reverse, so the caller has to
 * ask it beforehand. The mark for a reversed receipt is LinkTrans = -1, which Reverse tests before
 * it writes anything.
 */
#include "pos/ReceiptReversal.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "pos/ReceiptPostings.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"
#include "workorders/WorkOrderVocabulary.h"

using namespace Qt::StringLiterals;

namespace qb::ReceiptReversal {

namespace {

const QString kFullyPaid = u"R"_s;
const QString kReturned = u"A"_s;

db::RecordsetPtr readRows(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Reads the first column to the end and closes the recordset before returning, so
// CheckXeroOverpayments can run further queries inside its loops.
QList<std::int32_t> readIds(const QString& sql, const QList<Variant>& params)
{
    QList<std::int32_t> ids;
    const db::RecordsetPtr rs = readRows(sql, params);
    for (; !rs->eof(); rs->moveNext())
        ids.append(fields::readInt32(rs->field(0).value()));
    rs->close();
    return ids;
}

} // namespace

// Rows come in ID order, which decides the one Reverse treats as first. Without groupNumber the
// contract plays no part; with 0, rows whose GroupNum is NULL match too.
QList<ReceiptReversalRow> LoadReceiptRows(const QString& custCode, const QString& documentNum,
                                          std::optional<std::int32_t> groupNumber)
{
    QString sql = u"SELECT * FROM TransactionHeader WHERE CustCode = ? AND DocumentNum = ?"_s;
    QList<Variant> params{Variant(custCode), Variant(documentNum)};
    if (groupNumber) {
        sql += u" AND IIF(GroupNum IS NULL, 0, GroupNum) = ?"_s;
        params.append(Variant(*groupNumber));
    }
    QList<ReceiptReversalRow> rows;
    const db::RecordsetPtr rs = readRows(sql + u" ORDER BY ID"_s, params);
    for (; !rs->eof(); rs->moveNext()) {
        ReceiptReversalRow r;
        r.BookingNum = fields::readInt32(rs->value(u"BookingNum"_s));
        r.GroupNum = fields::readInt32(rs->value(u"GroupNum"_s));
        r.TransactionID = fields::readInt32(rs->value(u"ID"_s));
        r.ReceiptNumber = fields::readPlain(rs->value(u"DocumentNum"_s));
        const Variant paid = rs->value(u"PaymentDate"_s);
        r.PaymentDate = paid.isNull() ? rs->value(u"CreationTimeStamp"_s) : paid;
        // Rounding goes away from zero on both sides: 10.005 becomes 10.01 and -10.005 becomes
        // -10.01.
        r.Amount = fields::readMoney(rs->value(u"Price1"_s)).roundedAwayFromZero(2);
        r.TransactionName = fields::readText(rs->value(u"TransactionName"_s));
        r.SplitReceiptTotal = fields::readMoney(rs->value(u"SplitReceiptTotal"_s)).roundedAwayFromZero(2);
        r.IsSplitPayment = fields::readBool(rs->value(u"IsSplitPayment"_s));
        r.LinkTrans = fields::readInt32(rs->value(u"LinkTrans"_s));
        r.InvoiceNum = fields::readText(rs->value(u"InvoiceNum"_s));
        r.TableNum = fields::readInt32(rs->value(u"TableNum"_s));
        rows.append(r);
    }
    rs->close();
    return rows;
}

Currency ReceiptTotal(const QList<ReceiptReversalRow>& rows)
{
    Currency total;
    for (const ReceiptReversalRow& r : rows)
        total = total + r.Amount;
    return total;
}

QString XeroOverpaymentMessage(const QString& receipts)
{
    return u"The selected receipt created Overpayments in Xero that still has active "_s +
           u"allocations created by the other reciepts ("_s + receipts +
           u"). The receipts listed must first be removed through negative receipts "_s +
           u"before the selected receipt can be removed."_s;
}

// Follows each receipt number to its transactions, from there to their Xero overpayments, and on
// to the documents that spent them. An empty result means no blocking receipt was found. The first
// row with blockers ends the search, so the message does not cover later rows.
QString CheckXeroOverpayments(const QList<ReceiptReversalRow>& rows)
{
    for (const ReceiptReversalRow& row : rows) {
        if (row.ReceiptNumber.isEmpty())
            continue;
        QStringList blocking;
        // Type 10 is what SaveReversalDocument gives a negative receipt, so those are passed over,
        // as are transactions listed as deleted.
        const QList<std::int32_t> receipts = readIds(
            u"SELECT ID FROM TransactionHeader WHERE DocumentNum = ? AND TransactionType <> 10 AND NOT EXISTS "
            "(SELECT * FROM TransactionDeletedPayments WHERE TransactionDeletedPayments.TransId = TransactionHeader.ID)"_s,
            {Variant(row.ReceiptNumber)});
        for (const std::int32_t id : receipts) {
            const QList<std::int32_t> overpayments = readIds(
                u"SELECT XeroOverpaymentKestraID FROM XeroOverpayments WHERE TransactionHeaderID = ?"_s, {Variant(id)});
            for (const std::int32_t overpayment : overpayments) {
                const db::RecordsetPtr rs = readRows(
                    u"SELECT DISTINCT TransactionHeader.DocumentNum FROM XeroOverpaymentAllocations LEFT JOIN "
                    "TransactionHeader ON XeroOverpaymentAllocations.TransactionHeaderID = TransactionHeader.ID "
                    "WHERE XeroOverpaymentAllocations.XeroOverpaymentKestraID = ?"_s,
                    {Variant(overpayment)});
                for (; !rs->eof(); rs->moveNext()) {
                    // Allocations under the receipt's own number do not block it; only other
                    // document numbers are listed.
                    const QString number = fields::readPlain(rs->field(0).value());
                    if (number != row.ReceiptNumber)
                        blocking.append(number);
                }
                rs->close();
            }
        }
        if (!blocking.isEmpty())
            return XeroOverpaymentMessage(blocking.join(u','));
    }
    return QString();
}

// Takes back what the receipt left as unallocated funds. The sum is read before the update, which
// sets the amounts to 0 and would lose it. Rows of 40 and 10 lower the customer's funds from 200
// to 150; with no rows the total is 0 and the funds stay as they are.
void ReleaseUnallocatedReceipts(const QString& custCode, const QString& receiptNumber)
{
    Currency total;
    {
        const db::RecordsetPtr rs =
            readRows(u"SELECT Amount FROM UnallocatedReceipts WHERE ClientCode = ? AND ReceiptNumber = ?"_s,
                     {Variant(custCode), Variant(receiptNumber)});
        for (; !rs->eof(); rs->moveNext())
            total = total + fields::readMoney(rs->field(0).value());
        rs->close();
    }
    ExecuteCompanySql(u"UPDATE UnallocatedReceipts SET ReceiptNumber = '', Amount = 0, TransactionID = 0 "
                      "WHERE ClientCode = ? AND ReceiptNumber = ?"_s,
                      {Variant(custCode), Variant(receiptNumber)});
    ExecuteCompanySql(u"UPDATE CustomerUnallocatedFunds SET Amount = Amount - ? WHERE [Number] = ?"_s,
                      {Variant(total), Variant(custCode)});
    // The rows are found by the blanks written above, so the customer's blank rows from earlier go
    // as well.
    ExecuteCompanySql(u"DELETE FROM UnallocatedReceipts WHERE ClientCode = ? AND ReceiptNumber = '' AND TransactionID = 0"_s,
                      {Variant(custCode)});
}

// A reversal of even part of the money takes a booking from R back to A; a booking with another
// status keeps it and only has its receipts lowered.
void ReduceBookingReceipts(std::int32_t bookingNumber, Currency amount)
{
    clsReservation booking;
    booking.setBookingNumber(bookingNumber);
    if (booking.BookingNumber() == 0)
        return;
    booking.setReceiptTotal(booking.ReceiptTotal() - amount);
    if (booking.Status() == kFullyPaid)
        booking.setStatus(kReturned);
    booking.Save(-1);
    if (booking.GroupNumber() == 0)
        return;
    clsGroupReservation contract;
    contract.setNumber(booking.GroupNumber());
    // The contract goes back only if it was fully paid itself, and then only with those lines that
    // were.
    if (contract.Number() == 0 || contract.Status() != kFullyPaid)
        return;
    contract.setStatus(kReturned);
    for (const auto& line : contract.Reservations())
        if (line->Status() == kFullyPaid)
            line->setStatus(kReturned);
    contract.Save();
}

// The counterpart of AddInvoiceReceipt: for an amount of 30, 130 received and 20 outstanding go
// back to 100 and 50. A NULL ReceivedTotal becomes 0 rather than a negative figure, and a NULL
// Outstanding becomes the amount.
void RestoreInvoiceBalance(std::int32_t invoiceId, Currency amount)
{
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = IIF(ReceivedTotal IS NULL, 0, ReceivedTotal - ?), "
                      "Outstanding = IIF(Outstanding IS NULL, ?, Outstanding + ?) WHERE ID = ?"_s,
                      {Variant(amount), Variant(amount), Variant(amount), Variant(invoiceId)});
}

// The -1 overwrites the link to the invoice, so RestoreInvoiceBalance depends on the link loaded
// into the row earlier. The entry type is handed back for the reversal document; a missing
// transaction is not updated and gives 0.
std::int16_t MarkReceiptReversed(std::int32_t transactionId)
{
    std::int16_t entryType = 0;
    bool found = false;
    {
        const db::RecordsetPtr rs =
            readRows(u"SELECT CBEntryType FROM TransactionHeader WHERE ID = ?"_s, {Variant(transactionId)});
        if (!rs->eof()) {
            found = true;
            entryType = fields::readInt16(rs->field(0).value());
        }
        rs->close();
    }
    if (found)
        ExecuteCompanySql(u"UPDATE TransactionHeader SET LinkTrans = -1 WHERE ID = ?"_s, {Variant(transactionId)});
    return entryType;
}

// Swaps the first three characters for NEC and keeps up to five after them: REC00042 becomes
// NEC00042.
QString NegativeReceiptNumber(const QString& receiptNumber) { return u"NEC"_s + receiptNumber.mid(3, 5); }

// Mirrors one row with the sign turned: a receipt of 250 is saved as -250, booked as cash or as
// bank transfer depending on in.Cash and not on how the receipt was paid.
ReversalSlip SaveReversalDocument(const ReceiptReversalInput& in, const ReceiptReversalRow& row,
                                  std::int16_t cbEntryType)
{
    const Currency amount = Currency() - row.Amount;
    clsTransaction x;
    x.setGroupNum(row.GroupNum);
    x.setBookingNum(row.BookingNum);
    x.setShiftNumber(CurrentUser() ? CurrentUser()->ShiftNumber() : QString());
    x.setStatus(false);
    x.setPrice1(amount);
    x.setCustCode(in.CustCode);
    x.setCBEntryType(cbEntryType);
    x.setBranchID(CurrentUser() ? CurrentUser()->BranchID() : 0);
    x.setInvoiceNum(row.InvoiceNum);
    x.setTableNum(row.TableNum);
    if (in.Cash)
        x.setCashAmount(amount);
    else
        x.setBankTransferAmount(amount);
    ReversalSlip slip;
    slip.ReceiptNumber = row.ReceiptNumber;
    // A negative receipt derives its number from the receipt, and the slip keeps the receipt's
    // own. A refund has type 18 for cash or 19 otherwise and is assigned a new number, which the
    // slip then shows in both places.
    if (!in.OverpaymentRefund) {
        x.setTransactionType(10);
        x.setDocumentNum(NegativeReceiptNumber(row.ReceiptNumber));
        if (in.XeroInterfaceActive)
            x.setNegRcptOriginalTranID(row.TransactionID);
    } else {
        x.setTransactionType(in.Cash ? 18 : 19);
        AssignDocumentNumber(x);
        slip.ReceiptNumber = x.DocumentNum();
    }
    // The payment type follows the receipt's own entry type, whatever the tender.
    x.setPaymentType(cbEntryType > 0 ? 6 : 0);
    x.setPaymentDate(in.PaymentDate);
    x.setSplitReceiptTotal(Currency() - row.SplitReceiptTotal);
    x.setIsSplitPayment(row.IsSplitPayment);
    x.setTransactionName(row.TransactionName);
    x.setMultiStoreCode(row.InvoiceNum.isEmpty() ? QString() : GetInvoiceMultiStoreCode(row.InvoiceNum, false));
    if (Variant(row.TransactionName).isNumeric())
        x.setSupervisorCashupStatus(true);
    SavePOSTransaction(x);
    slip.DocumentNum = x.DocumentNum();
    slip.SplitReceiptTotal = row.SplitReceiptTotal;
    slip.PaymentText = GetCashbookEntryTypeText(cbEntryType).section(u'~', 0, 0);
    // A row without a split total still gives a slip, but one that is not to be printed.
    slip.Prints = row.SplitReceiptTotal != Currency();
    // Has to follow the save, because the work order is found through the stored transaction's
    // TableNum.
    if (row.TableNum != 0)
        UpdateWorkOrderPayment(x.Id(), row.TableNum, x.DocumentNum(), x.CustCode(), x.Price1());
    return slip;
}

// The payment is posted first because the status is worked out from the new Payment. On an invoice
// of 500 paid in full, taking back 200 leaves 200 open and gives CashOutstanding. Only work orders
// of the cash sales account change status here.
void UpdateWorkOrderPayment(std::int32_t transactionId, std::int32_t workOrder, const QString& documentNum,
                            const QString& custCode, Currency amount)
{
    ReceiptPostings::AddWorkOrderPayment(transactionId, amount, documentNum);
    if (PastelParameters() && custCode == PastelParameters()->CashSalesAcc())
        ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Status = IIF(InvoiceAmount - Payment > 0, ?, ?) "
                          "WHERE [Number] = ?"_s,
                          {Variant(QString(WorkOrderStatus::CashOutstanding)), Variant(QString(WorkOrderStatus::Invoiced)),
                           Variant(workOrder)});
}

// The text can say that nothing was posted because Reverse checks all rows before its first write.
QString AlreadyReversedMessage(const QString& receiptNumber)
{
    return u"Receipt "_s + receiptNumber + u" has already been reversed. Nothing was posted."_s;
}

// The first pass only checks and the second writes, so one reversed row stops the whole receipt.
// An exception leaves before the commit and no slips come back. Slips follow the order of the
// rows, one for each.
QList<ReversalSlip> Reverse(const ReceiptReversalInput& in)
{
    QList<ReversalSlip> slips;
    if (in.Rows.isEmpty())
        return slips;
    db::TransactionGuard guard(CompanyConnection());
    // Read again under the write lock: another workstation may have reversed it since it was picked.
    for (const ReceiptReversalRow& row : in.Rows) {
        const db::RecordsetPtr rs =
            readRows(u"SELECT LinkTrans FROM TransactionHeader WHERE ID = ?"_s, {Variant(row.TransactionID)});
        const bool reversed = !rs->eof() && fields::readInt32(rs->field(0).value()) == -1;
        rs->close();
        if (reversed)
            throw Error(err::InvalidProcedureCall, AlreadyReversedMessage(row.ReceiptNumber), u"ReceiptReversal"_s);
    }
    for (qsizetype i = 0; i < in.Rows.size(); ++i) {
        const ReceiptReversalRow& row = in.Rows[i];
        // The release works on the receipt number, not on a single row, so once is enough. This
        // relies on all rows belonging to the same receipt.
        if (i == 0)
            ReleaseUnallocatedReceipts(in.CustCode, row.ReceiptNumber);
        if (row.BookingNum != 0)
            ReduceBookingReceipts(row.BookingNum, row.Amount);
        if (row.LinkTrans != 0)
            RestoreInvoiceBalance(row.LinkTrans, row.Amount);
        // The receipt lowered the customer's balance by its money; a row that spent part of its
        // unallocated rest carries that part, taken off the rest's own row.
        AdjustCustomerAccountBalance(in.CustCode, Currency() - row.Amount);
        const std::int16_t entryType = MarkReceiptReversed(row.TransactionID);
        slips.append(SaveReversalDocument(in, row, entryType));
    }
    guard.commit();
    return slips;
}

} // namespace qb::ReceiptReversal
