// The handlers of the property, customer, tariff, rent, duration, date and municipal boxes, and
// Accept, Cancel and the save.

#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/BookingWindowRules.h"
#include "contracts/PropertyBookingRules.h"
#include "contracts/clsSubhire.h"
#include "controls/ComboBox.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Whether a box holds a usable figure. Handlers ask this first when half-typed or blank text must
// leave the other boxes alone.
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that is not numeric counts as zero, so a blank amount box is saved as 0 instead of stopping
// the save.
Currency number(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                         u"Quellbay"_s);
}

} // namespace

// Wires the controls to their handlers. It dereferences the controls, so buildWindow has to run
// first. The choice of signal matters: some fire for typing alone, others also when code sets the
// text.
void frmDetailsProperty::connectHandlers()
{
    connect(txtItem, &QLineEdit::textChanged, this, [this] { txtItem_Change(); });
    connect(txtAgentCode, &QLineEdit::textChanged, this, [this] { UpdateAcceptButton(); });
    // Any change of the status text refreshes Accept, while the line below runs cboStatus_Click
    // just for a choice made by the user. Filling the list or restoring a status in code therefore
    // raises no refund or reason question through this signal.
    connect(cboStatus, &QComboBox::currentTextChanged, this, [this] { UpdateAcceptButton(); });
    connect(cboStatus, &QComboBox::activated, this, [this] { cboStatus_Click(); });
    connect(btnSelectCategory, &QPushButton::clicked, this, [this] { btnSelectCategory_Click(); });
    // textEdited fires for typing but not for setText, unlike textChanged on the inclusive box
    // below. Code that sets the rent therefore writes the inclusive box, and the exclusive price
    // and tax follow from it.
    connect(txtPriceExcl, &QLineEdit::textEdited, this, [this] { txtPriceExcl_Change(); });
    connect(txtPriceIncl, &QLineEdit::textChanged, this, [this] { txtPriceIncl_Change(); });
    connect(txtDurationCharged, &QLineEdit::textChanged, this, [this] { txtDurationCharged_Change(); });
    // The flag says which end moved, so that dates_Change can push the other end and leave the
    // date just entered as it is.
    connect(dpResDateStart, &QDateEdit::dateChanged, this, [this] { dates_Change(true); });
    connect(dpResDateEnd, &QDateEdit::dateChanged, this, [this] { dates_Change(false); });
    connect(dpResTimeStart, &QTimeEdit::timeChanged, this, [this] { recalculateDuration(); });
    connect(dpResTimeEnd, &QTimeEdit::timeChanged, this, [this] { recalculateDuration(); });
    connect(txtMunicipalInvNum, &QLineEdit::textChanged, this, [this] { txtMunicipalInvNum_Change(); });
    connect(txtMunicipalCostsTotal, &QLineEdit::textChanged, this, [this] { municipal_Change(); });
    connect(fgAddCosts, &ctlAddCosts::Changed, this, [this] { fgAddCosts_Changed(); });
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int tab) { ssTab1_Click(tab); });
    // clicked is not emitted by setChecked, so ticking an option in code, as a load does, does not
    // run the handler.
    for (QRadioButton* option : optPriceCalculation)
        connect(option, &QRadioButton::clicked, this, [this] { optPriceCalculation_Click(); });
    connect(btnSplit, &QPushButton::clicked, this, [this] { btnSplit_Click(); });
    connect(btnMakeSupplierPayment, &QPushButton::clicked, this, [this] { btnMakeSupplierPayment_Click(); });
    connect(btnFClose, &QPushButton::clicked, this, [this] { btnFClose_Click(); });
    connect(fgSplit->flexGrid(), &QTableView::clicked, this,
            [this](const QModelIndex& cell) { fgSplit_Click(cell.row(), cell.column()); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

// ---- Property, customer and tariff ----

void frmDetailsProperty::txtItem_Change()
{
    // A fresh item for each change, so an emptied box keeps nothing of the previous property: its
    // tax, owner and subhire flag go with it. An empty Code() afterwards means that no property is
    // loaded.
    m_lineItem = std::make_shared<clsItem>();
    const QString code = txtItem->text().trimmed();
    if (!code.isEmpty())
        m_lineItem->LoadFromId(code);
    lblItemDescription->setText(m_lineItem->Code().isEmpty() ? QString() : m_lineItem->Description());
    const bool sublet = m_lineItem->SubhireItem();
    fraCommission->setVisible(sublet);
    fraCommission->setEnabled(sublet);
    // A subhired property shows the subhire group. For another property the group is hidden only
    // if no subhire number is shown, so a letting that already has a subhire keeps it visible.
    if (sublet)
        frameSubhire->show();
    else if (txtSubhireNum->text().isEmpty())
        frameSubhire->hide();
    txtSupplierDescription->setText(m_lineItem->SupplierCode());
    // A new letting takes the property's commission defaults.
    if (m_loaded && m_reservation->BookingNumber() == 0 && !m_lineItem->Code().isEmpty()) {
        // The type indexes the three commission options. A value outside 0 to 2 leaves the ticked
        // option alone, but the amount and percentage are still taken over.
        const std::int16_t type = m_lineItem->CommissionType();
        if (type >= 0 && type < 3)
            optCommission[static_cast<std::size_t>(type)]->setChecked(true);
        txtCommissionAmount->setText(money(m_lineItem->CommCalcAmount()));
        txtCommissionPerc->setText(Variant(m_lineItem->CommCalcPerc()).toString());
    }
    // In a price mode other than Manual no rate is looked up here; ReportQuoteError007 is called
    // instead.
    if (IsPriceCalculated())
        ReportQuoteError007(u"frmDetailsProperty txtItem Change"_s);
    // Whether tax applies, and at what rate, depends on the property, so the exclusive price and
    // tax are worked out again from the inclusive price already in the box.
    txtPriceIncl_Change();
    UpdateAcceptButton();
}

void frmDetailsProperty::btnSelectCategory_Click()
{
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Category"_s;
    pick.ShowModal();
    // An empty code means that nothing was picked; the tariff and duration stay as they were.
    if (pick.Code.isEmpty())
        return;
    if (IsPriceCalculated())
        ReportQuoteError007(u"frmDetailsProperty btnSelectCategory Click"_s);
    showTariff(pick.Code);
    recalculateDuration();
}

// ---- Status ----

void frmDetailsProperty::cboStatus_Click()
{
    // Hidden first and shown again only further down, so every early return leaves the reason
    // button hidden. Form_Activate also calls this method, so it must stand being run repeatedly
    // for the same status.
    btnCancelledNotes->hide();
    const QString shown = cboStatus->currentText();
    const QString code = StatusCode(shown);
    // Updating the invoice is offered for status codes A and B alone, and only while the booking
    // has no invoice number.
    btnUpdateInv->setEnabled((code == u"A"_s || code == u"B"_s) && m_reservation->InvoiceNum().isEmpty());
    // The rest concerns the first entry of the status table only, the one that needs the deposit
    // refunded and a reason given.
    if (shown.isEmpty() || shown != StatusTable()[0].Text)
        return;
    clsDeposits& deposit = m_reservation->Deposit();
    // Money must actually have been received and not yet given back. A deposit that is raised but
    // unpaid does not hold up the change of status.
    if (deposit.Raised() && !deposit.Refunded() && deposit.AmountPaid() > Currency()) {
        const int answer = ui::prompts().msgBox(
            u"Payments have been received for the deposit.\nIn order to change the status to '"_s + shown +
                u"', the deposit must first be refunded.\n\nAre you sure you want to refund the deposit ?"_s,
            ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s);
        if (answer != ui::vbYes) {
            // On a refusal the status goes back to the third table entry. It is added if the list
            // lacks it, because findText would otherwise return -1 and setCurrentIndex would clear
            // the selection.
            if (cboStatus->findText(StatusTable()[2].Text) < 0)
                cboStatus->addItem(StatusTable()[2].Text);
            // Setting the index in code does not emit activated, so this handler is not entered
            // again; currentTextChanged still refreshes Accept if the text changes.
            cboStatus->setCurrentIndex(cboStatus->findText(StatusTable()[2].Text));
        } else {
            btnDepRefund_Click();
        }
        // Either answer ends here, so no reason is asked for while a paid deposit is still being
        // dealt with.
        return;
    }
    // A booking already stored with this status shows no reason button. For a new change the
    // reason is asked for while it is empty, so coming back to the window with a reason given does
    // not ask again.
    if (m_reservation->Status() != StatusTable()[0].Code) {
        btnCancelledNotes->show();
        if (CancellationReason().isEmpty())
            btnCancelledNotes_Click();
    }
    UpdateAcceptButton();
}

void frmDetailsProperty::btnCancelledNotes_Click() { m_controls->btnCancelledNotes_Click(); }

const QString& frmDetailsProperty::CancellationReason() const { return m_controls->CancellationReason(); }

// ---- Rent and duration ----

bool frmDetailsProperty::taxed() const { return !m_lineItem->Code().isEmpty() && m_lineItem->AllowTax(); }

double frmDetailsProperty::taxRate() const { return TaxRate(m_lineItem->TaxCode()); }

// Writes a complete set of three figures that belong together. Use it when they are already known,
// so that none is derived again from a rounded neighbour.
void frmDetailsProperty::setPriceBoxes(Currency excl, Currency incl, Currency tax)
{
    // While the flag is up, the change handlers of the price boxes return at once. Without it,
    // writing the inclusive box would work out the other two again. The totals are shown once,
    // after all three boxes are set.
    m_settingPrice = true;
    txtPriceExcl->setText(money(excl));
    txtPriceIncl->setText(money(incl));
    lblPriceTax->setText(money(tax));
    m_settingPrice = false;
    ShowTotals();
}

// Derives the inclusive price and tax from a typed exclusive price. The box being typed in is not
// rewritten, so the cursor and the half-typed figure survive.
void frmDetailsProperty::txtPriceExcl_Change()
{
    if (m_settingPrice || !numeric(txtPriceExcl->text()))
        return;
    const RentPair pair = RentFromExcl(number(txtPriceExcl->text()), taxed(), taxRate());
    // Setting the inclusive box emits textChanged. Without the flag txtPriceIncl_Change would
    // answer by reformatting the exclusive box under the user's hands, turning a typed "5" into
    // "5.00".
    m_settingPrice = true;
    txtPriceIncl->setText(money(pair.incl));
    lblPriceTax->setText(money(pair.tax));
    m_settingPrice = false;
    ShowTotals();
}

// The counterpart of txtPriceExcl_Change, which also runs when code sets the box. Blank or
// non-numeric text leaves the last exclusive price and tax standing.
void frmDetailsProperty::txtPriceIncl_Change()
{
    if (m_settingPrice || !numeric(txtPriceIncl->text()))
        return;
    const RentPair pair = RentFromIncl(number(txtPriceIncl->text()), taxed(), taxRate());
    m_settingPrice = true;
    txtPriceExcl->setText(money(pair.excl));
    lblPriceTax->setText(money(pair.tax));
    m_settingPrice = false;
    ShowTotals();
}

void frmDetailsProperty::txtDurationCharged_Change()
{
    const QString text = txtDurationCharged->text();
    // Only the inclusive box is written; its change handler brings the exclusive price, the tax
    // and the totals along.
    if (DurationZeroesRent(text))
        txtPriceIncl->setText(u"0.00"_s);
    else if (Variant(text).isNumeric() && text != u"0"_s && IsPriceCalculated())
        ReportQuoteError007(u"frmDetailsProperty txtDurationCharge Change"_s);
}

void frmDetailsProperty::recalculateDuration()
{
    // While a booking is being loaded, filling the date and time boxes fires their signals.
    // Without this test the stored charged duration would be overwritten by one worked out from
    // the dates.
    if (!m_loaded)
        return;
    txtDurationCharged->setText(QString::number(ChargedDuration()));
}

// Keeps the departure from falling before the arrival by moving the end the user did not touch;
// equal dates are let through. Arrival moved to 10 June with departure on 8 June puts the
// departure on 11 June. Departure moved to 5 June with arrival on 10 June puts the arrival on 4
// June. Setting the other date enters this handler again, but the dates are then in order, so it
// goes no deeper.
void frmDetailsProperty::dates_Change(bool arrivalMoved)
{
    if (arrivalMoved && dpResDateEnd->date() < dpResDateStart->date())
        dpResDateEnd->setDate(dpResDateStart->date().addDays(1));
    else if (!arrivalMoved && dpResDateStart->date() > dpResDateEnd->date())
        dpResDateStart->setDate(dpResDateEnd->date().addDays(-1));
    recalculateDuration();
}

// ---- Municipal and additional costs ----

Currency frmDetailsProperty::municipalPaidByTenant() const
{
    Currency sum;
    for (const AddCostPtr& line : m_reservation->AddCosts()) {
        line->RateCode();
        // A line without a rate cannot be told to be municipal and is left out of the sum.
        if (line->Rate() && line->Rate()->MunicipalItem())
            sum = sum + line->Amount();
    }
    return sum;
}

void frmDetailsProperty::txtMunicipalInvNum_Change()
{
    // The total can be entered once there is a municipal invoice number. Clearing the number
    // disables the box but does not empty it, and SaveReservation still reads its figure.
    txtMunicipalCostsTotal->setEnabled(!txtMunicipalInvNum->text().isEmpty());
}

void frmDetailsProperty::municipal_Change()
{
    // While either figure is not a number the last balance stays on show.
    if (!numeric(txtMunicipalCostsTotal->text()) || !numeric(lblMunicipalCostsPaidByTenant->text()))
        return;
    lblMunicipalCostsBalancePayable->setText(money(
        MunicipalBalancePayable(number(txtMunicipalCostsTotal->text()), number(lblMunicipalCostsPaidByTenant->text()))));
}

void frmDetailsProperty::fgAddCosts_Changed()
{
    lblMunicipalCostsPaidByTenant->setText(money(municipalPaidByTenant()));
    // A label emits no signal when its text changes, so the balance has to be refreshed by hand,
    // and after the label has been set, because it is read from there.
    municipal_Change();
    ShowTotals();
}

// ---- Accept, Cancel and the save ----

void frmDetailsProperty::btnAccept_Click()
{
    // A failed save has already told the user why, and the window stays open with the entries in
    // it.
    if (!SaveReservation())
        return;
    m_accepted = true;
    hideWindow();
}

void frmDetailsProperty::btnCancel_Click()
{
    // Puts the tabs back in case the season split is showing, so the window is not hidden in that
    // state.
    btnFClose_Click();
    DeleteUnsavedSubhire();
    m_accepted = false;
    hideWindow();
}

void frmDetailsProperty::closeEvent(QCloseEvent* event)
{
    // Qt must not close the window itself: closing by the title bar takes the same path as Cancel,
    // so a new subhire is discarded there too.
    event->ignore();
    btnCancel_Click();
}

void frmDetailsProperty::hideWindow()
{
    hide();
    // A modal show waits for a result code, which done() supplies from m_accepted; otherwise
    // hiding is enough.
    if (isModal())
        done(m_accepted ? QDialog::Accepted : QDialog::Rejected);
}

// Copies the boxes into the booking, then lets SaveLetting store it. Accept and the shared
// controls both save through here. False means that nothing may be treated as saved, although the
// booking object in memory already holds the entered values.
bool frmDetailsProperty::SaveReservation()
{
    clsReservation& r = *m_reservation;
    r.setClientCode(txtCustCode->text());
    r.setClientDescription(txtCustDescription->text());
    r.setItemCode(txtItem->text());
    r.setOrderNum(txtOrderNum->text());
    r.setGeneralNotes(txtComments->text());
    r.setArrivalDate(dateArrival());
    r.setArrivalTime(DateTime::fromTime(dpResTimeStart->time()));
    r.setDepartureDate(dateDeparture());
    r.setDepartureTime(DateTime::fromTime(dpResTimeEnd->time()));
    r.setRemarks(txtRemarks->text());
    r.setStatus(StatusCode(cboStatus->currentText()));
    // An empty reason does not wipe notes the booking already has.
    if (!CancellationReason().isEmpty())
        r.setStatusNotes(CancellationReason());
    // The box shows the code followed by a description, and just the code is stored: "A1 Beach" is
    // saved as "A1".
    r.setCategory(TextBefore(txtCategory->text().trimmed(), u" "_s));
    r.setItemPrice(number(txtPriceIncl->text()));
    r.setDurationCharged(number(txtDurationCharged->text().trimmed()));
    r.setAgentCode(txtAgentCode->text());
    r.setSubhireNum(static_cast<std::int32_t>(number(txtSubhireNum->text()).toDouble()));
    // The position of the ticked option is the stored number, here and for the price calculation
    // below, so the order of both arrays must not change.
    for (std::size_t i = 0; i < optCommission.size(); ++i)
        if (optCommission[i]->isChecked())
            r.setCommissionType(static_cast<std::int16_t>(i));
    for (std::size_t i = 0; i < optPriceCalculation.size(); ++i)
        if (optPriceCalculation[i]->isChecked())
            r.setPriceCalculation(static_cast<std::int32_t>(i));
    r.setFixedCommAmount(number(txtCommissionAmount->text()));
    r.setFixedCommPerc(number(txtCommissionPerc->text()));
    r.setMunicipalInvNum(txtMunicipalInvNum->text());
    r.setMunicipalCostsTotal(number(txtMunicipalCostsTotal->text()));
    r.setLastModified(clock::now());
    // The shared controls and the deposit tab put their own values into the booking, which has to
    // happen before SaveLetting writes it.
    m_controls->SaveToBooking(r);
    SaveDepositToBooking();

    LettingSaveInputs in;
    in.subhiredProperty = m_lineItem->SubhireItem();
    in.propertyCode = m_lineItem->Code();
    in.owner = m_lineItem->SupplierCode();
    in.municipalPayable = number(lblMunicipalCostsBalancePayable->text());
    in.municipalRate = m_municipalRate;
    // A letting of a long-term contract keeps the contract's tags.
    if (Parameters()->UseAccessControl() && r.ContractID() == 0) {
        // Passed as callbacks because they need the booking number, which a new letting does not
        // have yet at this point.
        in.saveTags = [this](std::int32_t booking) { SaveTagAllocations(booking); };
        in.dropTagIds = [this] { m_controls->DropTagIds(); };
    }
    clsSubhire subhire;
    try {
        const LettingSaveResult result = SaveLetting(r, subhire, in);
        // SaveLetting reports a conflict in its result rather than as an Error; both conflicts
        // refuse the save.
        if (result.changedElsewhere) {
            ui::prompts().msgBox(u"This "_s + txtBookingNumber->text() +
                                     u" was changed on another workstation since it was opened. Close it and open it again."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return false;
        }
        // Holds the number of the booking in the way; zero means no overlap.
        if (result.overlapping != 0) {
            ui::prompts().msgBox(u"The dates overlap booking "_s + QString::number(result.overlapping) +
                                     u" of the same property. The booking was not saved."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return false;
        }
    } catch (const Error& e) {
        showError(e);
        return false;
    }
    // Replaces the "New " text of a new booking, by which Form_Activate recognises one, with the
    // number it was given.
    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    if (r.SubhireNum() > 0)
        txtSubhireNum->setText(QString::number(r.SubhireNum()));
    return true;
}

void frmDetailsProperty::DeleteUnsavedSubhire() { m_controls->DiscardNewSubhire(); }

} // namespace qb
