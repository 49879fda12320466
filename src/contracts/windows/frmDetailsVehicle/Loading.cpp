// Creating the window, loading a booking into it, the new-booking defaults, the first activation,
// the vehicle list and the locks of an invoiced booking.

#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"

#include "accounting/PastelRecordset.h"
#include "bookings/ChartSettings.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/PropertyBookingRules.h"
#include "contracts/VehicleBookingRules.h"
#include "controls/NamedControls.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t EditItemTariffsPermission = 8;

// Two decimals at all times, unlike plain() below, which is for day counts, fuel and quantities.
// ClearForNewBooking compares the fee box with the text "0.00", so the format matters there.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString plain(Currency value) { return Variant(value).toString(); }
const clsCaptions* words() { return Captions().get(); }
// Decides whether agents are looked up, shown for a loaded booking and asked for on a new one.
bool packageLinked() { return TPInterfaceType() == 1; }

QString agentDescription(const QString& code)
{
    // An empty code gives an empty description without opening the package's recordset. A code
    // that finds no row also ends in an empty text, so the caller can't tell the two apart.
    if (code.isEmpty())
        return QString();
    // The agents are the linked package's: read through its recordset, the code quoted.
    PastelRecordset agents;
    agents.setPastelInterface(true);
    agents.OpenRS(u"SELECT Description FROM SalesmanMaster WHERE Code LIKE "_s + SqlString(code));
    const QString description = agents.Eof() ? QString() : agents.GetFields(u"Description"_s).toString();
    agents.CloseRS();
    return description;
}

// Every control that takes input: not the labels, frames and the tab strip.
QList<QWidget*> inputControls(QWidget& window)
{
    // EnableInputs and LockInvoicedBooking both work on this list, so a kind of control added here
    // is locked and unlocked alike. The search goes through all nested children, and QDateTimeEdit
    // also matches the date and time pickers because they derive from it.
    QList<QWidget*> list;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (qobject_cast<TextBox*>(w) || qobject_cast<ComboBox*>(w) || qobject_cast<QPushButton*>(w) ||
            qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QDateTimeEdit*>(w) ||
            qobject_cast<QSpinBox*>(w) || qobject_cast<ctlAddCosts*>(w))
            list << w;
    return list;
}

} // namespace

// The reservation and item objects exist from the start, so the other methods can use them before
// a booking is set. The widgets have to be built before anything below touches them.
frmDetailsVehicle::frmDetailsVehicle(QWidget* parent)
    : QDialog(parent), m_reservation(std::make_shared<clsReservation>()), m_item(std::make_shared<clsItem>())
{
    buildWindow();
    attachControls();
    connectHandlers();
    SetCaptions();
    setDateLimits();
    // Where agents are compulsory the user must be able to choose one.
    frameAgent->setVisible(packageLinked() || (Parameters() && Parameters()->ForceAgentCommission()));
    btnAccept->setEnabled(true);
    txtSHItemDescription->hide();
    {
        // The handlers are already connected at this point. Without the blocker, clearing and
        // filling the list would reach them as if the user had changed the status.
        const QSignalBlocker quiet(cboStatus);
        cboStatus->clear();
        // The entries follow the order of the status table, rows 0 to 5. ClearForNewBooking picks
        // its default by position in this list, while LoadBooking searches by text.
        for (int i = 0; i <= 5; ++i)
            cboStatus->addItem(StatusTable()[static_cast<std::size_t>(i)].Text);
    }
    // The box for the outgoing reading opens for typing only with this permission. It needs the
    // focus policy as well as the unlock so that it can be reached by tab and click.
    if (CurrentUser() && CurrentUser()->CheckPermission(EditItemTariffsPermission)) {
        txtKMOut->setLocked(false);
        txtKMOut->setFocusPolicy(Qt::StrongFocus);
    }
    fgQuickView->setAllowSelection(false);
    fgQuickView->setCols(5);
    fgQuickView->setFixedCols(0);
    // Only the heading row is made here.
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

frmDetailsVehicle::~frmDetailsVehicle() = default;

std::int32_t frmDetailsVehicle::ReservationNumber() const { return m_reservation->BookingNumber(); }

// A new reservation object is made on each call, so nothing of the previously shown booking is
// carried over. The number has to be set before LoadBooking, which reads everything from that
// object and treats number 0 as a new booking.
void frmDetailsVehicle::setReservationNumber(std::int32_t number)
{
    m_reservation = std::make_shared<clsReservation>();
    m_reservation->setBookingNumber(number);
    LoadBooking();
}

// Carries the date alone; the time of day stays in its own picker, dpResTimeStart.
DateTime frmDetailsVehicle::dateArrival() const { return DateTime::fromDate(dpResDateStart->date()); }
void frmDetailsVehicle::setDateArrival(const DateTime& value) { dpResDateStart->setDate(value.date()); }
DateTime frmDetailsVehicle::dateDeparture() const { return DateTime::fromDate(dpResDateEnd->date()); }
void frmDetailsVehicle::setDateDeparture(const DateTime& value) { dpResDateEnd->setDate(value.date()); }
void frmDetailsVehicle::setItemCode(const QString& code) { cboItems->setCurrentText(code); }

// The text in the number box is what tells a new booking from a stored one. LoadBooking writes
// digits there and ClearForNewBooking writes "New Reservation", so any replacement for that
// wording must stay non-numeric.
bool frmDetailsVehicle::newBooking() const { return !Variant(txtBookingNumber->text()).isNumeric(); }

void frmDetailsVehicle::SetCaptions()
{
    // Without captions the labels keep the texts they were built with. The two invoice buttons
    // also keep theirs when their own caption is empty.
    const clsCaptions* c = words();
    if (!c)
        return;
    lblBookingNumber->setText(c->ReservationCaption() + u" Number"_s);
    lblCustomerCode->setText(c->CustomerCaption() + u" Code"_s);
    frameSubHire->setTitle(c->SubhireCaption() + u" Details"_s);
    const QString unit = c->OdometerUnit().isEmpty() ? u"KM"_s : c->OdometerUnit();
    {
        lblKMOut->setText(unit + u" Out"_s);
        lblKMIn->setText(unit + u" In"_s);
        lblKMUsed->setText(unit + u" Used"_s);
        lblKMFree->setText(unit + u" Free"_s);
        lblKMCharged->setText(unit + u" Charged"_s);
    }
    btnCopyAddDrivers->setText(u"Copy Additional Drivers From Previous "_s + c->ReservationCaption());
    if (!c->UpdateCaption().isEmpty())
        btnUpdateInv->setText(c->UpdateCaption() + u" Invoice"_s);
    if (!c->UnupdateCaption().isEmpty())
        btnUnupdate->setText(c->UnupdateCaption() + u" Invoice"_s);
}

void frmDetailsVehicle::setDateLimits()
{
    // With no first chart date the pickers are left without limits from the chart.
    if (ChartFirstDate() != NoChartDate())
        controls::LimitToPeriod(*dpResDateStart, *dpResDateEnd, ChartFirstDate(), ChartLastDate());
}

void frmDetailsVehicle::widenDateLimits()
{
    // Has to run before the booking's dates go into the pickers, because a QDateEdit does not
    // accept a date outside its range. A booking outside the chart period would otherwise show a
    // date that is not its own.
    controls::WidenToDates(*dpResDateStart, *dpResDateEnd, m_reservation->ArrivalDate().date(),
                           m_reservation->DepartureDate().date());
}

// Fills the window from m_reservation. The order matters: several setters run change handlers that
// overwrite other boxes, so stored values are written after the step that could disturb them.
void frmDetailsVehicle::LoadBooking()
{
    clsReservation& r = *m_reservation;
    ssTab1->setCurrentIndex(0);
    // Makes the next show event run FirstActivation again, so a window that is reused for another
    // booking gets the same opening steps.
    m_firstActivation = true;
    m_accepted = false;
    m_controls->setCancellationReason(QString());
    m_itemsTag.clear();
    // Done before the test for number 0, so that a new booking also gets its own cost lines in the
    // grid rather than those of the booking shown before.
    fgAddCosts->setAddCosts(r.AddCostsObject());
    fgAddCosts->Refresh();
    if (r.BookingNumber() == 0) {
        ClearForNewBooking();
        return;
    }
    // While this is set, a change of fee or days does not reprice the booking and
    // UpdateAcceptButton does nothing. It is cleared just before the last call, which then sets
    // the button once for the finished window.
    m_loading = true;
    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    txtRANum->setText(QString::number(r.RANumber()));
    m_previousStatus = StatusText(r.Status());
    // Blocked so that showing the stored status is not handled as a change made by the user. A
    // status text missing from the list gives index -1, which leaves nothing selected.
    cboStatus->blockSignals(true);
    cboStatus->setCurrentIndex(cboStatus->findText(m_previousStatus));
    cboStatus->blockSignals(false);
    // A booking that belongs to a group can't have its status changed in this window.
    cboStatus->setLocked(r.GroupNumber() != 0);
    txtCustCode->setText(r.ClientCode());
    txtCustDescription->setText(r.ClientDescription());
    cboItems->setCurrentText(r.ItemCode());
    // Run before the stored sub-hire description and category are written, so that the booking's
    // own values are the ones left on screen.
    cboItems_Click();
    txtSHItemDescription->setText(r.SHItemDescription());
    ShowCategory(r.Category());
    txtOrderNum->setText(r.OrderNum());
    widenDateLimits();
    // All four pickers are silenced together, so no handler sees a new start beside an old end.
    // They are filled before the duration because txtDurationCharged_Change reads them to work out
    // m_durationAdjustment.
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(true);
    setDateArrival(r.ArrivalDate());
    dpResTimeStart->setTime(r.ArrivalTime().time());
    setDateDeparture(r.DepartureDate());
    dpResTimeEnd->setTime(r.DepartureTime().time());
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(false);
    // A booking without a stored next service date shows its departure date here.
    dpETA->setDate(r.NextServiceDate().isZero() ? r.DepartureDate().date() : r.NextServiceDate().date());
    // The detour through -1 takes the branch for zero days or less, which clears the price labels
    // and free kilometres. The stored days follow, and as m_loading is set they don't reprice; the
    // stored price is put back further down.
    setDuration(u"-1"_s);
    setDuration(plain(r.DurationCharged()));
    txtRemarks->setText(r.Remarks());
    txtCreateTimestamp->setText(vbFormat(Variant(r.CreationTimeStamp()), u"yyyy/MM/dd HH:mm:ss"_s));
    txtCreator->clear();
    txtComments->setText(r.GeneralNotes());
    for (std::int16_t i = 0; i < 5; ++i)
        txtDelivAddress[static_cast<std::size_t>(i)]->setText(r.DeliveryAddress(i));
    // The kilometre boxes are written after the duration, since the duration handler rewrites
    // txtKMFree: to 0 in the -1 step, or from the days when a free distance per day is set.
    txtKMOut->setText(QString::number(r.KMOut()));
    txtKMIn->setText(QString::number(r.KMIn()));
    txtKMFree->setText(QString::number(r.KMFree()));
    CalculateKilometres();
    // ChargeKilometres compares this text with "0" to decide whether it may touch the kilometre
    // line, so it must be taken after the calculation and before the user types.
    m_kmUsedAtOpening = txtKMUsed->text();
    txtFuelUsed->setText(plain(r.FuelUsed()));
    // A stored quantity of zero is shown as 1.
    txtQtyMain->setText(r.QtyMain() == Currency() ? u"1"_s : plain(r.QtyMain()));

    // Any percentage other than zero selects the percentage mode; a booking with 0 is shown as a
    // fixed amount.
    const bool byPercentage = r.DPercentage() != 0;
    (byPercentage ? radDepCalcPerc : radDepCalcAmount)->setChecked(true);
    txtDepPercentage->setText(QString::number(r.DPercentage()));
    ShowDepositMode(false);
    // The deposit amount is read from CNRefundAmount, whatever that name suggests.
    txtDepositAmount->setText(money(r.CNRefundAmount()));
    txtDepDateRaised->setText(r.DDateRaised());
    // The tick is derived from the stored date text: empty means unticked, and the picker then
    // keeps the date it had.
    const auto tick = [](QCheckBox* box, QDateEdit* picker, const QString& stored) {
        box->setChecked(!stored.isEmpty());
        if (!stored.isEmpty())
            picker->setDate(Variant(stored).toDate().date());
    };
    tick(chkDepPaid, dpDepDatePaid, r.DDatePaid());
    chkDepPaid_Click();
    tick(chkDepApplied, dpDepDateApplied, r.DDateApplied());
    chkDepApplied_Click();
    // Both dates are written once more after the click handlers, so the stored dates are what
    // remains in the pickers whatever those handlers put there.
    if (!r.DDatePaid().isEmpty())
        dpDepDatePaid->setDate(Variant(r.DDatePaid()).toDate().date());
    if (!r.DDateApplied().isEmpty())
        dpDepDateApplied->setDate(Variant(r.DDateApplied()).toDate().date());

    // The card boxes take what is typed; the booking's flags stay with the shared controls.
    m_controls->LoadBooking(r);

    // The vehicle fees are kept in reservation fields with general names. Insurance comes from
    // MonthlyFixedAmount, contract from ARContract, the standard amount and premium from
    // PricePerHour and HourTotalAmount, the super pair from PricePerItem and PricePerService.
    txtInsuranceFee->setText(money(r.MonthlyFixedAmount()));
    txtContractFee->setText(money(r.ARContract()));
    txtStandardAmount->setText(money(r.PricePerHour()));
    txtStandardPremium->setText(money(r.HourTotalAmount()));
    txtSuperAmount->setText(money(r.PricePerItem()));
    txtSuperPremium->setText(money(r.PricePerService()));
    if (packageLinked()) {
        txtAgentCode->setText(r.AgentCode());
        txtAgentDescription->setText(agentDescription(r.AgentCode()));
    }

    // The stored total stays as it is: the fee per day is shown without repricing.
    m_settingPrice = true;
    txtRentalFee->setText(money(VehicleStoredFee(r.ItemPrice(), r.DurationCharged())));
    m_settingPrice = false;
    // The stored inclusive price goes in directly. Its split into tax and exclusive price does not
    // depend on m_loading, so those labels are filled during loading too.
    setPriceIncl(r.ItemPrice());

    // Without a linked sub-hire the frame is shown only for a sub-hire vehicle. With one it is
    // shown whatever the vehicle is.
    if (r.SubhireNum() < 1) {
        txtSubhireNum->clear();
        frameSubHire->setVisible(m_item->SubhireItem());
    } else {
        txtSubhireNum->setText(QString::number(r.SubhireNum()));
        frameSubHire->setVisible(true);
    }
    ShowInvoiceTotal();
    for (std::int16_t i = 0; i < 3; ++i) {
        const auto n = static_cast<std::size_t>(i);
        txtDriverDesc[n]->setText(r.DriverDesc(i));
        txtDriverLicence[n]->setText(r.DriverLicence(i));
        txtDriverId[n]->setText(r.DriverIDNum(i));
        txtDriverPassport[n]->setText(r.DriverPassport(i));
    }
    // Undoes the lock that an invoiced booking may have left on the window. It enables every
    // input, so the finer rules for the applied tick and the invoiced lock have to come after it.
    EnableInputs();
    chkDepApplied->setEnabled(chkDepPaid->isChecked());
    m_controls->ShowInvoiceButtons();
    // Both the invoiced flag and an invoice number are needed for the lock; with only one of them
    // the booking stays editable.
    if (r.Invoiced() && !r.InvoiceNum().isEmpty())
        LockInvoicedBooking();
    m_loading = false;
    UpdateAcceptButton();
}

// Puts the window into its state for a new booking. The fields are reset with m_loading set, and
// the vehicle, its price and the days are worked out after it is cleared.
void frmDetailsVehicle::ClearForNewBooking()
{
    m_loading = true;
    ssTab1->setCurrentIndex(0);
    m_firstActivation = true;
    m_controls->setCancellationReason(QString());
    EnableInputs();
    btnUpdateInv->hide();
    btnUnupdate->hide();
    cboStatus->setLocked(false);
    if (cboItems->count() > 0)
        cboItems->setCurrentIndex(0);
    txtBookingNumber->setText(u"New Reservation"_s);
    txtRANum->clear();
    m_controls->LoadBooking(*m_reservation);
    cboStatus->blockSignals(true);
    // The second status is the default; the first is used only if the list has no second.
    cboStatus->setCurrentIndex(cboStatus->count() > 1 ? 1 : 0);
    cboStatus->blockSignals(false);
    m_previousStatus = cboStatus->currentText();
    txtCustCode->clear();
    txtCustDescription->clear();
    txtComments->clear();
    txtOrderNum->clear();
    // The opener puts its own dates in; a booking typed from nothing starts today.
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(true);
    // A start date at the picker's minimum counts as not chosen and becomes today. A later date
    // put in by the opener is kept.
    if (dpResDateStart->date() <= dpResDateStart->minimumDate() || !dpResDateStart->date().isValid())
        dpResDateStart->setDate(clock::today());
    // The hire lasts at least one night: with a start on the 10th and an end on the 10th or
    // earlier, the end becomes the 11th.
    if (dpResDateEnd->date() <= dpResDateStart->date())
        dpResDateEnd->setDate(dpResDateStart->date().addDays(1));
    dpResTimeStart->setTime(QTime(8, 0));
    dpResTimeEnd->setTime(QTime(8, 0));
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(false);
    dpETA->setDate(dpResDateEnd->date());
    txtDepositAmount->setText(u"0.00"_s);
    txtDepDateRaised->setText(vbFormat(Variant(clock::now()), u"yyyy/MM/dd"_s));
    radDepCalcAmount->setChecked(true);
    ShowDepositMode(false);
    txtQtyMain->setText(u"1"_s);
    txtAgentCode->clear();
    txtAgentDescription->clear();
    txtFuelUsed->setText(u"0"_s);
    chkDepPaid->setChecked(false);
    chkDepPaid_Click();
    chkDepApplied->setChecked(false);
    // LoadBooking ties this box to the paid tick. As that has just been cleared, the box starts
    // disabled.
    chkDepApplied->setEnabled(false);
    for (TextBox* box : txtDelivAddress)
        box->clear();
    txtRemarks->clear();
    frameSubHire->hide();
    txtSubhireNum->clear();
    txtKMOut->setText(u"0"_s);
    txtKMIn->setText(u"0"_s);
    txtKMFree->setText(u"0"_s);
    // With "0" here, ChargeKilometres is free to add a kilometre line to the new booking.
    m_kmUsedAtOpening = u"0"_s;
    m_durationAdjustment = Currency();
    for (TextBox* box : {txtRentalFee, txtInsuranceFee, txtContractFee, txtStandardAmount, txtStandardPremium,
                         txtSuperAmount, txtSuperPremium})
        box->setText(u"0.00"_s);
    ClearDriverFields();
    txtCreateTimestamp->setText(vbFormat(Variant(clock::now()), u"yyyy/MM/dd HH:mm:ss"_s));
    txtCreator->setText(CurrentUser() ? CurrentUser()->UserName() : QString());
    // Cleared before the vehicle is chosen, because the fee handler ignores changes while loading
    // and the new fee would not reach the price.
    m_loading = false;
    if (cboItems->count() > 0)
        cboItems_Click();
    // Price1 of the vehicle is the fallback when the fee is still zero after the vehicle was
    // chosen. A code not found in Item leaves it at 0.00.
    if (txtRentalFee->text() == u"0.00"_s) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Price1 FROM Item WHERE Code = ?"_s, {Variant(cboItems->currentText())},
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        txtRentalFee->setText(money(rs->eof() ? Currency() : rs->field(0).value().toCurrency()));
    }
    // The days charged start as plain calendar days, so the 10th to the 13th gives 3. Times of day
    // and the grace period play no part in this figure.
    setDuration(QString::number(dpResDateStart->date().daysTo(dpResDateEnd->date())));
    UpdateAcceptButton();
}

void frmDetailsVehicle::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The flag keeps this to once for each load; hiding and showing the window again does not
    // repeat it.
    if (m_firstActivation)
        FirstActivation();
}

void frmDetailsVehicle::FirstActivation()
{
    // Cleared first, so that another show event arriving while a search below is open does not
    // start these steps again.
    m_firstActivation = false;
    const bool defaultUser = CurrentUser() && CurrentUser()->UserName() == u"Default User"_s;
    lblUserName->setVisible(defaultUser);
    txtUserName->setVisible(defaultUser);
    txtUserName->setText(defaultUser ? CurrentUser()->UserName() : QString());
    // Refills the list with the current vehicles each time a booking is first shown, keeping the
    // vehicle already selected.
    FillItemList();
    UpdateAcceptButton();
    ShowDepositMode(false);
    ShowInvoiceTotal();
    CalculateKilometres();
    m_controls->cboPaymentType_Click();
    if (newBooking()) {
        // A new booking that already has a customer, for example one set by the opener, goes past
        // this search. The agent search also needs the linked package and the parameter that makes
        // agents compulsory.
        if (txtCustCode->text().isEmpty())
            m_controls->btnSelectCustomer_Click();
        if (txtAgentCode->text().isEmpty() && packageLinked() && Parameters() && Parameters()->ForceAgentCommission())
            m_controls->btnSearchAgents_Click();
        // Going through 0 clears the price first; the real number of days then reprices, even if
        // the box already held that number.
        setDuration(u"0"_s);
        setDuration(QString::number(dpResDateStart->date().daysTo(dpResDateEnd->date())));
    }
}

// Rebuilds the vehicle list without losing the selection, and takes the description, category and
// sub-hire flag from the selected vehicle's row in the same pass.
void frmDetailsVehicle::FillItemList()
{
    const QString remembered = cboItems->currentText();
    // Clearing and adding move the current index, which would otherwise run the vehicle's handlers
    // for entries nobody chose.
    cboItems->blockSignals(true);
    cboItems->clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Item.Code, Item.Description As Description, Categories.Description As CDesc, Item.Category, SubhireItem "
        u"FROM Item LEFT JOIN Categories ON Item.Category = Categories.CategoryName "
        u"WHERE Disposed = False ORDER BY Item.Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString description;
    QString tariff;
    bool found = false;
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = rs->field(0).value().toString().trimmed();
        cboItems->addItem(code);
        if (code != remembered)
            continue;
        found = true;
        description = rs->value(u"Description"_s).toString();
        // Only a new booking takes its category from the vehicle. A stored booking keeps the one
        // saved with it, even if the vehicle has since moved to another.
        if (newBooking())
            tariff = rs->value(u"Category"_s).toString().trimmed();
        const Variant subhire = rs->value(u"SubhireItem"_s);
        // A booking linked to a sub-hire keeps its frame whatever the vehicle is now.
        frameSubHire->setVisible((!subhire.isNull() && subhire.toBool()) || !txtSubhireNum->text().isEmpty());
    }
    rs->close();
    // Disposed vehicles are left out of the query, so a booking's vehicle may not be found here.
    // The description label then says so and the sub-hire frame is left as it was.
    cboItems->setCurrentText(remembered);
    if (remembered.isEmpty() && cboItems->count() > 0)
        cboItems->setCurrentIndex(0);
    cboItems->blockSignals(false);
    lblItemDescription->setText(found ? description : u"Description Not Found"_s);
    if (!tariff.isEmpty())
        ShowCategory(tariff);
    // The first vehicle was selected while signals were blocked, so its click handler has to be
    // called by hand.
    if (remembered.isEmpty() && cboItems->count() > 0)
        cboItems_Click();
}

void frmDetailsVehicle::EnableInputs()
{
    for (QWidget* w : inputControls(*this))
        w->setEnabled(true);
}

void frmDetailsVehicle::LockInvoicedBooking()
{
    // Everything is disabled first and the few exceptions are opened again: the comments, the
    // audit log, closing the window and the invoice buttons. A new control of a listed kind is
    // therefore locked unless it is added below.
    for (QWidget* w : inputControls(*this))
        w->setEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtComments, btnAuditLog, btnAccept, btnCancel, btnUpdateInv, btnUnupdate})
        w->setEnabled(true);
}

InvoiceButtonState frmDetailsVehicle::invoiceState() const
{
    // The status comes from the box on screen and not from the reservation, so a choice not yet
    // saved already counts for the invoice buttons. The number and invoice data come from the
    // reservation.
    const clsReservation& r = *m_reservation;
    InvoiceButtonState st;
    st.bookingNumber = r.BookingNumber();
    st.statusCode = StatusCode(cboStatus->currentText());
    st.invoiced = r.Invoiced();
    st.invoiceNum = r.InvoiceNum();
    st.mayUpdate = UserMayUpdateInvoices();
    st.mayUnupdate = UserMayUnupdateInvoices();
    return st;
}

bool frmDetailsVehicle::CanUpdateInvoice() const
{
    return UpdateInvoiceShown(BookingWindowKind::Vehicle, invoiceState());
}

bool frmDetailsVehicle::CanUnupdateInvoice() const { return UnupdateInvoiceShown(invoiceState()); }

void frmDetailsVehicle::UpdateAcceptButton()
{
    // Called from several places while fields are half filled; during loading it waits for the
    // final call.
    if (!m_loading)
        m_controls->EnableAccept();
}

} // namespace qb
