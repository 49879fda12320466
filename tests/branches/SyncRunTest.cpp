// The synchronisation run on two real databases: when it does not start, which branches it
// takes, which steps run for them, and what a failed run leaves for the next one.

#include "branches/SyncFixture.h"

#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::prompts;

// This message goes with error 27 in the log, and the next one with error 28.
const QString NotAvailable = QStringLiteral(
    "Central Database Sync: Sync Database Not Available. Details on this error available from the Error Log");
const QString NotUpToDate = QStringLiteral(
    "Central Database Sync: Database OR Sync Database Not Up To Date. Details on this error available from the Error Log");

class SyncRunTest : public test::SyncDatabases {
protected:
    // The reference and FTP values are part of the condition, so an error logged under other
    // values counts as zero and fails the test.
    static std::int32_t errorRows(std::int32_t number)
    {
        return companyValue(QStringLiteral("SELECT COUNT(*) FROM ErrorLog WHERE ErrorNumber = %1 AND "
                                           "ReferenceNumber = 'Database Sync' AND ReferenceType = 'frmUpdatingSync' "
                                           "AND FTP = 'N'")
                                .arg(number))
            .toInt32();
    }
    // The text is appended as it stands, so a caller may pass a WHERE clause along with the table
    // name.
    static std::int32_t count(const QString& table)
    {
        return companyValue(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt32();
    }
    // A schedule row for every branch as of 08:30 today, so that none is due at 09:00.
    static void allRecentlySynced()
    {
        for (const BranchEntry& e : BranchTable())
            ExecuteCompanySql(QStringLiteral("INSERT INTO SyncSchedule (BranchId, SyncDate, SyncTime) VALUES "
                                             "(%1, #2 April 2024#, #08:30:00#)")
                                  .arg(e.Id));
    }
};

TEST_F(SyncRunTest, ASyncDatabaseThatCannotBeOpenedStopsTheRunAndTheSignInGoesOn)
{
    const QString notADatabase = QDir(test::scratchFolder()).filePath(QStringLiteral("notes.mdb"));
    {
        QFile f(notADatabase);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file exists and can be read, so what fails is opening it as a database, not finding
        // it.
        f.write("these are not the pages of a database");
    }
    const QString otherPassword = QDir(test::scratchFolder()).filePath(QStringLiteral("other.mdb"));
    // The database is valid and closed again at once, which leaves the password as the reason for
    // refusing it.
    db::createFileDatabase(otherPassword, QStringLiteral("Elsewhere9"))->close();
    struct Case {
        const char* what;
        QString location;
        bool logged;
    };
    // A location of "0" counts as none set, which gives a different message and logs nothing. The
    // other three are failures to open, and each is logged.
    const Case cases[] = {
        {"no location", QStringLiteral("0"), false},
        {"a missing file", QStringLiteral("/nowhere/central.mdb"), true},
        {"a file of another password", otherPassword, true},
        {"a file that is no database", notADatabase, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the counts below belong to that case alone.
        ExecuteCompanySql(QStringLiteral("DELETE FROM ErrorLog"));
        SetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QStringLiteral("PathKestraSync"), c.location);
        // The expected prompt is registered before the run, because the box is shown while the run
        // executes.
        if (c.logged)
            prompts().expectMsgBox(NotAvailable);
        else
            prompts()
                .expectMsgBox(QStringLiteral("Central Database Sync: Sync User Logged In At Non-Sync Workstation."))
                .withTitle(QStringLiteral("Quellbay"));
        runSync();
        EXPECT_EQ(errorRows(27), c.logged ? 1 : 0);
        // The total is checked as well as the row for 27, so an extra error under another number
        // would also be noticed.
        EXPECT_EQ(count(QStringLiteral("ErrorLog")), c.logged ? 1 : 0);
        EXPECT_EQ(SyncConnection(), nullptr);
        EXPECT_TRUE(captions.isEmpty());
        // No schedule row is written, so the branches are still due at the next sign-in.
        EXPECT_EQ(count(QStringLiteral("SyncSchedule")), 0);
    }
    // The row-27 message has no icon; the other has the information icon.
    EXPECT_EQ(prompts().recorded().front().icon, ui::Icon::Information);
    // The cases run in table order, so the first prompt recorded is the one for no location and
    // the last is a logged failure.
    EXPECT_EQ(prompts().recorded().back().icon, ui::Icon::None);
}

TEST_F(SyncRunTest, AnotherSchemaVersionTouchesNothing)
{
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET Version = '7.1a'"));
    reload();
    struct Case {
        const char* centralVersion;
        bool runs;
    };
    // Surrounding spaces are ignored, but the rest must match exactly: a capital A, a missing
    // letter and an extra full stop are each refused.
    const Case cases[] = {{"  7.1a ", true}, {"7.1A", false}, {"7.1", false}, {"7.1a.", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centralVersion);
        ExecuteCompanySql(QStringLiteral("DELETE FROM ErrorLog"));
        // The first case leaves four schedule rows. Unless they were removed, the refused cases
        // would find them and their count of 0 would fail.
        ExecuteCompanySql(QStringLiteral("DELETE FROM SyncSchedule"));
        central->execute(QStringLiteral("UPDATE Parameter SET Version = ?"), {Variant(QString::fromLatin1(c.centralVersion))});
        captions.clear();
        if (!c.runs)
            prompts().expectMsgBox(NotUpToDate);
        runSync();
        EXPECT_EQ(errorRows(28), c.runs ? 0 : 1);
        // The four rows are "All Branches" and the branches 100, 200 and 300.
        EXPECT_EQ(count(QStringLiteral("SyncSchedule")), c.runs ? 4 : 0);
        EXPECT_EQ(captions.isEmpty(), !c.runs);
        EXPECT_EQ(SyncConnection(), nullptr);
    }
}

TEST_F(SyncRunTest, NoBranchDueShowsNoCaption)
{
    allRecentlySynced();
    runSync();
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_TRUE(ran.isEmpty());
    // The stamp is still 08:30 and not the run's 09:00, so a branch that is not due keeps its old
    // time.
    EXPECT_EQ(companyValue(QStringLiteral("SELECT SyncTime FROM SyncSchedule WHERE BranchId = 100")).toDate().time(),
              QTime(8, 30));
}

// A first run: "All Branches" and every branch are due; each shows all eighteen captions, the
// renumbering (2.0) runs once, and a branch that is not linked runs only the item steps.
TEST_F(SyncRunTest, EveryDueBranchPassesEveryCaptionAndRunsWhatItsLinkAllows)
{
    runSync();
    // Each of the four records nineteen captions, 76 in all, which is why "18 of 18" stands at
    // index 18 below. The check is fatal because the lines after it index into the list.
    ASSERT_EQ(captions.size(), 4 * 19) << captions.join(u'\n').toStdString();
    EXPECT_EQ(captions.first(), QStringLiteral("Sync - Updating Branch 1 of 18"));
    EXPECT_EQ(captions[18], QStringLiteral("Sync - Updating Branch Transfer OUT 18 of 18"));
    const QString all = QString::number(AllBranchesId);
    // Entries are branch and step in the order run. "All Branches" comes first and takes 2.0 for
    // the whole run, so none of the others repeats it. 200 and 300 are not linked and stop after
    // step 3.
    EXPECT_EQ(ran, (QStringList{all + u":2.0"_s, all + u":2.1"_s, all + u":3"_s,
                                u"100:2.1"_s, u"100:3"_s, u"100:6"_s, u"100:7"_s, u"100:8"_s, u"100:11"_s,
                                u"100:12"_s, u"100:13"_s, u"100:14"_s, u"100:15"_s, u"100:16"_s, u"100:17"_s,
                                u"100:18"_s, u"200:2.1"_s, u"200:3"_s, u"300:2.1"_s, u"300:3"_s}));
    // Each has its schedule row at the run's start; only the linked branch has a central row.
    EXPECT_EQ(count(QStringLiteral("SyncSchedule WHERE SyncDate = #2 April 2024# AND SyncTime = #09:00:00#")), 4);
    EXPECT_EQ(centralValue(QStringLiteral("SELECT COUNT(*) FROM SyncManage")).toInt32(), 1);
    EXPECT_FALSE(centralValue(QStringLiteral("SELECT Branch FROM SyncManage WHERE BranchId = 100")).toBool());
    // The flags kept at the branch are cleared with the completed run.
    EXPECT_FALSE(companyValue(QStringLiteral("SELECT Rates FROM SyncManage WHERE BranchId = 100")).toBool());
    EXPECT_TRUE(prompts().recorded().empty());
}

TEST_F(SyncRunTest, ItemsSentFlagTheOtherBranchesBeforeTheNextStep)
{
    allRecentlySynced();
    // A branch with no schedule row is due, so removing this one makes 100 the only branch the run
    // takes.
    ExecuteCompanySql(QStringLiteral("DELETE FROM SyncSchedule WHERE BranchId = 100"));
    // Branch 300 is left without a central row on purpose. The count of 3 at the end shows that
    // flagging the others does not create one.
    for (int id : {100, 200, 900})
        central->execute(QStringLiteral("INSERT INTO SyncManage (BranchId, RentItem, ItemCat) VALUES (%1, False, True)").arg(id));
    bool flaggedBeforeStep4 = false;
    // The replaced step 3 only reports that items were sent. The replaced step 4 then looks from
    // inside the run, when the central flag must already be set and the report already reset.
    step(QStringLiteral("3")).Action = [](SyncRun& run) { run.State().ItemsSent = true; };
    step(QStringLiteral("4")).Action = [&](SyncRun& run) {
        flaggedBeforeStep4 = centralValue(QStringLiteral("SELECT RentItem FROM SyncManage WHERE BranchId = 200")).toBool();
        EXPECT_FALSE(run.State().ItemsSent);
    };
    runSync();
    // The variable starts as false, so this also fails if step 4 never ran.
    EXPECT_TRUE(flaggedBeforeStep4);
    EXPECT_TRUE(centralValue(QStringLiteral("SELECT RentItem FROM SyncManage WHERE BranchId = 900")).toBool());
    // The sending branch is not flagged for its own items.
    EXPECT_FALSE(centralValue(QStringLiteral("SELECT RentItem FROM SyncManage WHERE BranchId = 100")).toBool());
    // A branch without a central row is not given one.
    EXPECT_EQ(centralValue(QStringLiteral("SELECT COUNT(*) FROM SyncManage")).toInt32(), 3);
}

TEST_F(SyncRunTest, OnlyTheCentralFlagsSetDecideTheSteps)
{
    allRecentlySynced();
    ExecuteCompanySql(QStringLiteral("DELETE FROM SyncSchedule WHERE BranchId = 100"));
    // Seven of the sixteen flags are set. Compared with a first run, steps 11, 13, 14 and 15 drop
    // out, and 2.0 now runs under 100, since ItemRenumber is set and "All Branches" is not due.
    central->execute(QStringLiteral("INSERT INTO SyncManage (BranchId, Branch, RentItem, ItemCat, ItemSubCat, Rates, "
                                    "Customer, Supplier, ItemRenumber, Specials, SpesialSI, SpecialRP, CustomerRP, "
                                    "CustomerCRP, Users, BranchTransfer, WOUpdate) VALUES (100, False, True, False, "
                                    "False, True, True, False, True, False, False, True, False, False, False, True, True)"));
    runSync();
    EXPECT_EQ(ran, (QStringList{u"100:2.0"_s, u"100:2.1"_s, u"100:3"_s, u"100:6"_s, u"100:7"_s, u"100:8"_s,
                                u"100:12"_s, u"100:16"_s, u"100:17"_s, u"100:18"_s}));
    // The flags are joined with OR, so the row would be counted if even one of these four were
    // still set.
    EXPECT_EQ(centralValue(QStringLiteral("SELECT COUNT(*) FROM SyncManage WHERE Rates OR RentItem OR WOUpdate OR "
                                          "SpecialRP")).toInt32(),
              0);
}

// A step that fails: its number and description shown and logged, the sign-in going on; the
// flags read stay kept at the branch and the schedule keeps its stamp, so the next run repeats it.
TEST_F(SyncRunTest, AFailedStepIsRunAgainAtTheNextSignIn)
{
    allRecentlySynced();
    // At 09:00 this stamp is two hours old, so 100 is due while the others, at 08:30, are not.
    ExecuteCompanySql(QStringLiteral("UPDATE SyncSchedule SET SyncTime = #07:00:00# WHERE BranchId = 100"));
    central->execute(QStringLiteral("INSERT INTO SyncManage (BranchId, Rates) VALUES (100, True)"));
    step(QStringLiteral("6")).Action = [](SyncRun&) { throw Error(3021, QStringLiteral("No current record.")); };
    prompts().expectMsgBox(ui::TextMatch::contains(QStringLiteral("3021 - No current record.")));
    runSync();
    EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ErrorLog WHERE ErrorNumber = 3021 AND "
                                          "InternalError = 'No current record.'")).toInt32(),
              1);
    EXPECT_EQ(SyncConnection(), nullptr);
    // The flag has moved from the central row to the branch's own row before the step fails. That
    // copy is now the only record that the charges are still to be done.
    EXPECT_FALSE(centralValue(QStringLiteral("SELECT Rates FROM SyncManage WHERE BranchId = 100")).toBool());
    EXPECT_TRUE(companyValue(QStringLiteral("SELECT Rates FROM SyncManage WHERE BranchId = 100")).toBool());
    // A stamp moved to 09:00 here would make the next run look only for changes after the failure
    // and miss those made since 07:00.
    EXPECT_EQ(companyValue(QStringLiteral("SELECT SyncTime FROM SyncSchedule WHERE BranchId = 100")).toDate().time(),
              QTime(7, 0));
    // The last caption is that of the failing step, so the run stops there and does not go on to
    // step 7.
    EXPECT_EQ(captions.last(), QStringLiteral("Sync - Updating Charges 6 of 18"));

    // Mended, the next sign-in takes the kept flag with the old stamp, and completes.
    int charges = 0;
    DateTime stamp;
    // The second action counts its calls and keeps the stamp it was given, since both can only be
    // seen while the run is under way.
    step(QStringLiteral("6")).Action = [&](SyncRun& run) {
        ++charges;
        stamp = run.State().LastSyncStamp;
    };
    runSync();
    EXPECT_EQ(charges, 1);
    EXPECT_EQ(stamp, DateTime::fromDate(QDate(2024, 4, 2), QTime(7, 0)));
    EXPECT_FALSE(companyValue(QStringLiteral("SELECT Rates FROM SyncManage WHERE BranchId = 100")).toBool());
    // Only the completed run moves the stamp, from 07:00 to 09:00.
    EXPECT_EQ(companyValue(QStringLiteral("SELECT SyncTime FROM SyncSchedule WHERE BranchId = 100")).toDate().time(),
              QTime(9, 0));
}

// No database is needed, as the rule depends only on the interval in hours, the last date and
// time, and the present moment.
TEST(SyncSchedule, WhenABranchIsDue)
{
    const auto at = [](int y, int m, int d, int h, int min, int s) { return DateTime::fromDate(QDate(y, m, d), QTime(h, min, s)); };
    struct Case {
        const char* what;
        std::int16_t interval;
        DateTime last;
        DateTime now;
        bool due;
    };
    // Minutes are counted by the clock, without seconds, and must exceed the interval. From
    // 10:00:30 to 11:01:00 is 61 and due, though only 60 and a half minutes passed; to 11:00:59 is
    // 60 and not due. An interval of 0 is due even at the same moment. Two minutes across midnight
    // are enough against 24 hours because the last date is earlier. With a future date the times
    // of day decide: 07:00 to 09:00 is due, 10:00 to 09:00 is not.
    const Case cases[] = {
        {"interval 0", 0, at(2024, 4, 2, 9, 0, 0), at(2024, 4, 2, 9, 0, 0), true},
        {"61 clock minutes", 1, at(2024, 4, 2, 10, 0, 30), at(2024, 4, 2, 11, 1, 0), true},
        {"60 clock minutes", 1, at(2024, 4, 2, 10, 0, 30), at(2024, 4, 2, 11, 0, 59), false},
        {"across midnight", 24, at(2024, 4, 1, 23, 59, 0), at(2024, 4, 2, 0, 1, 0), true},
        {"a future date, later time", 1, at(2024, 4, 9, 7, 0, 0), at(2024, 4, 2, 9, 0, 0), true},
        {"a future date, earlier by the clock", 1, at(2024, 4, 9, 10, 0, 0), at(2024, 4, 2, 9, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last moment is passed as separate date and time values, matching the SyncDate and
        // SyncTime columns of the schedule.
        EXPECT_EQ(SyncIsDue(c.interval, DateTime::fromDate(c.last.date()), DateTime::fromTime(c.last.time()), c.now), c.due);
    }
}

} // namespace
} // namespace qb
