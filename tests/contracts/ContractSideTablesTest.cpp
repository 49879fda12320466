/*
 * Checks the small lookups and tables kept beside a contract: customer flags, documents by type,
 * the rule for removing a line, fixed costs of an item, the recovery row and the sub-hire flag of
 * a bulk line. Tests write rows with SQL or through the save functions and read them back, with
 * weight on what absent rows, NULL fields and repeated saves give.
 */
#include "contracts/ContractSideTables.h"

#include "bookings/AddCostCollections.h"
#include "bookings/BookingFixture.h"
#include "bookings/clsAddCost.h"
#include "contracts/ContractActionLists.h"
#include "core/clsRate.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractSideTablesTest : public test::BookingFixture {};

TEST_F(ContractSideTablesTest, CustomerFlagsCompareTheWholeCode)
{
    // The doubled apostrophe is SQL's way of writing O'BRI, a code that would break a query built
    // without quoting it.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer, UseMonthlyContainer) "_s
                      u"VALUES ('O''BRI', 'O''Brien', True, True)"_s);
    // NULL flags must read as not set: CASH1 then counts as a cash customer without monthly
    // containers, just as a code with no row does.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer, UseMonthlyContainer) "_s
                      u"VALUES ('CASH1', 'Cash', NULL, NULL)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('O''BRI')"_s);
    EXPECT_FALSE(IsCashCustomer(u"O'BRI"_s));
    EXPECT_TRUE(CustomerUsesMonthlyContainer(u"O'BRI"_s));
    // Upper and lower case are treated as equal, although the code is otherwise compared as a
    // whole.
    EXPECT_TRUE(CustomerHasMonthlyBilling(u"o'bri"_s));
    EXPECT_TRUE(IsCashCustomer(u"CASH1"_s));
    EXPECT_FALSE(CustomerUsesMonthlyContainer(u"CASH1"_s));
    EXPECT_TRUE(IsCashCustomer(u"NOBODY"_s));
    EXPECT_FALSE(CustomerUsesMonthlyContainer(u"NOBODY"_s));
    // A wildcard in a code matches only itself.
    EXPECT_FALSE(CustomerHasMonthlyBilling(u"O%"_s));
    // As a pattern, O_BRI would match O'BRI, a corporate customer, and the answer would be false.
    // It is true because no row has this exact code.
    EXPECT_TRUE(IsCashCustomer(u"O_BRI"_s));
}

TEST_F(ContractSideTablesTest, TheContainersDocumentByType)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, BookingNum, TransactionType) VALUES (31, 900, 3)"_s);
    EXPECT_EQ(GetTransactionIdByType(900, 3), 31);
    // 0 stands for no document, whether the booking has none of this type or none at all.
    EXPECT_EQ(GetTransactionIdByType(900, 5), 0);
    EXPECT_EQ(GetTransactionIdByType(900, 6), 0);
    EXPECT_EQ(GetTransactionIdByType(901, 3), 0);
}

TEST_F(ContractSideTablesTest, TheRemoveLineRule)
{
    const Currency paid = Currency::fromDouble(100);
    // Removing needs edit mode and the hire action in every case. A paid deposit blocks it too,
    // but the shift flag lifts that one condition; it does not help outside edit mode or for
    // another action.
    const struct {
        bool shift;
        Currency deposit;
        bool editing;
        int action;
        bool enabled;
    } cases[] = {
        {true, paid, true, ActionHireItem, true},   {false, paid, true, ActionHireItem, false},
        {false, Currency(), true, ActionHireItem, true}, {true, Currency(), false, ActionHireItem, false},
        {true, Currency(), true, ActionOnRent, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveLineEnabled(c.shift, c.deposit, c.editing, c.action), c.enabled);
}

TEST_F(ContractSideTablesTest, FixedCostsGrowTheContractsCostLines)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, Rate) VALUES ('DEL', 'Delivery', 1, 50)"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, Rate) VALUES ('INS', 'Insurance', 1, 10)"_s);
    // TRL1 brings one DEL, which the contract already has, and two INS, which it does not.
    ExecuteCompanySql(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty) VALUES ('TRL1', 'DEL', 1)"_s);
    ExecuteCompanySql(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty) VALUES ('TRL1', 'INS', 2)"_s);
    collGroupAddCosts costs;
    auto delivery = std::make_shared<clsAddCost>();
    auto charge = std::make_shared<clsRate>();
    charge->LoadFromId(u"DEL"_s);
    delivery->setRate(charge);
    delivery->setQty(Currency::fromDouble(1));
    delivery->setAmount(Currency::fromDouble(50));
    costs.Add(delivery);

    // The existing DEL line grows from 1 to 2 and its amount from 50 to 100, in the same object
    // the test holds. INS gets a new line of 2 x 10 = 20.
    AddItemFixedCosts(costs, u"TRL1"_s);
    ASSERT_EQ(costs.Count(), 2);
    EXPECT_EQ(delivery->Qty(), Currency::fromDouble(2));
    EXPECT_EQ(delivery->Amount(), Currency::fromDouble(100));
    const AddCostPtr insurance = costs.FindAddCostWithCode(u"INS"_s);
    ASSERT_TRUE(insurance);
    EXPECT_EQ(insurance->Qty(), Currency::fromDouble(2));
    EXPECT_EQ(insurance->Amount(), Currency::fromDouble(20));

    // An item without fixed costs leaves the lines alone.
    AddItemFixedCosts(costs, u"NOCOSTS"_s);
    EXPECT_EQ(costs.Count(), 2);
}

TEST_F(ContractSideTablesTest, TheRecoveryRowFollowsTheTick)
{
    // Runs the query at each call, so every check sees the table as it is then.
    const auto rows = [] { return count(u"SELECT COUNT(*) FROM RecoveryContracts WHERE ContractNumber = 12"_s); };
    // Grey means leave as it is: here it creates no row, and further down it does not delete the
    // one that exists.
    SaveRecoveryContract(12, RecoveryTick::Grey);
    EXPECT_EQ(rows(), 0);
    SaveRecoveryContract(12, RecoveryTick::Checked);
    // Saving the tick twice must not add a second row for the same contract.
    SaveRecoveryContract(12, RecoveryTick::Checked);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(RecoveryContractExists(12));
    SaveRecoveryContract(12, RecoveryTick::Grey);
    EXPECT_EQ(rows(), 1);
    SaveRecoveryContract(12, RecoveryTick::Unchecked);
    EXPECT_EQ(rows(), 0);
    // Contract number 0 is not stored, even with the tick set.
    SaveRecoveryContract(0, RecoveryTick::Checked);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM RecoveryContracts"_s), 0);
}

TEST_F(ContractSideTablesTest, TheSubhireFlagOfABulkLineIsOneRow)
{
    // Booking 0 and a booking with no row both read as not sub-hired, without an error.
    EXPECT_FALSE(GetNonSerialSubhireItem(0));
    EXPECT_FALSE(GetNonSerialSubhireItem(300));
    SaveNonSerialSubhire(300, true);
    EXPECT_TRUE(GetNonSerialSubhireItem(300));
    SaveNonSerialSubhire(300, false);
    EXPECT_FALSE(GetNonSerialSubhireItem(300));
    // Setting, clearing and setting the flag again must end with one row, not one for each save.
    SaveNonSerialSubhire(300, true);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM NonSerialSubhires WHERE BookingNum = 300"_s), 1);
    EXPECT_TRUE(GetNonSerialSubhireItem(300));
}

} // namespace
} // namespace qb
