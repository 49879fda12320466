/*
 * Keeps a five-column flex grid in step with a list of bill groups, with the grid itself as the
 * record of what is open: the mark in column 0 tells group rows from those beneath, and bold text
 * tells lines from details. Requests by group number and presses on the grid are both matched to
 * rows by reading the row kinds afresh, then go through open, close and selectGroup. The selection
 * is held as group, row and line numbers, so the row must be found again when rows above it come
 * or go. Cell formats apply to the grid's current cell, which most of the work here moves.
 */
#include "restaurant/windows/ctlTSFlexGrid.h"

#include "controls/ctlFlexGrid.h"
#include "restaurant/BillGridRows.h"
#include "restaurant/collGroupTrnLines.h"
#include "transactions/CollectionIndex.h"

#include <QResizeEvent>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Colours hold blue in the high byte and red in the low one, so 0x800000 is navy and not dark red.
constexpr std::int32_t Grey = 0xA4A0A0;         // RGB (160, 160, 164)
constexpr std::int32_t LightGreen = 0x8EDB8E;   // RGB (142, 219, 142)
constexpr std::int32_t Navy = 0x800000;         // RGB (0, 0, 128)
constexpr std::int32_t White = 0xFFFFFF;
constexpr std::int32_t Black = 0;
// Column 0 holds the mark, then come description, quantity and price; the last column gets no
// text.
constexpr int Columns = 5;

// Flex grid alignments.
constexpr std::int16_t AlignLeft = 1;
constexpr std::int16_t AlignCentre = 4;
constexpr std::int16_t AlignRight = 7;

} // namespace

ctlTSFlexGrid::Suspend::Suspend(ctlTSFlexGrid& grid) : m_grid(grid) { m_grid.beginUpdate(); }
ctlTSFlexGrid::Suspend::~Suspend() { m_grid.endUpdate(); }

void ctlTSFlexGrid::beginUpdate()
{
    // Only the outermost call switches painting off; nested calls just count.
    if (m_updateDepth == 0)
        fgGroups->flexGrid()->setUpdatesEnabled(false);
    ++m_updateDepth;
}

void ctlTSFlexGrid::endUpdate()
{
    // A call without its beginUpdate is ignored, so the depth cannot fall below zero and upset
    // later pairs.
    if (m_updateDepth == 0)
        return;
    // RefreshGroup, for example, holds one Suspend while close takes a second: the depth goes 1,
    // 2, 1, 0, and painting resumes at 0 only.
    if (--m_updateDepth == 0)
        fgGroups->flexGrid()->setUpdatesEnabled(true);
}

ctlTSFlexGrid::ctlTSFlexGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ctlTSFlexGrid"_s);
    fgGroups = new ctlFlexGrid(this);
    fgGroups->setObjectName(u"fgGroups"_s);
    fgGroups->move(0, 0);
    fgGroups->setAllowSelection(false);
    fgGroups->setBackColorBkg(Grey);
    fgGroups->setBackColor(Grey);
    fgGroups->setForeColor(Black);
    fgGroups->setBorderStyle(0);
    fgGroups->setGridLines(0);
    fgGroups->setGridLinesFixed(0);
    fgGroups->setGridColorFixed(Grey);
    QFont font(u"Arial"_s);
    font.setPointSizeF(8.25);
    fgGroups->setGridFont(font);
    fgGroups->setScrollBars(2);
    fgGroups->setRowHeightMin(505);
    fgGroups->setCols(Columns);
    // The header is the one row at first. As it keeps row 0, that number is free to mean "no row"
    // in the methods below.
    fgGroups->setRows(1);
    fgGroups->setFixedRows(1);
    fgGroups->setFixedCols(0);
    fgGroups->setBackColorFixed(Navy);

    const int widths[Columns] = {415, 2700, 500, 700, 1000};
    const std::int16_t alignments[Columns] = {AlignCentre, AlignLeft, AlignCentre, AlignRight, 9};
    const QString headers[Columns] = {QString(), u"DESCRIPTION"_s, u"QTY"_s, u"PRICE"_s, QString()};
    for (int c = 0; c < Columns; ++c) {
        fgGroups->setColWidth(c, widths[c]);
        fgGroups->setColAlignment(c, alignments[c]);
        fgGroups->setTextMatrix(0, c, headers[c]);
        // The cell format setters take no position but work on the current cell, so row and column
        // are set before them.
        fgGroups->setRow(0);
        fgGroups->setCol(c);
        fgGroups->setCellFontBold(true);
        fgGroups->setCellForeColor(White);
        fgGroups->setCellBackColor(Navy);
    }
    connect(fgGroups, &ctlFlexGrid::MouseDown, this, &ctlTSFlexGrid::fgGroups_MouseDown);
}

void ctlTSFlexGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fgGroups->setGeometry(0, 0, width(), height());
}

// --- rows ---------------------------------------------------------------------------------------

std::int16_t ctlTSFlexGrid::Rows() const { return static_cast<std::int16_t>(fgGroups->Rows()); }
std::int16_t ctlTSFlexGrid::TopRow() const { return static_cast<std::int16_t>(fgGroups->TopRow()); }
void ctlTSFlexGrid::setTopRow(std::int16_t row) { fgGroups->setTopRow(row); }

bool ctlTSFlexGrid::isGroupRow(int row) const { return !fgGroups->TextMatrix(row, 0).isEmpty(); }
bool ctlTSFlexGrid::isOpen(int row) const { return fgGroups->TextMatrix(row, 0) == BillGridRows::OpenMark(); }
bool ctlTSFlexGrid::isBarRow(int row) const { return fgGroups->TextMatrix(row, 0) == BillGridRows::BarMark(); }

namespace {

// Works out each row's kind from what writeRowCells put in it. It moves the grid's current cell,
// even when called from a const method, so a caller must set row and column again before
// formatting.
BillGridRows::Kinds kindsOf(ctlFlexGrid& grid)
{
    BillGridRows::Kinds kinds;
    const int rows = grid.Rows();
    kinds.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        if (r == 0) {
            kinds.push_back(BillRowKind::Header);
        } else if (!grid.TextMatrix(r, 0).isEmpty()) {
            kinds.push_back(BillRowKind::Group);
        } else {
            // CellFontBold answers for the current cell only. Any text column would do, since
            // writeRowCells gives a whole row the same weight.
            grid.setRow(r);
            grid.setCol(1);
            kinds.push_back(grid.CellFontBold() ? BillRowKind::Line : BillRowKind::Detail);
        }
    }
    return kinds;
}

} // namespace

// Reads the whole grid on each call, so the answer stays right after rows were added or removed.
// Callers take 0 to mean that the group has no row.
int ctlTSFlexGrid::rowOfGroup(int group) const { return BillGridRows::RowOfGroup(kindsOf(*fgGroups), group); }

void ctlTSFlexGrid::writeRowCells(int row, const BillRow& cells)
{
    const QString texts[Columns] = {cells.mark, cells.description, cells.qty, cells.price, QString()};
    fgGroups->setRow(row);
    for (int c = 0; c < Columns; ++c) {
        fgGroups->setTextMatrix(row, c, texts[c]);
        fgGroups->setCol(c);
        // Bold is more than looks here: kindsOf reads it back to tell a line from its details.
        fgGroups->setCellFontBold(cells.bold);
    }
    // A height of 0 or less counts as none given and is passed on as -1.
    fgGroups->setRowHeight(row, cells.height > 0 ? cells.height : -1);
}

// Changes the mark when a group opens or closes. The font is set again because writeGroupRow may
// have given the cell another one, taken from the group's own row data.
void ctlTSFlexGrid::setMark(int row, const QString& mark)
{
    fgGroups->setTextMatrix(row, 0, mark);
    fgGroups->setRow(row);
    fgGroups->setCol(0);
    fgGroups->setCellFontName(u"Arial"_s);
    fgGroups->setCellFontSize(8);
}

void ctlTSFlexGrid::setRowFore(int row, std::int32_t colour)
{
    fgGroups->setRow(row);
    for (int c = 0; c < Columns; ++c) {
        fgGroups->setCol(c);
        fgGroups->setCellForeColor(colour);
    }
}

void ctlTSFlexGrid::writeGroupRow(int group, int row)
{
    // A missing list or group raises an error instead of leaving a half-written row; a Suspend
    // held by the caller still ends as the error passes through.
    const TransactionLinesPtr lines = m_groups ? m_groups->Item(static_cast<std::int16_t>(group)) : nullptr;
    if (!lines)
        throw objectVariableNotSet();
    const BillRow cells = BillGridRows::GroupRow(*lines);
    writeRowCells(row, cells);
    // writeRowCells leaves the last column current, so column 0 must be chosen again before the
    // mark gets its own font.
    fgGroups->setRow(row);
    fgGroups->setCol(0);
    fgGroups->setCellFontName(cells.markFont);
    fgGroups->setCellFontSize(cells.markSize);
    setRowFore(row, m_groups->IsGroupPrinted(group) ? White : Black);
}

void ctlTSFlexGrid::open(int group, int row)
{
    // A group already open is left alone, otherwise its lines would be inserted twice.
    if (isOpen(row) || !m_groups)
        return;
    Suspend suspend(*this);
    const TransactionLinesPtr lines = m_groups->Item(static_cast<std::int16_t>(group));
    if (!lines)
        return;
    const std::vector<BillRow> rows = BillGridRows::OpenRows(*lines);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rows go directly under the group: for a group in row 3 with two rows to show, they
        // become rows 4 and 5.
        const int at = row + 1 + static_cast<int>(i);
        fgGroups->AddItem(QString(), at);
        writeRowCells(at, rows[i]);
    }
    setMark(row, BillGridRows::OpenMark());
    // Rows inserted above the selected group push it down: with row 5 selected, opening row 2 with
    // three rows moves the selection to row 8. Opening the selected group, or one below it, moves
    // nothing.
    if (row < m_selectedGroupRow)
        relocateSelectedRow();
}

void ctlTSFlexGrid::close(int row)
{
    if (!isOpen(row))
        return;
    Suspend suspend(*this);
    const int end = BillGridRows::EndOfGroup(kindsOf(*fgGroups), row);
    // Removed from the bottom up, so the numbers of the rows still to go do not shift.
    for (int r = end - 1; r > row; --r)
        fgGroups->RemoveItem(r);
    setMark(row, BillGridRows::ClosedMark());
    // The selected line's row has just gone, so the selection falls back to the group itself.
    if (row == m_selectedGroupRow && m_selectedLine != 0)
        selectGroup(m_selectedGroup, row);
    else if (row < m_selectedGroupRow)
        relocateSelectedRow();
}

void ctlTSFlexGrid::relocateSelectedRow() { m_selectedGroupRow = static_cast<std::int16_t>(rowOfGroup(m_selectedGroup)); }

// --- selection ----------------------------------------------------------------------------------

void ctlTSFlexGrid::paintSelection(std::int32_t colour)
{
    // A remembered row beyond the end, as after the grid became shorter, is not painted.
    if (m_selectedGroup == 0 || m_selectedGroupRow == 0 || m_selectedGroupRow >= fgGroups->Rows())
        return;
    for (int r : BillGridRows::SelectionRows(kindsOf(*fgGroups), m_selectedGroupRow, m_selectedLine)) {
        fgGroups->setRow(r);
        for (int c = 0; c < Columns; ++c) {
            fgGroups->setCol(c);
            fgGroups->setCellBackColor(colour);
        }
    }
}

// Makes a group the selection, with no line chosen. Row 0 means that the row is to be looked up;
// group 0 clears the selection without a signal.
void ctlTSFlexGrid::selectGroup(int group, int row)
{
    Suspend suspend(*this);
    // The old highlight must go first, as paintSelection finds its rows from the group row and
    // line that are about to change.
    paintSelection(Grey);
    m_selectedLine = 0;
    if (group == 0) {
        m_selectedGroup = 0;
        m_selectedGroupRow = 0;
        return;
    }
    const int r = row != 0 ? row : rowOfGroup(group);
    if (r == 0)
        return;
    m_selectedGroupRow = static_cast<std::int16_t>(r);
    m_selectedGroup = static_cast<std::int16_t>(group);
    paintSelection(LightGreen);
    // Sent after group, row and line are in place, so a receiver reads the new selection; painting
    // is still suspended then.
    Q_EMIT SelectionChanged(static_cast<std::int16_t>(r));
}

// Moves the highlight within the selected group, so the group has to be selected first.
void ctlTSFlexGrid::SelectTransactionLine(std::int16_t line)
{
    Suspend suspend(*this);
    paintSelection(Grey);
    m_selectedLine = line;
    paintSelection(LightGreen);
    Q_EMIT SelectionChanged(line);
}

// --- the window's requests ----------------------------------------------------------------------

void ctlTSFlexGrid::DisplayGroups()
{
    const int count = m_groups ? m_groups->Count() : 0;
    // One row a group plus the header: three groups give four rows, and group g sits in row g
    // until a group is opened.
    fgGroups->setRows(count + 1);
    for (int g = 1; g <= count; ++g) {
        Suspend suspend(*this);
        writeGroupRow(g, g);
    }
}

void ctlTSFlexGrid::AddGroup(std::int16_t group)
{
    Suspend suspend(*this);
    // The new row goes to the end. Groups are numbered by counting group rows, so the number given
    // must be that of the last group.
    fgGroups->AddItem(QString());
    writeGroupRow(group, fgGroups->Rows() - 1);
}

void ctlTSFlexGrid::RefreshGroup(std::int16_t group)
{
    const int row = rowOfGroup(group);
    if (row == 0)
        return;
    Suspend suspend(*this);
    // Closing first drops the rows of the old contents. It removes rows below this one only, so
    // the row number still holds for the rewrite, and the group stays closed.
    close(row);
    writeGroupRow(group, row);
}

void ctlTSFlexGrid::RemoveTransactionLine(std::int16_t group) { RefreshGroup(group); }

void ctlTSFlexGrid::RemoveGroup(std::int16_t group)
{
    const int row = rowOfGroup(group);
    if (row == 0)
        return;
    Suspend suspend(*this);
    close(row);
    if (row == m_selectedGroupRow) {
        // Cleared while the row still exists, because removing the highlight needs it.
        selectGroup(0, 0);
        fgGroups->RemoveItem(row);
    } else if (row < m_selectedGroupRow) {
        fgGroups->RemoveItem(row);
        // Groups after the removed one move up by one: with group 4 selected and group 2 removed,
        // the selection becomes group 3, whose row is looked up.
        selectGroup(m_selectedGroup - 1, 0);
    } else {
        fgGroups->RemoveItem(row);
    }
}

void ctlTSFlexGrid::ExpandGroup(std::int16_t group)
{
    const int row = rowOfGroup(group);
    if (row != 0)
        open(group, row);
}

void ctlTSFlexGrid::CollapseGroup(std::int16_t group)
{
    const int row = rowOfGroup(group);
    if (row != 0)
        close(row);
}

bool ctlTSFlexGrid::IsGroupExpanded(std::int16_t group) const
{
    const int row = rowOfGroup(group);
    return row != 0 && isOpen(row);
}

void ctlTSFlexGrid::RefreshGroupsPrintStatus()
{
    if (!m_groups)
        return;
    Suspend suspend(*this);
    // Group numbers come from counting the marked rows, so open groups with rows beneath them do
    // not upset the count.
    int group = 0;
    for (int r = 1; r < fgGroups->Rows(); ++r) {
        if (!isGroupRow(r))
            continue;
        ++group;
        if (m_groups->IsGroupPrinted(group))
            setRowFore(r, White);
    }
}

// --- touch --------------------------------------------------------------------------------------

int ctlTSFlexGrid::RowAtY(float y) const
{
    for (int r = fgGroups->TopRow(); r < fgGroups->Rows(); ++r) {
        if (!fgGroups->RowIsVisible(r))
            break;
        const double top = fgGroups->RowPos(r);
        // The top edge belongs to the row and the bottom edge to the next: a row at 505 with
        // height 505 takes 505 up to, but not including, 1010.
        if (top <= y && y < top + fgGroups->RowHeight(r))
            return r;
    }
    return 0;
}

void ctlTSFlexGrid::fgGroups_MouseDown(int, int, float, float y)
{
    const int row = RowAtY(y);
    if (row == 0)
        return;
    Suspend suspend(*this);
    const BillGridRows::Kinds kinds = kindsOf(*fgGroups);
    if (isGroupRow(row)) {
        const int group = BillGridRows::GroupOfRow(kinds, row);
        if (group == 0)
            return;
        // Selecting before opening or closing resets the selected line, so close has no line to
        // fall back from and does not select the group a second time.
        selectGroup(group, row);
        if (isBarRow(row))
            return;
        if (isOpen(row))
            close(row);
        else
            open(group, row);
        return;
    }
    const int groupRow = BillGridRows::GroupRowAbove(kinds, row);
    const int group = BillGridRows::GroupOfRow(kinds, groupRow);
    if (group == 0)
        return;
    // The group goes first, since selectGroup sets the line back to 0.
    selectGroup(group, groupRow);
    SelectTransactionLine(static_cast<std::int16_t>(BillGridRows::LineOfRow(kinds, groupRow, row)));
}

} // namespace qb
