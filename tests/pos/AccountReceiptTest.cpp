#include "pos/AccountReceipt.h"

#include "PosFixture.h"

#include "core/AccountingWorkstation.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class AccountReceiptTest : public PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00004', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('ACME', 500)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, CustCode, InvoiceNum, "
                          "Price1, ReceivedTotal, Outstanding) VALUES (300, 14, 0, 'ACME', 'INV1', 30, 0, 30), "
                          "(301, 14, 0, 'ACME', 'INV2', 40, 0, 40)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, InvoiceNum) "
                          "VALUES (40, 'ACME', 'A', 400, 40, 'Not Invoiced')"_s);
        struct Line { int booking; const char* item; int price; int group; };
        for (const Line& l : {Line{400, "ZGR40", 0, 40}, Line{401, "T1", 30, 40}})
            ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, ReceiptTotal, Status, "
                              "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                              "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, "
                              "PricePerItem, QtyMain) VALUES (?, ?, ?, 0, 'A', 'ACME', 'Acme', #4 March 2026#, "
                              "#08:00:00#, #31 March 2026#, #08:00:00#, #1 March 2026#, True, 0, #1 March 2026#, ?, 0, 1)"_s,
                              {Variant(l.booking), Variant(l.item), Variant(l.price), Variant(l.group)});
        ExecuteCompanySql(u"UPDATE Parameter SET NextCNNum = 'CN000001'"_s);
        Parameters()->Refresh();
        Parameters()->setInvoiceAdjective(u"INV"_s);
    }

    static AccountReceiptInput receipt(std::initializer_list<std::pair<int, const char*>> paid, const char* payment)
    {
        OpenDocumentRows list;
        list.Load(u"ACME"_s, false);
        AccountReceiptInput in;
        in.ClientCode = u"ACME"_s;
        in.Rows = list.rows();
        in.Count = list.count();
        in.PaymentDate = DateTime::fromDate(QDate(2026, 3, 12));
        in.PaymentReceived = money(payment);
        Currency allocated;
        for (const auto& [row, amount] : paid) {
            in.Rows[row].AllocatedAmount = in.Rows[row].FromPaymentReceived = money(amount);
            allocated += money(amount);
        }
        in.PaymentRemain = in.PaymentReceived - allocated;
        return in;
    }
    static double number(const QString& sql) { return text(sql).toDouble(); }
};

TEST_F(AccountReceiptTest, OneNumberOverTheDocumentsWithTheChangeOnTheFirst)
{
    AccountReceiptInput in = receipt({{0, "30"}, {1, "30"}, {2, "40"}}, "105");
    in.Change = true;
    const AccountReceiptResult out = AccountReceipt::Save(in);
    EXPECT_FALSE(out.ReceiptNumber.isEmpty());
    EXPECT_EQ(out.ChangeAmount, money("5"));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE DocumentNum = '"_s + out.ReceiptNumber + u"'"_s), 3);
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM TransactionHeader WHERE TransactionType = 1"_s), u"INV000040"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 2 AND IsSplitPayment = True"_s), 2);
    EXPECT_EQ(number(u"SELECT ChangeAmount FROM TransactionHeader WHERE TransactionType = 1"_s), 5.0);
    EXPECT_EQ(number(u"SELECT SplitReceiptTotal FROM TransactionHeader WHERE TransactionType = 1"_s), 100.0);
    EXPECT_EQ(number(u"SELECT SUM(ChangeAmount) FROM TransactionHeader WHERE DocumentNum = '"_s + out.ReceiptNumber +
                     u"'"_s), 5.0);
    EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 301"_s), 0.0);
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 400"_s), 30.0);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 400.0);
}

TEST_F(AccountReceiptTest, TheRestIsKeptAsFundsOrForcedBackAsChange)
{
    AccountReceiptInput in = receipt({{1, "30"}}, "50");
    const AccountReceiptResult kept = AccountReceipt::Save(in);
    EXPECT_NE(kept.UnallocatedTransId, 0);
    EXPECT_EQ(text(u"SELECT TransactionName FROM TransactionHeader WHERE ID = "_s +
                   QString::number(kept.UnallocatedTransId)), u"Unallocated"_s);
    EXPECT_EQ(number(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = 'ACME'"_s), 20.0);
    EXPECT_EQ(number(u"SELECT Amount FROM UnallocatedReceipts WHERE ClientCode = 'ACME'"_s), 20.0);

    // Funds remain unspent, so the next payment's rest goes back as change.
    AccountReceiptInput next = receipt({{1, "5"}}, "15");
    next.UnallocatedRemain = money("20");
    EXPECT_TRUE(AccountReceipt::RestGoesBackAsChange(next, false));
    EXPECT_FALSE(AccountReceipt::RestGoesBackAsChange(next, true));
    const AccountReceiptResult forced = AccountReceipt::Save(next);
    EXPECT_TRUE(forced.Change);
    EXPECT_EQ(forced.ChangeAmount, money("10"));
    EXPECT_EQ(forced.UnallocatedTransId, 0);
}

TEST_F(AccountReceiptTest, TenderEntryTypeAndXeroRecords)
{
    struct Case { int tender; std::int16_t entryType; int paymentType; };
    for (const Case& c : {Case{3, 0, 0}, Case{3, 1, 6}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.entryType);
        AccountReceiptInput in = receipt({{2, "1"}}, "1");
        in.Tender = c.tender;
        in.CashbookEntryType = c.entryType;
        const AccountReceiptResult out = AccountReceipt::Save(in);
        EXPECT_EQ(count(u"SELECT PaymentType FROM TransactionHeader WHERE DocumentNum = '"_s + out.ReceiptNumber + u"'"_s),
                  c.paymentType);
        EXPECT_EQ(text(u"SELECT NonSplitPayment FROM TransactionHeader WHERE DocumentNum = '"_s + out.ReceiptNumber +
                       u"'"_s).toLower(), u"false"_s);
    }

    XeroInterface() = true;
    AccountReceipt::Save(receipt({{0, "10"}, {2, "5"}}, "20"));
    XeroInterface() = false;
    EXPECT_EQ(text(u"SELECT AmountPaid FROM XeroBookingPayments WHERE BookingNumber = 40"_s).toDouble(), 10.0);
    // The invoice and the unallocated rest are overpayments to the link.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM XeroOverpayments"_s), 2);
}

TEST_F(AccountReceiptTest, FundsOnlyReceiptDrawsNoNumber)
{
    AccountReceiptInput in = receipt({}, "0");
    const AccountReceiptResult out = AccountReceipt::Save(in);
    EXPECT_TRUE(out.ReceiptNumber.isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType IN (1, 2)"_s), 0);
}

TEST_F(AccountReceiptTest, AFailureAtTheThirdDocumentLeavesNothingChanged)
{
    // A contract whose line cannot be read fails when its receipt closes it.
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, InvoiceNum) "
                      "VALUES (41, 'ACME', 'A', 410, 41, 'I41')"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, Status, ItemPrice, ReceiptTotal) "
                      "VALUES (410, 41, 'A', 20, 0)"_s);
    AccountReceiptInput in = receipt({{0, "30"}, {1, "20"}, {2, "30"}, {3, "40"}}, "120");
    ASSERT_EQ(in.Rows[1].Reference, u"41"_s);
    std::swap(in.Rows[1], in.Rows[2]); // the failing contract third
    EXPECT_ANY_THROW(AccountReceipt::Save(in));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType IN (1, 2)"_s), 0);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 500.0);
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 400"_s), 0.0);
    EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 300"_s), 30.0);

    const AccountReceiptResult after = AccountReceipt::Save(receipt({{3, "40"}}, "40"));
    EXPECT_EQ(after.ReceiptNumber, u"REC00001"_s); // no number was used up
}

TEST_F(AccountReceiptTest, SettlementDiscountPaysTheBalancesAndTheLeftoverCanBeSpent)
{
    ExecuteCompanySql(u"INSERT INTO SettlementDiscountHistory (CustCode, StatementSentDate, AmountDue, LinesDue, "
                      "AmountPaid) VALUES ('ACME', #2026-03-01#, 100, 100, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerSettlementDiscount (CustCode, DaysTo, Perc) VALUES ('ACME', 10, 5), "
                      "('ACME', 30, 2)"_s);
    const QString before = Parameters()->NextCNNum();
    // Paid on the 12th: 2 % of 100.00, and 98.00 settles it; the contract keeps 2.00 to pay.
    const AccountReceiptResult out = AccountReceipt::Save(receipt({{0, "28"}, {1, "30"}, {2, "40"}}, "98"));
    ASSERT_FALSE(out.CreditNoteNumber.isEmpty());
    EXPECT_EQ(number(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 7"_s), -2.0);
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 400"_s), 30.0);
    EXPECT_EQ(number(u"SELECT AmountPaid FROM SettlementDiscountHistory"_s), 100.0);
    EXPECT_EQ(number(u"SELECT AmountPaid FROM SettlementDiscountPaymentHistory"_s), 98.0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History WHERE Inv_Id = '"_s + out.CreditNoteNumber + u"'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory WHERE DocumentNum = '"_s + out.CreditNoteNumber + u"'"_s), 1);
    EXPECT_NE(Parameters()->NextCNNum(), before);
}

TEST_F(AccountReceiptTest, ALeftoverDiscountJoinsTheReceiptsFunds)
{
    ExecuteCompanySql(u"INSERT INTO SettlementDiscountHistory (CustCode, StatementSentDate, AmountDue, LinesDue, "
                      "AmountPaid) VALUES ('ACME', #2026-03-01#, 100, 100, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerSettlementDiscount (CustCode, DaysTo, Perc) VALUES ('ACME', 30, 2)"_s);
    const AccountReceiptResult out = AccountReceipt::Save(receipt({{0, "30"}, {1, "30"}, {2, "40"}}, "110"));
    ASSERT_NE(out.UnallocatedTransId, 0);
    EXPECT_EQ(out.FundsAfter, money("12"));
    const QString id = QString::number(out.UnallocatedTransId);
    EXPECT_EQ(number(u"SELECT Price1 FROM TransactionHeader WHERE ID = "_s + id), 12.0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnallocatedReceipts WHERE TransactionID = "_s + id), 1);
    EXPECT_EQ(number(u"SELECT Amount FROM UnallocatedReceipts WHERE TransactionID = "_s + id), 12.0);
    EXPECT_EQ(number(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = 'ACME'"_s), 12.0);
}

} // namespace
} // namespace qb::test
