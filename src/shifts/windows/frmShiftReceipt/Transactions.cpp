/*
 * Fills and lays out the window's list of documents for the selected shift. FormatTransactionGrid
 * sets up the headings and columns, LayoutTransactionColumns adapts them to the shift's location,
 * and FillShiftTransactions replaces the rows whenever a shift is to be shown. The filled list
 * ends with one spare row.
 */
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"
#include "shifts/windows/frmShiftReceipt/WindowLook.h"

#include "controls/ctlFlexGrid.h"
#include "core/clsCaptions.h"
#include "platform/ui/SymbolGlyphs.h"
#include "shifts/ShiftListRows.h"
#include "shifts/ShiftTransactionRows.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <QFont>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

using namespace shiftreceipt;

namespace {

void setWidths(ctlFlexGrid& g, const std::array<std::int32_t, 6>& widths)
{
    for (int c = 0; c < 6; ++c)
        g.setColWidth(c, widths[static_cast<std::size_t>(c)]);
}

// The type column holds "TRANSACTION VOID" whole; the tick column gives up the room.
constexpr std::array<std::int32_t, 6> RestaurantWidths = {960, 1200, 1290, 1800, 945, 1125};
// A width of 0 hides the third column, which has no use outside location 0.
constexpr std::array<std::int32_t, 6> OtherWidths = {1245, 1530, 0, 2055, 975, 1500};

// Works through the grid's current cell and so leaves the selection on the last column of the row.
// The total in column 4 is set to the right and the other columns are centred, except that the
// bold heading of column 5 goes to the left.
void alignRow(ctlFlexGrid& g, std::int32_t row, bool bold)
{
    g.setRow(row);
    for (int c = 0; c <= 5; ++c) {
        g.setCol(c);
        g.setCellAlignment(c == 4 ? AlignRight : (c == 5 && bold) ? AlignLeft : AlignCentre);
        if (bold)
            g.setCellFontBold(true);
    }
}

} // namespace

void frmShiftReceipt::FormatTransactionGrid()
{
    ctlFlexGrid& g = *m_fgHeader;
    const QSignalBlocker blocker(g);
    g.setCols(ShiftTransactionRow::ColumnCount);
    g.setFixedCols(0);
    // There must be a row below the heading before the heading row is fixed.
    if (g.Rows() < 2)
        g.setRows(2);
    g.setFixedRows(1);
    alignRow(g, 0, true);
    g.setTextMatrix(0, 0, u"ID"_s);
    // The heading stays empty while no captions object is available.
    g.setTextMatrix(0, 1, Captions() ? Captions()->CustomerCaption() : QString());
    g.setTextMatrix(0, 2, u"Table / TA"_s);
    g.setTextMatrix(0, 3, u"Type"_s);
    g.setTextMatrix(0, 4, u"Total"_s);
    // The tick mark of the design's symbol font.
    g.setTextMatrix(0, 5, symbolText(u"Webdings"_s, u"a"_s));
    setWidths(g, RestaurantWidths);
    // The seventh column carries data but is not shown.
    g.setColWidth(6, 0);
    // Room for the widest layout.
    g.setMinimumWidth((1245 + 1530 + 2055 + 975 + 1500) / TwipsPerPixel + ScrollBarRoom);
}

void frmShiftReceipt::LayoutTransactionColumns()
{
    ctlFlexGrid& g = *m_fgHeader;
    if (m_state.SelectedShiftLocation != 0) {
        // Starts at row 0 so that the heading goes as well. Coming back to location 0 restores
        // only the heading, and the cells below get their texts from the next fill.
        for (std::int32_t r = 0; r < g.Rows(); ++r)
            g.setTextMatrix(r, 2, QString());
        setWidths(g, OtherWidths);
    } else {
        g.setTextMatrix(0, 2, u"Table / TA"_s);
        setWidths(g, RestaurantWidths);
    }
}

void frmShiftReceipt::ClearTransactionGrid()
{
    ctlFlexGrid& g = *m_fgHeader;
    // Starts below the headings and blanks the texts only; the number of rows stays as it is.
    for (std::int32_t r = 1; r < g.Rows(); ++r)
        for (std::int32_t c = 0; c < g.Cols(); ++c)
            g.setTextMatrix(r, c, QString());
}

void frmShiftReceipt::FillShiftTransactions()
{
    const QString flag = SelectedShiftCell(ShiftListRow::OpenFlag).trimmed();
    // A row whose flag is neither closed nor open is not a shift, so the list is emptied and the
    // buttons are left alone.
    if (flag != u"0"_s && flag != u"1"_s) {
        ClearTransactionGrid();
        return;
    }
    SetUserShiftButtons(flag == u"1"_s);
    const QString shift = SelectedShiftCell(ShiftListRow::Number).trimmed();
    const std::vector<ShiftTransactionRow> rows = ShiftTransactionRows::FillShiftTransactions(shift);

    m_filling = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ctlFlexGrid& g = *m_fgHeader;
    const QSignalBlocker blocker(g);
    // Cutting the grid down to its heading first drops the earlier shift's rows, so nothing of
    // them carries over. The new count is the heading, the documents and the spare row: 3
    // documents make 5 rows, with data in rows 1 to 3.
    g.setRows(1);
    g.setRows(static_cast<std::int32_t>(rows.size()) + 2);
    // The parameter is 16 bits wide, so the count is capped; 40000 documents are passed as 32767.
    StepSupervisorProgress(static_cast<std::int16_t>(std::min<std::size_t>(rows.size(), 32767)));
    std::int32_t r = 1;
    for (const ShiftTransactionRow& row : rows) {
        for (int c = 0; c < ShiftTransactionRow::ColumnCount; ++c)
            g.setTextMatrix(r, c, row.text(c));
        alignRow(g, r, false);
        // Only the id cell is coloured. alignRow has just moved the current cell, so the row and
        // column are set again first.
        if (row.CashedUp) {
            g.setRow(r);
            g.setCol(0);
            g.setCellBackColor(Green);
        }
        if (!row.IsVoid)
            StepSupervisorProgress(-1);
        ++r;
    }
    // Override cursors are stacked, so each one set needs exactly one restore. A return added
    // between the two would leave the wait cursor on and m_filling set.
    QApplication::restoreOverrideCursor();
    m_filling = false;
}

} // namespace qb
