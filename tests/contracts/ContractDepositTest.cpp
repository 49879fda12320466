/*
 * Checks how a contract's deposit is read from ContractDeposits and how its receipts are gathered
 * from TransactionHeader. The tests write rows through SQL, load a clsContractDeposit by contract
 * number, then read its fields or ask it for payments. The fixture gives the tests a fresh company
 * database behind the shared CompanyConnection(), which has to be open before a nonzero contract
 * is loaded.
 */
#include "contracts/clsContractDeposit.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "transactions/clsTransaction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }
Currency cur(double v) { return Currency::fromDouble(v); }

class ContractDepositTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The clock is fixed because a null date on a stored deposit reads as today. DateCompleted
        // is left out of the insert below and so comes back as 15 March 2023.
        clock::pin(DateTime::fromDate(QDate(2023, 3, 15), QTime(9, 30)));
    }
};

TEST_F(ContractDepositTest, LoadsTheContractsRowOrTheEmptyValues)
{
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (Id, ContractId, Amount, Raised, AmountPaid, DateRaised, DateDue, "
                      u"InvNum) VALUES (5, 40, 1000, True, 1200, ?, ?, ' INV9 ')"_s,
                      {Variant(day(2023, 1, 2)), Variant(day(2023, 1, 9))});
    clsContractDeposit d;
    d.setContractID(40);
    EXPECT_EQ(d.Id(), 5);
    EXPECT_EQ(d.ContractID(), 40);
    EXPECT_TRUE(d.Raised());
    EXPECT_FALSE(d.Applied());
    EXPECT_EQ(d.Amount(), cur(1000));
    // Overpayment is not cut off at zero: 1000 less 1200 paid gives -200.
    EXPECT_EQ(d.AmountDue(), cur(-200));
    EXPECT_EQ(d.DateRaised(), day(2023, 1, 2));
    EXPECT_EQ(d.DateDue(), day(2023, 1, 9));
    // A null date reads as today.
    EXPECT_EQ(d.DateCompleted(), day(2023, 3, 15));

    // The object that held deposit 5 is reused, so this also proves that a contract without a row
    // clears the earlier values.
    d.LoadFromContractID(41);
    EXPECT_EQ(d.Id(), 0);
    EXPECT_EQ(d.ContractID(), 41);
    EXPECT_EQ(d.Amount(), Currency());
    EXPECT_FALSE(d.Raised());
    EXPECT_TRUE(d.DateRaised().isZero());
    EXPECT_EQ(d.AmountDue(), Currency());

    // Contract 0 asks nothing of the database.
    CompanyConnection().reset();
    d.LoadFromContractID(0);
    EXPECT_EQ(d.ContractID(), 0);
    EXPECT_TRUE(d.DateCompleted().isZero());
}

TEST_F(ContractDepositTest, ReceivedPaymentsAreTheContractsDepositReceiptsByDate)
{
    const auto add = [](int contract, int type, DateTime on, double amount) {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ContractNum, TransactionType, PaymentDate, Price1) "
                          u"VALUES (?, ?, ?, ?)"_s,
                          {Variant(contract), Variant(type), Variant(on), Variant(cur(amount))});
    };
    // The later payment goes in first, so the order checked below must come from PaymentDate. The
    // two 999 rows fail on type and on contract.
    add(40, 3, day(2023, 2, 1), 200);
    add(40, 5, day(2023, 1, 1), 999);
    add(41, 3, day(2023, 1, 1), 999);
    add(40, 3, day(2023, 1, 5), 300);
    clsContractDeposit d;
    d.LoadFromContractID(40);
    const auto payments = d.GetReceivedPayments();
    ASSERT_EQ(payments->Count(), 2);
    EXPECT_EQ(payments->Item(1)->Price1(), cur(300));
    EXPECT_EQ(payments->Item(2)->Price1(), cur(200));
    EXPECT_EQ(clsContractDeposit().GetReceivedPayments()->Count(), 0);
    EXPECT_EQ(d.InterestEntries().Count(), 0);
}

} // namespace
} // namespace qb
