/*
 * Closes and reopens the shift selected in the shift list. Both handlers ask the user first, then
 * let UserShiftActions do the write and act on the outcome it reports, because the shift may have
 * changed since the list was read. On success they bring the row's flag, the buttons and the end
 * pickers into line with the new state, where "1" means open and "0" closed.
 */
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"

#include "controls/ctlFlexGrid.h"
#include "platform/ui/Prompts.h"
#include "shifts/CashUpPosting.h"
#include "shifts/ShiftListRows.h"
#include "shifts/UserShiftActions.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

// Changes the displayed flag only and stores nothing. Without a data row selected it does nothing.
void frmShiftReceipt::SetOpenFlagOfSelectedRow(const QString& flag)
{
    const std::int32_t row = m_fgShift->Row();
    if (row >= 1 && row < m_fgShift->Rows())
        m_fgShift->setTextMatrix(row, ShiftListRow::OpenFlag, flag);
}

void frmShiftReceipt::ReloadShiftList() { cboLocation_Click(); }

// Cashes up the selected shift, or offers to delete it when it has no documents. Each question can
// end the action before anything is written.
void frmShiftReceipt::btnCloseShift_Click()
{
    const QString number = SelectedShiftCell(ShiftListRow::Number).trimmed();
    if (number.isEmpty())
        return;
    if (ui::prompts().msgBox(u"Cash up Shift "_s + number + u" ?"_s, ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    // Asked before the write, which checks again: a till may add a document meanwhile.
    if (!ShiftSupport::ShiftHasDocuments(number)) {
        if (ui::prompts().msgBox(u"This shift has no transactions. Cancel Shift ?"_s, ui::vbYesNo | ui::vbExclamation,
                                 u"Erase Shift?"_s) == ui::vbYes) {
            ShiftSupport::DeleteSelectedUserShift(number);
            ReloadShiftList();
        }
        // Reached whether or not the empty shift was deleted; a shift without documents is never
        // passed on to be closed.
        return;
    }
    switch (UserShiftActions::CloseUserShift(number)) {
    case ShiftCloseOutcome::NoDocuments:   // its documents went meanwhile
        ReloadShiftList();
        return;
    case ShiftCloseOutcome::DocumentOpen:
        ui::prompts().msgBox(u"There are still active transactions under this Shift."_s, ui::vbCritical,
                             u"Unable to close Shift"_s);
        return;
    // A shift found already closed is treated like one closed just now, apart from the message, so
    // that the stale row on screen is corrected.
    case ShiftCloseOutcome::NotOpen:
        ui::prompts().msgBox(u"Shift "_s + number + u" has already been closed."_s, ui::vbInformation);
        break;
    case ShiftCloseOutcome::Closed:
        ui::prompts().msgBox(u"Shift "_s + number + u" closed successfully."_s, ui::vbInformation);
        break;
    }
    // The flag is written to the row that is still selected, so this has to come before the list
    // is reloaded.
    SetOpenFlagOfSelectedRow(u"0"_s);
    PlaceShiftEndPickers();
    SetUserShiftButtons(false);
    ReloadShiftList();
}

// Reopens the selected shift under the supervisor shift shown in the window. The list is not
// reloaded here; the selected row's flag is changed in place.
void frmShiftReceipt::btnOpenShift_Click()
{
    const QString number = SelectedShiftCell(ShiftListRow::Number).trimmed();
    const QString user = SelectedShiftCell(ShiftListRow::User);
    if (number.isEmpty())
        return;
    const QString superShift = m_lblShiftNum->text();
    const QString refused = u"Only one shift may be active per user under one Supervisor."_s;
    // Checked first to spare the user a question that could only end in a refusal. The reopening
    // can still report another open shift afterwards, and then the same message is shown.
    if (UserShiftActions::ReopenBlocked(user, superShift)) {
        ui::prompts().msgBox(refused, ui::vbExclamation);
        return;
    }
    if (ui::prompts().msgBox(u"Re-open Shift: "_s + number + u", User: "_s + user + u" ?"_s,
                             ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    switch (UserShiftActions::ReopenUserShift(number, user, superShift)) {
    case ShiftReopenOutcome::OtherShiftOpen:
        ui::prompts().msgBox(refused, ui::vbExclamation);
        return;
    case ShiftReopenOutcome::PostingUnfinished:
        ui::prompts().msgBox(QString::fromLatin1(PostingUnfinishedMessage), ui::vbExclamation);
        return;
    // The only outcome that goes on to update the window; the others return with the row and
    // buttons unchanged.
    case ShiftReopenOutcome::Reopened:
        break;
    }
    ui::prompts().msgBox(u"Shift "_s + number + u" is now Open"_s, ui::vbInformation);
    SetOpenFlagOfSelectedRow(u"1"_s);
    SetUserShiftButtons(true);
    PlaceShiftEndPickers();
}

} // namespace qb
