/*
 * Checks when a special's schedule puts it in effect, how schedule entries read as text, and how a
 * special is stored with its entries and loaded back. The schedule tests use no database: they
 * build entries with entry(), pin the clock and ask the special or the entry directly. The storing
 * tests run on the SpecialTest fixture, which sets the shared CompanyConnection() to a fresh
 * company database first, and they count rows with plain SQL so the result is judged apart from
 * the class that wrote it.
 */
#include "items/clsSpecial.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// With the time left out the value is midnight, so at(2024, 3, 1) is the plain date a range entry
// is expected to give back.
DateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return DateTime::fromDate(QDate(y, m, d), QTime(h, min, s));
}
DateTime time(int h, int min) { return DateTime::fromTime(QTime(h, min)); }

// What detail means depends on the type: the weekday for Weekly (1 is Sunday, 7 is Saturday) and
// the day of the month for Monthly. A SpecificDate entry also needs setSpecifiedDate() afterwards.
clsScheduleItem entry(std::int32_t type, DateTime start, DateTime end, std::int16_t detail = 1)
{
    clsScheduleItem item;
    item.setScheduleType(type);
    item.setScheduledStart(start);
    item.setScheduledEnd(end);
    item.setDetail(detail);
    return item;
}

// The value is read by column name, so the query has to call its result N.
std::int32_t count(const QString& sql)
{
    const auto rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t n = rs->value(u"N"_s).toInt32();
    rs->close();
    return n;
}

class SpecialTest : public ::testing::Test {
protected:
    // A new database for each test keeps ids and row counts from carrying over, which the exact
    // counts below depend on.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
};

struct EffectCase {
    const char* name;
    clsScheduleItem item;
    DateTime now;
    bool inEffect;
};

TEST(ScheduleItemTest, InEffectWithTheClockPinned)
{
    // Spans the whole day, so in the two cases that use it the date alone decides.
    clsScheduleItem specific = entry(schedule::SpecificDate, time(0, 0), time(23, 59));
    specific.setSpecifiedDate(at(2024, 3, 15));
    // Stored times play no part in a date-to-date entry.
    const clsScheduleItem range = entry(schedule::DateToDate, at(2024, 3, 1, 18), at(2024, 3, 3, 6));
    const clsScheduleItem lastDay = entry(schedule::LastDayOfMonth, time(0, 0), time(23, 59));
    const std::vector<EffectCase> cases{
        {"daily at its start", entry(schedule::Daily, time(8, 0), time(17, 0)), at(2024, 3, 15, 8), true},
        {"daily at its end", entry(schedule::Daily, time(8, 0), time(17, 0)), at(2024, 3, 15, 17), true},
        {"daily a second late", entry(schedule::Daily, time(8, 0), time(17, 0)), at(2024, 3, 15, 17, 0, 1), false},
        {"past midnight never", entry(schedule::Daily, time(22, 0), time(2, 0)), at(2024, 3, 15, 23), false},
        {"weekly 1 on a Sunday", entry(schedule::Weekly, time(0, 0), time(23, 59), 1), at(2024, 3, 17, 12), true},
        {"weekly 1 on a Monday", entry(schedule::Weekly, time(0, 0), time(23, 59), 1), at(2024, 3, 18, 12), false},
        {"monthly on its day", entry(schedule::Monthly, time(0, 0), time(23, 59), 15), at(2024, 3, 15, 12), true},
        {"monthly off its day", entry(schedule::Monthly, time(0, 0), time(23, 59), 15), at(2024, 3, 16, 12), false},
        {"last day, leap February", lastDay, at(2024, 2, 29, 9), true},
        {"last day, plain February", lastDay, at(2023, 2, 28, 9), true},
        {"28 February of a leap year", lastDay, at(2024, 2, 28, 9), false},
        {"specific date", specific, at(2024, 3, 15, 9), true},
        {"another date", specific, at(2024, 3, 16, 9), false},
        {"first day of a range", range, at(2024, 3, 1, 0), true},
        {"last day of a range, late", range, at(2024, 3, 3, 23, 59, 59), true},
        {"after a range", range, at(2024, 3, 4, 0), false},
        {"an unknown type", entry(9, time(0, 0), time(23, 59)), at(2024, 3, 15, 9), false},
    };
    for (const EffectCase& k : cases) {
        clock::pin(k.now);
        // A new special per case holds just the one entry, so no earlier entry can put it in
        // effect.
        clsSpecial special;
        special.ScheduleItems().push_back(k.item);
        EXPECT_EQ(special.InEffect(), k.inEffect) << k.name;
    }

    // Either entry is enough; none at all is never in effect.
    clock::pin(at(2024, 3, 17, 12));
    // The pinned day is Sunday 17 March 2024. The Monthly entry wants day 3 and fails, then the
    // Weekly entry for weekday 1 matches, and that one match is enough.
    clsSpecial two;
    EXPECT_FALSE(two.InEffect());
    two.ScheduleItems().push_back(entry(schedule::Monthly, time(0, 0), time(23, 59), 3));
    EXPECT_FALSE(two.InEffect());
    two.ScheduleItems().push_back(entry(schedule::Weekly, time(0, 0), time(23, 59), 1));
    EXPECT_TRUE(two.InEffect());
}

TEST(ScheduleItemTest, DisplayTexts)
{
    EXPECT_EQ(entry(schedule::Daily, time(8, 0), time(9, 0)).Description(), u"Daily"_s);
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 31 follow their
    // last digit again.
    for (const auto& [detail, text] : std::vector<std::pair<std::int16_t, QString>>{
             {1, u"1st"_s}, {2, u"2nd"_s}, {3, u"3rd"_s}, {4, u"4th"_s}, {11, u"11th"_s}, {12, u"12th"_s},
             {13, u"13th"_s}, {21, u"21st"_s}, {22, u"22nd"_s}, {31, u"31st"_s}})
        EXPECT_EQ(entry(schedule::Monthly, time(0, 0), time(1, 0), detail).Description(), text + u" (Monthly)"_s);
    EXPECT_EQ(entry(schedule::Weekly, time(0, 0), time(1, 0), 1).Description(), u"Sunday (Weekly)"_s);
    EXPECT_EQ(entry(schedule::Weekly, time(0, 0), time(1, 0), 7).Description(), u"Saturday (Weekly)"_s);
    EXPECT_EQ(entry(schedule::LastDayOfMonth, time(0, 0), time(1, 0)).Description(), u"End Of Every Month"_s);
    EXPECT_EQ(entry(schedule::DateToDate, at(2024, 3, 1, 18), at(2024, 3, 3)).Description(),
              u"01/03/2024 To 03/03/2024"_s);
    clsScheduleItem specific = entry(schedule::SpecificDate, time(0, 0), time(1, 0));
    specific.setSpecifiedDate(at(2024, 3, 5));
    EXPECT_EQ(specific.Description(), u"05 March 2024"_s);

    // The start and end read as a time for timed entries and as a date for a range.
    const clsScheduleItem timed = entry(schedule::Daily, at(2024, 3, 1, 8, 30), at(2024, 3, 1, 17));
    EXPECT_EQ(timed.ScheduledStart(), time(8, 30));
    const clsScheduleItem range = entry(schedule::DateToDate, at(2024, 3, 1, 8, 30), at(2024, 3, 3, 17));
    EXPECT_EQ(range.ScheduledStart(), at(2024, 3, 1));
}

TEST_F(SpecialTest, SaveStoresTheScheduleOnceAndLoadsItBack)
{
    clsSpecial special;
    special.setDescription(u"Happy 50%"_s);
    special.ScheduleItems().push_back(entry(schedule::Daily, at(2024, 3, 1, 16), at(2024, 3, 1, 18)));
    special.ScheduleItems().push_back(entry(schedule::DateToDate, at(2024, 3, 1, 18), at(2024, 3, 3, 6)));
    special.Save();
    ASSERT_GT(special.Id(), 0);
    // The second save has to update the same row and replace its entries: one special and two
    // entries, where inserting again would give two and four.
    special.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM Specials"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM SpecialScheduleItems WHERE SpecialId = "_s +
                    QString::number(special.Id())),
              2);

    const auto rs = OpenCompanyRecordset(u"SELECT * FROM Specials"_s, db::CursorType::ForwardOnly,
                                         db::LockType::ReadOnly);
    clsSpecial loaded;
    // The record set stays open until the special has read its own row from it. The entries come
    // from their own table and are loaded by the same call.
    loaded.LoadFromRS(*rs);
    rs->close();
    EXPECT_EQ(loaded.Id(), special.Id());
    EXPECT_EQ(loaded.Description(), u"Happy 50%"_s);
    ASSERT_EQ(loaded.ScheduleItems().size(), 2u);
    // Entry 0 was given 1 March 16:00 and comes back as 16:00 without a date. Entry 1 was given 1
    // March 18:00 and comes back as the date without a time.
    EXPECT_EQ(loaded.ScheduleItems()[0].ScheduledStart(), time(16, 0));
    EXPECT_EQ(loaded.ScheduleItems()[0].ScheduledEnd(), time(18, 0));
    EXPECT_EQ(loaded.ScheduleItems()[1].ScheduledStart(), at(2024, 3, 1));
    EXPECT_EQ(loaded.ScheduleItems()[1].ScheduledEnd(), at(2024, 3, 3));
    EXPECT_EQ(loaded.ScheduleItems()[1].ScheduleType(), schedule::DateToDate);

    // The own description is free; another special's is not, and its wildcards match only itself.
    EXPECT_TRUE(loaded.IsDescriptionUnique(u"happy 50%"_s));
    // Never saved, so no stored row counts as its own and the description of the loaded special is
    // taken, whatever its case.
    clsSpecial other;
    EXPECT_FALSE(other.IsDescriptionUnique(u"HAPPY 50%"_s));
    // Read as a pattern, "Happy 5_%" would match the stored "Happy 50%", because _ stands for one
    // character and % for any run. Both this and "Happy%" must count as free.
    EXPECT_TRUE(other.IsDescriptionUnique(u"Happy 5_%"_s));
    EXPECT_TRUE(other.IsDescriptionUnique(u"Happy%"_s));
}

TEST_F(SpecialTest, AFailedScheduleWriteLeavesNothingWritten)
{
    clsSpecial kept;
    kept.setDescription(u"Kept"_s);
    kept.ScheduleItems().push_back(entry(schedule::Daily, time(8, 0), time(9, 0)));
    kept.Save();
    // Aborts the insert of an entry of type 3, which the LastDayOfMonth entries below run into.
    // The Daily entry ahead of them gets through, so the failure comes when part of the schedule
    // is already written.
    CompanyConnection()->executeNative(u"CREATE TRIGGER RefuseSecond BEFORE INSERT ON SpecialScheduleItems WHEN "
                                       u"NEW.Type = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);

    clsSpecial fresh;
    fresh.setDescription(u"Fresh"_s);
    fresh.ScheduleItems().push_back(entry(schedule::Daily, time(8, 0), time(9, 0)));
    fresh.ScheduleItems().push_back(entry(schedule::LastDayOfMonth, time(8, 0), time(9, 0)));
    EXPECT_THROW(fresh.Save(), Error);
    // The Id has to go back to 0, otherwise the special would pass for a stored one although its
    // row was rolled back. The one row counted next is "Kept".
    EXPECT_EQ(fresh.Id(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM Specials"_s), 1);

    // An existing special keeps its old schedule and description.
    kept.setDescription(u"Changed"_s);
    kept.ScheduleItems().push_back(entry(schedule::LastDayOfMonth, time(8, 0), time(9, 0)));
    EXPECT_THROW(kept.Save(), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM Specials WHERE Description = 'Kept'"_s), 1);
    // The single entry left is the Daily one of "Kept". Zero would mean its old entries were
    // deleted without being restored, more than one that part of a failed save survived.
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM SpecialScheduleItems"_s), 1);
}

} // namespace
} // namespace qb
