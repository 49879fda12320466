// Accept, Cancel, the save of the whole line, the overlap test and the date pickers.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/TagAllocationList.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "contracts/HireLineCharges.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/Validation.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Action numbers under which btnAccept_Click writes to the user's log.
constexpr std::int32_t OffHireStatusChange = 23;
constexpr std::int32_t SupplierPriceAdjustment = 22;

bool numeric(const QString& text) { return Variant(text).isNumeric(); }
Currency number(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// A whole number in the box, as the sub-hire number must be.
std::optional<std::int32_t> wholeNumber(const QString& text)
{
    // The whole trimmed text must be an integer that fits: " 12 " gives 12, while an empty box,
    // "12.5" or a number too large gives no value. Callers can so tell "nothing entered" from
    // zero.
    bool ok = false;
    const std::int32_t n = text.trimmed().toInt(&ok);
    return ok ? std::optional<std::int32_t>(n) : std::nullopt;
}

void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                         u"Quellbay"_s);
}

Error overlapRefusal(const clsReservation& r, std::int32_t other)
{
    // A booking number of 0 means the line is not saved yet, so the message has no number to name.
    const QString line = r.BookingNumber() == 0 ? u"This line"_s : u"Booking "_s + QString::number(r.BookingNumber());
    // vbObjectError + 513: the first error number an object of the program's own may raise.
    return Error(513 - 2147221504,
                 line + u" cannot be saved for these dates: booking %1 of the same item is in the way."_s.arg(other),
                 u"frmDetailsRoom"_s);
}

} // namespace

// ---- Accept and Cancel ----

void frmDetailsRoom::btnAccept_Click()
{
    // The four values this method may change are noted first, because a rollback undoes the
    // database but not the object in memory.
    clsReservation& r = *m_reservation;
    const std::int32_t subhireBefore = r.SubhireNum();
    const std::int16_t ohdBefore = r.OHDStatus();
    const QString noteBefore = r.OHDNote();
    const Currency supplierBefore = r.SupplierPrice();
    try {
        // The sub-hire number, the audit rows and the booking are written whole or not at all.
        db::TransactionGuard guard(CompanyConnection());
        // A new line shows a text here, not a number, and has no row to update yet, so its
        // sub-hire number is left out.
        if (numeric(txtBookingNumber->text())) {
            const std::optional<std::int32_t> subhire = wholeNumber(txtSubhireNum->text());
            // isHidden looks at the frame's own state, so a frame that merely sits on a tab not in
            // front still counts as shown.
            if (!frameSubhire->isHidden() && subhire) {
                ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = "_s + SqlNumber(*subhire) +
                                  u" WHERE BookingNumber = "_s + SqlNumber(r.BookingNumber()));
                r.setSubhireNum(*subhire);
            }
        }
        if (Parameters()->UseSupplierPricing()) {
            const clsUser& user = *CurrentUser();
            const std::int16_t id = OffHireStatusId(cboOHDStatus->currentText());
            // An id of -1 means the text matched no status. An unchanged status writes nothing
            // either, so each audit row stands for a real change.
            if (id != -1 && id != r.OHDStatus()) {
                ExecuteCompanySql(
                    u"INSERT INTO OffHireDayAuditLog (UserID, GroupNumber, BookingNumber, ItemCode, TransDate, "
                    u"OHDStatus, OHDNote) VALUES ("_s +
                    SqlNumber(std::int32_t{user.Id()}) + u", "_s + SqlNumber(r.GroupNumber()) + u", "_s +
                    SqlNumber(r.BookingNumber()) + u", "_s + SqlString(cboItems->currentText()) + u", "_s +
                    u"#"_s + DateToText(DateTime::fromDate(clock::today()), false) + u"#, "_s + SqlNumber(std::int32_t{id}) +
                    u", "_s + SqlString(txtOHDNote->text()) + u")"_s);
                // The logged text is cut to 255 characters; the audit row and the reservation take
                // the note in full.
                user.LogAction(r.BookingNumber(), OffHireStatusChange,
                               (cboOHDStatus->currentText() + u" - "_s + txtOHDNote->text()).left(255));
                r.setOHDStatus(id);
                r.setOHDNote(txtOHDNote->text());
            }
            // Going through money() brings the entry to two decimals before the comparison, so
            // digits beyond the cents are neither logged as a change nor stored.
            const Currency price = number(money(number(txtSupplierPriceIncl->text())));
            if (price != r.SupplierPrice())
                user.LogAction(r.BookingNumber(), SupplierPriceAdjustment,
                               u"Volume: "_s + QString::number(r.GroupNumber()) + u" Price: "_s + money(price));
            r.setSupplierPrice(price);
            // The invoice comes before the booking's save, inside the same transaction, as in
            // SaveReservation.
            CreateForfeitInvoice();
            r.Save(-1);
        }
        guard.commit();
        // The pending forfeit is cleared only after the commit; had it been cleared earlier, a
        // second Accept after a failure would no longer raise the invoice.
        if (Parameters()->UseSupplierPricing())
            m_pendingForfeit = Currency();
    } catch (const Error& e) {
        // The failed attempt may have taken an invoice number in memory, so the parameters are
        // read again to match the rolled-back tables.
        if (m_pendingForfeit > Currency())
            Parameters()->Refresh();
        // Nothing was written: the line stands as it was shown, for a second Accept to save.
        r.setSubhireNum(subhireBefore);
        r.setOHDStatus(ohdBefore);
        r.setOHDNote(noteBefore);
        r.setSupplierPrice(supplierBefore);
        showError(e);
        // Leaves before hideWindow, so the window stays open with the user's entries.
        return;
    }
    hideWindow();
    m_accepted = true;
}

void frmDetailsRoom::btnCancel_Click()
{
    const std::optional<std::int32_t> subhire = wholeNumber(txtSubhireNum->text());
    // A sub-hire number that differs from the reservation's has not been saved, so Cancel refuses
    // to close. An empty box or one without a whole number does not hold the user back.
    if (subhire && *subhire != m_reservation->SubhireNum()) {
        ui::prompts().msgBox(u"Subhire Create, Please Use Accept to Save the Subhire Number."_s, ui::vbInformation,
                             u"Quellbay:"_s);
        return;
    }
    m_accepted = false;
    DeleteUnsavedSubhire();
    hideWindow();
    frameSeasonSplit->hide();
    cboTaxCode->hide();
}

// ---- The whole line ----

bool frmDetailsRoom::SaveReservation()
{
    // Copies the window into the reservation, then writes it in one transaction. Returns false,
    // with the error already shown, when nothing was saved.
    clsReservation& r = *m_reservation;
    // Compares the window with the reservation as loaded, so it must be evaluated before the
    // setters below make the two equal. Status C counts as a change each time.
    const auto changed = [&] {
        return dateArrival().date() != r.ArrivalDate().date() || dateDeparture().date() != r.DepartureDate().date() ||
               StatusCode(cboStatus->currentText()) == u"C"_s || cboItems->currentText() != r.ItemCode();
    };
    const bool isChanged = changed();
    // True for an empty marker or N, the state of a line that still has to be sent as new.
    const auto stored = [](const QString& marker) { return marker.isEmpty() || marker == u"N"_s; };
    // With online bookings off the marker is Y. With them on, an empty marker or N becomes N, and
    // another marker becomes U only if the line changed: Y with a new arrival date turns into U,
    // while Y without a change stays.
    if (!Parameters()->KestraOnlineBookings())
        r.setWebUpdate(u"Y"_s);
    else if (stored(r.WebUpdate()))
        r.setWebUpdate(u"N"_s);
    else if (isChanged)
        r.setWebUpdate(u"U"_s);
    // This marker has no U: an unsent line or any change sets it to N.
    if (stored(r.NBW()) || isChanged)
        r.setNBW(u"N"_s);

    r.setGroupNumber(GroupNumber());
    // The tariff box holds name, description and price in one text; only the part before the first
    // space is stored.
    r.setCategory(TextBefore(txtCategory->text().trimmed(), u" "_s));
    r.setClientCode(txtCustCode->text());
    r.setClientDescription(txtDescription->text());
    r.setItemCode(cboItems->currentText());
    r.setOrderNum(txtOrderNum->text());
    r.setGeneralNotes(txtComments->text());
    r.setArrivalDate(dateArrival());
    r.setArrivalTime(DateTime::fromTime(dpResTimeStart->time()));
    r.setDepartureDate(dateDeparture());
    r.setDepartureTime(DateTime::fromTime(dpResTimeEnd->time()));
    r.setRemarks(txtRemarks->text());
    for (std::int16_t i = 0; i < 5; ++i)
        r.setDeliveryAddress(i, txtDAddress[static_cast<std::size_t>(i)]->text());
    r.setUserDefined(0, txtRegNo->text());
    r.setUserDefined(1, txtVehicleDesc->text());
    r.setNumberOfRainDay(number(txtRainDays->text()));
    r.setStatus(StatusCode(cboStatus->currentText()));
    r.setStatusNotes(m_pendingStatusNotes);
    // The box carries a flag as text: "True" in any case sets it, anything else clears it.
    r.setChargeSunday(txtCCCNumber->text().compare(u"True"_s, Qt::CaseInsensitive) == 0);
    r.setAdjustTimeQTY(number(txtCVVNum->text()));
    r.setProvDateDue(DateTime::fromDate(ProvDateDuePicker->date()));
    // The number is kept as a property on the branch shape; if the property was never set, it
    // reads as 0.
    r.setBranchID(shapeBranch->property("vbColour").toInt());
    // Stored the other way round: a ticked box saves false.
    r.setRainDay(!chkRainDay->isChecked());
    r.setItemPrice(number(txtPriceIncl->text()));
    r.setQtyMain(number(txtQtyMain->text().trimmed()));
    r.setInProcess(number(txtFutureReturns->text()));
    r.setDurationCharged(number(txtDurationCharged->text().trimmed()));
    r.setAgentCode(txtAgentCode->text());
    r.setUseQtyPrice(radPricePerPerson->isChecked());
    // Without a whole number in the box the reservation keeps the sub-hire number it has.
    if (const std::optional<std::int32_t> subhire = wholeNumber(txtSubhireNum->text()))
        r.setSubhireNum(*subhire);
    if (radDiscountPerc->isChecked()) {
        // The percentage is saved as a whole number, halves going to the even neighbour by
        // default: 12.5 is stored as 12 and 13.5 as 14. The amount beside it is saved as shown.
        r.setDiscountPerc(Currency::fromInt(static_cast<std::int64_t>(std::nearbyint(number(txtDiscountPerc->text()).toDouble()))));
        r.setDiscount(number(txtDiscountAmount->text()));
    } else {
        // A discount given as an amount stores a zero percentage, which tells the two kinds apart.
        r.setDiscountPerc(Currency());
        r.setDiscount(number(txtDiscountAmount->text()));
    }
    // The code is read from the first two characters of the chosen line and serves as the index
    // into the tax table; outside the table's range the percentage is stored as zero.
    const std::int16_t code = Variant(cboTaxCode->currentText().left(2).trimmed()).toInt16();
    // The tax table's percentage is in its one fixed form, not the workstation's number format.
    r.setTaxPerc(code >= 0 && code < TaxTypeCount
                     ? Currency::parseStored(TaxTypes()[static_cast<std::size_t>(code)].TaxPercentage.trimmed())
                           .value_or(Currency())
                     : Currency());
    r.setTaxCode(code);
    r.setNonStandardTax(chkTax->isChecked());
    r.setApplyServiceCharge(ServiceCharge() > Currency() && chkApplyServiceCharge->isChecked());
    if (!r.Category().isEmpty() && !Parameters()->PrintHygieneSlips())
        r.setPriceCalculation(1);
    r.setCostToReservation(m_charges->CostToReservation());
    r.setTariffToReservation(m_charges->TariffToReservation());
    r.Deposit().setDateDue(DateTime::fromDate(DepDateDuePicker->date()));
    r.setWebDeposit(number(money(number(txtWebDepAmount->text()))));
    r.setRaised(r.Deposit().Raised());
    r.setDepDateDue(DateTime::fromDate(DepDateDuePicker->date()));

    // Noted before saving, because the save gives a new booking its number and the failure path
    // could no longer tell.
    const bool wasNew = r.BookingNumber() == 0;
    bool tagsWritten = false;
    try {
        // The booking or its contract with its lines, and the key tags, belong together.
        db::TransactionGuard guard(CompanyConnection());
        // The refund recorded by this save and its forfeit invoice stand or fall together; the
        // invoice goes first, so that its failure leaves the booking as loaded for a retry.
        CreateForfeitInvoice();
        // A booking that already exists on a numbered contract is saved through the contract, with
        // no overlap test here. A new line, or one without a contract, goes through the test.
        if (txtBookingNumber->text() != u"New Reservation"_s && m_group->Number() != 0) {
            m_group->Save();
        } else {
            // Zero means saved; any other result is a reason to refuse. The changed-elsewhere
            // value is tested first, or it would be reported as the number of a booking in the
            // way.
            const std::int32_t other = SaveUnlessOverlapping(r, -1);
            if (other == BookingChangedElsewhere)
                throw BookingChangedError();
            if (other != 0)
                throw overlapRefusal(r, other);
        }
        // After the booking, since the tags are stored under a number that a new booking only has
        // once it is saved.
        m_tags->SaveTags(r.BookingNumber());
        tagsWritten = true;
        guard.commit();
        m_pendingForfeit = Currency();
    } catch (const Error& e) {
        // The series taken in memory goes back to what the row still holds.
        if (m_pendingForfeit > Currency())
            Parameters()->Refresh();
        // A booking whose insert was rolled back is new again, so that a retry inserts it; so are
        // the tag rows this attempt added (ids kept from an earlier, committed save stay).
        if (wasNew)
            r.DropDrawnNumber();
        // Reset only if SaveTags finished in this attempt.
        if (tagsWritten)
            m_tags->DropDrawnIds();
        showError(e);
        return false;
    }
    // The list shows the ids the save gave the new allocations.
    fillTagList();
    return true;
}

bool frmDetailsRoom::OverlapsOtherBooking() const
{
    // Only asks and changes nothing; the save makes its own test in SaveUnlessOverlapping.
    clsResOverlapChecker checker;
    return checker.IsOverlappingExistingReservation(m_reservation->BookingNumber(), dateArrival(), dateDeparture(),
                                                    cboItems->currentText());
}

// ---- Dates ----

void frmDetailsRoom::dpResDateStart_Change()
{
    // A start moved past the end pushes the end to the day after the new start, so the hire never
    // runs backwards.
    if (dpResDateEnd->date() < dpResDateStart->date())
        dpResDateEnd->setDate(dpResDateStart->date().addDays(1));
    // Both end days count: 1 to 3 March is two days apart, so 3 days, and 0.5 uncharged leaves
    // 2.5.
    const std::int64_t days = dpResDateStart->date().daysTo(dpResDateEnd->date());
    txtDurationCharged->setText(Variant(Currency::fromInt(days + 1) - m_unchargedDays).toString());
}

void frmDetailsRoom::dpResDateEnd_Change()
{
    // The mirror of the start handler: the start moves to the day before the end. Equal dates are
    // left alone and count as one day.
    if (dpResDateEnd->date() < dpResDateStart->date())
        dpResDateStart->setDate(dpResDateEnd->date().addDays(-1));
    const std::int64_t days = dpResDateStart->date().daysTo(dpResDateEnd->date());
    txtDurationCharged->setText(Variant(Currency::fromInt(days + 1) - m_unchargedDays).toString());
}

void frmDetailsRoom::ProvDateDuePicker_Change()
{
    // The user's change only: dates put in by the window are not questioned.
    if (!ProvDateDuePicker->hasFocus() || ProvDateDuePicker->date() < dpResDateStart->date())
        return;
    // An entry on or after the start date is refused. The saved date comes back, or, if none is
    // stored, the day before the start.
    const DateTime stored = m_reservation->ProvDateDue();
    // Signals are blocked so that putting the old date back does not bring this handler in again.
    ProvDateDuePicker->blockSignals(true);
    ProvDateDuePicker->setDate(stored.isZero() ? dpResDateStart->date().addDays(-1) : stored.date());
    ProvDateDuePicker->blockSignals(false);
    ui::prompts().msgBox(u"Contract confirmation date must be prior to the Contract start date."_s,
                         ui::vbExclamation, u"Incorrect Date"_s);
}

void frmDetailsRoom::SyncItemAndDates(const QString& itemCode, const DateTime& arrival, const DateTime& departure,
                                      Currency duration)
{
    if (!Parameters()->PrintHygieneSlips())
        return;
    // Nothing to do when item and both dates already agree; times are not compared, and a
    // differing duration alone does not get past this test.
    if (cboItems->currentText() == itemCode && dateArrival().date() == arrival.date() &&
        dateDeparture().date() == departure.date())
        return;
    cboItems->setEditText(itemCode);
    // The ranges are widened first, because a date box does not accept a date outside its limits.
    widenDateRanges(arrival, departure);
    setDateArrival(arrival);
    setDateDeparture(departure);
    // Compared after the dates are set, as those may have recounted the duration. Writing the same
    // text would signal no change, so the season split is then asked for directly.
    if (number(DurationD()) != duration)
        setDurationD(Variant(duration).toString());
    else
        CategorySplitDetails();
}

} // namespace qb
