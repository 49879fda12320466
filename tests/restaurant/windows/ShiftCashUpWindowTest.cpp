// The restaurant shift cash-up window: refused, counted twice, closed, and the shift report.

#include "TouchPromptsFixture.h"

#include "restaurant/windows/frmRestShiftCashUp.h"

#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "platform/report/Output.h"
#include "shifts/windows/frmMoneyCount.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Drives the shift cash-up window in its two modes, chosen by setCashup before Form_Load: cashing
// up, and only reporting. Each test stores the shift's transactions as plain rows, loads the
// window, and reads the grid, the labels and the stored shift. The money count window is replaced
// by a hook that enters amounts from a queue, and printed slips go to a previewer that counts
// them. Open tables are looked for when the window loads and again when the cash-up is confirmed.
class ShiftCashUpWindowTest : public test::TouchWindowTest {
protected:
    void SetUp() override
    {
        TouchWindowTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00007', 0, True)"_s);
        // The row must be stored first, as the active shift is loaded from it by number.
        CurrentUser()->ActiveShift()->LoadFromId(u"SFT00007"_s);
        RenewPOSParameter();
        clsINIFiler f;
        f.OpenDefaultINIFile();
        // With this setting the slips reach the previewer below, where they can be counted.
        f.WriteValue(u"General"_s, u"DemoPrint"_s, u"True"_s);
        report::setPreviewer([this](const report::PreviewRequest&) { ++slips; });
        modalHook<frmMoneyCount>() = [this](frmMoneyCount& w) {
            // Each money count takes one amount off the queue, so a test must queue one per click
            // on cmdMoneyCount. The queue may not be empty here.
            w.txtOtherAmount()->setText(counted.front());
            counted.pop_front();
            w.btnAccept_Click();
        };
    }
    void TearDown() override
    {
        // The hook and the previewer both hold a pointer to this fixture and must be cleared
        // before it goes.
        modalHook<frmMoneyCount>() = {};
        UnloadMoneyCountWindow();
        report::setPreviewer({});
        POSParameter().reset();
        TouchWindowTest::TearDown();
    }
    // The price is passed as text and put into the SQL unquoted, so "12.5" arrives as that exact
    // number. An open document counts as an active table.
    static void document(std::int32_t id, std::int32_t table, bool open, const char* price)
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, ShiftNumber, Status, OrderType, TableNum, "
                                         "Price1, Price2) VALUES (%1, 'SFT00007', %2, 0, %3, %4, 0)")
                              .arg(id)
                              .arg(SqlBoolean(open))
                              .arg(table)
                              .arg(QString::fromLatin1(price)));
    }
    std::deque<QString> counted;
    int slips = 0;
};

TEST_F(ShiftCashUpWindowTest, AnOpenTableRefusesAndTheWindowStaysClosed)
{
    document(1, 4, true, "10");
    frmRestShiftCashUp w;
    w.setCashup(true);
    w.Form_Load();
    EXPECT_FALSE(w.Ready());
    EXPECT_TRUE(w.FrameShiftCashUp->isHidden());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0), u"Table: 4 is still active, Cash Up the table and try again"_s);
}

// A waiter whose shift kept nothing (his one take-away was accepted empty, so not saved) cashes
// up at 0.00 and his shift closes.
TEST_F(ShiftCashUpWindowTest, AShiftThatKeptNoOrderCashesUpAtNothing)
{
    frmRestShiftCashUp w;
    w.setCashup(true);
    w.Form_Load();
    ASSERT_TRUE(w.Ready());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_FALSE(w.FrameShiftCashUp->isHidden());
    EXPECT_EQ(w.lblShiftTotal1->text(), u"0.00"_s);
    // A count is entered even though nothing is expected, so the difference is 0 - 0.
    counted = {u"0"_s};
    w.cmdMoneyCount_Click();
    answers = {6};
    w.cmdOkShift_Click();
    EXPECT_FALSE(CurrentUser()->ActiveShift()->Status());
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE ShiftNumber = 'SFT00007' AND Status = False AND "
                    "ShiftTotal = 0 AND ShortOver = 0"_s),
              1);
}

TEST_F(ShiftCashUpWindowTest, TheSecondCountIsStoredAndAnOrderOpenedSinceRefusesTheCashUp)
{
    document(1, 4, false, "60");
    document(2, 5, false, "40");
    frmRestShiftCashUp w;
    w.setCashup(true);
    w.Form_Load();
    ASSERT_TRUE(w.Ready());
    // 60 and 40 make the shift total of 100.
    EXPECT_EQ(w.lblShiftTotal1->text(), u"100.00"_s);
    EXPECT_EQ(w.FgShiftSum->TextMatrix(1, 0), u"Table: 5"_s);
    // The second count replaces the first and is not added to it. 90 would be 10 short; 103 is 3
    // over, and a surplus is positive.
    counted = {u"90"_s, u"103"_s};
    w.cmdMoneyCount_Click();
    w.cmdMoneyCount_Click();
    EXPECT_EQ(w.ShortOver(), Currency::fromInt(3));

    // Opened on another till after the count.
    document(3, 6, true, "0");
    // The load found no open table, so the refusal can only come from a second check at Ok. The
    // shift must stay open and no slip may be printed.
    answers = {6};
    w.cmdOkShift_Click();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(1), u"Table: 6 is still active, Cash Up the table and try again"_s);
    EXPECT_TRUE(CurrentUser()->ActiveShift()->Status());
    EXPECT_EQ(slips, 0);

    // The order closes at a price of 0, so the total is still 100 and the earlier count stays
    // valid without another one.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET Status = False WHERE Id = 3"_s);
    answers = {6};
    w.cmdOkShift_Click();
    EXPECT_FALSE(CurrentUser()->ActiveShift()->Status());
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE ShiftNumber = 'SFT00007' AND Status = False AND "
                    "ShiftTotal = 100 AND ShortOver = 3"_s),
              1);
    EXPECT_EQ(slips, 1) << "the shift summary";
}

// Table 5's items start beside "Table: 5", under a heading that names it; table 4's row keeps none.
TEST_F(ShiftCashUpWindowTest, ATransactionsItemsSitBesideItsCaption)
{
    document(1, 4, false, "60");
    document(2, 5, false, "40");
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('A', 'Apple'), ('B', 'Bread')"_s);
    // Apple is entered twice, apart from each other, to show that equal items are gathered into
    // one line with their number.
    for (const char* code : {"A", "B", "A"})
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate) VALUES (2, '"_s + QString::fromLatin1(code) +
                          u"')"_s);
    frmRestShiftCashUp w;
    w.setCashup(true);
    w.Form_Load();
    ASSERT_TRUE(w.Ready());
    EXPECT_EQ(w.lblItems->text(), u"Items in Transaction"_s);
    w.FgShiftSum_Click(1, 0);
    EXPECT_EQ(w.FgShiftSum->TextMatrix(1, 0), u"Table: 5"_s);
    // The items start in the row that was clicked, row 1, and run down from there, so the row
    // above stays empty.
    EXPECT_EQ(w.FgShiftSum->TextMatrix(0, 1), QString());
    EXPECT_EQ(w.FgShiftSum->TextMatrix(1, 1), u"x2 A - Apple"_s);
    EXPECT_EQ(w.FgShiftSum->TextMatrix(2, 1), u"x1 B - Bread"_s);
    EXPECT_EQ(w.lblItems->text(), u"Items in Table: 5"_s);
    // The first table's own, from its own row.
    w.FgShiftSum_Click(0, 0);
    // Table 4 has no items. Selecting it must clear those left by table 5.
    EXPECT_EQ(w.FgShiftSum->TextMatrix(0, 1), QString());
    EXPECT_EQ(w.FgShiftSum->TextMatrix(1, 1), QString());
    EXPECT_EQ(w.lblItems->text(), u"Items in Table: 4"_s);
}

TEST_F(ShiftCashUpWindowTest, TheReportListsAmountsAndHiddenTotalsDisableThePrints)
{
    // An open table stops a cash-up but not a report, which is why the window is ready below.
    document(1, 4, true, "12.5");
    ExecuteCompanySql(u"UPDATE POSParameter SET HideCashTotals = True"_s);
    // The parameters are held in memory, so the change takes effect only after they are renewed.
    RenewPOSParameter();
    frmRestShiftCashUp w;
    w.setCashup(false);
    w.Form_Load();
    ASSERT_TRUE(w.Ready());
    EXPECT_EQ(w.FgShiftSum->TextMatrix(0, 0), u"Table: 4"_s);
    // In the report the second column holds amounts under "Total", where the cash-up shows items.
    EXPECT_EQ(w.FgShiftSum->TextMatrix(0, 1), u"12.50"_s);
    EXPECT_EQ(w.lblItems->text(), u"Total"_s);
    EXPECT_TRUE(w.cmdOkShift->isHidden());
    EXPECT_FALSE(w.cmdPrintSum->isEnabled());
    EXPECT_FALSE(w.btnDetailedReport->isEnabled());
    // The setting hides the shift total and disables both prints, while the amounts in the rows
    // are still listed.
    EXPECT_TRUE(w.lblShiftTotal1->isHidden());
}

} // namespace
} // namespace qb
