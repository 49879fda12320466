/*
 * Checks which TransactionHeader rows of a booking LoadHireLineReceipts lists, how deletions
 * become void rows, and how the total follows. A test stores documents and deletions through the
 * fixture's helpers, loads the history and compares its flattened rows and receiptTotal. The
 * customer code passed in decides the outcome: the contract's stored code gives zero amounts and
 * group captions, another code the real amounts. A document must be stored before its deletion,
 * which carries its Id.
 */
#include "contracts/HireLineReceipts.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "support/CompanyDatabaseFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

constexpr std::int32_t Booking = 41;
constexpr std::int32_t Contract = 7;

class HireLineReceiptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The SQL helpers take no connection, so this one must be set before the first insert. A
        // fresh database keeps one test's documents out of the next test's totals.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode) VALUES (?, 'ACME')"_s, {Variant(Contract)});
    }

    // A money document of the booking; its Id.
    static std::int32_t document(const QString& number, int type, int paymentType, double amount,
                                 std::int32_t booking = Booking)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, TransactionType, PaymentType, BookingNum, "_s
                          u"Price1, CreationTimeStamp) VALUES (?, ?, ?, ?, ?, ?)"_s,
                          {Variant(number), Variant(std::int32_t(type)), Variant(std::int32_t(paymentType)),
                           Variant(booking), Variant(Currency::fromDouble(amount)), Variant(stamp)});
        // Reads the new Id back as the highest, which holds while Ids grow and nothing else
        // inserts in between.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(Id) AS Id FROM TransactionHeader"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Id"_s).toInt32();
    }
    // The amount goes in positive and comes out as the minus of a void row. TransId must be an Id
    // returned by document().
    static void deleted(std::int32_t transId, double amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount, CreationDate) VALUES (?, ?, ?)"_s,
                          {Variant(transId), Variant(Currency::fromDouble(amount)), Variant(voided)});
    }
    // Every row as "document|transaction|amount".
    static QStringList rowsOf(const HireLineReceiptHistory& h)
    {
        QStringList out;
        for (const HireLineReceiptRow& r : h.rows)
            out << r.documentNum + u'|' + r.transaction + u'|' + r.amount;
        return out;
    }

    // The two moments differ so that a test can tell whether a void row shows the time of the
    // deletion or of the document.
    static inline const DateTime stamp = DateTime::fromDate(QDate(2024, 3, 5), QTime(10, 30));
    static inline const DateTime voided = DateTime::fromDate(QDate(2024, 3, 6), QTime(9, 15));
};

TEST_F(HireLineReceiptsTest, ALineOfAnotherCustomerListsAndCountsItsOwnMoney)
{
    document(u"REC0010"_s, 1, 1, 250.00);
    document(u"REC0011"_s, 1, 2, 99.00);   // in-house payments are not listed
    document(u"REC0012"_s, 1, 3, 98.00);
    // Type and payment type match a listed receipt, so the booking number alone keeps these 97.00
    // out.
    document(u"REC0005"_s, 1, 1, 97.00, Booking + 1);
    const std::int32_t deposit = document(u"DEP0001"_s, 3, 1, 300.00);
    deleted(deposit, 300.00);
    deleted(deposit, 300.00);   // a second deletion row gives no second void row
    document(u"RFC0001"_s, 18, 1, -50.00);
    document(u"RFB0001"_s, 19, 1, -20.00);
    const std::int32_t negative = document(u"NEG0001"_s, 10, 1, 20.00);
    // The void row shows -10.01, and the total has to subtract that rounded amount, giving 189.99
    // and not 189.995.
    deleted(negative, 10.005);

    const HireLineReceiptHistory h = LoadHireLineReceipts(Booking, Contract, u"BETA"_s);
    // In the order of the document numbers as text, each void row under its document.
    EXPECT_EQ(rowsOf(h), (QStringList{
                             u"DEP0001|Deposit|300.00"_s,
                             u"DEP0001|VOID Deposit|-300.00"_s,
                             u"NEG0001|Negative Receipt|20.00"_s,
                             u"NEG0001|VOID Res Payment|-10.01"_s,
                             u"REC0010|Res Payment|250.00"_s,
                             u"RFB0001|Refund Bank|-20.00"_s,
                             u"RFC0001|Refund Cash|-50.00"_s,
                         }));
    // 300 - 300 + 20 - 10.01 (as shown) + 250 - 20 - 50
    EXPECT_EQ(h.receiptTotal, Currency::fromDouble(189.99));
    EXPECT_EQ(h.rows[0].timeStamp, Variant(stamp).toString());
    EXPECT_EQ(h.rows[1].timeStamp, Variant(voided).toString());
    EXPECT_FALSE(h.rows[0].timeStamp.isEmpty());

    // A booking outside any contract is never the contract's own customer.
    EXPECT_EQ(LoadHireLineReceipts(Booking, 0, u"ACME"_s).receiptTotal, Currency::fromDouble(189.99));
}

TEST_F(HireLineReceiptsTest, TheContractsOwnCustomerListsItsMoneyAtNothing)
{
    document(u"REC0010"_s, 1, 1, 250.00);
    deleted(document(u"DEP0001"_s, 3, 1, 300.00), 300.00);
    // For another customer the two deleted documents cancel out, 300 - 300 and 40 - 40, which
    // leaves 250.
    deleted(document(u"REC0020"_s, 1, 1, 40.00), 40.00);
    // Compared with the stored contract's customer exactly: case counts.
    EXPECT_EQ(LoadHireLineReceipts(Booking, Contract, u"acme"_s).receiptTotal, Currency::fromDouble(250));

    // For the contract's own customer the void rows stay in the list although they have nothing to
    // take away.
    const HireLineReceiptHistory h = LoadHireLineReceipts(Booking, Contract, u"ACME"_s);
    EXPECT_EQ(rowsOf(h), (QStringList{
                             u"DEP0001|Contract Deposit|0.00"_s,
                             u"DEP0001|VOID Contract Deposit|0.00"_s,
                             u"REC0010|Group Payment|0.00"_s,
                             u"REC0020|Group Payment|0.00"_s,
                             u"REC0020|VOID Group Payment|0.00"_s,
                         }));
    EXPECT_EQ(h.receiptTotal, Currency());
}

TEST_F(HireLineReceiptsTest, ABookingWithoutMoneyListsNothing)
{
    document(u"INV0001"_s, 2, 1, 500.00);   // an invoice is no receipt
    const HireLineReceiptHistory h = LoadHireLineReceipts(Booking, Contract, u"BETA"_s);
    EXPECT_TRUE(h.rows.empty());
    EXPECT_EQ(h.receiptTotal, Currency());
}

} // namespace
} // namespace qb
