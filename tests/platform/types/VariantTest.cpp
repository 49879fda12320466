#include "platform/types/DateParse.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <gtest/gtest.h>

using qb::DateTime;
using qb::Variant;

TEST(DateTime, OleDaysAndNegativeDates)
{
    EXPECT_EQ(DateTime::fromDate(QDate(1899, 12, 30)).toOle(), 0.0);
    EXPECT_EQ(DateTime::fromDate(QDate(2024, 3, 5)).toOle(), 45356.0);
    DateTime t = DateTime::fromDate(QDate(1899, 12, 29), QTime(6, 0));
    EXPECT_DOUBLE_EQ(t.toOle(), -1.25);
    EXPECT_EQ(t.date(), QDate(1899, 12, 29));
    EXPECT_EQ(t.time(), QTime(6, 0));
    EXPECT_EQ(t.addDays(1).date(), QDate(1899, 12, 30));
    EXPECT_EQ(t.addDays(1).time(), QTime(6, 0));
    EXPECT_EQ(DateTime::fromTime(QTime(10, 30)).date(), DateTime::epoch());
}

TEST(DateTime, MillisecondsRunStraightThroughTheEpoch)
{
    struct Case {
        const char* what;
        DateTime date;
        qint64 msecs;
    };
    const Case cases[] = {
        {"the epoch", DateTime(), 0},
        {"a time alone", DateTime::fromTime(QTime(6, 0, 0, 250)), 21600250},
        {"a day with its time", DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30, 0, 617)),
         45366LL * 86400000 + 37800617},
        {"the last millisecond of a day", DateTime::fromDate(QDate(2024, 3, 15), QTime(23, 59, 59, 999)),
         45367LL * 86400000 - 1},
        {"a negative date counts its day back and its time forward", DateTime::fromOle(-1.25), -64800000},
        {"the millisecond before the epoch", DateTime::fromDate(QDate(1899, 12, 29), QTime(23, 59, 59, 999)), -1},
        {"a hair short of midnight rounds up to it", DateTime::fromOle(45367.0 - 1e-11), 45367LL * 86400000},
        {"and before the epoch too", DateTime::fromOle(-1.0 - (1.0 - 1e-11)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.date.toMsecs(), c.msecs);
        EXPECT_EQ(DateTime::fromMsecs(c.msecs).toMsecs(), c.msecs);
    }
    // Back from milliseconds, a whole second is the same double as the date and time give.
    for (const QTime t : {QTime(0, 0, 1), QTime(10, 30), QTime(23, 59, 59)}) {
        const DateTime d = DateTime::fromDate(QDate(2024, 3, 15), t);
        EXPECT_EQ(DateTime::fromMsecs(d.toMsecs()).toOle(), d.toOle()) << t.toString().toStdString();
    }
    EXPECT_EQ(DateTime::fromMsecs(-64800000).toOle(), -1.25);
}

TEST(DateParse, SystemFormsAndNumericOrder)
{
    using qb::DateOrder;
    auto p = [](const char* s, DateOrder o = DateOrder::MonthDayYear) { return qb::parseDateText(QString::fromLatin1(s), o); };
    EXPECT_EQ(p("5 March 2024")->date(), QDate(2024, 3, 5));
    EXPECT_EQ(p("5 Mar 2024 07:05:00")->time(), QTime(7, 5));
    EXPECT_EQ(p("10:30:00")->toOle(), DateTime::fromTime(QTime(10, 30)).toOle());
    EXPECT_EQ(p("3/4/2024")->date(), QDate(2024, 3, 4));
    EXPECT_EQ(p("3/4/2024", DateOrder::DayMonthYear)->date(), QDate(2024, 4, 3));
    EXPECT_EQ(p("13/4/2024")->date(), QDate(2024, 4, 13));   // no month 13: the other order
    EXPECT_EQ(p("2024/04/13")->date(), QDate(2024, 4, 13));
    EXPECT_EQ(p("2:15 PM")->time(), QTime(14, 15));
    EXPECT_FALSE(p("abc").has_value());
    EXPECT_FALSE(p("31 February 2024").has_value());
}

TEST(Variant, ConversionsFollowVb)
{
    EXPECT_EQ(Variant(2.5).toInt16(), 2);
    EXPECT_EQ(Variant(3.5).toInt32(), 4);
    EXPECT_EQ(Variant(QStringLiteral(" 12.5 ")).toDouble(), 12.5);
    EXPECT_THROW(Variant(40000.0).toInt16(), qb::Error);
    EXPECT_THROW(Variant(QStringLiteral("x")).toDouble(), qb::Error);
    EXPECT_THROW(Variant::null().toString(), qb::Error);
    EXPECT_EQ(Variant(true).toString(), QStringLiteral("True"));
    EXPECT_EQ(Variant(true).toDouble(), -1.0);
    EXPECT_EQ(Variant(0.1 + 0.2).toString(), QStringLiteral("0.3"));
    EXPECT_EQ(Variant(1e16).toString(), QStringLiteral("1E+16"));
    EXPECT_EQ(Variant(QStringLiteral("12.345")).toCurrency().scaled(), 123450);
    EXPECT_TRUE(Variant(QStringLiteral("1.5")).isNumeric());
    EXPECT_FALSE(Variant(QString()).isNumeric());
    EXPECT_EQ(Variant(DateTime::fromDate(QDate(2024, 3, 5), QTime(7, 5))).toString(), QStringLiteral("05/03/2024 07:05:00"));
    EXPECT_EQ(Variant(QStringLiteral("05/03/2024")).toDate().date(), QDate(2024, 3, 5));
    EXPECT_TRUE(Variant::null().isNull());
    EXPECT_EQ(Variant(std::int16_t(3)).type(), qb::VarType::Integer);
}
