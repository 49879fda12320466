/*
 * Drives the bill grid with mouse clicks and direct calls, then compares its cell texts, colours,
 * selection and events. Each test builds its own Bill, which owns the groups, the grid that shows
 * them and a log of the SelectionChanged values. Row 0 is the header and open groups push later
 * ones down, so a group's row matches its number only while the groups above it are closed. The
 * colour and font readers first move the inner grid's current cell, because its formatting getters
 * take no position.
 */
#include "restaurant/windows/ctlTSFlexGrid.h"

#include "restaurant/BillFixture.h"

#include "controls/ctlFlexGrid.h"
#include "platform/types/Error.h"
#include "restaurant/BillGridRows.h"
#include "restaurant/collGroupTrnLines.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::billLine;
using test::menuCharge;

constexpr std::int32_t Grey = 0xA4A0A0;
constexpr std::int32_t LightGreen = 0x8EDB8E;
constexpr std::int32_t White = 0xFFFFFF;
constexpr std::int32_t Black = 0;

// A bill of three coffees, each without sugar (the second also without milk), and two soups,
// shown closed in a tall list.
struct Bill {
    // The grid is given the address of this member. Being declared first, it is destroyed last, so
    // the pointer stays good for the grid's whole life.
    collGroupTrnLines groups;
    ctlTSFlexGrid grid;
    // For a selected group the value is its grid row, not its number: with the coffees open,
    // selecting group 2 logs 9.
    std::vector<int> changes;

    Bill()
    {
        const auto coffee = menuCharge(u"COF"_s, u"Coffee"_s);
        const auto soup = menuCharge(u"SOUP"_s, u"Soup"_s);
        const auto sugar = menuCharge(u"SUG"_s, u"Sugar"_s);
        const auto milk = menuCharge(u"MLK"_s, u"Milk"_s);
        // The three lines share one charge, which puts them in a single group of 3 x 18.50 =
        // 55.50, although their preparations differ.
        for (int i = 0; i < 3; ++i) {
            auto line = billLine(coffee, 1850);
            line->Preparations().Add(sugar, 1, Currency::fromInt(-1));
            if (i == 1)
                line->Preparations().Add(milk, 1, Currency::fromInt(-1));
            groups.AddTransactionLine(line);
        }
        groups.AddTransactionLine(billLine(soup, 4500));
        groups.AddTransactionLine(billLine(soup, 4500));
        grid.setGroups(&groups);
        // Connected before the list is first filled, so an event raised while filling would be
        // logged; OneClosedRowPerGroup expects none.
        QObject::connect(&grid, &ctlTSFlexGrid::SelectionChanged, [this](std::int16_t r) { changes.push_back(r); });
        // The height keeps the touched rows inside the viewport and leaves blank space under the
        // last one, which TheHeaderAndEmptySpaceDoNothing clicks.
        grid.resize(420, 800);
        grid.show();
        // Delivers the pending show and layout events, so that visualRect later gives real
        // positions to touch.
        QApplication::processEvents();
        grid.DisplayGroups();
    }

    // A touch in the middle of a row.
    void touch(int row)
    {
        QTableView* view = grid.fgGroups->flexGrid();
        // The view's model does not count the header, so grid row 1 is model row 0. The rectangle
        // is in viewport coordinates, which is why the click goes to the viewport and not to the
        // view.
        const QPoint at = view->visualRect(view->model()->index(row - 1, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    // "mark|description|qty|price" of every row below the header.
    QStringList rows() const
    {
        QStringList shown;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << grid.fgGroups->TextMatrix(r, c);
            shown << cells.join(u'|');
        }
        return shown;
    }
    std::int32_t back(int row) const { return cell(row, [](ctlFlexGrid& g) { return g.CellBackColor(); }); }
    std::int32_t fore(int row) const { return cell(row, [](ctlFlexGrid& g) { return g.CellForeColor(); }); }
    // The shared reader returns an integer, so the flag travels through it as 1 or 0.
    bool bold(int row) const { return cell(row, [](ctlFlexGrid& g) { return g.CellFontBold() ? 1 : 0; }) != 0; }
    // The rows painted light green.
    std::vector<int> green() const
    {
        std::vector<int> painted;
        for (int r = 1; r < grid.Rows(); ++r)
            if (back(r) == LightGreen)
                painted.push_back(r);
        return painted;
    }

private:
    // Leaves the current cell in column 1 of the given row. A test that wants another column has
    // to set it afterwards, as the bar group test does. The const covers the Bill only; the grid
    // behind the pointer does change.
    template <class F> std::int32_t cell(int row, F read) const
    {
        grid.fgGroups->setRow(row);
        grid.fgGroups->setCol(1);
        return read(*grid.fgGroups);
    }
};

// The first cell is the mark: minus for an open group, plus for a closed one, blank for the rows
// inside. Preparation rows have neither quantity nor price.
const QString Coffee = u"-|Coffee|3|55.50"_s;
const QString CoffeeClosed = u"+|Coffee|3|55.50"_s;
const QString SoupClosed = u"+|Soup|2|90.00"_s;
const QString CoffeeLine = u"|Coffee|1|18.50"_s;
const QString NoSugar = u"|[- 1 Sugar]||"_s;
const QString NoMilk = u"|[- 1 Milk]||"_s;

TEST(TouchBillGrid, OneClosedRowPerGroup)
{
    Bill b;
    EXPECT_EQ(b.rows(), (QStringList{CoffeeClosed, SoupClosed}));
    EXPECT_EQ(b.grid.fgGroups->TextMatrix(0, 1), u"DESCRIPTION"_s);
    EXPECT_EQ(b.grid.fgGroups->TextMatrix(0, 2), u"QTY"_s);
    EXPECT_EQ(b.grid.fgGroups->TextMatrix(0, 3), u"PRICE"_s);
    EXPECT_EQ(b.back(1), Grey);
    EXPECT_EQ(b.fore(1), Black);
    EXPECT_FALSE(b.bold(1));
    // Zero means that no group is selected.
    EXPECT_EQ(b.grid.SelectedGroup(), 0);
    EXPECT_FALSE(b.grid.IsGroupExpanded(1));
    // There are only two groups; asking about a third answers false and raises no error.
    EXPECT_FALSE(b.grid.IsGroupExpanded(3));
    EXPECT_TRUE(b.changes.empty());
}

TEST(TouchBillGrid, TouchingAGroupSelectsAndOpensItAndAgainClosesIt)
{
    Bill b;
    b.touch(1);
    EXPECT_EQ(b.changes, std::vector<int>{1});
    // Opening adds seven rows between the two groups: three coffee lines, three sugars and one
    // milk.
    EXPECT_EQ(b.rows(), (QStringList{Coffee, CoffeeLine, NoSugar, CoffeeLine, NoSugar, NoMilk, CoffeeLine, NoSugar,
                                     SoupClosed}));
    EXPECT_TRUE(b.grid.IsGroupExpanded(1));
    // Only the group's own row is highlighted, not the lines that opened under it.
    EXPECT_EQ(b.green(), std::vector<int>{1});
    EXPECT_TRUE(b.bold(2));
    EXPECT_FALSE(b.bold(3));

    b.touch(1);
    EXPECT_EQ(b.rows(), (QStringList{CoffeeClosed, SoupClosed}));
    // The second touch is reported too, although the selection stays on the same group.
    EXPECT_EQ(b.changes, (std::vector<int>{1, 1}));
    EXPECT_EQ(b.grid.SelectedGroup(), 1);
    EXPECT_EQ(b.green(), std::vector<int>{1});
}

TEST(TouchBillGrid, TouchingAPreparationSelectsItsLine)
{
    Bill b;
    // Open, the rows are: 1 the group, 2 and 3 the first coffee, 4 to 6 the second, 7 and 8 the
    // third, 9 the soups.
    b.touch(1);
    b.touch(6);   // the second coffee's milk
    // The touch on row 6 adds two values, 1 and then 2. The 2 agrees with the number of the
    // selected line, whose rows are 4 to 6.
    EXPECT_EQ(b.changes, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(b.grid.SelectedGroup(), 1);
    EXPECT_EQ(b.grid.SelectedTransactionLine(), 2);
    EXPECT_EQ(b.green(), (std::vector<int>{4, 5, 6}));
    b.touch(2);   // the first coffee itself
    // The highlight covers a line together with its preparations, and the rows of the line
    // selected before are cleared.
    EXPECT_EQ(b.green(), (std::vector<int>{2, 3}));
    EXPECT_EQ(b.grid.SelectedTransactionLine(), 1);

    // Closing the group of the selected line selects the group again.
    b.changes.clear();
    b.grid.CollapseGroup(1);
    EXPECT_EQ(b.changes, std::vector<int>{1});
    EXPECT_EQ(b.grid.SelectedTransactionLine(), 0);
    EXPECT_EQ(b.green(), std::vector<int>{1});
}

TEST(TouchBillGrid, OpeningKeepsTheSelectionOnItsRow)
{
    Bill b;
    b.grid.setSelectedGroup(1);
    b.grid.ExpandGroup(2);   // below the selection: nothing moves
    EXPECT_EQ(b.green(), std::vector<int>{1});
    b.grid.CollapseGroup(2);

    b.grid.setSelectedGroup(2);
    b.grid.ExpandGroup(1);   // above: the soup row moves down by the seven rows opened
    // Row 2 plus the seven opened rows gives 9.
    EXPECT_EQ(b.green(), std::vector<int>{9});
    b.grid.setSelectedGroup(0);   // clears the row remembered, not the row that was there
    EXPECT_TRUE(b.green().empty());
    // Only the two selections made while both groups were closed are logged; neither the move to
    // row 9 nor clearing the selection raises an event.
    EXPECT_EQ(b.changes, (std::vector<int>{1, 2}));
    b.grid.setSelectedGroup(7);   // a group without a row: highlight cleared, group kept
    EXPECT_EQ(b.grid.SelectedGroup(), 0);
}

TEST(TouchBillGrid, ABarGroupShowsTheGlassAndNeverOpens)
{
    Bill b;
    b.groups.AddTransactionLine(billLine(menuCharge(u"BEER"_s, u"Lager"_s, true), 2200));
    // The group has to be in the collection before the grid is asked to add its row; a number
    // without a group throws, as the last test shows.
    b.grid.AddGroup(3);
    EXPECT_EQ(b.grid.fgGroups->TextMatrix(3, 0), BillGridRows::BarMark());
    b.grid.fgGroups->setRow(3);
    b.grid.fgGroups->setCol(0);
    EXPECT_EQ(b.grid.fgGroups->CellFontName(), u"Webdings"_s);
    b.touch(3);
    EXPECT_EQ(b.changes, std::vector<int>{3});
    // The header and three groups: the touch selected the bar group without adding rows.
    EXPECT_EQ(b.grid.Rows(), 4);
    EXPECT_EQ(b.green(), std::vector<int>{3});
}

TEST(TouchBillGrid, PrintedGroupsTurnWhite)
{
    Bill b;
    for (const TransactionLinePtr& line : *b.groups.Item(1))
        line->setReprintKitchen(true);
    b.grid.RefreshGroupsPrintStatus();
    EXPECT_EQ(b.fore(1), White);
    EXPECT_EQ(b.fore(2), Black);
    // The new line has the charge of the group's first line but is not flagged as printed, so the
    // group as a whole no longer counts as printed.
    b.groups.Item(1)->AddLine(billLine(b.groups.Item(1)->Item(1)->Rate(), 1850));
    b.grid.ExpandGroup(1);
    b.grid.RefreshGroup(1);   // closes and rewrites: four coffees, one not yet sent
    EXPECT_EQ(b.rows(), (QStringList{u"+|Coffee|4|74.00"_s, SoupClosed}));
    EXPECT_EQ(b.fore(1), Black);
    b.grid.RefreshGroup(9);   // no row: nothing
    b.grid.RemoveTransactionLine(9);
    EXPECT_EQ(b.grid.Rows(), 3);
}

TEST(TouchBillGrid, RemovingGroupsKeepsTheSelectionRight)
{
    {   // the selected group, closed: cleared without an event
        Bill b;
        b.grid.setSelectedGroup(1);
        // The collection gives up the group first and the grid is told afterwards, with the number
        // the group had before.
        b.groups.Remove(1);
        b.grid.RemoveGroup(1);
        EXPECT_EQ(b.changes, std::vector<int>{1});
        EXPECT_EQ(b.grid.SelectedGroup(), 0);
        EXPECT_EQ(b.rows(), QStringList{SoupClosed});
        EXPECT_TRUE(b.green().empty());
    }
    {   // the selected group, open without a line
        Bill b;
        b.touch(1);
        b.groups.Remove(1);
        b.grid.RemoveGroup(1);
        EXPECT_EQ(b.changes, std::vector<int>{1});
        EXPECT_EQ(b.rows(), QStringList{SoupClosed});
    }
    {   // a group above the selection: renumbered, one event with the new row
        Bill b;
        b.grid.ExpandGroup(1);
        b.grid.setSelectedGroup(2);
        b.groups.Remove(1);
        b.grid.RemoveGroup(1);
        // Selecting group 2 below the open coffees logs 9. Removing the coffees takes out their
        // eight rows, and 9 - 8 = 1 is the second event.
        EXPECT_EQ(b.changes, (std::vector<int>{9, 1}));
        EXPECT_EQ(b.grid.SelectedGroup(), 1);
        EXPECT_EQ(b.green(), std::vector<int>{1});
    }
    {   // a group below the selection, and any group with nothing selected
        Bill b;
        b.grid.setSelectedGroup(1);
        b.groups.Remove(2);
        b.grid.RemoveGroup(2);
        EXPECT_EQ(b.changes, std::vector<int>{1});
        EXPECT_EQ(b.green(), std::vector<int>{1});
        b.grid.setSelectedGroup(0);
        b.groups.Remove(1);
        b.grid.RemoveGroup(1);
        EXPECT_EQ(b.grid.Rows(), 1);
        b.grid.RemoveGroup(1);   // no row: nothing
        EXPECT_EQ(b.grid.Rows(), 1);
    }
}

TEST(TouchBillGrid, TheHeaderAndEmptySpaceDoNothing)
{
    Bill b;
    QTableView* view = b.grid.fgGroups->flexGrid();
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(60, 5));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(60, view->viewport()->height() - 5));
    EXPECT_TRUE(b.changes.empty());
    EXPECT_EQ(b.rows(), (QStringList{CoffeeClosed, SoupClosed}));
}

TEST(TouchBillGrid, AFailingRequestStillLetsTheListRepaint)
{
    Bill b;
    // The call fails part way. Had it left updates switched off, the view would stop repainting
    // from then on; the touch that follows checks the same for a request that succeeds.
    EXPECT_THROW(b.grid.AddGroup(9), Error);
    EXPECT_TRUE(b.grid.fgGroups->flexGrid()->updatesEnabled());
    b.touch(1);
    EXPECT_TRUE(b.grid.fgGroups->flexGrid()->updatesEnabled());
}

} // namespace
} // namespace qb
