// Opening the window for a booking, its load and activation, its captions and its closing.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/AddCostEditing.h"
#include "bookings/ChartGeometry.h"
#include "bookings/TagAllocationList.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/HireLineCharges.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that is not numeric counts as zero, so a caller that must tell a missing amount from a real
// zero has to test numeric first, as showTotalsAtActivation does with the price.
Currency number(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

} // namespace

// The records are made before the widgets and handlers, so the pointers are already set when those
// steps run. No booking is loaded here: the first call of setReservationNumber runs Form_Load.
frmDetailsRoom::frmDetailsRoom(QWidget* parent) : QDialog(parent)
{
    m_group = std::make_shared<clsGroupReservation>();
    m_reservation = std::make_shared<clsReservation>();
    m_lineItem = std::make_shared<clsItem>();
    m_tags = std::make_unique<TagAllocationList>();
    buildWindow();
    makeCharges();
    connectHandlers();
    SetFirstSize(*this);
}

frmDetailsRoom::~frmDetailsRoom()
{
    // This value lives outside the window, so it is put back to zero here; otherwise the amount
    // left by this window's booking would outlive it.
    ReservationServiceChargeBase() = Currency();
}

// ---- Public members ----

std::int32_t frmDetailsRoom::ReservationNumber() const { return m_reservation->BookingNumber(); }

// Points the window at another booking. The booking is read into a new object rather than over the
// old one, so whoever still shares the former object keeps it unchanged. The first call also does
// the one-time load.
void frmDetailsRoom::setReservationNumber(std::int32_t number)
{
    auto loaded = std::make_shared<clsReservation>();
    loaded->setBookingNumber(number);
    m_reservation = loaded;
    if (m_reservation->GroupNumber() != 0) {
        m_group->setNumber(m_reservation->GroupNumber());
        // The window edits the contract's own line, so that saving the contract saves it.
        for (const auto& line : m_group->Reservations()) {
            // The match is by booking number. If the contract holds no such line, m_reservation
            // stays the separately loaded object.
            if (line->BookingNumber() == m_reservation->BookingNumber()) {
                m_reservation = line;
                break;
            }
        }
    } else {
        // A booking without a contract resets the group, so that m_group does not keep the
        // contract of the booking shown before.
        m_group->setNumber(0);
    }
    // The load runs once, and before the display, because it prepares the grids, the date limits
    // and the item list. Later bookings reuse that set-up.
    if (!m_loaded)
        Form_Load();
    ShowReservation();
}

// These properties keep no copy of their own: the controls hold the values. A getter returns what
// is on screen at that moment, and a setter writes to the control, not directly to m_reservation.
QString frmDetailsRoom::CatName() const { return txtCategory->text(); }
void frmDetailsRoom::setCatName(const QString& value) { txtCategory->setText(value); }
DateTime frmDetailsRoom::dateArrival() const { return DateTime::fromDate(dpResDateStart->date()); }
// Only the day is kept, the time of day is dropped. The date edit also holds the value within the
// range set in Form_Load, so a date outside the chart is moved to the nearest limit.
void frmDetailsRoom::setDateArrival(const DateTime& value) { dpResDateStart->setDate(value.date()); }
DateTime frmDetailsRoom::dateDeparture() const { return DateTime::fromDate(dpResDateEnd->date()); }
void frmDetailsRoom::setDateDeparture(const DateTime& value) { dpResDateEnd->setDate(value.date()); }
QString frmDetailsRoom::DurationD() const { return txtDurationCharged->text(); }
void frmDetailsRoom::setDurationD(const QString& value) { txtDurationCharged->setText(value); }
QString frmDetailsRoom::ItemCode() const { return cboItems->currentText(); }
void frmDetailsRoom::setItemCode(const QString& value) { cboItems->setEditText(value); }
std::int32_t frmDetailsRoom::GroupNumber() const
{
    // Text that is not a number gives 0, the same value that stands for no contract elsewhere in
    // this class.
    return numeric(txtGroupNumber->text()) ? Variant(txtGroupNumber->text()).toInt32() : 0;
}
void frmDetailsRoom::setGroupNumber(std::int32_t value) { txtGroupNumber->setText(QString::number(value)); }
QString frmDetailsRoom::AgentCode() const { return txtAgentCode->text(); }
void frmDetailsRoom::setAgentCode(const QString& value) { txtAgentCode->setText(value); }
QString frmDetailsRoom::CustCode() const { return txtCustCode->text(); }
void frmDetailsRoom::setCustCode(const QString& value) { txtCustCode->setText(value); }
QString frmDetailsRoom::OrderNum() const { return txtOrderNum->text(); }
void frmDetailsRoom::setOrderNum(const QString& value) { txtOrderNum->setText(value); }
QString frmDetailsRoom::Description() const { return txtDescription->text(); }
void frmDetailsRoom::setDescription(const QString& value) { txtDescription->setText(value); }

// ---- Load ----

void frmDetailsRoom::Form_Load()
{
    m_loaded = true;
    setWindowIcon(MainWindowIcon());
    SetupSummaryGrid();
    SetupReceiptGrid();
    for (QPushButton* b : {btnCancelledNotes, btnSelectCategory, btnSearchAgents, btnSubhire, btnBrowse})
        b->setIcon(Picture(u"Search"_s));
    SetCaptions();

    const ChartDateRange chart = ChartRangeFor(clock::today());
    // The two ranges are shifted by a day so that the first start still leaves room for an end,
    // and the last end for a start. With a chart from 1 to 30 June, the start can be 1 to 29 June
    // and the end 2 to 30 June.
    dpResDateStart->setDateRange(chart.FirstAvailableDate, chart.LastAvailableDate.addDays(-1));
    dpResDateEnd->setDateRange(chart.FirstAvailableDate.addDays(1), chart.LastAvailableDate);

    // The agent belongs to the packages that keep sales agents.
    frameAgent->setVisible(UsePastelInterface() && !XeroInterface());
    btnAccept->setEnabled(true);
    btnAuditLog->setEnabled(true);
    // With no service charge the box is also cleared, not just hidden, because a hidden check box
    // still reports its tick to code that reads it.
    if (ServiceCharge() <= Currency()) {
        chkApplyServiceCharge->hide();
        chkApplyServiceCharge->setChecked(false);
    } else {
        chkApplyServiceCharge->show();
    }
    // Disabling the frame disables every control inside it, so the setting needs no check on the
    // single fields.
    frameTabAddCosts->setEnabled(!Parameters()->AdditionalCostsOnlyInHouse());
    chkPartialRefund->setChecked(false);
    lblTotalQty->setText(u"0"_s);
    FillItemList();
}

void frmDetailsRoom::SetCaptions()
{
    // Four words, for customer, subhire, update and unupdate, go through CaptionWord with a
    // default; the other captions are fixed. With the word "Customer" the label reads "Customer
    // Code".
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s);
    const QString subhire = CaptionWord(&clsCaptions::SubhireCaption, u"Subhire"_s);
    lblBookingNumber->setText(u"Hire Number"_s);
    lblCustomerCode->setText(customer + u" Code"_s);
    frameSubhire->setTitle(subhire + u" Details"_s);
    frameDeliveryAddress->setTitle(u"Collection Address"_s);
    framePickupAddress->setTitle(u"Pickup Address"_s);
    lblItemNumber->setText(u"Item Number"_s);
    lblQtyMain->setText(u"QTY"_s);
    lblArrivalDate->setText(u"Hire Start Date"_s);
    lblTimeArrival->setText(u"Hire Start Time"_s);
    lblDepartureDate->setText(u"Hire Return Date"_s);
    lblTimeDeparture->setText(u"Hire Return Time"_s);
    lblComments->setText(u"Notes"_s);
    lblRemarks->setText(u"Delivery Memo"_s);
    btnUpdateInv->setText(CaptionWord(&clsCaptions::UpdateCaption, u"Update"_s) + u" Invoice"_s);
    btnUnupdate->setText(CaptionWord(&clsCaptions::UnupdateCaption, u"Unupdate"_s) + u" Invoice"_s);
}

// ---- Activation ----

void frmDetailsRoom::showTotalsAtActivation()
{
    // Without a numeric inclusive price nothing is worked out, and the labels keep what they
    // already show.
    if (!numeric(txtPriceIncl->text()))
        return;
    clsReservation& r = *m_reservation;
    const Currency price = number(txtPriceIncl->text());
    const Currency costs = r.AddCosts().TotalInc();
    const bool tariff = chkTariffToReservation->isChecked();
    const bool charges = chkCostToReservation->isChecked();
    Currency invoice;
    Currency receipts = m_receiptTotal;
    bool moneyBack = true;
    // On a contract the two boxes choose what this booking's total holds. With a price of 1000 and
    // costs of 200, tariff alone gives 1000, charges alone 200 and both 1200. Outside a contract
    // the boxes are not consulted and the total is 1200.
    if (r.GroupNumber() != 0) {
        if (tariff && !charges) {
            invoice = price;
        } else if (charges && !tariff) {
            invoice = costs;
        } else if (tariff && charges) {
            invoice = price + costs;
        } else {
            // With neither box ticked the costs are still shown as the total, but receipts show as
            // zero and the forfeit and refund labels are left untouched.
            invoice = costs;
            receipts = Currency();
            moneyBack = false;
        }
    } else {
        invoice = price + costs;
    }
    lblInvoiceTotal->setText(money(invoice));
    lblReceiptTotal->setText(money(receipts));
    if (moneyBack) {
        // Subtracting from zero turns the sign round, so a stored total of -50 is shown as 50.00.
        // The refund below is treated the same way.
        lblDepForfeitAmountD->setText(money(Currency() - r.ForfeitTotal()));
        lblAmountRefundD->setText(money(Currency() - r.RefundTotal()));
    }
    // Tax is the difference between the two prices: 115.00 inclusive and 100.00 exclusive give
    // 15.00.
    lblTax->setText(money(price - number(txtPriceExcl->text())));
}

void frmDetailsRoom::Form_Activate()
{
    // This block completes the display once for each time the flag is set; the steps after it run
    // on every activation, such as a return from another window.
    if (m_activationPending) {
        // The flag is cleared before the work starts. A message box opened below takes the focus
        // and gives it back, and that new activation must not start the block again.
        m_activationPending = false;
        lvInHouse->clear();
        FillItemList();
        // With no booking number there is nothing to show, so the window goes through its Cancel
        // handler and the remaining steps are skipped.
        if (m_reservation->BookingNumber() == 0) {
            btnCancel_Click();
            return;
        }
        if (lblItemDescription->text().isEmpty())
            lblItemDescription->setText(u"Description Not Found"_s);
        if (txtCustCode->text().isEmpty())
            btnAccept->setEnabled(false);
        showTotalsAtActivation();
    }
    btnSplit->setEnabled(Parameters()->PrintHygieneSlips());
    // Tabs are counted from 0, so this is the sixth one.
    ssTab1->setTabVisible(5, Parameters()->UseAccessControl());
    // When a user of all branches opens a booking that has no branch yet, the item's branch is
    // proposed. The selection is cleared first, so the list stays blank if no branch matches.
    if (CurrentUser() && CurrentUser()->BranchID() == AllBranchesId && m_reservation->BranchID() == 0) {
        cboBranches->setCurrentIndex(-1);
        const auto& branches = BranchTable();
        // The first entry of the table is passed over and the list index is one lower than the
        // table index: a match at entry 3 selects row 2.
        for (std::size_t i = 1; i < branches.size(); ++i) {
            if (branches[i].Id == m_lineItem->Branch()) {
                cboBranches->setCurrentIndex(static_cast<int>(i) - 1);
                break;
            }
        }
    }
    // The payment type's handler only switches members of the hidden payment panel.
}

void frmDetailsRoom::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation; the second test
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // An error here stops this activation only; the window stays open.
        try {
            Form_Activate();
        } catch (const Error& e) {
            ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                                 ui::vbCritical, u"Quellbay"_s);
        }
    }
}

void frmDetailsRoom::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Where the platform gives no activation (a window shown without focus), the display is
    // completed all the same once the show has returned to the event loop.
    QTimer::singleShot(0, this, [this] {
        // An ordinary activation may have done the work before the timer fires, and the window may
        // have been hidden meanwhile, so both are tested again. Passing this window as the timer's
        // context drops the call if the window is destroyed first.
        if (m_activationPending && isVisible()) {
            try {
                Form_Activate();
            } catch (const Error& e) {
                ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                                     ui::vbCritical, u"Quellbay"_s);
            }
        }
    });
}

void frmDetailsRoom::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        btnSearch_Click();
        event->accept();
        return;
    }
    // Escape does not close the window: the close box and the buttons do.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key without passing it on is what keeps the window open, since QDialog's
        // own handler rejects the dialog on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmDetailsRoom::closeEvent(QCloseEvent* event)
{
    // The close box hides the window and leaves Accept as it was; a close asked for by the program
    // (the main window ending) is not stopped.
    frameSeasonSplit->hide();
    // Any close abandons a line never stored, and with it a sub-hire made for it.
    try {
        // This stands before the test for the close box so that both ways of closing reach it. An
        // error is reported and the close then goes on.
        DeleteUnsavedSubhire();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical, u"Quellbay"_s);
    }
    // The event is spontaneous when it comes from the window system, as with the close box. It is
    // ignored so that Qt does not close the window itself, and hideWindow ends the show instead.
    if (event->spontaneous()) {
        event->ignore();
        hideWindow();
        return;
    }
    tmrBlink->stop();
    QDialog::closeEvent(event);
}

void frmDetailsRoom::hideWindow()
{
    // The timer does not depend on the window being visible, so it is stopped even when there is
    // no show left to end.
    tmrBlink->stop();
    // Ends the caller's modal show; the caller reads Accept, not the dialog's result.
    if (isVisible())
        done(QDialog::Rejected);
}

// The test uses the loaded booking, not the text in txtGroupNumber, so a number merely written
// into that field does not count.
bool frmDetailsRoom::shownOnContract() const { return m_reservation->GroupNumber() != 0; }

} // namespace qb
