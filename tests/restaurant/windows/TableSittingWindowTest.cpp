// The table sitting window: persons, new bills, rename and move, bill buttons, Ok and the close box.

#include "TouchPromptsFixture.h"

#include "restaurant/windows/RestaurantOpeners.h"
#include "restaurant/windows/frmRestTableSitting.h"

#include "restaurant/TouchColours.h"
#include "restaurant/dlTableSittings.h"

#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Exercises the window for one table's sitting, which works on the sitting object it is given and
// writes it when Ok is pressed. Tests store a sitting with some open and settled bills, hand it to
// the window before Form_Load, and call its handlers with scripted names and answers. The order
// window is replaced by a function that either saves the sitting or leaves it, which decides
// whether a new bill is kept. Checks compare the sitting in memory, the buttons and the stored
// rows.
class TableSittingWindowTest : public test::TouchWindowTest {
protected:
    void TearDown() override
    {
        restaurantOpeners() = {};
        TouchWindowTest::TearDown();
    }
    // A stored sitting at that table with that many open bills (and settled ones after them).
    static TableSittingPtr sittingWith(std::int16_t table, int open, int settled = 0)
    {
        auto sitting = std::make_shared<clsTableSitting>();
        sitting->setTableNumber(table);
        for (int i = 0; i < open + settled; ++i) {
            const TransactionPtr order = newOrder(table);
            order->setStatus(i < open);
            sitting->TableTransactions().Add(u"#"_s + QString::number(i + 1) + u" "_s, order);
        }
        dlTableSittings().SaveTableSitting(*sitting);
        return sitting;
    }
    // An order window that saves what it is shown, or leaves it unsaved.
    static void orderWindowSaves(bool saves)
    {
        // The flag is captured by value, as the function is called only when a bill is opened
        // later.
        restaurantOpeners().showOrder = [saves](const TransactionPtr& order) {
            if (saves)
                SavePOSTransactionStandIn(*order);
        };
    }
    static void SavePOSTransactionStandIn(clsTransaction& order)
    {
        // Only an order that belongs to a table has a bill to follow back to its sitting. Any
        // other order is left alone.
        if (const auto bill = order.TableTransaction())
            dlTableSittings().SaveTableSitting(*bill->TableSitting());
    }

    frmRestTableSitting window;
};

TEST_F(TableSittingWindowTest, NewBillsUpToFourAndAnUnsavedOneIsDropped)
{
    window.TableSitting = sittingWith(5, 3);
    window.Form_Load();
    EXPECT_TRUE(window.btnNewTransaction->Enabled());

    // Left unsaved: the buttons stay as they were.
    orderWindowSaves(false);
    // Three bills exist, so the prompt offers the next number.
    typed = {u"#4 "_s};
    window.btnNewTransaction_Click();
    EXPECT_EQ(typedPresets, QStringList{u"#4 "_s});
    EXPECT_EQ(window.TableSitting->TableTransactions().Count(), 3);
    EXPECT_EQ(window.bgTableTransactions->Count(), 3);

    orderWindowSaves(true);
    typed = {u"#4  Marguerite Ferreira"_s};
    window.btnNewTransaction_Click();
    ASSERT_EQ(window.TableSitting->TableTransactions().Count(), 4);
    // Bills are counted from 1 in the collection, while the buttons in the grid are counted from
    // 0.
    const TableTransactionPtr& fourth = window.TableSitting->TableTransactions().Item(4);
    // The typed name is cut to 20 characters, the same in the bill and in its order.
    EXPECT_EQ(fourth->Description(), u"#4  Marguerite Ferre"_s);
    EXPECT_EQ(fourth->Transaction()->TransactionName(), u"#4  Marguerite Ferre"_s);
    EXPECT_EQ(fourth->Transaction()->TableNum(), 5);
    EXPECT_EQ(window.bgTableTransactions->Count(), 4);
    EXPECT_FALSE(window.btnNewTransaction->Enabled());
    // The button is disabled, but the handler is called directly and so must refuse a fifth bill
    // itself.
    window.btnNewTransaction_Click();   // no prompt: four bills
    EXPECT_EQ(count(u"SELECT * FROM TableSittingTransactions"_s), 4);
}

TEST_F(TableSittingWindowTest, PersonsStopAt99AndOne)
{
    window.TableSitting = sittingWith(5, 1);
    // The first click goes from 98 to 99 and the second must stay there.
    window.TableSitting->setNumberOfPersons(98);
    window.Form_Load();
    window.btnUp_Click();
    window.btnUp_Click();
    EXPECT_EQ(window.lblNumberOfPersons->text(), u"99"_s);
    window.TableSitting->setNumberOfPersons(1);
    window.btnDown_Click();
    EXPECT_EQ(window.TableSitting->NumberOfPersons(), 1);
}

TEST_F(TableSittingWindowTest, MovesAreRefusedOffThePlanAndToTakenTables)
{
    sittingWith(7, 1);
    window.TableSitting = sittingWith(5, 2, 1);
    window.Form_Load();
    // 11 and -3 are off the plan. 7 is held by another sitting, and 5 is the table the sitting is
    // already at.
    for (const QString& table : {u"11"_s, u"-3"_s, u"7"_s, u"5"_s}) {
        // A refused move also ends move mode, so it has to be switched on again in each round.
        window.btnSplitBills_Click();
        // This answer leads to the move and its table number; in the rename test, 6 leads to the
        // new name.
        answers = {7};
        typed = {table};
        window.bgTableTransactions_ItemClick(0);
        EXPECT_FALSE(window.MoveMode());
    }
    EXPECT_EQ(messages.filter(u"Table selected not available."_s).size(), 2);
    EXPECT_EQ(messages.filter(u"Select an open table for the transfer."_s).size(), 2);
    EXPECT_EQ(window.TableSitting->TableNumber(), 5);

    window.btnSplitBills_Click();
    answers = {7};
    typed = {u"3"_s};
    window.bgTableTransactions_ItemClick(0);
    EXPECT_EQ(window.TableSitting->TableNumber(), 3);
    EXPECT_EQ(window.lblTableNum->text(), u"3"_s);
    const auto tableOf = [&](int i) { return window.TableSitting->TableTransactions().Item(i)->Transaction()->TableNum(); };
    EXPECT_EQ(tableOf(1), 3);
    EXPECT_EQ(tableOf(2), 3);
    // Only open bills go along. The settled third one keeps the table where it was paid.
    EXPECT_EQ(tableOf(3), 5);

    window.btnOk_Click();
    EXPECT_EQ(count(u"SELECT * FROM TableSittings WHERE TableNumber = 3"_s), 1);
    // Two of the three bills now carry table 3, again without the settled one.
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE TableNum = 3"_s), 2);
}

TEST_F(TableSittingWindowTest, RenameAndSettledBills)
{
    window.TableSitting = sittingWith(5, 1, 1);
    window.Form_Load();
    const ButtonPtr settled = window.bgTableTransactions->Item(1);
    EXPECT_EQ(settled->BackColor(), touch::LightGreen);
    // A settled bill can no longer be opened, renamed or moved from its button.
    EXPECT_FALSE(settled->Enabled());
    EXPECT_EQ(window.bgTableTransactions->Item(0)->BackColor(), touch::Grey);

    window.btnSplitBills_Click();
    EXPECT_EQ(window.btnSplitBills->BackColor(), touch::LightGreen);
    answers = {6};
    typed = {u"#1 Lee"_s};
    window.bgTableTransactions_ItemClick(0);
    // The prompt starts with the present name, so the user edits it instead of typing it anew.
    EXPECT_EQ(typedPresets.last(), u"#1 "_s);
    EXPECT_EQ(window.bgTableTransactions->Item(0)->Caption(), u"#1 Lee"_s);
    // Move mode ends with the rename, and the button loses its highlight.
    EXPECT_EQ(window.btnSplitBills->BackColor(), touch::Grey);
}

TEST_F(TableSittingWindowTest, TheCloseBoxSavesNothing)
{
    window.TableSitting = sittingWith(5, 1);
    window.Form_Load();
    window.btnUp_Click();
    QCloseEvent close;
    QApplication::sendEvent(&window, &close);
    // The event leaves the change in the sitting object but stores nothing. Only the Ok below
    // writes the second person.
    EXPECT_EQ(window.TableSitting->NumberOfPersons(), 2);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings WHERE NumberOfPersons = 2"_s), 0);
    window.btnOk_Click();
    EXPECT_EQ(count(u"SELECT * FROM TableSittings WHERE NumberOfPersons = 2"_s), 1);
}

} // namespace
} // namespace qb
