/*
 * Checks the date arithmetic of a recovery period: counting its months, reading a typed month
 * count, and keeping start, end and month text in step when one of them changes. Each rule test
 * applies a series of changes to one schedule, so later expectations rest on the earlier steps.
 */
#include "contracts/RecoverySchedule.h"

#include <gtest/gtest.h>

// Googletest finds PrintTo through the argument's namespace, so it must stand where QString does,
// also in a Qt built with its own namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int d, int m, int y) { return DateTime::fromDate(QDate(y, m, d)); }

TEST(RecoveryScheduleTest, MonthsAreCountedByCalendarMonths)
{
    struct Case {
        DateTime start, end;
        int months;
    };
    // The results fit counting month changes from the start to the day after the end: 15 January
    // to 15 March is 2, and 31 January to 2 February is 1.
    for (const Case& c : {Case{day(1, 1, 2024), day(31, 3, 2024), 3}, Case{day(15, 1, 2024), day(14, 3, 2024), 2},
                          Case{day(1, 5, 2024), day(31, 5, 2024), 1}, Case{day(31, 1, 2024), day(1, 2, 2024), 1},
                          Case{day(1, 11, 2023), day(29, 2, 2024), 4}})
        EXPECT_EQ(RecoveryMonthCount(c.start, c.end), c.months) << c.start.date().toString().toStdString();
    struct Text {
        const char* text;
        std::optional<std::int16_t> months;
    };
    // Zero and negative numbers are still read as numbers and are refused later by setMonths;
    // 40000 does not fit in 16 bits.
    for (const Text& t : {Text{"3", 3}, Text{" 12 ", 12}, Text{"0", 0}, Text{"-2", -2}, Text{"abc", std::nullopt},
                          Text{"", std::nullopt}, Text{"3.5", std::nullopt}, Text{"40000", std::nullopt}})
        EXPECT_EQ(RecoveryMonths(QString::fromLatin1(t.text)), t.months) << t.text;
}

class ScheduleRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.CopyStart = day(1, 1, 2024);
        s.CopyEnd = day(31, 12, 2024);
        s.Show(day(1, 1, 2024), day(31, 12, 2024));
    }
    RecoverySchedule s;
};

TEST_F(ScheduleRules, AStartMovesToItsFirstAndAnEndBeforeItGoesBack)
{
    EXPECT_EQ(s.Months(), u"12"_s);
    s.setStart(day(20, 5, 2024));
    EXPECT_EQ(s.Start(), day(1, 5, 2024));
    EXPECT_EQ(s.dateStart, day(1, 5, 2024));
    EXPECT_EQ(s.Months(), u"8"_s);
    EXPECT_EQ(s.End(), day(31, 12, 2024));
    s.setEnd(day(1, 4, 2024));  // before the start
    EXPECT_EQ(s.End(), day(31, 12, 2024));
    s.setStart(day(5, 2, 2025));  // after the end
    // The start returns to the last accepted value, 1 May, not to the 1 January the schedule was
    // opened with.
    EXPECT_EQ(s.Start(), day(1, 5, 2024));
    s.setEnd(day(17, 8, 2024));
    EXPECT_EQ(s.End(), day(31, 8, 2024));
    EXPECT_EQ(s.dateEnd, day(31, 8, 2024));
    EXPECT_EQ(s.Months(), u"4"_s);
}

TEST_F(ScheduleRules, TheMonthsSetTheEndOrLeaveTheDates)
{
    s.setMonths(u"3"_s);
    EXPECT_EQ(s.End(), day(31, 3, 2024));
    EXPECT_EQ(s.dateEnd, day(31, 3, 2024));
    for (const char* refused : {"0", "-2"}) {
        s.setMonths(QString::fromLatin1(refused));
        EXPECT_EQ(s.Start(), day(1, 1, 2024)) << refused;
        EXPECT_EQ(s.End(), day(31, 3, 2024)) << refused;
        EXPECT_EQ(s.Months(), u"3"_s) << refused;
    }
    // Text that is no number stays as typed, unlike 0 and -2, which bring the 3 back.
    s.setMonths(u"abc"_s);
    EXPECT_EQ(s.End(), day(31, 3, 2024));
    EXPECT_EQ(s.Months(), u"abc"_s);
    s.setMonths(u"30000"_s);
    // 30000 months are 2500 years, so the period ends the day before 1 January 4524.
    EXPECT_EQ(s.End(), day(31, 12, 4523));
}

} // namespace
} // namespace qb
