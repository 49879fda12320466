// Accept, Cancel and the close box, and the save of the window's fields into the booking with its
// deposit, cost lines and sub-hire.

#include "contracts/windows/frmDetailsContract/frmDetailsContract.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractBookingWindowRules.h"
#include "contracts/HireLineSubhire.h"
#include "contracts/clsSubhire.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Validation.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Ends the dialog and writes its fields into the booking. Accept closes the window only after
// SaveBooking has succeeded, while Cancel and the close box first delete a sub-hire made here for
// a booking that was not saved. SaveBooking checks the number boxes, copies the widgets into
// m_reservation and hands it with the sub-hire inputs to SaveContractBooking. m_subhireMadeHere
// ties both ways out together: a successful save sets it to 0, which leaves nothing to discard.
Currency amountOf(const QString& text) { return Variant(text.trimmed()).toCurrency(); }

} // namespace

void frmDetailsContract::btnAccept_Click()
{
    // After a refused save the window stays open with the entries still in it.
    if (!SaveBooking())
        return;
    m_accept = true;
    hideWindow();
}

void frmDetailsContract::btnCancel_Click()
{
    discardSubhireMadeHere();
    m_accept = false;
    hideWindow();
}

void frmDetailsContract::closeEvent(QCloseEvent* event)
{
    // Ignored so that Qt does not close the window itself; hideWindow does it and also ends a
    // modal run.
    event->ignore();
    discardSubhireMadeHere();
    hideWindow();
}

void frmDetailsContract::hideWindow()
{
    hide();
    // A modal caller waits in the dialog's event loop, which done ends with the result. A window
    // that is not modal is merely hidden.
    if (isModal())
        done(m_accept ? QDialog::Accepted : QDialog::Rejected);
}

void frmDetailsContract::discardSubhireMadeHere()
{
    // Only the sub-hire this window made for this never-saved booking goes; a number typed in or
    // loaded belongs to someone else.
    if (m_subhireMadeHere == 0 || !newBooking())
        return;
    const Variant shown(txtSubhireNum->text().trimmed());
    // If the window made sub-hire 57 and the box now shows 60, nothing is deleted.
    if (!shown.isNumeric() || shown.toInt32() != m_subhireMadeHere)
        return;
    try {
        // isHidden reports whether the frame itself was hidden. isVisible would also be false when
        // the frame is merely on a tab that is not in front.
        DeleteUnsavedSubhire(txtBookingNumber->text(), txtSubhireNum->text(), !frameSubHire->isHidden());
        // Reached only when the deletion did not throw, so after a failure the number is kept and
        // the next attempt to leave tries again.
        m_subhireMadeHere = 0;
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
}

bool frmDetailsContract::convertsOrFocus(TextBox* box, QWidget* tab)
{
    if (Variant(box->text().trimmed()).isNumeric())
        return true;
    ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation | ui::vbOKOnly,
                         u"Invalid Input"_s);
    // The tab comes to the front first, since a box on a hidden tab cannot show the focus.
    ssTab1->setCurrentWidget(tab);
    box->setFocus();
    return false;
}

bool frmDetailsContract::SaveBooking()
{
    // A box that does not hold a number writes nothing.
    for (TextBox* box : {txtPriceIncl, txtDurationCharged, txtCommissionAmount, txtCommissionPerc})
        if (!convertsOrFocus(box, frameTabFinancial))
            return false;
    const Variant subhireText(txtSubhireNum->text().trimmed());
    // Emptiness is tested first because a blank sub-hire number is allowed; it is stored as 0
    // below.
    if (!txtSubhireNum->text().trimmed().isEmpty() && !subhireText.isNumeric())
        if (!convertsOrFocus(txtSubhireNum, frameTabFinancial))
            return false;

    // The checks are finished before the first setter runs. From here on the reservation holds the
    // window's values, even if the save is refused further down; the next Accept sets them again.
    clsReservation& r = *m_reservation;
    r.setClientCode(txtCustCode->text());
    r.setClientDescription(txtCustDescription->text());
    r.setItemCode(txtItem->text());
    r.setOrderNum(txtOrderNum->text());
    r.setGeneralNotes(txtComments->text());
    r.setArrivalDate(dateArrival());
    r.setArrivalTime(DateTime::fromTime(dtResTimeStart->time()));
    r.setDepartureDate(dateDeparture());
    r.setDepartureTime(DateTime::fromTime(dtResTimeEnd->time()));
    r.setRemarks(txtRemarks->text());
    // The charge flags as loaded or browsed; what is typed into the payment boxes is kept nowhere.
    m_controls->SaveToBooking(r);
    r.setStatus(StatusCode(cboStatus->currentText()));
    // Takes the code from the front of the text that showCategory composed.
    r.setCategory(TextBefore(txtCategory->text(), u" "_s));
    r.setItemPrice(amountOf(txtPriceIncl->text()));
    r.setDurationCharged(amountOf(txtDurationCharged->text()));
    r.setAgentCode(txtAgentCode->text());
    // Rounds to the nearest whole number, so 12.6 becomes 13; in the default rounding mode a half
    // goes to the even neighbour, so 2.5 becomes 2.
    r.setSubhireNum(subhireText.isNumeric() ? static_cast<std::int32_t>(std::nearbyint(subhireText.toDouble())) : 0);
    for (std::size_t i = 0; i < 3; ++i)
        if (optCommission[i]->isChecked())
            r.setCommissionType(static_cast<std::int16_t>(i));
    // Mirrors LoadBooking: a stored value other than 2 was shown as Manual and is now written as
    // 3.
    r.setPriceCalculation(optPriceCalculation[3]->isChecked() ? 3 : 2);
    r.setFixedCommAmount(amountOf(txtCommissionAmount->text()));
    r.setFixedCommPerc(amountOf(txtCommissionPerc->text()));
    r.Deposit().setDateDue(DateTime::fromDate(DepDateDuePicker->date()));
    r.setLastModified(clock::now());

    ContractSubhireInputs in;
    // Without a loaded item the booking counts as not sub-hired, the code comes from the box and
    // the supplier stays empty.
    in.subhiredItem = m_item && m_item->SubhireItem();
    in.itemCode = m_item ? m_item->Code() : txtItem->text();
    in.supplierCode = m_item ? m_item->SupplierCode() : QString();
    clsSubhire subhire;
    const QString word = CaptionWord(&clsCaptions::ReservationCaption, u"Rental"_s).toLower();
    try {
        // A refusal comes back in the result and a failure as an Error. Each returns false before
        // the window's number boxes and m_subhireMadeHere are touched.
        const BookingSaveResult result = SaveContractBooking(r, subhire, in);
        if (result.changedElsewhere) {
            ui::prompts().msgBox(u"This "_s + word + u" was changed on another workstation since it was opened. "_s
                                 u"Close it and open it again."_s,
                                 ui::vbExclamation, ui::applicationTitle());
            return false;
        }
        if (result.overlapping != 0) {
            ui::prompts().msgBox(u"Could not save the current "_s + word + u" because it overlaps an existing "_s + word +
                                     u"."_s,
                                 ui::vbExclamation, ui::applicationTitle());
            return false;
        }
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
        return false;
    }
    // Saved with its booking, the sub-hire is the booking's own from now on.
    m_subhireMadeHere = 0;
    // This replaces the "New" text, so newBooking is false from here on.
    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    {
        // Blocked because the number comes from the finished save and must not be handled as if it
        // had been typed in.
        const QSignalBlocker quiet(txtSubhireNum);
        txtSubhireNum->setText(QString::number(r.SubhireNum()));
    }
    return true;
}

} // namespace qb
