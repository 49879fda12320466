/*
 * Posts deposit payments against a small contract and reads the tables back to see what one
 * posting changed. A payment goes through DepositPayment::Post, which needs an open shift and
 * writes the transaction header, the customer's balance, the deposit, the booking and, in the
 * contract case, the group status. Those writes stand or fall together, which the failure test
 * proves by breaking a late step. The rule for asking a supervisor is checked on its own, without
 * posting.
 */
#include "pos/DepositPayment.h"

#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DepositPostingTest : public test::PosFixture {
protected:
    // Contract 42 has 420 as its container booking, 421 as a further one, and an unpaid deposit of
    // 1000 on 420. ACME starts with a balance of 500 and has DepositRequired set, while BETA has
    // it cleared; the tests below rely on that difference.
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('ACME', 500)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, DepositRequired) VALUES "
                          u"('ACME', 'Acme', True), ('BETA', 'Beta', False)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID) "
                          u"VALUES (42, 'ACME', 'P', 420, 42)"_s);
        insertContractBooking(420, "ZGR42", "ACME", "0", 42, "P");
        insertContractBooking(421, "T1", "ACME", "0", 42, "P");
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, Raised) VALUES (420, 1000, 0, True)"_s);
        Parameters()->setInvoiceAdjective(u"INV"_s);
    }
    // The amount posted is what was received less the change, so payment("120", "20") pays 100.
    // Tests that leave the contract case overwrite fields of the returned copy.
    static DepositPaymentInput payment(const char* received, const char* change)
    {
        DepositPaymentInput in;
        in.CustomerText = u"ACME - Acme"_s;
        in.ContractNumber = 42;
        in.BookingNumber = 420;
        in.PaymentDate = DateTime::fromDate(QDate(2026, 3, 12));
        in.PaymentReceived = test::money(received);
        in.Change = test::money(change);
        in.FromContract = true;
        in.Status = u"P"_s;
        return in;
    }
    // Exact comparison of the doubles works because the tests expect whole numbers, which a double
    // holds without rounding.
    static double number(const QString& sql) { return text(sql).toDouble(); }
};

TEST_F(DepositPostingTest, TheNetPaymentReachesEveryFigureAndConfirmsTheContract)
{
    const DepositPaymentResult out = DepositPayment::Post(payment("120", "20"));
    ASSERT_FALSE(out.NoShift);
    EXPECT_FALSE(out.DocumentNumber.isEmpty());
    EXPECT_EQ(out.Status, u"D"_s);
    const QString doc = u" FROM TransactionHeader WHERE DocumentNum = '"_s + out.DocumentNumber + u"'"_s;
    EXPECT_EQ(number(u"SELECT Price1"_s + doc), 100.0);
    EXPECT_EQ(number(u"SELECT CashAmount"_s + doc), 100.0);
    EXPECT_EQ(number(u"SELECT ChangeAmount"_s + doc), 20.0);
    // The adjective set in SetUp is followed by the contract number padded to six digits, so 42
    // gives INV000042.
    EXPECT_EQ(text(u"SELECT InvoiceNum"_s + doc), u"INV000042"_s);
    EXPECT_EQ(text(u"SELECT ShiftNumber"_s + doc), u"SFT00003"_s);
    EXPECT_EQ(text(u"SELECT CustCode"_s + doc), u"ACME"_s);
    EXPECT_EQ(number(u"SELECT TransactionType"_s + doc), 3.0);
    EXPECT_EQ(number(u"SELECT GroupNum"_s + doc), 42.0);
    EXPECT_EQ(number(u"SELECT BookingNum"_s + doc), 420.0);
    // The balance falls by the net 100, from 500 to 400, and not by the 120 handed over.
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 400.0);
    EXPECT_EQ(number(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 420"_s), 100.0);
    EXPECT_EQ(number(u"SELECT DepositPaid FROM Bookings WHERE BookingNumber = 420"_s), 100.0);
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 420"_s), 100.0);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 420"_s), u"D"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 42"_s), u"D"_s);

    // A second payment adds to what the first left.
    DepositPayment::Post(payment("50", "0"));
    EXPECT_EQ(number(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 420"_s), 150.0);
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 420"_s), 150.0);
}

TEST_F(DepositPostingTest, AnotherCustomerOnTheBookingConfirmsOnlyTheBooking)
{
    ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = 'BETA' WHERE BookingNumber = 420"_s);
    // The booking now belongs to BETA while the contract stays with ACME. The booking still moves
    // to D, but the group keeps P, and the returned status is the P that was passed in.
    DepositPaymentInput in = payment("100", "0");
    in.FromContract = false;
    EXPECT_EQ(DepositPayment::Post(in).Status, u"P"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 420"_s), u"D"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 42"_s), u"P"_s);
}

TEST_F(DepositPostingTest, PaymentTypeOfTheTenders)
{
    const struct {
        int tender;
        std::int16_t entryType;
        const char* amountColumn;
        int paymentType;
    } cases[] = {{3, 0, "BankTransferAmount", 0}, {3, 3, "BankTransferAmount", 6}, {1, 3, "CreditCardAmount", 0},
                 {2, 0, "ChequeAmount", 0}};
    // Payment type 6 needs both tender 3 and entry type 3: tender 3 with entry type 0, and tender
    // 1 with entry type 3, stay at 0. All four payments go to the same booking, so each is looked
    // up by its own document number.
    for (const auto& c : cases) {
        DepositPaymentInput in = payment("100", "0");
        in.Tender = {c.tender, u"4711"_s, u"VISA"_s, u"Nedbank"_s, c.entryType};
        const QString doc = u" FROM TransactionHeader WHERE DocumentNum = '"_s + DepositPayment::Post(in).DocumentNumber + u"'"_s;
        EXPECT_EQ(number(u"SELECT PaymentType"_s + doc), c.paymentType) << c.tender << '/' << c.entryType;
        EXPECT_EQ(number(u"SELECT "_s + QString::fromUtf8(c.amountColumn) + doc), 100.0) << c.tender;
        EXPECT_EQ(number(u"SELECT CBEntryType"_s + doc), c.entryType);
    }
}

TEST_F(DepositPostingTest, NothingIsWrittenWithoutAShiftOrWhenASaveFails)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    EXPECT_TRUE(DepositPayment::Post(payment("100", "0")).NoShift);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);

    // The shift must be open again, or the next call would end at the shift check and never reach
    // the failing save.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True"_s);
    // The contract's lines are saved after the document: a failure there takes the document back.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 420"_s);
    EXPECT_ANY_THROW(DepositPayment::Post(payment("100", "0")));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    // The untouched 500 shows that the balance is taken back along with the document.
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 500.0);
}

TEST_F(DepositPostingTest, SupervisorOnlyForAnUnderpaymentOfABoundCustomer)
{
    const struct {
        const char* customer;
        bool force;
        const char* due;
        const char* received;
        bool asked;
    } cases[] = {{"ACME", true, "100", "50", true},  {"ACME", true, "10", "9", true},
                 {"ACME", true, "50", "100", false}, {"", true, "100", "50", false},
                 {"BETA", true, "100", "50", false}, {"ACME", false, "100", "50", false}};
    // A supervisor is asked for when the customer has DepositRequired, the force flag is set and
    // less than the due is received. The pair 10 and 9 proves a comparison by value: as text, "9"
    // would sort above "10" and no underpayment would be seen.
    for (const auto& c : cases)
        EXPECT_EQ(DepositPayment::SupervisorNeeded(QString::fromUtf8(c.customer), c.force, test::money(c.due),
                                                   test::money(c.received)),
                  c.asked)
            << c.customer << ' ' << c.due << '/' << c.received;
    // The code ends at the first dash and is trimmed, so a second dash in the name does no harm.
    EXPECT_EQ(CustomerCodeOf(u" ACME  - Acme - Ltd"_s), u"ACME"_s);
}

} // namespace
} // namespace qb
