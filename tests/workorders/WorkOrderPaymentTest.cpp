/*
 * Follows a work order payment from the dialog's answer to the stored rows. BuildWorkOrderPayment
 * turns the answer and the work order's details into a transaction document;
 * RecordWorkOrderPayment then stores it and updates the work order and its invoice, returning the
 * new receipts. Between them sit the dialog's own rules for change, type fields and receipt
 * numbers, which are tested without a database. The recording cases start from seeded rows and
 * check both the returned figures and the stored ones.
 */
#include "workorders/WorkOrderPayment.h"

#include "WorkOrderFixture.h"
#include "core/clsParameters.h"
#include "transactions/clsTransaction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Only for valid amounts: the parse result is dereferenced without a check.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// The received amount is what was handed over, before change is taken off.
WorkOrderPaymentAnswer paid(std::int16_t type, const char* received, const char* change = "0")
{
    WorkOrderPaymentAnswer answer;
    answer.PaymentType = type;
    answer.totalPaid = money(received);
    answer.TotalChange = money(change);
    answer.PaymentDate = DateTime::fromDate(QDate(2025, 6, 10));
    return answer;
}

// The braces fill the source by position: number, customer, invoice, order number, shift and
// branch. The document checks below read the same values back.
WorkOrderPaymentSource workOrder41(const QString& customer = u"CASH"_s)
{
    return {41, customer, u"INV100"_s, u"PO-7"_s, u"SFT00009"_s, 200};
}

// The document reads the invoice's store, so it is built over a database.
class WorkOrderPaymentDocument : public test::WorkOrderDatabase {};

TEST_F(WorkOrderPaymentDocument, CashWithChangeIsThePaidAmount)
{
    // 150 handed over less 50 change is 100, and that net figure is the price, the cash amount and
    // the split total. The change is kept beside it.
    const auto d = BuildWorkOrderPayment(paid(0, "150", "50"), workOrder41());
    EXPECT_EQ(d->TransactionType(), 2);
    EXPECT_EQ(d->Price1(), money("100"));
    EXPECT_EQ(d->CashAmount(), money("100"));
    EXPECT_EQ(d->SplitReceiptTotal(), money("100"));
    EXPECT_EQ(d->ChangeAmount(), money("50"));
    EXPECT_EQ(d->PaymentType(), 0);
    EXPECT_EQ(d->TableNum(), 41);
    EXPECT_EQ(d->InvoiceNum(), u"INV100"_s);
    EXPECT_EQ(d->OrderNumber(), u"PO-7"_s);
    EXPECT_EQ(d->ShiftNumber(), u"SFT00009"_s);
    EXPECT_EQ(d->BranchID(), 200);
    EXPECT_FALSE(d->Status());
    EXPECT_TRUE(d->IsSplitPayment());
    EXPECT_TRUE(d->NonSplitPayment());
}

TEST_F(WorkOrderPaymentDocument, TenderFollowsThePaymentType)
{
    // For a bank transfer the document's PaymentType is not the dialog's 3 but follows the
    // cash-book entry type: 6 gives 6, and 0 gives 0.
    WorkOrderPaymentAnswer bank = paid(3, "80");
    bank.BankAccountNumber = u"123"_s;
    bank.BankType = u"Nedbank"_s;
    bank.CBEntryType = 6;
    auto d = BuildWorkOrderPayment(bank, workOrder41());
    EXPECT_EQ(d->PaymentType(), 6);
    EXPECT_EQ(d->BankTransferAmount(), money("80"));
    EXPECT_EQ(d->BankType(), u"Nedbank"_s);
    EXPECT_EQ(d->CBEntryType(), 6);
    bank.CBEntryType = 0;
    EXPECT_EQ(BuildWorkOrderPayment(bank, workOrder41())->PaymentType(), 0);

    // A card payment keeps PaymentType 0 although it has an entry type. The tender shows only in
    // which amount is filled, here the card amount and not cash.
    WorkOrderPaymentAnswer card = paid(1, "20");
    card.CreditCardNumber = u"4111"_s;
    card.CreditCardType = u"VISA"_s;
    card.CBEntryType = 3;
    d = BuildWorkOrderPayment(card, workOrder41());
    EXPECT_EQ(d->PaymentType(), 0);
    EXPECT_EQ(d->CreditCardAmount(), money("20"));
    EXPECT_EQ(d->CashAmount(), Currency());
    EXPECT_EQ(BuildWorkOrderPayment(paid(2, "5"), workOrder41())->ChequeAmount(), money("5"));
    // A type outside the known ones still builds a document, marked with -1, and has no text.
    EXPECT_EQ(BuildWorkOrderPayment(paid(7, "5"), workOrder41())->PaymentType(), -1);
    EXPECT_EQ(PaymentKindText(3), u"Bank Transfer"_s);
    EXPECT_TRUE(PaymentKindText(7).isEmpty());
}

TEST(WorkOrderPaymentDialogRules, ChangeAndTypeFields)
{
    // 150 - 120.50 gives 29.50. Paying exactly or too little gives 0.00, never a negative change,
    // while an empty or unreadable amount gives no value at all, so the caller can tell it from
    // zero.
    EXPECT_EQ(PaymentChange(u"120.50"_s, u"150"_s), u"29.50"_s);
    EXPECT_EQ(PaymentChange(u"120.50"_s, u"120.50"_s), u"0.00"_s);
    EXPECT_EQ(PaymentChange(u"120.50"_s, u"20"_s), u"0.00"_s);
    EXPECT_FALSE(PaymentChange(u"120.50"_s, u""_s));
    EXPECT_FALSE(PaymentChange(u"120.50"_s, u"12a"_s));

    // One default entry type for each payment type, in order: type 0 takes the 1, type 2 the 3 and
    // type 3 the 4.
    const PaymentEntryDefaults defaults{1, 2, 3, 4};
    const PaymentTypeFields cash = PaymentTypeLayout(0, defaults);
    EXPECT_FALSE(cash.Number1);
    EXPECT_EQ(cash.EntryType, 1);
    const PaymentTypeFields card = PaymentTypeLayout(1, defaults);
    EXPECT_EQ(card.Caption1, u"Credit Card Number :"_s);
    EXPECT_EQ(card.Caption2, u"Credit Card Type :"_s);
    EXPECT_TRUE(card.CardTypes);
    const PaymentTypeFields cheque = PaymentTypeLayout(2, defaults);
    EXPECT_TRUE(cheque.Caption2.isEmpty());
    EXPECT_FALSE(cheque.CardTypes);
    EXPECT_EQ(cheque.EntryType, 3);
    EXPECT_TRUE(PaymentTypeLayout(3, defaults).Banks);
    EXPECT_EQ(PaymentTypeLayout(3, defaults).EntryType, 4);

    // Receipt numbers are kept as one comma-separated text. An empty text must give an empty list,
    // not a list with one empty entry.
    EXPECT_TRUE(WorkOrderReceiptNumbers(QString()).isEmpty());
    EXPECT_EQ(WorkOrderReceiptNumbers(u"R1,R2"_s), (QStringList{u"R1"_s, u"R2"_s}));
}

class WorkOrderPaymentRecording : public test::WorkOrderDatabase {
protected:
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        Parameters() = std::make_shared<clsParameters>();
        // Work order 41 still owes 300 - 100 = 200 as a cash sale; 42 owes all of its 300 as an
        // account job.
        seedHeader(41, u"CustCode, InvNum, InvoiceAmount, Payment, Status"_s, u"'CASH', 'INV100', 300, 100, 'Cash - Outstanding'"_s);
        seedHeader(42, u"CustCode, InvNum, InvoiceAmount, Payment, Status"_s, u"'CORP', 'INV200', 300, 0, 'Completed'"_s);
        // Only INV100 gets a sales document, with null totals, so the tests cover both null
        // arithmetic and an invoice that is not found.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, InvoiceNum, DocumentNum, Price1, "
                          "ReceivedTotal, Outstanding) VALUES (0, 'INV100', 'INV100', 300, NULL, NULL)"_s);
    }

    // Returns the raw variant so that a test can tell null from zero. There is no filter on the
    // invoice number, which works because one sales document is seeded.
    static Variant invoice(const char* column)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT "_s + QString::fromLatin1(column) + u" FROM TransactionHeader WHERE TransactionType = 0"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Variant v = rs->value(QString::fromLatin1(column));
        rs->close();
        return v;
    }
};

TEST_F(WorkOrderPaymentRecording, CashSalesStatusFollowsWhatIsStillDue)
{
    auto first = BuildWorkOrderPayment(paid(0, "150"), workOrder41());
    // 100 + 150 = 250 is short of 300, so the cash sale stays outstanding.
    const WorkOrderReceipts afterFirst = RecordWorkOrderPayment(*first, u"CASH"_s);
    EXPECT_FALSE(first->DocumentNum().isEmpty());
    EXPECT_EQ(afterFirst.Payment, money("250"));
    EXPECT_EQ(afterFirst.Status, u"Cash - Outstanding"_s);
    EXPECT_EQ(afterFirst.PNNum, first->DocumentNum());
    // A null Outstanding becomes 0 rather than minus the amount; a null ReceivedTotal the amount.
    EXPECT_EQ(invoice("Outstanding").toCurrency(), Currency());
    EXPECT_EQ(invoice("ReceivedTotal").toCurrency(), money("150"));

    auto second = BuildWorkOrderPayment(paid(0, "50"), workOrder41());
    // 250 + 50 reaches 300, nothing is left due, and the status moves to Invoiced.
    const WorkOrderReceipts afterSecond = RecordWorkOrderPayment(*second, u"CASH"_s);
    EXPECT_EQ(afterSecond.Status, u"Invoiced"_s);
    // The new document number is added behind the earlier one with a comma, so no receipt is lost.
    EXPECT_EQ(afterSecond.PNNum, first->DocumentNum() + u","_s + second->DocumentNum());
    EXPECT_NE(first->DocumentNum(), second->DocumentNum());
    EXPECT_EQ(storedHeader(41, u"Payment"_s).toCurrency(), money("300"));
    EXPECT_EQ(storedHeader(41, u"Status"_s).toString(), u"Invoiced"_s);
    EXPECT_EQ(invoice("ReceivedTotal").toCurrency(), money("200"));
    // The first payment left 0 where null had been, so the second one subtracts as usual: 0 - 50 =
    // -50.
    EXPECT_EQ(invoice("Outstanding").toCurrency(), money("-50"));
    EXPECT_EQ(count(u"TransactionHeader WHERE TransactionType = 2"_s), 2);
}

TEST_F(WorkOrderPaymentRecording, TillReceiptTakenMeanwhileIsKeptAndAccountStatusUnchanged)
{
    // Puts a receipt of 25 straight into the row, of which the document built next knows nothing.
    // Recording must add to the row as stored: 25 + 100 = 125, and P1 stays in front of the new
    // number.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Payment = 25, PNNum = 'P1' WHERE [Number] = 42"_s);
    auto d = BuildWorkOrderPayment(paid(0, "100"), workOrder41(u"CORP"_s));
    // The source always describes order 41, so the document is pointed at order 42 and its invoice
    // by hand.
    d->setTableNum(42);
    d->setInvoiceNum(u"INV200"_s);
    const WorkOrderReceipts receipts = RecordWorkOrderPayment(*d, u"CASH"_s);
    EXPECT_EQ(receipts.Payment, money("125"));
    EXPECT_EQ(storedHeader(42, u"PNNum"_s).toString(), u"P1,"_s + d->DocumentNum());
    EXPECT_EQ(storedHeader(42, u"Status"_s).toString(), u"Completed"_s);
    // No sales document carries INV200: the payment is stored all the same.
    EXPECT_EQ(count(u"TransactionHeader WHERE TransactionType = 2"_s), 1);
    EXPECT_TRUE(invoice("ReceivedTotal").isNull());
}

TEST_F(WorkOrderPaymentRecording, FailureStoresNothing)
{
    auto d = BuildWorkOrderPayment(paid(0, "100"), workOrder41());
    // The document itself is complete; it fails because there is no work order row to update. The
    // payment and its account entry must not remain behind, and the invoice's null total must be
    // untouched.
    d->setTableNum(99);   // no such work order
    EXPECT_ANY_THROW(RecordWorkOrderPayment(*d, u"CASH"_s));
    EXPECT_EQ(count(u"TransactionHeader WHERE TransactionType = 2"_s), 0);
    EXPECT_EQ(count(u"CustomerAccount"_s), 0);
    EXPECT_EQ(invoice("ReceivedTotal").isNull(), true);
}

} // namespace
} // namespace qb
