// A restaurant's first day on the delivered database, set up as its installer and its users do:
// the installer writes what no window holds (the restaurant installation's business type, and
// the company's number of tables), everything else goes through the windows. On the restaurant
// installation the administrator anna does the first day's set-up, shows slips on the screen,
// makes the menu category "Mains", the menu item "Burger" and the gratuity charge "TIP" in the
// charge window, and the waiter wes, whose Accept waits (and says why) until his gratuity charge
// is typed. A supervisor works at a till installation on the same database: there anna makes
// sam, who opens his shift with wes in it. Back on the restaurant installation wes signs in and
// sees the ten tables, takes a party to table 4, orders two burgers, sends the kitchen slip,
// prints the bill of 170.00, is paid 200.00 cash with a tip of 15.00 and gives 15.00 change, the
// receipt's due taking the tip, and leaves an empty take-away, which is not kept. His shift
// cash-up lists table 4, the money count takes 185.00 and the cash-up signs him out with his
// shift closed at 185.00.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "ProgramStart.h"

#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/windows/frmAddUser.h"
#include "controls/ctlFlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/system/DatabasePassword.h"
#include "platform/system/RegistryStore.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

const QString BranchName = QStringLiteral("Stellenbosch,  Winelands");

// What the installer writes for this workstation before the program starts on it.
void installAs(std::int32_t businessType)
{
    RegistryStore store(HKEY_LOCAL_MACHINE);
    store.createKey(QStringLiteral("SOFTWARE\\Quellbay"));
    store.setValue(QStringLiteral("SOFTWARE\\Quellbay"), RegistryValue::fromNumber(QStringLiteral("BusinessType"),
                                                                                   static_cast<std::uint32_t>(businessType)));
}

// The company's number of restaurant tables, which no window holds: the installer writes it into
// the company database's parameter row before the first start.
void installTables(const QString& database, int tables)
{
    const db::ConnectionPtr c = db::openFileDatabase(database, databasePassword());
    EXPECT_EQ(c->execute(QStringLiteral("UPDATE Parameter SET TableCount = %1").arg(tables)), 1);
}

// The program is closed on one workstation; the next journey starts it as another would.
void closeProgram()
{
    EndQuellbay();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QApplication::processEvents();
}

bool loginOffered(QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); }

void touch(Journey& j, QWidget& w, const QString& name) { j.click(*static_cast<ctlTSButton&>(j.find(w, name)).chkTSButton); }

ctlTSButtonGrid& gridOf(Journey& j, QWidget& w, const QString& name) { return static_cast<ctlTSButtonGrid&>(j.find(w, name)); }

void pressGrid(Journey& j, QWidget& w, const QString& grid, std::size_t position)
{
    j.click(*gridOf(j, w, grid).btnTSButton.at(position)->chkTSButton);
}

// The date check of a start on a database that has its items, then the sign-in dialog.
void queueStart(Journey& j, const QString& what)
{
    j.when(QStringLiteral("frmDateCheck"), what + QStringLiteral(": date check"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Next"));
    });
}

void queueSignIn(Journey& j, const QString& what, const QString& password)
{
    j.when(QStringLiteral("frmAuth"), what, [&j, password](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), password);
        j.click(w, QStringLiteral("Log In"));
    });
}

void queueLogOff(Journey& j, const QString& what)
{
    j.when(QStringLiteral("frmGridItem"), what, [&j](QWidget& w) { j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")}); });
}

// The next user signs in: with File > Login, unless the main window's login timer has opened the
// sign-in already.
void queueLogin(Journey& j, const QString& what)
{
    j.whenAny(QString(), what, [&j](QWidget& w) {
        if (loginOffered(w))
            j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    }, 5000);
}

// A charge through Edit > Charges; `more` fills what the charge needs beyond its code and price.
void queueCharge(Journey& j, const QString& code, const QString& description, const QString& price,
                 const std::function<void(QWidget&)>& more)
{
    j.when(QStringLiteral("frmGridItem"), code + QStringLiteral(": charges"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")});
    });
    j.when(QStringLiteral("frmSetupRates"), code + QStringLiteral(": charge list"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddRate"), code + QStringLiteral(": new charge"), [&j, code, description, price, more](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtCode")), code);
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), description);
        if (!price.isEmpty())
            j.typeInto(j.boxBeside(w, QStringLiteral("Rate Incl")), price);
        more(w);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupRates"), code + QStringLiteral(": charge listed"), [&j, code](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Rates WHERE Code = '%1'").arg(code)).toInt32(), 1);
        j.click(w, QStringLiteral("Close"));
    });
}

// The restaurant installation: the first day, the slips on the screen, the menu and the waiter.
void queueRestaurantSetUp(Journey& j)
{
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("print location"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Print Location")});
    });
    j.when(QStringLiteral("frmShiftPrintLocation"), QStringLiteral("slips on the screen"), [&j](QWidget& w) {
        auto& demo = static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkDemoPrint")));
        if (!demo.isChecked())
            j.click(demo);
        j.screenshot(w, QStringLiteral("slips shown on the screen"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu categories"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Menu Categories")});
    });
    j.when(QStringLiteral("frmSetupMenuCategories"), QStringLiteral("no category yet"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddMenuCategory"), QStringLiteral("new menu category"), [&j](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Code")), QStringLiteral("main"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Description")), QStringLiteral("Mains"));
        j.screenshot(w, QStringLiteral("menu category typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupMenuCategories"), QStringLiteral("category listed"), [&j](QWidget& w) {
        EXPECT_TRUE(j.rowsShown(w).join(u'\n').contains(QStringLiteral("MAIN | Mains"))) << j.rowsShown(w).join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("menu category listed"));
        j.click(w, QStringLiteral("Close"));
    });
    // The menu item: its type and its menu category on the charge window's Properties tab.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("charges for the menu"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")});
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charge list"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("new menu item"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtCode")), QStringLiteral("BURG"));
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("Burger"));
        // The company allows no tax of its own: the first taxed code chosen ticks the charge's
        // hidden "Allow" box, which fills the list again with entry 0 chosen; chosen again, it holds.
        j.choose(j.boxBeside(w, QStringLiteral("Sales Tax Code")), QStringLiteral("1 - VAT (15%)"), 2);
        j.typeInto(j.boxBeside(w, QStringLiteral("Rate Incl")), QStringLiteral("85"));
        j.screenshot(w, QStringLiteral("burger's price"));
        j.clickTab(w, QStringLiteral("Properties"));
        for (QCheckBox* box : w.findChildren<QCheckBox*>(QStringLiteral("chkItem")))
            if (box->text() == QStringLiteral("Menu Item"))
                j.click(*box);
        j.click(j.find(w, QStringLiteral("btnBrowsePosCategory")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("menu categories offered"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("POS Menu Categories"));
        j.screenshot(w, QStringLiteral("menu categories offered"));
        j.clickCell(w, QStringLiteral("MAIN"));
        j.click(w, QStringLiteral("Accept"));
    });
    // Back in the charge window, which accepts once its category is shown.
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("burger in its category"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("POS Category:"))), QStringLiteral("MAIN"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPOSCategoryDescription"))), QStringLiteral("Mains"));
        j.screenshot(w, QStringLiteral("burger is a menu item of the mains"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("burger listed"), [&j](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Rates WHERE Code = 'BURG' AND MenuItem = True AND "
                                              "POSCategory = 'MAIN' AND Rate = 85"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Close"));
    });
    // The waiters' tips are booked under a charge without tax.
    queueCharge(j, QStringLiteral("TIP"), QStringLiteral("Gratuity"), QString(), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Sales Tax Code"))), QStringLiteral("0 - Tax Type 0 (0%)"));
        j.screenshot(w, QStringLiteral("gratuity charge without tax"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("users for the waiter"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users"), [&j](QWidget& w) { j.click(w, QStringLiteral("Add")); });
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("new waiter"), [&j](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("wes"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("wes1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Wes"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Botha"));
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), BranchName);
        j.clickTab(w, QStringLiteral("Permissions"));
        auto& user = static_cast<frmAddUser&>(w);
        QCheckBox* waiter = nullptr;
        for (int r = 0; r < user.Flex->Rows(); ++r)
            if (user.Flex->TextMatrix(r, 1) == QStringLiteral("Profile R"))
                waiter = user.chkPermission[static_cast<std::size_t>(r)];
        ASSERT_NE(waiter, nullptr) << "the restaurant's rights are offered";
        j.click(*waiter);
        // Accept waits for the gratuity charge, and says so.
        EXPECT_FALSE(user.btnAccept->isEnabled());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblAcceptReason"))),
                  QStringLiteral("A restaurant or bar user needs a Gratuity Charge (Restaurant page)."));
        j.screenshot(w, QStringLiteral("waiter's Accept waits"));
        j.clickTab(w, QStringLiteral("Restaurant"));
        j.typeInto(j.find(w, QStringLiteral("txtGratuityRateCode")), QStringLiteral("TIP"));
        EXPECT_TRUE(user.btnAccept->isEnabled());
        EXPECT_TRUE(j.find(w, QStringLiteral("lblAcceptReason")).isHidden());
        j.screenshot(w, QStringLiteral("waiter's gratuity charge"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("waiter listed"), [&j](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'wes' AND GratuityRateCode = 'TIP'"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Close"));
    });
    queueLogOff(j, QStringLiteral("anna leaves the restaurant installation"));
    // The workstation is closed at the sign-in, whichever way it is offered.
    j.whenAny(QStringLiteral("frmAuth"), QStringLiteral("sign-in left open"), [&j](QWidget& w) { j.click(w, QStringLiteral("Cancel")); }, 3000);
}

// The till installation: anna makes the supervisor sam, who opens his shift with wes in it.
void queueSupervisorShift(Journey& j)
{
    queueStart(j, QStringLiteral("till installation"));
    queueSignIn(j, QStringLiteral("anna at the till installation"), QStringLiteral("anna1"));
    j.when(QStringLiteral("frmSelectAdminBranch"), QStringLiteral("anna's branch"), [&j](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboBranches")), BranchName);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("users for the supervisor"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users at the till"), [&j](QWidget& w) { j.click(w, QStringLiteral("Add")); });
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("new supervisor"), [&j](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("sam"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("sam1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Sam"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Nel"));
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), BranchName);
        j.clickTab(w, QStringLiteral("Permissions"));
        j.choose(j.find(w, QStringLiteral("cboProfiles")), QStringLiteral("Supervisor Cashup"));
        j.screenshot(w, QStringLiteral("supervisor typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("supervisor listed"), [&j](QWidget& w) { j.click(w, QStringLiteral("Close")); });
    queueLogOff(j, QStringLiteral("anna leaves the till"));
    queueLogin(j, QStringLiteral("sam's sign-in"));
    queueSignIn(j, QStringLiteral("sam signs in"), QStringLiteral("sam1"));
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor opens his shift"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Supervisor Open Shift"));
        j.clickCell(w, QStringLiteral("wes (Restaurant)"));
        j.click(w, QStringLiteral("Add User"));
        j.screenshot(w, QStringLiteral("wes in sam's shift"));
        j.click(w, QStringLiteral("Accept"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
        j.screenshot(w, QStringLiteral("supervisor shift open"));
        j.click(w, QStringLiteral("Close"));
    });
    j.whenAny(QStringLiteral("frmAuth"), QStringLiteral("sam left"), [&j](QWidget& w) { j.click(w, QStringLiteral("Cancel")); }, 3000);
}

// The restaurant installation again: wes's day.
void queueWaitersDay(Journey& j)
{
    queueStart(j, QStringLiteral("restaurant installation again"));
    queueSignIn(j, QStringLiteral("wes signs in"), QStringLiteral("wes1"));
    // The tables window fills the screen before its buttons are laid out.
    const auto laidOut = [&j](QWidget& w) { return gridOf(j, w, QStringLiteral("bgTSGrid")).btnTSButton.size() >= 10; };
    j.whenReady(QStringLiteral("frmRestTrns"), QStringLiteral("tables"), laidOut, [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Table Summary"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblUserName"))), QStringLiteral("Username : wes"));
        ctlTSButtonGrid& grid = gridOf(j, w, QStringLiteral("bgTSGrid"));
        ASSERT_EQ(grid.Count(), 10) << "the tables the installer set";
        EXPECT_EQ(grid.Item(3)->Caption(), QStringLiteral("4"));
        j.screenshot(w, QStringLiteral("ten free tables"));
        pressGrid(j, w, QStringLiteral("bgTSGrid"), 3);
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("table 4"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTableNum"))), QStringLiteral("4"));
        touch(j, w, QStringLiteral("btnUp"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblNumberOfPersons"))), QStringLiteral("2"));
        j.screenshot(w, QStringLiteral("table 4 for two"));
        j.click(w, QStringLiteral("New Transaction"));
    });
    j.when(QStringLiteral("frmRestSplitBills"), QStringLiteral("bill's description"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("order"), [&j](QWidget& w) {
        ctlTSButtonGrid& menu = gridOf(j, w, QStringLiteral("bgItems"));
        ASSERT_EQ(menu.Count(), 1);
        EXPECT_EQ(menu.Item(0)->Caption(), QStringLiteral("Mains"));
        j.screenshot(w, QStringLiteral("the menu"));
        pressGrid(j, w, QStringLiteral("bgItems"), 0);
        ASSERT_EQ(menu.Count(), 1);
        EXPECT_EQ(menu.Item(0)->Caption(), QStringLiteral("Burger"));
        pressGrid(j, w, QStringLiteral("bgItems"), 0);
        pressGrid(j, w, QStringLiteral("bgItems"), 0);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotal"))).trimmed(), QStringLiteral("170.00"));
        j.screenshot(w, QStringLiteral("two burgers"));
        touch(j, w, QStringLiteral("btnPrintKitchen"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("kitchen slip"), [&j](QWidget& w) {
        expectShown(w, {"Burger"});
        j.screenshot(w, QStringLiteral("kitchen slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("sent to the kitchen"), [&j](QWidget& w) {
        touch(j, w, QStringLiteral("btnPrintBill"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("bill"), [&j](QWidget& w) {
        expectShown(w, {"Burger", "170.00"});
        j.screenshot(w, QStringLiteral("bill"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("bill printed"), [&j](QWidget& w) {
        touch(j, w, QStringLiteral("btnPaymentMethod"));
    });
    j.when(QStringLiteral("frmRestSetPaymentMethod"), QStringLiteral("payment methods"), [&j](QWidget& w) {
        ctlTSButtonGrid& methods = gridOf(j, w, QStringLiteral("bgPaymentMethods"));
        ASSERT_GE(methods.Count(), 1);
        EXPECT_EQ(methods.Item(0)->Caption(), QStringLiteral("CASH"));
        j.screenshot(w, QStringLiteral("payment methods"));
        pressGrid(j, w, QStringLiteral("bgPaymentMethods"), 0);
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("cash chosen"), [&j](QWidget& w) {
        touch(j, w, QStringLiteral("btnCashUp"));
    });
    j.when(QStringLiteral("frmRestSetPayment"), QStringLiteral("settlement"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPaymentDue"))), QStringLiteral("170.00"));
        j.click(j.find(w, QStringLiteral("txtGratuity")));
        for (const char* key : {"btn1", "btn5"})
            touch(j, j.find(w, QStringLiteral("bgKeyPad")), QString::fromLatin1(key));
        j.click(j.find(w, QStringLiteral("txtCashAmount")));
        for (const char* key : {"btn2", "btn0", "btn0"})
            touch(j, j.find(w, QStringLiteral("bgKeyPad")), QString::fromLatin1(key));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPaymentDue"))), QStringLiteral("185.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblChange"))), QStringLiteral("15.00"));
        j.screenshot(w, QStringLiteral("15.00 tip, 200 cash, 15.00 change"));
        touch(j, w, QStringLiteral("btnAccept"));
    });
    // The receipt's due takes the tip line that settling adds, as its change does.
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("receipt"), [&j](QWidget& w) {
        expectShown(w, {"185.00", "200.00", "15.00"});
        j.screenshot(w, QStringLiteral("receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("table 4 settled"), [&j](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TableNum = 4 AND Status = False "
                                              "AND Price1 = 185 AND Price2 = 15 AND CashAmount = 185 AND ChangeAmount = 15"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Ok"));
    });
    // An empty take-away accepted is not kept: it lists nowhere and holds up nothing.
    j.when(QStringLiteral("frmRestTrns"), QStringLiteral("table 4 free again"), [&j](QWidget& w) {
        EXPECT_EQ(gridOf(j, w, QStringLiteral("bgTSGrid")).Item(3)->Caption(), QStringLiteral("4"));
        j.screenshot(w, QStringLiteral("table 4 free again"));
        j.click(w, QStringLiteral("Take Aways"));
        j.click(w, QStringLiteral("New Takeaway"));
    });
    j.whenAny(QStringLiteral("frmRestSplitBills"), QStringLiteral("take-away's name"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    }, 3000);
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("empty take-away"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("empty take-away"));
        touch(j, w, QStringLiteral("btnAccept"));
    });
    j.when(QStringLiteral("frmRestTrns"), QStringLiteral("no take-away kept"), [&j](QWidget& w) {
        EXPECT_EQ(gridOf(j, w, QStringLiteral("bgTSGrid")).Count(), 0);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE OrderType = -1")).toInt32(), 0);
        j.screenshot(w, QStringLiteral("no take-away listed"));
        j.click(w, QStringLiteral("Table Sittings"));
        j.click(w, QStringLiteral("Shift Cash Up"));
    });
    j.when(QStringLiteral("frmRestShiftCashUp"), QStringLiteral("shift cash-up"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftTotal1"))), QStringLiteral("185.00"));
        j.clickCell(w, QStringLiteral("Table: 4"));
        EXPECT_TRUE(j.rowsShown(w).join(u'\n').contains(QStringLiteral("x2 BURG - Burger"))) << j.rowsShown(w).join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("shift cash-up"));
        j.click(w, QStringLiteral("Money Count"));
    });
    j.when(QStringLiteral("frmMoneyCount"), QStringLiteral("money count"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtOtherAmount")), QStringLiteral("185.00"));
        j.screenshot(w, QStringLiteral("money counted"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmRestShiftCashUp"), QStringLiteral("counted"), [&j](QWidget& w) { j.click(w, QStringLiteral("Cash Up")); });
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("sure to cash up"), [&j](QWidget& w) {
        EXPECT_EQ(static_cast<frmPOSDialogBox&>(w).PosPrompt, QStringLiteral("Are you sure you want to cash up your shift?"));
        j.click(w, QStringLiteral("Yes"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("shift summary"), [&j](QWidget& w) {
        expectShown(w, {"Table: 4", "185.00"});
        j.screenshot(w, QStringLiteral("shift summary"));
        j.pressEscape(w);
    });
    j.whenAny(QStringLiteral("frmAuth"), QStringLiteral("wes signed out"), [&j](QWidget& w) { j.click(w, QStringLiteral("Cancel")); }, 3000);
}

TEST(Journeys, RestaurantDayFromTheDeliveredDatabase)
{
    ProgramUnderTest program;
    // The installer's two settings: the restaurant installation, and the company's tables.
    installAs(business::Restaurant);
    installTables(program.databasePath(), 10);
    Journey setUp(QStringLiteral("restaurant-day"));
    queueRestaurantSetUp(setUp);
    program.start(setUp);
    ASSERT_FALSE(setUp.failed());
    closeProgram();

    installAs(business::Till);
    Journey supervisor(QStringLiteral("restaurant-day-supervisor"));
    queueSupervisorShift(supervisor);
    program.start(supervisor);
    ASSERT_FALSE(supervisor.failed());
    closeProgram();

    installAs(business::Restaurant);
    Journey day(QStringLiteral("restaurant-day-waiter"));
    queueWaitersDay(day);
    program.start(day);
    ASSERT_FALSE(day.failed());
    EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                          "Status = False AND ShiftTotal = 185 AND SupervisorShiftNumber = 'SUP00001'"))
                  .toInt32(),
              1);
    EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'wes' AND Active = False")).toInt32(), 1);
}

} // namespace
} // namespace qb::journey
