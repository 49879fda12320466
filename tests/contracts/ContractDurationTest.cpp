/*
 * Checks the rules that tie a contract's start, end and number of months together.
 * ContractMonthCount turns two dates into months, ContractMonthsFromText turns typed text into a
 * count, and ContractDuration applies both as the user edits. Changing the count moves the end to
 * the last day of that many months, while an end that leaves the count alone is kept. Refused
 * input restores the earlier value. The dates are fixed and no database or clock is involved.
 */
#include "contracts/ContractDuration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qb {
namespace {

QDate d(int y, int m, int day) { return QDate(y, m, day); }

TEST(ContractDuration, MonthCountCountsAStartedMonthInFull)
{
    struct Case {
        QDate start, end;
        int months;
    };
    // The end day itself belongs to the contract. So 15 January to 14 February is exactly one
    // month, while 1 March to 1 April has begun a second. From 31 January, 27 February still falls
    // within the first month.
    const Case cases[] = {
        {d(2026, 3, 1), d(2026, 4, 1), 2},    {d(2026, 1, 15), d(2026, 2, 14), 1},
        {d(2026, 1, 1), d(2026, 12, 31), 12}, {d(2025, 11, 20), d(2026, 2, 19), 3},
        {d(2026, 1, 31), d(2026, 2, 27), 1},  {d(2026, 3, 1), d(2026, 3, 1), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContractMonthCount(c.start, c.end), c.months) << c.start.toString().toStdString();
}

TEST(ContractDuration, MonthsTextRoundsHalvesToEvenAndRefusesWhatIsNoCount)
{
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up; ordinary rounding would
    // give 3 and 4.
    EXPECT_EQ(ContractMonthsFromText(QStringLiteral("2.5")), 2);
    EXPECT_EQ(ContractMonthsFromText(QStringLiteral("3.5")), 4);
    EXPECT_EQ(ContractMonthsFromText(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(ContractMonthsFromText(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(ContractMonthsFromText(QString()), std::nullopt);
    // A well-formed number can still be refused for its size, and gives no value rather than a
    // clipped one.
    EXPECT_EQ(ContractMonthsFromText(QStringLiteral("40000")), std::nullopt);
}

// Each step as the user takes it, from a start and end, and what the window then shows.
TEST(ContractDuration, TheCountRulesWhenItChanges)
{
    struct Case {
        const char* what;
        QDate start, end;
        std::function<void(ContractDuration&)> step;
        QDate wantStart, wantEnd;
        const char* wantMonths;
    };
    // The end is the start plus the months, less one day: 31 January plus one month is 28
    // February, so the end is 27 February. Picking 15 March changes the count from 2 to 3 and
    // pushes the end to 31 March; picking it again leaves the count at 3, so the date stays.
    // Moving the start to 15 February leaves 2 months, which end on 14 April. Text that is no
    // number stays visible but moves nothing.
    const Case cases[] = {
        {"12 from 1 January", d(2026, 1, 1), d(2026, 3, 31), [](ContractDuration& c) { c.TypeMonths(QStringLiteral("12")); },
         d(2026, 1, 1), d(2026, 12, 31), "12"},
        {"1 from 31 January", d(2026, 1, 31), d(2026, 4, 30), [](ContractDuration& c) { c.TypeMonths(QStringLiteral("1")); },
         d(2026, 1, 31), d(2026, 2, 27), "1"},
        {"0 put back", d(2026, 1, 1), d(2026, 3, 15), [](ContractDuration& c) { c.TypeMonths(QStringLiteral("0")); },
         d(2026, 1, 1), d(2026, 3, 31), "3"},
        {"negative put back", d(2026, 1, 1), d(2026, 2, 28), [](ContractDuration& c) { c.TypeMonths(QStringLiteral("-4")); },
         d(2026, 1, 1), d(2026, 2, 28), "2"},
        {"15 March end makes 3", d(2026, 1, 1), d(2026, 2, 28), [](ContractDuration& c) { c.PickEnd(d(2026, 3, 15)); },
         d(2026, 1, 1), d(2026, 3, 31), "3"},
        {"15 March again keeps it", d(2026, 1, 1), d(2026, 2, 28),
         [](ContractDuration& c) {
             c.PickEnd(d(2026, 3, 15));
             c.PickEnd(d(2026, 3, 15));
         },
         d(2026, 1, 1), d(2026, 3, 15), "3"},
        {"start moved to 15 February", d(2026, 1, 1), d(2026, 3, 31), [](ContractDuration& c) { c.PickStart(d(2026, 2, 15)); },
         d(2026, 2, 15), d(2026, 4, 14), "2"},
        {"start on the end put back", d(2026, 1, 1), d(2026, 3, 31), [](ContractDuration& c) { c.PickStart(d(2026, 3, 31)); },
         d(2026, 1, 1), d(2026, 3, 31), "3"},
        {"end on the start put back", d(2026, 1, 10), d(2026, 3, 31), [](ContractDuration& c) { c.PickEnd(d(2026, 1, 10)); },
         d(2026, 1, 10), d(2026, 3, 31), "3"},
        {"text not a number ignored", d(2026, 1, 1), d(2026, 3, 31), [](ContractDuration& c) { c.TypeMonths(QStringLiteral("x")); },
         d(2026, 1, 1), d(2026, 3, 31), "x"},
        {"2.5 gives 2", d(2026, 1, 1), d(2026, 3, 31), [](ContractDuration& c) { c.TypeMonths(QStringLiteral("2.5")); },
         d(2026, 1, 1), d(2026, 2, 28), "2"},
    };
    for (const Case& c : cases) {
        // The two null arguments are the checks for a new start and a new end; without them no
        // date is refused from outside.
        ContractDuration duration(c.start, c.end, nullptr, nullptr);
        c.step(duration);
        EXPECT_EQ(duration.Start(), c.wantStart) << c.what;
        EXPECT_EQ(duration.End(), c.wantEnd) << c.what;
        EXPECT_EQ(duration.MonthsText().toStdString(), std::string(c.wantMonths)) << c.what;
    }
}

// The window's own end (a Month-To-Month contract's month end) is kept: the count follows it.
TEST(ContractDuration, AnEndSetByTheWindowIsKept)
{
    ContractDuration duration(d(2026, 1, 10), d(2026, 7, 9), nullptr, nullptr);
    // One month from 10 January would normally end on 9 February. SetEnd keeps 31 January and only
    // brings the count down to 1.
    duration.SetEnd(d(2026, 1, 31));
    EXPECT_EQ(duration.End(), d(2026, 1, 31));
    EXPECT_EQ(duration.MonthsText(), QStringLiteral("1"));
    // Start on its month's last day: that end is the start and is put back.
    ContractDuration last(d(2026, 1, 31), d(2026, 3, 30), nullptr, nullptr);
    last.SetEnd(d(2026, 1, 31));
    EXPECT_EQ(last.End(), d(2026, 3, 30));
}

TEST(ContractDuration, ARefusedDateIsPutBack)
{
    int refusals = 0;
    // The comma expressions count a refusal and then return false. The first check refuses
    // whatever start it is given, the second only an end before 1 March.
    ContractDuration duration(d(2026, 1, 1), d(2026, 3, 31), [&](const QDate&) { return ++refusals, false; },
                              [&](const QDate& end) { return end >= d(2026, 3, 1) || (++refusals, false); });
    duration.PickStart(d(2026, 1, 5));
    EXPECT_EQ(duration.Start(), d(2026, 1, 1));
    // One month would end on 31 January, which the end check refuses, so both the end and the
    // typed count go back.
    duration.TypeMonths(QStringLiteral("1"));
    EXPECT_EQ(duration.End(), d(2026, 3, 31));
    EXPECT_EQ(duration.MonthsText(), QStringLiteral("3"));
    EXPECT_EQ(refusals, 2);
}

} // namespace
} // namespace qb
