// Creating the window, showing a booking, clearing for a new one, the first activation, the item
// list, the category text, the captions and the read-only mode.

#include "contracts/windows/frmDetailsItem/frmDetailsItem.h"

#include "accounting/PastelRecordset.h"
#include "bookings/ChartSettings.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ItemBookingRules.h"
#include "controls/NamedControls.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "items/clsCategory.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Decides whether the agent frame is visible and whether ShowReservation() fills the agent boxes.
bool packageLinked() { return TPInterfaceType() == 1; }
// The text goes into boxes that are later read back as numbers, so the format must stay plain: two
// decimals and no currency sign.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// An empty code returns before a recordset is opened, and a code without a matching row gives an
// empty text, so the caller can show the result unchecked.
QString agentDescription(const QString& code)
{
    if (code.isEmpty())
        return QString();
    PastelRecordset agents;
    agents.setPastelInterface(true);
    agents.OpenRS(u"SELECT Description FROM SalesmanMaster WHERE Code = "_s + SqlString(code));
    const QString description = agents.Eof() ? QString() : agents.GetFields(u"Description"_s).toString();
    agents.CloseRS();
    return description;
}

} // namespace

// The window is built before anything else because the later steps work on its widgets. The
// handlers are connected before the status and item lists are filled, which is why both fills hold
// back the combo box's signals. The empty booking made here gives m_reservation an object before
// setReservationNumber() is called.
frmDetailsItem::frmDetailsItem(QWidget* parent) : QDialog(parent), m_reservation(std::make_shared<clsReservation>())
{
    buildWindow();
    connectHandlers();
    // F5 and the first activation both call the search through this function object and test that
    // it is set, so it can be replaced or emptied without touching either of them.
    shared.searchCustomer = [this] { searchCustomer(); };
    SetCaptions();
    setDateLimits();
    frameAgent->setVisible(packageLinked());
    btnAccept->setEnabled(true);
    {
        const QSignalBlocker quiet(cboStatus);
        cboStatus->clear();
        for (std::size_t i = 0; i < 6; ++i)
            cboStatus->addItem(StatusTable()[i].Text);
    }
    FillItemList();
}

frmDetailsItem::~frmDetailsItem() = default;

std::int32_t frmDetailsItem::ReservationNumber() const { return m_reservation->BookingNumber(); }

// A fresh booking object is made for each number, so nothing of the booking shown before carries
// over. The number has to be set before ShowReservation(), which reads it to choose between a
// stored booking and the blank form for number 0.
void frmDetailsItem::setReservationNumber(std::int32_t number)
{
    m_reservation = std::make_shared<clsReservation>();
    m_reservation->setBookingNumber(number);
    ShowReservation();
}

DateTime frmDetailsItem::dateArrival() const { return DateTime::fromDate(dpResDateStart->date()); }
void frmDetailsItem::setDateArrival(const DateTime& value) { dpResDateStart->setDate(value.date()); }
DateTime frmDetailsItem::dateDeparture() const { return DateTime::fromDate(dpResDateEnd->date()); }
void frmDetailsItem::setDateDeparture(const DateTime& value) { dpResDateEnd->setDate(value.date()); }
QString frmDetailsItem::ItemCode() const { return cboItems->currentText(); }
// The click handler is called directly so that it runs even when the code is the one already
// shown.
void frmDetailsItem::setItemCode(const QString& code)
{
    cboItems->setCurrentText(code);
    cboItems_Click();
}

// The text in the number box is the only mark of a new booking. ClearForNewReservation() writes
// "New Reservation", which is not a number, and a successful save replaces it with, say, 1042,
// after which this returns false. Changing what that box holds therefore changes pricing and the
// first activation too.
bool frmDetailsItem::newBooking() const { return !Variant(txtBookingNumber->text()).isNumeric(); }

void frmDetailsItem::SetCaptions()
{
    // Without captions the method ends here and the labels keep the texts they already have.
    const clsCaptions* c = Captions().get();
    if (!c)
        return;
    lblBookingNumber->setText(c->ReservationCaption() + u" Number"_s);
    lblCustCode->setText(c->CustomerCaption() + u" Code"_s);
    frameSubHire->setTitle(c->SubhireCaption() + u" Details"_s);
    // The remaining wording is for this one business type, where items go out and come back. The
    // quantity box is hidden below, but SaveReservation() still checks and reads it, so it has to
    // hold a number.
    if (BusinessType() != business::DudivuraHire)
        return;
    lblItemNumber->setText(u"Item Code"_s);
    lblQtyMain->setText(u"Qty"_s);
    lblArrivalDate->setText(u"Date Out"_s);
    lblTimeArrival->setText(u"Time Out"_s);
    lblDepartureDate->setText(u"Date Return"_s);
    lblTimeDeparture->setText(u"Time Return"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{lblQtyMain, txtQtyMain, UpDownQty, framePricePerPerson})
        w->hide();
}

void frmDetailsItem::setDateLimits()
{
    // NoChartDate() stands for a chart without a first date; the date boxes then keep the limits
    // they have.
    if (ChartFirstDate() != NoChartDate())
        controls::LimitToPeriod(*dpResDateStart, *dpResDateEnd, ChartFirstDate(), ChartLastDate());
}

// Works from the dates in m_reservation, so it has to run after the booking is set and before its
// dates are put into the boxes.
void frmDetailsItem::widenDateLimits()
{
    controls::WidenToDates(*dpResDateStart, *dpResDateEnd, m_reservation->ArrivalDate().date(),
                           m_reservation->DepartureDate().date());
}

// One forward read does two jobs: it lists the items not disposed of, and for the item that was
// selected it refreshes the description, colour, quantity limit, category text, prices and
// sub-hire frame.
void frmDetailsItem::FillItemList()
{
    // Taken before clear(), which would lose the selection.
    const QString remembered = cboItems->currentText();
    // Clearing and refilling change the current entry. The signals stay blocked to the end of the
    // method, so the selection made after the loop does not reach the handlers either.
    const QSignalBlocker quiet(cboItems);
    cboItems->hide();
    cboItems->clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, Category, Price1, Qty, PricePerQty, SubhireItem, Branch FROM Item "
        u"WHERE Disposed = False"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = rs->value(u"Code"_s).toString();
        cboItems->addItem(code);
        // Other items add only their code to the list. An empty remembered code matches nothing,
        // not even an item whose own code is empty.
        if (code != remembered || remembered.isEmpty())
            continue;
        lblItemDescription->setText(rs->value(u"Description"_s).toString());
        showItemColour(NzTyped(rs->value(u"Branch"_s), u"LONG"_s).toInt32());
        UpDownQty->setMaximum(NzTyped(rs->value(u"Qty"_s), u"LONG"_s).toInt32());
        ShowCategoryRate(rs->value(u"Category"_s).toString());
        m_itemPrice = NzTyped(rs->value(u"Price1"_s), u"CURRENCY"_s).toCurrency();
        m_pricePerQty = NzTyped(rs->value(u"PricePerQty"_s), u"CURRENCY"_s).toCurrency();
        // A stored booking is not priced again when its item is read; only a new one is.
        if (newBooking())
            CalculatePrice();
        frameSubHire->setVisible(NzTyped(rs->value(u"SubhireItem"_s), u"BOOLEAN"_s).toBool());
    }
    rs->close();
    cboItems->setCurrentText(remembered);
    // With nothing remembered the first item becomes current, but the loop has filled in no
    // details for it. ClearForNewReservation() runs cboItems_Click() itself after selecting that
    // item.
    if (remembered.isEmpty() && cboItems->count() > 0)
        cboItems->setCurrentIndex(0);
    cboItems->show();
}

void frmDetailsItem::showItemColour(std::int32_t branch)
{
    // Branch numbers are the branches' display colours (red in the lowest byte).
    QPalette palette = lblItemDescription->palette();
    // For example 33023 is 0x0080FF: the low byte gives red 255, the next green 128 and the third
    // blue 0, an orange. Zero or a negative number falls back to the application's button colour,
    // so pure black cannot be chosen as a branch colour.
    palette.setColor(QPalette::Window, branch > 0 ? QColor(branch & 0xFF, (branch >> 8) & 0xFF, (branch >> 16) & 0xFF)
                                                  : QApplication::palette().color(QPalette::Button));
    lblItemDescription->setPalette(palette);
}

// A blank name, a category that cannot be loaded or one without a code leaves the text and the
// price as they were. Passing chosen as true lets the category's price replace that of a stored
// booking as well.
void frmDetailsItem::ShowCategoryRate(const QString& categoryName, bool chosen)
{
    clsCategory category;
    if (categoryName.trimmed().isEmpty() || !category.LoadFromId(categoryName.trimmed()) || category.Code().isEmpty())
        return;
    // A selected rate of 0 counts as 1. Periods count from 1 and prices from 0, so period 3 reads
    // BuyingPrice(2); a period outside 1 to 4 shows a price of zero.
    const std::int32_t period = category.RateSelected() == 0 ? 1 : category.RateSelected();
    const Currency price = period >= 1 && period <= 4 ? category.BuyingPrice(period - 1) : Currency();
    // A stored booking keeps the price it was saved with; only a new one takes the category's.
    if (m_shown && (chosen || newBooking()))
        txtPriceIncl->setText(money(price));
    const QString text = category.Code() + u"   "_s + category.Description() + u"   "_s + money(price) + u"/"_s +
                         RatePeriodText(period, category.RateUDFDesc());
    txtCategory->setText(text);
    txtCategory->setToolTip(text);
}

// Puts m_reservation into the widgets, in an order that matters: date limits before dates, the
// stored price after the category, unlocking before the deposit boxes are set, and the lock for
// invoiced bookings last.
void frmDetailsItem::ShowReservation()
{
    clsReservation& r = *m_reservation;
    // Makes the next show event run FirstActivation() for this booking.
    m_refreshOnActivate = true;
    // While this is false ShowCategoryRate() leaves the price box alone, so filling the window
    // cannot put the category's price over the booking's. FirstActivation() sets it again.
    m_shown = false;
    m_itemShown.clear();
    // Zero stands for no sub-hire made in this window, the same value a successful save leaves
    // behind.
    m_subhireMadeHere = 0;
    // Done before the test for number 0, so the cost grid of a new booking is also tied to the
    // current booking object and not to the previous one.
    fgAddCosts->setAddCosts(r.AddCostsObject());
    fgAddCosts->Refresh();
    if (r.BookingNumber() == 0) {
        ClearForNewReservation();
        return;
    }
    ssTab1->setCurrentIndex(0);
    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    {
        const QString text = StatusText(r.Status());
        const QSignalBlocker quiet(cboStatus);
        // A status text that is not among the six listed gives -1, which leaves the box without a
        // selection.
        cboStatus->setCurrentIndex(cboStatus->findText(text));
    }
    txtCustCode->setText(r.ClientCode());
    txtCustDescription->setText(r.ClientDescription());
    cboItems->setCurrentText(r.ItemCode());
    txtOrderNum->setText(r.OrderNum());
    // A date box keeps its value within its limits, so a booking outside the chart's period would
    // appear with shifted dates, and be saved with them, if the limits were not widened first.
    widenDateLimits();
    // All four boxes stay silent until each holds its new value. A handler running in between
    // would see the new arrival next to the previous booking's departure.
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(true);
    setDateArrival(r.ArrivalDate());
    dpResTimeStart->setTime(r.ArrivalTime().time());
    setDateDeparture(r.DepartureDate());
    dpResTimeEnd->setTime(r.DepartureTime().time());
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(false);
    // The stored duration is shown as it is, not worked out from the dates, since the two may
    // differ.
    txtDurationCharged->setText(Variant(r.DurationCharged()).toString());
    txtRemarks->setText(r.Remarks());
    txtCreateTimestamp->setText(vbFormat(Variant(r.CreationTimeStamp()), u"yyyy/MM/dd HH:mm:ss"_s));
    txtComments->setText(r.GeneralNotes());
    for (std::size_t i = 0; i < txtDelivAddress.size(); ++i)
        txtDelivAddress[i]->setText(r.DeliveryAddress(static_cast<std::int16_t>(i)));
    txtRegNo->setText(r.UserDefined(0));
    txtVehicleDesc->setText(r.UserDefined(1));
    txtCategory->clear();
    txtCategory->setToolTip(QString());
    if (!r.Category().isEmpty())
        ShowCategoryRate(r.Category());
    {
        // The stored price goes in without running the box's handlers; the exclusive price and the
        // tax are set from the split further down.
        const QSignalBlocker quiet(txtPriceIncl);
        txtPriceIncl->setText(money(r.ItemPrice()));
    }
    ui::prompts().msgBox(u"Not functional!!! Refer to frmDetailsRoom"_s, ui::vbOKOnly, u"Quellbay"_s);
    const PriceSplit split = SplitInclusivePrice(r.ItemPrice(), r.TaxPerc().toDouble());
    txtPriceExcl->setText(money(split.excl));
    lblTax->setText(money(split.tax));
    // A quantity below 1 is shown as 1, so a stored 0 becomes 1 in the box and is written back as
    // 1 by the next save.
    txtQtyMain->setText(r.QtyMain() < Currency::fromInt(1) ? u"1"_s : Variant(r.QtyMain()).toString());

    // A percentage other than 0 is what marks a deposit calculated by percentage.
    // SaveReservation() keeps to this by storing 0 when the amount button is chosen.
    if (r.DPercentage() != 0) {
        radDepCalcPerc->setChecked(true);
        m_lastPercentage = r.DPercentage();
        txtDepositPerc->setText(QString::number(r.DPercentage()));
    } else {
        radDepCalcAmount->setChecked(true);
    }
    lblPercentage->setVisible(r.DPercentage() != 0);
    txtDepositPerc->setVisible(r.DPercentage() != 0);
    txtDepositAmount->setText(money(r.CNRefundAmount()));
    txtDateRaised->setText(r.DDateRaised());
    // An empty stored text means not applied or not paid. The click handler is called by hand
    // because ticking a box that already has that state signals nothing, and the stored date is
    // put in after it so that it has the last word.
    const auto showDeposit = [this](QCheckBox* box, QDateEdit* date, const QString& stored, void (frmDetailsItem::*click)()) {
        box->setChecked(!stored.isEmpty());
        (this->*click)();
        if (!stored.isEmpty())
            date->setDate(Variant(stored).toDate().date());
        date->setVisible(!stored.isEmpty());
    };
    showDeposit(chkDepApplied, dtDepDateApplied, r.DDateApplied(), &frmDetailsItem::chkDepApplied_Click);
    showDeposit(chkDepPaid, dtDepDatePaid, r.DDatePaid(), &frmDetailsItem::chkDepPaid_Click);
    // These two boxes carry the Sunday and holiday charge flags as the words True and False;
    // SaveReservation() turns the words back with ChargeFlagFromText().
    txtCCCNumber->setText(r.ChargeSunday() ? u"True"_s : u"False"_s);
    txtExpDate->setText(r.ChargeHoliday() ? u"True"_s : u"False"_s);
    if (packageLinked()) {
        txtAgentCode->setText(r.AgentCode());
        txtAgentDescription->setText(agentDescription(r.AgentCode()));
    }
    // Without a sub-hire number the frame depends on whether the item is marked for sub-hire. With
    // a number it is shown whatever the item says.
    if (r.SubhireNum() < 1) {
        txtSubhireNum->clear();
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SubhireItem FROM Item WHERE Code = ?"_s,
                                                         {Variant(r.ItemCode())}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        frameSubHire->setVisible(!rs->eof() && NzTyped(rs->value(u"SubhireItem"_s), u"BOOLEAN"_s).toBool());
    } else {
        frameSubHire->setVisible(true);
        txtSubhireNum->setText(QString::number(r.SubhireNum()));
    }
    // The payment type is not stored: none is shown for a stored booking.
    cboPaymentType->setCurrentIndex(-1);
    cboCredCardType->setCurrentIndex(-1);
    ShowInvoiceTotal();
    // The booking shown before may have been invoiced and left the controls locked. This enables
    // the deposit boxes as well, so their state has to be set again afterwards.
    UnlockControls();
    // Unlocking leaves the deposit boxes as the paid box has them.
    const bool paid = chkDepPaid->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{radDepCalcPerc, radDepCalcAmount, txtDepositAmount, txtDepositPerc,
                                                      upDownPerc})
        w->setEnabled(!paid);
    chkDepApplied->setEnabled(paid);
    // Has to stay last, as unlocking or enabling after it would open an invoiced booking for
    // editing. Both the flag and an invoice number are needed for the lock.
    if (r.Invoiced() && !r.InvoiceNum().isEmpty())
        LockControls();
}

// Reached from ShowReservation() when the booking number is 0. The category text emptied here
// comes back on the first activation, when FillItemList() reads the selected item again.
void frmDetailsItem::ClearForNewReservation()
{
    m_refreshOnActivate = true;
    ssTab1->setCurrentIndex(0);
    UnlockControls();
    if (cboItems->count() > 0) {
        cboItems->setCurrentIndex(0);
        cboItems_Click();
    }
    // Not being a number, this text makes newBooking() return true from here on.
    txtBookingNumber->setText(u"New Reservation"_s);
    for (TextBox* box : {txtOrderNum, txtCustCode, txtCustDescription, txtComments, txtRegNo, txtVehicleDesc, txtRemarks,
                         txtCategory})
        box->clear();
    for (TextBox* box : txtDelivAddress)
        box->clear();
    txtCreateTimestamp->setText(Variant(clock::now()).toString());
    dpResTimeStart->setTime(QTime(8, 0));
    dpResTimeEnd->setTime(QTime(8, 0));
    // The opener puts its own dates in after this; a booking typed from nothing starts today.
    if (dpResDateStart->date() <= dpResDateStart->minimumDate()) {
        // A start box at its lowest date counts as untouched. Both boxes are silenced so that no
        // handler sees today's arrival with an old departure.
        const QSignalBlocker quietStart(dpResDateStart);
        const QSignalBlocker quietEnd(dpResDateEnd);
        dpResDateStart->setDate(clock::today());
        dpResDateEnd->setDate(clock::today().addDays(1));
    }
    cboPaymentType->setCurrentIndex(-1);
    cboCredCardType->setCurrentIndex(-1);
    txtCCCNumber->clear();
    txtExpDate->clear();
    // Called by hand because setting the index to -1 signals nothing when it is -1 already.
    cboPaymentType_Click();
    selectStatus(1);
    txtDepositAmount->setText(u"0.00"_s);
    txtDateRaised->setText(vbFormat(Variant(DateTime::fromDate(clock::today())), u"yyyy/MM/dd"_s));
    radDepCalcAmount->setChecked(true);
    ShowDepositCalculation();
    txtQtyMain->setText(u"1"_s);
    txtAgentCode->clear();
    txtAgentDescription->clear();
    chkDepPaid->setChecked(false);
    chkDepPaid_Click();
    chkDepApplied->setChecked(false);
    // A deposit can be marked as applied only once it is paid, the same rule ShowReservation()
    // follows.
    chkDepApplied->setEnabled(false);
    frameSubHire->hide();
    txtSubhireNum->clear();
    txtSupplierDescription->clear();
    ShowInvoiceTotal();
}

void frmDetailsItem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The refresh runs once per booking shown: a prompt or search window closing later is no
    // new first activation.
    if (m_refreshOnActivate)
        FirstActivation();
}

void frmDetailsItem::FirstActivation()
{
    // Cleared before the work below, so a show event that arrives while the customer search is
    // open does not start a second run.
    m_refreshOnActivate = false;
    // Must precede FillItemList(): only with this set can ShowCategoryRate() put the category's
    // price into the box of a new booking.
    m_shown = true;
    FillItemList();
    if (lblItemDescription->text().isEmpty())
        lblItemDescription->setText(u"Description Not Found"_s);
    UpdateAcceptButton();
    cboPaymentType_Click();
    ShowDepositCalculation();
    ShowInvoiceTotal();
    const Variant incl(txtPriceIncl->text());
    const Variant excl(txtPriceExcl->text());
    // The tax is the difference of the two boxes: 115.00 inclusive and 100.00 exclusive give
    // 15.00. If either is not a number the label keeps its text.
    if (incl.isNumeric() && excl.isNumeric())
        lblTax->setText(money(incl.toCurrency() - excl.toCurrency()));
    if (!newBooking())
        return;
    // The search opens by itself only when the opener has put no customer in.
    if (txtCustCode->text().isEmpty() && shared.searchCustomer)
        shared.searchCustomer();
    m_dayOffset = Currency::fromInt(1);
    // Counts the days between the dates: the 3rd to the 5th gives 2, and the same day gives 0.
    txtDurationCharged->setText(QString::number(dpResDateStart->date().daysTo(dpResDateEnd->date())));
}

// Comments, Accept and Cancel are enabled again after the general lock, so notes can still be
// added to an invoiced booking and the window can be left. The cost grid has its own call here and
// in UnlockControls(); keep the two in step.
void frmDetailsItem::LockControls()
{
    EnableAllControls(*this, false);
    fgAddCosts->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtComments, btnAccept, btnCancel})
        w->setEnabled(true);
}

void frmDetailsItem::UnlockControls()
{
    EnableAllControls(*this, true);
    fgAddCosts->setEnabled(true);
}

void frmDetailsItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        if (shared.searchCustomer)
            shared.searchCustomer();
        // F5 ends here; other keys go on to QDialog, which handles Escape and Enter.
        return;
    }
    QDialog::keyPressEvent(event);
}

// The browser starts from the customer now in the boxes, and the boxes change only at the end, so
// each early return leaves that customer in place.
void frmDetailsItem::searchCustomer()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.Number = txtCustCode->text();
    browser.Description = txtCustDescription->text();
    browser.EnableIsInactive = false;
    // The choice is read from the browser right after this call, so the function behind it must
    // not return until the user has finished.
    show(browser);
    if (browser.Number.isEmpty())
        return;
    if (browser.IsInactive) {
        ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer to active before selecting."_s,
                             ui::vbInformation, u"Quellbay"_s);
        return;
    }
    txtCustCode->setText(browser.Number);
    txtCustDescription->setText(browser.Description);
}

} // namespace qb
