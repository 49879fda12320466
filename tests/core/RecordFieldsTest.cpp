#include "core/RecordFields.h"

#include "platform/system/Regional.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

DateTime at(int year, int month, int day, int h, int m, int s, int ms = 0)
{
    return DateTime::fromDate(QDate(year, month, day), QTime(h, m, s, ms));
}

TEST(RecordFieldsTest, AStampHasChangedWhenItsHundredthHas)
{
    const DateTime noon = at(2024, 3, 14, 12, 0, 0);
    const double aSecond = 1.0 / 86400.0;
    struct Case {
        const char* what;
        DateTime stored, loaded;
        bool changed;
    };
    const Case cases[] = {
        {"the same stamp", noon, noon, false},
        {"the same second, a rounding apart", DateTime::fromOle(std::nextafter(noon.toOle(), 0.0)), noon, false},
        {"a second later", at(2024, 3, 14, 12, 0, 1), noon, true},
        {"a second earlier", at(2024, 3, 14, 11, 59, 59), noon, true},
        {"a second later, just short of a second's fraction", DateTime::fromOle(noon.toOle() + aSecond * 0.9999999),
         noon, true},
        {"later within the same second", at(2024, 3, 14, 12, 0, 0, 400), noon, true},
        {"a hundredth later", at(2024, 3, 14, 12, 0, 0, 10), noon, true},
        {"two hundredths within one second", at(2024, 3, 14, 12, 0, 0, 990), at(2024, 3, 14, 12, 0, 0, 980), true},
        {"a millisecond apart in one hundredth", at(2024, 3, 14, 12, 0, 0, 1), noon, false},
        {"midnight and the second before it", at(2024, 3, 15, 0, 0, 0), at(2024, 3, 14, 23, 59, 59), true},
        {"midnight and the hundredth before it", at(2024, 3, 15, 0, 0, 0), at(2024, 3, 14, 23, 59, 59, 990), true},
        {"midnight itself", at(2024, 3, 15, 0, 0, 0), DateTime::fromOle(at(2024, 3, 15, 0, 0, 0).toOle() - 1e-11),
         false},
        {"the same time on the next day", at(2024, 3, 15, 12, 0, 0), noon, true},
        {"the same time across a year's end", at(2024, 1, 1, 12, 0, 0), at(2023, 12, 31, 12, 0, 0), true},
        {"the zero date", DateTime(), DateTime(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fields::stampChanged(c.stored, c.loaded), c.changed);
        EXPECT_EQ(fields::stampChanged(c.loaded, c.stored), c.changed);
    }
    // Every second of a day differs from the one before it, and a stamp to the second, as earlier
    // saves wrote it, is kept to the bit.
    int unchanged = 0;
    int rewritten = 0;
    for (int s = 1; s < 86400; ++s) {
        const DateTime stamp = DateTime::fromTime(QTime(0, 0).addSecs(s)).addDays(45000);
        unchanged += !fields::stampChanged(stamp, DateTime::fromTime(QTime(0, 0).addSecs(s - 1)).addDays(45000));
        rewritten += fields::modifiedStamp(stamp).toOle() != stamp.toOle();
    }
    EXPECT_EQ(unchanged, 0);
    EXPECT_EQ(rewritten, 0);
}

// Every hundredth of a minute keeps its value through the stamp's rounding, as read back from a
// REAL holding it.
TEST(RecordFieldsTest, AStampIsKeptToTheHundredth)
{
    const DateTime minute = at(2026, 12, 28, 13, 59, 0);
    int lost = 0;
    for (int h = 0; h < 6000; ++h) {
        const DateTime stamp = fields::modifiedStamp(DateTime::fromMsecs(minute.toMsecs() + h * 10));
        const DateTime reread = fields::modifiedStamp(DateTime::fromOle(stamp.toOle()));
        lost += reread.toOle() != stamp.toOle() || stamp.toMsecs() != minute.toMsecs() + h * 10;
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(fields::modifiedStamp(at(2024, 3, 15, 10, 30, 0, 617)).toMsecs(), at(2024, 3, 15, 10, 30, 0, 620).toMsecs());
    EXPECT_EQ(fields::modifiedStamp(at(2024, 3, 15, 23, 59, 59, 996)), at(2024, 3, 16, 0, 0, 0));
}

TEST(RecordFieldsTest, ANewStampIsTheClocksTimeButAlwaysAfterTheStoredOne)
{
    const DateTime now = at(2024, 3, 15, 10, 30, 0, 600);
    clock::pin(now);
    struct Case {
        const char* what;
        std::optional<DateTime> stored;
        DateTime written;
    };
    const Case cases[] = {
        {"a new row", std::nullopt, now},
        {"a row saved a second before", at(2024, 3, 15, 10, 29, 59, 600), now},
        {"a row saved a hundredth before", at(2024, 3, 15, 10, 30, 0, 590), now},
        {"a row saved in the same hundredth", at(2024, 3, 15, 10, 30, 0, 604), at(2024, 3, 15, 10, 30, 0, 610)},
        {"a row saved by a clock running ahead", at(2024, 3, 15, 10, 31, 0), at(2024, 3, 15, 10, 31, 0, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DateTime written = fields::nextStamp(c.stored);
        EXPECT_EQ(written.toMsecs(), c.written.toMsecs());
        if (c.stored) {
            EXPECT_TRUE(fields::stampChanged(written, *c.stored));
        }
    }
    clock::pin(at(2024, 3, 15, 10, 30, 0, 617));
    EXPECT_EQ(fields::nextStamp(std::nullopt).toMsecs(), at(2024, 3, 15, 10, 30, 0, 620).toMsecs());
}

} // namespace
} // namespace qb
