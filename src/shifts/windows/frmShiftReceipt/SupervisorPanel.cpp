/*
 * Runs the panel where a supervisor chooses the users of a supervisor shift, and opens or ends
 * that shift in the window's state. Opening the panel fills one grid with available and one with
 * selected users; the select buttons move rows between them, and nothing is stored until
 * btnAccept_Click passes the selected ids on. Shift commands are disabled while the panel is up,
 * and both ways of leaving it enable them again. Closing runs in two steps:
 * CloseSupervisorShiftIfCashedUp records the outcome in m_state.ShiftCashup, and
 * btnCloseStatus_Click later acts on it.
 */
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"
#include "shifts/windows/frmShiftReceipt/WindowLook.h"

#include "controls/ctlFlexGrid.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "platform/ui/Prompts.h"
#include "shifts/ShiftListRows.h"
#include "shifts/SupervisorShifts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

using namespace shiftreceipt;

namespace {

void boldCentre(ctlFlexGrid& g, std::int32_t row)
{
    g.setRow(row);
    g.setCol(0);
    g.setCellAlignment(AlignCentre);
    g.setCellFontBold(true);
}

} // namespace

// These grids are filled from row 0, without a heading row. Column 0 holds the name and column 1
// the user id, which the moves and btnAccept_Click depend on.
void frmShiftReceipt::SetUserRows(ctlFlexGrid& g, const std::vector<SupervisorUserRow>& rows)
{
    g.setRows(static_cast<std::int32_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto r = static_cast<std::int32_t>(i);
        g.setTextMatrix(r, 0, rows[i].DisplayName);
        g.setTextMatrix(r, 1, rows[i].UserId);
        boldCentre(g, r);
        // Applies to the name cell, which boldCentre has left as the current one.
        g.setCellForeColor(rows[i].CreditNote ? Red : vbcolour::WindowText);
    }
}

void frmShiftReceipt::FillAvailableUsers()
{
    // The size must be settled before the position is worked out from it. In a window of 1000 by
    // 800, a panel of 400 by 400 lands at 300, 100.
    m_frameSelectUser->adjustSize();
    m_frameSelectUser->move((width() - m_frameSelectUser->width()) / 2, (height() - m_frameSelectUser->height()) / 4);
    SetUserRows(*m_fgUsers, SupervisorUsers::FillAvailableUsers(supervisorId()));
}

void frmShiftReceipt::FillSelectedUsers()
{
    SetUserRows(*m_fgSelectedUsers, SupervisorUsers::FillSelectedUsers(supervisorId()));
}

// A count of zero or less, or one beyond the grid's columns, means the whole grid. Widths are
// summed in twips and converted at the end.
void frmShiftReceipt::FitGridWidthToColumns(ctlFlexGrid& g, std::int32_t columns)
{
    const std::int32_t count = columns <= 0 || columns > g.Cols() ? g.Cols() : columns;
    std::int32_t width = 98;
    for (std::int32_t c = 0; c < count; ++c)
        width += g.ColWidth(c);
    g.setMinimumWidth(width / TwipsPerPixel);
}

void frmShiftReceipt::btnOpenSuperShift_Click()
{
    FitGridWidthToColumns(*m_fgUsers, 1);
    FitGridWidthToColumns(*m_fgSelectedUsers, 1);
    btnEditSuperShift_Click();
}

// Both lists are loaded afresh each time, so moves left unaccepted from an earlier visit are gone.
void frmShiftReceipt::btnEditSuperShift_Click()
{
    FillAvailableUsers();
    FillSelectedUsers();
    EnableShiftCommands(false);
    m_frameSelectUser->show();
    m_frameSelectUser->raise();
}

// Moves the texts below up by one and blanks the last row, but keeps the row count. Removing row 1
// of A, B, C leaves A, C and an empty row, which the caller has to drop.
void frmShiftReceipt::RemoveGridRow(std::int32_t row, ctlFlexGrid& g)
{
    for (std::int32_t r = row; r + 1 < g.Rows(); ++r) {
        g.setTextMatrix(r, 0, g.TextMatrix(r + 1, 0));
        g.setTextMatrix(r, 1, g.TextMatrix(r + 1, 1));
    }
    if (g.Rows() > 0) {
        g.setTextMatrix(g.Rows() - 1, 0, QString());
        g.setTextMatrix(g.Rows() - 1, 1, QString());
    }
}

void frmShiftReceipt::MoveUser(ctlFlexGrid& from, ctlFlexGrid& to)
{
    if (from.Rows() == 0)
        return;
    // Falls back on the current row when nothing is selected, as after a move, which resets the
    // selection to -1.
    const std::int32_t current = from.SelectedRow() >= 0 ? from.SelectedRow() : from.Row();
    if (current < 0 || current >= from.Rows() || from.TextMatrix(current, 0).isEmpty())
        return;
    // The first row with an empty name is reused; a row is added only when there is none.
    std::int32_t target = -1;
    for (std::int32_t r = 0; r < to.Rows() && target == -1; ++r)
        if (to.TextMatrix(r, 0).isEmpty())
            target = r;
    if (target == -1) {
        to.setRows(to.Rows() + 1);
        target = to.Rows() - 1;
    }
    to.setTextMatrix(target, 0, from.TextMatrix(current, 0));
    to.setTextMatrix(target, 1, from.TextMatrix(current, 1));
    boldCentre(to, target);
    from.setTextMatrix(current, 0, QString());
    from.setTextMatrix(current, 1, QString());
    RemoveGridRow(current, from);
    if (from.Rows() >= 1) {
        // Cleared before the grid shrinks, so the selection cannot point past the new end.
        from.setSelectedRow(-1);
        from.setRows(from.Rows() - 1);
    }
}

void frmShiftReceipt::btnSelect_Click() { MoveUser(*m_fgUsers, *m_fgSelectedUsers); }

void frmShiftReceipt::btnUnselect_Click()
{
    ctlFlexGrid& g = *m_fgSelectedUsers;
    if (g.Rows() == 0)
        return;
    // Chosen the same way as in MoveUser, so the user checked for an open shift is the one who
    // would be moved.
    const std::int32_t current = g.SelectedRow() >= 0 ? g.SelectedRow() : g.Row();
    if (current >= 0 && current < g.Rows() && ShiftSupport::SelectedUserHasOpenShift(g.TextMatrix(current, 1).toInt())) {
        ui::prompts().msgBox(u"Unable to remove user. First close the shift of this user and try again."_s,
                             ui::vbCritical);
        return;
    }
    MoveUser(g, *m_fgUsers);
}

void frmShiftReceipt::btnAccept_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<QString> users;
    for (std::int32_t r = 0; r < m_fgSelectedUsers->Rows(); ++r)
        if (!m_fgSelectedUsers->TextMatrix(r, 0).isEmpty())
            users.push_back(m_fgSelectedUsers->TextMatrix(r, 1));
    QString opened;
    try {
        // If this throws, the cursor is restored and the panel stays open with the choices intact.
        opened = SupervisorUsers::Accept(supervisorId(), users, m_state.SuperShiftOpen);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    // The returned number is taken over only when no supervisor shift was open; otherwise just the
    // user list was changed. It must be set before the list is refilled below, because
    // FillShiftList loads by this number.
    if (!m_state.SuperShiftOpen) {
        m_state.CurrentSuperShiftNumber = opened;
        m_state.SuperShiftOpen = true;
        m_lblShiftNum->setText(opened);
        m_fgShift->setRows(1);
        m_fgHeader->setRows(1);
        ShowSupervisorButtons();
    }
    // Shifts the chosen users opened before they were attached join the supervisor shift, and the
    // list shows them.
    SupervisorShifts::LinkUnassignedShifts();
    // Has to come after the linking, or the newly attached shifts would be absent from the list.
    FillLocationList();
    QApplication::restoreOverrideCursor();
    EnableShiftCommands(true);
    m_frameSelectUser->hide();
}

void frmShiftReceipt::btnCloseUserFrame_Click()
{
    EnableShiftCommands(true);
    m_frameSelectUser->hide();
}

void frmShiftReceipt::CloseSupervisorShiftIfCashedUp()
{
    // Uses the total of the last list fill, so the list should be current when this is called.
    m_state.ShiftCashup = SupervisorUsers::CloseSupervisorShiftIfCashedUp(supervisorId(), m_shiftListTotal);
}

void frmShiftReceipt::btnCloseStatus_Click()
{
    m_frameImport->hide();
    // The state is cleared before the list is filled again, so that the fill no longer asks for
    // the ended shift. Without a cash-up the supervisor shift stays open and is merely reloaded.
    if (m_state.ShiftCashup) {
        m_lblShiftNum->clear();
        m_state.CurrentSuperShiftNumber.clear();
        m_state.SuperShiftOpen = false;
        ShowSupervisorButtons();
    }
    EnableSupervisorCommands(true);
    m_fgShift->setRows(1);
    m_fgHeader->setRows(1);
    FillShiftList(m_cboLocation->currentText().trimmed());
    PlaceShiftEndPickers();
}

} // namespace qb
