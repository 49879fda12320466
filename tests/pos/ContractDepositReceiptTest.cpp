/*
 * Saves deposit receipts for a contract and checks what reaches the document, the deposit, the
 * container booking and the contract. A receipt needs an open shift, a deposit booking and an
 * amount still due; otherwise it is refused before anything is written. What is paid above the due
 * comes back as change and is not booked. If a later step fails, the document already written must
 * disappear too.
 */
#include "pos/ContractDepositReceipt.h"

#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Contract 42 of ACME holds a deposit of 1000 on its container booking 420.
class ContractDepositReceiptTest : public test::PosFixture {
protected:
    // The base set-up runs first because the inserts need its database. The deposit of 1000 has
    // 200 paid, which leaves 800 due, and contract 43 has no container booking.
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID) "
                          u"VALUES (42, 'ACME', 'P', 420, 42), (43, 'ACME', 'P', 0, 43)"_s);
        insertContractBooking(420, "ZGR42", "ACME", "0", 42, "P");
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, Raised) VALUES (420, 1000, 200, True)"_s);
    }
    // Builds the input as the till would pass it, with contract 42 and its container booking as
    // defaults. Tender 2 is the kind whose amount and number end up in the cheque columns.
    static TillPaymentInput payment(const char* received, int contract = 42, int booking = 420)
    {
        TillPaymentInput in;
        in.CustomerText = u"ACME - Acme"_s;
        in.ContractNumber = contract;
        in.BookingNumber = booking;
        in.PaymentDate = DateTime::fromDate(QDate(2026, 3, 12));
        in.PaymentReceived = test::money(received);
        in.Tender.Tender = 2;
        in.Tender.PaymentNumber = u"000123"_s;
        return in;
    }
    static double number(const QString& sql) { return text(sql).toDouble(); }
};

TEST_F(ContractDepositReceiptTest, KeepsTheReceivedAmountUpToTheDue)
{
    // With 800 due, 900 received keeps 800 and returns 100, while 300 is kept in full as a part
    // payment.
    const struct {
        const char* received;
        double change, kept;
    } cases[] = {{"800", 0, 800}, {"900", 100, 800}, {"300", 0, 300}};
    for (const auto& c : cases) {
        // Every save raises these amounts. Without the reset the first case would leave the
        // deposit fully paid and the second would be refused.
        ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 200"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = 0, ReceiptTotal = 0"_s);
        const DepositReceiptResult out = ContractDepositReceipt::SaveDepositReceipt(payment(c.received));
        ASSERT_TRUE(out.Refusal.isEmpty()) << c.received;
        EXPECT_EQ(out.Change.toDouble(), c.change) << c.received;
        const QString doc = u" FROM TransactionHeader WHERE DocumentNum = '"_s + out.DocumentNumber + u"'"_s;
        EXPECT_EQ(number(u"SELECT Price1"_s + doc), c.kept) << c.received;
        EXPECT_EQ(number(u"SELECT ChequeAmount"_s + doc), c.kept) << c.received;
        EXPECT_EQ(number(u"SELECT ChangeAmount"_s + doc), c.change) << c.received;
        EXPECT_EQ(text(u"SELECT ChequeNumber"_s + doc), u"000123"_s);
        EXPECT_EQ(number(u"SELECT TransactionType"_s + doc), 3.0);
        // The deposit adds to the 200 paid before, while the two booking totals start from zero
        // and show just this receipt.
        EXPECT_EQ(number(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 420"_s), 200 + c.kept) << c.received;
        EXPECT_EQ(number(u"SELECT DepositPaid FROM Bookings WHERE BookingNumber = 420"_s), c.kept);
        EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 420"_s), c.kept);
    }
    // The statuses are not reset between the cases, so they are checked once, after the loop: both
    // have moved from P to D.
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 42"_s), u"D"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 420"_s), u"D"_s);
}

TEST_F(ContractDepositReceiptTest, AContractOfAnotherCustomerKeepsItsStatus)
{
    // The payment still names ACME, so the contract no longer matches the customer. The receipt is
    // made and the booking moves to D, but the contract stays at P.
    ExecuteCompanySql(u"UPDATE Groups SET ClientCode = 'BETA' WHERE Number = 42"_s);
    ASSERT_FALSE(ContractDepositReceipt::SaveDepositReceipt(payment("100")).DocumentNumber.isEmpty());
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 42"_s), u"P"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 420"_s), u"D"_s);
}

TEST_F(ContractDepositReceiptTest, RefusesWithoutShiftContainerOrDueAndWritesNothing)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    EXPECT_TRUE(ContractDepositReceipt::SaveDepositReceipt(payment("100")).NoShift);
    // The shift is opened again so that the next refusals come from their own cause and not from
    // the missing shift.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True"_s);

    // Contract 43 has container 0, and the payment carries booking 0 as well, so there is no
    // booking to hold a deposit.
    EXPECT_EQ(ContractDepositReceipt::SaveDepositReceipt(payment("100", 43, 0)).Refusal,
              u"This contract has no deposit booking."_s);
    // Paid in full on another workstation since the window showed the due.
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 1000"_s);
    EXPECT_EQ(ContractDepositReceipt::SaveDepositReceipt(payment("100")).Refusal,
              ContractDepositReceipt::NothingDueMessage());
    // One count covers all three refusals above, as no receipt was saved before them in this test.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(number(u"SELECT DepositPaid FROM Bookings WHERE BookingNumber = 420"_s), 0.0);

    // A failure saving the contract takes the document back.
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 0"_s);
    // The deposit row stays and again has 1000 due, so the payment passes the earlier checks and
    // fails later, when the booking is needed. The two checks after the throw show that neither
    // the document nor the paid amount remains.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 420"_s);
    EXPECT_ANY_THROW(ContractDepositReceipt::SaveDepositReceipt(payment("100")));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(number(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 420"_s), 0.0);
}

TEST_F(ContractDepositReceiptTest, AcceptNeedsAnAmountAboveZero)
{
    for (const char* t : {"", "0", "-1", "abc"})
        EXPECT_FALSE(ContractDepositReceipt::AcceptEnabled(QString::fromUtf8(t))) << t;
    // A leading blank does not stop the amount from being read, and one cent is enough.
    EXPECT_TRUE(ContractDepositReceipt::AcceptEnabled(u" 0.01"_s));
}

} // namespace
} // namespace qb
