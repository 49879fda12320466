#include "core/modGeneral/Calendar.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using qb::DateTime;
using qb::Variant;

namespace {
int errorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const qb::Error& e) {
        return e.number();
    }
    return 0;
}
} // namespace

TEST(Calendar, MonthYearTextUsesTheRegionalLanguage)
{
    EXPECT_EQ(qb::MonthYearText(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30))), QStringLiteral("March 2024"));
    qb::RegionalSettings r = qb::regional();
    r.locale = QLocale(QLocale::German, QLocale::Germany);
    qb::setRegional(r);
    EXPECT_EQ(qb::MonthYearText(DateTime::fromDate(QDate(2024, 3, 1))), QStringLiteral("März 2024"));
}

TEST(Calendar, RoundToMultipleRoundsUpToTheStep)
{
    struct Case { Variant value; double step; double expected; };
    const Case cases[] = {
        {Variant(12.3), 0.5, 12.5},
        {Variant(12.5), 0.5, 12.5},     // a multiple stays
        {Variant(12.0), 5, 15},
        {Variant(std::int32_t(15)), 5, 15},
        {Variant(0.0), 5, 0},
        {Variant("12.01"), 1, 13},      // numeric text
        {Variant(12.3), 0, 0},
        {Variant("abc"), 0.5, 0},
        {Variant(""), 0.5, 0},
        {Variant::null(), 0.5, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(qb::RoundToMultiple(c.value, c.step, true), c.expected) << c.value.debugString().toStdString();
    EXPECT_EQ(errorNumber([] { qb::RoundToMultiple(Variant(1e10), 1, true); }), qb::err::Overflow);
    EXPECT_EQ(errorNumber([] { qb::RoundToMultiple(Variant(1.0), 1e-12, true); }), qb::err::Overflow);
}

TEST(Calendar, RoundToMultipleDownwardsKeepsMultiples)
{
    EXPECT_DOUBLE_EQ(qb::RoundToMultiple(Variant(12.3), 0.5, false), 12.0);
    EXPECT_DOUBLE_EQ(qb::RoundToMultiple(Variant(12.5), 0.5, false), 12.5);
    EXPECT_DOUBLE_EQ(qb::RoundToMultiple(Variant(14.9), 5, false), 10);
    EXPECT_DOUBLE_EQ(qb::RoundToMultiple(Variant(0.0), 5, false), 0);
}

TEST(Calendar, DaysInMonthAndLeapYears)
{
    struct Case { std::int16_t month, year, days; };
    const Case cases[] = {
        {1, 2023, 31}, {4, 2023, 30}, {2, 2023, 28}, {2, 2024, 29}, {2, 1900, 28}, {2, 2000, 29},
        {2, 2100, 28}, {12, 2024, 31}, {11, 2024, 30}, {13, 2024, 0}, {0, 2024, 0}, {-1, 2024, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qb::DaysInMonthOf(c.month, c.year), c.days) << c.month << "/" << c.year;
    EXPECT_TRUE(qb::IsLeapYear(2000));
    EXPECT_TRUE(qb::IsLeapYear(2024));
    EXPECT_FALSE(qb::IsLeapYear(1900));
    EXPECT_FALSE(qb::IsLeapYear(2100));
    EXPECT_FALSE(qb::IsLeapYear(2023));
}

TEST(Calendar, IsWholeNumberComparesTexts)
{
    struct Case { Variant value; bool whole; };
    const Case cases[] = {
        {Variant("5"), true},        {Variant("120"), true},   {Variant("5.5"), false},
        {Variant("5.0"), false},     {Variant("05"), false},   {Variant(" 5"), false},
        {Variant(""), false},        {Variant("abc"), false},  {Variant(std::int32_t(5)), true},
        {Variant(5.0), true},        {Variant(5.25), false},   {Variant(-3.0), true},
        {Variant(qb::Currency::fromInt(7)), true},             {Variant(true), false},
        {Variant(), false},          {Variant::null(), false},
        {Variant(DateTime::fromDate(QDate(2024, 1, 1))), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qb::IsWholeNumber(c.value), c.whole) << c.value.debugString().toStdString();
}

TEST(Calendar, MonthStartAndEndDates)
{
    auto date = [](int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); };
    EXPECT_EQ(qb::MonthStartDate(1, 2024), date(2024, 1, 1));
    EXPECT_EQ(qb::MonthStartDate(13, 2024), date(2025, 1, 1));
    EXPECT_EQ(qb::MonthStartDate(0, 2024), date(2023, 12, 1));
    EXPECT_EQ(qb::MonthStartDate(-11, 2024), date(2023, 1, 1));
    EXPECT_EQ(qb::MonthEndDate(2, 2024), date(2024, 2, 29));
    EXPECT_EQ(qb::MonthEndDate(2, 2023), date(2023, 2, 28));
    EXPECT_EQ(qb::MonthEndDate(2, 1900), date(1900, 2, 28));   // a century is no leap year
    EXPECT_EQ(qb::MonthEndDate(2, 2100), date(2100, 2, 28));
    EXPECT_EQ(qb::MonthEndDate(2, 2000), date(2000, 2, 29));   // unless it divides by 400
    EXPECT_EQ(qb::MonthEndDate(12, 2024), date(2024, 12, 31));
    EXPECT_EQ(qb::MonthEndDate(4, 2024), date(2024, 4, 30));
    EXPECT_EQ(qb::MonthEndDate(13, 2024), date(2024, 12, 31));   // day 0 of month 13
    EXPECT_EQ(qb::MonthEndDate(0, 2024), date(2023, 11, 30));

    EXPECT_EQ(errorNumber([] { qb::MonthEndDate(1, 40000); }), qb::err::Overflow);
    EXPECT_EQ(errorNumber([] { qb::MonthEndDate(12, 9999); }), 0);
    EXPECT_EQ(errorNumber([] { qb::MonthStartDate(13, 9999); }), qb::err::InvalidProcedureCall);
    EXPECT_EQ(errorNumber([] { qb::MonthStartDate(1, 99); }), qb::err::InvalidProcedureCall);
    EXPECT_EQ(errorNumber([] { qb::MonthEndDate(1, 100); }), 0);
    EXPECT_EQ(errorNumber([] { qb::MonthEndDate(0, 100); }), qb::err::InvalidProcedureCall);
}

TEST(Calendar, ElapsedTimeText)
{
    struct Case { const char* from; const char* to; const char* expected; };
    const Case cases[] = {
        {"22:30", "01:15", "02.45"},
        {"08:00", "17:30", "09.30"},
        {"10:00", "10:00", "00.00"},
        {"23:59", "00:01", "00.02"},
        {"10:00:59", "10:01:00", "00.01"},   // minute boundaries, not elapsed seconds
        {"01/03/2024 08:00", "05/03/2024 12:00", "100.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qb::ElapsedTimeText(QString::fromLatin1(c.from), QString::fromLatin1(c.to)),
                  QString::fromLatin1(c.expected)) << c.from << " " << c.to;
    EXPECT_EQ(errorNumber([] { qb::ElapsedTimeText(QStringLiteral("ten"), QStringLiteral("10:00")); }),
              qb::err::TypeMismatch);
    EXPECT_EQ(errorNumber([] { qb::ElapsedTimeText(QStringLiteral("10:00"), QString()); }), qb::err::TypeMismatch);
}
