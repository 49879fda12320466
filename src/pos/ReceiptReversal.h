#pragma once
// Taking back a customer receipt at the till: every row of it (one per piece of a split receipt)
// is undone (the customer's unallocated funds, the booking and its contract, the invoice, the
// work order), marked reversed, and answered by a negative money document: a negative receipt
// ("NEC" and the receipt's digits) or a contract refund (the "PRN" series). The whole receipt is
// reversed in one transaction, so a failure leaves it as it was, and a row that another
// workstation reversed in the meantime refuses it.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// One TransactionHeader row of the receipt, as the reversal windows list it.
struct ReceiptReversalRow {
    std::int32_t BookingNum = 0;
    std::int32_t GroupNum = 0;
    std::int32_t TransactionID = 0;
    QString ReceiptNumber;          // its DocumentNum
    Variant PaymentDate;            // the creation time stamp when it has none
    Currency Amount;                // Price1 to two decimals, as listed
    QString TransactionName;
    Currency SplitReceiptTotal;
    bool IsSplitPayment = false;
    std::int32_t LinkTrans = 0;     // the invoice document it paid
    QString InvoiceNum;
    std::int32_t TableNum = 0;      // the work order it paid
};

struct ReceiptReversalInput {
    QString CustCode;
    QList<ReceiptReversalRow> Rows;
    bool OverpaymentRefund = false; // a contract refund document instead of a negative receipt
    bool Cash = true;               // else cheque or transfer
    DateTime PaymentDate;
    bool XeroInterfaceActive = false;
};

// What the slip of one saved document shows; the caller prints it after the commit.
struct ReversalSlip {
    QString DocumentNum;            // of the document saved
    QString ReceiptNumber;          // the receipt reversed, or the refund's own number
    Currency SplitReceiptTotal;     // as the receipt row carries it
    QString PaymentText;            // the receipt's cash-book entry type
    bool Prints = false;            // only rows with a split-receipt total print
};

namespace ReceiptReversal {

// The rows of the customer under the document number, by ID; with a contract number only those
// of that contract (0: of none).
QList<ReceiptReversalRow> LoadReceiptRows(const QString& custCode, const QString& documentNum,
                                          std::optional<std::int32_t> groupNumber = std::nullopt);
Currency ReceiptTotal(const QList<ReceiptReversalRow>& rows);

// The message that refuses a receipt whose Xero overpayments other receipts still use; empty
// when the reversal may go ahead.
QString CheckXeroOverpayments(const QList<ReceiptReversalRow>& rows);
QString XeroOverpaymentMessage(const QString& receipts);

// The undo steps; each runs inside the caller's transaction.
void ReleaseUnallocatedReceipts(const QString& custCode, const QString& receiptNumber);
// A booking no longer there is left alone.
void ReduceBookingReceipts(std::int32_t bookingNumber, Currency amount);
void RestoreInvoiceBalance(std::int32_t invoiceId, Currency amount);
// The receipt row's cash-book entry type; 0 when the row is not there.
std::int16_t MarkReceiptReversed(std::int32_t transactionId);
ReversalSlip SaveReversalDocument(const ReceiptReversalInput& input, const ReceiptReversalRow& row,
                                  std::int16_t cbEntryType);
// Through the saved document, which carries the work order's number.
void UpdateWorkOrderPayment(std::int32_t transactionId, std::int32_t workOrder, const QString& documentNum,
                            const QString& custCode, Currency amount);

// "NEC" and the five characters after the receipt's three-letter prefix.
QString NegativeReceiptNumber(const QString& receiptNumber);
QString AlreadyReversedMessage(const QString& receiptNumber);

// Reverses every row in one transaction and gives the slips to print. Errors reach the caller
// with nothing written; no rows write nothing.
QList<ReversalSlip> Reverse(const ReceiptReversalInput& input);

} // namespace ReceiptReversal

} // namespace qb
