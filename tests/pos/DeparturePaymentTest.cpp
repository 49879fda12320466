/*
 * Posts a customer's payment for a departing contract and checks what it writes.
 * DeparturePayment::Post first tests the accounting period and the shift, and a refusal must leave
 * the database untouched. Otherwise it stores a receipt, lowers the customer's balance, and adds
 * to the receipt total of the container booking. When an invoiced contract is paid in full, the
 * group and its bookings also change from status O to R.
 */
#include "pos/DeparturePayment.h"

#include "core/AccountingWorkstation.h"
#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DeparturePaymentTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('ACME', 900)"_s);
        // The contract is fully payable as set up here: it has an invoice number, and its one
        // priced booking of 500 matches the amount due in payment().
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, CNAmount, "
                          u"InvoiceNum) VALUES (42, 'ACME', 'O', 420, 42, 0, 'INV77')"_s);
        insertContractBooking(420, "ZGR42", "ACME", "0", 42, "O");
        insertContractBooking(421, "T1", "ACME", "500", 42, "O");
        ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True"_s);
        Parameters()->setInvoiceAdjective(u"INV"_s);
    }
    static DeparturePaymentInput payment(const char* received, const char* change)
    {
        DeparturePaymentInput in;
        in.CustomerText = u"ACME - Acme"_s;
        in.ContractNumber = 42;
        in.BookingNumber = 420;
        in.PaymentDate = DateTime::fromDate(QDate(2026, 3, 12));
        in.PaymentDue = test::money("500");
        in.PaymentReceived = test::money(received);
        in.Change = test::money(change);
        return in;
    }
    static double number(const QString& sql) { return text(sql).toDouble(); }
};

TEST_F(DeparturePaymentTest, TheSettledAmountClearsAnInvoicedContract)
{
    // The customer hands over 600 and gets 100 back, so 500 is what settles the contract. The
    // amount columns and the balance, 900 - 500 = 400, must use that figure and not the 600.
    DeparturePaymentInput in = payment("600", "100");
    in.XeroInterfaceActive = true;
    const DeparturePaymentResult out = DeparturePayment::Post(in);
    // Stops the test on a refusal, since the queries below need the document number of a posted
    // payment.
    ASSERT_EQ(out.Refused, DeparturePaymentResult::Refusal::None);
    const QString doc = u" FROM TransactionHeader WHERE DocumentNum = '"_s + out.DocumentNumber + u"'"_s;
    for (const char* column : {"Price1", "SplitReceiptTotal", "CashAmount"})
        EXPECT_EQ(number(u"SELECT "_s + QString::fromUtf8(column) + doc), 500.0) << column;
    EXPECT_EQ(number(u"SELECT ChangeAmount"_s + doc), 100.0);
    EXPECT_EQ(number(u"SELECT TransactionType"_s + doc), 1.0);
    // The receipt's invoice number is made from the adjective INV and the contract number padded
    // to six digits. The group's own INV77 goes to the Xero row instead.
    EXPECT_EQ(text(u"SELECT InvoiceNum"_s + doc), u"INV000042"_s);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 400.0);
    // The receipt total is kept on container 420, not on booking 421, which carries the price.
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 420"_s), 500.0);
    EXPECT_TRUE(out.FullyPaid);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 42"_s), u"R"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE Status = 'R'"_s), 2);
    // Despite its name, the BookingNumber column is expected to hold the contract number 42 and
    // not booking 420.
    EXPECT_EQ(number(u"SELECT BookingNumber FROM XeroBookingPayments WHERE TransactionHeaderID = "_s +
                     QString::number(out.TransactionHeaderID)),
              42.0);
    EXPECT_EQ(text(u"SELECT InvoiceNumber FROM XeroBookingPayments"_s), u"INV77"_s);
}

TEST_F(DeparturePaymentTest, APartPaymentOrAnUninvoicedContractStaysOpen)
{
    const DeparturePaymentResult part = DeparturePayment::Post(payment("200", "0"));
    EXPECT_EQ(number(u"SELECT Price1 FROM TransactionHeader WHERE DocumentNum = '"_s + part.DocumentNumber + u"'"_s),
              200.0);
    EXPECT_FALSE(part.FullyPaid);
    // The Xero flag was not set on this payment, so no row is queued for it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM XeroBookingPayments"_s), 0);

    // With the invoice number gone, the next 300 completes the 500, yet the contract must stay
    // open: full payment counts just for an invoiced contract.
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = ''"_s);
    EXPECT_FALSE(DeparturePayment::Post(payment("300", "0")).FullyPaid);
    // Payments add up on the container: 200 + 300 = 500.
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 420"_s), 500.0);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 42"_s), u"O"_s);
}

TEST_F(DeparturePaymentTest, RefusedBeforeAnyWrite)
{
    UsePastelInterface() = true;
    TPInterfaceType() = 1;
    // No ledger year: every date is out of period.
    EXPECT_EQ(DeparturePayment::Post(payment("500", "0")).Refused, DeparturePaymentResult::Refusal::OutOfPeriod);
    // The interface has to be off again before the shift is tested, so that the missing ledger
    // year cannot be the cause of the second refusal.
    UsePastelInterface() = false;
    TPInterfaceType() = 0;
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    EXPECT_EQ(DeparturePayment::Post(payment("500", "0")).Refused, DeparturePaymentResult::Refusal::NoShift);
    // Covers both refusals at once: no receipt was stored and the balance still has its starting
    // value.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 900.0);
    // Two equal amounts of 120 must give 120 back, not their difference of zero.
    EXPECT_EQ(DeparturePayment::SettledAmount(test::money("120"), test::money("120")), test::money("120"));
}

} // namespace
} // namespace qb
