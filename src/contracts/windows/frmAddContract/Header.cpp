// Preparing the window for a new or loaded contract, and the header: customer, type, dates and
// the run in months, each written straight into the contract.

#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractDuration.h"
#include "contracts/clsContract.h"
#include "controls/ControlHelpers.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
}
} // namespace

// The dates are copied when the duration is made, so it must be made again whenever m_contract is
// replaced or its dates change elsewhere. The two callbacks look up m_contract when they run and
// report whether the contract took the date.
void frmAddContract::makeDuration()
{
    m_duration = std::make_unique<ContractDuration>(
        m_contract->dateStart().date(), m_contract->dateEnd().date(),
        [this](const QDate& d) { return writeStart(d); }, [this](const QDate& d) { return writeEnd(d); });
}

// The contract may refuse a date by throwing. The error is shown here and becomes false, so that
// the duration learns of the refusal and no exception passes through the control's handler.
bool frmAddContract::writeStart(const QDate& date)
{
    try {
        m_contract->setdateStart(DateTime::fromDate(date));
        return true;
    } catch (const Error& e) {
        showError(e);
        return false;
    }
}

bool frmAddContract::writeEnd(const QDate& date)
{
    try {
        m_contract->setdateEnd(DateTime::fromDate(date));
        return true;
    } catch (const Error& e) {
        showError(e);
        return false;
    }
}

// The new contract must be in place before the controls are set, because choosing the type and the
// customer writes straight into it. The customer browser opens in the middle of this; if it is
// left without a choice the window stays usable, but saving and making reservations are disabled.
void frmAddContract::NewContract()
{
    m_contract = std::make_unique<clsContract>();
    m_inspections.clear();
    // The cost editors work on the contract object itself, so they are bound again after each
    // replacement.
    bindFixedCosts();
    txtContractNum->setText(u"New"_s);
    lblCustomerCode->clear();
    lblCustomerDesc->clear();
    customerShown();
    txtOrderNum->clear();
    cboPaymentDay->setCurrentIndex(-1);
    chkContractCompleted->setChecked(false);
    cboContractType->setEnabled(true);
    SelectContractType(0);
    chkContractCompleted->setVisible(false);
    lblDateEndH->setVisible(true);
    dpDateEnd->setVisible(true);
    btnSearchCustomer_Click();
    m_firstActivation = true;
    // Needed for the new contract's dates; until here m_duration may still belong to the previous
    // contract.
    RefreshDuration();
    btnSearchCustomer->setVisible(true);
    btnMakeReservations->setVisible(true);
    btnMakeReservations->setEnabled(!lblCustomerCode->text().isEmpty());
    cboContractItems->clear();
    lvContractRes->clear();
    btnViewReservation->setVisible(false);
    btnViewSubhire->setVisible(false);
    cboContractSubhireItems->clear();
    lvContractSubhires->clear();
    txtCommPerc->setText(u"0"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{btnCheckList, btnArrears, btnAddFixedRates, btnAddSHFixedRates})
        w->setVisible(false);
    SetCancelledState(false);
    ClearContractDepositTab();
}

void frmAddContract::EditContract(std::int32_t contractId)
{
    // Loaded aside: a failed load leaves the shown contract, which the cost editors still edit.
    auto loaded = std::make_unique<clsContract>();
    loaded->LoadFromId(contractId);
    m_contract = std::move(loaded);
    // A contract that was not found has number 0 and is replaced by a new one, which also opens
    // the customer browser.
    if (m_contract->Id() == 0 || contractId <= 0) {
        NewContract();
        return;
    }
    bindFixedCosts();
    ShowContract();
    if (BusinessType() == business::PropertyManagement) {
        const int day = m_contract->PaymentDay();
        // The list counts from 0 and the days from 1, so day 15 is entry 14. Day 0 means none
        // chosen and clears the selection.
        cboPaymentDay->setCurrentIndex(day == 0 ? -1 : day - 1);
    }
    // While this is set, the change handlers of the months box and its spinner return at once, so
    // filling in the loaded run is not taken for typing, which would write dates back.
    m_settingValues = true;
    RefreshDuration();
    m_settingValues = false;
    btnSearchCustomer->setVisible(!m_contract->IsReservationsMade());
    btnCheckList->setVisible(BusinessType() == business::PropertyManagement && !m_contract->IsCancelled());
    // Arrears follow the check list button. Its visibility is asked relative to this window,
    // because isVisible would be false as long as the window itself is not on screen.
    btnArrears->setVisible(btnCheckList->isVisibleTo(this));
    ShowContractDeposit(m_contract->Id());
    m_firstActivation = true;
}

// Fills the window from the contract apart from the dates, the payment day and the deposit, which
// EditContract adds afterwards.
void frmAddContract::ShowContract()
{
    txtContractNum->setText(m_contract->Id() == 0 ? u"New"_s : QString::number(m_contract->Id()));
    lblCustomerCode->setText(m_contract->CustomerCode());
    lblCustomerDesc->setText(GetCustomerDescription(m_contract->CustomerCode()));
    customerShown();
    const std::int32_t type = m_contract->ContractType();
    if (type == 0 || type == 2) {
        SelectContractType(type);
        chkContractCompleted->setVisible(false);
        lblDateEndH->setVisible(true);
        dpDateEnd->setVisible(true);
    } else if (type == 1) {
        // Type 1 shows its end date just when completed, unlike types 0 and 2.
        SelectContractType(type);
        chkContractCompleted->setChecked(m_contract->IsCompleted());
        SetCompletedState(m_contract->IsCompleted());
    }
    txtOrderNum->setText(m_contract->OrderNum());
    FillItemList();
    FillSubhireItemList();
    FillBookingsList();
    FillSubhiresList();
    m_inspections.clear();
    // The pickers are filled after this; the contract's dates are theirs.
    if (m_contract->IsReservationsMade() && BusinessType() == business::PropertyManagement)
        ScheduleInspections(m_contract->dateStart().date(), m_contract->dateEnd().date());
    // Making and viewing reservations exclude each other: the first is offered until they are
    // made, the other two from then on.
    btnMakeReservations->setVisible(!m_contract->IsCancelled() && !m_contract->IsReservationsMade());
    btnViewReservation->setVisible(m_contract->IsReservationsMade());
    btnViewSubhire->setVisible(m_contract->IsReservationsMade());
    showAddRatesButtons();
    txtCommPerc->setText(m_contract->LastAppliedCommissionPerc().toString());
    SetCancelledState(m_contract->IsCancelled());
}

void frmAddContract::SelectContractType(std::int32_t type)
{
    // A type beyond the end of the list selects nothing. The handler is called directly so that it
    // also runs when the index stays the same.
    cboContractType->setCurrentIndex(type < cboContractType->count() ? type : -1);
    cboContractType_Click();
}

// Starts from the layout of a contract with an end date and an editable run, so that leaving type
// 1 undoes its changes. Type 1 then hides the end date until completion and locks the months.
void frmAddContract::cboContractType_Click()
{
    chkContractCompleted->setVisible(false);
    lblDateEndH->setVisible(true);
    dpDateEnd->setVisible(true);
    txtMonthsDuration->setReadOnly(false);
    udMonthsDuration->setVisible(true);
    m_contract->setContractType(cboContractType->currentIndex());
    if (cboContractType->currentIndex() != 1)
        return;
    chkContractCompleted->setVisible(true);
    SetCompletedState(m_contract->IsCompleted());
    // Until reservations exist, the run ends with the month it starts in: a start on 10 February
    // 2024 gives an end on 29 February. Once they are made the end date is left alone. The
    // duration is made anew because NewContract gets here before RefreshDuration.
    if (cboContractType->isEnabled() && !m_contract->IsReservationsMade()) {
        m_settingValues = true;
        const QDate start = m_contract->dateStart().date();
        makeDuration();
        m_duration->SetEnd(QDate(start.year(), start.month(), DaysInMonthOf(start.month(), start.year())));
        showDuration();
        m_settingValues = false;
    }
    txtMonthsDuration->setReadOnly(true);
    udMonthsDuration->setVisible(false);
}

void frmAddContract::SetCompletedState(bool completed)
{
    lblDateEndH->setVisible(completed);
    dpDateEnd->setVisible(completed);
}

// Works both ways, since the same window may show a cancelled contract and then an open one.
// Buttons are hidden here on cancelling but not shown again; their visibility is the callers'
// matter.
void frmAddContract::SetCancelledState(bool cancelled)
{
    const bool e = !cancelled;
    for (QWidget* w : std::initializer_list<QWidget*>{btnSearchCustomer, txtOrderNum, dpDateStart, dpDateEnd,
                                                      cboContractType, btnContractMonths, chkContractCompleted,
                                                      txtMonthsDuration, udMonthsDuration, btnAddItem,
                                                      btnMakeReservations, cboPaymentDay})
        w->setEnabled(e);
    // The terms tabs' controls.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCommPerc, btnApplyComm, btnEscalationsItems,
                                                      btnEscalationAddCosts, btnViewReservation, btnViewSubhire,
                                                      btnEscalationsSubhireItems, btnAddFixedRates, btnAddSHFixedRates})
        w->setEnabled(e);
    fgContractAddCosts->setEnabled(e);
    fgContractSubhireAddCosts->setEnabled(e);
    btnCancelContract->setVisible(e);
    if (cancelled) {
        btnCheckList->setVisible(false);
        btnArrears->setVisible(false);
    }
    // Removal takes at least two lines, so that one is left.
    btnRemoveItem->setEnabled(e && m_contract->ContractItems().Count() >= 2);
    chkCancelled->setChecked(cancelled);
    chkCancelled->setVisible(cancelled);
}

void frmAddContract::RefreshDuration()
{
    makeDuration();
    showDuration();
}

// The pickers and the months box from the duration, without their own change handlers.
void frmAddContract::showDuration()
{
    {
        // Setting one picker would otherwise run its handler while the other still shows the old
        // date, and write that back. The block ends before the bookings are listed again.
        const QSignalBlocker a(dpDateStart), b(dpDateEnd), c(udMonthsDuration);
        dpDateStart->setDate(m_duration->Start());
        dpDateEnd->setDate(m_duration->End());
        txtMonthsDuration->setText(m_duration->MonthsText());
        // The text need not be a whole number; the spinner then keeps its last value.
        bool ok = false;
        const int months = m_duration->MonthsText().toInt(&ok);
        if (ok)
            udMonthsDuration->setValue(months);
    }
    FillBookingsList();
}

// The picked date goes through the duration, whose callbacks write to the contract. All three
// controls are then redrawn from the duration and not from what was picked.
void frmAddContract::dpDateStart_Change()
{
    m_duration->PickStart(dpDateStart->date());
    showDuration();
}

void frmAddContract::dpDateEnd_Change()
{
    m_duration->PickEnd(dpDateEnd->date());
    showDuration();
}

void frmAddContract::txtMonthsDuration_Change()
{
    if (m_settingValues)
        return;
    m_duration->TypeMonths(txtMonthsDuration->text());
    // Redrawing replaces the text and would move the caret to the end, so its place is restored
    // for typing in the middle of the number.
    const int caret = txtMonthsDuration->cursorPosition();
    showDuration();
    txtMonthsDuration->setCursorPosition(caret);
}

bool frmAddContract::txtMonthsDuration_Validate() { return ValidateNumberBox(*txtMonthsDuration); }

void frmAddContract::udMonthsDuration_Change()
{
    if (m_settingValues)
        return;
    // Passed on through the text box, so that spinner and typing change the run in the same way.
    txtMonthsDuration->setText(QString::number(udMonthsDuration->value()));
    txtMonthsDuration_Change();
}

void frmAddContract::cboPaymentDay_Click()
{
    // The reverse of the step in EditContract: no selection is -1 and gives 0, entry 14 gives day
    // 15.
    m_contract->setPaymentDay(static_cast<std::uint8_t>(cboPaymentDay->currentIndex() + 1));
}

void frmAddContract::txtOrderNum_LostFocus() { m_contract->SetOrderNum(txtOrderNum->text()); }

// Saving and making reservations need a customer. Call this after each change of the code label,
// as the label is what it looks at.
void frmAddContract::customerShown()
{
    const bool chosen = !lblCustomerCode->text().isEmpty();
    btnMakeReservations->setEnabled(chosen);
    btnSave->setEnabled(chosen);
}

void frmAddContract::btnSearchCustomer_Click()
{
    // The browser is supplied from elsewhere; where none is set, the customer stays as it is.
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.Number = lblCustomerCode->text();
    browser.Description = lblCustomerDesc->text();
    browser.EnableIsInactive = BusinessType() == business::SelfStorage;
    show(browser);
    // An empty number leaves the present customer in place, as does an inactive one, which is
    // refused with a message.
    if (browser.Number.isEmpty())
        return;
    if (browser.IsInactive) {
        ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer "_s +
                                 u"to active before selecting."_s,
                             ui::vbInformation, u"Quellbay"_s);
        return;
    }
    lblCustomerCode->setText(browser.Number);
    lblCustomerDesc->setText(browser.Description);
    // The label and the contract are set together; the label alone would enable Save without the
    // contract having the customer.
    m_contract->setCustomerCode(browser.Number);
    customerShown();
}

void frmAddContract::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    SetBookingColumns();
    // Qt sends this event each time the window is shown. Going back to the first tab and first
    // item happens just once after a contract is loaded or started, so showing the window again
    // keeps the user's place.
    if (!m_firstActivation)
        return;
    SSTab->setCurrentIndex(0);
    if (cboContractItems->count() > 0)
        cboContractItems->setCurrentIndex(0);
    m_firstActivation = false;
}

} // namespace qb
