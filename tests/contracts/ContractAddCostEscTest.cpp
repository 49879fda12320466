/*
 * Tests yearly escalation of a contract's additional costs, first as plain arithmetic and then
 * through a whole contract. Costs are entered on the contract, resynced into escalation entries,
 * given a month and percentage, and applied to the reservations made from the contract. Saving and
 * loading into a new object shows what is kept in the database. Applying needs both a bound
 * contract and reservations that already exist.
 */
#include "contracts/clsContract.h"
#include "contracts/clsContractAddCostEsc.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// One step is taken for each escalation month reached after the start month. From January 2020 to
// April 2021, March comes twice: 100 * 1.1 * 1.1 = 121. A start in March skips that first March,
// and an arrival before the start changes nothing. Results are rounded to cents, so 0.105 becomes
// 0.11.
TEST(AddCostEscalationTest, StepsFollowTheMonthsAfterTheStart)
{
    struct Case {
        double initial;
        int month;
        double perc;
        QDate start, arrival;
        double amount;
    } cases[] = {
        {100, 3, 10, {2020, 1, 15}, {2021, 4, 1}, 121},
        {100, 3, 10, {2020, 1, 15}, {2020, 3, 31}, 110},
        {100, 3, 10, {2020, 1, 15}, {2020, 2, 28}, 100},
        {100, 3, 10, {2020, 3, 1}, {2021, 3, 1}, 110},
        {100, 3, 10, {2020, 3, 1}, {2020, 3, 20}, 100},
        {100, 3, 10, {2020, 3, 1}, {2019, 12, 1}, 100},
        {100, 3, 0, {2020, 1, 1}, {2022, 1, 1}, 100},
        {33.33, 2, 3, {2020, 1, 1}, {2020, 2, 1}, 34.33},
        {0.10, 2, 5, {2020, 1, 1}, {2020, 2, 1}, 0.11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddCostEscalatedAmount(cur(c.initial), c.month, cur(c.perc), c.start, c.arrival), cur(c.amount))
            << c.arrival.toString().toStdString();
}

class ContractAddCostEscTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Fixes the current time shortly before the contract starts, so results do not depend on
        // the day of the run; TearDown releases it.
        clock::pin(DateTime::fromDate(QDate(2020, 1, 10), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type) VALUES ('CAB1', 'H')"_s);
    }
    void TearDown() override { clock::unpin(); }
};

TEST_F(ContractAddCostEscTest, EntriesLoadResyncApplyAndSave)
{
    clsContract c;
    c.setdateStart(DateTime::fromDate(QDate(2020, 1, 15)));
    c.setdateEnd(DateTime::fromDate(QDate(2021, 4, 30)));
    c.AddContractItem(u"CAB1"_s, 0, cur(1000));
    c.ContractFixedAddCosts().AddAddCost(0, u"INS"_s, 1, cur(100), u"Insurance"_s);
    c.ContractFixedAddCosts().AddAddCost(1, QString(), 1, Currency(), u"A remark"_s);
    c.ContractFixedAddCosts().AddAddCost(0, u"SVC"_s, 1, cur(50), QString());
    clsContractAddCostEsc& esc = c.ContractAdditionalCostEscalations();
    // The contract hands out the same object each time, so settings made through one reference are
    // seen through the next.
    EXPECT_EQ(&esc, &c.ContractAdditionalCostEscalations());
    // Entries appear only on a resync, not when costs are added.
    EXPECT_EQ(esc.Escalations().Count(), 0);
    esc.ResyncWithContractAddCosts();
    ASSERT_EQ(esc.Escalations().Count(), 2);  // the remark line gets none
    esc.Escalations().Item(1)->EscalationMonth = 3;
    esc.Escalations().Item(1)->EscalationPercentage = cur(7.5);

    // Reservations must exist first, because the escalated amounts are written to their additional
    // costs.
    c.MakeReservations();
    esc.ApplyEscalations();
    const auto last = c.ContractItems().Item(1)->Periods()->Period(16)->Reservation();
    // Two steps of 7.5 %: 100 * 1.075 * 1.075 = 115.5625, rounded to 115.56.
    EXPECT_EQ(last->AddCosts().AddCost(0)->Amount(), cur(115.56));  // March 2020 and March 2021
    c.ContractItems().Item(1)->Periods()->Period(15)->Reservation()->setInvoiced(true);
    // An amount no escalation would produce, so a second run that overwrote an invoiced
    // reservation would show.
    c.ContractItems().Item(1)->Periods()->Period(15)->Reservation()->AddCosts().AddCost(0)->setAmount(cur(1));
    esc.ApplyEscalations();
    EXPECT_EQ(c.ContractItems().Item(1)->Periods()->Period(15)->Reservation()->AddCosts().AddCost(0)->Amount(), cur(1));

    // A line removed and another's amount changed: settings kept, the removed one dropped.
    c.ContractFixedAddCosts().AddCost(0)->setAmount(cur(120));
    // Counts from 0, so this removes SVC, while escalation entries count from 1.
    c.ContractFixedAddCosts().Remove(2);
    esc.ResyncWithContractAddCosts();
    ASSERT_EQ(esc.Escalations().Count(), 1);
    EXPECT_EQ(esc.Escalations().Item(1)->InitialAmount, cur(120));
    EXPECT_EQ(esc.Escalations().Item(1)->EscalationPercentage, cur(7.5));

    c.Save();
    esc.Save();
    // Gives neither escalation month nor percentage, to test loading without settings.
    ExecuteCompanySql(u"INSERT INTO ContractAdditionalCosts (ContractNum, Type, Rate, Qty, Amount) VALUES (1, 0, 'NUL', 1, 5)"_s);
    c.ContractFixedAddCosts().AddAddCost(0, u"NUL"_s, 1, cur(5), QString());
    c.Save();
    // A new object, so its values must come from the database.
    clsContract back;
    back.LoadFromId(1);
    collAddCostEscalations& loaded = back.ContractAdditionalCostEscalations().Escalations();
    ASSERT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded.Item(1)->EscalationMonth, 3);
    EXPECT_EQ(loaded.Item(1)->EscalationPercentage, cur(7.5));
    // Null settings read as 0 % in January.
    EXPECT_EQ(loaded.Item(3)->EscalationMonth, 1);
    EXPECT_EQ(loaded.Item(3)->EscalationPercentage, Currency());
}

TEST_F(ContractAddCostEscTest, UnboundObjectRefusesToApply)
{
    // Created on its own rather than obtained from a contract, so there is nothing to apply to;
    // the error number is checked as well as the type.
    clsContractAddCostEsc esc;
    try {
        esc.ApplyEscalations();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 91);
    }
}

} // namespace
} // namespace qb
