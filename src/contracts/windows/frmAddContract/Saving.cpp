// Saving the contract as a whole, and leaving without saving.

#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "bookings/clsReservation.h"
#include "contracts/clsContract.h"
#include "contracts/clsContractItem.h"
#include "contracts/clsPeriod.h"
#include "core/clsCaptions.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include <set>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Saves the contract with all that hangs on it, and handles leaving the window without saving. A
// save first checks the bookings for overlaps where needed, then writes contract, deposit,
// inspections and escalations in one call, and hides the window only on success. Every other way
// out ends in CloseWithoutSaving. m_dirty tells the two apart afterwards: true after a save, false
// otherwise.
const QColor kClash(255, 0, 0);

void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
}
} // namespace

// A booking number of 0 marks a booking not yet saved; periods without a booking do not count.
bool frmAddContract::bookingsUnwritten() const
{
    for (const ContractItemPtr& item : m_contract->ContractItems())
        for (const PeriodPtr& p : *item->Periods())
            if (p->Reservation() && p->Reservation()->BookingNumber() == 0)
                return true;
    return false;
}

// Every item's bookings are asked, not only the chosen item's, so that no clash reaches the
// database; the rows of the chosen item that clash turn red.
bool frmAddContract::CheckItemAvailability()
{
    // Takes off the red of an earlier check, so a row whose clash is gone looks normal again.
    for (int i = 0; i < lvContractRes->topLevelItemCount(); ++i)
        ColourListItem(lvContractRes->topLevelItem(i), palette().color(QPalette::WindowText));
    bool available = true;
    std::set<clsReservation*> clashes;
    // Does not stop at the first clash, so that every clashing row can be coloured.
    for (const ContractItemPtr& item : m_contract->ContractItems())
        for (const PeriodPtr& p : *item->Periods())
            if (const auto& r = p->Reservation(); r && r->CheckOverlap() != 0) {
                clashes.insert(r.get());
                available = false;
            }
    // Rows are matched by the booking address FillBookingsList stored in them. A clash on another
    // item colours nothing but still makes the result false.
    for (int i = 0; i < lvContractRes->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvContractRes->topLevelItem(i);
        for (clsReservation* r : clashes)
            if (row->data(0, Qt::UserRole).value<quintptr>() == reinterpret_cast<quintptr>(r))
                ColourListItem(row, kClash);
    }
    return available;
}

void frmAddContract::ColourListItem(QTreeWidgetItem* row, const QColor& colour)
{
    for (int c = 0; c < lvContractRes->columnCount(); ++c)
        row->setForeground(c, colour);
}

void frmAddContract::btnSave_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the cursor back on every way out, exceptions included.
    const struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    // A saved contract with bookings 501 and 502 skips the check; with 501 and 0 it is checked.
    const bool check = m_contract->Id() == 0 || bookingsUnwritten();
    const QString plural = CaptionWord(&clsCaptions::ItemCaptionPlural, u"Items"_s);
    const auto refuse = [&] {
        ui::prompts().msgBox(u"Contract cannot be saved. Some "_s + plural.toLower() + u" "_s + u"are no longer available."_s,
                             ui::vbCritical, plural + u" No Longer Available"_s);
    };
    if (check && !CheckItemAvailability()) {
        refuse();
        return;
    }
    try {
        SaveContract();
    } catch (const Error& e) {
        // Nothing was written and the contract is as it was before the save.
        if (e.number() == contract_error::PeriodBookingOverlap) {
            // Run again for its colouring only; the save is refused whatever it returns.
            CheckItemAvailability();
            refuse();
        } else {
            showError(e);
        }
        return;
    }
    m_dirty = true;
    txtContractNum->setText(QString::number(m_contract->Id()));
    // Hidden, not closed: close() would reach closeEvent, which sets m_dirty back to false.
    hide();
}

void frmAddContract::SaveContract()
{
    // The Id is read when the callback runs, not when it is handed over.
    m_contract->Save([this] {
        SaveContractDeposit(m_contract->Id());
        SaveScheduledInspections();
        m_contract->ContractAdditionalCostEscalations().Save();
    });
}

void frmAddContract::CloseWithoutSaving()
{
    m_dirty = false;
    hide();
}

void frmAddContract::btnCancel_Click() { CloseWithoutSaving(); }

void frmAddContract::closeEvent(QCloseEvent* event)
{
    // Ignored so Qt does not close the window itself; it is only hidden.
    event->ignore();
    CloseWithoutSaving();
}

// QDialog calls this on Escape.
void frmAddContract::reject() { CloseWithoutSaving(); }

} // namespace qb
