/*
 * Turns the payment dialog's answers into a money document and posts it. BuildWorkOrderPayment
 * fills a clsTransaction in memory; RecordWorkOrderPayment checks its amount against the stored
 * work order and then writes the balance, the document, the work order and the invoice under one
 * transaction guard. The two meet in the document's fields: TableNum carries the work order number
 * and Price1 the amount net of change, so both must be set before recording. The remaining helpers
 * serve the dialog's texts and the list of receipt numbers.
 */
#include "workorders/WorkOrderPayment.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOSDocuments.h"
#include "workorders/WorkOrderVocabulary.h"

using namespace Qt::StringLiterals;

namespace qb {

QStringList WorkOrderReceiptNumbers(const QString& pnNum)
{
    // Splitting an empty string would give one empty entry, so a work order without receipts is
    // answered with an empty list instead.
    return pnNum.isEmpty() ? QStringList() : pnNum.split(u',');
}

QString PaymentKindText(std::int16_t paymentType)
{
    switch (paymentType) {
    case 0: return u"Cash"_s;
    case 1: return u"Credit Card"_s;
    case 2: return u"Cheque"_s;
    case 3: return u"Bank Transfer"_s;
    default: return {};
    }
}

std::optional<QString> PaymentChange(const QString& due, const QString& received)
{
    const std::optional<Currency> owed = Currency::parse(due.trimmed());
    const std::optional<Currency> paid = Currency::parse(received.trimmed());
    if (!owed || !paid)
        return std::nullopt;
    // The change never goes negative: due 80.00 and received 100.00 gives 20.00, received 50.00
    // gives 0.00.
    return *paid > *owed ? (*paid - *owed).toFixed(2) : u"0.00"_s;
}

PaymentTypeFields PaymentTypeLayout(std::int16_t paymentType, const PaymentEntryDefaults& defaults)
{
    switch (paymentType) {
    case 1: return {true, u"Credit Card Number :"_s, u"Credit Card Type :"_s, true, false, defaults.CreditCard};
    case 2: return {true, u"Cheque Number :"_s, QString(), false, false, defaults.Cheque};
    case 3: return {true, u"Bank Account Number :"_s, u"Bank Type :"_s, false, true, defaults.BankTransfer};
    // Cash and any unknown type share this layout: no number field, no captions, and the cash
    // entry type.
    default: return {false, QString(), QString(), false, false, defaults.Cash};
    }
}

std::unique_ptr<clsTransaction> BuildWorkOrderPayment(const WorkOrderPaymentAnswer& answer,
                                                      const WorkOrderPaymentSource& source)
{
    auto d = std::make_unique<clsTransaction>();
    d->setTransactionType(2);
    // The amount booked is what remains after change: 100.00 paid with 20.00 change gives 80.00.
    // Going through a two-decimal text holds it to cents. The parse result is used without a test,
    // which relies on toFixed writing a text that Currency::parse can read.
    const Currency paid = *Currency::parse((answer.totalPaid - answer.TotalChange).toFixed(2));
    d->setPrice1(paid);
    // The amount goes into the one tender field that matches the payment type. The receipt slips
    // later recognise the tender by which of these fields is not zero, so a new type needs a field
    // there too.
    switch (answer.PaymentType) {
    case 0:
        d->setCashAmount(paid);
        d->setPaymentType(0);
        break;
    case 1:
        d->setCreditCardNumber(answer.CreditCardNumber);
        d->setCreditCardType(answer.CreditCardType);
        d->setCreditCardAmount(paid);
        d->setPaymentType(0);
        break;
    case 2:
        d->setChequeNumber(answer.ChequeNumber);
        d->setChequeAmount(paid);
        d->setPaymentType(0);
        break;
    case 3:
        d->setBankAccountNumber(answer.BankAccountNumber);
        d->setBankType(answer.BankType);
        d->setBankTransferAmount(paid);
        // Only a bank transfer with an entry type above 0 is stored as payment type 6; the other
        // known tenders are stored as 0 and differ by their amount field.
        d->setPaymentType(answer.CBEntryType > 0 ? 6 : 0);
        break;
    default: break;
    }
    d->setCBEntryType(answer.CBEntryType);
    d->setShiftNumber(source.ShiftNumber);
    d->setStatus(false);
    d->setPrice2(Currency());
    d->setTaxAmount(Currency());
    d->setChangeAmount(answer.TotalChange);
    d->setOrderNumber(source.OrderNum);
    // TableNum holds the work order number here; RecordWorkOrderPayment reads it back to find the
    // row to update.
    d->setTableNum(source.WONumber);
    d->setPaymentDate(answer.PaymentDate);
    d->setCustCode(source.CustCode);
    d->setGroupNum(0);
    d->setBookingNum(0);
    d->setInvoiceNum(source.InvNum);
    d->setMultiStoreCode(GetInvoiceMultiStoreCode(source.InvNum, false));
    d->setBranchID(source.BranchID);
    d->setIsSplitPayment(true);
    d->setSplitReceiptTotal(paid);
    d->setReceivedTotal(Currency());
    d->setOutstanding(Currency());
    d->setNonSplitPayment(true);
    return d;
}

void ApplyPaymentToInvoice(const QString& invoiceNum, Currency amount)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ID FROM TransactionHeader WHERE InvoiceNum = "_s + SqlString(invoiceNum)
                                 + u" AND TransactionType = 0"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // No sales document with that number is not an error: the payment is still recorded, and only
    // this update is left out.
    if (rs->eof()) {
        rs->close();
        return;
    }
    const std::int32_t id = rs->value(u"ID"_s).toInt32();
    rs->close();
    const QString figure = SqlNumber(amount);
    // The database adds to the values in the row, so nothing read earlier can overwrite them. With
    // 30.00 received and 100.00 outstanding, a payment of 20.00 leaves 50.00 and 80.00.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = IIF(ReceivedTotal IS NULL, "_s + figure
                      + u", ReceivedTotal + "_s + figure + u"), Outstanding = IIF(Outstanding IS NULL, 0, Outstanding - "_s
                      + figure + u") WHERE ID = "_s + SqlNumber(id));
}

WorkOrderReceipts RecordWorkOrderPayment(clsTransaction& document, const QString& cashSalesAccount)
{
    const std::int32_t number = document.TableNum();
    const Currency amount = document.Price1();
    // Every write below depends on this guard: an exception before commit() leaves the function
    // with nothing committed, so the balance cannot change without the document.
    db::TransactionGuard guard(CompanyConnection());
    // Read inside the write transaction, so that a payment or a till receipt another workstation
    // takes cannot fall between this read and the update.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT PNNum, Payment, InvoiceAmount, CustCode, Status FROM WorkOrderHeader WHERE [Number] = "_s
            + SqlNumber(number),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        throw Error(3021, u"The work order is no longer stored."_s);
    }
    WorkOrderReceipts receipts;
    const QString held = NzTyped(rs->value(u"PNNum"_s), u"STRING"_s).toString();
    const Currency paidBefore = NzTyped(rs->value(u"Payment"_s), u"CURRENCY"_s).toCurrency();
    receipts.InvoiceAmount = NzTyped(rs->value(u"InvoiceAmount"_s), u"CURRENCY"_s).toCurrency();
    receipts.Status = NzTyped(rs->value(u"Status"_s), u"STRING"_s).toString();
    const QString customer = NzTyped(rs->value(u"CustCode"_s), u"STRING"_s).toString();
    rs->close();

    const Currency due = receipts.InvoiceAmount - paidBefore;
    // Tested before the first write. An amount equal to the due passes: with 500.00 invoiced and
    // 450.00 paid, 50.00 is taken and 50.01 is refused.
    if (amount > due) {
        receipts.Payment = paidBefore;
        receipts.PNNum = held;
        const QString shownDue = (due > Currency() ? due : Currency()).toFixed(2);
        throw PaymentNotDue(
            due > Currency()
                ? u"The payment of "_s + amount.toFixed(2) + u" is more than is still due on work order "_s
                      + QString::number(number) + u" ("_s + shownDue
                      + u"): another payment was taken meanwhile. Nothing was saved; take at most "_s + shownDue
                      + u"."_s
                : u"Nothing is still due on work order "_s + QString::number(number)
                      + u": it has been paid in full, perhaps on another workstation. Nothing was saved."_s,
            receipts);
    }

    AdjustCustomerAccountBalance(document.CustCode(), amount);
    SaveNumberedTransaction(document);
    // The number is read only after SaveNumberedTransaction, which assigns it. It goes to the end
    // of the comma list that WorkOrderReceiptNumbers splits: "A1" held and "A2" new gives "A1,A2".
    receipts.PNNum = held.isEmpty() ? document.DocumentNum() : held + u","_s + document.DocumentNum();
    receipts.Payment = paidBefore + amount;
    // The customer stored on the work order is compared, not the one on the document, and an empty
    // account matches nobody. With 500.00 invoiced, 450.00 paid in total gives CashOutstanding and
    // 500.00 gives Invoiced. For other customers the status read above is written back unchanged.
    if (!cashSalesAccount.isEmpty() && customer == cashSalesAccount)
        receipts.Status = QString(receipts.InvoiceAmount - receipts.Payment > Currency() ? WorkOrderStatus::CashOutstanding
                                                                                      : WorkOrderStatus::Invoiced);
    const QString figure = SqlNumber(amount);
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Payment = IIF(Payment IS NULL, "_s + figure + u", Payment + "_s
                      + figure + u"), PNNum = "_s
                      + SqlString(receipts.PNNum) + u", Status = "_s + SqlString(receipts.Status)
                      + u" WHERE [Number] = "_s + SqlNumber(number));
    ApplyPaymentToInvoice(document.InvoiceNum(), amount);
    guard.commit();
    return receipts;
}

} // namespace qb
