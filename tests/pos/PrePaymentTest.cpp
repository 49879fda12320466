/*
 * Checks what a customer still owes before a pre-payment, and how the pre-payment itself is
 * stored. The outstanding checks are static queries over bookings, deposits and contract deposits,
 * so each test inserts the rows it needs and asks by customer code. Saving is checked through the
 * two rows it writes, the transaction header and the customer's unallocated funds, which must
 * appear together. The last test covers the condition for accepting at all.
 */
#include "ReceiptRecordsFixture.h"

#include "pos/PrePayment.h"

namespace qb::test {
namespace {

class PrePaymentTest : public ReceiptRecordsFixture {
protected:
    static DateTime day(int d) { return DateTime::fromDate(QDate(2026, 3, d)); }
    // An invoiced booking of the customer leaving on 31 March 2026.
    static void invoicedBooking(int number, const char* client, const char* status, bool invoiced = true,
                                const char* invoiceNum = "INV1")
    {
        insertContractBooking(number, "T1", client, "100", 0, status);
        // The shared insert writes the booking as uninvoiced and without an invoice number, so
        // both are set afterwards.
        ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = ?, InvoiceNum = ? WHERE BookingNumber = ?"_s,
                          {Variant(invoiced), Variant(QString::fromUtf8(invoiceNum)), Variant(number)});
    }
};

// The given day is included: a booking that departs on the 31st counts on the 31st and not on the
// 30th. The customer code may hold an apostrophe or a trailing space, and a percent sign in it is
// no wildcard.
TEST_F(PrePaymentTest, AnEndedUnpaidInvoiceCountsAsOutstanding)
{
    invoicedBooking(1, "O'BRIEN", "A");
    EXPECT_TRUE(PrePayment::HasOutstandingAccountPayments(u"O'BRIEN "_s, day(31)));   // departs on the day
    EXPECT_FALSE(PrePayment::HasOutstandingAccountPayments(u"O'BRIEN"_s, day(30)));
    EXPECT_FALSE(PrePayment::HasOutstandingAccountPayments(u"O'B%"_s, day(31)));
    ExecuteCompanySql(u"DELETE FROM Bookings"_s);
    // None of the next three counts as an outstanding account payment: 2 is not invoiced, 3 has an
    // empty invoice number and 4 has status B.
    invoicedBooking(2, "ACME", "Q", false);
    invoicedBooking(3, "ACME", "Q", true, "");
    invoicedBooking(4, "ACME", "B");
    EXPECT_FALSE(PrePayment::HasOutstandingAccountPayments(u"ACME"_s, day(31)));
    invoicedBooking(5, "ACME", "Q");
    EXPECT_TRUE(PrePayment::HasOutstandingPayments(u"ACME"_s, day(31)));
}

// A deposit is outstanding when its paid amount is below its amount: 499.99 of 500 counts, 500 of
// 500 does not. A zero deposit never counts, even with -1 paid. The lower-case code "acme" must
// still find ACME.
TEST_F(PrePaymentTest, ADepositCountsWhileLessThanItIsPaid)
{
    // Deposits reach the customer through booking 1, contract deposits through contract 9, so both
    // parents must exist.
    insertContractBooking(1, "T1", "ACME", "100", 0, "D");
    ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode) VALUES (9, 'ACME')"_s);
    struct Case {
        const char* table;
        const char* amount;
        const char* paid;
        bool outstanding;
    };
    const Case cases[] = {
        {"Deposits", "500", "500", false},
        {"Deposits", "500", "499.99", true},
        {"Deposits", "0", "-1", false},
        {"ContractDeposits", "500", "499.99", true},
        {"ContractDeposits", "500", "600", false},
    };
    for (const Case& c : cases) {
        // Both tables are emptied, or an unpaid row from an earlier case would make a later one
        // outstanding.
        ExecuteCompanySql(u"DELETE FROM Deposits"_s);
        ExecuteCompanySql(u"DELETE FROM ContractDeposits"_s);
        // Compares the characters; comparing the two pointers would not.
        const bool booking = std::string_view(c.table) == "Deposits";
        ExecuteCompanySql(booking ? u"INSERT INTO Deposits (ResNum, Amount, AmountPaid) VALUES (1, ?, ?)"_s
                                  : u"INSERT INTO ContractDeposits (ContractId, Amount, AmountPaid) VALUES (9, ?, ?)"_s,
                          {Variant(money(c.amount)), Variant(money(c.paid))});
        EXPECT_EQ(PrePayment::HasOutstandingDeposits(u"acme"_s), c.outstanding) << c.table << " " << c.paid;
    }
}

// Kind 3 puts the 250 in BankTransferAmount, and the payment number goes to BankAccountNumber.
// Unlike a pay-out, the amounts are stored positive.
TEST_F(PrePaymentTest, APrePaymentIsAFundsDocumentAndTheCustomersRow)
{
    PaymentTenderDetails t;
    t.Kind = 3;
    t.PaymentNumber = u"62001"_s;
    t.BankType = u"Nedbank"_s;
    t.CustCode = u"O'BRIEN"_s;
    t.ShiftNumber = u"SFT00003"_s;
    t.PaymentDate = day(4);
    const SavedPrePayment saved = PrePayment::SavePrePayment(t, money("250"));
    EXPECT_EQ(saved.DocumentNumber, u"REC00001"_s);
    EXPECT_EQ(rows(u"SELECT TransactionType, DocumentNum, Price1, BankTransferAmount, BankType, BankAccountNumber, "
                   "CustCode, ShiftNumber, BookingNum FROM TransactionHeader"_s),
              QStringList{u"8|REC00001|250|250|Nedbank|62001|O'BRIEN|SFT00003|0"_s});
    // The funds row carries the header's Id, which ties the customer's free money to the document
    // that brought it in.
    EXPECT_EQ(rows(u"SELECT Number, Amount, TransactionId FROM CustomerUnallocatedFunds"_s),
              QStringList{u"O'BRIEN|250|"_s + QString::number(saved.Id)});

    ExecuteCompanySql(u"DROP TABLE CustomerUnallocatedFunds"_s);   // the row fails: no document either
    EXPECT_ANY_THROW(PrePayment::SavePrePayment(t, money("10")));
    // The one header left is that of the 250 saved above; the failed 10 leaves none.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
}

// Both conditions are needed: 250 without a shift is refused, and so is an open shift with an
// amount of 0.
TEST_F(PrePaymentTest, AcceptNeedsAnOpenShift)
{
    EXPECT_FALSE(PrePayment::AcceptAllowed(QString(), u"250"_s));
    EXPECT_FALSE(PrePayment::AcceptAllowed(u"SFT00003"_s, u"0"_s));
    EXPECT_TRUE(PrePayment::AcceptAllowed(u"SFT00003"_s, u"250"_s));
}

} // namespace
} // namespace qb::test
