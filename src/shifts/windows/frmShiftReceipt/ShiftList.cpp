/*
 * Fills and paints the shift grid, reacts to clicks on it, and keeps date pickers lying over its
 * date cells. A change of location leads to FillShiftList, which loads the rows, stores their
 * total and places the pickers; selecting or right-clicking a row then highlights it and loads its
 * transactions. The hidden OpenFlag and Location columns carry the state that colouring, buttons
 * and menus depend on, so the grid's text serves as the data after a fill. m_filling stops a fill
 * from starting inside another and holds back clicks meanwhile, while m_rightClickRow keeps one
 * right click from being handled twice.
 */
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"
#include "shifts/windows/frmShiftReceipt/WindowLook.h"

#include "controls/ctlFlexGrid.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/widgets/VbColour.h"
#include "shifts/ShiftListRows.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>

#include <algorithm>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

using namespace shiftreceipt;

namespace {

// Cell formatting acts on the grid's current cell, so this moves the current cell and leaves it
// there. Callers rely on that to set further properties of the same cell, and wrap the calls in
// quietly because of the move.
void formatCell(ctlFlexGrid& g, std::int32_t row, std::int32_t col, std::int16_t alignment, bool bold)
{
    g.setRow(row);
    g.setCol(col);
    g.setCellAlignment(alignment);
    g.setCellFontBold(bold);
}

// Leaves the current row changed and the current column at the last one; a caller that needs the
// old position must save and restore it.
void paintRow(ctlFlexGrid& g, std::int32_t row, std::int32_t back, std::int32_t fore)
{
    g.setRow(row);
    for (std::int32_t c = 0; c < g.Cols(); ++c) {
        g.setCol(c);
        g.setCellBackColor(back);
        g.setCellForeColor(fore);
    }
}

// Runs with the grid's own selection signal held back, so that moving its current row in code
// never starts the selection handling again.
template <class Work>
void quietly(ctlFlexGrid& g, Work&& work)
{
    // The blocker restores the earlier signal state when it goes out of scope, also when work
    // throws.
    const QSignalBlocker blocker(g);
    work();
}

} // namespace

void frmShiftReceipt::FillLocationList()
{
    m_cboLocation->clear();
    m_cboLocation->addItems(ShiftListRows::LocationTexts());
    m_cboLocation->setCurrentIndex(0);
    cboLocation_Click();
}

// Also serves as the general reload of the list, called after a reopened shift and after the
// location list is filled. The transaction grid is cut back to its heading, since its rows
// belonged to a shift of the previous list.
void frmShiftReceipt::cboLocation_Click()
{
    FillShiftList(m_cboLocation->currentText().trimmed());
    m_fgHeader->setRows(1);
    m_lblShiftTotal->setText(vbFormat(Variant(m_shiftListTotal), u"0.00"_s));
}

void frmShiftReceipt::cboShift_Click()
{
    m_btnOpenShift->setEnabled(false);
    m_btnCloseShift->setEnabled(false);
    cboLocation_Click();
}

// Needs the invoice pickers to exist already, because the date column's width is taken from the
// first one's size hint.
void frmShiftReceipt::FormatShiftGrid()
{
    ctlFlexGrid& g = *m_fgShift;
    quietly(g, [this, &g] {
        g.setCols(ShiftListRow::ColumnCount);
        g.setFixedCols(0);
        // Guarantees a row besides the heading before row 0 is made fixed.
        if (g.Rows() < 2)
            g.setRows(2);
        g.setFixedRows(1);
        const std::int16_t alignments[] = {AlignCentre, AlignCentre, AlignCentre, AlignRight, AlignCentre};
        const char* headings[] = {"", "Shift #", "User", "Total", "Invoice Date"};
        // The designed widths are for a smaller font: each column takes at least the room of
        // its widest text (a shift number, a user name of 15 letters, a total, a date).
        const std::int32_t widths[] = {300, 1000, 1200, 1000, 1290};
        const QString widest[] = {QString(), u"SFT00000"_s, u"MMMMMMMMMMMM"_s, u"000000.00"_s,
                                  vbFormat(Variant(DateTime::fromDate(QDate(2000, 12, 28))), u"Short Date"_s)};
        const QFontMetrics metrics(g.font());
        std::int32_t total = 0;
        for (int c = 0; c < 5; ++c) {
            formatCell(g, 0, c, alignments[c], true);
            g.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
            // Text is measured in pixels and column widths are in twips. A number text 70 pixels
            // wide asks for 86 pixels' worth of twips, and the larger of that and the designed
            // 1000 wins.
            std::int32_t needed = (metrics.horizontalAdvance(widest[c]) + 16) * TwipsPerPixel;
            if (c == ShiftListRow::InvoiceDate)   // the picker over the cell shows its date whole
                needed = std::max(needed, m_dpInvoice[0]->sizeHint().width() * TwipsPerPixel);
            // Column 0 has no sample text, so its needed width counts as 0 and it stays at 300.
            g.setColWidth(c, std::max(widths[c], widest[c].isEmpty() ? 0 : needed));
            total += g.ColWidth(c);
        }
        // The open flag and the location index are the list's own marks, not for reading.
        g.setColWidth(ShiftListRow::OpenFlag, 0);
        g.setColWidth(ShiftListRow::Location, 0);
        // The total covers the five visible columns; the two hidden ones add nothing.
        g.setMinimumWidth(total / TwipsPerPixel + ScrollBarRoom);
    });
}

void frmShiftReceipt::FillShiftList(const QString& location)
{
    // A call that arrives during a fill is dropped, not queued.
    if (m_filling)
        return;
    m_filling = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Loading inside a lambda lets the list be const while a failed load still restores the cursor
    // and clears m_filling. Without that reset, later fills would return at once.
    const ShiftList list = [&] {
        try {
            return ShiftListRows::FillShiftList(location, m_state.CurrentSuperShiftNumber);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            m_filling = false;
            throw;
        }
    }();
    // Taken over even when the rows are unchanged, as the total label below is set on each
    // completed fill.
    m_shiftListTotal = list.Total;
    ctlFlexGrid& g = *m_fgShift;
    if (list.Changed) {
        quietly(g, [&] {
            g.setRows(1);
            // List entries and grid rows share their index. Entry 0 stands for the heading row,
            // which FormatShiftGrid writes, so a list of 4 entries fills grid rows 1 to 3.
            g.setRows(static_cast<std::int32_t>(list.Rows.size()));
            g.setMergeCells(0);
            for (std::int32_t r = 1; r < g.Rows(); ++r) {
                const ShiftListRow& row = list.Rows[static_cast<std::size_t>(r)];
                for (int c = 0; c < ShiftListRow::ColumnCount; ++c)
                    g.setTextMatrix(r, c, row.text(c));
                g.setMergeRow(r, false);
                if (row.kind == ShiftListRow::Kind::Heading) {
                    // Merging is switched off for the grid above and comes back on only if the
                    // list holds a heading row.
                    g.setMergeCells(1);
                    g.setMergeRow(r, true);
                    g.setRowHeight(r, 400);
                    for (int c = 0; c < ShiftListRow::ColumnCount; ++c) {
                        formatCell(g, r, c, AlignLeft, true);
                        // Colours the cell that formatCell has just made current, so it must
                        // follow that call.
                        g.setCellForeColor(DarkBlue);
                    }
                } else if (row.kind == ShiftListRow::Kind::Shift) {
                    g.setRowHeight(r, 350);
                    paintRow(g, r, row.isOpenShift() ? LightRed : vbcolour::Window, vbcolour::WindowText);
                    formatCell(g, r, ShiftListRow::Number, AlignLeft, false);
                    formatCell(g, r, ShiftListRow::User, AlignCentre, false);
                    formatCell(g, r, ShiftListRow::Total, AlignRight, false);
                    formatCell(g, r, ShiftListRow::InvoiceDate, AlignRight, false);
                }
            }
        });
    }
    PlaceShiftEndPickers();
    m_lblShiftTotal->setText(vbFormat(Variant(m_shiftListTotal), u"0.00"_s));
    QApplication::restoreOverrideCursor();
    m_filling = false;
}

// Repaints the data rows from their open flag, which removes the previous highlight without having
// to remember where it was.
void frmShiftReceipt::HighlightShiftRow()
{
    ctlFlexGrid& g = *m_fgShift;
    // Saved first because paintRow moves the current row; it is put back at the end so that
    // SelectedShiftCell still reads the chosen shift.
    const std::int32_t current = g.Row();
    quietly(g, [&] {
        for (std::int32_t r = 1; r < g.Rows(); ++r)
            paintRow(g, r, g.TextMatrix(r, ShiftListRow::OpenFlag) == u"1"_s ? LightRed : vbcolour::Window,
                     vbcolour::WindowText);
        if (current >= 1)
            paintRow(g, current, vbcolour::Highlight, vbcolour::HighlightText);
        g.setRow(current);
        g.setCol(0);
    });
}

// Row 0 is the heading, so it yields an empty string just like a row out of range. Callers use the
// empty text to tell that no shift is chosen.
QString frmShiftReceipt::SelectedShiftCell(int column) const
{
    const std::int32_t row = m_fgShift->Row();
    return row >= 1 && row < m_fgShift->Rows() ? m_fgShift->TextMatrix(row, column) : QString();
}

void frmShiftReceipt::FgShift_SelChange()
{
    if (m_filling) {
        // The change is only noted here. If it came in during a pass of the loop below, the loop
        // runs once more and handles the latest selection.
        m_selectionPending = true;
        return;
    }
    // The right click has handled the row it selected.
    if (m_rightClickRow != -1 && m_fgShift->SelectedRow() == m_rightClickRow) {
        m_rightClickRow = -1;
        return;
    }
    m_rightClickRow = -1;
    do {
        m_selectionPending = false;
        // SelectedShiftCell and HighlightShiftRow work from the current row, so it has to follow
        // the selection before they are called.
        if (m_fgShift->SelectedRow() >= 1)
            m_fgShift->setRow(m_fgShift->SelectedRow());
        m_lblFgHeader->setText(u"Transaction ("_s + SelectedShiftCell(ShiftListRow::Number) + u")"_s);
        HighlightShiftRow();
        m_previousTransactionRow = 1;
        FillShiftTransactions();
        m_state.SelectedShiftLocation = ShiftSupport::NumericTextToInteger(SelectedShiftCell(ShiftListRow::Location));
        LayoutTransactionColumns();
    } while (m_selectionPending);
}

void frmShiftReceipt::FgShift_MouseUp(int button, int, float, float y)
{
    constexpr int RightButton = 2;
    if (button != RightButton || m_filling)
        return;
    ctlFlexGrid& g = *m_fgShift;
    // The last row never answers.
    std::int32_t found = -1;
    // A row is recognised by its own top and that of the next row, so the search ends one row
    // early. With tops at 700 and 1050 for rows 2 and 3, y = 800 finds row 2, while y = 700
    // exactly finds none.
    for (std::int32_t i = 1; i < g.Rows() - 1 && found == -1; ++i)
        if (g.RowPos(i) < y && y < g.RowPos(i + 1))
            found = i;
    if (found == -1)
        return;
    // Tells FgShift_SelChange to skip this row if the same click also reports a selection change.
    m_rightClickRow = found;
    quietly(g, [&] { g.setRow(found); });
    m_lblFgHeader->setText(u"Transaction ("_s + g.TextMatrix(found, ShiftListRow::Number) + u")"_s);
    HighlightShiftRow();
    const QString flag = g.TextMatrix(found, ShiftListRow::OpenFlag);
    // Rows without an open flag, such as headings, are highlighted but get no menu, and the
    // buttons stay as they were.
    if (flag.isEmpty())
        return;
    SetUserShiftButtons(flag == u"1"_s);
    // Flag "1" enables closing and disables reopening; flag "0" does the reverse.
    m_mnuCloseShift->setEnabled(flag != u"0"_s);
    m_mnuReopenShift->setEnabled(flag == u"0"_s);
    m_state.SelectedShiftLocation = ShiftSupport::NumericTextToInteger(g.TextMatrix(found, ShiftListRow::Location));
    m_previousTransactionRow = 1;
    FillShiftTransactions();
    LayoutTransactionColumns();
    // popup returns at once. The chosen entry runs later and reads the shift from the current row
    // set above.
    m_mnuShiftOptions->popup(QCursor::pos());
}

void frmShiftReceipt::SetUserShiftButtons(bool open)
{
    m_btnOpenShift->setEnabled(!open);
    m_btnCloseShift->setEnabled(open);
}

void frmShiftReceipt::FgShift_Scroll() { PlaceShiftEndPickers(); }

void frmShiftReceipt::LoadShiftEndPickers()
{
    // The sixteen pickers are made with the window; each starts hidden.
    for (QDateEdit* picker : m_dpInvoice)
        picker->hide();
}

// Builds the rows again from the grid's text, so a date changed through a picker survives
// scrolling. Just the cells are filled in, so the placement can rest on cell text but not on a
// row's kind.
void frmShiftReceipt::PlaceShiftEndPickers()
{
    ctlFlexGrid& g = *m_fgShift;
    std::vector<ShiftListRow> rows(static_cast<std::size_t>(g.Rows()));
    for (std::int32_t r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < ShiftListRow::ColumnCount && c < g.Cols(); ++c)
            rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)] = g.TextMatrix(r, c);
    const auto placed = ShiftListRows::PlaceShiftEndPickers(rows, g.TopRow());
    for (std::size_t k = 0; k < placed.size(); ++k) {
        QDateEdit* picker = m_dpInvoice[k];
        // Setting the date in code must not count as a change by the user, which would write it
        // back to the grid.
        const QSignalBlocker blocker(picker);
        // A negative row marks a picker with no shift to cover.
        if (placed[k].Row < 0 || !g.RowIsVisible(placed[k].Row)) {
            picker->hide();
            continue;
        }
        const std::int32_t row = placed[k].Row;
        picker->setDate(placed[k].Date.date());
        // The grid gives positions and sizes in twips, whereas widgets are placed in pixels.
        picker->setGeometry(g.ColPos(ShiftListRow::InvoiceDate) / TwipsPerPixel,
                            g.RowPos(row) / TwipsPerPixel, g.ColWidth(ShiftListRow::InvoiceDate) / TwipsPerPixel,
                            g.RowHeight(row) / TwipsPerPixel);
        picker->raise();
        picker->show();
    }
}

void frmShiftReceipt::dpInvoice_Change(int index)
{
    // Pickers are numbered from the first visible row: with top row 4, picker 2 belongs to row 6.
    // The new date goes into the grid's cell only.
    const std::int32_t row = m_fgShift->TopRow() + index;
    if (row < 1 || row >= m_fgShift->Rows())
        return;
    m_fgShift->setTextMatrix(row, ShiftListRow::InvoiceDate,
                             vbFormat(Variant(DateTime::fromDate(m_dpInvoice[static_cast<std::size_t>(index)]->date())),
                                      u"Short Date"_s));
}

} // namespace qb
