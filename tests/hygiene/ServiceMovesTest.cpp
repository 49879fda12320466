/*
 * Exercises the cancel and re-date operations on service visits against a company database and
 * checks both the visit rows and the reschedule audit log afterwards. A test inserts visits with
 * visit(), wraps their IDs in list rows with row(), and hands the operation scripted answers for
 * its reason prompts. It then compares the bar-separated dumps of visitState() and audit(), often
 * with a dump taken beforehand to prove that a row was left alone. The pinned clock and the
 * signed-in user 7 are shared state on which the expected dates, times and log users depend.
 */
#include "hygiene/ServiceMoves.h"

#include "core/clsUser.h"
#include "hygiene/HygieneFixture.h"
#include "hygiene/HygieneServiceStates.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The three dates differ, so a check can tell an old due date from the day of the action or the
// target of a move.
const QDate kToday(2025, 3, 10);
const QDate kDue(2025, 3, 12);
const QDate kMoved(2025, 3, 3);  // a past date: due visits may go there

class ServiceMovesTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        setRegional(RegionalSettings{});
        // Pinned down to the second because the audit expectations spell out 09:05:30 as the log
        // time.
        clock::pin(DateTime::fromDate(kToday, QTime(9, 5, 30)));
        // This row has to exist before LoadFromId(7) below reads it; the 7 reappears as LogUser in
        // the audit rows.
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
    }
    void TearDown() override { clock::unpin(); }

    // A due visit; issued gives it the agent's slip as the instruction run does.
    static std::int32_t visit(const QString& item, int booking, bool issued = false, bool next = false,
                              const QString& document = QString())
    {
        // The issued flag switches five columns together: today as ServiceDate, OnService, agent
        // Joe, slip SI12 and batch 4. The document argument counts only for a visit that is not
        // issued, as an issued one gets SI12 regardless.
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                          "IsNextService, OnService, BranchID, BookingNumber, ServiceAgent, DocumentNumber, "
                          "BatchNumber) VALUES (?, 'CUST01A', ?, ?, ?, ?, 3, ?, ?, ?, ?)"_s,
                          {Variant(item), Variant(DateTime::fromDate(kDue)),
                           Variant(issued ? DateTime::fromDate(kToday) : DateTime()), Variant(next), Variant(issued),
                           Variant(std::int32_t{booking}), Variant(issued ? u"Joe"_s : QString()),
                           Variant(issued ? u"SI12"_s : document), Variant(std::int32_t{issued ? 4 : 0})});
        // Takes the highest ID as that of the new row, which holds as long as IDs ascend and
        // nothing else inserts in between.
        return value(u"SELECT MAX(ID) FROM HygieneServiceHistory"_s).toInt32();
    }
    // The due date and site repeat what visit() stores. Joe is put on the row even when the visit
    // has no agent, which shows where the audit's driver comes from.
    static ServiceMoveRow row(const QString& item, std::int32_t id, int booking = 1)
    {
        return {item, id, DateTime::fromDate(kDue), booking, u"CUST01A"_s, u"Joe"_s};
    }
    // Dumps seven columns as one text, so an equal dump before and after proves them all
    // unchanged. An unknown ID gives an empty text, as value(0) is bounds-checked.
    static QString visitState(std::int32_t id)
    {
        return rows(u"SELECT ServiceDueDate, ServiceDate, OnService, CancelReason, ServiceAgent, DocumentNumber, "
                    "BatchNumber FROM HygieneServiceHistory WHERE ID = "_s +
                    QString::number(id))
            .value(0);
    }
    static QStringList audit()
    {
        return rows(u"SELECT ItemCode, LogDate, LogTime, LogUser, FromDate, ToDate, Driver, Site, Booking, Reason, "
                    "Cancelled FROM HygieneReScheduleAuditLog ORDER BY ItemCode"_s);
    }
    // Formats through Variant, so the expectations need no date format of their own.
    static QString day(const QDate& d) { return Variant(DateTime::fromDate(d)).toString(); }

    // Answers the prompts in turn; nullopt is a cancelled prompt.
    ServiceReasonPrompt answers(std::vector<std::optional<QString>> given)
    {
        // The item is recorded first and the answer picked by the new count: the first call makes
        // asked one long and takes answer 0. A prompt beyond the last answer throws from at(). The
        // lambda holds the fixture pointer, so it must not outlive the test.
        return [this, given](const ServiceMoveRow& r) {
            asked << r.ItemCode;
            return given.at(static_cast<std::size_t>(asked.size() - 1));
        };
    }
    // Not cleared between calls, so a second answers() in the same test would start indexing where
    // the first stopped.
    QStringList asked;
};

TEST_F(ServiceMovesTest, ListRowsGiveTheValuesOfTheirLayout)
{
    QStringList due(12);
    // The same values sit at other indexes in each layout: booking 41 is at 2 here, at 7 in the
    // details and at 6 in the consumables, while ID 9 is at 11, 11 and 4.
    due[0] = u"T1"_s, due[2] = u"41"_s, due[6] = day(kDue), due[8] = u"CUST01A"_s, due[11] = u"9"_s;
    QStringList details(17);
    details[0] = u"T1"_s, details[5] = day(kDue), details[7] = u"41"_s, details[9] = u"Joe"_s;
    details[10] = u"Site A"_s, details[11] = u"9"_s, details[14] = u"CUST01A"_s;
    QStringList consumables{u"T1"_s, u"d"_s, u"SI1"_s, day(kDue), u"9"_s, u"CUST01A"_s, u"41"_s, u"2"_s};

    struct Case {
        ServiceMoveRow got;
        QString site;
        QString driver;
    };
    // The first flag selects the consumables layout. The second takes the site from index 10
    // instead of 14, and makes a difference only for the details layout.
    const std::vector<Case> cases{
        {DueServiceMoveRow(due), u"CUST01A"_s, QString()},
        {OnServiceMoveRow(details, false, false), u"CUST01A"_s, u"Joe"_s},
        {OnServiceMoveRow(details, false, true), u"Site A"_s, u"Joe"_s},
        {OnServiceMoveRow(consumables, true, false), u"CUST01A"_s, QString()},
        {OnServiceMoveRow(consumables, true, true), u"CUST01A"_s, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.ItemCode, u"T1"_s);
        EXPECT_EQ(c.got.ID, 9);
        EXPECT_EQ(c.got.Booking, 41);
        EXPECT_EQ(c.got.DueDate.date(), kDue);
        EXPECT_EQ(c.got.Site, c.site);
        EXPECT_EQ(c.got.Driver, c.driver);
    }
}

// Of three prompted rows one is closed: T1's prompt is cancelled, T2's empty reason still counts
// as an answer, and T3 was issued in the meantime and is no longer due.
TEST_F(ServiceMovesTest, DueCancelClosesOnlyAnsweredVisitsStillDue)
{
    const std::int32_t skipped = visit(u"T1"_s, 1);
    const std::int32_t cancelled = visit(u"T2"_s, 1);
    // Shares item, site and due date with the cancelled visit and is not passed in, so a cancel
    // reaching beyond the given ID would show.
    const std::int32_t sameDay = visit(u"T2"_s, 2);
    const std::int32_t issuedMeanwhile = visit(u"T3"_s, 1, true);
    const QString issuedBefore = visitState(issuedMeanwhile);

    EXPECT_EQ(CancelDueServices({row(u"T1"_s, skipped), row(u"T2"_s, cancelled), row(u"T3"_s, issuedMeanwhile)},
                                answers({std::nullopt, QString(), u"Gone"_s})),
              1);
    EXPECT_EQ(asked, (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));
    EXPECT_EQ(count(u"SELECT * FROM HygieneServiceHistory WHERE CancelReason IS NOT NULL"_s), 1);
    EXPECT_EQ(value(u"SELECT ServiceDate FROM HygieneServiceHistory WHERE ID = "_s + QString::number(cancelled))
                  .toDate()
                  .date(),
              kToday);
    EXPECT_EQ(visitState(issuedMeanwhile), issuedBefore);
    EXPECT_EQ(count(u"SELECT * FROM HygieneServiceHistory WHERE ID IN ("_s + QString::number(skipped) + u", "_s +
                    QString::number(sameDay) + u") AND "_s + DueServiceCondition()),
              2);
    // Cancelling a due visit writes no audit row, unlike cancelling an issued one.
    EXPECT_TRUE(audit().isEmpty());
}

// One list row moves every due visit of its item, booking and date, so b goes along with a. The
// other three each differ in one respect: the booking, the next-service flag, or being issued. The
// result is 1 although two visits move.
TEST_F(ServiceMovesTest, DueRescheduleMovesTheLinesVisitsOfTheDateWithOneAuditRow)
{
    const std::int32_t a = visit(u"T1"_s, 1);
    const std::int32_t b = visit(u"T1"_s, 1, false, false, u"Tumsa#80464"_s);  // left by an older re-date
    const std::int32_t otherLine = visit(u"T1"_s, 2);
    const std::int32_t next = visit(u"T1"_s, 1, false, true);
    const std::int32_t issued = visit(u"T1"_s, 1, true);
    const QString otherBefore = visitState(otherLine);
    const QString issuedBefore = visitState(issued);

    // a cancelled prompt still moves the row, with an empty reason
    EXPECT_EQ(RescheduleDueServices({row(u"T1"_s, a)}, DateTime::fromDate(kMoved), answers({std::nullopt})), 1);

    EXPECT_EQ(count(u"SELECT * FROM HygieneServiceHistory WHERE ServiceDueDate = #3 March 2025# AND ID IN ("_s +
                    QString::number(a) + u", "_s + QString::number(b) + u")"_s),
              2);
    // The move also removes the document number that b still carried.
    EXPECT_EQ(count(u"SELECT * FROM HygieneServiceHistory WHERE DocumentNumber = 'Tumsa#80464'"_s), 0);
    EXPECT_EQ(visitState(otherLine), otherBefore);
    EXPECT_EQ(visitState(issued), issuedBefore);
    EXPECT_EQ(value(u"SELECT ServiceDueDate FROM HygieneServiceHistory WHERE ID = "_s + QString::number(next))
                  .toDate()
                  .date(),
              kDue);
    // Joe comes from the list row, as visit a has no agent. The gap between the last two bars is
    // the empty reason.
    EXPECT_EQ(audit(), (QStringList{u"T1|"_s + day(kToday) + u"|09:05:30|7|"_s + day(kDue) + u"|"_s + day(kMoved) +
                                    u"|Joe|CUST01A|1||False"_s}));
}

TEST_F(ServiceMovesTest, IssuedRescheduleMakesTheVisitDueAgainKeepingItsSlip)
{
    const std::int32_t issued = visit(u"T1"_s, 1, true);
    const std::int32_t completed = visit(u"T2"_s, 1, true);
    // Stands for a visit completed after the list was read: it keeps agent and slip but is no
    // longer on service, so the move must pass it by.
    ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET OnService = False, UpdatedUserID = 7 WHERE ID = ?"_s,
                      {Variant(completed)});
    const QString completedBefore = visitState(completed);

    EXPECT_EQ(RescheduleOnService({row(u"T1"_s, issued), row(u"T2"_s, completed)}, DateTime::fromDate(kToday),
                                  answers({u"Closed"_s, u"Late"_s})),
              1);
    // The service date goes back to EmptyServiceDate rather than to NULL, while agent, slip and
    // batch survive.
    EXPECT_EQ(visitState(issued), day(kToday) + u"|"_s + Variant(EmptyServiceDate).toString() + u"|False|<null>|Joe|SI12|4"_s);
    EXPECT_EQ(visitState(completed), completedBefore);
    const QStringList log = audit();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(day(kDue) + u"|"_s + day(kToday) + u"|Joe|CUST01A|1|Closed|False"_s)) << log[0].toStdString();
}

TEST_F(ServiceMovesTest, IssuedCancelSkipsCancelledPromptsAndLogsTheCancel)
{
    const std::int32_t skipped = visit(u"T1"_s, 1, true);
    const std::int32_t cancelled = visit(u"T2"_s, 1, true);
    const QString skippedBefore = visitState(skipped);
    // The list row shows the site's name here, and the audit row is expected to repeat that text,
    // not the stored CUST01A.
    ServiceMoveRow byName = row(u"T2"_s, cancelled);
    byName.Site = u"Site A"_s;
    // Longer than the 255 characters kept, so the cut must show in both the visit and the audit
    // row.
    const QString longReason(300, u'x');

    EXPECT_EQ(CancelOnService({row(u"T1"_s, skipped), byName}, answers({std::nullopt, longReason})), 1);
    EXPECT_EQ(visitState(skipped), skippedBefore);
    EXPECT_EQ(visitState(cancelled), day(kDue) + u"|"_s + day(kToday) + u"|False|"_s + longReason.left(255) +
                                         u"|Joe|SI12|4"_s);
    // A cancel has no target date, hence the null ToDate, and its last column is True.
    EXPECT_EQ(audit(), (QStringList{u"T2|"_s + day(kToday) + u"|09:05:30|7|"_s + day(kDue) +
                                    u"|<null>|Joe|Site A|1|"_s + longReason.left(255) + u"|True"_s}));
}

TEST_F(ServiceMovesTest, AFailedAuditRowLeavesItsVisitAsItWas)
{
    const std::int32_t first = visit(u"T1"_s, 1, true);
    const std::int32_t second = visit(u"T2"_s, 1, true);
    const QString secondBefore = visitState(second);
    // The trigger aborts the audit insert for T2 alone. A visit's change and its audit row must
    // stand or fall together, while visits handled earlier in the same call keep theirs.
    refuse(u"CREATE TRIGGER no_t2 BEFORE INSERT ON HygieneReScheduleAuditLog WHEN NEW.ItemCode = 'T2' BEGIN "
           u"SELECT RAISE(ABORT, 'disk full'); END"_s);

    EXPECT_ANY_THROW(CancelOnService({row(u"T1"_s, first), row(u"T2"_s, second)}, answers({u"a"_s, u"b"_s})));
    EXPECT_EQ(visitState(second), secondBefore);
    EXPECT_EQ(audit().size(), 1);  // the visit before it stays cancelled and logged
    EXPECT_EQ(value(u"SELECT CancelReason FROM HygieneServiceHistory WHERE ID = "_s + QString::number(first))
                  .toString(),
              u"a"_s);
}

} // namespace
} // namespace qb
