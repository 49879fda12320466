// Creating the window, loading a booking into it, the state of a new booking, the first
// activation, the control states and the contract and agent look-ups.

#include "contracts/windows/frmDetailsContract/frmDetailsContract.h"

#include "accounting/PackageLookups.h"
#include "accounting/PastelRecordset.h"
#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/clsSubhire.h"
#include "contracts/windows/SupplierPaymentOpener.h"
#include "contracts/ContractBookingRules.h"
#include "contracts/ContractBookingWindowRules.h"
#include "contracts/PropertyBookingRules.h"
#include "controls/ComboBox.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsCategory.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Fills the contract booking dialog and sets the state of its controls. setReservationNumber
// starts a fresh reservation and runs LoadBooking, which copies the booking into the widgets or
// passes to ShowNewBooking when the booking number is 0. Both raise m_firstActivationPending, and
// the next show event uses it up in FirstActivation, which completes totals and asks for a missing
// customer or agent. Control states are layered, so their order matters: EnableAllInputs opens the
// inputs, LockContractFields closes what a contract fixes, and LockInvoicedBooking closes nearly
// everything.
bool packageLinked() { return TPInterfaceType() == 1; }
QString reservationWord() { return CaptionWord(&clsCaptions::ReservationCaption, u"Rental"_s); }
// The format has no thousands separator, and FirstActivation reads such text back from the price
// boxes as a number.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// An empty code is answered without a query, and a code that finds no row also gives an empty
// description.
QString agentDescription(const QString& code)
{
    if (code.isEmpty())
        return QString();
    PastelRecordset agents;
    agents.setPastelInterface(packageLinked());
    agents.OpenRS(u"SELECT Description FROM SalesmanMaster WHERE Code = "_s + SqlString(code));
    const QString description = agents.Eof() ? QString() : agents.GetFields(u"Description"_s).toString();
    agents.CloseRS();
    return description;
}

// Every input of the window: what the enable and lock steps walk.
QList<QWidget*> inputControls(QWidget& window)
{
    // findChildren searches recursively, so inputs inside tabs and group boxes are found too.
    // Labels and group boxes themselves are not in the list, so the enable and lock steps leave
    // their own state alone.
    QList<QWidget*> list;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<ctlFlexGrid*>(w) || qobject_cast<ctlAddCosts*>(w))
            list << w;
    return list;
}

} // namespace

// The reservation is created together with the window, so ReservationNumber and setItemCode can
// use m_reservation before a booking has been loaded. SetCaptions writes to labels and therefore
// follows the steps that build the window.
frmDetailsContract::frmDetailsContract(QWidget* parent)
    : QDialog(parent), m_reservation(std::make_shared<clsReservation>())
{
    buildWindow();
    attachControls();
    connectHandlers();
    SetCaptions();
    // Both dates reach back far enough for any contract.
    dtResDateStart->setMinimumDate(QDate(1905, 6, 22));
    dtResDateEnd->setMinimumDate(QDate(1905, 7, 21));
    btnAccept->setEnabled(true);

    SetUpReceiptGrid();
    fgQuickView->setAllowSelection(false);
    fgQuickView->setCols(5);
    fgQuickView->setFixedCols(0);
    // The single row is row 0, which takes the headings below, so the grid starts without data
    // rows.
    fgQuickView->setRows(1);
    const std::array<QString, 5> headings{u"Description"_s, u"Qty"_s, u"Tax"_s, u"Excl"_s, u"Incl"_s};
    // The description column is wider than the design's so that journal texts are not cut.
    const std::array<std::int32_t, 5> widths{4500, 500, 1000, 1000, 1000};
    for (std::int32_t c = 0; c < 5; ++c) {
        fgQuickView->setTextMatrix(0, c, headings[static_cast<std::size_t>(c)]);
        fgQuickView->setColWidth(c, widths[static_cast<std::size_t>(c)]);
        fgQuickView->setColAlignment(c, static_cast<std::int16_t>(c == 0 ? 1 : c == 1 ? 4 : 7));
    }
}

frmDetailsContract::~frmDetailsContract() = default;

std::int32_t frmDetailsContract::ReservationNumber() const { return m_reservation->BookingNumber(); }

// Replaces the reservation rather than reusing it, so nothing of the previous booking remains in
// it. A number below 1 is not passed on, which leaves a blank reservation for LoadBooking.
// m_isLoaded stays false until LoadBooking has returned, and also if it throws.
void frmDetailsContract::setReservationNumber(std::int32_t number)
{
    m_isLoaded = false;
    m_reservation = std::make_shared<clsReservation>();
    if (number >= 1)
        m_reservation->setBookingNumber(number);
    // Forgotten before the load, so that a later Cancel cannot delete a sub-hire that was made for
    // the booking shown before.
    m_subhireMadeHere = 0;
    LoadBooking();
    m_isLoaded = true;
}

DateTime frmDetailsContract::dateArrival() const { return DateTime::fromDate(dtResDateStart->date()); }
void frmDetailsContract::setDateArrival(const DateTime& value) { dtResDateStart->setDate(value.date()); }
DateTime frmDetailsContract::dateDeparture() const { return DateTime::fromDate(dtResDateEnd->date()); }
void frmDetailsContract::setDateDeparture(const DateTime& value) { dtResDateEnd->setDate(value.date()); }

// The fixed costs are fetched here just for a booking without a number; for a stored booking this
// step is skipped.
void frmDetailsContract::setItemCode(const QString& code)
{
    txtItem->setText(code);
    if (m_reservation->BookingNumber() == 0)
        LoadItemFixedCosts();
}

// Decided by the text in the number box, not by the reservation. ShowNewBooking writes this text,
// for example "New Rental", and SaveBooking replaces it with the number, which turns the answer to
// false. Both places must use the same wording.
bool frmDetailsContract::newBooking() const { return txtBookingNumber->text() == u"New "_s + reservationWord(); }

// When there are no captions the method returns at once, and the texts given at building remain.
void frmDetailsContract::SetCaptions()
{
    const clsCaptions* c = Captions().get();
    if (!c)
        return;
    lblBookingNumber->setText(c->ReservationCaption() + u" Number"_s);
    lblCustomerCode->setText(c->CustomerCaption() + u" Code"_s);
    lblItemNumber->setText(c->ItemCaption() + u" Number"_s);
    lblCategory->setText(c->CategoryCaption());
    lblArrivalDate->setText(c->ActionStart() + u" Date"_s);
    lblTimeArrival->setText(c->ActionStart() + u" Time"_s);
    lblDepartureDate->setText(c->ActionEnd() + u" Date"_s);
    lblTimeDeparture->setText(c->ActionEnd() + u" Time"_s);
    frameSubHire->setTitle(c->SubhireCaption() + u" Details"_s);
    btnMakeSupplierPayment->setText(u"Make "_s + c->SupplierCaption() + u" Payment"_s);
    btnUpdateInv->setText(c->UpdateCaption() + u" Invoice"_s);
    btnUnupdate->setText(c->UnupdateCaption() + u" Invoice"_s);
    frameAgent->setVisible(packageLinked());
    // The index equals the stored code: LoadBooking ticks button 2 for a stored price calculation
    // of 2, and SaveBooking writes it back as 2.
    optPriceCalculation[2]->setText(c->ItemCaption());
}

// The steps before the number test serve new and stored bookings alike; the rest is for stored
// ones. The control states come after the fields, because EnableAllInputs would undo a lock set
// earlier.
void frmDetailsContract::LoadBooking()
{
    clsReservation& r = *m_reservation;
    m_firstActivationPending = true;
    // The entries depend on the statuses this reservation allows, so the list is rebuilt before
    // selectStatusText looks for the booking's status in it.
    FillStatusList(QString());
    // CurrentShiftNumber is assigned through the reference it returns. Without a user the earlier
    // shift number stays and is the one shown.
    if (CurrentUser())
        CurrentShiftNumber() = CurrentUser()->ShiftNumber();
    lblShiftNum->setText(CurrentShiftNumber());
    lblUserName->setText(CurrentUser() ? CurrentUser()->UserName() : QString());
    fgAddCosts->setAddCosts(r.AddCostsObject());
    fgAddCosts->Refresh();
    m_controls->LoadBooking(r);
    if (r.BookingNumber() == 0) {
        ShowNewBooking();
        return;
    }
    btnAuditLog->show();
    ssTab1->setCurrentIndex(0);
    ShowContractDetails(r.ContractID());
    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    selectStatusText(StatusText(r.Status()));
    txtCustCode->setText(r.ClientCode());
    txtCustDescription->setText(r.ClientDescription());
    // Emptied first, so that the item is loaded even when the box held the code already.
    txtItem->clear();
    txtItem->setText(r.ItemCode());
    txtOrderNum->setText(r.OrderNum());
    // The four values are set one at a time. With signals on, a connected handler could see the
    // new start together with the previous booking's end.
    for (QWidget* w : std::initializer_list<QWidget*>{dtResDateStart, dtResDateEnd, dtResTimeStart, dtResTimeEnd})
        w->blockSignals(true);
    dtResDateStart->setDate(r.ArrivalDate().date());
    dtResTimeStart->setTime(r.ArrivalTime().time());
    dtResDateEnd->setDate(r.DepartureDate().date());
    dtResTimeEnd->setTime(r.DepartureTime().time());
    for (QWidget* w : std::initializer_list<QWidget*>{dtResDateStart, dtResDateEnd, dtResTimeStart, dtResTimeEnd})
        w->blockSignals(false);
    txtDurationCharged->setText(Variant(r.DurationCharged()).toString());
    txtRemarks->setText(r.Remarks());
    txtCreateTimestamp->setText(vbFormat(Variant(r.CreationTimeStamp()), u"yyyy/MM/dd HH:mm:ss"_s));
    txtComments->setText(r.GeneralNotes());
    // showCategory changes nothing when it cannot find the category, so the empty box and the
    // daily unit set here are what remain in that case.
    txtCategory->clear();
    txtCategory->setToolTip(QString());
    m_rateUnit = rateunit::Daily;
    if (!r.Category().isEmpty())
        showCategory(r.Category());
    txtPriceIncl->setText(money(r.ItemPrice()));
    if (packageLinked()) {
        txtAgentCode->setText(r.AgentCode());
        txtAgentDescription->setText(agentDescription(r.AgentCode()));
    }
    frameSubHire->setVisible(r.SubhireNum() >= 1);
    txtSubhireNum->setText(QString::number(r.SubhireNum()));
    // m_item can be null, and then the commission frame is hidden and disabled. EnableAllInputs
    // below does not undo this, since it skips group boxes.
    const bool subhired = m_item && m_item->SubhireItem();
    fraCommission->setVisible(subhired);
    fraCommission->setEnabled(subhired);
    // The range check guards the index into the three commission buttons; a value outside 0 to 2
    // ticks none of them.
    const std::int16_t commission = r.CommissionType();
    if (commission >= 0 && commission <= 2)
        optCommission[static_cast<std::size_t>(commission)]->setChecked(true);
    txtCommissionAmount->setText(money(r.FixedCommAmount()));
    txtCommissionPerc->setText(Variant(r.FixedCommPerc()).toString());
    // A stored choice other than the two shows as Manual, so that nothing asks for a price.
    optPriceCalculation[r.PriceCalculation() == 2 ? 2 : 3]->setChecked(true);
    ShowDeposit();
    ShowTotals();
    // Must come before both locks: it clears those left by the booking shown before, and would
    // equally clear new ones.
    EnableAllInputs();
    LockContractFields(r.ContractID() != 0);
    // Both buttons are hidden first and at most one returns. An invoiced booking with an invoice
    // number can offer the un-update button; otherwise status A or B can offer the update button.
    // The user's rights decide in either case.
    btnUpdateInv->hide();
    btnUnupdate->hide();
    if (r.Invoiced() && !r.InvoiceNum().isEmpty()) {
        LockInvoicedBooking();
        btnUnupdate->setVisible(UserMayUnupdateInvoices());
    } else {
        const QString code = StatusCode(cboStatus->currentText());
        btnUpdateInv->setVisible((code == u"A"_s || code == u"B"_s) && UserMayUpdateInvoices());
    }
}

// Does not create a reservation; it only puts the window into the state of a booking that has no
// number yet. Dates already chosen through setDateArrival and setDateDeparture are kept where they
// are usable.
void frmDetailsContract::ShowNewBooking()
{
    m_firstActivationPending = true;
    ssTab1->setCurrentIndex(0);
    btnAuditLog->hide();
    btnUpdateInv->hide();
    btnUnupdate->hide();
    // Removes the locks that a contract or invoiced booking shown earlier may have left.
    EnableAllInputs();
    LockContractFields(false);
    HideContractDetails();
    txtItem->clear();
    txtBookingNumber->setText(u"New "_s + reservationWord());
    for (TextBox* box : {txtOrderNum, txtCustCode, txtCustDescription, txtComments, txtRemarks, txtCategory,
                         txtAgentCode, txtAgentDescription, txtSubhireNum, txtSupplierDescription, txtCCCNumber,
                         maskExpDate})
        box->clear();
    cboPaymentType->setCurrentText(QString());
    cboCredCardType->setCurrentText(QString());
    txtCreateTimestamp->setText(Variant(clock::now()).toString());
    for (QWidget* w : std::initializer_list<QWidget*>{dtResDateStart, dtResDateEnd, dtResTimeStart, dtResTimeEnd})
        w->blockSignals(true);
    // A start date still at its minimum counts as not chosen and becomes today. The end is then
    // raised to the start if it lies before it: start 10 May with an end of 8 May becomes 10 May
    // for both, while an end of 13 May stays.
    if (dtResDateStart->date() <= dtResDateStart->minimumDate())
        dtResDateStart->setDate(clock::today());
    if (dtResDateEnd->date() < dtResDateStart->date())
        dtResDateEnd->setDate(dtResDateStart->date());
    dtResTimeStart->setTime(QTime(8, 0));
    dtResTimeEnd->setTime(QTime(8, 0));
    for (QWidget* w : std::initializer_list<QWidget*>{dtResDateStart, dtResDateEnd, dtResTimeStart, dtResTimeEnd})
        w->blockSignals(false);
    // With at least two entries the second one is the default. The click step is called directly,
    // so that it runs even if that entry was already selected.
    if (cboStatus->count() > 1) {
        cboStatus->setCurrentIndex(1);
        cboStatus_Click();
    }
    m_receiptSum = Currency();
    frameSubHire->hide();
    optPriceCalculation[2]->setChecked(true);
    ClearDepositTab();
    if (!CurrentShiftNumber().isEmpty())
        ShowDepositRaiseControls(true);
    ShowTotals();
}

// Qt also sends a show event when a minimised window is restored; the cleared flag keeps the
// activation from running again then.
void frmDetailsContract::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A prompt closing over the window is no activation: only a load asks for the first one.
    if (m_firstActivationPending)
        FirstActivation();
}

void frmDetailsContract::FirstActivation()
{
    // Cleared before the work starts, because a show event arriving during the steps below would
    // otherwise begin a second activation. A failed activation is therefore not repeated on the
    // next show.
    m_firstActivationPending = false;
    // An Error in one step is reported in a message and skips the steps after it, but does not
    // leave the event handler.
    try {
        if (lblItemDescription->text().isEmpty())
            lblItemDescription->setText(u"Description Not Found"_s);
        if (txtCustCode->text().isEmpty())
            btnAccept->setEnabled(false);
        m_controls->cboPaymentType_Click();
        const Variant incl(txtPriceIncl->text());
        const Variant excl(txtPriceExcl->text());
        // With 115.00 inclusive, 100.00 exclusive and 50.00 of additional costs, the total becomes
        // 165.00 and the tax 15.00. Text that is not a number leaves the label concerned
        // unchanged.
        if (incl.isNumeric()) {
            lblInvoiceTotal->setText(money(incl.toCurrency() + m_reservation->AddCosts().TotalInc()));
            if (excl.isNumeric())
                lblPriceTax->setText(money(incl.toCurrency() - excl.toCurrency()));
        }
        lblReceiptTotal->setText(money(m_receiptSum));
        if (newBooking()) {
            if (txtCustCode->text().isEmpty())
                m_controls->btnSelectCustomer_Click();
            // The agent search opens by itself only with the package linked and the parameter that
            // forces agent commission set; the null test on Parameters must stay in front of its
            // use.
            if (txtAgentCode->text().isEmpty() && packageLinked() && Parameters() &&
                Parameters()->ForceAgentCommission())
                m_controls->btnSearchAgents_Click();
            // Counts the days between the dates, so 10 May to 13 May gives 3 and a booking within
            // one day gives 0.
            txtDurationCharged->setText(QString::number(dtResDateStart->date().daysTo(dtResDateEnd->date())));
            if (AutoPricingActive())
                ReportQuoteError007(u"frmDetailsContract Form Activate"_s);
            ShowItemCommission();
        }
        cboStatus_Click();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
}

// Opens inputs without regard to why they were closed, so callers apply their locks afterwards.
// The supplier payment button is hidden here, and LockInvoicedBooking shows it again when a
// payment can be offered.
void frmDetailsContract::EnableAllInputs()
{
    for (QWidget* w : inputControls(*this))
        w->setEnabled(true);
    btnMakeSupplierPayment->hide();
}

// Works in both directions, as false opens the same controls again. The start and end times are
// not included and stay editable for a booking on a contract.
void frmDetailsContract::LockContractFields(bool lock)
{
    txtItem->setLocked(lock);
    btnSelectItem->setEnabled(!lock);
    btnSelectCustomer->setVisible(!lock);
    dtResDateStart->setEnabled(!lock);
    dtResDateEnd->setEnabled(!lock);
}

// Closes all inputs and then reopens a short list, so an input added to the window later is locked
// unless it is named here.
void frmDetailsContract::LockInvoicedBooking()
{
    for (QWidget* w : inputControls(*this))
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtComments, btnSubhire, btnAuditLog, btnUnupdate, btnAccept,
                                                      btnCancel})
        w->setEnabled(true);
    if (!txtSubhireNum->text().isEmpty()) {
        // The opener is tested first, so the sub-hire is not looked up when no payment window can
        // be opened. A booking without a sub-hire shows "0" in the box, which is not empty and is
        // therefore also checked here.
        const bool offered = SupplierPaymentOpener() && IsSubhireInvoiced(txtSubhireNum->text().trimmed().toInt());
        btnMakeSupplierPayment->setEnabled(offered);
        btnMakeSupplierPayment->setVisible(offered);
    }
}

// Reloads into the same reservation object instead of replacing it as setReservationNumber does.
// The opener may be unset; the reload and redisplay happen either way.
void frmDetailsContract::btnMakeSupplierPayment_Click()
{
    if (const auto& open = SupplierPaymentOpener())
        open(txtSubhireNum->text().trimmed().toInt(), this);
    // Shown again from the database, so that the payments made appear at once.
    m_reservation->LoadFromId(m_reservation->BookingNumber());
    EnableAllInputs();
    LoadBooking();
}

void frmDetailsContract::ShowContractDetails(std::int32_t contractId)
{
    const std::optional<QString> holder = ContractHolderCode(contractId);
    // No holder means there is no contract to show, and the frame is emptied as well as hidden.
    if (!holder) {
        HideContractDetails();
        return;
    }
    lblContractNum->setText(QString::number(contractId));
    QString name;
    try {
        name = GetCustDesc(*holder, true);
    } catch (const Error&) {
        // Without the package's customer list the code alone is shown.
    }
    controls::setCaption(lblContractHolder, *holder + u" - "_s + EscapeAmpersand(name));
    frameContractDetails->show();
}

void frmDetailsContract::HideContractDetails()
{
    frameContractDetails->hide();
    lblContractNum->setText(u"0"_s);
    lblContractHolder->clear();
}

// Returns false with the box, the tooltip and m_rateUnit untouched if the category is not found or
// has an empty code.
bool frmDetailsContract::showCategory(const QString& name)
{
    clsCategory category;
    if (!category.LoadFromId(name.trimmed()) || category.Code().isEmpty())
        return false;
    const RateKind kind = PropertyRateKind(category.RateSelected(), category.RateUDFDesc());
    // A rate choice the set-up never writes leaves the unit as it was.
    if (kind.durationMode >= 0)
        m_rateUnit = kind.durationMode;
    // Price kinds count from 1 and buying prices from 0, so kind 1 reads price 0 and kind 4 reads
    // price 3. A kind outside 1 to 4 shows a zero price.
    const int index = kind.priceKind - 1;
    const Currency price = index >= 0 && index < 4 ? category.BuyingPrice(index) : Currency();
    const QString text = ContractCategoryText(category.Code(), category.Description(), price, kind.text);
    // SaveBooking recovers the category code by cutting this text at the first space, so the code
    // has to stay at its front.
    txtCategory->setText(text);
    txtCategory->setToolTip(text);
    return true;
}

void frmDetailsContract::showItemColour(std::int32_t branch)
{
    // Branch numbers are the branches' display colours (red in the lowest byte).
    QPalette palette = lblItemDescription->palette();
    // A branch number of 65535 gives red 255, green 255 and blue 0, which is yellow. Zero or a
    // negative number gets the ordinary button colour.
    palette.setColor(QPalette::Window, branch > 0 ? QColor(branch & 0xFF, (branch >> 8) & 0xFF, (branch >> 16) & 0xFF)
                                                  : QApplication::palette().color(QPalette::Button));
    lblItemDescription->setPalette(palette);
}

// The match is exact and case-sensitive. A status that is not in the list leaves the selection as
// it is and skips the click step.
void frmDetailsContract::selectStatusText(const QString& text)
{
    const int at = cboStatus->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0)
        return;
    cboStatus->setCurrentIndex(at);
    cboStatus_Click();
}

// Bit i of the mask stands for entry i of StatusTable, so a mask of 5 lists entries 0 and 2.
// Positions in the box therefore differ from table positions, and statuses are looked up by text.
void frmDetailsContract::fillStatusEntries()
{
    const std::int16_t available = m_reservation->GetAvailableStatuses();
    const QSignalBlocker quiet(cboStatus);
    cboStatus->clear();
    for (std::size_t i = 0; i < StatusTable().size(); ++i)
        if (available & (1 << i))
            cboStatus->addItem(StatusTable()[i].Text);
    // Qt selects the first item added to an empty combo box by itself; this takes that selection
    // back.
    cboStatus->setCurrentIndex(-1);
}

void frmDetailsContract::FillStatusList(const QString& text)
{
    fillStatusEntries();
    // An empty text is selected only if the list has an empty entry; otherwise the box stays
    // without a selection.
    if (!text.isEmpty() || cboStatus->findText(QString()) >= 0)
        selectStatusText(text);
}

} // namespace qb
