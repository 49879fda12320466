/*
 * Checks the rules that keep deposit interest rate periods joined end to start and hold fixed the
 * dates a deposit settlement has already passed. Two tables of cases run the date logic on vectors
 * in memory, with today and the lock date passed in. The last test takes such vectors through save
 * and load on a fresh company database, where the lock date comes from the stored transactions.
 */
#include "contracts/DepositInterestRateSetup.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }

// The previous period keeps at least two days: its end is the later of yesterday and its own start
// plus one, and the new period starts the day after. With today at 10 June, a period begun on the
// 10th ends on the 11th and the new one starts on the 12th.
TEST(DepositInterestRateSetup, AddTable)
{
    struct Case {
        const char* name;
        std::vector<InterestRatePeriod> periods;
        DateTime lock;
        DateTime lastEnd;   // of the period before the new one
        DateTime newStart;
        std::int32_t newId;
    };
    const QDate today(2024, 6, 10);
    const std::vector<Case> cases = {
        {"empty table starts today", {}, DateTime(), DateTime(), day(2024, 6, 10), 1},
        {"empty table after a settlement today", {}, day(2024, 6, 10), DateTime(), day(2024, 6, 11), 1},
        {"ends yesterday", {{1, u"7"_s, day(2024, 1, 1), std::nullopt}}, DateTime(), day(2024, 6, 9), day(2024, 6, 10), 2},
        {"last started today keeps two days", {{1, u"7"_s, day(2024, 6, 10), std::nullopt}}, DateTime(),
         day(2024, 6, 11), day(2024, 6, 12), 2},
        {"last started yesterday keeps two days", {{1, u"7"_s, day(2024, 6, 9), std::nullopt}}, DateTime(),
         day(2024, 6, 10), day(2024, 6, 11), 2},
    };
    // Taken by copy because AddInterestRatePeriod changes the vector: it appends a period and
    // closes the one before.
    for (Case c : cases) {
        AddInterestRatePeriod(c.periods, today, c.lock);
        const InterestRatePeriod& added = c.periods.back();
        EXPECT_EQ(added.StartDate, c.newStart) << c.name;
        EXPECT_EQ(added.Id, c.newId) << c.name;
        EXPECT_FALSE(added.EndDate.has_value()) << c.name;
        // The new period takes over the percentage of the one before it; with none to copy it
        // starts at 0.
        if (c.periods.size() > 1) {
            EXPECT_EQ(c.periods[c.periods.size() - 2].EndDate, c.lastEnd) << c.name;
            EXPECT_EQ(added.Percentage, u"7"_s);
        } else {
            EXPECT_EQ(added.Percentage, u"0"_s);
        }
    }
}

// A start may move from two days after the previous start to one day before its own end, and an
// end from one day after its start to two days before the next end. Row 2 may start from 1
// February + 2 = 3 February to 31 March - 1 = 30 March, so both periods at the boundary keep two
// days.
TEST(DepositInterestRateSetup, DateLimitsTable)
{
    const std::vector<InterestRatePeriod> periods = {
        {1, u"5"_s, day(2024, 1, 1), day(2024, 1, 31)},
        {2, u"6"_s, day(2024, 2, 1), day(2024, 2, 29)},
        {3, u"7"_s, day(2024, 3, 1), day(2024, 3, 31)},
        {4, u"8"_s, day(2024, 4, 1), std::nullopt},
    };
    struct Case {
        const char* name;
        bool start;
        std::size_t row;
        // A date before the lock gets equal limits and so cannot move. For a later boundary the
        // lock raises the earliest value: with 10 February, an end may come back to the 10th
        // itself and the following start to the 11th.
        DateTime lock;
        DateTime earliest, latest;
    };
    const DateTime end = day(9999, 12, 31);
    const std::vector<Case> cases = {
        {"first row start", true, 0, DateTime(), DateTime().addDays(1), day(2024, 1, 30)},
        {"start after previous start plus two", true, 2, DateTime(), day(2024, 2, 3), day(2024, 3, 30)},
        {"last row start open", true, 3, DateTime(), day(2024, 3, 3), end},
        {"locked start is fixed", true, 1, day(2024, 2, 10), day(2024, 2, 1), day(2024, 2, 1)},
        {"previous spans the lock", true, 2, day(2024, 2, 10), day(2024, 2, 11), day(2024, 3, 30)},
        {"end keeps the next two days", false, 1, DateTime(), day(2024, 2, 2), day(2024, 3, 29)},
        {"end before the last row", false, 2, DateTime(), day(2024, 3, 2), end},
        {"locked end is fixed", false, 0, day(2024, 2, 10), day(2024, 1, 31), day(2024, 1, 31)},
        {"end of a period spanning the lock", false, 1, day(2024, 2, 10), day(2024, 2, 10), day(2024, 3, 29)},
    };
    for (const Case& c : cases) {
        const DateLimits l = c.start ? StartDateLimits(periods, c.row, c.lock) : EndDateLimits(periods, c.row, c.lock);
        EXPECT_EQ(l.earliest, c.earliest) << c.name;
        EXPECT_EQ(l.latest, c.latest) << c.name;
    }
}

class RateSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
};

TEST_F(RateSaveTest, SaveRewritesInOrderAndRefusesLockedChanges)
{
    std::vector<InterestRatePeriod> periods = {
        {1, u"5"_s, day(2024, 1, 1), day(2024, 1, 31)},
        {2, u"6.5"_s, day(2024, 2, 1), day(2024, 2, 29)},
    };
    SaveInterestRatePeriods(periods);
    std::vector<InterestRatePeriod> stored = LoadInterestRatePeriods();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].Percentage, u"6.5"_s);
    EXPECT_FALSE(stored[1].EndDate.has_value());  // the last period is open-ended

    // A settlement on 10 February written since the window opened.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ContractNum, TransactionType, CreationTimeStamp) VALUES "
                      u"(4, 5, #10 February 2024 11:00:00#)"_s);
    EXPECT_EQ(DepositSettlementLockDate(), day(2024, 2, 10));
    // Both sides of the boundary move together, so the periods still join up and the lock on 10
    // February is what refuses the save.
    stored[0].EndDate = day(2024, 1, 20);
    stored[1].StartDate = day(2024, 1, 21);
    try {
        SaveInterestRatePeriods(stored);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 50);
    }
    std::vector<InterestRatePeriod> kept = LoadInterestRatePeriods();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].StartDate, day(2024, 2, 1));

    // A percentage may still change, and a period added after the lock date.
    kept[0].Percentage = u"4"_s;
    // Period 2 began before the lock but its end is still open, so it can be closed on 29
    // February, the day before the given today, and the new period starts on 1 March.
    AddInterestRatePeriod(kept, QDate(2024, 3, 1), DepositSettlementLockDate());
    SaveInterestRatePeriods(kept);
    const std::vector<InterestRatePeriod> after = LoadInterestRatePeriods();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].Percentage, u"4"_s);
    EXPECT_EQ(after[1].EndDate, day(2024, 2, 29));
    EXPECT_EQ(after[2].StartDate, day(2024, 3, 1));
}

} // namespace
} // namespace qb
