/*
 * Runs the recurring billing window against a test company database with the clock pinned to 31
 * March 2024. The tests write contracts (Groups) and their lines (Bookings) by SQL, load the
 * window, start its runs and then read the tables back. The options and waiting dialogs are
 * answered through modalHook, and message boxes through prompts queued before the click that
 * raises them. The month-end lock is a row of WaitingLock, and several tests check who holds it
 * after a run. Some start OtherWorkstationsRun in a second process and keep in step with it
 * through named meeting points.
 */
#include "contracts/windows/frmMonthEnd/frmMonthEnd.h"

#include "contracts/windows/frmMonthEndDialog.h"
#include "controls/ModalHook.h"
#include "controls/MonthEndLock.h"
#include "controls/frmWaiting.h"
#include "core/clsBankExport.h"

#include "bookings/BookingFixture.h"
#include "controls/ListView.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "core/modGeneral/BranchTable.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"
#include "contracts/windows/frmMonthEnd/MonthEndRowColours.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "contracts/MonthEnd/MonthEndIncrement.h"
#include "core/modGeneral/Workstation.h"
#include "support/HelperProcesses.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QThread>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class MonthEndWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The window opens on this day, so lines departing on 2024-03-31 are the ones listed at
        // first. A helper process runs the same SetUp, which is why the time quoted for a killed
        // run is also 09:00 on this day.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 31), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Stellenbosch', 'Winelands'), "
                          u"(6, 'Paarl', 'Winelands')"_s);
        // The user's branch has to be written before LoadFromId reads the user, or the window
        // would not open on branch 5.
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
        CurrentUser()->LoadFromId(7);
        // The branch table is held in memory, so it is loaded after the two inserts above; a test
        // that adds a branch has to load it again.
        LoadBranchTable();
        Parameters()->setThisDatabaseManages(0);
    }
    void TearDown() override
    {
        // The pinned clock and the branch table outlive the fixture object, so both are undone
        // here and the next test does not inherit them.
        clock::unpin();
        BranchTable().clear();
    }
    // Writes one line of status L from 1 March to the given departure, with the columns that make
    // it a plain daily line. The flags text goes last in the SET list, so it can name a column
    // already set there: with "MonthlyBilled = True" the column is assigned twice, and SQLite
    // keeps the rightmost value.
    static void running(std::int32_t number, std::int32_t group, const QString& departure, std::int32_t branch = 5,
                        const QString& flags = QString())
    {
        insertBooking(number, u"TRL"_s + QString::number(number), u"L"_s, u"2024-03-01"_s, departure, group);
        ExecuteCompanySql(u"UPDATE Bookings SET BranchID = "_s + QString::number(branch) +
                          u", MonthlyBilled = False, MonthlyContainer = False, MonthlyRecovery = False, "
                          u"FixedTerm = False, ContractID = 0, QtyMain = 2"_s +
                          (flags.isEmpty() ? QString() : u", "_s + flags) +
                          u" WHERE BookingNumber = "_s + QString::number(number));
    }
    // Five daily contracts of the branch ending today, each of its deposit container line and one
    // hire line: ten listed lines, in contract order.
    static void fiveDailyContracts()
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES ('ZGR01', 'Deposit', 'Deposit', 1)"_s);
        for (int k = 1; k <= 5; ++k) {
            const int group = 50 + k;
            const int container = 500 + 2 * k;
            ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, ClientCode, BranchID, DateStart, DateEnd, "
                              u"BookingContainer) VALUES (%1, 'L', 'C1', 5, #2024-03-01#, #2024-03-31#, %2)"_s
                                  .arg(group)
                                  .arg(container));
            insertBooking(container, u"ZGR01"_s, u"L"_s, u"2024-03-01"_s, u"2024-03-31"_s, group);
            ExecuteCompanySql(u"UPDATE Bookings SET BranchID = 5, MonthlyBilled = False, MonthlyContainer = False, "
                              u"MonthlyRecovery = False, FixedTerm = False, ContractID = 0, TaxCode = 1 "
                              u"WHERE BookingNumber = "_s + QString::number(container));
            running(container + 1, group, u"2024-03-31"_s);
        }
    }
    // The lines ending on each day from 31 March, as "day:lines".
    static QStringList linesByDeparture()
    {
        QStringList out;
        // Three days are enough to tell the outcomes apart: a line on 31 March has not moved, one
        // on 1 April has moved once, and one on 2 April has moved twice.
        for (int day = 0; day < 3; ++day) {
            const QString date = QDate(2024, 3, 31).addDays(day).toString(u"yyyy-MM-dd"_s);
            out << date + u':' + QString::number(count(u"SELECT COUNT(*) FROM Bookings WHERE DepartureDate = #"_s + date + u'#'));
        }
        return out;
    }
    // Passes the helper process what it needs to work on this test's database, and which part to
    // play: "holds" keeps the lock until told to end, while any other role goes on into the
    // increment. The tests read the barrier folder back from the returned environment, so both
    // processes meet in the same place.
    static QProcessEnvironment helperEnvironment(const QString& role)
    {
        QProcessEnvironment env;
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
        env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
        env.insert(u"QB_TEST_ROLE"_s, role);
        return env;
    }

    // Gives each row as its text, a colon, one sub-item and its tick, so "101:11+" is booking 101
    // of contract 11, ticked. Rows come in list order; a test that cannot rely on that order sorts
    // the result first.
    static QStringList rows(const ListView* list, int subItem)
    {
        QStringList out;
        // ListItems counts from 1, so the loop includes ListItemCount itself.
        for (int i = 1; i <= list->ListItemCount(); ++i)
            out << list->ListItems(i)->Text() + u":"_s + list->ListItems(i)->SubItems(subItem) +
                       (list->ListItems(i)->Checked() ? u"+"_s : u"-"_s);
        return out;
    }
};

TEST_F(MonthEndWindowTest, OpensOnTodayAndTheUsersBranchWithItsDailyLinesAndADayBoxThatIsNeverEmpty)
{
    // Three lines that differ from one another in branch or day only, so a row too many in the
    // list points to the condition that let it through.
    running(101, 11, u"2024-03-31"_s);
    running(102, 12, u"2024-03-31"_s, 6);   // another branch
    running(103, 13, u"2024-03-30"_s);      // ends the day before
    frmMonthEnd window;
    window.Form_Load();
    EXPECT_EQ(window.windowTitle(), u"Recurring Billing"_s);
    EXPECT_EQ(window.txtCurrentDay->text(), u"31"_s);
    EXPECT_EQ(window.cboCurrentMonth->currentText(), u"March"_s);
    EXPECT_EQ(window.txtCurrentYear->text(), u"2024"_s);
    EXPECT_EQ(window.cboBranches->currentText(), u"Stellenbosch,  Winelands"_s);
    EXPECT_EQ(window.cboBranches->itemText(0), u"All Branches,  All Branches"_s);
    EXPECT_FALSE(window.cboBranches->isEnabled());
    // Rows start ticked, so a run started straight after loading takes the whole list.
    EXPECT_EQ(rows(window.lvFixedContracts, 1), QStringList{u"101:11+"_s});
    EXPECT_EQ(window.lvFixedContracts->ColumnHeaderText(3), u"Customer Code"_s);

    window.txtCurrentDay->setText(QString());   // emptied: day 1, and the list for day 1
    EXPECT_EQ(window.txtCurrentDay->text(), u"1"_s);
    EXPECT_EQ(window.lvFixedContracts->ListItemCount(), 0);
    // Each change of the day box reloads the list at once, so the rows can be compared on the next
    // line without a click or an event loop.
    window.txtCurrentDay->setText(u"30"_s);
    EXPECT_EQ(rows(window.lvFixedContracts, 1), QStringList{u"103:13+"_s});
    window.txtCurrentDay->setText(u"0"_s);
    EXPECT_EQ(window.txtCurrentDay->text(), u"1"_s);
    window.txtCurrentDay->setText(u"x"_s);   // no number: nothing listed, nothing refused
    EXPECT_EQ(window.lvFixedContracts->ListItemCount(), 0);
    window.txtCurrentDay->setText(u"31"_s);
    window.btnSelectNoneFixedContracts->click();
    EXPECT_EQ(rows(window.lvFixedContracts, 1), QStringList{u"101:11-"_s});
    window.btnSelectAllFixedContracts->click();
    EXPECT_EQ(rows(window.lvFixedContracts, 1), QStringList{u"101:11+"_s});

    // The split-period list works by month: no day box on its tab.
    window.ssTab1->setTab(1);
    EXPECT_TRUE(window.txtCurrentDay->isHidden());
    window.ssTab1->setTab(0);
    EXPECT_FALSE(window.txtCurrentDay->isHidden());
    test::checkFirstSize(window, u"frmMonthEnd"_s);
}

TEST_F(MonthEndWindowTest, TheDailyListNarrowsItsColumnsWhenTheRowsOverflowAndABranchWithoutCountryShowsItsCity)
{
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (7, 'Worcester', '')"_s);
    // SetUp loaded the table before this branch existed, so it is loaded again before the window
    // fills its branch box from it.
    LoadBranchTable();
    running(101, 11, u"2024-03-31"_s);
    frmMonthEnd window;
    window.Form_Load();
    EXPECT_EQ(window.cboBranches->findText(u"Worcester"_s), window.cboBranches->count() - 1);
    ListView* list = window.lvFixedContracts;
    // The list is given a fixed size in which one row fits and 31 rows do not, which is what the
    // two width checks compare.
    list->resize(600, 120);
    // The day goes to 30 and back to 31 because the list is rebuilt when the day changes; this
    // makes it measure its rows against the new size.
    window.txtCurrentDay->setText(u"30"_s);
    window.txtCurrentDay->setText(u"31"_s);
    ASSERT_EQ(list->ListItemCount(), 1);
    // Columns 1 and 7 (booking, rain day; short headings), and 4 and 9 (customer name, sub-hire) hidden.
    const auto widths = [list] {
        // columnWidth counts from 0, so index 6 is column 7, and the hidden columns 4 and 9 are
        // indexes 3 and 8.
        return QList<int>{list->columnWidth(0), list->columnWidth(6), list->columnWidth(3), list->columnWidth(8)};
    };
    EXPECT_EQ(widths(), (QList<int>{px(1350), px(850), 0, 0}));
    // Adds bookings 300 to 329 in contracts 30 to 59. None of them clashes with booking 101 of
    // contract 11, so 31 rows are expected.
    for (int n = 0; n < 30; ++n)
        running(300 + n, 30 + n, u"2024-03-31"_s);
    window.txtCurrentDay->setText(u"30"_s);
    window.txtCurrentDay->setText(u"31"_s);
    ASSERT_EQ(list->ListItemCount(), 31);
    // Once the rows overflow, each of the two visible columns measured here gives up 50 units:
    // 1350 becomes 1300 and 850 becomes 800.
    EXPECT_EQ(widths(), (QList<int>{px(1300), px(800), 0, 0}));
}

TEST_F(MonthEndWindowTest, TabsFollowTheBusinessKindAndAMonthlyContractIsTickedAsAWhole)
{
    // The kind is set before the window is built and activated. The loop ends on 5, and that value
    // stays in force for the window below, which works on tab 2.
    for (const int kind : {1, 5}) {
        Parameters()->setThisDatabaseManages(kind);
        frmMonthEnd window;
        window.Form_Load();
        window.Form_Activate();
        EXPECT_EQ(window.ssTab1->TabVisible(2), kind == 5) << kind;
        EXPECT_EQ(window.ssTab1->TabVisible(3), kind == 5) << kind;
    }
    running(201, 21, u"2024-03-31"_s, 5, u"MonthlyBilled = True"_s);
    running(202, 21, u"2024-03-31"_s, 5, u"MonthlyBilled = True"_s);
    // This line belongs to branch 6 while the user is in branch 5, and it is monthly through
    // MonthlyContainer alone. It is expected in the list all the same, after contract 21.
    running(203, 22, u"2024-03-31"_s, 6, u"MonthlyContainer = True"_s);
    frmMonthEnd window;
    window.Form_Load();
    window.ssTab1->setTab(2);
    ListView* list = window.lvMonthlyCustomers;
    // In contract order; the lines of one contract in no set order.
    QStringList listed = rows(list, 2);
    EXPECT_EQ(listed.last(), u"203:22+"_s);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"201:21+"_s, u"202:21+"_s, u"203:22+"_s}));
    // Contract 22 has just been seen in the last row, so row 1 belongs to contract 21 whichever of
    // its two lines comes first. Unticking that one row has to untick the other line of the
    // contract too.
    list->ListItems(1)->setCheckState(0, Qt::Unchecked);   // as the user unticks it
    listed = rows(list, 2);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"201:21-"_s, u"202:21-"_s, u"203:22+"_s}));
    EXPECT_FALSE(window.IsMonthlyBookingSelected(202));
    EXPECT_TRUE(window.IsMonthlyBookingSelected(203));
    // The click changes the heading of column 4 and must not lose or repeat rows, hence the count
    // of three afterwards.
    window.chkMonthShowplant->click();
    EXPECT_EQ(list->ColumnHeaderText(4), u"Plant"_s);
    EXPECT_EQ(list->ListItemCount(), 3);
    window.show();
    test::saveScreenshot(window, u"frmMonthEnd-monthly"_s);
}

// The daily-duration run: who may start it, what a cancelled options window leaves, and that the
// month-end lock taken for the run is given back on its way out.
TEST_F(MonthEndWindowTest, TheRunNeedsTheBranchToItselfTheOptionsAndTheLockAndGivesTheLockBack)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES ('ZGR01', 'Deposit', 'Deposit', 1)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, ClientCode, BranchID, DateStart, DateEnd, BookingContainer) "
                      u"VALUES (31, 'L', 'C1', 5, #2024-03-01#, #2024-03-31#, 301)"_s);
    insertBooking(301, u"ZGR01"_s, u"L"_s, u"2024-03-01"_s, u"2024-03-31"_s, 31);
    running(302, 31, u"2024-03-31"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET BranchID = 5, MonthlyBilled = False, MonthlyContainer = False, "
                      u"MonthlyRecovery = False, FixedTerm = False, ContractID = 0, TaxCode = 1 WHERE BookingNumber = 301"_s);
    // count() hands the date back as a number, so a contract that has moved on a day reads one
    // higher than before.
    const auto departure = [] { return count(u"SELECT DepartureDate FROM Bookings WHERE BookingNumber = 301"_s); };
    const auto lockHeld = [] { return count(u"SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"_s); };
    const int march31 = departure();
    bool proceed = false;
    int waits = 0;
    // The hook captures proceed by reference and looks at it each time the dialog opens, so the
    // test changes the answer by changing the variable.
    modalHook<frmMonthEndDialog>() = [&](frmMonthEndDialog& d) { proceed ? d.btnProceed_Click() : d.btnCancel_Click(); };
    // Stands in for the waiting dialog with a single attempt at the lock. HoldsLock tells the
    // window whether it may run, and waits counts how often a run got as far as asking for the
    // lock.
    modalHook<frmWaiting>() = [&](frmWaiting& w) {
        ++waits;
        w.HoldsLock = TakeMonthEndLock(*CompanyConnection());
    };

    frmMonthEnd window;
    window.Form_Load();
    ASSERT_EQ(window.lvFixedContracts->ListItemCount(), 2);

    // Another user of the branch is signed in: refused before anything is asked.
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, [Active]) VALUES (8, 'Ben', 5, True)"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Single access mode required."_s));
    window.btnUpdateSelectedFixed_Click();
    EXPECT_EQ(waits, 0);
    EXPECT_TRUE(window.btnClose->isEnabled());
    // The other user is signed out again, so from here on a run that stops does so because of the
    // options or the lock.
    ExecuteCompanySql(u"UPDATE Users SET [Active] = False WHERE UserId = 8"_s);

    // Cancelled options: no lock taken, none released, nothing moved.
    window.btnUpdateSelectedFixed_Click();
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(departure(), march31);

    // The lock held elsewhere: the wait gives up, nothing runs, and that lock is not released.
    proceed = true;
    // The test takes the lock itself, so the attempt in the hook fails and HoldsLock stays false.
    // The count of 1 after the click shows that a run does not release a lock it did not get.
    ASSERT_TRUE(TakeMonthEndLock(*CompanyConnection()));
    window.btnUpdateSelectedFixed_Click();
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(departure(), march31);
    EXPECT_EQ(lockHeld(), 1);
    ReleaseMonthEndLock(*CompanyConnection());

    // The pre-increment list declined: nothing moves and the lock is given back.
    QStringList opened;
    // The opener is replaced to record the path instead of starting a viewer. The one path
    // recorded below shows that the pre-increment list was opened although the update was then
    // declined.
    setDocumentOpener([&](const QString& path) { opened << path; });
    const auto question = ui::TextMatch::exact(u"Do you wish to continue with the update ?"_s);
    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    window.btnUpdateSelectedFixed_Click();
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(departure(), march31);
    EXPECT_EQ(lockHeld(), 0);
    EXPECT_EQ(opened, QStringList{TempReportPath()});

    // Accepted with the lock: the contract runs on a day, the list is reloaded, the lock given back.
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    window.btnUpdateSelectedFixed_Click();
    setDocumentOpener(nullptr);
    // The three waits are the lock held elsewhere, the declined list and this run. The sign-in
    // refusal and the cancelled options never got as far as the waiting dialog.
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(departure(), march31 + 1);
    EXPECT_EQ(lockHeld(), 0);
    // The list still shows 31 March, and the contract now ends on 1 April, so both of its lines
    // are gone from it.
    EXPECT_EQ(window.lvFixedContracts->ListItemCount(), 0);
    EXPECT_TRUE(window.btnUpdateSelectedFixed->isEnabled());
    EXPECT_TRUE(window.btnClose->isEnabled());
}

// Another workstation's month end, in a process of its own: it holds the lock until told to end,
// or it is killed inside its increment, after the fourth of its ten lines.
TEST_F(MonthEndWindowTest, OtherWorkstationsRun)
{
    // An ordinary run has no helper index, so this test skips itself there; it does its work only
    // when another test starts it by name in a second process.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the killed and the running month-end tests";
    // From here on the process works on the database of the test that started it, so the window
    // lists that test's contracts and the lock is taken where that test looks for it. This has to
    // come before Form_Load.
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    const QString barrier = qEnvironmentVariable("QB_TEST_BARRIER");
    frmMonthEnd window;
    window.Form_Load();
    // The starting test must have written exactly ten daily lines for the branch. With another
    // number the window is not the one the tests count on, and the helper stops before it touches
    // the lock.
    ASSERT_EQ(window.State().FixedListBookings.Count(), 10);
    ASSERT_TRUE(TakeMonthEndLock(*CompanyConnection()));
    if (qEnvironmentVariable("QB_TEST_ROLE") == u"holds"_s) {
        // The lock is taken before this meeting, so the starting test can rely on it being held
        // once it gets past "held".
        ASSERT_TRUE(test::meetAt(barrier, u"held"_s, 2));
        // Between the two meetings the other process loads its window and waits for the lock until
        // it gives up, so this meeting is given a longer limit of its own.
        ASSERT_TRUE(test::meetAt(barrier, u"done"_s, 2, 120000));
        ReleaseMonthEndLock(*CompanyConnection());
        return;
    }
    IncrementFixedContracts(window.State(), [&](int done, int) {
        if (done == 5) {
            test::meetAt(barrier, u"inside"_s, 2);
            QThread::sleep(600);   // until killed
        }
    });
    // Reached only if the increment returned, which means the process outlived the point where it
    // should have been stopped.
    ADD_FAILURE() << "the run was not killed";
}

// A month end killed inside its increment leaves the lock and the edit locks of the contracts it
// had not reached. The next run takes the lock over, says so, frees them and moves every contract
// the killed run left, so that each has moved once.
TEST_F(MonthEndWindowTest, ARunKilledInsideTheIncrementIsTakenOverByTheNextAndEveryContractMovesOnce)
{
    fiveDailyContracts();
    {
        const QProcessEnvironment env = helperEnvironment(u"killed"_s);
        // The helper lives as long as this object. Leaving the block ends the process, so the
        // checks below read what a dead run leaves behind and not one still at work.
        test::HelperProcesses killed(1, u"MonthEndWindowTest.OtherWorkstationsRun"_s, env);
        ASSERT_TRUE(test::meetAt(env.value(u"QB_TEST_BARRIER"_s), u"inside"_s, 2, 60000));
    }   // killed here, as by kill -9
    EXPECT_EQ(linesByDeparture(), (QStringList{u"2024-03-31:6"_s, u"2024-04-01:4"_s, u"2024-04-02:0"_s}));
    // Four lines at two a contract are contracts 51 and 52, which are finished and unlocked.
    // Contracts 53 to 55 still carry the edit lock, hence three.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE EditLock = True"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"_s), 1);

    modalHook<frmMonthEndDialog>() = [](frmMonthEndDialog& d) { d.btnProceed_Click(); };
    // Calls the waiting dialog's own activation instead of taking the lock by hand, because taking
    // over the lock of a dead run is the behaviour under test.
    modalHook<frmWaiting>() = [](frmWaiting& w) { w.Form_Activate(); };
    setDocumentOpener([](const QString&) {});
    frmMonthEnd window;
    window.Form_Load();
    ASSERT_EQ(window.lvFixedContracts->ListItemCount(), 6);
    // The takeover message is queued ahead of the question because it appears before the list is
    // asked about. The helper ran on this machine, so GetWorkstationName() here gives the name
    // stored with its lock.
    test::prompts()
        .expectMsgBox(u"The month-end run started on "_s + GetWorkstationName() +
                      u" at 31/03/2024 09:00 has ended without finishing.\n\n"_s
                      u"This run has taken over its lock, and the contracts it had locked can be edited again."_s)
        .withTitle(u"Quellbay"_s);
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Do you wish to continue with the update ?"_s)).answer(ui::vbYes);
    window.btnUpdateSelectedFixed_Click();
    setDocumentOpener(nullptr);
    // All ten lines on 1 April and none on 2 April means that the six left over have moved and the
    // four moved by the killed run were not moved again.
    EXPECT_EQ(linesByDeparture(), (QStringList{u"2024-03-31:0"_s, u"2024-04-01:10"_s, u"2024-04-02:0"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE EditLock = True"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"_s), 0);
    EXPECT_EQ(window.lvFixedContracts->ListItemCount(), 0);
}

// A month end that still runs on another workstation is waited for, and the wait gives up as
// before: nothing is taken from it.
TEST_F(MonthEndWindowTest, ARunningMonthEndElsewhereIsWaitedForAndTheWaitGivesUp)
{
    fiveDailyContracts();
    const QProcessEnvironment env = helperEnvironment(u"holds"_s);
    const QString barrier = env.value(u"QB_TEST_BARRIER"_s);
    test::HelperProcesses holder(1, u"MonthEndWindowTest.OtherWorkstationsRun"_s, env);
    ASSERT_TRUE(test::meetAt(barrier, u"held"_s, 2, 60000));

    modalHook<frmMonthEndDialog>() = [](frmMonthEndDialog& d) { d.btnProceed_Click(); };
    modalHook<frmWaiting>() = [](frmWaiting& w) { w.Form_Activate(); };
    // The helper in this role only holds the lock and never starts its increment, so the edit lock
    // a running month end would have set is written here. It must still be there once the wait has
    // given up.
    ExecuteCompanySql(u"UPDATE Groups SET EditLock = True WHERE [Number] = 51"_s);   // as the running one set it
    frmMonthEnd window;
    window.Form_Load();
    window.btnUpdateSelectedFixed_Click();
    EXPECT_EQ(linesByDeparture(), (QStringList{u"2024-03-31:10"_s, u"2024-04-01:0"_s, u"2024-04-02:0"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE EditLock = True"_s), 1);
    // The one lock still held is the helper's; a run that gives up must not clear it on its way
    // out.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"_s), 1);
    EXPECT_TRUE(window.btnUpdateSelectedFixed->isEnabled());

    // The helper releases its lock and returns only after this meeting, so the meeting has to come
    // before finish().
    ASSERT_TRUE(test::meetAt(barrier, u"done"_s, 2));
    holder.finish();
}

// Suspended lines are red, with the status text as their tip; status N counts under self storage only.
TEST_F(MonthEndWindowTest, SuspendedLinesAreRedWithTheirStatusAsTip)
{
    // The checks below use table entry 7 for the tip, so the positions of N and S in the status
    // table are confirmed first.
    ASSERT_EQ(StatusTable()[5].Code, u"N"_s);
    ASSERT_EQ(StatusTable()[7].Code, u"S"_s);
    struct Case {
        int kind;
        const char* status;
        bool red;
    };
    // Status S is suspended under both kinds and L under neither; N is suspended under kind 4 but
    // not under kind 0.
    for (const Case c : {Case{0, "L", false}, Case{0, "S", true}, Case{0, "N", false}, Case{4, "N", true},
                         Case{4, "S", true}, Case{4, "L", false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + c.status);
        // BusinessType() gives access to a value shared by the whole process, which is why it is
        // put back to 0 after the loop.
        BusinessType() = c.kind;
        ListView list;
        for (int k = 0; k < 3; ++k)
            list.AddColumnHeader(u"C"_s + QString::number(k));
        ListItem* row = list.AddListItem(u"1"_s);
        row->setSubItems(1, u"a"_s);
        row->setSubItems(2, u"b"_s);
        EXPECT_EQ(IsSuspendedLine(QString::fromLatin1(c.status)), c.red);
        // A row is marked only when its status counts as suspended, so the unmarked cases also
        // check that a new row has no red text and no tip.
        if (IsSuspendedLine(QString::fromLatin1(c.status)))
            MarkSuspendedRow(row, 2, 7);
        // With 2 passed as the last column, columns 0, 1 and 2 all have to turn red, not just the
        // first.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(row->foreground(k).color() == QColor(Qt::red), c.red) << k;
        // The tip follows the table index passed to MarkSuspendedRow, so the case with status N
        // also expects the text of entry 7.
        EXPECT_EQ(row->toolTip(0), c.red ? StatusTable()[7].Text : QString());
    }
    BusinessType() = 0;
}

// A pre-increment list that fails on its way: the error is shown, nothing moves, and the run
// gives back the month-end lock and the edit locks the list set.
TEST_F(MonthEndWindowTest, AFailingPreIncrementListGivesBackEveryLockTheRunSet)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES ('ZGR01', 'Deposit', 'Deposit', 1)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, ClientCode, BranchID, DateStart, DateEnd, BookingContainer) "
                      u"VALUES (41, 'L', 'C1', 5, #2024-03-01#, #2024-03-31#, 401)"_s);
    insertBooking(401, u"ZGR01"_s, u"L"_s, u"2024-03-01"_s, u"2024-03-31"_s, 41);
    running(402, 41, u"2024-03-31"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET BranchID = 5, MonthlyBilled = False, MonthlyContainer = False, "
                      u"MonthlyRecovery = False, FixedTerm = False, ContractID = 0 WHERE BookingNumber = 401"_s);
    modalHook<frmMonthEndDialog>() = [](frmMonthEndDialog& d) { d.btnProceed_Click(); };
    modalHook<frmWaiting>() = [](frmWaiting& w) { w.HoldsLock = TakeMonthEndLock(*CompanyConnection()); };
    setDocumentOpener([](const QString&) {});
    frmMonthEnd window;
    window.Form_Load();
    window.chkSuppress->setChecked(true);
    // The table is dropped after Form_Load, so the window opens normally and the failure comes
    // inside the run, when the month-end lock and the edit locks are already set.
    ExecuteCompanySql(u"DROP TABLE RainDayHistory"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"no such table: RainDayHistory"_s));
    window.btnUpdateSelectedFixed_Click();
    setDocumentOpener(nullptr);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE EditLock = True"_s), 0);
    // No line may end after 31 March: the failure comes before the increment, so there must be no
    // half-moved contract.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE DepartureDate > #2024-03-31#"_s), 0);
    EXPECT_TRUE(window.btnUpdateSelectedFixed->isEnabled());
    EXPECT_TRUE(window.btnClose->isEnabled());
}

// The monthly run: the price-increase warning answered No writes nothing; Yes to the options and
// the pre-update list invoices and continues the checked contract, and the list is reloaded.
TEST_F(MonthEndWindowTest, TheMonthlyRunInvoicesAndContinuesTheCheckedContracts)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES ('ZGR01', 'Deposit', 'Deposit', 1)"_s);
    ExecuteCompanySql(u"UPDATE Parameter SET InvoiceAdjective = 'INV', CustInvDate = 0"_s);
    // Parameters() keeps its values in memory, so the UPDATE takes effect only after this refresh.
    // The prefix INV written above is what later gives contract 41 the invoice number INV000041.
    Parameters()->Refresh();
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, ClientCode, BranchID, DateStart, DateEnd, BookingContainer, "
                      u"MonthlyBilled) VALUES (41, 'L', 'C1', 5, #2024-03-01#, #2024-03-31#, 401, True)"_s);
    insertBooking(401, u"ZGR01"_s, u"L"_s, u"2024-03-01"_s, u"2024-03-31"_s, 41);
    // The flags override the MonthlyBilled = False that running() writes first, which puts the
    // line on the monthly tab and keeps it off the daily list.
    running(402, 41, u"2024-03-31"_s, 5, u"MonthlyBilled = True, ItemPrice = 100, MonthlyFixedAmount = 100"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET BranchID = 5, MonthlyBilled = True, FixedTerm = False, TaxCode = 1 "
                      u"WHERE BookingNumber = 401"_s);
    modalHook<frmMonthEndDialog>() = [](frmMonthEndDialog& d) {
        // The box is ticked explicitly, so the continuation checked at the end does not depend on
        // how the dialog presets it.
        d.chkContinueReservations->setChecked(true);
        d.btnProceed_Click();
    };
    modalHook<frmWaiting>() = [](frmWaiting& w) { w.Form_Activate(); };
    const auto invoices = [] { return count(u"SELECT COUNT(*) FROM TransactionHeader WHERE GroupNum = 41"_s); };

    frmMonthEnd window;
    window.Form_Load();
    window.ssTab1->setTab(2);
    ASSERT_EQ(window.lvMonthlyCustomers->ListItemCount(), 2);
    window.show();
    test::saveScreenshot(window, u"frmMonthEnd-monthly-run"_s);
    window.chkMonthlyFixedPriceIncrease->setChecked(true);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Monthly Fixed Rate Price increase selected"_s)).answer(ui::vbNo);
    window.btnUpdateSelectedMonthly_Click();
    EXPECT_EQ(invoices(), 0);
    EXPECT_TRUE(window.btnClose->isEnabled());
    // With the box unticked the warning is not raised again, so the next click gets as far as the
    // check for an open shift.
    window.chkMonthlyFixedPriceIncrease->setChecked(false);

    // No shift open: said, and nothing asked or written.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"No shift has been opened."_s));
    window.btnUpdateSelectedMonthly_Click();
    EXPECT_EQ(invoices(), 0);
    EXPECT_TRUE(window.btnClose->isEnabled());
    // The shift is added while the window stays open, so the next click also shows that the shift
    // is looked up for each run and not once at loading.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00005', 7, True)"_s);

    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Do you wish to continue with the update ?"_s)).answer(ui::vbYes);
    window.btnUpdateSelectedMonthly_Click();
    EXPECT_EQ(invoices(), 1);
    // The contract is continued as a new one: a contract with another number now runs to 30 April,
    // while contract 41 itself stays and receives the invoice number.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE [Number] <> 41 AND Status = 'L' AND DateEnd = #2024-04-30#"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE [Number] = 41 AND InvoiceNum = 'INV000041'"_s), 1);
    // The March list is empty now: the contract runs in April.
    EXPECT_EQ(window.lvMonthlyCustomers->ListItemCount(), 0);
    EXPECT_TRUE(window.btnUpdateSelectedMonthly->isEnabled());
    EXPECT_FALSE(window.frameUpdateStatus->isVisible());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"_s), 0);
}

// The payment file: a refused company check leaves an existing file as it was; a good one
// replaces it whole, with the header alone for a tab that offers no payment.
TEST_F(MonthEndWindowTest, TheBankPaymentFileIsWrittenOnlyPastTheCompanyCheck)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"pay.eft"_s);
    {
        // The inner block closes the file before the export opens it. Its known content lets the
        // test tell a file left alone from one written again.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old file");
    }
    const auto content = [&] {
        QFile f(path);
        // A file that cannot be opened reads as empty, which does not match "old file", so a lost
        // file fails the first comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // QB0 has three characters and so fails the check that asks for at least four; QB01, set
    // further down, just passes.
    ExecuteCompanySql(u"UPDATE Parameter SET CompanyName = 'Quellbay', CompanyCode = 'QB0', ElectronicPayment = True"_s);
    Parameters()->Refresh();
    frmMonthEnd window;
    window.Form_Load();
    window.ssTab1->setTab(3);
    // Queues the three answers an export asks for, in the order they come up. It has to be called
    // before each click, since a queued answer serves one prompt.
    const auto exportAnswering = [&] {
        test::prompts().expectMsgBox(u"Export Electronic Payments for Proprietors?"_s).answer(ui::vbYes);
        test::prompts().expect(ui::PromptKind::OpenFile, u"Select EFT File"_s).answer(path);
        test::prompts().expectMsgBox(u"Overwrite existing file?"_s).answer(ui::vbYes);
    };
    exportAnswering();
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Company Code is less than 4 characters."_s));
    window.btnElectronicSuppliers->click();
    // The user has already agreed to overwrite by the time the company code is refused, so this
    // shows that the file is not emptied before the check has passed.
    EXPECT_EQ(content(), QByteArray("old file"));

    ExecuteCompanySql(u"UPDATE Parameter SET CompanyCode = 'QB01'"_s);
    Parameters()->Refresh();
    exportAnswering();
    test::prompts().expectMsgBox(u"No Active Reservations."_s);
    window.btnElectronicSuppliers->click();
    EXPECT_EQ(content(), clsBankExport::HeaderLine());
}

// The split-period run: a returned contract is invoiced into the run's shift with a supplier
// document for its sub-hire, and leaves the list.
TEST_F(MonthEndWindowTest, TheSplitPeriodRunInvoicesTheReturnedContractWithItsSupplierDocument)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES ('ZGR01', 'Deposit', 'Deposit', 1)"_s);
    // The numbering for supplier documents starts at SUP0001, the number expected on the document
    // this run creates.
    ExecuteCompanySql(u"UPDATE Parameter SET InvoiceAdjective = 'INV', CustInvDate = 0, NextSuppInvNum = 'SUP0001'"_s);
    Parameters()->Refresh();
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00005', 7, True)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, ClientCode, BranchID, DateStart, DateEnd, BookingContainer) "
                      u"VALUES (51, 'A', 'C1', 5, #2024-03-01#, #2024-03-20#, 501)"_s);
    insertBooking(501, u"ZGR01"_s, u"A"_s, u"2024-03-01"_s, u"2024-03-20"_s, 51);
    insertBooking(502, u"TRL1"_s, u"A"_s, u"2024-03-01"_s, u"2024-03-20"_s, 51);
    ExecuteCompanySql(u"UPDATE Bookings SET BranchID = 5, FixedTerm = False, Invoiced = False, ContractID = 0, "
                      u"TaxCode = 1 WHERE GroupNumber = 51"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 400, QtyTotal = 1, SubhireNum = 61 WHERE BookingNumber = 502"_s);
    // The sub-hire charges 20 days at 10 a day, with tax code 0. That comes to 200, and the
    // supplier document is expected to carry it as a negative Price1 of -200.
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, GroupNum, DateStart, DateEnd, DurationCharged, "
                      u"ChargeRainDay, BuyPerHour, BuyPerDayExcl, BuyTaxCode, Invoiced) VALUES (61, 'MNT01', 51, "
                      u"#2024-03-01#, #2024-03-20#, 20, True, False, 10, 0, False)"_s);
    modalHook<frmMonthEndDialog>() = [](frmMonthEndDialog& d) { d.btnProceed_Click(); };
    modalHook<frmWaiting>() = [](frmWaiting& w) { w.Form_Activate(); };

    frmMonthEnd window;
    window.Form_Load();
    window.ssTab1->setTab(1);
    ASSERT_EQ(window.lvSplitPeriodContracts->ListItemCount(), 1);   // the container line
    window.show();
    test::saveScreenshot(window, u"frmMonthEnd-split-period"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Do you wish to continue with the update ?"_s)).answer(ui::vbYes);
    // The invoices were to be printed, and no layout is installed here: said once, at the end.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"is not installed on this workstation"_s));
    window.btnUpdateSelectedSplitPeriod_Click();
    // The customer's invoice is found by contract and the supplier's document by supplier code.
    // Both have to carry shift SFT00005, so a document written outside the open shift is not
    // counted.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14 AND GroupNum = 51 AND "
                    u"ShiftNumber = 'SFT00005'"_s),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7 AND SuppCode = 'MNT01' AND "
                    u"InvoiceNum = 'SUP0001' AND ShiftNumber = 'SFT00005' AND Price1 = -200"_s),
              1);
    // Once invoiced, the contract no longer belongs in the list, so a second click could not
    // invoice it again from there.
    EXPECT_EQ(window.lvSplitPeriodContracts->ListItemCount(), 0);
    EXPECT_EQ(window.State().BookingFailureCount(), 0);
    EXPECT_TRUE(window.btnUpdateSelectedSplitPeriod->isEnabled());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"_s), 0);
}

// The monthly, split-period and recovery runs take the month-end lock as the increments do: while
// a month end runs on another workstation each waits and gives up with nothing written and that
// lock left alone; once it has ended each runs and gives its own lock back.
TEST_F(MonthEndWindowTest, TheMonthlySplitAndRecoveryRunsWaitForAMonthEndElsewhere)
{
    // The helper insists on ten daily lines before it takes the lock, so these contracts are
    // needed although no run here moves them. The lines of contract 41 are billed monthly and do
    // not add to the ten.
    fiveDailyContracts();
    ExecuteCompanySql(u"UPDATE Parameter SET InvoiceAdjective = 'INV', CustInvDate = 0"_s);
    Parameters()->Refresh();
    // Without an open shift the monthly run would stop at that message and never reach the wait
    // for the lock.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00005', 7, True)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, ClientCode, BranchID, DateStart, DateEnd, BookingContainer, "
                      u"MonthlyBilled) VALUES (41, 'L', 'C1', 5, #2024-03-01#, #2024-03-31#, 401, True)"_s);
    insertBooking(401, u"ZGR01"_s, u"L"_s, u"2024-03-01"_s, u"2024-03-31"_s, 41);
    running(402, 41, u"2024-03-31"_s, 5, u"MonthlyBilled = True, ItemPrice = 100, MonthlyFixedAmount = 100"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET BranchID = 5, MonthlyBilled = True, FixedTerm = False, TaxCode = 1 "
                      u"WHERE BookingNumber = 401"_s);
    const auto invoices = [] { return count(u"SELECT COUNT(*) FROM TransactionHeader WHERE GroupNum = 41"_s); };
    const auto lockHeld = [] {
        return count(u"SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"_s);
    };
    int waits = 0;
    modalHook<frmMonthEndDialog>() = [](frmMonthEndDialog& d) { d.btnProceed_Click(); };
    // Counts the waits and still lets the dialog decide by itself, so each run has to find out
    // that the helper is alive and give up.
    modalHook<frmWaiting>() = [&waits](frmWaiting& w) {
        ++waits;
        w.Form_Activate();
    };

    const QProcessEnvironment env = helperEnvironment(u"holds"_s);
    const QString barrier = env.value(u"QB_TEST_BARRIER"_s);
    test::HelperProcesses holder(1, u"MonthEndWindowTest.OtherWorkstationsRun"_s, env);
    ASSERT_TRUE(test::meetAt(barrier, u"held"_s, 2, 60000));

    frmMonthEnd window;
    window.Form_Load();
    window.ssTab1->setTab(2);
    ASSERT_EQ(window.lvMonthlyCustomers->ListItemCount(), 2);
    // click() does nothing on a disabled button, so three waits also show that each button was
    // enabled when its turn came.
    for (QPushButton* run : {window.btnUpdateSelectedMonthly, window.btnUpdateSelectedSplitPeriod,
                             window.btnUpdateRecoveryContracts})
        run->click();
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(lockHeld(), 1);   // still the other workstation's
    EXPECT_TRUE(window.btnUpdateSelectedMonthly->isEnabled());
    EXPECT_TRUE(window.btnClose->isEnabled());

    ASSERT_TRUE(test::meetAt(barrier, u"done"_s, 2));
    holder.finish();
    // The helper has to have given its lock back by now, or the runs below would wait in vain and
    // the counts would say nothing about them.
    ASSERT_EQ(lockHeld(), 0);
    // One question is queued, for the monthly run; the recovery run that follows is expected to
    // finish without asking.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Do you wish to continue with the update ?"_s)).answer(ui::vbYes);
    window.btnUpdateSelectedMonthly->click();
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(lockHeld(), 0);
    window.btnUpdateRecoveryContracts->click();
    // Three waits while the helper held the lock and one each for the monthly and the recovery run
    // make five.
    EXPECT_EQ(waits, 5);
    EXPECT_EQ(lockHeld(), 0);
}

} // namespace
} // namespace qb
