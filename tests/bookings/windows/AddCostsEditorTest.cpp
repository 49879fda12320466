/*
 * Drives the additional-cost editor through its own handlers and checks that the grid, the cost
 * collection, the totals and the change signal stay in step. The base fixture fills the rate
 * table, builds and shows the editor and counts its signals; one helper scripts the modal pick
 * list and another clicks, types into and leaves a grid cell. A test fills the shared collection,
 * hands it to the editor, acts, and then reads both the grid and the collection. The derived
 * fixture adds a ten percent service charge and covers the refreshes that rebuild the service line
 * for a booking or a contract.
 */
#include "bookings/windows/ctlAddCosts.h"

#include "bookings/AddCostEditing.h"
#include "bookings/BookingFixture.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectListView.h"
#include "core/clsPOSParameter.h"
#include "core/modStartUp.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class AddCostsEditorTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        Parameters()->setTaxAllow(true);
        // The rates hold the inclusive price, so with the 15 percent tax A's 115 is 100.00 plus
        // 15.00 tax. GONE has the blocked flag set and ITEM the item flag, the two reasons for
        // which a rate is kept out of the pick list.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, ServiceChargeItem, Rate, "
                          u"Blocked, Item, Barcode) VALUES "
                          u"('A', 'Alpha', True, 1, False, 115, False, False, '1'), "
                          u"('B', 'Bravo', True, 1, False, 23, False, False, '2'), "
                          u"('HYG', 'Hygiene', True, 1, False, 5, False, False, ''), "
                          u"('C', 'Charlie', True, 1, False, 10, False, False, ''), "
                          u"('SC', 'Service charge', True, 1, False, 0, False, False, ''), "
                          u"('00PO18', 'Invoiced A', True, 1, False, 1, False, False, ''), "
                          u"('00PO17', 'Invoiced B', True, 1, False, 1, False, False, ''), "
                          u"('GONE', 'Blocked', True, 1, False, 1, True, False, ''), "
                          u"('ITEM', 'An item', True, 1, False, 1, False, True, '')"_s);
        POSParameter() = std::make_unique<clsPOSParameter>();
        // HYG must also exist as a rate above, since the pick test relies on meeting it in the
        // list.
        POSParameter()->setHygieneServiceRateCode(u"HYG"_s);
        costs = std::make_shared<collReservationAddCosts>();
        editor = std::make_unique<ctlAddCosts>();
        editor->resize(800, 300);
        editor->show();
        // Connected after the editor is built and shown, so the count starts at zero and covers
        // what the test itself causes.
        QObject::connect(editor.get(), &ctlAddCosts::Changed, [this] { ++changes; });
    }
    // The hook is global and its lambda holds this fixture, so it must not outlive the test.
    void TearDown() override { modalHook<frmSelectListView>() = nullptr; }

    // The pick list stands in for the user: picks these codes (in list order) or cancels.
    void pick(const QStringList& codes)
    {
        // The codes are captured by value because the lambda runs later, when the list opens, and
        // by then the caller's temporary is gone.
        modalHook<frmSelectListView>() = [codes, this](frmSelectListView& list) {
            // Cleared at each opening, so offered holds the codes of the latest list and not a sum
            // over several.
            offered.clear();
            for (int i = 1; i <= list.ListItemCount(); ++i) {
                ListItem* item = list.ListItems(i);
                offered << item->Text();
                // Sets the flag on every row, which also clears a selection the list came with.
                item->setSelected(codes.contains(item->Text()));
            }
            // The first selected row becomes the list's current item. With no codes the loop finds
            // none and sets no current item, which is how an empty pick acts as a cancel.
            for (int i = 1; i <= list.ListItemCount(); ++i) {
                if (list.ListItems(i)->Selected()) {
                    list.List()->setSelectedItem(list.ListItems(i));
                    break;
                }
            }
        };
    }

    QString cell(int row, int col) const { return editor->fgAddCosts->TextMatrix(row, col); }

    // Opens the cell's editor as a click does, types the text and leaves the cell.
    bool type(int row, int col, const QString& text)
    {
        ctlFlexGrid& grid = *editor->fgAddCosts;
        // The point lies a little inside the cell's left and top edges, so the click hits this
        // cell and not its border or a neighbour.
        const float x = float(grid.ColPos(col) + 30);
        const float y = float(grid.RowPos(row) + 30);
        grid.flexGrid_MouseDown(1, 0, x, y);
        grid.flexGrid_MouseUp(1, 0, x, y);
        grid.txtCell()->setText(text);
        bool cancel = false;
        // The validation answers through its reference argument: cancel turns true when the entry
        // is refused, so the helper returns true for an accepted one.
        grid.txtCell_Validate(cancel);
        return !cancel;
    }

    std::unique_ptr<ctlAddCosts> editor;
    // Shared with the editor, which works on this same collection, so a test can read the result
    // of an edit here without asking the editor.
    std::shared_ptr<collReservationAddCosts> costs;
    int changes = 0;
    QStringList offered;
};

TEST_F(AddCostsEditorTest, AnEmptyCollectionShowsTheHeaderAndZeroTotals)
{
    // Before a collection is set, the remark button is already on while the add button waits for
    // one.
    EXPECT_TRUE(editor->btnAddRemark->isEnabled());
    EXPECT_FALSE(editor->btnAdd->isEnabled());
    editor->setAddCosts(costs);
    // The row count includes the header, so 1 means no lines.
    EXPECT_EQ(editor->fgAddCosts->Rows(), 1);
    EXPECT_EQ(cell(0, 1), Captions()->RateCaption());
    EXPECT_EQ(editor->lblInclTotal->text(), u"0.00"_s);
    EXPECT_TRUE(editor->btnAdd->isEnabled());
    EXPECT_FALSE(editor->btnDel->isEnabled());
    // Handing over a collection counts as one change by itself, which is why later tests set the
    // counter back to zero after doing so.
    EXPECT_EQ(changes, 1);
}

TEST_F(AddCostsEditorTest, PickedChargesAreAddedInListOrderUpToTheHygieneService)
{
    // B is present before the pick, so the test covers a picked charge that is already there as
    // well as a new one.
    costs->Add(NewPricedChargeLine(u"B"_s, QString()));
    editor->setAddCosts(costs);
    changes = 0;
    // The list shows the charges by code: A, B, ... HYG, SC.
    pick({u"A"_s, u"B"_s, u"HYG"_s, u"SC"_s});
    editor->btnAdd_Click();
    // Blocked charges and items are not offered.
    EXPECT_FALSE(offered.contains(u"GONE"_s));
    EXPECT_FALSE(offered.contains(u"ITEM"_s));
    QStringList added;
    for (const AddCostPtr& line : *costs)
        added << line->RateCode();
    // B keeps its single line, A goes in behind it, and the run stops at HYG, so SC further down
    // the list is not reached. The offered codes are printed on failure to show what the list
    // held.
    ASSERT_EQ(added, (QStringList{u"B"_s, u"A"_s})) << offered.join(u',').toStdString();
    // One change for A and one for B, which was already there; none for HYG or SC after it.
    EXPECT_EQ(changes, 2);
    // The header, B and A.
    EXPECT_EQ(editor->fgAddCosts->Rows(), 3);
    // The present charge's row was selected after A's row was added.
    EXPECT_EQ(editor->fgAddCosts->SelectedRow(), 1);
    EXPECT_EQ(cell(2, 0), u"Item"_s);
    EXPECT_EQ(cell(2, 3), u"1"_s);
    // 115.00 inclusive at 15 percent is 100.00 exclusive and 15.00 tax.
    EXPECT_EQ(cell(2, 4), u"100.00"_s);
    EXPECT_EQ(cell(2, 5), u"15.00"_s);
    EXPECT_EQ(cell(2, 6), u"115.00"_s);
    // B's 23.00 plus A's 115.00.
    EXPECT_EQ(editor->lblInclTotal->text(), u"138.00"_s);

    pick({});
    editor->btnAdd_Click();
    EXPECT_EQ(costs->Count(), 2);
}

TEST_F(AddCostsEditorTest, EditsRecomputeTheLineAndValidationRefusesBadEntries)
{
    costs->Add(NewPricedChargeLine(u"A"_s, QString()));
    editor->setAddCosts(costs);
    // Quantity 2 at 115.00 gives 230.00 for the line.
    EXPECT_TRUE(type(1, 3, u"2"_s));
    EXPECT_EQ(cell(1, 6), u"230.00"_s);
    EXPECT_EQ(editor->lblInclTotal->text(), u"230.00"_s);
    // The inclusive amount drives the exclusive one: 57.50 / 1.15 = 50.00.
    EXPECT_TRUE(type(1, 6, u"57.5"_s));
    EXPECT_EQ(cell(1, 6), u"57.50"_s);
    EXPECT_EQ(cell(1, 4), u"50.00"_s);

    struct Case {
        // Column 3 is the quantity, 4 the exclusive and 6 the inclusive amount. An empty message
        // marks an entry that must be accepted.
        int col;
        QString text;
        bool allowNegative;
        bool allowZero;
        QString message;
    };
    const QString numeric = u"Only numeric values can be entered into this field"_s;
    const QString negative = u"Negative values cannot be entered into this field."_s;
    const QString zero = u"Zero value cannot be entered into this field."_s;
    // A zero quantity is refused even where zero is allowed, while a zero exclusive amount passes
    // under the same flags. A negative entry depends on its flag in both the quantity and the
    // amount columns.
    const std::vector<Case> cases{
        {3, u"x"_s, true, true, numeric},       {3, u"-1"_s, false, true, negative}, {3, u"-1"_s, true, true, {}},
        {3, u"0"_s, true, true, zero},          {4, u"abc"_s, true, true, numeric},  {4, u"-5"_s, false, true, negative},
        {4, u"0"_s, true, true, {}},            {6, u"0"_s, true, false, zero},      {6, u"-5"_s, true, true, {}},
    };
    // The cases share one line and run in order, so an accepted value is still in the row when the
    // next case types over it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in column " + std::to_string(c.col));
        editor->setAllowNegativeQuantities(c.allowNegative);
        editor->setAllowZeroQuantities(c.allowZero);
        if (!c.message.isEmpty())
            test::prompts().expectMsgBox(c.message).withTitle(u"Invalid Input"_s);
        // The box has to be scripted before this call, because the validation inside it is what
        // raises the message.
        EXPECT_EQ(type(1, c.col, c.text), c.message.isEmpty());
        // Checked inside the loop, so a box that did not appear is reported under the trace of its
        // own case.
        test::prompts().verifyDone();
    }
}

TEST_F(AddCostsEditorTest, RemarksAndRemovalKeepGridAndCollectionInStep)
{
    editor->setAddCosts(costs);
    changes = 0;
    editor->btnAddRemark_Click();
    // A new remark is still empty and raises no change, although the collection already holds its
    // line.
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(costs->Count(), 1);
    EXPECT_EQ(cell(1, 0), u"Remark"_s);
    EXPECT_TRUE(type(1, 2, u"Deliver to the back door"_s));
    EXPECT_EQ(costs->Item(0).Description(), u"Deliver to the back door"_s);
    // A remark's amounts cannot be edited: the click opens no editor there.
    editor->fgAddCosts->setRow(1);
    editor->fgAddCosts->setCol(3);
    EXPECT_FALSE(editor->fgAddCosts->CellEnabled());
    // Drops the changes made by typing the remark, so the count below belongs to the two delete
    // clicks.
    changes = 0;

    test::prompts().expectMsgBox(u"Are you sure you want to remove the additional cost ?"_s).answer(ui::vbNo);
    editor->btnDel_Click();
    EXPECT_EQ(costs->Count(), 1);
    test::prompts().expectMsgBox(u"Are you sure you want to remove the additional cost ?"_s).answer(ui::vbYes);
    editor->btnDel_Click();
    EXPECT_EQ(costs->Count(), 0);
    EXPECT_EQ(editor->fgAddCosts->Rows(), 1);
    // One change over both clicks: the removal answered with No raised none.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(editor->btnDel->isEnabled());
}

TEST_F(AddCostsEditorTest, ServiceAndInvoicedRowsCannotBeRemoved)
{
    // Built by hand instead of from a rate, because the line type is what decides the caption and
    // whether the row can go.
    auto invoiced = std::make_shared<clsAddCost>();
    invoiced->setAddCostType(InHouseChargeLine);
    invoiced->setRateCode(u"C"_s);
    auto fee = std::make_shared<clsAddCost>();
    fee->setAddCostType(BulkItemChargeLine);
    fee->setRateCode(u"B"_s);
    costs->Add(invoiced);
    costs->Add(fee);
    editor->setAddCosts(costs);
    EXPECT_EQ(cell(1, 0), u"Invoiced Item"_s);
    // The delete button follows the selected row, so each row has to be selected before the button
    // is read.
    editor->fgAddCosts->setSelectedRow(1);
    EXPECT_FALSE(editor->btnDel->isEnabled());
    editor->fgAddCosts->setSelectedRow(2);
    EXPECT_EQ(cell(2, 0), u"Fee"_s);
    EXPECT_TRUE(editor->btnDel->isEnabled());
}

// Adds a service charge of 10 percent under the code SC to the editor fixture. Tests set the
// booking or contract base themselves and switch the charge off where they need its absence.
class ServiceLineTest : public AddCostsEditorTest {
protected:
    void SetUp() override
    {
        AddCostsEditorTest::SetUp();
        ServiceCharge() = Currency::fromInt(10);
        ServiceChargeCode() = u"SC"_s;
        Parameters()->setServiceChargeCode(u"SC"_s);
        ServiceChargeApplies() = true;
    }
    // Counts by rate code, so a refresh that added a second service line instead of replacing the
    // first would show as 2.
    int serviceLines() const
    {
        int n = 0;
        for (const AddCostPtr& line : *costs)
            n += line->RateCode() == u"SC"_s;
        return n;
    }
};

TEST_F(ServiceLineTest, ABookingBaseOfAHundredGivesElevenFifty)
{
    ReservationServiceChargeBase() = Currency::fromInt(100);
    changes = 0;
    editor->setAddCostsServiceRes(costs);
    ASSERT_EQ(costs->Count(), 1);
    // 10 percent of 100 is 10.00, plus 15 percent tax 11.50. Dividing two whole amounts gives that
    // value without going through a floating-point number.
    EXPECT_EQ(costs->Item(0).Amount(), Currency::fromInt(1150) / Currency::fromInt(100));
    EXPECT_EQ(cell(1, 0), u"Service"_s);
    EXPECT_FALSE(editor->btnDel->isEnabled());
    EXPECT_EQ(editor->lblInclTotal->text(), u"11.50"_s);
    // Unlike the plain setter, which raises one change, this way of handing over the collection
    // raises none.
    EXPECT_EQ(changes, 0);
    // A second refresh replaces the line; a plain refresh shows it as an item.
    editor->RefreshServiceRes();
    EXPECT_EQ(serviceLines(), 1);
    editor->Refresh();
    EXPECT_EQ(cell(1, 0), u"Item"_s);
}

TEST_F(ServiceLineTest, ARefreshRemovesTheInvoicedCodesWithTheServiceLine)
{
    for (const QString& code : {u"00PO17"_s, u"SC"_s, u"A"_s, u"00PO18"_s})
        costs->Add(NewPricedChargeLine(code, QString()));
    // With the charge off no new service line replaces the old one, so what remains shows the
    // removal alone. The invoiced codes stand on both sides of SC and both go; A stays.
    ServiceChargeApplies() = false;
    editor->setAddCostsServiceRes(costs);
    ASSERT_EQ(costs->Count(), 1);
    EXPECT_EQ(costs->Item(0).RateCode(), u"A"_s);
    EXPECT_EQ(editor->fgAddCosts->Rows(), 2);

    // Without a service line the invoiced codes stay.
    auto more = std::make_shared<collReservationAddCosts>();
    more->Add(NewPricedChargeLine(u"00PO18"_s, QString()));
    editor->setAddCostsServiceRes(more);
    EXPECT_EQ(more->Count(), 1);
}

TEST_F(ServiceLineTest, AZeroBaseAddsNoBookingLineButAZeroContractLine)
{
    // With a base of zero the booking refresh leaves the collection empty, while the contract
    // refresh below still adds a line, with amount zero.
    editor->setAddCostsServiceRes(costs);
    EXPECT_EQ(serviceLines(), 0);
    editor->setAddCostsServiceGroup(costs);
    ASSERT_EQ(serviceLines(), 1);
    EXPECT_EQ(costs->Item(0).Amount(), Currency());
}

TEST_F(ServiceLineTest, RefreshFollowsTheContractBaseAndDoesNothingWithoutAPercentage)
{
    GroupServiceChargeBase() = Currency::fromInt(100) / Currency::fromInt(3);   // 33.3333
    editor->setAddCosts(costs);
    editor->btnRefresh_Click();
    // The full product is 3.83333, held as 3.8333 in four decimals; rounding to cents would give
    // 3.83 and fail the next check.
    ASSERT_EQ(serviceLines(), 1);
    // Contract mode keeps A unrounded: 33.3333 x 10 % x 1.15.
    EXPECT_EQ(costs->Item(0).Amount(), Currency::fromScaled(38333));

    ServiceCharge() = Currency();
    // A new collection, since the first one already holds a service line and could not show that
    // nothing was added.
    auto other = std::make_shared<collReservationAddCosts>();
    editor->setAddCosts(other);
    editor->btnRefresh_Click();
    EXPECT_EQ(other->Count(), 0);
    editor->RefreshServiceRes();
    EXPECT_EQ(other->Count(), 0);
}

} // namespace
