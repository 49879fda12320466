// Which controls a line opens, the new-booking defaults, the tab switching and the blinking
// "Shift Not Open" warning.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The walk reaches the timer too: it runs while the controls are enabled.
void walk(frmDetailsRoom& w, bool enabled)
{
    // Sets the whole window one way. The callers name their exceptions afterwards, so the walk has
    // to come before them or it would undo them.
    qb::EnableAllControls(w, enabled);
    if (enabled)
        w.tmrBlink->start();
    else
        w.tmrBlink->stop();
}

} // namespace

// Opens the window for editing, apart from the four controls listed below, which stay closed even
// on a new booking.
void frmDetailsRoom::EnableAllControls()
{
    walk(*this, true);
    fgAddCosts->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{radPricePerPerson, UpDownQty, txtQtyMain, txtFutureReturns})
        w->setEnabled(false);
    btnCancel->setEnabled(true);
    btnAuditLog->setEnabled(true);
}

// Leaves only Accept, Cancel and the sub-hire controls open.
void frmDetailsRoom::LockContainerLine()
{
    walk(*this, false);
    fgAddCosts->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{btnAccept, txtSupplierDescription, txtSubhireNum, btnSubhire})
        w->setEnabled(true);
    // In Qt a disabled frame closes all the controls inside it, whatever their own setting, so
    // closing these frames covers their whole contents.
    frameTabGeneral->setEnabled(false);
    frameTabAddCosts->setEnabled(false);
    btnUpdateInv->setEnabled(false);
    btnUnupdate->setEnabled(false);
    frameTabDeposit->setEnabled(false);
    btnCancel->setEnabled(true);
}

// Has two outcomes. With supplier pricing in use, an ordinary line reopens the General tab for the
// off-hire status, its note and the supplier price; otherwise that tab is closed as a whole. The
// deposit and cost frames are closed either way.
void frmDetailsRoom::LockExistingLine()
{
    walk(*this, false);
    fgAddCosts->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{btnAccept, txtSupplierDescription, txtSubhireNum, btnSubhire})
        w->setEnabled(true);
    btnCancel->setEnabled(true);
    const clsReservation& r = *m_reservation;
    // One of the three flags is enough to close the tab: a monthly billed line takes the else
    // branch even with supplier pricing on.
    if (!r.FixedTerm() && !r.MonthlyBilled() && !r.MonthlyContainer() && Parameters()->UseSupplierPricing()) {
        // The frame itself has to be open, because a child of a disabled frame takes no input even
        // when it is enabled.
        frameTabGeneral->setEnabled(true);
        cboOHDStatus->setEnabled(true);
        txtOHDNote->setEnabled(true);
        frameOHDStatus->setEnabled(true);
        txtSupplierPriceIncl->setEnabled(true);
        // With the frame open again, the fields that must not change are locked one by one, and
        // the buttons, the address frames and the provisional date are disabled.
        cboItems->setLocked(true);
        cboBranches->setLocked(true);
        cboStatus->setLocked(true);
        for (TextBox* b : {txtCategory, txtOrderNum, txtDescription, txtComments, txtVehicleDesc, txtRegNo, txtRemarks})
            b->setLocked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{btnSelectCategory, btnClearCategory, btnSearch,
                                                           frameDeliveryAddress, framePickupAddress, frameInOut,
                                                           ProvDateDuePicker})
            w->setEnabled(false);
    } else {
        frameTabGeneral->setEnabled(false);
    }
    frameTabDeposit->setEnabled(false);
    frameTabAddCosts->setEnabled(false);
    btnUpdateInv->setEnabled(false);
    btnUnupdate->setEnabled(false);
    btnAuditLog->setEnabled(true);
}

// Keeps an invoiced line readable: in-house list, quick view and receipts stay usable. Comments,
// sub-hire, split and un-update also stay open, with Accept and Cancel beside them.
void frmDetailsRoom::LockInvoicedLine()
{
    walk(*this, false);
    fgAddCosts->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtComments, btnSubhire, btnAccept, btnCancel, btnUnupdate,
                                                       btnAuditLog, lvInHouse, btnRefresh, btnDisplay, fgQuickView,
                                                       fgReceipts, btnSplit})
        w->setEnabled(true);
}

// Puts the window into the state of a booking not yet stored. EnableAllControls has to run early,
// because later steps close single controls again, such as the tax code box.
void frmDetailsRoom::NewBookingDefaults()
{
    m_activationPending = true;
    m_pendingStatusNotes.clear();
    m_receiptTotal = Currency();
    ssTab1->setCurrentIndex(0);
    btnAuditLog->hide();
    btnUpdateInv->hide();
    btnUnupdate->hide();
    EnableAllControls();

    // Qt sends no signal when row 0 is already current, so the item rule is called directly.
    if (cboItems->count() > 0) {
        cboItems->setCurrentIndex(0);
        cboItems_Click();
    }
    // This text must not be numeric: FillItemList tells a new line from a stored one by that test.
    txtBookingNumber->setText(u"New Reservation"_s);
    txtGroupNumber->setText(u"0"_s);
    txtGroupNumber->hide();
    lblGroupNumber->hide();
    for (TextBox* b : {txtOrderNum, txtCustCode, txtDescription, txtComments, txtRegNo, txtVehicleDesc})
        b->clear();
    for (TextBox* b : txtDAddress)
        b->clear();
    lblTimeStamp->setText(clock::now().toQDateTime().toString(u"yyyy/MM/dd HH:mm:ss"_s));
    txtRemarks->clear();
    txtCategory->clear();
    dpResTimeStart->setTime(Parameters()->DefaultTimeStart().toQDateTime().time());
    dpResTimeEnd->setTime(Parameters()->DefaultTimeEnd().toQDateTime().time());

    // Entry 1 is the provisional status. If the list lacks it, it is appended and its row is the
    // new count less one: a list of three entries grows to four and row 3 is selected.
    const QString provisional = StatusTable()[1].Text;
    int row = cboStatus->findText(provisional, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0) {
        cboStatus->addItem(provisional);
        row = cboStatus->count() - 1;
    }
    cboStatus->setCurrentIndex(row);
    // Where additional costs are restricted to in-house lines, a new booking starts with this
    // frame closed.
    frameTabAddCosts->setEnabled(!Parameters()->AdditionalCostsOnlyInHouse());
    // Read after the selection above; any earlier it would still hold the previous line's status.
    m_shownStatus = cboStatus->currentText();
    cboStatus->setLocked(false);

    for (TextBox* b : {txtCCCNumber, txtExpDate})
        b->clear();
    txtCVVNum->setText(u"0"_s);
    cboPaymentType->setCurrentIndex(-1);
    cboCredCardType->setCurrentIndex(-1);

    ProvDateDuePicker->setEnabled(true);
    ProvDateDuePicker->show();
    ProvDateDuePicker->setDate(clock::today().addDays(-1));
    lblProvDateDue->show();

    cboBranches->setCurrentIndex(-1);
    // A user tied to one branch gets it preselected. Without a signed-in user, or with one who
    // covers all branches, the box stays empty. Table entry 0 has no row, so entry 3 selects row
    // 2.
    if (CurrentUser() && CurrentUser()->BranchID() != AllBranchesId) {
        const auto& branches = BranchTable();
        for (std::size_t i = 1; i < branches.size(); ++i) {
            if (branches[i].Id == CurrentUser()->BranchID()) {
                cboBranches->setCurrentIndex(static_cast<int>(i) - 1);
                break;
            }
        }
    }

    txtQtyMain->setText(u"1"_s);
    txtFutureReturns->setText(u"0"_s);
    lblTotalQty->setText(u"1"_s);
    radPricePerItem->setChecked(true);
    txtAgentCode->clear();
    txtAgentDescription->clear();
    frameSubhire->hide();
    txtSubhireNum->clear();
    txtSupplierDescription->clear();

    txtDiscountPerc->setText(u"0"_s);
    txtDiscountAmount->setText(u"0.00"_s);
    // setChecked sends no clicked signal, so both handlers are called directly. Each discount mode
    // runs once, and percentage comes last so that it remains the chosen one.
    radDiscountAmount->setChecked(true);
    radDiscountAmount_Click();
    radDiscountPerc->setChecked(true);
    radDiscountPerc_Click();

    frameReceipts->hide();
    cboTaxCode->show();
    cboTaxCode->setEnabled(false);
    // Ticked only for a line outside a contract, which is group number 0, and only when the charge
    // is above zero.
    if (m_group->Number() == 0 && ServiceCharge() > Currency())
        chkApplyServiceCharge->setChecked(true);
    chkCostToReservation->hide();
    setCostsBox(false);
    chkTariffToReservation->hide();
    setTariffBox(false);
    txtDepAmount->setText(u"0.00"_s);
    // The reset hides the raise button and its frame, so the offer has to follow it. It is made
    // only while a shift is open.
    ResetDepositTab();
    if (!CurrentShiftNumber().isEmpty())
        ShowDepositRaise(true);
    frameWebDeposit->hide();
    txtWebDepAmount->setText(u"0"_s);
    lvTagAllocation->clear();
    fgReceipts->setRows(1);
}

void frmDetailsRoom::ssTab1_Click(int tab)
{
    ShowTotals();
    // Each tab change stops the blinking, and it starts again only for tab 2 without an open
    // shift. At 250 milliseconds a tick, one on and off takes half a second, or two blinks a
    // second.
    tmrBlink->stop();
    if (tab == 2 && CurrentShiftNumber().isEmpty())
        tmrBlink->start(250);
    // The quick view and the list behind btnRefresh_Click are renewed each time their tab is
    // opened, so they follow changes made on the other tabs.
    if (tab == 4)
        GenerateQuickView();
    else if (tab == 6)
        btnRefresh_Click();
}

void frmDetailsRoom::tmrBlink_Timer()
{
    // The shift is asked for on every tick, since it can open while the timer runs.
    if (CurrentShiftNumber().isEmpty())
        lblShiftNotOpen->setVisible(!lblShiftNotOpen->isVisible());
}

} // namespace qb
