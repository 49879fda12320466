// Cancelling a contract (refused while any of its lines is invoiced, and settling its deposit
// first), completing a Month-To-Month contract, and the cancelled box that only shows.

#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractDepositMoves.h"
#include "contracts/clsContract.h"
#include "contracts/clsContractDeposit.h"
#include "contracts/clsContractItem.h"
#include "contracts/clsPeriod.h"
#include "contracts/clsSubhire.h"
#include "contracts/windows/frmArrearsManager.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Looks at the reservation and the sub-hire of every period of every line and stops at the first
// one invoiced. A period may have neither, hence the pointer tests. A contract without lines gives
// false.
bool hasUpdatedLine(const clsContract& contract)
{
    for (const ContractItemPtr& item : contract.ContractItems())
        for (const PeriodPtr& p : *item->Periods()) {
            if (p->Reservation() && p->Reservation()->Invoiced())
                return true;
            if (p->Subhire() && p->Subhire()->Invoiced())
                return true;
        }
    return false;
}

// Whatever the box returns other than Yes counts as a refusal.
bool yes(const QString& question, const QString& title = {})
{
    return ui::prompts().msgBox(question, ui::vbYesNo | ui::vbQuestion, title) == ui::vbYes;
}
} // namespace

// The checks run from the one the user cannot overrule to those that need an answer. The deposit
// is read from the database, not from the tab, so a raise not yet saved does not count. Raised
// with nothing paid asks one question; 500.00 paid and neither applied nor refunded must be
// refunded or forfeited first; a settled or absent deposit passes at once.
bool frmAddContract::CanCancelContract()
{
    if (hasUpdatedLine(*m_contract)) {
        ui::prompts().msgBox(
            u"This contract cannot be cancelled. One or more of the "_s +
                CaptionWord(&clsCaptions::ReservationCaptionPlural, u"Reservations"_s).toLower() + u" or "_s +
                u"\r\n"_s + CaptionWord(&clsCaptions::SubhireCaptionPlural, u"Sub-hires"_s).toLower() +
                u" that form part "_s + u"of the contract has already been updated."_s,
            ui::vbExclamation);
        return false;
    }
    clsContractDeposit deposit;
    deposit.LoadFromContractID(m_contract->Id());
    if (deposit.AmountPaid() == Currency() && deposit.Raised())
        return yes(u"A Deposit has been raised on this contract. Do you "_s + u"\r\n"_s +
                   u"want to continue the cancellation of this contract?"_s);
    if (deposit.AmountPaid() > Currency() && !deposit.Refunded() && !deposit.Applied()) {
        if (!yes(u"A Deposit payment has been made on this contract."_s + u"\r\n"_s + u"Do you "_s +
                 u"want to refund the deposit?"_s))
            return false;
        // Returns nothing, so the outcome is read from the two boxes below. On success it has
        // saved and reloaded, which puts another object in m_contract; keep no reference to the
        // old one across this call.
        RefundContractDeposit();
        // Boxes that are not numbers count as nothing refunded or forfeited.
        if (AmountOrZero(txtDepositRefundAmount->text()) == Currency() &&
            AmountOrZero(txtDepositForfeitAmount->text()) == Currency()) {
            ui::prompts().msgBox(u"This contract cannot be cancelled until the deposit"_s + u"\r\n"_s +
                                     u"has been refunded or marked as forfeited."_s,
                                 ui::vbExclamation);
            return false;
        }
    }
    return true;
}

void frmAddContract::btnCancelContract_Click()
{
    if (!CanCancelContract())
        return;
    if (!yes(u"Are you sure that you wish to cancel this contract ?"_s, u"Confirm Cancellation"_s))
        return;
    // Taken after CanCancelContract, which may have saved and reloaded the contract. Zero means
    // the contract is not stored yet, so there is nothing to cancel.
    const std::int32_t id = m_contract->Id();
    if (id == 0)
        return;
    try {
        m_contract->Cancel();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
        // Nothing was written: the stored contract is shown again.
        EditContract(id);
        return;
    }
    // Reloading brings in the cancelled state, which locks the header and the terms. m_dirty is
    // set on this path alone, not after a failed cancel.
    EditContract(id);
    m_dirty = true;
}

void frmAddContract::chkContractCompleted_Click()
{
    // Written to the contract first, then read back from it, so the end date is shown or hidden by
    // what the contract holds.
    m_contract->setIsCompleted(chkContractCompleted->isChecked());
    SetCompletedState(m_contract->IsCompleted());
}

void frmAddContract::btnArrears_Click()
{
    frmArrearsManager arrears(this);
    arrears.ContractNum = m_contract->Id();
    arrears.Load();
    showModal(arrears);
}

// A click would clear the tick, so it is put back; SetCancelledState shows the box just for
// cancelled contracts.
void frmAddContract::chkCancelled_Click() { chkCancelled->setChecked(true); }

} // namespace qb
