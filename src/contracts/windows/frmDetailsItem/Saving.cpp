// The Accept rule, Accept, Cancel and the close box, the save of the window's fields into the
// booking, and the total costs summary.

#include "contracts/windows/frmDetailsItem/frmDetailsItem.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/ItemBookingRules.h"
#include "contracts/BookingWindowRules.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

// Works from the current texts of the boxes, so it has to run again when the customer, status or
// agent changes. While no parameters are loaded, agent commission is not treated as forced.
void frmDetailsItem::UpdateAcceptButton()
{
    btnAccept->setEnabled(BookingAcceptAllowed(txtCustCode->text(), cboStatus->currentText(), txtAgentCode->text(),
                                               Parameters() && Parameters()->ForceAgentCommission()));
}

// If the save fails the window stays open with the input intact, SaveReservation() having already
// told the user why. m_accept is set before hiding because hideWindow() turns it into the dialog's
// result.
void frmDetailsItem::btnAccept_Click()
{
    if (!SaveReservation())
        return;
    m_accept = true;
    hideWindow();
}

void frmDetailsItem::btnCancel_Click()
{
    m_accept = false;
    DiscardNewSubhire();
    hideWindow();
}

void frmDetailsItem::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window itself; hideWindow() then ends it the
    // way Accept and Cancel do.
    event->ignore();
    DiscardNewSubhire();
    hideWindow();
}

void frmDetailsItem::hideWindow()
{
    hide();
    // A modal window needs done() to end its event loop and hand the result to the opener; for one
    // that is not modal, hiding is enough.
    if (isModal())
        done(m_accept ? QDialog::Accepted : QDialog::Rejected);
}

// Tests the trimmed text, the same form SaveReservation() later converts. On failure the financial
// tab is brought forward before the box gets the focus, so the user sees where to type.
bool frmDetailsItem::convertsOrFocus(TextBox* box)
{
    if (Variant(box->text().trimmed()).isNumeric())
        return true;
    ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation | ui::vbOKOnly,
                         u"Invalid Input"_s);
    ssTab1->setCurrentWidget(frameTabFinancial);
    box->setFocus();
    return false;
}

// Checks the numbers, copies the boxes into m_reservation, then stores it; true means it was
// stored. When storing is refused or fails, m_reservation already holds the new values although
// nothing was accepted, and the next attempt copies the boxes again.
bool frmDetailsItem::SaveReservation()
{
    // A box that does not hold a number writes nothing.
    for (TextBox* box : {txtPriceIncl, txtQtyMain, txtDurationCharged, txtDepositAmount})
        if (!convertsOrFocus(box))
            return false;
    // The percentage is checked only when it is in use; with the amount button chosen it is stored
    // as 0 whatever the box holds.
    if (radDepCalcPerc->isChecked() && !convertsOrFocus(txtDepositPerc))
        return false;

    // The booking is not touched before this point, so a failed check leaves it as it was. The
    // number conversions below rely on those checks.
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
    for (std::size_t i = 0; i < txtDelivAddress.size(); ++i)
        r.setDeliveryAddress(static_cast<std::int16_t>(i), txtDelivAddress[i]->text());
    r.setChargeSunday(ChargeFlagFromText(txtCCCNumber->text()));
    r.setChargeHoliday(ChargeFlagFromText(txtExpDate->text()));
    r.setStatus(StatusCode(cboStatus->currentText()));
    // Only the inclusive price is written; ShowReservation() works out the exclusive price and the
    // tax from it again.
    r.setItemPrice(Variant(txtPriceIncl->text().trimmed()).toCurrency());
    r.setQtyMain(Variant(txtQtyMain->text().trimmed()).toCurrency());
    r.setDurationCharged(Variant(txtDurationCharged->text().trimmed()).toCurrency());
    r.setDDateRaised(txtDateRaised->text());
    r.setDPercentage(radDepCalcAmount->isChecked()
                         ? std::int16_t{0}
                         : static_cast<std::int16_t>(Variant(txtDepositPerc->text().trimmed()).toInt32()));
    r.setCNRefundAmount(Variant(txtDepositAmount->text().trimmed()).toCurrency());
    // An empty text records that the deposit is not applied, and likewise not paid below.
    // ShowReservation() reads it back as an unticked box, so the date in a hidden date box is not
    // stored.
    r.setDDateApplied(chkDepApplied->isChecked() ? Variant(DateTime::fromDate(dtDepDateApplied->date())).toString()
                                                 : QString());
    r.setDDatePaid(chkDepPaid->isChecked() ? Variant(DateTime::fromDate(dtDepDatePaid->date())).toString() : QString());
    r.setAgentCode(txtAgentCode->text());
    // The sub-hire number is optional: text that is not a number is stored as 0, meaning none,
    // without a message.
    const Variant subhire(txtSubhireNum->text().trimmed());
    r.setSubhireNum(subhire.isNumeric() ? subhire.toInt32() : 0);

    try {
        const BookingSaveResult result = SaveItemBooking(r);
        // Being changed elsewhere and overlapping come back in the result, not as an Error, so
        // both have to be tested before the save counts as done.
        if (result.changedElsewhere) {
            ui::prompts().msgBox(u"This "_s + txtBookingNumber->text() +
                                     u" was changed on another workstation since it was opened. Close it and open it again."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return false;
        }
        if (result.overlapping != 0) {
            const QString word = (Captions() ? Captions()->ReservationCaption() : u"Reservation"_s).toLower();
            ui::prompts().msgBox(u"Could not save the current "_s + word + u" because it overlaps an existing "_s + word +
                                     u"."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return false;
        }
    } catch (const Error& e) {
        // An Error thrown while saving ends like the refusals above, with a message and false, so
        // Accept keeps the window open.
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
        return false;
    }
    // Puts the booking's number in place of "New Reservation", so newBooking() returns false from
    // now on and the price is treated as stored.
    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    // Saved with its booking, the sub-hire is the booking's own from now on.
    m_subhireMadeHere = 0;
    return true;
}

// Prices, duration and deposit are taken from the boxes, so the summary shows changes not yet
// saved; the cost lines come from the booking's own collection. ItemSummary() makes the rows, and
// the rest only displays them.
void frmDetailsItem::FillCostSummary()
{
    ItemSummaryInput in;
    in.itemDescription = lblItemDescription->text();
    in.pricePerItem = radPricePerItem->isChecked();
    in.persons = txtQtyMain->text();
    in.duration = txtDurationCharged->text();
    in.taxText = lblTax->text();
    in.priceExclText = txtPriceExcl->text();
    in.priceInclText = txtPriceIncl->text();
    collReservationAddCosts& costs = m_reservation->AddCosts();
    // A cost line may have no rate, in which case its code is left empty.
    for (const AddCostPtr& line : costs)
        in.costs.push_back({line->AddCostType() == 1, line->Rate() ? line->Rate()->Code() : QString(),
                            line->Description(), line->Qty(), line->Tax(), line->Excl(), line->Amount()});
    in.costsTotalTax = costs.TotalTax();
    in.invoiceTotal = lblInvoiceTotal->text();
    in.depositPaid = chkDepPaid->isChecked();
    in.depositPaidDate = dtDepDatePaid->date();
    in.depositAmount = txtDepositAmount->text();
    // Clearing deletes the old rows. Each new row is created with the list as its parent, so the
    // list owns it and nothing here has to delete it.
    lvSummary->clear();
    for (const ItemSummaryRow& row : ItemSummary(in)) {
        auto* item = new QTreeWidgetItem(lvSummary);
        // A row has six cells. The first keeps the default alignment and the rest are aligned
        // right; the red of a highlighted row is set cell by cell because a tree item holds its
        // colour per column.
        for (int c = 0; c < 6; ++c) {
            item->setText(c, row.cells[static_cast<std::size_t>(c)]);
            if (c > 0)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            if (row.highlighted)
                item->setForeground(c, Qt::red);
        }
    }
}

} // namespace qb
