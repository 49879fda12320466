#include "core/RecordFields.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

DateTime at(int year, int month, int day, int h, int m, int s)
{
    return DateTime::fromDate(QDate(year, month, day), QTime(h, m, s));
}

TEST(RecordFieldsTest, AStampHasChangedWhenItsWholeSecondHas)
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
        {"midnight and the second before it", at(2024, 3, 15, 0, 0, 0), at(2024, 3, 14, 23, 59, 59), true},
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
    // Every second of a day differs from the one before it.
    int unchanged = 0;
    for (int s = 1; s < 86400; ++s)
        unchanged += !fields::stampChanged(DateTime::fromTime(QTime(0, 0).addSecs(s)).addDays(45000),
                                           DateTime::fromTime(QTime(0, 0).addSecs(s - 1)).addDays(45000));
    EXPECT_EQ(unchanged, 0);
}

} // namespace
} // namespace qb
