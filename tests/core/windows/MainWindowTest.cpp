/*
 * Checks the main window and the about window from outside: a test builds a company database with
 * the shared objects, changes some of those shared values, constructs the window, drives it
 * through its methods or actions, and looks at panels, menus, registry values and recorded calls.
 * The order matters, because the window reads the business type, the interface flags and the
 * opening targets while it loads. Windows that commands would open are replaced by functions in
 * mainWindowTargets() and signInWindows(), which note the call. Message boxes are scripted through
 * test::prompts(), with the answer queued before the step that asks.
 */
#include "core/AccountingCompanyNames.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/ProgramVersion.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modStartUp.h"
#include "core/windows/frmAbout.h"
#include "core/modGeneral/ComponentClasses.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "core/windows/frmMDIMain.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// A company database with the shared objects the window reads, as the start-up leaves them.
struct Company {
    // The connection is set first, since the SQL statements below run on it, and the business type
    // is in place before the captions are made. No user is signed in here: a test that needs one
    // calls signIn() afterwards.
    explicit Company(std::int32_t businessType = 2, bool hideCashTotals = false, bool quoteLayout = false)
    {
        path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
        // This is not the file that was opened above. A fixed text lets the status bar test expect
        // the same path on any machine, while the data comes from the scratch copy.
        CompanyDatabasePath() = QStringLiteral("/data/Quellbay.mdb");
        BusinessType() = businessType;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        Parameters()->setUseQuoteImageLayout(quoteLayout);
        POSParameter() = std::make_unique<clsPOSParameter>();
        POSParameter()->setHideCashTotals(hideCashTotals);
        BuildPermissionTable();
        ExecuteCompanySql(QStringLiteral("INSERT INTO Branch (City, Country, Colour, IsCashierBranch) "
                                         "VALUES ('Durban', 'South Africa', 5, True)"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Branch (City, Country, Colour, IsCashierBranch) "
                                         "VALUES ('Windhoek', 'Namibia', 6, False)"));
        // Loaded after both inserts, so that the table in memory can hold these two branches. The
        // status bar test relies on it: branch 6 must come out as Windhoek - Namibia.
        LoadBranchTable();
        // An item, so that a reload does not ask for one.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code) VALUES ('X1')"));
    }
    // A copy of the company database under that name, for a database set to switch to.
    QString copy(const QString& name) const
    {
        // The copy keeps the password of the original. Two sets within one test need different
        // names, or they would share one file and the test could not tell which of them was
        // opened.
        const QString to = test::scratchFolder() + QLatin1Char('/') + name;
        db::copyDatabase(path, to, test::companyDatabasePassword());
        return to;
    }
    QString path;
};

// Replaces the current user without a dialog and without telling any window, so a test still has
// to call setLoggedIn() or a Show method to see the effect. Each call makes a new object. Keeping
// the returned pointer lets a test look at the old user after the window has put another in its
// place.
std::shared_ptr<clsUser> signIn(const QString& name, std::int32_t permission, std::int32_t branch)
{
    auto user = std::make_shared<clsUser>();
    user->setUserName(name);
    user->setPermission(permission);
    user->setBranchID(branch);
    user->setActive(true);
    CurrentUser() = user;
    return user;
}

// A missing action counts as not shown. The visible flag belongs to the action itself, so the
// answer holds although the window may never have been put on the screen.
bool shown(const QAction* action) { return action && action->isVisible(); }
// The button number counts from 1. An entry that does not exist gives false just like a hidden
// one, so a false result does not prove that the entry is there.
bool shownEntry(const frmMDIMain& w, int button, const char* text)
{
    const QAction* entry = w.ButtonMenuEntry(button, QString::fromLatin1(text));
    return entry && entry->isVisible();
}
// Reads the key under which the window stores a chosen database set. One test also writes an old
// path there first, to see whether it survives.
QString registryValue(const char* name)
{
    return GetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QString::fromLatin1(name)).toString();
}

} // namespace

// Pins down the state straight after construction, before anyone signs in: the window has
// registered itself as the main window, the login timer exists but is not running, and loading is
// not yet marked complete.
TEST(MainWindow, LoadsSignedOutWithItsNamedControls)
{
    Company company;
    frmMDIMain w;
    EXPECT_EQ(MainWindow(), &w);
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_FALSE(w.ProgramLoadComplete);
    EXPECT_EQ(w.BorderWidth(), 0);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" ") + ProgramVersionText()));

    ASSERT_EQ(w.findChild<QToolBar*>(QStringLiteral("ToolbarMain")), w.ToolbarMain());
    EXPECT_NE(w.findChild<QStatusBar*>(QStringLiteral("StatusBarMain")), nullptr);
    EXPECT_NE(w.findChild<QMenu*>(QStringLiteral("mnuFile")), nullptr);
    QTimer* timer = w.findChild<QTimer*>(QStringLiteral("TimerLogin"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 25);
    EXPECT_FALSE(timer->isActive());

    const auto* login = w.findChild<QAction*>(QStringLiteral("mnuLogin"));
    const auto* exitEntry = w.findChild<QAction*>(QStringLiteral("mnuExit"));
    ASSERT_TRUE(login && exitEntry);
    EXPECT_EQ(login->text(), QStringLiteral("&Login"));
    EXPECT_EQ(exitEntry->text(), QStringLiteral("E&xit"));
    // The window is not shown in this test, so isVisible() would be false for every child.
    // isHidden() tells whether the widget itself was hidden, which is what matters here and for
    // the panels below.
    EXPECT_TRUE(w.ToolbarMain()->isHidden());

    const QString items = Captions()->ItemCaptionPlural();
    // With an empty caption the tool tip checks below could pass on the bare word "Edit", so the
    // test stops here in that case.
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(w.ToolbarButton(1)->toolTip(), QStringLiteral("Edit ") + Captions()->CustomerCaptionPlural());
    EXPECT_EQ(w.ToolbarButton(2)->toolTip(), QStringLiteral("Edit ") + Captions()->SupplierCaptionPlural());
    EXPECT_EQ(w.ToolbarButton(3)->toolTip(), QStringLiteral("Edit ") + items);
    EXPECT_EQ(w.ToolbarButton(14)->toolTip(), QStringLiteral("Contracts - Quotation"));
    for (int i = 1; i <= frmMDIMain::ButtonCount; ++i)
        EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Button%1").arg(i)), w.ToolbarButton(i)) << i;
    // No companion program is installed here.
    EXPECT_FALSE(shown(w.ToolbarButton(8)));

    // The names stand in panel order. Panels count from 1 and the array from 0, hence the index i
    // - 1 in the loop.
    const char* panels[] = {"Username", "Path", "Pastel", "Branch"};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(w.findChild<QLabel*>(QString::fromLatin1(panels[i - 1])), w.Panel(i)) << i;
    EXPECT_TRUE(w.Panel(1)->isHidden());
    EXPECT_FALSE(w.Panel(2)->isHidden());
    EXPECT_FALSE(w.Panel(3)->isHidden());
    EXPECT_TRUE(w.Panel(4)->isHidden());

    // The shared pictures other windows take for their search buttons and logo.
    EXPECT_EQ(w.ImageListCommon.keys(),
              (QList<QString>{QStringLiteral("Left"), QStringLiteral("Logo"), QStringLiteral("Right"), QStringLiteral("Search")}));
    for (const QIcon& picture : w.ImageListCommon)
        EXPECT_FALSE(picture.isNull());
}

// Value 1 puts the program name before the version. The other two values tried, 8 and -1, leave a
// single space there, so the title is then a space followed by the version.
TEST(MainWindow, CaptionByWhatTheDatabaseManages)
{
    Company company;
    frmMDIMain w;
    const std::pair<std::int32_t, QString> cases[] = {
        {1, QStringLiteral("Quellbay ")}, {8, QStringLiteral(" ")}, {-1, QStringLiteral(" ")}};
    for (const auto& [manages, prefix] : cases) {
        // The parameter changes after the window has loaded, so SetCaption() has to be called
        // again for the title to follow it.
        Parameters()->setThisDatabaseManages(manages);
        w.SetCaption();
        EXPECT_EQ(w.windowTitle(), prefix + ProgramVersionText()) << manages;
    }
}

TEST(MainWindow, ToolbarByBusinessTypeAndSettings)
{
    // The type and the next three flags are the input; the rest is what the toolbar must show for
    // it. Rows are filled by position, so a new field has to be added at the same place in every
    // row.
    struct Case {
        std::int32_t type;
        bool hideCashTotals, quoteLayout, xero;
        bool pos, waitingList, customerDropDown, receiptRefund, deposits, shiftSummary, weekly, tallyway;
    };
    // The first two rows differ only in their settings: hiding the cash totals takes away Shift
    // Summary, and the quote layout brings in Weekly and Monthly. The two rows for type 8 differ
    // only in Xero, which brings in the point of sale and, after the adjustment, Tallyway.
    const Case cases[] = {
        {2, false, false, false, true, false, false, true, true, true, false, false},
        {2, true, true, false, true, false, false, true, true, false, true, false},
        {8, false, false, false, false, false, false, false, true, true, false, false},
        // Xero shows the point of sale for vehicle hire, but not its receipt refund.
        {8, false, false, true, true, false, false, false, true, true, false, true},
        {4, false, false, false, true, false, true, false, false, true, false, false},
        {32, false, false, false, true, true, true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " xero " << c.xero);
        Company company(c.type, c.hideCashTotals, c.quoteLayout);
        // Set in every pass, because the flag is shared and would otherwise keep the value of the
        // row before. It has to be there before the window is built, which reads it on loading.
        XeroInterface() = c.xero;
        frmMDIMain w;
        EXPECT_EQ(w.ButtonShown(5), c.pos);
        EXPECT_EQ(w.ButtonShown(6), c.waitingList);
        EXPECT_EQ(w.ToolbarButton(1)->menu() != nullptr, c.customerDropDown);
        EXPECT_EQ(shownEntry(w, 5, "Receipt Refund"), c.receiptRefund);
        EXPECT_EQ(shownEntry(w, 5, "Deposits"), c.deposits);
        EXPECT_EQ(shownEntry(w, 5, "Shift Summary"), c.shiftSummary);
        EXPECT_EQ(shownEntry(w, 14, "Weekly"), c.weekly);
        EXPECT_EQ(shownEntry(w, 14, "Monthly"), c.weekly);
        EXPECT_TRUE(shownEntry(w, 14, "Daily"));
        // This is the state after loading, where the entry depends on Xero alone. After
        // AdjustXeroInterface() the same entry is hidden in every row, so this check must stay
        // above that call.
        EXPECT_EQ(shownEntry(w, 5, "POS Credit Note Payout/Link"), !c.xero);
        // Tallyway is decided by the accounting-interface start; loading decides it only for Xero.
        EXPECT_TRUE(w.ButtonShown(15));
        // Splits the test in two: the checks above see what loading decided, those below what the
        // interface adjustment made of it. Button 15 is shown in all rows before the call and only
        // in the row with type 8 and Xero after it.
        w.AdjustXeroInterface();
        EXPECT_EQ(w.ButtonShown(15), c.tallyway);
        EXPECT_FALSE(shownEntry(w, 5, "History"));
        EXPECT_TRUE(shownEntry(w, 5, "Account Payments"));
        // Of the types tried, only vehicle hire lacks this entry. Xero makes no difference to it,
        // as both rows of type 8 expect it hidden.
        EXPECT_EQ(shownEntry(w, 5, "Accommodation Payments"), c.type == 2 || c.type == 4 || c.type == 32);
        EXPECT_TRUE(shownEntry(w, 5, "POS Credit Note from Invoice"));
        EXPECT_FALSE(shownEntry(w, 5, "POS Credit Note Payout/Link"));
        if (c.type == 4) {
            const QString plural = Captions()->CustomerCaptionPlural();
            EXPECT_NE(w.ButtonMenuEntry(1, QStringLiteral("Edit Active ") + plural), nullptr);
            EXPECT_NE(w.ButtonMenuEntry(1, QStringLiteral("Edit InActive ") + plural), nullptr);
        }
        if (c.type == 32) {
            EXPECT_NE(w.ButtonMenuEntry(1, QStringLiteral("Edit ") + Captions()->CustomerCaptionPlural()), nullptr);
            EXPECT_NE(w.ButtonMenuEntry(1, QStringLiteral("Edit Occupants")), nullptr);
        }
    }
}

TEST(MainWindow, SignedInStateByRightsNameAndBranch)
{
    Company company;
    // Rights are bits taken from the table by position and joined with |. The name check on entry
    // 17 stops the test if the table is reordered, since the rows below would then test a
    // different right.
    const std::int32_t itemRight = PermissionTable()[0].Bit;
    const std::int32_t counterStaff = PermissionTable()[17].Bit;
    ASSERT_EQ(PermissionTable()[17].Name, QStringLiteral("Counter Staff Menu"));
    struct Case {
        const char* name;
        std::int32_t permission;
        std::int32_t branch;
        bool items, databaseSet, suppliers, waitingList, pos;
    };
    // A user without the counter staff right loses the items button only, when the item right is
    // missing. Ben with that right in branch 6 also loses the database sets, suppliers and waiting
    // list but keeps the point of sale; in branch 5 with the item right he gets the items and
    // loses the point of sale. "Default User" keeps those buttons despite the right. The rows for
    // Ben differ from their neighbours in more than one field, so a failure there calls for a look
    // at name, branch and rights together.
    const Case cases[] = {
        {"Anna", itemRight, 5, true, true, true, true, true},
        {"Anna", 0, 5, false, true, true, true, true},
        {"Default User", counterStaff, 5, false, true, true, true, true},
        {"Ben", counterStaff, 6, false, false, false, false, true},
        {"Ben", counterStaff | itemRight, 5, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.permission << " " << c.branch);
        signIn(QString::fromLatin1(c.name), c.permission, c.branch);
        frmMDIMain w;
        w.setLoggedIn(true);
        EXPECT_FALSE(w.ToolbarMain()->isHidden());
        EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("mnuLogin"))->isVisible());
        EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("mnuExit"))->isVisible());
        // ButtonEnabled() answers by the user's state, not by whether a command stands behind the
        // button. No opening targets are set in this test, so the toolbar action's own isEnabled()
        // could not be used instead.
        EXPECT_EQ(w.ButtonEnabled(3), c.items);
        EXPECT_EQ(w.ButtonEnabled(7), c.databaseSet);
        EXPECT_EQ(w.ButtonEnabled(2), c.suppliers);
        EXPECT_EQ(w.ButtonEnabled(6), c.waitingList);
        EXPECT_EQ(w.ButtonEnabled(5), c.pos);

        // The same window is signed out again, to show that the toolbar and the login entry switch
        // back and are not merely set once.
        w.setLoggedIn(false);
        EXPECT_TRUE(w.ToolbarMain()->isHidden());
        EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("mnuLogin"))->isVisible());
    }
}

TEST(MainWindow, ButtonsWithoutACommandAreNotOffered)
{
    Company company;
    signIn(QStringLiteral("Anna"), PermissionTable()[0].Bit, 5);
    frmMDIMain w;
    w.setLoggedIn(true);
    // The user has the right to button 3, yet its action is disabled, because no function is set
    // to open the item window. Both conditions must hold before the button can be pressed.
    EXPECT_TRUE(w.ButtonEnabled(3));
    EXPECT_FALSE(w.ToolbarButton(3)->isEnabled());
    EXPECT_FALSE(w.ButtonMenuEntry(5, QStringLiteral("Sales (POS)"))->isEnabled());
    // The customer browser and the supplier list are not built: their commands are not offered,
    // and the POS button has no entry left to offer.
    EXPECT_FALSE(w.ButtonMenuEntry(5, QStringLiteral("Account Payments"))->isEnabled());
    EXPECT_FALSE(w.ToolbarButton(5)->isEnabled());
    for (int button : {1, 2, 10, 11, 14})
        EXPECT_FALSE(w.ToolbarButton(button)->isEnabled()) << button;
    // A command not built is not offered at all. The database-set drop-down is the window's own.
    for (int button : {2, 12, 14, 15})
        EXPECT_FALSE(w.ToolbarButton(button)->isVisible()) << button;
    EXPECT_TRUE(w.ToolbarButton(7)->isEnabled());

    int opened = 0;
    // The function keeps a reference to the local counter, so it may run only while this test
    // does. Returning false reports that no item was changed.
    mainWindowTargets().itemSetup = [&opened] {
        ++opened;
        return false;
    };
    mainWindowTargets().hireQuotation = [](std::int32_t) {};
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra&) {};
    mainWindowTargets().showSupplierList = [](frmSuppliersKestra&) {};
    // The targets were set after the window had worked out what it can offer, so without this call
    // the buttons would keep their disabled state.
    w.RefreshCommands();
    ASSERT_TRUE(w.ToolbarButton(3)->isEnabled());
    EXPECT_TRUE(w.ToolbarButton(14)->isEnabled());
    EXPECT_TRUE(w.ButtonMenuEntry(14, QStringLiteral("Daily"))->isEnabled());
    EXPECT_TRUE(w.ButtonMenuEntry(5, QStringLiteral("Account Payments"))->isEnabled());
    for (int button : {1, 2, 5, 10, 11})
        EXPECT_TRUE(w.ToolbarButton(button)->isEnabled()) << button;
    // Triggering a disabled action does nothing, which is why the test insists above that the
    // button is enabled before it counts the opening.
    w.ToolbarButton(3)->trigger();
    EXPECT_EQ(opened, 1);
}

TEST(MainWindow, StatusBarTexts)
{
    Company company;
    frmMDIMain w;

    const struct {
        std::int32_t mode;
        const char* path;
        const char* text;
        const char* tip;
    } databases[] = {
        {0, "/data/Quellbay.mdb", "Database Path : /data/Quellbay.mdb", "Database Path : /data/Quellbay.mdb"},
        {1, "Provider=SQLOLEDB;Server=hq;Database=Quell", "SQL Database Name : Quell", "Database Path : Quell"},
        {1, "Server=hq;Database=Quell;User ID=sa;Password=s3cret;Pwd=s3cret",
         "SQL Database Name : Quell;User ID=sa", "Database Path : Quell;User ID=sa"},
        // Without the keyword, the text from its ninth character on.
        {1, "Server=hq;Data Source=Quell", "SQL Database Name : q;Data Source=Quell", "Database Path : q;Data Source=Quell"},
    };
    // In mode 0 the path is shown as it is; in mode 1 the text after "Database=" is taken, with
    // the password parts left out and the user kept. In the last row the keyword is absent:
    // "Server=hq" has nine characters, the ninth is the q, so the panel shows "q;Data
    // Source=Quell".
    for (const auto& d : databases) {
        SqlServerMode() = d.mode;
        CompanyDatabasePath() = QString::fromLatin1(d.path);
        // The panel may already be visible from the pass before. Asking for it again must still
        // build the text anew from the shared path and mode.
        w.setShowDatabasePath(true);
        EXPECT_EQ(w.Panel(2)->text(), QString::fromLatin1(d.text));
        EXPECT_EQ(w.Panel(2)->toolTip(), QString::fromLatin1(d.tip));
        EXPECT_FALSE(w.Panel(2)->isHidden());
    }
    w.setShowDatabasePath(false);
    EXPECT_TRUE(w.Panel(2)->isHidden());

    // All three names are filled in at once, so that the flags alone decide which of them is
    // shown.
    PastelPath() = QStringLiteral("/pastel/Trust");
    EvolutionCompanyDB() = QStringLiteral("EvoCo");
    ActiveXeroTenantName() = QStringLiteral("Quell Ltd");
    const struct {
        bool evolution, xero;
        const char* text;
        const char* tip;
    } accounts[] = {
        {true, true, "Evolution Company : EvoCo", "Evolution Company"},
        {false, true, "Xero Organization : Quell Ltd", "Xero Organization"},
        {false, false, "Pastel Path : /pastel/Trust", "Pastel Path"},
    };
    // Evolution comes before Xero when both flags are set, and Pastel is what remains when neither
    // is. The tip of this panel names the kind of interface without the value, unlike the tips of
    // the other panels.
    for (const auto& a : accounts) {
        EvolutionInterface() = a.evolution;
        XeroInterface() = a.xero;
        w.setShowPastelPath(true);
        EXPECT_EQ(w.Panel(3)->text(), QString::fromLatin1(a.text));
        EXPECT_EQ(w.Panel(3)->toolTip(), QString::fromLatin1(a.tip));
    }

    const struct {
        std::int32_t branch;
        const char* text;
    } branches[] = {
        {6, "Branch : Windhoek - Namibia"},
        {0, "Branch : All Branches - All Branches"},
        {99, "Branch : All Branches - All Branches"},
    };
    // An id that is not in the branch table, such as 99, reads the same as 0: all branches, given
    // for both the city and the country. The panel is refreshed by calling ShowBranch() again
    // after each sign-in.
    for (const auto& b : branches) {
        signIn(QStringLiteral("Anna"), 0, b.branch);
        w.ShowBranch(true);
        EXPECT_EQ(w.Panel(4)->text(), QString::fromLatin1(b.text)) << b.branch;
        EXPECT_EQ(w.Panel(4)->toolTip(), QString::fromLatin1(b.text));
        EXPECT_FALSE(w.Panel(4)->isHidden());
    }

    w.ShowActiveUser(true);
    EXPECT_EQ(w.Panel(1)->text(), QStringLiteral("User : Anna"));
    EXPECT_EQ(w.Panel(1)->toolTip(), QStringLiteral("User : Anna"));
    EXPECT_FALSE(w.Panel(1)->isHidden());
    w.ShowActiveUser(false);
    w.ShowBranch(false);
    EXPECT_TRUE(w.Panel(1)->isHidden());
    EXPECT_TRUE(w.Panel(4)->isHidden());
}

namespace {

// A company that also has a settings folder for the file of database sets. The base part is built
// first, so copy() can already be used. The file itself does not exist until write() is called,
// and a test can use that to start without any sets.
struct DatabaseSets : Company {
    DatabaseSets()
    {
        SettingsFolder() = test::scratchFolder();
        file = SettingsFolder() + QStringLiteral("/Database Sets.xml");
    }
    // As the tests below bear out, a record gives in order the set's name, its database path, the
    // Pastel path, a field left empty here, the path of the sync database and the interface code.
    void write(const std::vector<DatabaseSetRecord>& sets) const { WriteDatabaseSetsFile(file, sets); }
    // Gives the texts in menu order as they are now. The menu is filled when it is dropped down,
    // so a test calls ToolbarMain_ButtonDropDown() first.
    QStringList menuEntries(const frmMDIMain& w) const
    {
        QStringList texts;
        for (const QAction* a : w.ToolbarButton(frmMDIMain::DatabaseSetButton)->menu()->actions())
            texts << a->text();
        return texts;
    }
    QString file;
};

} // namespace

TEST(MainWindow, DatabaseSetDropDownFromTheFile)
{
    DatabaseSets f;
    frmMDIMain w;
    w.ToolbarMain_ButtonDropDown(frmMDIMain::DatabaseSetButton);
    // With no sets the arrow still opens, to say why there is nothing to choose.
    const QStringList none{QString::fromLatin1(frmMDIMain::NoDatabaseSetsText)};
    EXPECT_EQ(f.menuEntries(w), none);
    EXPECT_FALSE(w.ToolbarButton(frmMDIMain::DatabaseSetButton)->menu()->actions().front()->isEnabled());
    EXPECT_TRUE(w.DatabaseSetList().empty());

    // The sets are written out of order, one name starts with a small letter and one path has
    // spaces around it, so that the sorting and the trimming both show in the result.
    f.write({{QStringLiteral("Head Office"), QStringLiteral(" /db/ho.mdb "), {}, {}, {}, QStringLiteral("1")},
             {QStringLiteral("branch"), QStringLiteral("/db/br.mdb"), {}, {}, {}, {}},
             {QStringLiteral("Archive"), QStringLiteral("/db/ar.mdb"), {}, {}, {}, {}}});
    w.ToolbarMain_ButtonDropDown(frmMDIMain::DatabaseSetButton);
    EXPECT_EQ(w.LastDropDownButton(), frmMDIMain::DatabaseSetButton);
    // The order ignores case: a plain comparison of characters would put "branch" after "Head
    // Office". The list of records is sorted in the same way, which is why Head Office, written
    // first, is found at index 2 below.
    EXPECT_EQ(f.menuEntries(w), (QStringList{QStringLiteral("Archive"), QStringLiteral("branch"), QStringLiteral("Head Office")}));
    ASSERT_EQ(w.DatabaseSetList().size(), 3u);
    EXPECT_EQ(w.DatabaseSetList()[2].KestraDb, QStringLiteral("/db/ho.mdb"));

    // Opening another drop-down reads the list again, and a missing file keeps it.
    QFile::remove(f.file);
    w.ToolbarMain_ButtonDropDown(frmMDIMain::PosButton);
    EXPECT_EQ(w.LastDropDownButton(), frmMDIMain::PosButton);
    EXPECT_EQ(w.DatabaseSetList().size(), 3u);
    // Dropping down the button of the sets themselves treats the missing file differently from the
    // POS button above: its menu goes back to the single line saying that there are no sets.
    w.ToolbarMain_ButtonDropDown(frmMDIMain::DatabaseSetButton);
    EXPECT_EQ(f.menuEntries(w), none);
}

TEST(MainWindow, ChoosingADatabaseSetAsksForEachOfItsNameInTurn)
{
    DatabaseSets f;
    const QString one = f.copy(QStringLiteral("one.mdb"));
    const QString two = f.copy(QStringLiteral("two.mdb"));
    f.write({{QStringLiteral("Twin"), one, {}, {}, {}, QStringLiteral("1")},
             {QStringLiteral("Twin"), two, {}, {}, {}, QStringLiteral("3")}});
    SetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QStringLiteral("Path"), QStringLiteral("/db/old.mdb"));
    // Holding the old object keeps it alive, so a new one cannot be given the same address and the
    // later comparison really tells whether it was replaced.
    const auto oldParameters = Parameters();
    frmMDIMain w;
    // This reads the sets from the file and notes which button was opened.
    // ToolbarMain_ButtonMenuClick() is given no more than the text of the entry, so the drop-down
    // has to come first.
    w.ToolbarMain_ButtonDropDown(frmMDIMain::DatabaseSetButton);

    // Two sets bear the same name, so the window asks once for each in file order. Refusing both
    // must leave the registry and the loaded parameters untouched. The click below also has spaces
    // around the name, which must not matter.
    test::prompts().expectMsgBox(QStringLiteral("Select Database Set: 'Twin' ?")).answer(ui::vbNo);
    test::prompts().expectMsgBox(QStringLiteral("Select Database Set: 'Twin' ?")).answer(ui::vbNo);
    w.ToolbarMain_ButtonMenuClick(QStringLiteral(" Twin "));
    EXPECT_EQ(registryValue("Path"), QStringLiteral("/db/old.mdb"));
    EXPECT_EQ(Parameters(), oldParameters);
    ASSERT_EQ(test::prompts().recorded().size(), 2u);
    EXPECT_EQ(test::prompts().recorded()[0].icon, ui::Icon::Question);

    const auto user = signIn(QStringLiteral("Anna"), 0, 5);
    test::prompts().expectMsgBox(QStringLiteral("Select Database Set: 'Twin' ?")).answer(ui::vbNo);
    // Yes to the second question picks the second set, with the path of two.mdb and interface code
    // 3. That code leads to the Xero name and flag checked below.
    test::prompts().expectMsgBox(QStringLiteral("Select Database Set: 'Twin' ?")).answer(ui::vbYes);
    w.ToolbarMain_ButtonMenuClick(QStringLiteral("Twin"));
    EXPECT_EQ(registryValue("Path"), two);
    EXPECT_EQ(registryValue("Interface"), QStringLiteral("3"));
    EXPECT_EQ(registryValue("Third Party Interface"), QStringLiteral("Xero"));
    EXPECT_TRUE(XeroInterface());
    // Switching sets signs the old user off and puts another object in its place. The pointer kept
    // from signIn() is what makes the old one still readable here.
    EXPECT_FALSE(user->Active());
    EXPECT_NE(CurrentUser(), user);
    EXPECT_TRUE(w.Panel(3)->isHidden());
    // The reload opened the chosen set's database with fresh objects and left the window signed out.
    EXPECT_EQ(CompanyDatabasePath(), two);
    EXPECT_TRUE(CompanyConnection() && CompanyConnection()->isOpen());
    EXPECT_NE(Parameters(), oldParameters);
    EXPECT_EQ(w.Panel(2)->text(), QStringLiteral("Database Path : ") + two);
    EXPECT_TRUE(w.TimerLogin()->isActive());
    EXPECT_TRUE(w.ToolbarMain()->isHidden());
}

TEST(MainWindow, InterfaceCodeOfTheChosenSet)
{
    // A code settles the interface by itself: 0 means Kestra even where a Pastel path is given.
    // Without a code the path decides, so "/pastel" gives Pastel and an empty path gives Kestra.
    // The type is 1 for the three accounting programs and 0 for Kestra.
    const struct {
        const char* code;
        const char* trust;
        const char* name;
        std::int32_t type;
        bool evolution, xero;
    } cases[] = {
        {"2", "", "PastelEVO", 1, true, false},  {"3", "", "Xero", 1, false, true},
        {"1", "", "Pastel", 1, false, false},    {"0", "/pastel", "Kestra", 0, false, false},
        {"", "/pastel", "Pastel", 1, false, false}, {"", "", "Kestra", 0, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + std::string("/") + c.trust);
        DatabaseSets f;
        f.write({{QStringLiteral("Set"), f.copy(QStringLiteral("set%1.mdb").arg(++n)), QString::fromLatin1(c.trust), {}, {},
                  QString::fromLatin1(c.code)}});
        // The shared values start as the opposite of what is expected, for instance type 1 - 1 = 0
        // where 1 should come out. A value that the choice failed to set would therefore be
        // noticed.
        EvolutionInterface() = !c.evolution;
        XeroInterface() = !c.xero;
        TPInterfaceType() = 1 - c.type;
        frmMDIMain w;
        w.ToolbarMain_ButtonDropDown(frmMDIMain::DatabaseSetButton);
        test::prompts().expectMsgBox(QStringLiteral("Select Database Set: 'Set' ?")).answer(ui::vbYes);
        w.SelectDatabaseSet(QStringLiteral("Set"));
        EXPECT_EQ(registryValue("Third Party Interface"), QString::fromLatin1(c.name));
        EXPECT_EQ(TPInterfaceType(), c.type);
        EXPECT_EQ(EvolutionInterface(), c.evolution);
        EXPECT_EQ(XeroInterface(), c.xero);
        // The path is stored whatever the interface turns out to be: the row with code 0 expects
        // "/pastel" here although its interface is Kestra.
        EXPECT_EQ(registryValue("PastelPath"), QString::fromLatin1(c.trust));
    }
}

TEST(MainWindow, ClosingAsksOnlyOnceTheChartIsFilled)
{
    Company company;
    {
        // Here loading was never marked complete, so closing goes through without a question. The
        // block ends this window's life before the second database and window are made.
        frmMDIMain w;
        EXPECT_TRUE(w.close());
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_TRUE(test::prompts().recorded().empty());
    }
    Company again;
    const auto user = signIn(QStringLiteral("Anna"), 0, 5);
    frmMDIMain w;
    // Set by hand in place of a full start. From here on closing has to ask, and the user is
    // signed off only once the answer is Yes.
    w.ProgramLoadComplete = true;
    test::prompts().expectMsgBox(QStringLiteral("Are you sure you want to exit ?")).withTitle(QStringLiteral("Exit Program")).answer(ui::vbNo);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(user->Active());

    test::prompts().expectMsgBox(QStringLiteral("Are you sure you want to exit ?")).answer(ui::vbYes);
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(user->Active());
    EXPECT_FALSE(w.IsLoaded());
}

TEST(MainWindow, LoginTimerWaitsUntilTheMainWindowItselfIsActive)
{
    Company company;
    // The login command is the sign-in completion: each run shows the sign-in dialog.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Users (UserName, Inactive) VALUES ('anna', False)"));
    int logins = 0;
    // Counts the dialogs and leaves the user as it is, so the test needs no input and can tell
    // exactly when the timer went on to the sign-in.
    clsUser::setSignInDialog([&logins](clsUser&) { ++logins; });
    frmMDIMain w;
    w.TimerLogin()->start();
    // The timer's handler is called directly, so nothing has to wait for the interval. The timer
    // was started only so that its running state shows whether the handler stopped it, which it
    // may do only when it goes on to the login.
    w.TimerLogin_Timer();
    EXPECT_EQ(logins, 0);   // no window of the program is active
    EXPECT_TRUE(w.TimerLogin()->isActive());

    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(QApplication::activeWindow(), &w);
    // With a child window in front the main window is active for Qt, yet the login must still
    // wait. This is the case that a check of the active window alone would miss.
    QMdiSubWindow* child = w.mdiArea()->addSubWindow(new QLabel(QStringLiteral("child")));
    child->show();
    w.mdiArea()->setActiveSubWindow(child);
    w.TimerLogin_Timer();
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(w.TimerLogin()->isActive());

    // Deleted at once because no event loop is running that would clear the closed window away.
    // After that no child is active and the next call of the handler may sign in.
    child->close();
    delete child;
    w.TimerLogin_Timer();
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(w.TimerLogin()->isActive());
}

TEST(MainWindow, SignedInWindowOpensWithinTheScreenWithTheProgramsIcon)
{
    Company company;
    signIn(QStringLiteral("Anna"), PermissionTable()[0].Bit, 6);
    frmMDIMain w;
    w.setLoggedIn(true);
    w.ShowActiveUser(true);
    w.ShowBranch(true);
    test::checkFirstSize(w, QStringLiteral("frmMDIMain"));
    // Opened maximised; restored, at 1024 by 768 where the screen has room, else as large as its room.
    EXPECT_TRUE(w.isMaximized());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w.frameGeometry()));
    EXPECT_GT(w.width(), WindowRoom(w).width());
    w.showNormal();
    // Lets the change from maximised to normal size take effect before the size is read.
    QCoreApplication::processEvents();
    // Width and height are limited separately: room for 1280 by 720 would give 1024 by 720, and
    // room for 1920 by 1000 the full 1024 by 768.
    EXPECT_EQ(w.size(), QSize(1024, 768).boundedTo(WindowRoom(w)));
    // Icons cannot be compared with one another, so both are drawn at the same size and their
    // pixels are compared.
    EXPECT_EQ(w.windowIcon().pixmap(32, 32).toImage(), ProgramIcon().pixmap(32, 32).toImage());
    EXPECT_EQ(w.ImageListCommon.value(QStringLiteral("Logo")).pixmap(32, 32).toImage(),
              ProgramIcon().pixmap(32, 32).toImage());
}

TEST(MainWindow, ToolbarButtonsShowAPictureAndATipButNoCaptionAlsoWithoutAnIconTheme)
{
    Company company;
    for (bool theme : {true, false}) {
        SCOPED_TRACE(theme ? "theme" : "no theme");
        // Points the theme search at a scratch folder, so the pictures have to come from somewhere
        // other than an installed theme. The setting is shared, which is why the pass with the
        // theme runs first.
        if (!theme)
            SetPictureTheme({test::scratchFolder()}, QStringLiteral("breeze"));
        frmMDIMain w;
        w.setLoggedIn(true);
        w.show();
        for (int i = 1; i <= frmMDIMain::ButtonCount; ++i) {
            const QAction* button = w.ToolbarButton(i);
            // An icon object can exist without being able to draw anything, so the picture itself
            // is asked for at a real size.
            EXPECT_FALSE(button->icon().pixmap(24, 24).isNull()) << i;
            EXPECT_TRUE(button->text().isEmpty()) << i;
            EXPECT_FALSE(button->toolTip().isEmpty()) << i;
            const auto* tool = qobject_cast<QToolButton*>(w.ToolbarMain()->widgetForAction(w.ToolbarButton(i)));
            ASSERT_NE(tool, nullptr) << i;
            EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonIconOnly) << i;
        }
        for (const char* key : {"Search", "Right", "Left", "Logo"})
            EXPECT_FALSE(w.ImageListCommon.value(QString::fromLatin1(key)).pixmap(24, 24).isNull()) << key;
    }
}

TEST(AboutWindow, ShowsTheVersions)
{
    Company company;
    // A number is shown with three decimals, so 3.4 becomes 3.400 and 7.402 stays as it is. Text
    // that is not a number, such as beta, is shown unchanged.
    const std::pair<const char*, const char*> versions[] = {
        {"3.4", "Database Version 3.400"}, {"7.402", "Database Version 7.402"}, {"beta", "Database Version beta"}};
    for (const auto& [stored, shownText] : versions) {
        Parameters()->setVersion(QString::fromLatin1(stored));
        frmAbout about;
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quellbay"));
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblHeader"))->text(), QStringLiteral("Quellbay"));
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                  QStringLiteral("Version ") + ProgramVersionText());
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblDBVersion"))->text(), QString::fromLatin1(shownText));
        // No accounting-link library is installed: its version is empty.
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblLedgerlinkVersion"))->text(),
                  QStringLiteral("Ledgerlink.dll Version "));
        EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("btnClose"))->text(), QStringLiteral("Close"));
    }
}

TEST(AboutWindow, CentredOnTheMainWindowsSizeNotItsPlace)
{
    Company company;
    frmMDIMain w;
    w.setGeometry(500, 400, 400, 300);
    frmAbout about;
    // The position is worked out from half the main window's size, 200 and 150, less half the size
    // of the about window. One of 300 by 200 would sit at 50, 50. The main window's own place at
    // 500, 400 does not enter into it.
    EXPECT_EQ(about.pos(), QPoint(200 - about.width() / 2, 150 - about.height() / 2));
    about.show();
    about.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    EXPECT_FALSE(about.isVisible());
}

TEST(MainWindow, OpeningTheDatabaseSetMenuFillsItAndAnEntryChoosesTheSet)
{
    DatabaseSets f;
    const QString headOffice = f.copy(QStringLiteral("ho.mdb"));
    f.write({{QStringLiteral("Head Office"), headOffice, {}, {}, QStringLiteral("/db/sync.mdb"), {}}});
    frmMDIMain w;
    QMenu* menu = w.ToolbarButton(frmMDIMain::DatabaseSetButton)->menu();
    ASSERT_NE(menu, nullptr);
    // Sent by hand in place of opening the menu, which would wait for the user. It shows that the
    // menu's own signals lead to the same filling and choosing as the direct calls in the tests
    // above.
    Q_EMIT menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 1);
    test::prompts().expectMsgBox(QStringLiteral("Select Database Set: 'Head Office' ?")).answer(ui::vbYes);
    menu->actions().front()->trigger();
    EXPECT_EQ(registryValue("Path"), headOffice);
    EXPECT_EQ(registryValue("PathKestraSync"), QStringLiteral("/db/sync.mdb"));
    EXPECT_EQ(registryValue("Third Party Interface"), QStringLiteral("Kestra"));
}

namespace {

// Records which target windows the commands open and with what.
struct Openings {
    QStringList opened;

    // The function keeps a pointer to this object and to the text, so the object must outlive
    // every use of the target and the name has to be a string literal or live as long.
    std::function<void()> record(const char* name)
    {
        return [this, name] { opened << QString::fromLatin1(name); };
    }
    // Clears the list as it returns it, so each check sees only what was opened since the one
    // before. Nothing opened gives an empty text.
    QString take()
    {
        const QString all = opened.join(QLatin1Char(','));
        opened.clear();
        return all;
    }
};

// The settings of a customer browser at the moment it is shown, and whether it was the shared
// default window. The expected values and the recorder fill it by position, so the order of the
// fields must not change without them.
struct BrowserSeen {
    bool NewContract, IsCashContract, Payment, Search, EnableEdit, EnableIsInactive, DisplayActive;
    bool defaultWindow;
    bool operator==(const BrowserSeen&) const = default;
};

// The customer browser as the command showed it.
struct BrowserRecorder {
    std::vector<BrowserSeen> seen;
    // Registers itself as the target on construction and has to stay alive while commands run. The
    // settings are copied into a record at once, because the window may be unloaded right after it
    // was shown.
    BrowserRecorder()
    {
        mainWindowTargets().showCustomerBrowser = [this](frmCustomersKestra& w) {
            seen.push_back({w.NewContract, w.IsCashContract, w.Payment, w.Search, w.EnableEdit, w.EnableIsInactive,
                            w.DisplayActive, &w == &GetCustomerForm()});
        };
    }
};

// Puts a plain label into the main window under the object name of a real one. activeWindowName()
// reports that name, so the commands behave as if the real window were in front.
QMdiSubWindow* activateChild(frmMDIMain& w, const char* name)
{
    auto* widget = new QLabel(QString::fromLatin1(name));
    widget->setObjectName(QString::fromLatin1(name));
    QMdiSubWindow* child = w.mdiArea()->addSubWindow(widget);
    child->show();
    w.mdiArea()->setActiveSubWindow(child);
    return child;
}

// A failed ASSERT leaves this helper only, and the calling test carries on. It also requires the
// function to return nothing.
void showActive(frmMDIMain& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(QApplication::activeWindow(), &w);
}

const QString BranchMessage =
    QStringLiteral("Option only allowed when Branch selected. Please Login with a selected Branch.");

} // namespace

TEST(MainWindowCommands, ToolbarActsOnlyOverTheChartTheMainWindowOrNoActiveWindow)
{
    Company company;
    signIn(QStringLiteral("Anna"), 0, 5);
    Openings o;
    mainWindowTargets().chartJumpToToday = o.record("today");
    signInWindows().posSales = o.record("sales");
    int suppliers = 0;
    mainWindowTargets().showSupplierList = [&suppliers](frmSuppliersKestra& list) {
        ++suppliers;
        EXPECT_FALSE(list.Search);
    };
    // Goes through the four cases of what is in front: no active window, the main window itself,
    // the chart and some other child. The same buttons are pressed in each, so the differences
    // come from the active window alone.
    frmMDIMain w;

    // No active window: the supplier list opens, but the chart cannot be moved.
    ASSERT_EQ(w.activeWindowName(), QString());
    w.ToolbarMain_ButtonClick(4);
    w.ToolbarMain_ButtonClick(2);
    EXPECT_EQ(o.take(), QString());
    EXPECT_EQ(suppliers, 1);

    showActive(w);
    EXPECT_EQ(w.activeWindowName(), QStringLiteral("frmMDIMain"));
    w.ToolbarMain_ButtonClick(4);
    EXPECT_EQ(o.take(), QStringLiteral("today"));

    QMdiSubWindow* chart = activateChild(w, "frmGridItem");
    EXPECT_EQ(w.activeWindowName(), QStringLiteral("frmGridItem"));
    w.ToolbarMain_ButtonClick(4);
    w.ToolbarMain_ButtonClick(5);
    w.ToolbarMain_ButtonClick(2);
    EXPECT_EQ(o.take(), QStringLiteral("today,sales"));
    EXPECT_EQ(suppliers, 2);
    // A drop-down that has just closed may leave no window active: the chart is still in front.
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(w.activeWindowName(), QStringLiteral("frmGridItem"));
    showActive(w);

    // Another child window active: no toolbar button acts; the drop-down entries still do.
    activateChild(w, "frmAddItem");
    EXPECT_EQ(w.activeWindowName(), QStringLiteral("frmAddItem"));
    // Every button is tried, so one added later is covered as well. None may open anything while
    // another child window is in front.
    for (int button = 1; button <= frmMDIMain::ButtonCount; ++button)
        w.ToolbarMain_ButtonClick(button);
    EXPECT_EQ(o.take(), QString());
    EXPECT_EQ(suppliers, 2);
    w.ToolbarMain_ButtonDropDown(frmMDIMain::PosButton);
    w.ToolbarMain_ButtonMenuClick(QStringLiteral("Sales (POS)"));
    EXPECT_EQ(o.take(), QStringLiteral("sales"));

    // The reload closes the chart when it is the active window.
    w.mdiArea()->setActiveSubWindow(chart);
    QPointer<QMdiSubWindow> watched = chart;
    w.unloadWindow(QStringLiteral("frmGridItem"));
    // The window is removed by a delayed deletion, which needs an event loop. Sending those events
    // here carries it out, and the guarded pointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST(MainWindowCommands, ContractAndQuotationCommandsNeedAWorkingBranch)
{
    Company company;
    Openings o;
    std::vector<std::int32_t> modes;
    mainWindowTargets().hireQuotation = [&modes](std::int32_t mode) { modes.push_back(mode); };
    mainWindowTargets().contract = [&o](bool newContract, bool search) {
        o.opened << QStringLiteral("contract %1 %2").arg(newContract).arg(search);
    };
    mainWindowTargets().contractsAllBranches = [&o](bool fromWo) { o.opened << QStringLiteral("all %1").arg(fromWo); };
    BrowserRecorder browsers;
    frmMDIMain w;

    signIn(QStringLiteral("Anna"), 0, AllBranchesId);
    // Five refusals are queued, one for each of buttons 10 and 11 and one for each of the three
    // quotation entries. No window may have been opened by then.
    for (int i = 0; i < 5; ++i)
        test::prompts().expectMsgBox(BranchMessage).withTitle(QStringLiteral("Quellbay")).answer(ui::vbOK);
    w.ToolbarMain_ButtonClick(10);
    w.ToolbarMain_ButtonClick(11);
    w.ToolbarMain_ButtonDropDown(frmMDIMain::QuotationButton);
    for (const char* entry : {"Daily", "Weekly", "Monthly"})
        w.ToolbarMain_ButtonMenuClick(QString::fromLatin1(entry));
    EXPECT_EQ(test::prompts().recorded().at(0).icon, ui::Icon::Exclamation);
    EXPECT_TRUE(browsers.seen.empty());
    EXPECT_TRUE(modes.empty());
    // Searching contracts and listing those of all branches need no working branch, so these two
    // run under the same sign-in without a message. The recorded flags read as contract 0 1: not a
    // new contract, but a search.
    w.ToolbarMain_ButtonClick(12);
    w.ToolbarMain_ButtonClick(13);
    EXPECT_EQ(o.take(), QStringLiteral("contract 0 1,all 0"));

    signIn(QStringLiteral("Anna"), 0, 5);
    w.ToolbarMain_ButtonClick(10);
    w.ToolbarMain_ButtonClick(11);
    // Buttons 10 and 11 both search for a customer for a new contract in the default browser, and
    // differ only in whether it is a cash contract.
    const BrowserSeen cash{true, true, false, true, true, false, true, true};
    BrowserSeen account = cash;
    account.IsCashContract = false;
    EXPECT_EQ(browsers.seen, (std::vector<BrowserSeen>{cash, account}));
    // Its main part does nothing; its entries choose the hire unit.
    w.ToolbarMain_ButtonClick(frmMDIMain::QuotationButton);
    w.ToolbarMain_ButtonDropDown(frmMDIMain::QuotationButton);
    for (const char* entry : {"Weekly", "Monthly", "Daily"})
        w.ToolbarMain_ButtonMenuClick(QString::fromLatin1(entry));
    // Three values and not four, as the press on the main part adds nothing. The hire unit is 0
    // for daily, 1 for weekly and 2 for monthly.
    EXPECT_EQ(modes, (std::vector<std::int32_t>{1, 2, 0}));
}

TEST(MainWindowCommands, CustomerBrowserModesAndTheBusinessTypeEntries)
{
    for (const std::int32_t type : {2, 4, 32}) {
        SCOPED_TRACE(type);
        Company company(type);
        signIn(QStringLiteral("Anna"), 0, 5);
        BrowserRecorder browsers;
        frmMDIMain w;

        // The default window's other properties stay as they were; it is unloaded afterwards.
        QPointer<frmCustomersKestra> before = &GetCustomerForm();
        // These two are set beforehand to show that the button leaves them alone, so both must
        // still be true in the recorded browser.
        before->DisplayActive = true;
        before->IsCashContract = true;
        w.ToolbarMain_ButtonClick(1);
        ASSERT_EQ(browsers.seen.size(), 1u);
        EXPECT_EQ(browsers.seen[0], (BrowserSeen{false, true, false, false, true, false, true, true}));
        EXPECT_TRUE(before.isNull());

        w.ToolbarMain_ButtonDropDown(frmMDIMain::PosButton);
        w.ToolbarMain_ButtonMenuClick(QStringLiteral("Account Payments"));
        ASSERT_EQ(browsers.seen.size(), 2u);
        // The default window changed by hand above has been unloaded, so this is a new one. It is
        // opened to pick a customer for a payment, with editing switched off.
        EXPECT_EQ(browsers.seen[1], (BrowserSeen{false, false, true, true, false, false, true, true}));

        browsers.seen.clear();
        QMenu* menu = w.ToolbarButton(1)->menu();
        ASSERT_EQ(menu != nullptr, type != 2);
        if (!menu)
            continue;
        w.ToolbarMain_ButtonDropDown(1);
        for (QAction* entry : menu->actions())
            w.ToolbarMain_ButtonMenuClick(entry->text());
        // Each entry opens a browser of its own, not the default one.
        std::vector<BrowserSeen> expected{{false, false, false, false, true, false, false, false}};
        // Type 4 has a second entry that opens a browser with EnableIsInactive set. The menu of
        // type 32 also holds Edit Occupants, yet only one customer browser is expected from it.
        if (type == 4)
            expected.push_back({false, false, false, false, true, true, false, false});   // editing as created
        EXPECT_EQ(browsers.seen, expected);
    }
}

TEST(MainWindowCommands, ItemListRefreshesTheChartOnlyWhenTheChartIsActive)
{
    Company company;
    signIn(QStringLiteral("Anna"), PermissionTable()[0].Bit, 5);
    bool changed = false;
    int reloads = 0;
    // The item window's result tells whether anything was changed. The chart is reloaded only if
    // that is true and the chart is also the active window; the first two presses each miss one of
    // the conditions.
    mainWindowTargets().itemSetup = [&changed] { return changed; };
    mainWindowTargets().chartReloadItems = [&reloads] { ++reloads; };
    frmMDIMain w;

    changed = true;
    w.ToolbarMain_ButtonClick(3);   // no chart active
    showActive(w);
    activateChild(w, "frmGridItem");
    changed = false;
    w.ToolbarMain_ButtonClick(3);
    EXPECT_EQ(reloads, 0);
    changed = true;
    w.ToolbarMain_ButtonClick(3);
    EXPECT_EQ(reloads, 1);
}

TEST(MainWindowCommands, PosEntriesOpenTheirWindowsWhateverWindowIsActive)
{
    Company company;
    signIn(QStringLiteral("Anna"), 0, 5);
    Openings o;
    MainWindowTargets& t = mainWindowTargets();
    signInWindows().posSales = o.record("sales");
    t.posDepartures = o.record("departures");
    t.posDeposits = o.record("deposits");
    t.posPayouts = o.record("payouts");
    t.posCreditNote = o.record("creditnote");
    t.posNegativeReceipts = o.record("negative");
    t.posCreditNotePayOut = o.record("creditpayout");
    t.posCashUp = o.record("cashup");
    t.posSupervisor = o.record("supervisor");
    t.posDebitNote = o.record("debitnote");
    t.posHistory = o.record("history");
    t.posAccomPayments = o.record("accom");
    frmMDIMain w;
    showActive(w);
    activateChild(w, "frmAddItem");
    w.ToolbarMain_ButtonDropDown(frmMDIMain::PosButton);
    // Thirteen texts are clicked and twelve windows recorded, as the separator opens nothing. Some
    // targets are named differently from their entries: Payments opens posDepartures and Shift
    // Summary opens posSupervisor.
    for (const char* entry : {"Sales (POS)", "Payments", "Deposits", "Payouts Supplier / Credit Notes",
                              "Accommodation Payments", "POS Credit Note from Invoice", "Receipt Refund", "POS Credit Note Payout/Link", "-",
                              "Shift Cash Up", "Shift Summary", "History", "Supplier Debit Note (Supervisor ONLY!)"})
        w.ToolbarMain_ButtonMenuClick(QString::fromLatin1(entry));
    EXPECT_EQ(o.take(), QStringLiteral("sales,departures,deposits,payouts,accom,creditnote,negative,creditpayout,cashup,"
                                       "supervisor,history,debitnote"));
    EXPECT_TRUE(w.ButtonMenuEntry(frmMDIMain::PosButton, QStringLiteral("Payments"))->isEnabled());
    // The shift history is the shift window's to open once that window is there.
    EXPECT_TRUE(shownEntry(w, frmMDIMain::PosButton, "History"));
    // The window decides about the History entry while it loads, so a second window is built after
    // this target has been set.
    signInWindows().shiftReceipt = o.record("shift");
    frmMDIMain withShiftWindow;
    EXPECT_FALSE(shownEntry(withShiftWindow, frmMDIMain::PosButton, "History"));
}

namespace {

// Notes the calls in a list that belongs to the test, since the object itself is made by the
// registered factory and may be gone before the check. The list must therefore outlive it.
struct FakeStarter : ComponentObject {
    explicit FakeStarter(std::vector<std::int32_t>& calls) : calls(calls) {}
    Variant Invoke(std::int32_t dispatchId, const std::vector<Variant>& arguments) override
    {
        EXPECT_TRUE(arguments.empty());
        calls.push_back(dispatchId);
        return {};
    }
    std::vector<std::int32_t>& calls;
};

} // namespace

TEST(MainWindowCommands, FailingStepsOfAToolbarCommandAreSkippedSilently)
{
    Company company;
    signIn(QStringLiteral("Anna"), 0, 5);
    // Both targets fail with an error of the program's own type. The commands must swallow it,
    // carry on with their next step and show no message, which the last check of the test
    // confirms.
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra&) {
        throw Error(3021, QStringLiteral("Either BOF or EOF is True"));
    };
    mainWindowTargets().userList = [](const QString& caption) {
        EXPECT_EQ(caption, QStringLiteral("Registered Users"));
        throw Error(5, QStringLiteral("Invalid procedure call or argument"));
    };
    frmMDIMain w;
    QPointer<frmCustomersKestra> browser = &GetCustomerForm();
    w.ToolbarMain_ButtonClick(1);
    w.ToolbarMain_ButtonClick(9);
    // The unload after the failed showing still ran.
    EXPECT_TRUE(browser.isNull());

    // No Tallyway starter class: the button does nothing.
    w.ToolbarMain_ButtonClick(15);
    std::vector<std::int32_t> calls;
    // Registered under the class id in small letters. The button is then expected to create the
    // object and make one call, with dispatch id 1 and no arguments.
    registerComponentClass(TallywayStarterClassId.toLower(),
                           [&calls] { return std::make_unique<FakeStarter>(calls); });
    w.ToolbarMain_ButtonClick(15);
    EXPECT_EQ(calls, (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(test::prompts().recorded().empty());
}

TEST(MainWindowCommands, CompanionProgramStartsWhenItsFileExists)
{
    Company company;
    signIn(QStringLiteral("Anna"), 0, 5);
    frmMDIMain w;
    const QString program = frmMDIMain::ClientProgramDefaultPath();
    // The script below leaves this file beside itself when it runs. Its presence is the only sign
    // the test has that the program was started.
    const QString started = QFileInfo(program).absolutePath() + QStringLiteral("/clients-started");
    w.ToolbarMain_ButtonClick(8);   // not installed: nothing

    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/clients-started\"\n");
    // The file must be complete and closed before it is started: text still in the buffer would be
    // missing, and Linux refuses to run a file that is open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    w.ToolbarMain_ButtonClick(8);
    // The program runs as a process of its own, so its file may appear a little later. The loop
    // looks up to 100 times, 50 milliseconds apart, and so gives up after about five seconds.
    for (int i = 0; i < 100 && !QFileInfo::exists(started); ++i)
        QThread::msleep(50);
    EXPECT_TRUE(QFileInfo::exists(started));
}

TEST(MainWindowCommands, FileMenuLogsInAndExits)
{
    Company company;
    ExecuteCompanySql(QStringLiteral("INSERT INTO Users (UserName, Inactive) VALUES ('anna', False)"));
    int dialogs = 0;
    clsUser::setSignInDialog([&dialogs](clsUser&) { ++dialogs; });
    frmMDIMain w;
    w.findChild<QAction*>(QStringLiteral("mnuLogin"))->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(SessionSignIn());
    // The dialog here only counts and accepts nobody, so the window has to stay in its signed-out
    // state although the login command ran.
    EXPECT_TRUE(w.ToolbarMain()->isHidden());

    w.show();
    // Loading was not marked complete in this test, so the exit closes the window without a
    // question and no answer has to be queued.
    w.mnuExit_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.IsLoaded());
}
