/*
 * Checks how month and year pickers become a report period. The lists that fill the pickers come
 * first, then OfMonths(), which turns a first and a last pick into dates or into no value, and
 * last the check for a single month. Month indexes start at 0 while QDate months start at 1.
 */
#include "core/modGeneral/ReportPeriod.h"

#include <gtest/gtest.h>

using qb::DateTime;
using qb::MonthPick;
using qb::ReportPeriod;

namespace {
DateTime date(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }
} // namespace

TEST(ReportPeriod, ListsHoldTwelveMonthsAndEightYearsAroundTheCurrentOne)
{
    const QStringList months = qb::ReportMonthNames();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), QStringLiteral("January"));
    EXPECT_EQ(months.at(8), QStringLiteral("September"));
    EXPECT_EQ(months.last(), QStringLiteral("December"));

    const QStringList years = qb::ReportYears(2024);
    EXPECT_EQ(years, (QStringList{"2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"}));
    // Five years before the current one and two after it put 2024 at index 5, which the constant
    // must match.
    EXPECT_EQ(years.at(qb::ReportCurrentYearIndex), QStringLiteral("2024"));

    EXPECT_EQ(qb::ReportMonthIndex(QDate(2024, 1, 31)), 0);
    EXPECT_EQ(qb::ReportMonthIndex(QDate(2026, 12, 1)), 11);
}

TEST(ReportPeriod, MonthRangeRunsFromTheFirstDayToTheLastDay)
{
    struct Case { MonthPick first, last; DateTime from, to; };
    // Index 10 of 2023 to index 1 of 2024 gives 1 November to 29 February. Blanks around the year
    // text are ignored.
    const Case cases[] = {
        {{0, "2024"}, {0, "2024"}, date(2024, 1, 1), date(2024, 1, 31)},
        {{1, "2024"}, {1, "2024"}, date(2024, 2, 1), date(2024, 2, 29)},   // leap February
        {{1, "2025"}, {1, "2025"}, date(2025, 2, 1), date(2025, 2, 28)},
        {{10, "2023"}, {1, "2024"}, date(2023, 11, 1), date(2024, 2, 29)}, // across the year end
        {{3, " 2024 "}, {3, "2024"}, date(2024, 4, 1), date(2024, 4, 30)},
    };
    for (const Case& c : cases) {
        const auto p = ReportPeriod::OfMonths(c.first, c.last);
        ASSERT_TRUE(p.has_value()) << c.first.monthIndex << " " << c.first.yearText.toStdString();
        EXPECT_EQ(p->from, c.from);
        EXPECT_EQ(p->to, c.to);
        EXPECT_FALSE(p->isEmpty());
    }
}

TEST(ReportPeriod, PickersThatChooseNoMonthGiveNoPeriodAndReversedRangesAreEmpty)
{
    EXPECT_FALSE(ReportPeriod::OfMonths({-1, "2024"}, {0, "2024"}));
    EXPECT_FALSE(ReportPeriod::OfMonths({0, "2024"}, {12, "2024"}));
    EXPECT_FALSE(ReportPeriod::OfMonths({0, ""}, {0, "2024"}));
    EXPECT_FALSE(ReportPeriod::OfMonths({0, "2024"}, {0, "abc"}));
    // A two-digit year is refused, not completed.
    EXPECT_FALSE(ReportPeriod::OfMonths({0, "99"}, {0, "2024"}));

    // Not refused: the period ends before it starts, so a run finds nothing.
    const auto reversed = ReportPeriod::OfMonths({5, "2024"}, {2, "2024"});
    // June to March of one year still gives a value.
    ASSERT_TRUE(reversed.has_value());
    EXPECT_TRUE(reversed->isEmpty());
}

TEST(ReportPeriod, SingleMonthOnlyWhileBothPickerPairsAgree)
{
    EXPECT_TRUE(qb::IsSingleMonth({4, "2024"}, {4, "2024"}));
    EXPECT_FALSE(qb::IsSingleMonth({4, "2024"}, {5, "2024"}));
    EXPECT_FALSE(qb::IsSingleMonth({4, "2024"}, {4, "2025"}));
    // Equal picks are not enough; they must also name a month.
    EXPECT_FALSE(qb::IsSingleMonth({-1, "2024"}, {-1, "2024"}));
}
