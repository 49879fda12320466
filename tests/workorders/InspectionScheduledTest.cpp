/*
 * Tests the dates on which inspections fall due and the records that store them.
 * BuildInspectionSchedule works on dates alone and is tested without a database. The record tests
 * run on a fresh company database behind the global connection, which Save and the load methods
 * use, so it must be open before a record is saved or loaded. What was saved is read back by plain
 * SQL through rows(), so a mistake in the record's own loading cannot hide one in its saving.
 */
#include "workorders/clsInspectionScheduled.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class InspectionScheduledTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new file for each test starts with an empty table, so rows() can be compared as a
        // whole and keys can be predicted.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    // "code yyyy-mm-dd inspection", in key order; a stored time of day shows after the date.
    static QStringList rows()
    {
        const auto rs = OpenCompanyRecordset(u"SELECT ItemCode, ScheduledDate, InspectionId FROM InspectionsScheduled "
                                             u"ORDER BY Id"_s,
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext()) {
            const DateTime d = rs->value(u"ScheduledDate"_s).toDate();
            QString line = rs->value(u"ItemCode"_s).toString() + u" "_s + d.date().toString(Qt::ISODate);
            // Midnight counts as no time of day. Any other time shows up in the text, so a save
            // that failed to cut it off breaks the comparison.
            if (d.time() != QTime(0, 0))
                line += u"T"_s + d.time().toString(Qt::ISODate);
            out << line + u" "_s + rs->value(u"InspectionId"_s).toString();
        }
        rs->close();
        return out;
    }

    // The inspection id is left alone and is saved as 0, the state of an inspection not yet
    // carried out.
    static clsInspectionScheduled scheduled(const QString& code, const QDate& day)
    {
        clsInspectionScheduled r;
        r.setItemCode(code);
        r.setScheduledDate(DateTime::fromDate(day));
        return r;
    }
};

// The first date lies one interval after the start, not on it: 1 March plus 30 days is 31 March.
// The last one is 29 June, because 30 days more would pass 30 June.
TEST(InspectionSchedule, EveryIntervalFromTheStartUpToTheEnd)
{
    const QDate march1(2026, 3, 1), june30(2026, 6, 30);
    EXPECT_EQ(BuildInspectionSchedule(march1, june30, 30),
              (std::vector<QDate>{{2026, 3, 31}, {2026, 4, 30}, {2026, 5, 30}, {2026, 6, 29}}));
    // 121 days. An interval of just that length falls on the end date, which still belongs to the
    // schedule; one day more gives no date at all.
    const int length = static_cast<int>(march1.daysTo(june30));
    EXPECT_EQ(BuildInspectionSchedule(march1, june30, length), std::vector<QDate>{june30});
    // Input that yields no dates must give an empty list. With an interval of 0 or -30, stepping
    // from the start would never get past the end.
    const struct {
        QDate start, end;
        int interval;
    } none[] = {
        {march1, june30, length + 1},   // longer than the contract
        {march1, june30, 0},
        {march1, june30, -30},
        {june30, march1, 30},           // ends before it starts
        {march1, QDate(), 30},
    };
    for (const auto& c : none)
        EXPECT_TRUE(BuildInspectionSchedule(c.start, c.end, c.interval).empty()) << c.interval;
}

// A record without a key is inserted and takes the new row's key; from then on Save updates that
// row, even when its date has changed.
TEST_F(InspectionScheduledTest, SaveAddsOnceThenRewritesItsOwnRow)
{
    clsInspectionScheduled first = scheduled(u"CAB1"_s, QDate(2026, 3, 31));
    clsInspectionScheduled second = scheduled(u"CAB2"_s, QDate(2026, 4, 30));
    first.Save();
    second.Save();
    ASSERT_NE(first.Id(), 0);
    EXPECT_NE(second.Id(), first.Id());
    const std::int32_t id = first.Id();
    first.setScheduledDate(DateTime::fromDate(QDate(2026, 5, 30), QTime(14, 30)));   // stored as the day
    first.setInspectionId(4);
    first.Save();
    EXPECT_EQ(first.Id(), id);
    // The 14:30 set above is gone, and the other item's row is untouched.
    EXPECT_EQ(rows(), (QStringList{u"CAB1 2026-05-30 4"_s, u"CAB2 2026-04-30 0"_s}));
}

// Each pass makes new record objects without a key, so Save has to find the existing row by item
// and day. Otherwise the second pass would leave four rows instead of two.
TEST_F(InspectionScheduledTest, ScheduleBuiltAgainKeepsOneRowPerItemAndDay)
{
    for (int showing = 0; showing < 2; ++showing)
        for (const QDate& d : BuildInspectionSchedule(QDate(2026, 3, 1), QDate(2026, 4, 30), 30)) {
            clsInspectionScheduled r = scheduled(u"CAB1"_s, d);
            r.Save();
        }
    EXPECT_EQ(rows(), (QStringList{u"CAB1 2026-03-31 0"_s, u"CAB1 2026-04-30 0"_s}));

    // A carried-out inspection is history: the same day again is a new row. Codes are keys.
    ExecuteCompanySql(u"UPDATE InspectionsScheduled SET InspectionId = 9 WHERE ScheduledDate = "_s +
                      SqlDate(DateTime::fromDate(QDate(2026, 3, 31))));
    clsInspectionScheduled again = scheduled(u"CAB1"_s, QDate(2026, 3, 31));
    again.Save();
    // Taken as a pattern, "CAB%" would match the open CAB1 row of 30 April and reuse it, leaving
    // three rows. Compared as plain text it adds its own, so two from the schedule, one repeated
    // and this one make four.
    clsInspectionScheduled other = scheduled(u"CAB%"_s, QDate(2026, 4, 30));
    other.Save();
    EXPECT_EQ(rows().size(), 4);
}

TEST_F(InspectionScheduledTest, LoadsByKeyAndFromTheCallersRecordset)
{
    ExecuteCompanySql(u"INSERT INTO InspectionsScheduled (ItemCode, ScheduledDate, InspectionId) VALUES ('CAB1', "_s +
                      SqlDate(DateTime::fromDate(QDate(2026, 3, 31))) + u", Null)"_s);
    ExecuteCompanySql(u"INSERT INTO InspectionsScheduled (ItemCode, ScheduledDate, InspectionId) VALUES ('CAB2', "_s +
                      SqlDate(DateTime::fromDate(QDate(2026, 4, 30))) + u", 12)"_s);
    clsInspectionScheduled r;
    // Set beforehand so that the 0 expected below can only come from the load replacing it.
    r.setInspectionId(5);
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM InspectionsScheduled ORDER BY Id"_s, db::CursorType::ForwardOnly,
                                         db::LockType::ReadOnly);
    // Reads the row the recordset stands on. Moving and closing stay with the caller, so a loop
    // over many rows can use it.
    r.LoadFromRS(rs);
    EXPECT_EQ(r.ItemCode(), u"CAB1"_s);
    EXPECT_EQ(r.ScheduledDate().date(), QDate(2026, 3, 31));
    EXPECT_EQ(r.InspectionId(), 0);   // null reads 0
    ASSERT_FALSE(rs->eof());          // not moved
    EXPECT_EQ(rs->value(u"ItemCode"_s).toString(), u"CAB1"_s);
    rs->close();

    const std::int32_t first = r.Id();
    clsInspectionScheduled byKey;
    // The two inserts are the only rows of a fresh table, so the second key follows the first.
    byKey.LoadFromId(first + 1);
    EXPECT_EQ(byKey.ItemCode(), u"CAB2"_s);
    EXPECT_EQ(byKey.InspectionId(), 12);
    byKey.LoadFromId(first + 99);     // no such row: kept
    EXPECT_EQ(byKey.Id(), first + 1);
    EXPECT_EQ(clsInspectionScheduled().ScheduledDate().time(), QTime(0, 0));
}

} // namespace
} // namespace qb
