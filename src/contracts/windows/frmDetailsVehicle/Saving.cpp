// Accept, Cancel and the close box, and the save of the window's fields into the booking.

#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"

#include "bookings/clsReservation.h"
#include "contracts/VehicleBookingRules.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Validation.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that fails the numeric test gives a default Currency, so a blank or half-typed amount box
// does not stop the save.
Currency amount(const QString& text) { return numeric(text.trimmed()) ? Variant(text.trimmed()).toCurrency() : Currency(); }
// nearbyint rounds halves to the even neighbour in the default rounding mode, so "2.5" becomes 2
// and "3.5" becomes 4. Text that is not a number becomes 0.
std::int32_t wholeOf(const QString& text)
{
    return numeric(text) ? static_cast<std::int32_t>(std::nearbyint(Variant(text).toDouble())) : 0;
}
// The number at the start of a text: "12abc" is 12, a text without one 0.
std::int32_t leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit())
        ++n;
    // Digits must come first: "57 Smith" gives 57 and "A57" gives 0. A run of digits too long for
    // an int also gives 0, which is what toInt returns when it fails.
    return n == 0 ? 0 : t.left(n).toInt();
}
QString dateText(const QDate& date) { return Variant(DateTime::fromDate(date)).toString(); }

} // namespace

void frmDetailsVehicle::btnAccept_Click()
{
    if (!SaveBooking())
        return;
    // Set before hideWindow, which turns the flag into the dialog result. A refused save returns
    // earlier, so the window stays open with its entries.
    m_accepted = true;
    hideWindow();
}

void frmDetailsVehicle::btnCancel_Click()
{
    m_accepted = false;
    DiscardNewSubhire();
    hideWindow();
}

void frmDetailsVehicle::closeEvent(QCloseEvent* event)
{
    // The event is refused so that Qt does not close the dialog itself; hideWindow does the hiding
    // and ends a modal run, as it does for the two buttons.
    event->ignore();
    DiscardNewSubhire();
    hideWindow();
}

void frmDetailsVehicle::hideWindow()
{
    // A hidden window can still be modal, so the test below works after hide(). done() then ends
    // the modal run with the result taken from m_accepted.
    hide();
    if (isModal())
        done(m_accepted ? QDialog::Accepted : QDialog::Rejected);
}

// Copies every field into the reservation first and saves it last. A refused or failed save shows
// a message and returns false, but the reservation object keeps the copied values; the next Accept
// copies the fields over them again.
bool frmDetailsVehicle::SaveBooking()
{
    clsReservation& r = *m_reservation;
    // A box that is not numeric leaves the booking's present number alone, unlike the kilometre
    // boxes below, which then store 0.
    if (numeric(txtRANum->text()))
        r.setRANumber(wholeOf(txtRANum->text()));
    r.setClientCode(txtCustCode->text());
    r.setClientDescription(txtCustDescription->text());
    r.setItemCode(cboItems->currentText());
    r.setSHItemDescription(txtSHItemDescription->text());
    r.setOrderNum(txtOrderNum->text());
    r.setGeneralNotes(txtComments->text());
    r.setCategory(TextBefore(txtCategory->text().trimmed(), u" "_s));
    r.setArrivalDate(dateArrival());
    r.setArrivalTime(DateTime::fromTime(dpResTimeStart->time()));
    r.setDepartureDate(dateDeparture());
    r.setDepartureTime(DateTime::fromTime(dpResTimeEnd->time()));
    r.setNextServiceDate(DateTime::fromDate(dpETA->date()));
    r.setKMOut(wholeOf(txtKMOut->text()));
    r.setKMIn(wholeOf(txtKMIn->text()));
    r.setKMFree(wholeOf(txtKMFree->text()));
    r.setFuelUsed(amount(txtFuelUsed->text()));
    r.setRemarks(txtRemarks->text());
    for (std::int16_t i = 0; i < 5; ++i)
        r.setDeliveryAddress(i, txtDelivAddress[static_cast<std::size_t>(i)]->text());
    // The flags as loaded or browsed: what is typed into the card boxes is kept nowhere.
    m_controls->SaveToBooking(r);
    r.setStatus(StatusCode(cboStatus->currentText()));
    // An empty reason leaves the status notes already on the booking as they are.
    if (!m_controls->CancellationReason().isEmpty())
        r.setStatusNotes(m_controls->CancellationReason());
    r.setItemPrice(amount(lblPriceIncl->text()));
    r.setQtyMain(amount(txtQtyMain->text()));
    r.setDurationCharged(amount(txtDurationCharged->text()));
    r.setDDateRaised(txtDepDateRaised->text());
    // With the fixed amount chosen, the percentage is stored as 0 whatever its box still shows.
    r.setDPercentage(radDepCalcAmount->isChecked() ? std::int16_t{0}
                                                   : static_cast<std::int16_t>(wholeOf(txtDepPercentage->text())));
    r.setCNRefundAmount(amount(txtDepositAmount->text()));
    // The date picker shows a date even when the box is unticked, so the tick decides: unticked
    // stores an empty text. The paid date below follows the same rule.
    r.setDDateApplied(chkDepApplied->isChecked() ? dateText(dpDepDateApplied->date()) : QString());
    r.setDDatePaid(chkDepPaid->isChecked() ? dateText(dpDepDatePaid->date()) : QString());
    // From here the target names differ from the boxes: the insurance fee goes to the monthly
    // fixed amount and the contract fee to ARContract. Change a pairing only together with the
    // code that reads these fields back.
    r.setMonthlyFixedAmount(amount(txtInsuranceFee->text()));
    r.setARContract(amount(txtContractFee->text()));
    r.setHourTotalAmount(amount(txtStandardPremium->text()));
    r.setPricePerHour(amount(txtStandardAmount->text()));
    r.setPricePerService(amount(txtSuperPremium->text()));
    r.setPricePerItem(amount(txtSuperAmount->text()));
    r.setAgentCode(txtAgentCode->text());
    r.setSubhireNum(leadingNumber(txtSubhireNum->text()));
    for (std::int16_t i = 0; i < 3; ++i) {
        const auto n = static_cast<std::size_t>(i);
        r.setDriverDesc(i, txtDriverDesc[n]->text());
        r.setDriverLicence(i, txtDriverLicence[n]->text());
        r.setDriverIDNum(i, txtDriverId[n]->text());
        r.setDriverPassport(i, txtDriverPassport[n]->text());
    }
    // The staff code is set for a booking with no number yet or with an empty creator box. A later
    // edit by somebody else therefore keeps the first staff code.
    if ((txtCreator->text().isEmpty() || r.BookingNumber() == 0) && CurrentUser())
        r.setStaffCode(QString::number(CurrentUser()->Id()));
    r.setLastModified(clock::now());

    // Only Error is caught and shown; an exception of another type passes to the caller.
    try {
        const BookingSaveResult result = SaveVehicleBooking(r);
        if (result.changedElsewhere) {
            ui::prompts().msgBox(u"This "_s + txtBookingNumber->text() +
                                     u" was changed on another workstation since it was opened. Close it and open it again."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return false;
        }
        // Any value but 0 means the save was refused for an overlap. The caption is lowered
        // because it stands in the middle of the sentence.
        if (result.overlapping != 0) {
            const QString word = (Captions() ? Captions()->ReservationCaption() : u"Reservation"_s).toLower();
            ui::prompts().msgBox(u"Could not save the current "_s + word + u" "_s + u"because it overlaps an existing "_s +
                                     word + u"."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return false;
        }
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
        return false;
    }
    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    return true;
}

} // namespace qb
