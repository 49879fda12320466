// The restaurant front end: after the first day's set-up of a restaurant installation and its
// administrator anna, the waiter "wes" is made with the "Profile R" right and joins the running supervisor shift (seeded, with
// his open shift and a party at table 5). He signs in and sees the tables, opens table 5, takes
// it to 2 persons and moves it to table 3, which the tables then show. Then he touches the free
// table 7 and starts its first bill: in the order window he opens the mains, presses a burger
// twice (one group), chips and a steak, gives the second burger extra cheese with "+", sends the
// kitchen slip and prints the bill (both shown on screen), and accepts. Table 7 shows the bill;
// reopened, the order shows its lines. He pays it in cash: 400.00 typed on the keypad for 351.50
// due gives 48.50 change, the receipt is shown and table 7 is free again. His "Shift Cash Up" is
// refused while Pieter's empty bill at table 3 is open; he cancels that bill, then cashes up: the
// shift's transactions, table 7's items, the money count, the shift summary, and he is signed out.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "restaurant/windows/frmRestTrn/frmRestTrn.h"
#include "restaurant/windows/frmRestTrns.h"

#include "controls/ctlFlexGrid.h"
#include "controls/frmPOSDialogBox.h"
#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/modDataAccess.h"
#include "core/windows/frmAddUser.h"
#include "platform/system/RegistryStore.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The waiter's open shift under the running supervisor shift, and his party at table 5 with one
// open bill.
void seedWesAtWork()
{
    // The tables window shows one button per table, so this count must be in place before wes
    // signs in; his first step asserts ten buttons.
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET TableCount = 10"));
    // The statements from here on find wes by UserName because his UserId is given when the
    // program saves him and is not known to the test.
    ExecuteCompanySql(QStringLiteral("UPDATE Users SET Profile = 1 WHERE UserName = 'wes'"));
    // Two values here are repeated below and must stay in step: 99 is the SupervisorId of the
    // child row, and SUP00001 is the SupervisorShiftNumber of wes's own shift.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionSupervisorShift ([Number], UserId, Status) "
                                     "VALUES ('SUP00001', 99, False)"));
    // INSERT ... SELECT adds no row when wes does not exist, so the seeding has to run after the
    // step that saves him.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) "
                                     "SELECT 99, UserId FROM Users WHERE UserName = 'wes'"));
    // Status True marks the shift as open. The last step of the journey looks for this same
    // SFT00001 with Status False and the day's total.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, SupervisorShiftNumber, Status) "
                                     "SELECT 'SFT00001', UserId, 'SUP00001', True FROM Users WHERE UserName = 'wes'"));
    // An open bill without any lines, which is why it can later be cancelled but not paid. The
    // fixed id 501 lets the checks find the row again after its table number has changed.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, ShiftNumber, Status, OrderType, TableNum, "
                                     "TransactionName, PaymentType) VALUES (501, 'SFT00001', True, 0, 5, '#1 Pieter', 0)"));
    // One person is seeded, so that a single press of btnUp gives the 2 the journey expects.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TableSittings (Id, TableNumber, NumberOfPersons) VALUES (41, 5, 1)"));
    // Ties bill 501 to sitting 41. The table number itself is held twice, in
    // TableSittings.TableNumber and in TransactionHeader.TableNum, so moving the party has to
    // change both rows.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TableSittingTransactions (TableSittingId, TransactionId, Description) "
                                     "VALUES (41, 501, '#1 Pieter')"));
    // The menu: two categories, the extras, and their charges at prices with VAT.
    ExecuteCompanySql(QStringLiteral("INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES "
                                     "('DES', 'Desserts', False), ('MAIN', 'Mains', False), ('XTR', 'Extras', True)"));
    // The prices lead to the totals checked later: 2 x 85 + 32 + 149.5 = 351.50. The extras cost
    // 0, so adding cheese to a burger leaves that total as it is. Changing a price here means
    // changing the amounts in the order, payment, receipt and shift cash-up steps.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax, POSCategory, "
                                     "Blocked, MenuItem, Item) VALUES "
                                     "('BURG', 'Burger', 85, 1, True, 'MAIN', False, True, False), "
                                     "('CHIPS', 'Chips', 32, 1, True, 'MAIN', False, True, False), "
                                     "('STEAK', 'Steak', 149.5, 1, True, 'MAIN', False, True, False), "
                                     "('MALVA', 'Malva pudding', 45, 1, True, 'DES', False, True, False), "
                                     "('CHEESE', 'Extra cheese', 0, 1, True, 'XTR', False, True, False), "
                                     "('ONION', 'Onion', 0, 1, True, 'XTR', False, True, False)"));
    // Slips are shown on the screen rather than printed.
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    // The kitchen slip, the bill, the receipt and the shift summary are each awaited as a
    // frmCRViewer window, so the journey depends on this setting.
    ini.WriteValue(QStringLiteral("General"), QStringLiteral("DemoPrint"), QStringLiteral("True"));
}

// The click goes to the inner chkTSButton, not to the ctlTSButton around it. The cast is
// unchecked, so the name must belong to a ctlTSButton.
void touch(Journey& j, QWidget& w, const QString& name) { j.click(*static_cast<ctlTSButton&>(j.find(w, name)).chkTSButton); }

// The position counts from 0 in whatever bgItems holds at that moment. The same grid shows
// categories first and then the items of the pressed category, so one number can mean a category
// in one call and a charge in the next.
void pressItem(Journey& j, QWidget& w, std::size_t position)
{
    j.click(*static_cast<ctlTSButtonGrid&>(j.find(w, QStringLiteral("bgItems"))).btnTSButton.at(position)->chkTSButton);
}

// Returns the live control, not a snapshot: a caller may keep the reference and read Count and
// Item again after a press has changed the buttons.
ctlTSButtonGrid& gridOf(Journey& j, QWidget& w, const QString& name)
{
    return static_cast<ctlTSButtonGrid&>(j.find(w, name));
}

// Types a number on the touch keyboard and accepts it.
void touchType(Journey& j, QWidget& keyboard, const QString& digits)
{
    // Each character names its key, so "3" clicks the widget key3. An empty string clicks no key
    // and goes straight to Accept, which is how the new bill's description is left blank.
    for (const QChar c : digits)
        j.click(j.find(keyboard, QStringLiteral("key") + QString(c)));
    j.click(keyboard, QStringLiteral("Accept"));
}

// The steps are first queued and then played by program.start at the end. Their order is the
// script: the same windows come up several times, and which action applies depends on the place in
// the queue. The lambdas capture the journey and other locals by reference, which holds because
// those outlive the call to start.
TEST(Journeys, RestaurantTables)
{
    ProgramUnderTest program;
    RegistryStore store(HKEY_LOCAL_MACHINE);
    store.createKey(QStringLiteral("SOFTWARE\\Quellbay"));
    // Written before program.start, as the installer would have done, so that the program comes up
    // as a restaurant installation.
    store.setValue(QStringLiteral("SOFTWARE\\Quellbay"),
                   RegistryValue::fromNumber(QStringLiteral("BusinessType"), business::Restaurant));
    Journey j(QStringLiteral("restaurant"));

    queueFirstDaySetUp(j);
    // The first user is the administrator; the waiter comes second.
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the waiter"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users"), [&](QWidget& w) { j.click(w, QStringLiteral("Add")); });
    // An ASSERT that fails inside a step returns from that lambda alone, so here the window would
    // be left without Accept and wes would not be saved.
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("new waiter"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("wes"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("wes1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Wes"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Botha"));
        // The two spaces after the comma belong to the branch's text and have to be kept for the
        // entry to match.
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), QStringLiteral("Stellenbosch,  Winelands"));
        j.clickTab(w, QStringLiteral("Permissions"));
        // The cast gives access to the permission grid and its check boxes, which are matched by
        // index: the box for grid row r is chkPermission[r], and column 1 of the row holds the
        // right's name.
        auto& user = static_cast<frmAddUser&>(w);
        int row = -1;
        for (int r = 0; r < user.Flex->Rows(); ++r) {
            if (user.Flex->TextMatrix(r, 1) == QStringLiteral("Profile R"))
                row = r;
        }
        // Stops before the conversion below, where a row of -1 would turn into a huge index.
        ASSERT_GE(row, 0) << "the restaurant's rights are offered";
        j.click(*user.chkPermission[static_cast<std::size_t>(row)]);
        j.screenshot(w, QStringLiteral("waiter's right"));
        // A waiter's tips are booked under a charge.
        j.clickTab(w, QStringLiteral("Restaurant"));
        // Must come before Accept, which stays disabled for a restaurant user until a gratuity
        // charge is given. DEL is not one of the charges in seedWesAtWork, and those are inserted
        // only after this step.
        j.typeInto(j.find(w, QStringLiteral("txtGratuityRateCode")), QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("waiter listed"), [&](QWidget& w) {
        // Exactly one row: the seeding that follows selects wes's UserId by this name, so none
        // would leave him without a shift and two would give two shifts.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'wes'")).toInt32(), 1);
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("anna logs off"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    // Serves twice as the sign that nobody is signed in: after anna logs off and after wes's
    // cash-up.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed off"), loginOffered, [&](QWidget& w) {
        // This is the one moment that fits: wes has been saved, so his UserId can be looked up,
        // and he has not signed in yet, so the program meets his shift, table and menu at sign-in.
        seedWesAtWork();
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("wes signs in"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("wes1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.whenAny(QStringLiteral("frmSelectAdminBranch"), QStringLiteral("wes's branch"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    }, 3000);
    j.when(QStringLiteral("frmRestTrns"), QStringLiteral("tables"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Table Summary"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblUserName"))), QStringLiteral("Username : wes"));
        ctlTSButtonGrid& grid = gridOf(j, w, QStringLiteral("bgTSGrid"));
        ASSERT_EQ(grid.Count(), 10);
        // Grid positions count from 0, so table 5 is Item(4). A taken table shows its number, its
        // bills in brackets and its persons; a free one shows the bare number, and later checks
        // use that difference to tell whether a table is free.
        EXPECT_EQ(grid.Item(4)->Caption(), QStringLiteral("Table : 5\r\n\r\n[#1 Pieter]\r\n\r\nPersons : 1"));
        j.screenshot(w, QStringLiteral("tables"));
        j.click(*grid.btnTSButton.at(4)->chkTSButton);
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("table 5"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTableNum"))), QStringLiteral("5"));
        j.click(*static_cast<ctlTSButton&>(j.find(w, QStringLiteral("btnUp"))).chkTSButton);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblNumberOfPersons"))), QStringLiteral("2"));
        // Changes what the next press on a bill does: it now asks about renaming or moving.
        // Without this press the bill's button opens the order, as it does later for table 7.
        j.click(w, QStringLiteral("Rename/Move"));
        j.click(*gridOf(j, w, QStringLiteral("bgTableTransactions")).btnTSButton.at(0)->chkTSButton);
    });
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("rename or move"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("rename or move"));
        // "No" takes the moving branch: the next window asks for a table number, not for a new
        // name.
        j.click(w, QStringLiteral("No"));
    });
    j.when(QStringLiteral("frmRestSplitBills"), QStringLiteral("new table"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("new table number"));
        // The same frmRestSplitBills window takes a table number here and a bill's description
        // further on.
        touchType(j, w, QStringLiteral("3"));
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("moved"), [&](QWidget& w) {
        // The sitting window stays with the party after the move, so it now shows the new table.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTableNum"))), QStringLiteral("3"));
        j.screenshot(w, QStringLiteral("moved to table 3"));
        j.click(w, QStringLiteral("Ok"));
    });
    j.when(QStringLiteral("frmRestTrns"), QStringLiteral("table 3 taken"), [&](QWidget& w) {
        ctlTSButtonGrid& grid = gridOf(j, w, QStringLiteral("bgTSGrid"));
        // Both changes show on the new button: the move to position 2, which is table 3, and the
        // second person added before it. Table 5 falls back to its bare number.
        EXPECT_EQ(grid.Item(2)->Caption(), QStringLiteral("Table : 3\r\n\r\n[#1 Pieter]\r\n\r\nPersons : 2"));
        EXPECT_EQ(grid.Item(4)->Caption(), QStringLiteral("5"));
        // The sitting and the bill are checked apart, since each row carries its own table number
        // and one could be moved without the other.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT TableNumber FROM TableSittings WHERE Id = 41")).toInt32(), 3);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT TableNum FROM TransactionHeader WHERE Id = 501")).toInt32(), 3);
        j.screenshot(w, QStringLiteral("table 3 taken"));
        j.click(*grid.btnTSButton.at(6)->chkTSButton);
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("free table 7"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTableNum"))), QStringLiteral("7"));
        j.click(w, QStringLiteral("New Transaction"));
    });
    j.when(QStringLiteral("frmRestSplitBills"), QStringLiteral("bill's description"), [&](QWidget& w) {
        // With no text typed the bill gets just its number, so its button later reads "#1" where
        // Pieter's read "#1 Pieter".
        touchType(j, w, QString());
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("new order"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotal"))).trimmed(), QStringLiteral("0.00"));
        ctlTSButtonGrid& menu = gridOf(j, w, QStringLiteral("bgItems"));
        // Three categories are seeded, but Extras is marked IsExtra and is left out of the
        // ordinary menu. That leaves Desserts and Mains, with Mains at position 1.
        ASSERT_EQ(menu.Count(), 2);
        EXPECT_EQ(menu.Item(1)->Caption(), QStringLiteral("Mains"));
        j.screenshot(w, QStringLiteral("order opens on the menu"));
        // Opening the category refills the same grid, so the reference in menu now counts the
        // three mains.
        pressItem(j, w, 1);
        ASSERT_EQ(menu.Count(), 3);
        EXPECT_EQ(menu.Item(0)->Caption(), QStringLiteral("Burger"));
        // Positions 0, 0, 1 and 2 are burger, burger, chips and steak. Pressing the burger again
        // adds a second line to its group, so four presses give three groups.
        pressItem(j, w, 0);
        pressItem(j, w, 0);
        pressItem(j, w, 1);
        pressItem(j, w, 2);
        auto& order = static_cast<frmRestTrn&>(w);
        ASSERT_EQ(order.Groups().Count(), 3);
        // Item(1) is the burgers' group, the first one made: this collection counts from 1, while
        // the button grids count from 0.
        EXPECT_EQ(order.Groups().Item(1)->Count(), 2);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotal"))).trimmed(), QStringLiteral("351.50"));
        j.screenshot(w, QStringLiteral("four presses, three groups"));
        // The burgers' group opens; its second line gets extra cheese.
        j.clickCell(w, QStringLiteral("Burger"));
        // 85.00 is the price of a single burger, where the two together make 170.00. The click
        // selects the first line, as "1 of 2" below confirms.
        j.clickCell(w, QStringLiteral("85.00"));
        touch(j, w, QStringLiteral("btnBrowseComponent"));
        EXPECT_EQ(order.EntryMode(), 1);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTransactionLinesScroll"))), QStringLiteral("1 of 2"));
        // Without this step the cheese would go to the first burger, the line selected so far.
        touch(j, w, QStringLiteral("btnNextTransactionLine"));
        // While extras are being added the grid offers the category marked IsExtra instead of the
        // two ordinary ones.
        ASSERT_EQ(menu.Count(), 1);
        EXPECT_EQ(menu.Item(0)->Caption(), QStringLiteral("Extras"));
        // The first press opens Extras; the press after btnAddComponent picks its first item, the
        // cheese. The same position 0 is used for both because the grid has been refilled in
        // between.
        pressItem(j, w, 0);
        touch(j, w, QStringLiteral("btnAddComponent"));
        pressItem(j, w, 0);
        const auto& preparations = static_cast<ctlFlexGrid&>(j.find(w, QStringLiteral("fgPreparations")));
        EXPECT_EQ(preparations.TextMatrix(1, 1), QStringLiteral("1   Extra cheese"));
        // Adding the extra must not move the selection away from the second burger.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTransactionLinesScroll"))), QStringLiteral("2 of 2"));
        j.screenshot(w, QStringLiteral("extra cheese on the second burger"));
        touch(j, w, QStringLiteral("btnAddItem"));
        j.screenshot(w, QStringLiteral("back to the menu"));
        touch(j, w, QStringLiteral("btnPrintKitchen"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("kitchen slip"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Print Kitchen"));
        expectShown(w, {"Burger", "Extra cheese", "Steak"});
        j.screenshot(w, QStringLiteral("kitchen slip"));
        // Closes the viewer, after which the order window comes back for the next step. The bill
        // and the receipt are left in the same way.
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("order sent"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("order sent to the kitchen"));
        touch(j, w, QStringLiteral("btnPrintBill"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("bill"), [&](QWidget& w) {
        // Still 351.50, because the extra cheese is priced at 0.
        expectShown(w, {"Burger", "Chips", "Steak", "351.50"});
        j.screenshot(w, QStringLiteral("bill"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("bill printed"), [&](QWidget& w) {
        // Accept keeps the bill open and goes back to the table; settling it goes through
        // btnCashUp instead.
        touch(j, w, QStringLiteral("btnAccept"));
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("table 7's bill"), [&](QWidget& w) {
        ctlTSButtonGrid& bills = gridOf(j, w, QStringLiteral("bgTableTransactions"));
        ASSERT_EQ(bills.Count(), 1);
        EXPECT_EQ(bills.Item(0)->Caption().trimmed(), QStringLiteral("#1"));
        j.screenshot(w, QStringLiteral("table 7 with its bill"));
        j.click(w, QStringLiteral("Ok"));
    });
    j.when(QStringLiteral("frmRestTrns"), QStringLiteral("table 7 taken"), [&](QWidget& w) {
        ctlTSButtonGrid& grid = gridOf(j, w, QStringLiteral("bgTSGrid"));
        EXPECT_TRUE(grid.Item(6)->Caption().contains(QStringLiteral("Table : 7"))) << grid.Item(6)->Caption().toStdString();
        j.screenshot(w, QStringLiteral("table 7 taken"));
        j.click(*grid.btnTSButton.at(6)->chkTSButton);
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("table 7 again"), [&](QWidget& w) {
        // Rename/Move has not been pressed this time, so the bill's button opens the order.
        j.click(*gridOf(j, w, QStringLiteral("bgTableTransactions")).btnTSButton.at(0)->chkTSButton);
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("order reopened"), [&](QWidget& w) {
        // The order window was left and opened again, so the total and the lines show that
        // accepting kept the order.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotal"))).trimmed(), QStringLiteral("351.50"));
        const QString rows = j.rowsShown(w).join(u'\n');
        for (const char* text : {"Burger", "Chips", "Steak"})
            EXPECT_TRUE(rows.contains(QString::fromLatin1(text))) << rows.toStdString();
        j.screenshot(w, QStringLiteral("order reopened"));
        touch(j, w, QStringLiteral("btnPaymentMethod"));
    });
    j.when(QStringLiteral("frmRestSetPaymentMethod"), QStringLiteral("payment methods"), [&](QWidget& w) {
        ctlTSButtonGrid& methods = gridOf(j, w, QStringLiteral("bgPaymentMethods"));
        ASSERT_EQ(methods.Count(), 5);
        EXPECT_EQ(methods.Item(0)->Caption(), QStringLiteral("CASH"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblDescription"))), QStringLiteral("SELECT PAYMENT METHOD"));
        j.screenshot(w, QStringLiteral("payment methods"));
        j.click(*methods.btnTSButton.at(0)->chkTSButton);
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("cash chosen"), [&](QWidget& w) {
        // The button takes the chosen method into its caption, which confirms the choice before
        // the settlement is opened.
        EXPECT_EQ(static_cast<ctlTSButton&>(j.find(w, QStringLiteral("btnPaymentMethod"))).Caption(),
                  QStringLiteral("TENDER - CASH"));
        touch(j, w, QStringLiteral("btnCashUp"));
    });
    j.when(QStringLiteral("frmRestSetPayment"), QStringLiteral("sales cash up"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPaymentDue"))), QStringLiteral("351.50"));
        j.screenshot(w, QStringLiteral("sales cash up opens"));
        // The keypad types into the field that was clicked last, so the cash field is chosen
        // before the digits.
        j.click(j.find(w, QStringLiteral("txtCashAmount")));
        for (const char* key : {"btn4", "btn0", "btn0"})
            touch(j, j.find(w, QStringLiteral("bgKeyPad")), QString::fromLatin1(key));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPaymentReceived"))), QStringLiteral("400.00"));
        // 400.00 received less 351.50 due leaves 48.50.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblChange"))), QStringLiteral("48.50"));
        j.screenshot(w, QStringLiteral("400 cash, 48.50 change"));
        touch(j, w, QStringLiteral("btnAccept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("receipt"), [&](QWidget& w) {
        expectShown(w, {"Restaurant Receipt", "351.50", "400.00", "48.50"});
        j.screenshot(w, QStringLiteral("receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("back at table 7"), [&](QWidget& w) {
        // CashAmount is what stays in the till, not what was handed over: 400 - 48.5 = 351.5. A
        // paid bill also has a document number, which sets it apart from the cancelled bill
        // checked later.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TableNum = 7 AND "
                                              "Status = False AND Price1 = 351.5 AND CashAmount = 351.5 AND "
                                              "ChangeAmount = 48.5 AND DocumentNum <> ''"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("table 7 after the cash-up"));
        j.click(w, QStringLiteral("Ok"));
    });
    j.when(QStringLiteral("frmRestTrns"), QStringLiteral("tables at the end"), [&](QWidget& w) {
        ctlTSButtonGrid& grid = gridOf(j, w, QStringLiteral("bgTSGrid"));
        EXPECT_EQ(grid.Item(6)->Caption(), QStringLiteral("7")) << "table 7 is free again";
        j.screenshot(w, QStringLiteral("table 7 free again"));
        j.click(w, QStringLiteral("Shift Cash Up"));
    });
    // Pieter's bill at table 3 is still open, and empty.
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("table 3 still open"), [&](QWidget& w) {
        // The message names table 3, not the seeded table 5, so the refusal follows the bill to
        // where it was moved.
        EXPECT_EQ(static_cast<frmPOSDialogBox&>(w).PosPrompt,
                  QStringLiteral("Table: 3 is still active, Cash Up the table and try again"));
        j.screenshot(w, QStringLiteral("table 3 still open"));
        j.click(w, QStringLiteral("Ok"));
    });
    j.when(QStringLiteral("frmRestTrns"), QStringLiteral("to table 3"), [&](QWidget& w) {
        j.click(*gridOf(j, w, QStringLiteral("bgTSGrid")).btnTSButton.at(2)->chkTSButton);
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("table 3's bill"), [&](QWidget& w) {
        j.click(*gridOf(j, w, QStringLiteral("bgTableTransactions")).btnTSButton.at(0)->chkTSButton);
    });
    j.when(QStringLiteral("frmRestTrn"), QStringLiteral("empty order"), [&](QWidget& w) {
        // On an empty bill this does not lead straight to payment. The unmet prerequisites are
        // listed first, then the program offers to cancel the bill, and after "Yes" the settlement
        // opens with nothing due. The next three steps answer these windows in that order.
        touch(j, w, QStringLiteral("btnCashUp"));
    });
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("prerequisites"), [&](QWidget& w) {
        // Compares just the fixed opening and the first number, so the wording of the listed
        // prerequisites is left open.
        EXPECT_TRUE(static_cast<frmPOSDialogBox&>(w).PosPrompt.startsWith(
            QStringLiteral("The following prerequisites has to be met in order to cashup :\r\n\r\n1.) ")));
        j.screenshot(w, QStringLiteral("prerequisites"));
        j.click(w, QStringLiteral("Ok"));
    });
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("cancel the bill"), [&](QWidget& w) {
        EXPECT_EQ(static_cast<frmPOSDialogBox&>(w).PosPrompt, QStringLiteral("Are you sure you want to cancel this Transaction ?"));
        j.click(w, QStringLiteral("Yes"));
    });
    j.when(QStringLiteral("frmRestSetPayment"), QStringLiteral("nothing to pay"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPaymentDue"))), QStringLiteral("0.00"));
        // Once the cancellation is confirmed the settlement can no longer be backed out of, so the
        // step goes on with Accept.
        EXPECT_FALSE(static_cast<ctlTSButton&>(j.find(w, QStringLiteral("btnCancel"))).Enabled());
        j.screenshot(w, QStringLiteral("nothing to pay"));
        touch(j, w, QStringLiteral("btnAccept"));
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("table 3 after the cancel"), [&](QWidget& w) {
        // Cancelling closes the row and does not delete it: bill 501 is still there with Status
        // False, and its empty DocumentNum shows that no document was issued.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE Id = 501 AND Status = False "
                                              "AND DocumentNum = ''"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Ok"));
    });
    j.when(QStringLiteral("frmRestTrns"), QStringLiteral("all tables free"), [&](QWidget& w) {
        // With table 3 back to its bare number no bill is open any more, and the same button that
        // was refused before now opens the cash-up.
        EXPECT_EQ(gridOf(j, w, QStringLiteral("bgTSGrid")).Item(2)->Caption(), QStringLiteral("3"));
        j.click(w, QStringLiteral("Shift Cash Up"));
    });
    j.when(QStringLiteral("frmRestShiftCashUp"), QStringLiteral("shift cash-up"), [&](QWidget& w) {
        // Equals table 7's bill alone; the cancelled bill adds nothing.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftTotal1"))), QStringLiteral("351.50"));
        const QString rows = j.rowsShown(w).join(u'\n');
        EXPECT_TRUE(rows.contains(QStringLiteral("Table: 7"))) << rows.toStdString();
        j.screenshot(w, QStringLiteral("shift cash-up"));
        j.clickCell(w, QStringLiteral("Table: 7"));
        // The rows are read again because the click on table 7 fills in its items; the text taken
        // above was from before that.
        const QString items = j.rowsShown(w).join(u'\n');
        // Both burgers are counted on one line, although one of them has extra cheese.
        EXPECT_TRUE(items.contains(QStringLiteral("x2 BURG - Burger"))) << items.toStdString();
        // Listed from table 7's own row, under a heading that names it.
        EXPECT_TRUE(items.contains(QStringLiteral("Table: 7 | x"))) << items.toStdString();
        // The cancelled bill had no lines, so no item may appear under table 3.
        EXPECT_FALSE(items.contains(QStringLiteral("Table: 3 | x"))) << items.toStdString();
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblItems"))), QStringLiteral("Items in Table: 7"));
        j.screenshot(w, QStringLiteral("table 7's items"));
        j.click(w, QStringLiteral("Money Count"));
    });
    j.when(QStringLiteral("frmMoneyCount"), QStringLiteral("money count"), [&](QWidget& w) {
        // The amount matches the cash kept from table 7, so the count agrees with the shift total.
        j.typeInto(j.find(w, QStringLiteral("txtOtherAmount")), QStringLiteral("351.50"));
        j.screenshot(w, QStringLiteral("money counted"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmRestShiftCashUp"), QStringLiteral("counted"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cash Up"));
    });
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("sure to cash up"), [&](QWidget& w) {
        EXPECT_EQ(static_cast<frmPOSDialogBox&>(w).PosPrompt, QStringLiteral("Are you sure you want to cash up your shift?"));
        j.click(w, QStringLiteral("Yes"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("shift summary"), [&](QWidget& w) {
        expectShown(w, {"Table: 7", "351.50"});
        j.screenshot(w, QStringLiteral("shift summary"));
        j.pressEscape(w);
    });
    // Login being offered again shows that the cash-up signed wes out by itself, as no step logs
    // him off. The database is read only now, when the shift has been closed.
    j.whenReady(QString(), QStringLiteral("logged out"), loginOffered, [&](QWidget&) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'wes' AND Active = False")).toInt32(), 1);
        // The row seeded with Status True must now be closed and carry the total: 351.5 from table
        // 7 and nothing from Pieter's bill.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' "
                                              "AND Status = False AND ShiftTotal = 351.5"))
                      .toInt32(),
                  1);
    });
    // Plays the queued steps, so whatever they rely on has to be queued or set before this call.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
