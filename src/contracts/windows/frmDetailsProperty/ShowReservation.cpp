// Loading a letting into the window, the new-letting defaults, the captions and the status list.

#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/HireLineRules.h"
#include "contracts/PropertyBookingRules.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsCategory.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Fills the letting window from the clsReservation it holds, or with defaults when that
// reservation has number 0. setReservationNumber puts a fresh reservation in place, loads it for a
// number of 1 or more and calls ShowReservation, which copies the fields into the controls or
// hands over to SetNewBookingDefaults. Both routes call EnableInputs before they apply their own
// locks, since the later calls decide what stays open. The totals come from the price on screen,
// the reservation's added costs and m_receiptTotal, so these have to be in place before ShowTotals
// runs.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// The pointer is borrowed and may be null, so SetCaptions and SetNewBookingDefaults test it before
// use.
const clsCaptions* words() { return Captions().get(); }

} // namespace

// Both shared objects exist before any step of the body runs, because methods such as
// ReservationNumber dereference m_reservation without a null test.
frmDetailsProperty::frmDetailsProperty(QWidget* parent)
    : QDialog(parent), m_reservation(std::make_shared<clsReservation>()), m_lineItem(std::make_shared<clsItem>())
{
    buildWindow();
    attachControls();
    connectHandlers();
    SetupReceiptGrid();
    SetCaptions();
    UpdateAcceptButton();
}

frmDetailsProperty::~frmDetailsProperty() = default;

std::int32_t frmDetailsProperty::ReservationNumber() const { return m_reservation->BookingNumber(); }

void frmDetailsProperty::setReservationNumber(std::int32_t number)
{
    // A new object rather than a reload, so that nothing of the letting shown before carries over.
    // With a number below 1 it stays as constructed.
    m_reservation = std::make_shared<clsReservation>();
    // Stays false while ShowReservation writes the controls and turns true only when they are
    // filled.
    m_loaded = false;
    m_accepted = false;
    m_controls->setCancellationReason(QString());
    if (number >= 1)
        m_reservation->LoadFromId(number);
    ShowReservation();
    m_loaded = true;
    m_activationPending = true;
    UpdateAcceptButton();
}

// The date accessors carry the day only; the hours live in dpResTimeStart and dpResTimeEnd and
// have to be set separately.
DateTime frmDetailsProperty::dateArrival() const { return DateTime::fromDate(dpResDateStart->date()); }
void frmDetailsProperty::setDateArrival(const DateTime& value) { dpResDateStart->setDate(value.date()); }
DateTime frmDetailsProperty::dateDeparture() const { return DateTime::fromDate(dpResDateEnd->date()); }
void frmDetailsProperty::setDateDeparture(const DateTime& value) { dpResDateEnd->setDate(value.date()); }

void frmDetailsProperty::setItemCode(const QString& code)
{
    // Setting a text that is already there raises no change, so the handler is called directly and
    // the property is read again even for the same code.
    if (txtItem->text() == code)
        txtItem_Change();
    else
        txtItem->setText(code);
}

QString frmDetailsProperty::CatName() const { return txtCategory->text(); }
void frmDetailsProperty::setCatName(const QString& value) { txtCategory->setText(value); }
QString frmDetailsProperty::DurationD() const { return txtDurationCharged->text(); }
void frmDetailsProperty::setDurationD(const QString& value) { txtDurationCharged->setText(value); }

void frmDetailsProperty::SetCaptions()
{
    const clsCaptions* c = words();
    if (!c)
        return;
    lblBookingNumber->setText(c->ReservationCaption() + u" Number"_s);
    lblCustomerCode->setText(c->CustomerCaption() + u" Code"_s);
    lblRemarks->setText(u"Remarks for "_s + c->CustomerCaption());
    lblItemNumber->setText(c->ItemCaption() + u" Number"_s);
    lblCategory->setText(c->CategoryCaption());
    lblArrivalDate->setText(c->ActionStart() + u" Date"_s);
    lblTimeArrival->setText(c->ActionStart() + u" Time"_s);
    lblDepartureDate->setText(c->ActionEnd() + u" Date"_s);
    lblTimeDeparture->setText(c->ActionEnd() + u" Time"_s);
    frameSubhire->setTitle(c->SubhireCaption() + u" Details"_s);
    btnSubhire->setText(c->SubhireCaption());
    btnMakeSupplierPayment->setText(u"Make "_s + c->SupplierCaption() + u" Payment"_s);
    // Agents are paid through the accounting package.
    frameAgent->setVisible(UsePastelInterface() || EvolutionInterface() || XeroInterface());
    optPriceCalculation[1]->setText(c->CategoryCaption());
    optPriceCalculation[2]->setText(c->ItemCaption());
}

// Signals are blocked while the list is rebuilt, so that clearing and refilling it does not look
// like the user choosing a status. StatusChoicesOf supplies both the texts and the index to
// select.
void frmDetailsProperty::FillStatusList(const QString& select)
{
    const StatusChoices choices = StatusChoicesOf(m_reservation->GetAvailableStatuses(), select);
    cboStatus->blockSignals(true);
    cboStatus->clear();
    cboStatus->addItems(choices.texts);
    cboStatus->setCurrentIndex(choices.selected);
    cboStatus->blockSignals(false);
}

void frmDetailsProperty::LoadTagAllocations() { m_controls->LoadTags(m_reservation->BookingNumber()); }

// The number comes from the caller, whereas LoadTagAllocations takes it from m_reservation.
void frmDetailsProperty::SaveTagAllocations(std::int32_t bookingNumber) { m_controls->SaveTags(bookingNumber); }

void frmDetailsProperty::ShowReservation()
{
    clsReservation& r = *m_reservation;
    btnFClose_Click();
    // Filled before the branch because SetNewBookingDefaults picks an entry from this list without
    // filling it. A stored letting fills it again below with its own status selected.
    FillStatusList(QString());
    fgAddCosts->setAddCosts(r.AddCostsObject());
    fgAddCosts->Refresh();
    if (r.BookingNumber() == 0) {
        SetNewBookingDefaults();
        return;
    }
    ssTab1->setCurrentIndex(0);
    frameContractDetails->setVisible(r.ContractID() != 0);
    lblContractNum->setText(QString::number(r.ContractID()));

    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    FillStatusList(StatusText(r.Status()));
    txtCustCode->setText(r.ClientCode());
    txtCustDescription->setText(r.ClientDescription());
    // Emptied first, so that the property is read even when the code is the one shown.
    txtItem->clear();
    txtItem->setText(r.ItemCode());
    txtOrderNum->setText(r.OrderNum());
    // All four controls are silenced together, so that no handler sees a half-changed period, such
    // as the new arrival with the previous letting's departure.
    dpResDateStart->blockSignals(true);
    dpResDateEnd->blockSignals(true);
    dpResTimeStart->blockSignals(true);
    dpResTimeEnd->blockSignals(true);
    setDateArrival(r.ArrivalDate());
    setDateDeparture(r.DepartureDate());
    dpResTimeStart->setTime(r.ArrivalTime().time());
    dpResTimeEnd->setTime(r.DepartureTime().time());
    dpResDateStart->blockSignals(false);
    dpResDateEnd->blockSignals(false);
    dpResTimeStart->blockSignals(false);
    dpResTimeEnd->blockSignals(false);
    // The stored duration is shown as it is, not worked out again from the dates.
    txtDurationCharged->setText(Variant(r.DurationCharged()).toString());
    txtRemarks->setText(r.Remarks());
    txtCreateTimestamp->setText(vbFormat(Variant(r.CreationTimeStamp()), u"yyyy/MM/dd HH:mm:ss"_s));
    txtComments->setText(r.GeneralNotes());
    // Cleared first because showTariff writes nothing when the code is empty or cannot be loaded,
    // and an older category text would otherwise remain.
    txtCategory->clear();
    showTariff(r.Category());

    // The reservation's price includes tax; the exclusive amount and the tax are derived from it
    // with the current tax settings of the window.
    const Currency incl = r.ItemPrice();
    setPriceBoxes(RentFromIncl(incl, taxed(), taxRate()).excl, incl, RentFromIncl(incl, taxed(), taxRate()).tax);

    txtAgentCode->setText(r.AgentCode());
    if (r.SubhireNum() < 1) {
        txtSubhireNum->clear();
        frameSubhire->setVisible(m_lineItem->SubhireItem());
    } else {
        // Emptied first, so that the owner is looked up for the number shown.
        txtSubhireNum->clear();
        txtSubhireNum->setText(QString::number(r.SubhireNum()));
        frameSubhire->setVisible(true);
    }
    // This panel follows the item alone. A letting with sub-hire number 5 on an item that is not
    // sub-hired shows frameSubhire but hides fraCommission.
    fraCommission->setVisible(m_lineItem->SubhireItem());
    fraCommission->setEnabled(m_lineItem->SubhireItem());
    // Only 0 to 2 select a button; another stored value leaves the choice as it was instead of
    // indexing past the array. The price calculation below is guarded the same way for 0 to 3.
    const std::int16_t commission = r.CommissionType();
    if (commission >= 0 && commission < 3)
        optCommission[static_cast<std::size_t>(commission)]->setChecked(true);
    txtCommissionAmount->setText(money(r.FixedCommAmount()));
    txtCommissionPerc->setText(Variant(r.FixedCommPerc()).toString());
    const std::int32_t calculation = r.PriceCalculation();
    if (calculation >= 0 && calculation < 4)
        optPriceCalculation[static_cast<std::size_t>(calculation)]->setChecked(true);


    txtMunicipalInvNum->setText(r.MunicipalInvNum());
    txtMunicipalCostsTotal->setText(money(r.MunicipalCostsTotal()));
    fgAddCosts_Changed();
    txtMunicipalCostsTotal->setEnabled(!txtMunicipalInvNum->text().isEmpty());

    m_controls->LoadBooking(r);
    // The user's open shift, taken as the booking is loaded.
    m_shiftNumber = CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    if (Parameters()->UseAccessControl() && r.ContractID() == 0)
        LoadTagAllocations();
    ShowReceiptHistory();
    ShowTotals();

    EnableInputs();
    // After the inputs are enabled, so that a completed deposit stays locked.
    ShowDeposit();
    // Applied again after EnableInputs, so that the box is open only when there is a municipal
    // invoice number, whatever that call did to it.
    txtMunicipalCostsTotal->setEnabled(!txtMunicipalInvNum->text().isEmpty());
    // A letting of a long-term contract keeps its property and dates.
    const bool contract = r.ContractID() != 0;
    txtItem->setLocked(contract);
    btnSelectCustomer->setVisible(!contract);
    dpResDateStart->setEnabled(!contract);
    dpResDateEnd->setEnabled(!contract);
    if (r.Invoiced())
        LockInvoicedBooking();
    // Read after the stored price calculation has been selected, as the button is shown only with
    // option 0.
    btnSplit->setVisible(optPriceCalculation[0]->isChecked());
    btnAuditLog->show();
    m_controls->ShowInvoiceButtons();
}

void frmDetailsProperty::SetNewBookingDefaults()
{
    ssTab1->setCurrentIndex(0);
    frameContractDetails->hide();
    lblContractNum->setText(u"0"_s);
    lblContractHolder->clear();
    btnAuditLog->hide();
    btnUpdateInv->hide();
    btnUnupdate->hide();
    EnableInputs();
    // The window may have shown a contract letting before, which locks the property and dates and
    // hides the customer button, so each of these is reopened here.
    txtItem->setLocked(false);
    btnSelectCustomer->show();
    dpResDateStart->setEnabled(true);
    dpResDateEnd->setEnabled(true);
    m_controls->LoadBooking(*m_reservation);
    // The user's open shift, taken as the booking is loaded.
    m_shiftNumber = CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    ResetDepositPanel();
    m_controls->ClearTags();
    m_creditNotes.clear();

    txtItem->clear();
    txtBookingNumber->setText(u"New "_s + (words() ? words()->ReservationCaption() : QString()));
    txtOrderNum->clear();
    txtCustCode->clear();
    txtCustDescription->clear();
    txtComments->clear();
    txtCreateTimestamp->setText(Variant(clock::now()).toString());
    txtRemarks->clear();
    txtCategory->clear();
    txtCategory->setToolTip(QString());
    // The opener puts its own dates in; a letting typed from nothing starts today.
    dpResDateStart->blockSignals(true);
    dpResDateEnd->blockSignals(true);
    dpResDateStart->setDate(clock::today());
    // With both times at 08:00 the default period is exactly 24 hours: arriving on the 3rd means
    // leaving on the 4th.
    dpResDateEnd->setDate(clock::today().addDays(1));
    dpResDateStart->blockSignals(false);
    dpResDateEnd->blockSignals(false);
    dpResTimeStart->setTime(QTime(8, 0));
    dpResTimeEnd->setTime(QTime(8, 0));
    // A list with one entry or none keeps the selection FillStatusList gave it.
    if (cboStatus->count() > 1)
        cboStatus->setCurrentIndex(1);
    // Reset before ShowTotals, which subtracts it; the receipts of the previous letting would
    // otherwise lower the amount due on the new one.
    m_receiptTotal = Currency();
    lblReceiptTotal->setText(money(m_receiptTotal));
    txtAgentCode->clear();
    txtAgentDescription->clear();
    frameSubhire->hide();
    txtSubhireNum->clear();
    txtSupplierDescription->clear();
    // Option 0 can be chosen only while PrintHygieneSlips is on, and is then the default. With it
    // off, option 2 is selected and option 0 is disabled.
    optPriceCalculation[Parameters()->PrintHygieneSlips() ? 0 : 2]->setChecked(true);
    optPriceCalculation[0]->setEnabled(Parameters()->PrintHygieneSlips());
    optCommission[0]->setChecked(true);
    txtCommissionAmount->setText(u"0.00"_s);
    txtCommissionPerc->setText(u"0"_s);
    setPriceBoxes(Currency(), Currency(), Currency());
    txtDurationCharged->setText(u"0"_s);
    btnSplit->setVisible(optPriceCalculation[0]->isChecked());
    txtMunicipalInvNum->clear();
    txtMunicipalCostsTotal->setText(u"0.00"_s);
    txtMunicipalCostsTotal->setEnabled(false);
    fgAddCosts_Changed();
    ShowTotals();
}

// Shows the category text and also sets m_categoryBuyingPrice and, when the rate kind gives one,
// m_durationMode, which ChargedDuration uses. An empty or unknown code returns early and leaves
// all of these unchanged.
void frmDetailsProperty::showTariff(const QString& code)
{
    if (code.isEmpty())
        return;
    clsCategory tariff;
    if (!tariff.LoadFromId(code) || tariff.Code().isEmpty())
        return;
    const RateKind kind = PropertyRateKind(tariff.RateSelected(), tariff.RateUDFDesc());
    if (kind.durationMode >= 0)
        m_durationMode = kind.durationMode;
    // The price kind counts from 1 and the buying prices from 0, so kind 3 reads BuyingPrice(2).
    // Kinds outside 1 to 4 give a price of zero.
    const int index = kind.priceKind - 1;
    m_categoryBuyingPrice = index >= 0 && index < 4 ? tariff.BuyingPrice(index) : Currency();
    const QString text = tariff.Code() + u"   "_s + tariff.Description() + u"   "_s + money(m_categoryBuyingPrice) +
                         u"/"_s + kind.text;
    txtCategory->setText(text);
    txtCategory->setToolTip(text);
}

void frmDetailsProperty::ShowTotals()
{
    // The price is read from the box, not from the reservation, so an edit counts before it is
    // saved. While the text is not a number, both labels keep their last amounts.
    const Variant price(txtPriceIncl->text());
    if (!price.isNumeric())
        return;
    // A price of 1000.00 with added costs of 150.00 gives an invoice total of 1150.00; with
    // receipts of 400.00, 750.00 is still due.
    const Currency invoice = price.toCurrency() + m_reservation->AddCosts().TotalInc();
    lblInvoiceTotal->setText(money(invoice));
    lblCurrentDue->setText(money(invoice - m_receiptTotal));
}

void frmDetailsProperty::UpdateAcceptButton()
{
    m_controls->EnableAccept();
}

// Works from the dates and times on screen and the duration mode last set, so the tariff has to be
// shown first for its mode to count.
std::int32_t frmDetailsProperty::ChargedDuration() const
{
    return PropertyChargedPeriods(m_durationMode, dpResDateStart->date(), dpResTimeStart->time(), dpResDateEnd->date(),
                                  dpResTimeEnd->time(), Parameters()->GracePeriod());
}

} // namespace qb
