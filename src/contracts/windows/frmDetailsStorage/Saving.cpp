// Accept, Cancel and the close box, and the save of the window's fields into the booking with
// its tags.

#include "contracts/windows/frmDetailsStorage/frmDetailsStorage.h"

#include "bookings/clsReservation.h"
#include "contracts/StorageBookingRules.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Validation.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QRadioButton>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Text that is empty or not a number counts as zero, so " 12.50 " gives 12.50 and "abc" gives 0.
Currency amount(const QString& text)
{
    const Variant v(text.trimmed());
    return v.isNumeric() ? v.toCurrency() : Currency();
}

} // namespace

void frmDetailsStorage::btnAccept_Click()
{
    // A refused or failed save leaves the window open with everything typed still in it.
    if (!SaveBooking())
        return;
    // Set before hideWindow, which takes the dialog's result from it.
    m_accepted = true;
    hideWindow();
}

void frmDetailsStorage::btnCancel_Click()
{
    // Nothing has been copied into the booking at this point; the typed fields are simply left
    // behind.
    m_accepted = false;
    hideWindow();
}

void frmDetailsStorage::closeEvent(QCloseEvent* event)
{
    // The event is refused so that Qt does not close the window itself. The close box then takes
    // the same way as Cancel and resets the accepted mark.
    event->ignore();
    btnCancel_Click();
}

void frmDetailsStorage::hideWindow()
{
    hide();
    // done() ends the modal loop with the matching result; a window shown without one is only
    // hidden.
    if (isModal())
        done(m_accepted ? QDialog::Accepted : QDialog::Rejected);
}

// Copies the fields into the booking object first and then stores that object. When the save is
// refused or fails, the object keeps the copied values and false is returned.
bool frmDetailsStorage::SaveBooking()
{
    clsReservation& r = *m_reservation;
    r.setClientCode(txtCustCode->text());
    r.setClientDescription(txtCustDescription->text());
    r.setItemCode(cboItems->currentText());
    r.setOrderNum(txtOrderNum->text());
    r.setGeneralNotes(txtComments->text());
    r.setArrivalDate(dateArrival());
    r.setArrivalTime(DateTime::fromTime(dpResTimeStart->time()));
    r.setDepartureDate(dateDeparture());
    r.setDepartureTime(DateTime::fromTime(dpResTimeEnd->time()));
    r.setRemarks(txtRemarks->text());
    // The flags as loaded or browsed: what is typed into the card boxes is kept nowhere.
    m_controls->SaveToBooking(r);
    // The list shows the status as text, while the booking stores its code.
    r.setStatus(StatusCode(cboStatus->currentText()));
    r.setUserDefined(0, txtRegNo->text());
    r.setUserDefined(1, txtVehicleDesc->text());
    // Only the part before the first space is the category, so "LARGE Monthly" is stored as
    // "LARGE".
    r.setCategory(TextBefore(txtCategory->text().trimmed(), u" "_s));
    r.setItemPrice(amount(txtPriceIncl->text()));
    // A storage booking is one line for one unit, so the quantity is fixed.
    r.setQtyMain(Currency::fromInt(1));
    r.setDurationCharged(amount(txtDurationCharged->text()));
    // Starts at 1 because slot 0 has no choice. The index is the stored value, so button 2 saves
    // 2.
    for (std::size_t i = 1; i < 4; ++i)
        if (optPriceCalculation[i]->isChecked())
            r.setPriceCalculation(static_cast<std::int32_t>(i));
    r.setAgentCode(txtAgentCode->text());
    r.setLastModified(clock::now());

    // Tags loaded with the booking are saved with it; a list never loaded leaves them alone.
    std::function<void(std::int32_t)> saveTags;
    if (m_tagsLoaded)
        saveTags = [this](std::int32_t booking) { SaveTagAllocations(booking); };
    // The two callbacks let the save work on the tag list without knowing any widget.
    try {
        const BookingSaveResult result =
            SaveStorageBooking(r, saveTags, [this] { m_controls->DropTagIds(); });
        if (result.changedElsewhere) {
            ui::prompts().msgBox(u"This "_s + txtBookingNumber->text() +
                                     u" was changed on another workstation since it was opened. Close it and open it again."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return false;
        }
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
    // A new booking has its number now, and newBooking() answers false from here on.
    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    return true;
}

} // namespace qb
