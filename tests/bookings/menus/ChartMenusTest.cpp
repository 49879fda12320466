/*
 * Drives the booking chart's menu, key and document handlers directly, without a running event
 * loop, against a fresh company database. A test puts lambdas into chartWindows(),
 * mainWindowTargets() or a modalHook, opens a chart, calls a handler and checks what the hooks
 * received, which menu entries are offered and how many rows the chart holds. Expected message
 * boxes are queued before the call that raises them, because the handler runs to its end inside
 * that call. Signed-in user, parameters, business type and invoice layout are global, so a test
 * can change them under an open chart. The document tests extend the same fixture with one booking
 * and two recorders.
 */
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "contracts/windows/ChartContractWindows.h"
#include "contracts/windows/frmContractManager.h"
#include "controls/ModalHook.h"
#include "core/AccountingWorkstation.h"
#include "core/BookingChartSettings.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSetupUDF.h"
#include "core/windows/frmMDIMain.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/frmLoading.h"
#include "bookings/ChartSettings.h"
#include "platform/db/Connection.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"
#include "platform/ui/widgets/MenuArray.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Matches the Colour value 5 of the branch row that SetUp inserts and the Branch value in items().
// The three have to change together, or the signed-in branch no longer owns the items the charts
// load.
constexpr std::int32_t Durban = 5;
// Rights: company set-up, users, items, branches, charges, tariffs.
constexpr std::int32_t AdminRights = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 3) | (1 << 5) | (1 << 6) | (1 << 7);

class ChartMenusTest : public ::testing::Test {
protected:
    // Leaves one branch with LinkToSync False and three items, so a chart opened straight
    // afterwards holds 3 rows; the totals 5 and 23 in later tests build on that. The connection
    // comes first because the inserts go through it. BusinessType is set before the captions are
    // built, the order kept by the tests that switch business.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"DELETE FROM Branch"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, LinkToSync) VALUES (5, 'Durban', 'SA', False)"_s);
        signIn(Durban, AdminRights);
        items(3);
    }

    // Installs a new user object instead of altering the current one, so a flag such as
    // setUsePastel given to the earlier user does not carry over. It does not authenticate, which
    // the interfaces test relies on. An already open chart works with the new user from its next
    // click on.
    static void signIn(std::int32_t branch, std::int32_t permission, const QString& name = u"Anna"_s)
    {
        auto user = std::make_shared<clsUser>();
        user->setUserName(name);
        user->setLoadGrid(true);
        user->setBranchID(branch);
        user->setPermission(permission);
        CurrentUser() = user;
    }

    // The counter is static, so codes go on from the last call instead of starting again at I001,
    // and two calls in one test cannot collide. Numbers are padded to three digits: 7 becomes
    // I007. Called after open(), this changes the database behind the chart's back, and the row
    // count then tells whether a handler reloaded the rows.
    static void items(int count)
    {
        static int next = 1;
        for (int i = 0; i < count; ++i, ++next)
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, ShowOnGrid) VALUES ('I%1', 'Item', 5, True)"_s
                                  .arg(next, 3, 10, QLatin1Char('0')));
    }

    // The fixed size keeps the grid's geometry the same from test to test. The first-populate
    // handler is called by hand because nothing here runs the event loop that would fire a timer;
    // before that call the chart cannot be relied on to hold its rows. The window itself is not
    // shown.
    static std::unique_ptr<frmGridItem> open()
    {
        auto chart = std::make_unique<frmGridItem>();
        chart->resize(1100, 560);
        chart->tmrFirstPopulate_Timer();
        return chart;
    }
};

TEST_F(ChartMenusTest, EditEntriesRefuseInOrderAndActOnWhatTheWindowReports)
{
    int itemWindows = 0;
    bool refreshItems = false;
    // The returned flag is the window's report of whether items changed. The chart reloads on true
    // and keeps its rows on false, so refreshItems switches between the two outcomes without a
    // real window.
    mainWindowTargets().itemSetup = [&] {
        ++itemWindows;
        return refreshItems;
    };
    bool cash = false;
    // All four flags have to be set for cash to become true, so a browser opened for an account
    // contract, or one lacking the search, would leave it false.
    mainWindowTargets().showCustomerBrowser = [&](frmCustomersKestra& b) {
        cash = b.NewContract && b.IsCashContract && b.Search && b.DisplayActive;
    };
    Parameters()->setSyncSlave(true);
    signIn(AllBranchesId, AdminRights);
    auto chart = open();
    const int rows = chart->ItemRows().ItemRowCount();
    // Added after the chart has loaded, so the database is one row ahead. With 3 rows loaded, a
    // handler that does not redraw leaves 3 and one that does gives 4. The same step is repeated
    // further down: the chart stays at 4 with 5 items stored until refreshItems is true.
    items(1);

    // Signed in to all branches: the branch check comes before the sync check.
    test::prompts().expectMsgBox(u"Operation not allowed. Branch conflict."_s);
    chart->mnuEdit_Click(0);
    test::prompts().expectMsgBox(u"Option only allowed when Branch selected. Please Login with a selected Branch."_s);
    chart->mnuEdit_Click(10);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows);   // the cash contract refusal does not redraw
    test::prompts().expectMsgBox(u"Option only allowed when Branch selected. Please Login with a selected Branch."_s);
    chart->mnuEdit_Click(11);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows + 1);   // the account contract redraws after its refusal
    EXPECT_FALSE(cash);

    // A branch database whose branch is not set to sync may not edit items.
    signIn(Durban, AdminRights);
    test::prompts().expectMsgBox(u"Central Database Sync: Branch Not Set To Sync. Edit Item Not Allowed."_s);
    chart->mnuEdit_Click(0);
    EXPECT_EQ(itemWindows, 0);
    ExecuteCompanySql(u"UPDATE Branch SET LinkToSync = True"_s);
    items(1);
    chart->mnuEdit_Click(0);   // closed without changes: the rows stay
    EXPECT_EQ(itemWindows, 1);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows + 1);
    refreshItems = true;
    chart->mnuEdit_Click(0);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows + 2);
    chart->mnuEdit_Click(10);
    EXPECT_TRUE(cash);
}

TEST_F(ChartMenusTest, ContractManagerAndBranchesActOnlyOnAChange)
{
    bool dirty = false;
    bool branchesChanged = false;
    chartWindows().contractManager = [&] { return dirty; };
    int colour = 7;
    // Each run adds a branch under a new colour, 7 and then 8, whatever it returns. After the
    // first run the database has two branches while the menu still shows one, because the hook
    // reported no change. The second run reports a change, and the menu goes from 1 entry to 3,
    // picking up the branch skipped before.
    chartWindows().setupBranches = [&] {
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (%1, 'Windhoek', 'NA')"_s.arg(colour++));
        return branchesChanged;
    };
    auto chart = open();
    MenuArray& branches = chart->Menu(u"mnuItemContextBranchBranches"_s);
    const int rows = chart->ItemRows().ItemRowCount();
    items(1);
    chart->mnuEdit_Click(9);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows);
    dirty = true;
    chart->mnuEdit_Click(9);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows + 1);

    ASSERT_EQ(branches.count(), 1);
    chart->mnuEdit_Click(3);
    EXPECT_EQ(branches.count(), 1);   // not refreshed: the menu is as it was
    branchesChanged = true;
    chart->mnuEdit_Click(3);
    ASSERT_EQ(branches.count(), 3);   // one entry per branch, nothing left over
    EXPECT_EQ(branches.caption(0), u"Durban, SA"_s);
    EXPECT_EQ(branches.caption(1), u"Windhoek, NA"_s);
    EXPECT_EQ(branches.caption(2), u"Windhoek, NA"_s);
}

TEST_F(ChartMenusTest, WindowsNotInstalledAreNotOffered)
{
    {
        // This chart lives in its own block and is gone before the hooks below are installed. The
        // second chart is opened after them, so the two differ only in what was installed when
        // they were built. The hooks can be empty: their presence is what makes an entry offered.
        auto chart = open();
        MenuArray& edit = chart->Menu(u"mnuEdit"_s);
        EXPECT_FALSE(edit.offered(4));    // no charges list yet
        EXPECT_FALSE(edit.offered(21));   // nor the sub-hire price matrices
        EXPECT_TRUE(edit.offered(5));     // the tariffs window is built
        EXPECT_FALSE(chart->Menu(u"mnuSetup"_s).offered(15));
        EXPECT_FALSE(chart->Menu(u"mnuProcess"_s).offered(11));
        EXPECT_TRUE(chart->Menu(u"mnuModify"_s).offered(18));   // a run of the chart's own
    }
    InstallChartContractWindows();
    chartWindows().setupRates = [] {};
    chartWindows().setupRentalDayLimits = [] {};
    chartWindows().plantHourReading = [](bool) {};
    auto chart = open();
    EXPECT_TRUE(chart->Menu(u"mnuEdit"_s).offered(4));
    EXPECT_TRUE(chart->Menu(u"mnuEdit"_s).offered(21));
    EXPECT_TRUE(chart->Menu(u"mnuSetup"_s).offered(15));
    EXPECT_TRUE(chart->Menu(u"mnuProcess"_s).offered(11));
    // The installed contract list is the real one.
    int shown = 0;
    // Takes the place of the modal run, so the real contract manager is created but does not wait
    // for a user. The hook is global and refers to the local counter, so it is cleared again
    // before the counter goes out of scope.
    modalHook<frmContractManager>() = [&](frmContractManager&) { ++shown; };
    chart->mnuEdit_Click(9);
    modalHook<frmContractManager>() = nullptr;
    EXPECT_EQ(shown, 1);
}

TEST_F(ChartMenusTest, SetupEntriesApplyWhatTheirWindowsChanged)
{
    auto chart = open();
    // The ampersand is part of the check: the label has to carry the text as entered, with the
    // character neither doubled nor dropped.
    modalHook<frmSetupUDF>() = [](frmSetupUDF&) { Parameters()->setUDFDesc(0, u"Size & Fit"_s); };
    chart->mnuSetup_Click(2);
    EXPECT_EQ(chart->lblUDF[0]->text(), u"Size & Fit"_s);
    // The same labels name the supplier's fields while the sub-hire is shown.
    Parameters()->setSupplierUDFDesc(0, u"Depot & Yard"_s);
    // Checking the option alone is not taken as enough; the details are filled again for row 0
    // before the label is read, since the same label serves both the item's and the supplier's
    // field names.
    chart->radCurrentSubhire->setChecked(true);
    chart->FillCurrentDetails(0);
    EXPECT_EQ(chart->lblUDF[0]->text(), u"Depot & Yard"_s);

    int reminders = 0;
    chartWindows().setupReminders = [&] { ++reminders; };
    // Three rows are loaded and two more stored. The reminders hook returns nothing, so the chart
    // has no report of a change to go by and reloads after the window closes in any case: 3 + 2 =
    // 5.
    auto reloaded = open();
    items(2);
    reloaded->mnuSetup_Click(11);
    EXPECT_EQ(reminders, 1);
    EXPECT_EQ(reloaded->ItemRows().ItemRowCount(), 5);
}

TEST_F(ChartMenusTest, CompanyAcceptedWithoutChangesReReadsTheGridSettings)
{
    {
        // Stores words where numbers are expected, so the chart has to come up with usable
        // dimensions in spite of them. The block ends the writer's life before the chart is
        // created.
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"ItemGrid"_s, u"NumberOfColumns"_s, u"many"_s);
        ini.WriteValue(u"ItemGrid"_s, u"NumberOfRows"_s, u"few"_s);
    }
    // The program's reload of the chart's grid settings after an accepted save.
    POSParameter() = std::make_unique<clsPOSParameter>();
    // This chart is reached through the main window and BookingChart(), not through open(),
    // because the function under test takes no chart argument and has to find the open one itself.
    frmMDIMain main;
    InstallBookingChart();
    signInWindows().bookingChart();
    frmGridItem* chart = BookingChart();
    ASSERT_NE(chart, nullptr);
    chart->tmrFirstPopulate_Timer();
    const std::int16_t columns = chart->GridWidth();
    items(20);
    // The company window, accepted without a restart, has the chart re-read its grid settings.
    ApplyBookingChartGridSettings();
    EXPECT_FALSE(chart->Menu(u"mnuSetup"_s).isVisible(5));   // equipment hire has no seasons
    EXPECT_EQ(chart->GridWidth(), columns);
    // The three items of the fixture plus the 20 added after loading: the re-read of the settings
    // also reloads the rows, while the column count stays as it was.
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), 23);
    EXPECT_EQ(chart->Geometry().RowsShown(), 12);
    main.unloadWindow(u"frmGridItem"_s);
    // Objects given to deleteLater are destroyed only when their posted event is handled. With no
    // event loop running, the events are delivered here, while the main window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ChartMenusTest, InterfacesTickThePackageInUseAndRefuseTheDefaultUser)
{
    // One counter serves both hooks, so a zero shows that neither window opened, whichever of the
    // two entry 1 would have used.
    int pastel = 0;
    chartWindows().setupPastel = [&] { ++pastel; };
    chartWindows().setupPastelInterface = [&] { ++pastel; };
    chartWindows().setupEvolution = [] {};
    signIn(Durban, AdminRights, u"Default User"_s);
    auto chart = open();
    MenuArray& interfaces = chart->Menu(u"mnuSetupInterfaces"_s);
    ASSERT_TRUE(interfaces.isChecked(0));
    // The settings now differ from the tick the chart was opened with, so a handler that refreshes
    // the ticks becomes visible. Without a session the refusal leaves tick 0 in place. With a
    // session the same refusal moves it to 2, which is interface type 1 together with the
    // Evolution flag.
    TPInterfaceType() = 1;
    EvolutionInterface() = true;
    // Not signed in for a session: the ticks stay.
    test::prompts().expectMsgBox(u"User must first be created at Setup > Users."_s);
    chart->mnuSetupInterfaces_Click(1);
    EXPECT_EQ(pastel, 0);
    EXPECT_TRUE(interfaces.isChecked(0));

    // The built-in user signs in when no users are set up.
    auto user = std::make_shared<clsUser>();
    user->Authenticate({});
    ASSERT_TRUE(user->ActiveSession());
    ASSERT_EQ(user->UserName(), u"Default User"_s);
    CurrentUser() = user;
    test::prompts().expectMsgBox(u"User must first be created at Setup > Users."_s);
    chart->mnuSetupInterfaces_Click(1);
    EXPECT_FALSE(interfaces.isChecked(0));
    EXPECT_TRUE(interfaces.isChecked(2));
    // Type 2 moves the tick to entry 3. No prompt is queued for entry 2, so unlike entry 1 it is
    // expected to run for the default user. The loop goes through five entries to prove that the
    // old tick is cleared as well as the new one set.
    TPInterfaceType() = 2;
    chart->mnuSetupInterfaces_Click(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(interfaces.isChecked(i), i == 3) << i;
}

TEST_F(ChartMenusTest, XeroHidesTheEntriesItHasNoCounterpartFor)
{
    // The pass with false shows that the two entries are visible to begin with; without it,
    // entries that were hidden for another reason would pass as well. Both flags are set before
    // open(), and each pass builds its own chart, so the menus are laid out under the flags being
    // tested.
    for (const bool xero : {false, true}) {
        UsePastelInterface() = xero;
        XeroInterface() = xero;
        auto chart = open();
        EXPECT_EQ(chart->Menu(u"mnuEdit"_s).isVisible(5), !xero);
        EXPECT_EQ(chart->Menu(u"mnuModify"_s).isVisible(17), !xero);
        // Entries outside the list stay.
        EXPECT_TRUE(chart->Menu(u"mnuModify"_s).isVisible(2));
        EXPECT_TRUE(chart->Menu(u"mnuModify"_s).isVisible(15));
    }
}

// Sets which kinds of shift the branch requires before recurring billing may run. There is no
// WHERE clause, so the flags go to all branches, which in this fixture is the single Durban row.
void branchFlags(bool invoiceUsers, bool cashiers)
{
    ExecuteCompanySql(u"UPDATE Branch SET IsInvoiceUserBranch = %1, IsCashierBranch = %2"_s
                          .arg(invoiceUsers ? u"True"_s : u"False"_s, cashiers ? u"True"_s : u"False"_s));
}

// Inserts a user and one shift belonging to that user, so each call needs a user id not used
// before. A user who is not a cashier is an invoice user; the two flags are always opposite. For
// example, openShift(21, 5, false, "I1") gives user U21 in branch 5 with IsInvoiceUser True and
// shift I1 with Status True. Passing open as false stores the shift as closed.
void openShift(int userId, int branch, bool cashier, const QString& shift, bool open = true)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, IsCashier, IsInvoiceUser) VALUES (%1, 'U%1', %2, %3, %4)"_s
                          .arg(userId)
                          .arg(branch)
                          .arg(cashier ? u"True"_s : u"False"_s, cashier ? u"False"_s : u"True"_s));
    // The shift row carries no branch of its own. It belongs to a branch only through its user,
    // which is how shift I2 of user 22 in branch 9 is kept out of Durban's count.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserID, Status) VALUES ('%1', %2, %3)"_s.arg(shift)
                          .arg(userId)
                          .arg(open ? u"True"_s : u"False"_s));
}

TEST_F(ChartMenusTest, RecurringBillingNeedsExactlyOneOpenShiftOfEachRequiredKind)
{
    int monthEnds = 0;
    chartWindows().monthEnd = [&] { ++monthEnds; };
    auto chart = open();
    // The sync refusal is tested first and then lifted, since it would stop the entry before the
    // shift checks are reached.
    Parameters()->setSyncMaster(true);
    test::prompts().expectMsgBox(u"Central Database Sync: Recurring Billing Not Allowed."_s);
    chart->mnuProcess_Click(0);
    Parameters()->setSyncMaster(false);

    // Neither flag: no shift is asked for.
    chart->mnuProcess_Click(0);
    EXPECT_EQ(monthEnds, 1);

    branchFlags(true, true);
    test::prompts().expectMsgBox(u"Invoice User Shift not open"_s);   // the cashier check is not reached
    chart->mnuProcess_Click(0);
    openShift(21, Durban, false, u"I1"_s);
    openShift(22, 9, false, u"I2"_s);                  // another branch's
    openShift(23, Durban, false, u"I3"_s, false);      // closed
    // Three invoice user shifts are stored, but I2 is another branch's and I3 is closed, so one is
    // left and its number is returned. The next click therefore gets past the invoice user check
    // and stops at the cashier check.
    EXPECT_EQ(chart->GetOpenInvoiceUserShift(), u"I1"_s);
    test::prompts().expectMsgBox(u"Cashier Shift not open"_s);
    chart->mnuProcess_Click(0);
    openShift(31, Durban, true, u"C1"_s);
    openShift(32, Durban, true, u"C2"_s);
    // With two matches the function returns a fixed word in place of a shift number. A caller has
    // to tell this result from a real number before using it, as the refusal for multiple shifts
    // does.
    EXPECT_EQ(chart->GetOpenCashierShift(), u"Cashiers"_s);
    test::prompts().expectMsgBox(u"Multiple Cashier Shifts open"_s);
    chart->mnuProcess_Click(0);
    // Closing C2 leaves I1 and C1, one open shift of each kind, and the month end runs for the
    // second time. Opening I4 then makes two invoice user shifts, and the count stays at 2.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False WHERE ShiftNumber = 'C2'"_s);
    chart->mnuProcess_Click(0);
    EXPECT_EQ(monthEnds, 2);
    openShift(24, Durban, false, u"I4"_s);
    test::prompts().expectMsgBox(u"Multiple Invoice User Shifts open"_s);
    chart->mnuProcess_Click(0);
    EXPECT_EQ(monthEnds, 2);
}

TEST_F(ChartMenusTest, ProcessEntriesRefuseWithTheirReasons)
{
    int statements = 0;
    chartWindows().processBankStatements = [&] { ++statements; };
    // The hook reports failure in two parts: false stops the roll, and the text written to the
    // reference is appended to the chart's own sentence in the message.
    chartWindows().depositInterestRoll = [](QString& reason) {
        reason = u"Interest already rolled."_s;
        return false;
    };
    // With the hook installed, the refusal at entry 10 comes from the chart's branch check and not
    // from an absent window.
    chartWindows().workOrderInvoicing = [] {};
    auto chart = open();
    test::prompts().expectMsgBox(u"'Anna', no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further information."_s);
    chart->mnuProcess_Click(1);
    EXPECT_EQ(statements, 0);
    test::prompts().expectMsgBox(u"The interest roll cannot be executed at this time : \r\nInterest already rolled."_s);
    chart->mnuProcess_Click(3);
    test::prompts().expectMsgBox(u"Processing done by Maintenance Branch."_s);
    chart->mnuProcess_Click(10);
    chart->mnuProcess_Click(13);   // does nothing
}

TEST_F(ChartMenusTest, ModifyAsksFirstOrChecksThePackageFirstAsEachEntrySays)
{
    std::vector<PackageCopy> calls;
    int imports = 0;
    chartWindows().packageCopy = [&](PackageCopy c) { calls.push_back(c); };
    chartWindows().customersFromPastel = [&] { ++imports; };
    auto chart = open();
    // No package on this workstation: nothing at all, asked or not.
    chart->mnuModify_Click(4);
    // Entry 4 checks the package without asking, while entries 5 and 14 ask first. With no package
    // in use even a Yes leads nowhere, and no refusal is shown.
    test::prompts().expectMsgBox(u"Would you like to proceed with the process of Updating \r\nAgents ?"_s).answer(ui::vbYes);
    chart->mnuModify_Click(5);
    EXPECT_TRUE(calls.empty());

    // A package is now in use but the user is not linked to it. Entry 4 refuses at once. Entry 5
    // ends quietly on No and refuses only after Yes, with a slightly different text, so the two
    // messages must not be merged.
    UsePastelInterface() = true;
    PervasiveEngineAvailable() = true;
    test::prompts().expectMsgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s);
    chart->mnuModify_Click(4);
    test::prompts().expectMsgBox(u"Would you like to proceed with the process of Updating \r\nAgents ?"_s).answer(ui::vbNo);
    chart->mnuModify_Click(5);
    test::prompts().expectMsgBox(u"Would you like to proceed with the process of Updating \r\nAgents ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Not available in this mode!\r\n\r\nUser not linked to database."_s);
    chart->mnuModify_Click(5);
    // Changes the user the open chart is already working with, so the link is read at the click.
    // From here entry 4 imports and entry 14 copies. The agents entry was accepted only while the
    // user was unlinked, which is why calls ends up holding the cost codes alone.
    CurrentUser()->setUsePastel(true);
    chart->mnuModify_Click(4);
    test::prompts().expectMsgBox(u"Would you like to proceed with the process of Updating \r\nCost Codes ?"_s).answer(ui::vbYes);
    chart->mnuModify_Click(14);
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(calls, std::vector<PackageCopy>{PackageCopy::CostCodesToPackage});
}

TEST_F(ChartMenusTest, UnlockWaitingTimerAndClearRegionalSettingsNeedAYes)
{
    // The waiting timer's lock is held in two tables, WaitingLock and Groups. A Yes has to release
    // both, and a No has to leave the group locked.
    ExecuteCompanySql(u"INSERT INTO WaitingLock (LockKey, LockStatus) VALUES ('RB', True)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, EditLock) VALUES (1, True)"_s);
    ExecuteCompanySql(u"INSERT INTO RegionalSettings (ComputerName) VALUES ('A')"_s);
    auto chart = open();
    const QString unlock = u"Would you like to proceed with the process of Unlocking \r\nthe waiting timer ?"_s;
    test::prompts().expectMsgBox(unlock).answer(ui::vbNo);
    chart->mnuModify_Click(18);
    EXPECT_TRUE(fields::hasRow(u"SELECT * FROM Groups WHERE EditLock = True"_s));
    test::prompts().expectMsgBox(unlock).answer(ui::vbYes);
    chart->mnuModify_Click(18);
    EXPECT_FALSE(fields::hasRow(u"SELECT * FROM Groups WHERE EditLock = True"_s));
    EXPECT_FALSE(fields::hasRow(u"SELECT * FROM WaitingLock WHERE LockStatus = True"_s));

    test::prompts().expectMsgBox(u"Are you sure you want to continue ?"_s).answer(ui::vbYes);
    chart->mnuModify_Click(2);
    EXPECT_FALSE(fields::hasRow(u"SELECT * FROM RegionalSettings"_s));
}

TEST_F(ChartMenusTest, KeysMoveTheViewWithinItsLimitsAndThrottle)
{
    // Together with the fixture's three items this gives 23 rows, enough for the vertical scroll
    // bar to have a range to move in.
    items(20);
    auto chart = open();
    QScrollBar& days = *chart->hScroll1;
    QScrollBar& rows = *chart->vScroll1;
    const int day = days.value();
    constexpr int Ctrl = 2;
    // The numbers are Windows virtual-key codes, and the second argument is the modifier mask, in
    // which 2 is Ctrl. A handled key starts tmrPause, and further movement keys are dropped until
    // it ticks.
    chart->Form_KeyDown(39, 0);
    EXPECT_EQ(days.value(), day + 1);
    EXPECT_TRUE(chart->tmrPause->isActive());
    chart->Form_KeyDown(39, 0);   // before the pause's tick: ignored
    EXPECT_EQ(days.value(), day + 1);
    // The tick is delivered by hand, as no event loop runs. It has to come between two movement
    // keys: otherwise the second would be dropped by the pause, and a check that nothing moved
    // would pass for the wrong reason.
    chart->tmrPause_Timer();
    chart->Form_KeyDown(100, 0);  // number pad 4
    EXPECT_EQ(days.value(), day);
    chart->tmrPause_Timer();

    // At the first row nothing moves; the pause starts all the same.
    ASSERT_EQ(rows.value(), 0);
    chart->Form_KeyDown(38, 0);
    EXPECT_EQ(rows.value(), 0);
    EXPECT_TRUE(chart->tmrPause->isActive());
    chart->tmrPause_Timer();
    // Puts the view one row too far down for a full page. With a maximum of 30 and a page of 10
    // the value is 21, and 21 + 10 = 31 passes the end, so page down leaves 21 instead of stopping
    // at 30. Page up fits and goes to 11.
    rows.setValue(rows.maximum() - rows.pageStep() + 1);
    const int nearEnd = rows.value();
    chart->Form_KeyDown(34, 0);   // a full page would pass the end
    EXPECT_EQ(rows.value(), nearEnd);
    chart->tmrPause_Timer();
    chart->Form_KeyDown(33, 0);
    EXPECT_EQ(rows.value(), nearEnd - rows.pageStep());
    chart->tmrPause_Timer();
    rows.setValue(rows.maximum());
    chart->Form_KeyDown(98, 0);
    EXPECT_EQ(rows.value(), rows.maximum());
    chart->tmrPause_Timer();

    // A document letter needs Ctrl alone; it still starts the pause.
    chart->Form_KeyDown(82, 0);
    EXPECT_TRUE(chart->tmrPause->isActive());
    chart->tmrPause_Timer();
    // The mask is 3 here, Ctrl plus another modifier. The document keys need the mask to equal 2,
    // so testing the Ctrl bit alone would wrongly accept this press.
    chart->Form_KeyDown(82, Ctrl | 1);
    EXPECT_TRUE(chart->tmrPause->isActive());

    // F7 only while the sub-hire option is shown.
    chart->radCurrentReservation->setChecked(true);
    // The pause started by the previous key is still running, and no tick is given between the F7
    // presses below. F7 is therefore not held back by the pause, and this press has no effect
    // because the option is hidden. Once it is shown, each F7 switches between reservation and
    // sub-hire.
    chart->Form_KeyDown(118, 0);
    EXPECT_TRUE(chart->radCurrentReservation->isChecked());
    chart->radCurrentSubhire->show();
    chart->Form_KeyDown(118, 0);
    EXPECT_TRUE(chart->radCurrentSubhire->isChecked());
    chart->Form_KeyDown(118, 0);
    EXPECT_TRUE(chart->radCurrentReservation->isChecked());
}

TEST_F(ChartMenusTest, F5WithoutABarReloadsAndKeysArriveAheadOfTheControls)
{
    auto chart = open();
    items(1);
    const int rows = chart->ItemRows().ItemRowCount();
    chart->Form_KeyDown(116, 0);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows + 1);

    // A real key on a control reaches the window's handler once.
    chart->tmrPause_Timer();
    const int day = chart->hScroll1->value();
    // Goes through Qt's event delivery instead of calling the handler, so the translation from
    // Key_Right to the handler's own code is covered as well. sendEvent returns after the event
    // has been handled, and the bar can be read at once.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(chart.get(), &right);
    EXPECT_EQ(chart->hScroll1->value(), day + 1);
}

} // namespace
} // namespace qb

namespace qb {
namespace {

// Adds one booking and records where each document goes. Layouts drawn by the program end up in
// previews, by their title; documents shown from a report file end up in viewers as
// "caption|path|booking". An entry that does nothing leaves both lists as they were.
class ChartDocumentsTest : public ChartMenusTest {
protected:
    void SetUp() override
    {
        ChartMenusTest::SetUp();
        // The cast is unchecked, so a report previewed in these tests has to be a DataReport with
        // a lblInvoiceType control in section 1.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            auto& layout = static_cast<report::DataReport&>(*r.report);
            previews << layout.Sections(1).Controls(u"lblInvoiceType"_s).text;
        });
        chartWindows().reportViewer = [this](const QString& caption, const QString& path, std::int32_t booking) {
            viewers << caption + u"|"_s + path + u"|"_s + QString::number(booking);
        };
        // The one booking on the chart, which makes it bar 1. It sits on item I001, the first code
        // items() hands out in a process, and it is not invoiced, which the consolidated invoice
        // test needs.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ArrivalDate, DepartureDate, Status, "_s
                          u"ClientDescription, ItemPrice, ClientCode, ArrivalTime, DepartureTime, CreationTimestamp, "_s
                          u"Invoiced, DurationCharged, WebCreationTimeStamp) VALUES (70000, 'I001', #3/15/2024#, "_s
                          u"#3/18/2024#, 'D', 'J Smith', 0, 'C1', #08:00:00#, #08:00:00#, #1 March 2024#, False, 0, "_s
                          u"#1 March 2024#)"_s);
    }
    // The previewer captures this fixture, so it is removed before the fixture is destroyed; a
    // later preview would otherwise write to a dead object.
    void TearDown() override { report::setPreviewer({}); }

    // Uses EXPECT_TRUE because the ASSERT macros return without a value and cannot be used in a
    // function that returns one. A failed selection is therefore reported, and the test still goes
    // on.
    std::unique_ptr<frmGridItem> openOnTheBooking()
    {
        auto chart = open();
        EXPECT_TRUE(chart->SelectBar(1));
        return chart;
    }

    QStringList previews;
    QStringList viewers;
};

TEST_F(ChartDocumentsTest, VehicleDocumentsFollowTheLayoutSettingAndTheKeysRunThemWhenHidden)
{
    BusinessType() = business::VehicleHire;
    Captions() = std::make_unique<clsCaptions>();
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"15"_s;
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"ItemGrid"_s, u"DeliveryNotePath"_s, u"/forms/note.rpt"_s);
    }
    auto chart = openOnTheBooking();
    // Hiding the entry takes away the menu route, so the delivery note recorded below can only
    // have come from the key.
    chart->Menu(u"mnuButtonContextDocuments"_s).setVisible(2, false);
    InvoiceLayout() = 0;
    chart->Form_KeyDown(68, 2);   // Ctrl+D
    chart->tmrPause_Timer();
    chart->Form_KeyDown(81, 2);   // Ctrl+Q
    EXPECT_EQ(previews, (QStringList{u"DELIVERY NOTE"_s, u"RENTAL AGREEMENT"_s}));
    InvoiceLayout() = 9;
    chart->mnuButtonContextDocumentsDeliveryNote_Click();
    chart->mnuButtonContextDocumentsInvoice_Click();   // no tax-invoice path: an empty file name
    EXPECT_EQ(viewers, (QStringList{u"DeliveryNote|/forms/note.rpt|70000"_s, u"Tax Invoice||70000"_s}));
    // The invoice has no output under this layout: the two previews and two viewer calls from
    // before still add up to 4.
    InvoiceLayout() = 10;
    chart->mnuButtonContextDocumentsInvoice_Click();
    EXPECT_EQ(previews.size() + viewers.size(), 4);
}

TEST_F(ChartDocumentsTest, OtherBusinessTypesTakeTheirOwnRoutines)
{
    // Equipment hire sends its quote under layout 0 to the roomInvoice hook with the title QUOTE.
    // Under layout 3 the same command goes to the report viewer instead, here with an empty path.
    std::vector<QString> rooms;
    chartWindows().roomInvoice = [&](clsReservation&, const QString& title) { rooms.push_back(title); };
    auto chart = openOnTheBooking();
    // Equipment hire hides the three entries; the commands still run.
    EXPECT_FALSE(chart->Menu(u"mnuButtonContextDocuments"_s).isVisible(3));
    EXPECT_EQ(chart->Menu(u"mnuButtonContextDocuments"_s).caption(3), u"Quote <Ctrl+Q>"_s);
    InvoiceLayout() = 0;
    chart->mnuButtonContextDocumentsDeliveryNote_Click();   // equipment hire has none
    chart->mnuButtonContextDocumentsRentalAgreement_Click();
    EXPECT_EQ(rooms, std::vector<QString>{u"QUOTE"_s});
    InvoiceLayout() = 3;
    chart->mnuButtonContextDocumentsRentalAgreement_Click();
    EXPECT_EQ(viewers, QStringList{u"Quote||70000"_s});

    // Custom documents apply with layout 3: a Forms Designer entry without a path is refused.
    chart->FillFormsDesignerMenu();
    EXPECT_TRUE(chart->Menu(u"mnuButtonContextDocuments"_s).isVisible(9));
    test::prompts().expectMsgBox(u"No document path selected."_s);
    chart->mnuButtonContextDocumentsFormsDesigner_Click(0);
    ASSERT_EQ(test::prompts().recorded().back().title, u"No Path"_s);
}

TEST_F(ChartDocumentsTest, WordPlaceholderStatementMonthAndTheUninvoicedContract)
{
    int words = 0;
    // Counts requests for a Word document. The placeholder entry must not ask for one, so the null
    // result is never used.
    chartWindows().wordDocument = [&]() -> std::unique_ptr<IWordDocument> {
        ++words;
        return nullptr;
    };
    std::tuple<QString, int, int> statement;
    chartWindows().customerStatement = [&](const QString& code, int month, int year) { statement = {code, month, year}; };
    int invoices = 0;
    chartWindows().contractInvoice = [&](const QString&, std::int32_t, bool, const QString&) { ++invoices; };
    // The group is stored and the booking linked to it before the chart is opened, so the selected
    // booking already belongs to contract 4 when the group documents are requested.
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Status) VALUES (4, 4, 'D')"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 4"_s);
    auto chart = openOnTheBooking();
    chart->mnuButtonContextDocumentsWordDocumentsDocument_Click(0);
    EXPECT_EQ(words, 0);
    chart->mnuButtonContextDocumentsCustomerStatememts_Click();
    // The booking's dates all lie in March 2024, yet the statement is expected for month 2 of that
    // year.
    EXPECT_EQ(statement, std::make_tuple(u"C1"_s, 2, 2024));
    test::prompts().expectMsgBox(u"Invoice not generated. Use Proforma Invoice"_s);
    chart->mnuButtonContextDocumentsConsolidatedInvoice_Click();
    EXPECT_EQ(invoices, 0);
    // Reaches the same contractInvoice hook as the refused entry above, but is not stopped by the
    // contract being uninvoiced.
    chart->mnuButtonContextDocumentsDepartGroupStatement_Click();
    EXPECT_EQ(invoices, 1);
}

} // namespace
} // namespace qb

namespace qb {
namespace {

TEST_F(ChartMenusTest, ReportEntriesOpenTheirWindowsWithTheirTypes)
{
    QStringList opened;
    // Registers a recorder under a window's name. The inner lambda outlives this call, so it
    // copies the name pointer, which stays valid because the names are string literals. An entry
    // whose window has no recorder is not offered.
    const auto window = [&opened](const char* name) {
        chartWindows().reportWindows[QString::fromLatin1(name)] = [&opened, name](std::int32_t value, const QString& caption) {
            opened << QString::fromLatin1(name) + u" "_s + QString::number(value) + u" "_s + caption;
        };
    };
    for (const char* name : {"frmAvailable", "frmLists", "frmSingleDateReports", "frmListInvoiced"})
        window(name);
    bool audited = false;
    chartWindows().customerAudit = [&] { return audited; };
    auto chart = open();
    EXPECT_FALSE(chart->Menu(u"mnuReportsRentalStatsItem"_s).offered(0));   // its window is not installed
    EXPECT_TRUE(chart->Menu(u"mnuReportsActivityItem"_s).offered(1));
    // Equipment hire has no overdue report; the list of availability stays.
    EXPECT_FALSE(chart->Menu(u"mnuReports"_s).isVisible(6));
    EXPECT_TRUE(chart->Menu(u"mnuReports"_s).offered(4));
    EXPECT_TRUE(chart->Menu(u"mnuReportsListItem"_s).offered(11));   // kit items shown for equipment hire
    // choose() takes the route of a real menu click, so the wiring from entry to window and type
    // number is tested too. An entry that passes no caption leaves a trailing space in the
    // recorded text, as in "frmAvailable 6 ".
    chart->Menu(u"mnuReportsActivityItem"_s).choose(1);
    chart->Menu(u"mnuReportsListItem"_s).choose(11);
    chart->Menu(u"mnuReports"_s).choose(24);   // Restaurant and Diet Report
    chart->Menu(u"mnuReports"_s).choose(19);   // Income To...
    EXPECT_EQ(opened, (QStringList{u"frmAvailable 6 "_s, u"frmLists 37 "_s,
                                   u"frmSingleDateReports -1 Restaurant & Diet Report"_s, u"frmListInvoiced 2 "_s}));

    // List Item Links: nothing without a package, the refusal when the user does not post to it.
    opened.clear();
    chart->mnuReports_Click(u"mnuReportsListItem"_s, 18);
    UsePastelInterface() = true;
    test::prompts().expectMsgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s);
    chart->mnuReports_Click(u"mnuReportsListItem"_s, 18);
    EXPECT_TRUE(opened.isEmpty());

    // False from the audit hook means nothing was found and brings up the message. The second
    // click returns true and expects no prompt.
    test::prompts().expectMsgBox(u"No results found."_s);
    chart->mnuReports_Click(u"mnuReportsCustomerItem"_s, 15);
    audited = true;
    chart->mnuReports_Click(u"mnuReportsCustomerItem"_s, 15);
}

} // namespace
} // namespace qb

namespace qb {
namespace {

TEST_F(ChartDocumentsTest, StandardDocumentsOfBusinessTypesOneAndFour)
{
    int invoices = 0;
    chartWindows().standardInvoice = [&](clsReservation&) { ++invoices; };
    BusinessType() = business::SelfStorage;
    Captions() = std::make_unique<clsCaptions>();
    auto chart = openOnTheBooking();
    InvoiceLayout() = 0;
    chart->mnuButtonContextDocumentsRentalAgreement_Click();
    chart->mnuButtonContextDocumentsInvoice_Click();
    EXPECT_EQ(invoices, 2);
    InvoiceLayout() = 1;
    chart->mnuButtonContextDocumentsInvoice_Click();
    chart->mnuButtonContextDocumentsRentalAgreement_Click();
    EXPECT_EQ(viewers, (QStringList{u"Tax Invoice||70000"_s, u"Quote||70000"_s}));
    // Switched while the chart is open, so the document commands read the business type at the
    // click. Under layout 1 the delivery note adds nothing to either count; under layout 0 it
    // raises the invoices from 2 to 3.
    BusinessType() = business::DudivuraHire;
    chart->mnuButtonContextDocumentsDeliveryNote_Click();   // layout 1 has no delivery note
    InvoiceLayout() = 0;
    chart->mnuButtonContextDocumentsDeliveryNote_Click();   // layout 0: the general invoice for every title
    EXPECT_EQ(invoices, 3);
    EXPECT_EQ(viewers.size(), 2);
}

TEST_F(ChartDocumentsTest, F5OnASelectedBarOpensItsDetails)
{
    auto chart = openOnTheBooking();
    std::vector<int> chosen;
    // Replaces the context menu's own handler, so the entry that F5 picks is recorded and no
    // details window opens.
    chart->Menu(u"mnuButtonContext"_s).setHandler([&](int i) { chosen.push_back(i); });
    chart->HighlightBooking(1);
    chart->Form_KeyDown(116, 0);
    EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(ChartMenusTest, WorkOrdersRedrawOnlyForAnOnSiteMaintenanceCompanyOutsideTheMaintenanceBranch)
{
    chartWindows().setupWorkOrder = [] {};
    QString scale;
    chartWindows().settlementDiscountScale = [&](const QString& type) { scale = type; };
    auto chart = open();
    const int rows = chart->ItemRows().ItemRowCount();
    // One extra item is stored and stays unseen through the first two clicks: first on-site
    // maintenance is off, then the user's branch is the maintenance branch itself. Only the third
    // click meets both conditions and brings the row in. The branch flag is changed in the
    // database under the open chart, so it is looked up at the click.
    items(1);
    chart->mnuProcess_Click(9);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows);
    Parameters()->setOnSiteMaintenance(true);
    ExecuteCompanySql(u"UPDATE Branch SET IsMaintenanceBranch = True"_s);
    chart->mnuProcess_Click(9);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows);
    ExecuteCompanySql(u"UPDATE Branch SET IsMaintenanceBranch = False"_s);
    chart->mnuProcess_Click(9);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), rows + 1);
    chart->mnuEdit_Click(22);
    EXPECT_EQ(scale, u"Customer"_s);
}

TEST_F(ChartMenusTest, CounterStaffKeepOnlyWhatTheirRightsAllow)
{
    // The hooks are installed so that their entries are offered. A disabled entry below then comes
    // from the user's rights and not from an absent window.
    chartWindows().setupRates = [] {};
    chartWindows().crossHireMatrices = [] {};
    chartWindows().settlementDiscountScale = [](const QString&) {};
    chartWindows().sellingPricesUpdate = [] {};
    chartWindows().monthEnd = [] {};
    chartWindows().branchTransfers = [] {};
    mainWindowTargets().itemSetup = [] { return false; };
    // Both bits lie outside AdminRights, so adding them leaves the administrative rights in place.
    // Counter staff lose entries in spite of those rights, and the manager bit gives some of them
    // back.
    constexpr std::int32_t CounterStaff = 1 << 17, Manager = 1 << 18;
    signIn(Durban, AdminRights | CounterStaff);
    {
        auto chart = open();
        MenuArray& edit = chart->Menu(u"mnuEdit"_s);
        EXPECT_FALSE(edit.isEnabled(4));
        EXPECT_FALSE(edit.isEnabled(0));
        EXPECT_FALSE(edit.isEnabled(21));
        EXPECT_FALSE(edit.isEnabled(22));   // no settlement discount scale rows
        EXPECT_TRUE(chart->Menu(u"mnuModify"_s).isEnabled(3));
        EXPECT_FALSE(chart->Menu(u"mnuModify"_s).isEnabled(18));
        EXPECT_TRUE(chart->Menu(u"mnuPriceUpdate"_s).isEnabled(6));
        EXPECT_FALSE(chart->Menu(u"mnuProcess"_s).isEnabled(0));
    }
    // Makes the company's branch the same as the user's. Item editing comes back for a manager at
    // that branch, so this line and the manager bit are both part of the last check.
    Parameters()->setBranchID(Durban);
    signIn(Durban, AdminRights | CounterStaff | Manager);
    auto chart = open();
    EXPECT_TRUE(chart->Menu(u"mnuProcess"_s).isEnabled(0));
    EXPECT_TRUE(chart->Menu(u"mnuProcess"_s).isEnabled(5));
    EXPECT_TRUE(chart->Menu(u"mnuEdit"_s).isEnabled(0));   // a manager at the sub-hire branch
}

} // namespace
} // namespace qb
