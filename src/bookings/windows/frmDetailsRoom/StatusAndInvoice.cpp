// The status box's rules and the invoice buttons: posting a returned line's invoice and
// reversing it with a credit note.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/clsReservation.h"
#include "contracts/HireLineStatusRules.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCursor>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Used where the status and button handlers catch an Error. It is shown and goes no further, since
// Qt does not support exceptions passing through its event handling.
void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                         u"Quellbay"_s);
}

// None leaves the switch and ends in vbOKOnly, which gives a plain message without an icon.
int iconOf(StatusIcon icon)
{
    switch (icon) {
    case StatusIcon::Information: return ui::vbInformation;
    case StatusIcon::Warning: return ui::vbExclamation;
    case StatusIcon::Question: return ui::vbQuestion;
    case StatusIcon::None: break;
    }
    return ui::vbOKOnly;
}

QString titleOf(const StatusMessage& m) { return m.quellbayTitle ? u"Quellbay"_s : ui::applicationTitle(); }

QString updateWord() { return CaptionWord(&clsCaptions::UpdateCaption, u"Update"_s); }
QString bookingWord() { return CaptionWord(&clsCaptions::ReservationCaption, u"Hire"_s); }

// True means the caller must stop, and the user has already been told why. With no user signed in,
// an empty shift number is checked.
bool shiftRefused()
{
    const QString shift = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    if (IsShiftOpen(shift))
        return false;
    ui::prompts().msgBox(u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s,
                         ui::vbExclamation, u"Quellbay"_s);
    return true;
}

// Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor does
// that on every way out, including a return or an exception; copying is barred because a copy
// would restore a second time.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// ---- Status rules ----

void frmDetailsRoom::selectStatusText(const QString& text)
{
    // The match is exact, including case. A text that is not in the list leaves the selection as
    // it is.
    const int row = cboStatus->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0)
        cboStatus->setCurrentIndex(row);
}

// Gathers the facts about the line into a plain state, lets HireLineStatusRule decide, and then
// applies the outcome to the window step by step. ShowReservation calls it directly while loading,
// so it must work without any user action.
void frmDetailsRoom::cboStatus_Click()
{
    // Posting starts out disabled and is enabled only by the outcome below, so it stays disabled
    // after an early return or an error.
    btnUpdateInv->setEnabled(false);
    btnCancelledNotes->hide();
    try {
        clsReservation& r = *m_reservation;
        clsDeposits& d = r.Deposit();
        HireLineStatusState s;
        s.statusText = cboStatus->currentText();
        s.depositRaised = d.Raised();
        s.depositRefunded = d.Refunded();
        s.depositApplied = d.Applied();
        s.depositAmount = d.Amount();
        s.depositPaid = r.DepositPaid();
        // The amount due is read back from its label. Empty or other non-numeric text counts as
        // zero.
        const Variant due(lblCurrentDue->text());
        s.currentDue = due.isNumeric() ? due.toCurrency() : Currency();
        s.statusBoxHasFocus = cboStatus->hasFocus();
        s.cancelReservation = Parameters()->CancelReservation();
        s.allowInHouseOnFutureBooking = Parameters()->AllowInHouseOnFutureBooking();
        s.additionalCostsOnlyInHouse = Parameters()->AdditionalCostsOnlyInHouse();
        s.arrival = r.ArrivalDate();
        s.now = clock::now();
        // Here a shift counts as open when it has a number; the invoice buttons ask IsShiftOpen
        // instead.
        s.shiftOpen = !CurrentShiftNumber().isEmpty();
        s.groupNumber = r.GroupNumber();
        s.itemCode = r.ItemCode();
        s.lineCustomerIsContractCustomer = r.GroupNumber() != 0 && r.ClientCode() == m_group->ClientCode();
        s.costToReservation = r.CostToReservation();
        s.tariffToReservation = r.TariffToReservation();
        s.invoiceNum = r.InvoiceNum();
        // This is the code held by the booking, while statusText is the wording now in the box.
        // The two can differ while a change is being judged.
        s.storedStatus = r.Status();
        s.pendingNotesEmpty = m_pendingStatusNotes.isEmpty();
        // Asked only where the rule needs it: it reads the contract's other lines.
        if (s.groupNumber != 0 && s.itemCode.startsWith(u"ZGR"_s) && s.statusText == StatusTable()[4].Text)
            s.containerValidForReturn = m_group->IsGroupContainerValidForReturn();

        // The rule can put a question to the user before it returns. Anything other than Yes
        // counts as a refusal of that question.
        const HireLineStatusOutcome out = HireLineStatusRule(s, [this](const StatusMessage& m) {
            return ui::prompts().msgBox(m.text, ui::vbQuestion | ui::vbYesNo, titleOf(m)) == ui::vbYes;
        });
        if (out.refusal)
            ui::prompts().msgBox(out.refusal->text, iconOf(out.refusal->icon), titleOf(*out.refusal));
        if (out.refundDeposit) {
            // Shown before the Deposits tab was filled for this line, its boxes start from the
            // line's payment.
            if (!m_depositShown) {
                ResetDepositTab();
                txtDepPaidAmount->setText(vbFormat(Variant(r.DepositPaid()), u"0.00"_s));
            }
            // The call returns nothing, so success is read from the deposit's own Refunded flag
            // right after it.
            btnDepRefund_Click();
            if (!d.Refunded()) {
                // No refund, no cancellation: the deposit must go back first.
                selectStatusText(m_shownStatus);
                // Leaves before the rest of the outcome is applied, so a cancellation without its
                // refund changes no dates, notes or accept state.
                return;
            }
            if (out.disableCancel)
                btnCancel->setEnabled(false);
        }
        // Raised again for what was paid, the deposit keeps the day it was first raised.
        if (out.raiseDeposit)
            d.Raise(*out.raiseDeposit, d.DateRaised());
        // These two steps can only close the date boxes. An outcome that does not ask for it
        // leaves them as they were and does not open them again.
        if (out.disableStartDate)
            dpResDateStart->setEnabled(false);
        if (out.disableEndDate)
            dpResDateEnd->setEnabled(false);
        if (out.updateInvEnabled)
            btnUpdateInv->setEnabled(true);
        if (out.unupdateEnabled)
            btnUnupdate->setEnabled(true);
        // Tested after the enabling flag, so disabling wins if both are set.
        if (out.unupdateDisabled)
            btnUnupdate->setEnabled(false);
        // Going back to the previous status takes precedence over a substitute, which is used only
        // when no restore is asked for.
        if (out.restorePrevious)
            selectStatusText(m_shownStatus);
        else if (!out.selectInstead.isEmpty())
            selectStatusText(out.selectInstead);
        if (out.showCancelledNotes) {
            btnCancelledNotes->show();
            if (out.openNotesPrompt)
                btnCancelledNotes_Click();
        }
        if (out.runCommonEnd) {
            UpdateAcceptState();
            frameTabAddCosts->setEnabled(out.addCostsEnabled);
        }
    } catch (const Error& e) {
        showError(e);
    }
}

// ---- Invoice buttons ----

bool frmDetailsRoom::InvoicePostingOffered()
{
    // A posting object is created only to see whether there is one, and is dropped at once.
    // RunInvoiceUpdate and RunInvoiceUnupdate each create their own.
    return NewInvUpdate() != nullptr;
}

// The order matters: open shift, no overlap, saved booking, then posting. The window closes only
// once the booking is marked invoiced, so it stays open after an answer of No.
void frmDetailsRoom::btnUpdateInv_Click()
{
    try {
        if (shiftRefused())
            return;
        const std::shared_ptr<clsItem>& item = m_reservation->Item();
        const bool linked = item && item->IsLinkCode();
        // A linked item is refused without running the overlap check; both cases give the same
        // message.
        if (linked || OverlapsOtherBooking()) {
            const QString word = bookingWord().toLower();
            ui::prompts().msgBox(u"Could not continue with "_s + updateWord().toLower() + u". This "_s + word +
                                     u" currently overlaps an existing "_s + word + u"."_s,
                                 ui::vbExclamation, ui::applicationTitle());
            return;
        }
        // Declared after the refusals, so their messages appear with the normal cursor. It stays
        // in force until the try block ends.
        WaitCursor wait;
        // Saved before posting, so that the invoice is not made from a booking with unsaved
        // changes. A failed save stops here.
        if (!SaveReservation())
            return;
        UpdateInvoice();
        if (m_reservation->Invoiced()) {
            m_accepted = true;
            hideWindow();
        }
    } catch (const Error& e) {
        showError(e);
    }
}

void frmDetailsRoom::UpdateInvoice()
{
    if (ui::prompts().msgBox(updateWord() + u" invoice ?"_s, ui::vbQuestion | ui::vbYesNo, u"Quellbay"_s) != ui::vbYes)
        return;
    // Empty text is the sign of success; anything else is the message to show.
    const QString error = RunInvoiceUpdate();
    if (!error.isEmpty())
        ui::prompts().msgBox(error, ui::vbCritical, u"Quellbay"_s);
    else
        ui::prompts().msgBox(u"Customer invoice "_s + updateWord().toLower() + u" completed successfully."_s,
                             ui::vbInformation, u"Quellbay"_s);
}

QString frmDetailsRoom::RunInvoiceUpdate()
{
    try {
        const std::unique_ptr<clsInvUpdate> posting = NewInvUpdate();
        // The object lives for this one call, and its error text is read before it goes.
        if (!posting)
            return u"No accounting posting is installed on this workstation."_s;
        // A failure can arrive as an error text or as a thrown Error. Both leave this method as
        // text, so the caller only has to test for empty.
        posting->UpdateReservation(*m_reservation);
        return posting->ErrorDescription();
    } catch (const Error& e) {
        ui::prompts().msgBox(QString::number(e.number()), ui::vbOKOnly, ui::applicationTitle());
        return QString::number(e.number()) + u" - "_s + e.description();
    }
}

QString frmDetailsRoom::RunInvoiceUnupdate()
{
    try {
        const std::unique_ptr<clsInvUpdate> posting = NewInvUpdate();
        if (!posting)
            return u"No accounting posting is installed on this workstation."_s;
        // Follows the same convention as RunInvoiceUpdate: empty text means success, and
        // btnUnupdate_Click commits only on that.
        posting->UnUpdateReservation(*m_reservation);
        return posting->ErrorDescription();
    } catch (const Error& e) {
        return QString::number(e.number()) + u" - "_s + e.description();
    }
}

void frmDetailsRoom::btnUnupdate_Click()
{
    try {
        if (shiftRefused())
            return;
        if (ui::prompts().msgBox(u"Would you like to proceed by creating a Credit Note?"_s,
                                 ui::vbQuestion | ui::vbYesNo, u"Quellbay"_s) == ui::vbYes) {
            // Declared outside the block so that it outlives the transaction, which ends before
            // any message box waits for the user.
            QString error;
            {
                // The reversal of the posting records and the credit note stand or fall together.
                db::TransactionGuard guard(CompanyConnection());
                clsUnupdater().UnUpdateReservation(*m_reservation);
                // Errors thrown by the posting come back as text, so the test below must catch
                // them: an error text means no commit, and the reversal just made is not kept.
                error = RunInvoiceUnupdate();
                if (error.isEmpty())
                    guard.commit();
            }
            if (!error.isEmpty() && Parameters())
                Parameters()->Refresh();
            btnUnupdate->hide();
            if (!error.isEmpty())
                ui::prompts().msgBox(error, ui::vbCritical, u"Quellbay"_s);
            else
                ui::prompts().msgBox(u"Customer Credit Note "_s + updateWord().toLower() + u" completed successfully."_s,
                                     ui::vbInformation, u"Quellbay"_s);
        }
        // The booking's flag decides, not the answer: after No the line is still invoiced and the
        // window stays open.
        if (!m_reservation->Invoiced()) {
            m_accepted = true;
            hideWindow();
        }
    } catch (const Error& e) {
        showError(e);
    }
}

} // namespace qb
