/*
 * Drives ctlFlexGrid through its own calls and through simulated mouse and keyboard input, then
 * checks text, colours, enabled flags, selection and signals. The Grid helper builds a visible
 * grid and records the signals it raises. Grid rows count from 0 with the header as row 0, while
 * the inner view leaves fixed rows out of its numbering. Cell properties apply to the current cell
 * set by setRow and setCol, which is separate from SelectedRow and SelectedCol, so the helper's
 * colour and enabled checks move the current cell as they read.
 */
#include "controls/FlexGridModel.h"
#include "platform/ui/widgets/VbColour.h"
#include "controls/ctlFlexGrid.h"
#include "platform/types/Error.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// The colours a cell reports when it is neither highlighted nor disabled.
constexpr std::int32_t Normal = vbcolour::Window;
constexpr std::int32_t NormalText = vbcolour::WindowText;

// A shown grid with a header and the given data rows ("a\tb\tc" per row).
struct Grid {
    ctlFlexGrid grid;
    // Rows reported by ItemClick, in the order they arrived, so that repeated and unwanted signals
    // both show up.
    std::vector<std::int16_t> clicks;
    int mouseDowns = 0;
    int doubleClicks = 0;
    int changes = 0;
    // The selected cell's text, read inside the CellChange handler. It shows whether the cell
    // already held the new text when the signal was raised.
    QString textAtChange;

    explicit Grid(int cols = 3, int rows = 0)
    {
        // The columns must exist before their widths and headings are set, since a column out of
        // range is an error.
        grid.setCols(cols);
        for (int c = 0; c < cols; ++c) {
            grid.setColWidth(c, 1500);
            grid.setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
        }
        for (int r = 1; r <= rows; ++r) {
            QStringList cells;
            for (int c = 0; c < cols; ++c)
                cells << QStringLiteral("r%1c%2").arg(r).arg(c);
            grid.AddItem(cells.join(QLatin1Char('\t')));
        }
        // Connected only after the rows are filled, so the counters start from zero whatever the
        // setup raised.
        QObject::connect(&grid, &ctlFlexGrid::ItemClick, [this](std::int16_t row) { clicks.push_back(row); });
        QObject::connect(&grid, &ctlFlexGrid::MouseDown, [this](int, int, float, float) { ++mouseDowns; });
        QObject::connect(&grid, &ctlFlexGrid::DblClick, [this] { ++doubleClicks; });
        QObject::connect(&grid, &ctlFlexGrid::CellChange, [this] {
            ++changes;
            textAtChange = grid.TextMatrix(grid.SelectedRow(), grid.SelectedCol());
        });
        grid.resize(600, 300);
        // The grid is shown and its events are processed so that cells have real positions to
        // click. An editor's isVisible can also be true only while its parents are shown.
        grid.show();
        QApplication::processEvents();
    }

    // Turns a grid row into a view row by taking off the fixed rows: with one header row, grid row
    // 2 is the view's row 1. A fixed row has no place in the view's cells, so pass data rows only.
    QPoint cellCentre(int row, int col) const
    {
        QTableView* view = grid.flexGrid();
        return view->visualRect(view->model()->index(row - grid.FixedRows(), col)).center();
    }
    QWidget* cells() const { return grid.flexGrid()->viewport(); }
    void press(int row, int col) { QTest::mousePress(cells(), Qt::LeftButton, {}, cellCentre(row, col)); }
    void release(int row, int col) { QTest::mouseRelease(cells(), Qt::LeftButton, {}, cellCentre(row, col)); }
    void click(int row, int col)
    {
        press(row, col);
        release(row, col);
    }
    // Sends just the double-click event, without the press that comes before it in real use. A
    // test therefore adds its own press, and mouseDowns counts that press alone.
    void doubleClickAt(QWidget* on, const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, at, on->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(on, &event);
    }
    // Leaves the current cell at the given position. A test that sorts or highlights afterwards
    // must set the column again if it matters.
    std::int32_t back(int row, int col)
    {
        grid.setRow(row);
        grid.setCol(col);
        return grid.CellBackColor();
    }
    std::int32_t fore(int row, int col)
    {
        grid.setRow(row);
        grid.setCol(col);
        return grid.CellForeColor();
    }
    bool enabled(int row, int col)
    {
        grid.setRow(row);
        grid.setCol(col);
        return grid.CellEnabled();
    }
    void disable(int row, int col)
    {
        grid.setRow(row);
        grid.setCol(col);
        grid.setCellEnabled(false);
    }
};

} // namespace

TEST(FlexGrid, ANewGridHasOneColumnAndOnlyItsHeaderRow)
{
    ctlFlexGrid grid;
    EXPECT_EQ(grid.Cols(), 1);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    // -1 stands for no selection, in rows and columns alike.
    EXPECT_EQ(grid.SelectedRow(), -1);
    EXPECT_EQ(grid.SelectedCol(), -1);
    EXPECT_EQ(grid.RowHeightMin(), 315);
    EXPECT_EQ(grid.BackColorBkg(), vbcolour::ButtonFace);
    EXPECT_TRUE(grid.CellEnabled());
    EXPECT_EQ(grid.flexGrid()->objectName(), QStringLiteral("flexGrid"));
    EXPECT_EQ(grid.txtCell()->objectName(), QStringLiteral("txtCell"));
    EXPECT_EQ(grid.cboCell()->objectName(), QStringLiteral("cboCell"));
}

TEST(FlexGrid, CellFontFlagsAreKeptPerCellAndPainted)
{
    ctlFlexGrid grid;
    grid.setCols(2);
    grid.setRows(2);
    grid.setRow(1);
    grid.setCol(1);
    grid.setCellFontItalic(true);
    grid.setCellFontBold(true);
    EXPECT_TRUE(grid.CellFontItalic());
    EXPECT_TRUE(grid.CellFontBold());
    // The view shows the fixed row as its header, so grid row 1 is its first row.
    const QFont painted = grid.flexGrid()->model()->index(0, 1).data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(painted.italic());
    EXPECT_TRUE(painted.bold());
    grid.setCol(0);
    EXPECT_FALSE(grid.CellFontItalic()); // the neighbour keeps the grid's font
    grid.setCol(1);
    grid.setCellFontItalic(false);
    EXPECT_FALSE(grid.flexGrid()->model()->index(0, 1).data(Qt::FontRole).value<QFont>().italic());
}

TEST(FlexGrid, PaintsAgainOnceTheWindowThatHeldItsPaintingLetsGo)
{
    ctlFlexGrid grid;
    grid.setCols(2);
    grid.AddItem(QStringLiteral("a\tb"));
    grid.setUpdatesEnabled(false);   // the window fills the grid without painting
    // Highlighting while the window holds back painting must not leave the inner view switched off
    // in its own right. Qt does not re-enable a child that was explicitly disabled when its parent
    // is enabled again, so the grid would stay frozen.
    grid.HighlightRow(1, 0xFF, 0);
    grid.setUpdatesEnabled(true);
    EXPECT_TRUE(grid.flexGrid()->updatesEnabled());
}

TEST(FlexGrid, AddItemSplitsTabsAndInsertsWithTheEnabledFlagsFollowingTheRows)
{
    Grid g(3, 3);
    g.grid.AddItem(QStringLiteral("x\ty"));
    // Three data rows and the header make four, so the appended row gets index 4. Its text has two
    // parts for three columns, and the last cell stays empty.
    EXPECT_EQ(g.grid.Rows(), 5);
    EXPECT_EQ(g.grid.TextMatrix(4, 0), QStringLiteral("x"));
    EXPECT_EQ(g.grid.TextMatrix(4, 1), QStringLiteral("y"));
    EXPECT_EQ(g.grid.TextMatrix(4, 2), QString());

    g.disable(3, 1);
    // Inserting at 2 pushes the old row 3 down to 4, and its disabled cell goes with it. Row 3 is
    // now the old row 2 and must be enabled, as must the new row.
    g.grid.AddItem(QStringLiteral("new"), 2);
    EXPECT_EQ(g.grid.TextMatrix(2, 0), QStringLiteral("new"));
    EXPECT_EQ(g.grid.TextMatrix(4, 0), QStringLiteral("r3c0"));
    EXPECT_FALSE(g.enabled(4, 1));
    EXPECT_TRUE(g.enabled(3, 1));
    EXPECT_TRUE(g.enabled(2, 1));
    EXPECT_THROW(g.grid.AddItem(QStringLiteral("far"), 40), Error);
    // The refused insert at 40 left the row count as it was.
    EXPECT_EQ(g.grid.Rows(), 6);
}

TEST(FlexGrid, TextMatrixOfRowMinusOneIsEmptyAndOutOfRangeIsAnError)
{
    Grid g(2, 1);
    // Row -1 is what SelectedRow gives when nothing is selected, so reading or writing through it
    // does nothing instead of failing. Other rows outside the grid raise the subscript error.
    EXPECT_EQ(g.grid.TextMatrix(-1, 0), QString());
    g.grid.setTextMatrix(-1, 0, QStringLiteral("ignored"));
    EXPECT_EQ(g.grid.TextMatrix(1, 0), QStringLiteral("r1c0"));
    try {
        (void)g.grid.TextMatrix(5, 0);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), flexerr::Subscript);
    }
    EXPECT_THROW(g.grid.setTextMatrix(1, 2, QStringLiteral("x")), Error);
    EXPECT_THROW(g.grid.setColEdit(2, true), Error);
}

TEST(FlexGrid, SelectedRowPaintsTheRowAndRaisesItemClickEveryTime)
{
    Grid g(3, 3);
    g.grid.setSelectedRow(2);
    EXPECT_EQ(g.grid.SelectedRow(), 2);
    EXPECT_EQ(g.back(2, 0), vbcolour::Highlight);
    EXPECT_EQ(g.fore(2, 2), vbcolour::HighlightText);
    g.grid.setSelectedRow(2);
    g.grid.setSelectedRow(3);
    // Selecting row 2 a second time raises ItemClick again, although the selection does not
    // change.
    EXPECT_EQ(g.clicks, (std::vector<std::int16_t>{2, 2, 3}));
    EXPECT_EQ(g.back(2, 1), Normal);
    EXPECT_EQ(g.back(3, 1), vbcolour::Highlight);

    // -1 raises nothing and leaves the painted row as it is.
    g.grid.setSelectedRow(-1);
    EXPECT_EQ(g.grid.SelectedRow(), -1);
    EXPECT_EQ(g.back(3, 1), vbcolour::Highlight);
    // A fixed row restores the highlighted rows, selects nothing and raises nothing.
    g.grid.setSelectedRow(0);
    EXPECT_EQ(g.grid.SelectedRow(), -1);
    EXPECT_EQ(g.back(3, 1), Normal);
    EXPECT_EQ(g.clicks.size(), 3u);
    // Past the last row: an error, and nothing changes.
    g.grid.setSelectedRow(1);
    EXPECT_THROW(g.grid.setSelectedRow(4), Error);
    EXPECT_EQ(g.grid.SelectedRow(), 1);
}

TEST(FlexGrid, LoweringRowsBelowTheSelectedRowClearsItWithoutAnEvent)
{
    Grid g(2, 3);
    g.grid.setSelectedRow(3);
    g.clicks.clear();
    // Three rows are rows 0 to 2, so the selected row 3 is gone. The expected click list further
    // down holds only the later selection of row 2, which proves that shrinking raised nothing.
    g.grid.setRows(3);
    EXPECT_EQ(g.grid.SelectedRow(), -1);
    g.grid.setSelectedRow(2);
    g.grid.setRows(g.grid.FixedRows());
    EXPECT_EQ(g.grid.SelectedRow(), -1);
    EXPECT_EQ(g.grid.Rows(), 1);
    EXPECT_EQ(g.clicks, (std::vector<std::int16_t>{2}));
    g.grid.setRows(3);
    // Rows that come back after shrinking are blank and enabled; they do not regain their old
    // text.
    EXPECT_EQ(g.grid.TextMatrix(2, 0), QString());
    EXPECT_TRUE(g.enabled(2, 1));
}

TEST(FlexGrid, RemoveItemClearsTheSelectionAndNeverFails)
{
    Grid g(2, 3);
    g.disable(3, 1);
    g.grid.setSelectedRow(1);
    // Row 1 is selected and row 2 is removed, yet the selection is still cleared. The old row 3
    // moves up to 2 together with its disabled cell.
    g.grid.RemoveItem(2);
    EXPECT_EQ(g.grid.SelectedRow(), -1);
    EXPECT_EQ(g.grid.Rows(), 3);
    EXPECT_EQ(g.grid.TextMatrix(2, 0), QStringLiteral("r3c0"));
    EXPECT_FALSE(g.enabled(2, 1));
    // An index past the end is ignored here, whereas AddItem raises an error for one.
    g.grid.RemoveItem(17);
    EXPECT_EQ(g.grid.Rows(), 3);
    g.grid.RemoveItem(1);
    // The only data row: the grid keeps its fixed rows only.
    g.grid.RemoveItem(1);
    EXPECT_EQ(g.grid.Rows(), 1);
    EXPECT_EQ(g.grid.TextMatrix(0, 0), QStringLiteral("H0"));
}

TEST(FlexGrid, HighlightRowRestoresRowsPaintedBefore)
{
    Grid g(3, 3);
    // HighlightRow works with selection switched off and raises no ItemClick, so a host can mark a
    // row without selecting it.
    g.grid.setAllowSelection(false);
    g.grid.HighlightRow(1, vbcolour::ButtonFace, 255);
    EXPECT_EQ(g.back(1, 0), vbcolour::ButtonFace);
    EXPECT_EQ(g.fore(1, 2), 255);
    g.grid.HighlightRow(2, vbcolour::ButtonFace, 255);
    EXPECT_EQ(g.back(1, 0), Normal);
    EXPECT_EQ(g.fore(1, 0), NormalText);
    EXPECT_EQ(g.back(2, 1), vbcolour::ButtonFace);
    EXPECT_TRUE(g.clicks.empty());

    // A row whose only changed colour is its text colour keeps it.
    g.grid.setRow(3);
    g.grid.setCol(0);
    g.grid.setCellForeColor(255);
    g.grid.HighlightRow(1, vbcolour::ButtonFace, 255);
    // Rows to restore are recognised by more than a changed text colour. Row 3 was given red text
    // but no highlight, so it must keep it.
    EXPECT_EQ(g.fore(3, 0), 255);
}

TEST(FlexGrid, DisabledCellsKeepTheirLookWhenRowsAreHighlighted)
{
    Grid g(3, 3);
    g.disable(1, 2);
    g.disable(2, 2);
    EXPECT_EQ(g.back(2, 2), vbcolour::GrayText);
    EXPECT_EQ(g.fore(2, 2), vbcolour::White);
    g.grid.setSelectedRow(2);
    EXPECT_EQ(g.back(2, 1), vbcolour::Highlight);
    EXPECT_EQ(g.back(2, 2), vbcolour::GrayText);
    // Reading the colour of cell (2, 2) left the current column on the disabled grey cell. Moving
    // to column 0 puts it on a cell that carries the selection colours before the next row is
    // selected.
    g.grid.setCol(0);
    g.grid.setSelectedRow(3);
    // Row 1 was not highlighted, so nothing restored it and its disabled cell stays grey.
    EXPECT_EQ(g.back(1, 2), vbcolour::GrayText);
    // The restore step found row 2 in the selection colours: the whole row is set back.
    EXPECT_EQ(g.back(2, 1), Normal);
    EXPECT_EQ(g.back(2, 2), Normal);
    // Restoring row 2 wiped the grey from this cell, so it is disabled again to have a look that
    // enabling can take away.
    g.disable(2, 2);
    g.grid.setRow(2);
    g.grid.setCol(2);
    g.grid.setCellEnabled(true);
    EXPECT_EQ(g.back(2, 2), Normal);
}

TEST(FlexGrid, AColumnAddedAfterTheRowsCountsThemAsDisabled)
{
    Grid g(2, 2);
    // Cells of the new column in existing rows count as disabled until they are enabled, while a
    // row added afterwards is enabled in all its columns.
    g.grid.setCols(3);
    EXPECT_TRUE(g.enabled(1, 1));
    EXPECT_FALSE(g.enabled(1, 2));
    g.grid.AddItem(QStringLiteral("a\tb\tc"));
    EXPECT_TRUE(g.enabled(3, 2));
    g.grid.setCols(0);
    // Column 0 still accepts settings when the grid has no columns at all.
    EXPECT_NO_THROW(g.grid.setColEdit(0, true));
}

TEST(FlexGrid, ClickingSelectsDataRowsOnly)
{
    Grid g(3, 3);
    g.grid.setColEdit(1, true);

    // The header: MouseDown only, and no double-click after it.
    QWidget* header = g.grid.flexGrid()->horizontalHeader()->viewport();
    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(10, 5));
    g.doubleClickAt(header, QPoint(10, 5));
    EXPECT_EQ(g.mouseDowns, 1);
    EXPECT_TRUE(g.clicks.empty());
    EXPECT_EQ(g.doubleClicks, 0);

    // Below the last row.
    QTest::mousePress(g.cells(), Qt::LeftButton, {}, QPoint(10, g.cells()->height() - 3));
    g.doubleClickAt(g.cells(), QPoint(10, g.cells()->height() - 3));
    EXPECT_EQ(g.mouseDowns, 2);
    EXPECT_TRUE(g.clicks.empty());
    EXPECT_EQ(g.doubleClicks, 0);

    // An editable cell sets the selected column; a plain cell of another row keeps it.
    g.click(2, 1);
    EXPECT_EQ(g.grid.SelectedRow(), 2);
    EXPECT_EQ(g.grid.SelectedCol(), 1);
    // Column 2 is not editable, so the row moves to 3 while the selected column stays at 1.
    g.click(3, 2);
    EXPECT_EQ(g.grid.SelectedRow(), 3);
    EXPECT_EQ(g.grid.SelectedCol(), 1);
    EXPECT_EQ(g.clicks, (std::vector<std::int16_t>{2, 3}));
    g.doubleClickAt(g.cells(), g.cellCentre(3, 2));
    EXPECT_EQ(g.doubleClicks, 1);
    // Right of the last column, beside a data row: the row, and the column stays.
    QTest::mousePress(g.cells(), Qt::LeftButton, {}, QPoint(g.cells()->width() - 5, g.cellCentre(1, 0).y()));
    EXPECT_EQ(g.grid.SelectedRow(), 1);
    EXPECT_EQ(g.grid.SelectedCol(), 1);

    // Selection off: nothing is selected, no double-click.
    g.grid.setAllowSelection(false);
    // Switching selection off also drops the current selection, and later presses and
    // double-clicks have no effect on it.
    EXPECT_EQ(g.grid.SelectedRow(), -1);
    g.press(1, 0);
    g.doubleClickAt(g.cells(), g.cellCentre(1, 0));
    EXPECT_EQ(g.grid.SelectedRow(), -1);
    EXPECT_EQ(g.doubleClicks, 1);
}

TEST(FlexGrid, TheTextEditorWritesEveryChangeIntoTheCellBeforeCellChange)
{
    Grid g(3, 3);
    g.grid.setColEdit(1, true);
    g.grid.setColMaxLength(1, 5);
    g.click(2, 1);
    QLineEdit* box = g.grid.txtCell();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("r2c1"));
    // Opening the editor loads the cell's text without counting as a change.
    EXPECT_EQ(g.changes, 0);

    box->clear();
    EXPECT_EQ(g.changes, 1);
    QTest::keyClicks(box, QStringLiteral("1234567"));
    EXPECT_EQ(box->text(), QStringLiteral("12345"));
    EXPECT_EQ(g.grid.TextMatrix(2, 1), QStringLiteral("12345"));
    EXPECT_EQ(g.textAtChange, QStringLiteral("12345"));
    // Clearing the box is one change and the five accepted characters are five more. The 6 and 7
    // exceed the length limit of 5 and raise nothing.
    EXPECT_EQ(g.changes, 6);

    // A disabled cell of the edited column selects its row but opens nothing.
    g.disable(3, 1);
    g.click(3, 1);
    EXPECT_EQ(g.grid.SelectedRow(), 3);
    EXPECT_FALSE(box->isVisible());
    // A scroll makes the release's checks: neither the disabled cell nor, with the grid switched
    // off, an enabled one opens.
    g.grid.flexGrid_Scroll();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(g.grid.TextMatrix(3, 1), QStringLiteral("r3c1"));
    g.click(2, 1);
    ASSERT_TRUE(box->isVisible());
    // With the whole grid disabled, the scroll check closes the open editor even though its cell
    // is enabled. Closing it does not add a change.
    g.grid.setEnabled(false);
    g.grid.flexGrid_Scroll();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(g.changes, 6);
}

TEST(FlexGrid, TheTextEditorTakesTheColumnsAlignment)
{
    // Each pair is an alignment code and the side expected in the editor. A new grid per case
    // keeps one code from affecting the next, and the mask drops the vertical part of the
    // alignment before comparing.
    const std::vector<std::pair<std::int16_t, Qt::Alignment>> cases = {
        {7, Qt::AlignRight}, {4, Qt::AlignHCenter}, {9, Qt::AlignLeft}, {1, Qt::AlignLeft}, {6, Qt::AlignRight}};
    for (const auto& [code, expected] : cases) {
        Grid g(2, 1);
        g.grid.setColEdit(0, true);
        g.grid.setColAlignment(0, code);
        g.click(1, 0);
        EXPECT_EQ(g.grid.txtCell()->alignment() & Qt::AlignHorizontal_Mask, expected) << code;
    }
}

TEST(FlexGrid, TheComboEditorMatchesTheCellTextWithCase)
{
    Grid g(2, 2);
    g.grid.setColEdit(1, true);
    g.grid.setColType(1, 1);
    g.grid.AddColumnOption(1, QStringLiteral("Daily"));
    g.grid.AddColumnOption(1, QStringLiteral("Weekly"));
    g.grid.setTextMatrix(1, 1, QStringLiteral("weekly"));
    g.grid.setTextMatrix(2, 1, QStringLiteral("Weekly"));
    g.click(1, 1);
    QComboBox* combo = g.grid.cboCell();
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->count(), 2);
    // The cell holds 'weekly' and the option is 'Weekly', so nothing is chosen. The next row
    // matches exactly and gets index 1. Neither opening counts as a change.
    EXPECT_EQ(combo->currentIndex(), -1);
    g.click(2, 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(g.changes, 0);
    combo->setCurrentIndex(0);
    g.grid.cboCell_Click();
    EXPECT_EQ(g.grid.TextMatrix(2, 1), QStringLiteral("Daily"));
    EXPECT_EQ(g.changes, 1);

    // Another editor type opens nothing, but the click still selects.
    g.grid.setColType(1, 5);
    g.click(1, 1);
    EXPECT_EQ(g.grid.SelectedRow(), 1);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_FALSE(g.grid.txtCell()->isVisible());
}

TEST(FlexGrid, CancelInCellValidateKeepsTheEditorOpen)
{
    Grid g(2, 2);
    g.grid.setColEdit(0, true);
    bool refuse = true;
    // The handler answers through the reference it is given, and refuse lets the test change that
    // answer later.
    QObject::connect(&g.grid, &ctlFlexGrid::CellValidate, [&refuse](bool& cancel) { cancel = refuse; });
    g.click(1, 0);
    QTest::keyClicks(g.grid.txtCell(), QStringLiteral("x"));
    bool cancel = false;
    g.grid.txtCell_Validate(cancel);
    // Losing focus would normally close the editor, so validation must run first for its refusal
    // to hold. A refusal does not undo the typing: the cell already has the new text.
    g.grid.txtCell_LostFocus();
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(g.grid.txtCell()->isVisible());
    // The caret starts at the beginning of the text.
    EXPECT_EQ(g.grid.TextMatrix(1, 0), QStringLiteral("xr1c0"));
    refuse = false;
    g.grid.txtCell_Validate(cancel);
    g.grid.txtCell_LostFocus();
    EXPECT_FALSE(cancel);
    EXPECT_FALSE(g.grid.txtCell()->isVisible());
}

TEST(FlexGrid, ScrollingHidesTheEditorAndBringsItBackOverTheCell)
{
    // Sixty rows are far more than the window can show, so a top row of 40 takes row 2 out of
    // sight.
    Grid g(2, 60);
    g.grid.setColEdit(1, true);
    std::vector<int> scrolls;
    QObject::connect(&g.grid, &ctlFlexGrid::VScroll, [&scrolls] { scrolls.push_back(1); });
    g.click(2, 1);
    ASSERT_TRUE(g.grid.txtCell()->isVisible());
    g.grid.setTopRow(40);
    QApplication::processEvents();
    EXPECT_EQ(g.grid.TopRow(), 40);
    EXPECT_FALSE(g.grid.txtCell()->isVisible());
    // The cell is changed while its editor is hidden, so the editor must load the text again when
    // it returns. Changing text by code raises no CellChange.
    g.grid.setTextMatrix(2, 1, QStringLiteral("changed"));
    g.grid.setTopRow(1);
    QApplication::processEvents();
    EXPECT_TRUE(g.grid.txtCell()->isVisible());
    EXPECT_EQ(g.grid.txtCell()->text(), QStringLiteral("changed"));
    EXPECT_EQ(g.changes, 0);
    EXPECT_EQ(scrolls.size(), 2u);
}

TEST(FlexGrid, MergeRowJoinsEqualNeighbouringCells)
{
    Grid g(4, 2);
    // Without fixed rows the view's row numbers equal the grid's, so the columnSpan checks below
    // can use grid rows directly.
    g.grid.setFixedRows(0);
    g.grid.setMergeCells(1);
    g.grid.setTextMatrix(1, 0, QStringLiteral("Bookings"));
    g.grid.setTextMatrix(1, 1, QStringLiteral("Bookings"));
    g.grid.setMergeRow(1, true);
    g.grid.setTextMatrix(2, 0, QStringLiteral("same"));
    g.grid.setTextMatrix(2, 1, QStringLiteral("same"));
    EXPECT_EQ(g.grid.flexGrid()->columnSpan(1, 0), 2);
    EXPECT_EQ(g.grid.flexGrid()->columnSpan(1, 2), 1);
    // Row 2 has equal neighbours too, but merging was not switched on for it.
    EXPECT_EQ(g.grid.flexGrid()->columnSpan(2, 0), 1);
    g.grid.setMergeCells(0);
    EXPECT_EQ(g.grid.flexGrid()->columnSpan(1, 0), 1);
}

TEST(FlexGrid, SortAndRowPositionFindTheSelectedRowAgain)
{
    Grid g(2, 0);
    for (const char* code : {"30", "4", "100"})
        g.grid.AddItem(QString::fromLatin1(code) + QStringLiteral("\tx"));
    g.grid.setSelectedRow(1);   // "30"
    g.clicks.clear();
    g.grid.setCol(0);
    // Sorts on the current column, numerically: 4, 30, 100, where a text sort would put 100 first.
    // The selection follows '30' from row 1 to row 2 without a signal, whereas RowPosition below
    // does raise ItemClick with the new row.
    g.grid.setSort(flexsort::NumericAscending);
    EXPECT_EQ(g.grid.TextMatrix(1, 0), QStringLiteral("4"));
    EXPECT_EQ(g.grid.TextMatrix(3, 0), QStringLiteral("100"));
    EXPECT_EQ(g.grid.SelectedRow(), 2);
    EXPECT_TRUE(g.clicks.empty());

    g.grid.RowPosition(2, 1);
    EXPECT_EQ(g.grid.TextMatrix(1, 0), QStringLiteral("30"));
    EXPECT_EQ(g.grid.SelectedRow(), 1);
    EXPECT_EQ(g.clicks, (std::vector<std::int16_t>{1}));
}

TEST(FlexGrid, DisabledFlagsMoveWithTheirRows)
{
    Grid g(2, 0);
    for (const char* code : {"30", "4", "100"})
        g.grid.AddItem(QString::fromLatin1(code) + QStringLiteral("\tx"));
    g.disable(1, 1);   // the "30" row's second cell
    // Disabling the cell left column 1 current, where all texts are equal, so the sort column has
    // to be set back to 0.
    g.grid.setCol(0);
    g.grid.setSort(flexsort::NumericAscending);   // 4, 30, 100
    EXPECT_TRUE(g.enabled(1, 1));
    EXPECT_FALSE(g.enabled(2, 1));
    EXPECT_TRUE(g.enabled(3, 1));

    // The first argument is the row to move and the second is its new place. The rows in between
    // close up, so '100' goes from 3 to 2 and must not pick up the disabled flag.
    g.grid.RowPosition(2, 3);   // 4, 100, 30
    EXPECT_EQ(g.grid.TextMatrix(3, 0), QStringLiteral("30"));
    EXPECT_TRUE(g.enabled(2, 1));
    EXPECT_FALSE(g.enabled(3, 1));
    g.grid.RowPosition(3, 1);   // 30, 4, 100
    EXPECT_FALSE(g.enabled(1, 1));
    EXPECT_TRUE(g.enabled(3, 1));

    // The moved flag is the one the editor obeys.
    g.grid.setColEdit(1, true);
    g.click(1, 1);
    EXPECT_FALSE(g.grid.txtCell()->isVisible());
    g.click(2, 1);
    EXPECT_TRUE(g.grid.txtCell()->isVisible());
}

TEST(FlexGrid, TheEmptyAreaTakesTheColourTheHostChose)
{
    Grid g(2, 1);
    // Red is in the lowest byte: 0xA0 is 160 for red and green, and the top byte 0xA4 is 164 for
    // blue.
    g.grid.setBackColorBkg(0xA4A0A0);   // RGB (160, 160, 164)
    QApplication::processEvents();
    QTableView* view = g.grid.flexGrid();
    const QImage picture = view->viewport()->grab().toImage();
    // A point three pixels in from the bottom right corner lies beyond the two columns and the
    // single data row, so it shows only the background.
    EXPECT_EQ(picture.pixelColor(picture.width() - 3, picture.height() - 3), QColor(160, 160, 164));
}
