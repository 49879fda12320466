#pragma once
// A customer's payment against a work order: the money document built from the payment dialog's
// answers, and its recording, which books the customer's account, numbers and saves the
// document, adds it to the work order's receipts and takes it off the invoice, all or nothing.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

namespace qb {

class clsTransaction;

// What the payment dialog gives back.
struct WorkOrderPaymentAnswer {
    std::int16_t PaymentType = 0;   // 0 cash, 1 credit card, 2 cheque, 3 bank transfer
    std::int16_t CBEntryType = 0;
    QString CreditCardNumber;
    QString CreditCardType;
    QString ChequeNumber;
    QString BankAccountNumber;
    QString BankType;
    DateTime PaymentDate;
    Currency totalPaid;
    Currency TotalChange;
};

// What the work order and the window add to it.
struct WorkOrderPaymentSource {
    std::int32_t WONumber = 0;
    QString CustCode;
    QString InvNum;
    QString OrderNum;
    QString ShiftNumber;
    std::int32_t BranchID = 0;
};

// The payment dialog's change: received less due when more was received, else "0.00"; nothing
// when either is not a number (the change then stays as it was).
std::optional<QString> PaymentChange(const QString& due, const QString& received);

// The branch's cash-book entry types by payment type.
struct PaymentEntryDefaults {
    std::int16_t Cash = 0, CreditCard = 0, Cheque = 0, BankTransfer = 0;
};
// What the payment dialog shows for a payment type.
struct PaymentTypeFields {
    bool Number1 = false;     // the first number field and its caption
    QString Caption1;
    QString Caption2;         // empty: the second caption hidden
    bool CardTypes = false;
    bool Banks = false;
    std::int16_t EntryType = 0;
};
PaymentTypeFields PaymentTypeLayout(std::int16_t paymentType, const PaymentEntryDefaults& defaults);

// The receipt numbers a work order holds, oldest first.
QStringList WorkOrderReceiptNumbers(const QString& pnNum);
// "Cash", "Credit Card", "Cheque", "Bank Transfer"; empty for any other type.
QString PaymentKindText(std::int16_t paymentType);

std::unique_ptr<clsTransaction> BuildWorkOrderPayment(const WorkOrderPaymentAnswer& answer,
                                                      const WorkOrderPaymentSource& source);

// The work order's receipt columns as the recording left them in the row.
struct WorkOrderReceipts {
    Currency Payment;
    Currency InvoiceAmount;
    QString PNNum;
    QString Status;
};

// A payment above what is still due on the work order as its row stands; nothing was written.
// receipts holds the row's receipt columns, so that the window can show what is due now.
class PaymentNotDue : public std::runtime_error {
public:
    PaymentNotDue(const QString& message, const WorkOrderReceipts& receipts)
        : std::runtime_error(message.toStdString()), receipts(receipts)
    {
    }
    QString message() const { return QString::fromStdString(what()); }
    WorkOrderReceipts receipts;
};

// Records the payment in one write transaction: the customer's balance, the document with its
// number, the work order's Payment and PNNum added to as they stand in the row (so that a
// till receipt taken meanwhile is kept), its status for the cash-sales account, and the
// invoice's ReceivedTotal and Outstanding. A payment above InvoiceAmount less Payment, read in
// the same transaction, is PaymentNotDue. A failure stores nothing and reaches the caller.
WorkOrderReceipts RecordWorkOrderPayment(clsTransaction& document, const QString& cashSalesAccount);

// Adds the amount to ReceivedTotal and takes it off Outstanding of the first sales document with
// that invoice number; a null ReceivedTotal becomes the amount and a null Outstanding 0.
void ApplyPaymentToInvoice(const QString& invoiceNum, Currency amount);

} // namespace qb
