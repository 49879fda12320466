// The restaurant front end: after the first day's set-up of a restaurant installation and its
// administrator anna, the waiter "wes" is made with the "Profile R" right and joins the running supervisor shift (seeded, with
// his open shift and a party at table 5). He signs in and sees the tables, opens table 5, takes
// it to 2 persons and moves it to table 3, which the tables then show, and logs out.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "restaurant/windows/frmRestTrns.h"

#include "controls/ctlFlexGrid.h"
#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/windows/frmAddUser.h"
#include "platform/system/RegistryStore.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The waiter's open shift under the running supervisor shift, and his party at table 5 with one
// open bill.
void seedWesAtWork()
{
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET TableCount = 10"));
    ExecuteCompanySql(QStringLiteral("UPDATE Users SET Profile = 1 WHERE UserName = 'wes'"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionSupervisorShift ([Number], UserId, Status) "
                                     "VALUES ('SUP00001', 99, False)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) "
                                     "SELECT 99, UserId FROM Users WHERE UserName = 'wes'"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, SupervisorShiftNumber, Status) "
                                     "SELECT 'SFT00001', UserId, 'SUP00001', True FROM Users WHERE UserName = 'wes'"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, ShiftNumber, Status, OrderType, TableNum, "
                                     "TransactionName) VALUES (501, 'SFT00001', True, 0, 5, '#1 Pieter')"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TableSittings (Id, TableNumber, NumberOfPersons) VALUES (41, 5, 1)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TableSittingTransactions (TableSittingId, TransactionId, Description) "
                                     "VALUES (41, 501, '#1 Pieter')"));
}

ctlTSButtonGrid& gridOf(Journey& j, QWidget& w, const QString& name)
{
    return static_cast<ctlTSButtonGrid&>(j.find(w, name));
}

// Types a number on the touch keyboard and accepts it.
void touchType(Journey& j, QWidget& keyboard, const QString& digits)
{
    for (const QChar c : digits)
        j.click(j.find(keyboard, QStringLiteral("key") + QString(c)));
    j.click(keyboard, QStringLiteral("Accept"));
}

TEST(Journeys, RestaurantTables)
{
    ProgramUnderTest program;
    RegistryStore store(HKEY_LOCAL_MACHINE);
    store.createKey(QStringLiteral("SOFTWARE\\Quellbay"));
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
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("new waiter"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("wes"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("wes1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Wes"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Botha"));
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), QStringLiteral("Stellenbosch,  Winelands"));
        j.clickTab(w, QStringLiteral("Permissions"));
        auto& user = static_cast<frmAddUser&>(w);
        int row = -1;
        for (int r = 0; r < user.Flex->Rows(); ++r) {
            if (user.Flex->TextMatrix(r, 1) == QStringLiteral("Profile R"))
                row = r;
        }
        ASSERT_GE(row, 0) << "the restaurant's rights are offered";
        j.click(*user.chkPermission[static_cast<std::size_t>(row - user.Flex->TopRow())]);
        j.screenshot(w, QStringLiteral("waiter's right"));
        // A waiter's tips are booked under a charge.
        j.clickTab(w, QStringLiteral("Restaurant"));
        j.typeInto(j.find(w, QStringLiteral("txtGratuityRateCode")), QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("waiter listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'wes'")).toInt32(), 1);
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("anna logs off"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed off"), loginOffered, [&](QWidget& w) {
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
        EXPECT_EQ(grid.Item(4)->Caption(), QStringLiteral("Table : 5\r\n\r\n[#1 Pieter]\r\n\r\nPersons : 1"));
        j.screenshot(w, QStringLiteral("tables"));
        j.click(*grid.btnTSButton.at(4)->chkTSButton);
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("table 5"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTableNum"))), QStringLiteral("5"));
        j.click(*static_cast<ctlTSButton&>(j.find(w, QStringLiteral("btnUp"))).chkTSButton);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblNumberOfPersons"))), QStringLiteral("2"));
        j.click(w, QStringLiteral("Rename/Move"));
        j.click(*gridOf(j, w, QStringLiteral("bgTableTransactions")).btnTSButton.at(0)->chkTSButton);
    });
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("rename or move"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("rename or move"));
        j.click(w, QStringLiteral("No"));
    });
    j.when(QStringLiteral("frmRestSplitBills"), QStringLiteral("new table"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("new table number"));
        touchType(j, w, QStringLiteral("3"));
    });
    j.when(QStringLiteral("frmRestTableSitting"), QStringLiteral("moved"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTableNum"))), QStringLiteral("3"));
        j.screenshot(w, QStringLiteral("moved to table 3"));
        j.click(w, QStringLiteral("Ok"));
    });
    j.when(QStringLiteral("frmRestTrns"), QStringLiteral("table 3 taken"), [&](QWidget& w) {
        ctlTSButtonGrid& grid = gridOf(j, w, QStringLiteral("bgTSGrid"));
        EXPECT_EQ(grid.Item(2)->Caption(), QStringLiteral("Table : 3\r\n\r\n[#1 Pieter]\r\n\r\nPersons : 2"));
        EXPECT_EQ(grid.Item(4)->Caption(), QStringLiteral("5"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT TableNumber FROM TableSittings WHERE Id = 41")).toInt32(), 3);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT TableNum FROM TransactionHeader WHERE Id = 501")).toInt32(), 3);
        j.screenshot(w, QStringLiteral("table 3 taken"));
        j.click(w, QStringLiteral("Logout"));
    });
    j.whenReady(QString(), QStringLiteral("logged out"), loginOffered, [&](QWidget&) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'wes' AND Active = False")).toInt32(), 1);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
