/*
 * Checks the twelve rows of a service schedule and the first service date worked out from them.
 * Rows 1 to 7 are the weekdays from Sunday, followed by the intervals and None. RowChanged settles
 * rows that clash, Text writes the rows as T and F in row order, and EntriesOf reads such a text
 * back.
 */
#include "contracts/ServiceSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// 3 April 2024 is a Wednesday, 1 April a Monday.
DateTime april(int day) { return DateTime::fromDate(QDate(2024, 4, day), QTime(9, 30)); }

// Ticks the rows without calling RowChanged, so clashing sets such as Day with Week can be built.
ServiceSchedule ticked(std::initializer_list<int> rows)
{
    ServiceSchedule s;
    for (int row : rows)
        s.setTicked(row, true);
    return s;
}

TEST(ServiceScheduleTest, TheFirstServiceFollowsTheNextWeekdayAndTheInterval)
{
    using S = ServiceSchedule;
    const DateTime billedTo = april(30);
    struct Case {
        const char* name;
        std::initializer_list<int> rows;
        int actionDay;
        int serviceDay;
    };
    // With Week, Fortnight or Monthly the service falls on the chosen weekday of the action date's
    // own week, moved on by 7, 14 or 28 days: for Wednesday the 3rd that Monday is the 1st, and 7
    // more days give the 8th. Day takes the next such weekday after the action date, so Monday to
    // Monday is also the 8th. With no weekday its row counts as 0, hence 3 - 4 + 7, where 4 is
    // Wednesday. None or no tick falls back to billedTo.
    const Case cases[] = {
        {"Wednesday, week, Monday", {S::Week, 2}, 3, 8},
        {"Monday, week, Wednesday", {S::Week, 4}, 1, 10},
        {"Monday, day, Wednesday", {S::Day, 4}, 1, 3},
        {"Monday, day, Monday", {S::Day, 2}, 1, 8},
        {"Wednesday, day, Monday", {S::Day, 2}, 3, 8},
        {"Monday, monthly, Monday", {S::Monthly, 2}, 1, 29},
        {"Monday, fortnight, Tuesday", {S::Fortnight, 3}, 1, 16},
        {"day without weekdays", {S::Day}, 3, 3},
        {"week without weekdays", {S::Week}, 3, 3 - 4 + 7},
        {"none", {S::None}, 3, 30},
        {"nothing ticked", {}, 3, 30},
    };
    for (const Case& c : cases) {
        const DateTime date = ticked(c.rows).ScheduledServiceDate(april(c.actionDay), billedTo);
        EXPECT_EQ(date.date(), QDate(2024, 4, c.serviceDay)) << c.name;
    }
    // The time of the action date carries over.
    EXPECT_EQ(ticked({S::Week, 2}).ScheduledServiceDate(april(3), billedTo).time(), QTime(9, 30));
}

TEST(ServiceScheduleTest, AnIntervalOrNoneMustBeTickedAndAnIntervalNeedsAWeekday)
{
    using S = ServiceSchedule;
    EXPECT_FALSE(ticked({2}).IsValid());
    EXPECT_FALSE(ticked({S::Week}).IsValid());
    EXPECT_TRUE(ticked({S::Week, 2}).IsValid());
    EXPECT_TRUE(ticked({S::None}).IsValid());
}

TEST(ServiceScheduleTest, ChangingARowKeepsTheOtherRowsConsistent)
{
    using S = ServiceSchedule;
    const auto text = [](std::initializer_list<int> rows, int changed) {
        ServiceSchedule s = ticked(rows);
        s.RowChanged(changed);
        return s.Text();
    };
    // Day keeps its weekdays; an interval clears them and any other interval or None.
    EXPECT_EQ(text({2, 4, S::Day, S::Week}, S::Day), u"F,T,F,T,F,F,F,T,F,F,F,F"_s);
    EXPECT_EQ(text({2, 4, S::Day, S::Week}, S::Week), u"F,F,F,F,F,F,F,F,T,F,F,F"_s);
    // With an interval at most one weekday stays: the one just ticked.
    EXPECT_EQ(text({2, 4, S::Monthly}, 4), u"F,F,F,T,F,F,F,F,F,F,T,F"_s);
    // Day is the exception and keeps both weekdays.
    EXPECT_EQ(text({2, 4, S::Day}, 4), u"F,T,F,T,F,F,F,T,F,F,F,F"_s);
    // None, ticked or unticked, clears every other row.
    EXPECT_EQ(text({2, S::Week}, S::None), u"F,F,F,F,F,F,F,F,F,F,F,F"_s);
    EXPECT_EQ(text({2, S::Week, S::None}, S::None), u"F,F,F,F,F,F,F,F,F,F,F,T"_s);
}

TEST(ServiceScheduleTest, TheTextHasTwelveLettersAndReadsBack)
{
    EXPECT_EQ(ticked({2, ServiceSchedule::Week}).Text(), u"F,T,F,F,F,F,F,F,T,F,F,F"_s);
    EXPECT_EQ(ServiceSchedule().Text().count(u','), 11);
    // Entries count from 0 and rows from 1, so entries[1] is row 2 and entries[8] is Week.
    const std::vector<bool> entries = ServiceSchedule::EntriesOf(u"F,T,F,F,F,F,F,F,T,F,F,F"_s);
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_TRUE(entries[1]);
    EXPECT_TRUE(entries[8]);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), true), 2);
    EXPECT_TRUE(ServiceSchedule::EntriesOf(QString()).empty());
}

} // namespace
} // namespace qb
