/*
 * Checks the list of money documents of a contract against rows written straight into the company
 * database. The fixture sets up contract 40 with one booking of customer C1 and one of another
 * customer; document() and voided() then add headers and deletions that share an id.
 * ContractPaymentHistory reads them back for a contract and customer, and labels() flattens the
 * result so that content and order are compared in one step. The last test covers the error log
 * entries that a listing leaves behind.
 */
#include "contracts/ContractPaymentHistory.h"

#include "bookings/BookingFixture.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractPaymentHistoryTest : public test::BookingFixture {
protected:
    // The base set-up must run first, since the bookings go into the database it prepares. Booking
    // 102 is moved to client OTHER afterwards, which leaves it in contract 40 but outside the
    // listing for C1.
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 12), QTime(9, 0)));
        insertBooking(101, u"TRL1"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, 40);
        insertBooking(102, u"TRL1"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, 40);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = 'OTHER' WHERE BookingNumber = 102"_s);
    }
    // The pinned time is not held by the fixture object, so it has to be released here or it would
    // carry over into later tests.
    void TearDown() override { clock::unpin(); }

    // Each arg() call fills the lowest marker left, so the chain follows the marker numbers and
    // not the column order: booking is %3 although it stands before the type %2. The id also forms
    // the document number, so id 7 becomes DOC7.
    static void document(std::int32_t id, std::int32_t type, std::int32_t booking, double price1, double price2 = 0,
                         std::int32_t paymentType = 0, std::int32_t group = 40)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, DocumentNum, BookingNum, TransactionType, "_s
                          u"CreationTimeStamp, Price1, Price2, GroupNum, PaymentType) VALUES (%1, 'DOC%1', %3, %2, "_s
                          u"#10 March 2024 10:30:00#, %4, %5, %7, %6)"_s.arg(id)
                              .arg(type)
                              .arg(booking)
                              .arg(price1)
                              .arg(price2)
                              .arg(paymentType)
                              .arg(group));
    }
    // TransId must equal the id given to document(), which is how a void finds its header.
    static void voided(std::int32_t id, double amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount, CreationDate) VALUES (%1, %2, "_s
                          u"#11 March 2024 08:00:00#)"_s.arg(id)
                              .arg(amount));
    }
    static QStringList labels(const std::vector<PaymentHistoryRow>& rows)
    {
        QStringList out;
        for (const PaymentHistoryRow& r : rows)
            out << r.DocumentNum + u" "_s + r.Amount + u" "_s + r.Transaction;
        return out;
    }
};

TEST_F(ContractPaymentHistoryTest, AContractWithoutMoneyDocumentsListsNothing)
{
    EXPECT_TRUE(ContractPaymentHistory(40, u"C1"_s).empty());
}

// Type 3 reads Deposit with a booking and Deposits without one. A type 6 document gives a negative
// refund row from Price1 and a second negative row from Price2, unless that amount rounds to 0.00.
TEST_F(ContractPaymentHistoryTest, EachKindOfDocumentAndItsVoid)
{
    document(1, 1, 101, 250);
    document(2, 10, 101, -20);
    document(3, 19, 101, 30);
    document(4, 18, 101, 15.5);
    document(5, 3, 101, 500);
    document(6, 3, 0, 100);          // a deposit without a booking
    document(7, 6, 101, 400, 100);   // refund with a forfeit
    document(8, 6, 101, 80, 0.004);  // a forfeit that shows as 0.00
    document(9, 1, 102, 999);        // another customer's booking
    document(10, 1, 101, 77, 0, 3);  // an in-house group payment
    document(11, 1, 101, 5, 0, 0, 41);
    document(12, 7, 101, 12);        // a kind the tab does not list
    voided(1, 250);
    voided(5, 500);
    voided(7, 400);
    voided(9, 999);
    voided(12, 12);
    const std::vector<PaymentHistoryRow> rows = ContractPaymentHistory(40, u"C1"_s);
    // The order counts as well: a void follows its own document, so the void of DOC1 comes before
    // DOC2 although it is dated a day later. DOC9, DOC10 and DOC11 give no rows, not even for the
    // void of DOC9. DOC12 has no row of its own, yet its void is listed.
    EXPECT_EQ(labels(rows), (QStringList{u"DOC1 250.00 Payment"_s,        u"DOC1 -250.00 VOID Payment"_s,
                                         u"DOC2 -20.00 Negative Receipts"_s, u"DOC3 30.00 Bank Refund"_s,
                                         u"DOC4 15.50 Cash Refund"_s,      u"DOC5 500.00 Deposit"_s,
                                         u"DOC5 -500.00 VOID Deposit"_s,   u"DOC6 100.00 Deposits"_s,
                                         u"DOC7 -400.00 Deposit Refund"_s, u"DOC7 -100.00 Deposit Forfeit"_s,
                                         u"DOC7 -400.00 VOID Deposit"_s,   u"DOC8 -80.00 Deposit Refund"_s,
                                         u"DOC12 -12.00 VOID Payment"_s}));
    EXPECT_FALSE(rows.front().TimeStamp.isEmpty());
}

TEST_F(ContractPaymentHistoryTest, EveryListingLogsADocumentWithoutItsBooking)
{
    document(6, 3, 0, 100);
    document(12, 7, 0, 12);   // not a listed kind: not logged
    ContractPaymentHistory(40, u"C1"_s);
    ContractPaymentHistory(40, u"C1"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ErrorLog WHERE ErrorNumber = 6 AND ReferenceNumber = 6 AND "_s
                    u"ReferenceType = 'TRN # ' AND Description = 'Booking # not in TransactionHeader' AND "_s
                    u"ErrorDescription = ' frmGroups PopulateReceipts' AND FTP = 'N'"_s),
              2);
    // Counting without a filter proves that document 12 left no entry. The total of 2 also shows
    // that a repeated listing logs the same document again.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ErrorLog"_s), 2);
}

} // namespace
} // namespace qb
