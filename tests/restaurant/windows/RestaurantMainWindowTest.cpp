// The restaurant main window: the tables view, the order views and their commands, the table
// transfer, the shift report, the cash-up and the log-out.

#include "TouchPromptsFixture.h"
#include "../BillFixture.h"

#include "restaurant/windows/RestaurantOpeners.h"
#include "restaurant/windows/frmRestSelectTransferToUser.h"
#include "restaurant/windows/frmRestTableSitting.h"
#include "restaurant/windows/frmRestTrns.h"

#include "restaurant/dlTableSittings.h"
#include "shifts/windows/frmMoneyCount.h"
#include "transactions/modPOS.h"

#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Drives the restaurant main window as a waiter would, with the windows it opens replaced by
// functions. Two waiters have open shifts under one supervisor shift: wes, who is logged in, and
// ann, whose tables must look taken. Tests store sittings and orders first, call load, and then
// click grid items by zero-based index. Order and cash-up windows go through restaurantOpeners and
// modal windows through modalHook, so a test decides what the user did there. The outcome is
// checked on the grid buttons, the summary, the scripted prompts and the database.
class RestaurantMainWindowTest : public test::TouchWindowTest {
protected:
    void SetUp() override
    {
        TouchWindowTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Profile, FirstName, LastName) VALUES "_s
                          u"(2, 'wes', 1, 'Wes', 'Botha')"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Profile, FirstName, LastName) VALUES "_s
                          u"(3, 'ann', 1, 'Ann', 'Smit')"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, SupervisorShiftNumber, Status) VALUES "_s
                          u"('SFT00007', 2, 'SUP00001', True)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, SupervisorShiftNumber, Status) VALUES "_s
                          u"('SFT00008', 3, 'SUP00001', True)"_s);
        CurrentUser()->setId(2);
        CurrentUser()->ActiveShift()->setStatus(true);
    }
    void TearDown() override
    {
        // These hooks are global and hold functions that refer to the fixture or to a test's
        // locals. They are emptied here so that none can be called after those are gone.
        restaurantOpeners() = {};
        modalHook<frmRestTableSitting>() = {};
        modalHook<frmRestSelectTransferToUser>() = {};
        TouchWindowTest::TearDown();
    }
    // A stored sitting of that shift with one open bill.
    static TableSittingPtr openTable(std::int16_t table, const QString& shift)
    {
        auto sitting = std::make_shared<clsTableSitting>();
        sitting->setTableNumber(table);
        const TransactionPtr order = newOrder(table);
        order->setShiftNumber(shift);
        sitting->TableTransactions().Add(u"#1 "_s, order);
        dlTableSittings().SaveTableSitting(*sitting);
        return sitting;
    }
    // An order window that adds a line and saves, settling the order when asked.
    static void orderWindowAddsALine(bool settles = false, bool addsLine = true)
    {
        // The flags are captured by value because the function runs later, when a click opens the
        // order, and the parameters are gone by then.
        restaurantOpeners().showOrder = [=](const TransactionPtr& order) {
            if (addsLine) {
                order->setLines(std::make_shared<collTransactionLines>());
                order->Lines()->AddLine(test::billLine(test::menuCharge(u"BEER"_s), 2500));
            }
            // A false status marks the order as settled. It is set before saving, so the order is
            // stored already closed.
            if (settles)
                order->setStatus(false);
            SavePOSTransaction(*order);
        };
    }
    // Call this after storing what the test needs, since Form_Load reads the sittings and orders.
    // The size is set first, so that the layout starts from a known window.
    void load()
    {
        window.resize(1024, 768);
        window.Form_Load();
    }

    frmRestTrns window;
};

TEST_F(RestaurantMainWindowTest, TablesShowFreeOwnAndOtherSittings)
{
    openTable(2, u"SFT00007"_s);
    openTable(3, u"SFT00008"_s);
    openTable(12, u"SFT00007"_s);
    load();
    EXPECT_EQ(window.lblUserName->text(), u"Username : wes"_s);
    // A sitting is stored at table 12, yet there are ten buttons: a sitting beyond the table plan
    // adds none.
    ASSERT_EQ(window.bgTSGrid->Count(), 10);
    EXPECT_EQ(window.bgTSGrid->Item(0)->Caption(), u"1"_s);
    // Index 1 is table 2. A table of one's own shows its bills in brackets and the number of
    // persons; a free one shows only its number.
    EXPECT_EQ(window.bgTSGrid->Item(1)->Caption(), u"Table : 2\r\n\r\n[#1]\r\n\r\nPersons : 1"_s);
    EXPECT_EQ(window.bgTSGrid->Item(1)->BackColor(), touch::LightGreen);
    EXPECT_EQ(window.bgTSGrid->Item(2)->BackColor(), touch::PaleGrey);
    // Ann's table is grey and cannot be clicked by wes.
    EXPECT_FALSE(window.bgTSGrid->Item(2)->Enabled());
    EXPECT_EQ(window.btnTableSittings->BackColor(), touch::LightGreen);
    EXPECT_TRUE(window.btnNewTakeaway->isHidden());
    EXPECT_EQ(window.bgTSGrid->ItemWidth(), 2800);

    window.btnViewToggle_Click();
    // The toggled view names the waiter who holds the table: user name first, then last and first
    // name.
    EXPECT_EQ(window.bgTSGrid->Item(2)->Caption(), u"ann\r\n\r\nSmit, Ann"_s);
    EXPECT_EQ(window.btnViewToggle->BackColor(), touch::LightGreen);
}

TEST_F(RestaurantMainWindowTest, NoTablesGiveAnEmptyView)
{
    // The number of tables comes from Parameter, so it has to be changed before the window loads.
    ExecuteCompanySql(u"UPDATE Parameter SET TableCount = 0"_s);
    load();
    EXPECT_EQ(window.bgTSGrid->Count(), 0);
}

TEST_F(RestaurantMainWindowTest, AFreeTableLeftWithoutABillStaysFree)
{
    load();
    // The hook stands in for the user inside the sitting window. Raising the number of persons
    // alone makes no bill, so neither the summary nor the database may keep the sitting.
    modalHook<frmRestTableSitting>() = [](frmRestTableSitting& w) { w.btnUp_Click(); };
    window.bgTSGrid_ItemClick(4);
    EXPECT_EQ(window.Summary().ActiveSittings->Count(), 0);
    EXPECT_EQ(window.bgTSGrid->Item(4)->Caption(), u"5"_s);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings"_s), 0);

    // With a saved bill the table is the waiter's.
    orderWindowAddsALine();
    modalHook<frmRestTableSitting>() = [this](frmRestTableSitting& w) {
        // The name is queued for the prompt that the next line raises.
        typed = {u"#1 "_s};
        w.btnNewTransaction_Click();
        w.btnOk_Click();
    };
    window.bgTSGrid_ItemClick(4);
    // Joining the messages makes a failure print their text instead of just a count.
    EXPECT_EQ(messages.join(u"|"_s).toStdString(), "");
    EXPECT_EQ(window.Summary().ActiveSittings->Count(), 1);
    EXPECT_EQ(window.bgTSGrid->Item(4)->BackColor(), touch::LightGreen);
}

TEST_F(RestaurantMainWindowTest, NewTakeAwaysAreListedWithLinesWhileOpen)
{
    load();
    window.btnTakeAways_Click();
    EXPECT_FALSE(window.btnNewTakeaway->isHidden());
    EXPECT_TRUE(window.btnTableTransfer->isHidden());

    orderWindowAddsALine();
    typed = {u"T- Jansen at the corner house"_s};
    window.btnNewTakeaway_Click();
    // The name prompt starts out with the take-away prefix.
    EXPECT_EQ(typedPresets, QStringList{u"T- "_s});
    EXPECT_EQ(messages.join(u"|"_s).toStdString(), "");
    // An empty name, with an order window that would add no line: this attempt must leave nothing
    // in the list.
    orderWindowAddsALine(false, false);
    typed = {QString()};
    window.btnNewTakeaway_Click();
    // This order gets a line but is settled at once, so it is not listed either. Of the three
    // attempts only the first remains.
    orderWindowAddsALine(true);
    typed = {u"T- paid"_s};
    window.btnNewTakeaway_Click();
    ASSERT_EQ(window.bgTSGrid->Count(), 1);
    // The name is cut to 20 characters, which ends it at "T- Jansen at the cor".
    EXPECT_EQ(window.bgTSGrid->Item(0)->Caption(), u"1 -T- Jansen at the cor"_s);

    // The list is read once: an order stored since is not shown on the way back.
    storedOrder(50, true);
    // OrderType -1 makes the stored order a take-away, so only the list not being read again can
    // keep it out of view.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET OrderType = -1 WHERE Id = 50"_s);
    window.btnTableSittings_Click();
    window.btnTakeAways_Click();
    window.btnTakeAways_Click();
    EXPECT_EQ(window.bgTSGrid->Count(), 1);
}

TEST_F(RestaurantMainWindowTest, SettlingTheFirstOfThreeMovesTheOthersUp)
{
    for (int i = 0; i < 3; ++i) {
        // Stored before load, so that the window finds all three when the take-away list is first
        // read.
        const TransactionPtr order = newOrder(0);
        order->setOrderType(-1);
        order->setTransactionName(u"T- "_s + QString::number(i + 1));
        SavePOSTransaction(*order);
    }
    load();
    window.btnTakeAways_Click();
    ASSERT_EQ(window.bgTSGrid->Count(), 3);
    orderWindowAddsALine(true);
    window.bgTSGrid_ItemClick(0);
    ASSERT_EQ(window.bgTSGrid->Count(), 2);
    // The second order moves to index 0 but keeps the number 2 in its caption, so that number is
    // not the position in the grid.
    EXPECT_EQ(window.bgTSGrid->Item(0)->Caption(), u"2 -T- 2"_s);

    TransactionPtr shown;
    restaurantOpeners().showOrder = [&](const TransactionPtr& order) { shown = order; };
    // Index 1 must now open the third order. If the buttons moved up but the orders behind them
    // did not, the wrong bill would open here.
    window.bgTSGrid_ItemClick(1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->TransactionName(), u"T- 3"_s);
    // The order was opened and left unsettled, so it stays in the list.
    EXPECT_EQ(window.bgTSGrid->Count(), 2);
}

TEST_F(RestaurantMainWindowTest, ATransferHandsTheTableOverAndEndsTransferMode)
{
    openTable(2, u"SFT00007"_s);
    load();
    window.btnTableTransfer_Click();
    EXPECT_TRUE(window.Summary().TransferMode);
    // Table 1 is free and has nothing to hand over, so it cannot be chosen in transfer mode.
    EXPECT_FALSE(window.bgTSGrid->Item(0)->Enabled());

    // Closed without a choice: nothing changes.
    modalHook<frmRestSelectTransferToUser>() = [](frmRestSelectTransferToUser& w) { w.btnClose_Click(); };
    window.bgTSGrid_ItemClick(1);
    EXPECT_TRUE(window.Summary().TransferMode);

    modalHook<frmRestSelectTransferToUser>() = [](frmRestSelectTransferToUser& w) {
        // Only ann is offered; the waiter giving the table away is not in the list. A failed
        // ASSERT leaves just this function, and the test goes on after it.
        ASSERT_EQ(w.bgUsers->Count(), 1);
        w.bgUsers_ItemClick(0);
    };
    window.bgTSGrid_ItemClick(1);
    EXPECT_FALSE(window.Summary().TransferMode);
    // The table now looks like any other of ann's, free tables can be chosen again, and the bill
    // carries her shift number.
    EXPECT_EQ(window.bgTSGrid->Item(1)->BackColor(), touch::PaleGrey);
    EXPECT_FALSE(window.bgTSGrid->Item(1)->Enabled());
    EXPECT_TRUE(window.bgTSGrid->Item(0)->Enabled());
    EXPECT_EQ(window.btnTableTransfer->BackColor(), touch::Grey);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE ShiftNumber = 'SFT00008'"_s), 1);
}

TEST_F(RestaurantMainWindowTest, ShiftReportStaysAndACompletedCashUpLogsOut)
{
    load();
    std::vector<bool> asked;
    restaurantOpeners().showShiftCashUp = [&](bool cashUp) { asked.push_back(cashUp); };
    window.btnShiftReport_Click();
    window.btnCashUp_Click();
    // The same opener serves both commands: false asks for the report, true for the cash-up.
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    // The replaced cash-up left the shift open, so the window must not log out.
    EXPECT_EQ(window.result(), 0);
    EXPECT_EQ(window.Summary().CurrentView, TableSummary::Tables);

    CurrentUser()->setActive(true);
    restaurantOpeners().showShiftCashUp = [](bool) {
        // The property marks this particular money count window. If it is gone after the cash-up,
        // the window was unloaded and a new one made.
        MoneyCountWindow().setProperty("counted", true);
        // Closing the shift is how the cash-up tells the main window that it was completed.
        CurrentUser()->ActiveShift()->setStatus(false);
    };
    window.btnCashUp_Click();
    EXPECT_FALSE(MoneyCountWindow().property("counted").isValid()) << "the money count was unloaded";
    // The check above asked for the money count window again, so that one has to be unloaded as
    // well.
    UnloadMoneyCountWindow();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(CurrentUser()->Active());
    EXPECT_EQ(count(u"SELECT * FROM Users WHERE UserId = 2 AND Active = False"_s), 1);
}

TEST_F(RestaurantMainWindowTest, AFailedCommandIsShownAndTheWindowGoesOn)
{
    load();
    // The error thrown inside the command must end in one message that names the command and
    // carries the error's own text, with the window still open.
    restaurantOpeners().showShiftCashUp = [](bool) { throw Error(5, u"printer gone"_s); };
    window.btnShiftReport_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Printing the shift report failed."_s));
    EXPECT_TRUE(messages[0].contains(u"printer gone"_s));
    EXPECT_EQ(window.result(), 0);
}

} // namespace
} // namespace qb
