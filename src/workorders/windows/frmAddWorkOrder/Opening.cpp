// The opening, the display of the work order, and the type, branch and quotation rules as the
// user works.

#include "workorders/windows/frmAddWorkOrder/frmAddWorkOrder.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Workstation.h"
#include "items/windows/BranchChoices.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace Rules = WorkOrderWindowRules;

namespace {

// Opens the work order window, copies the work order into its controls and reacts to changes of
// type, branch, quotation and quantity. Form_Load fills the lists first, then prepares a new or an
// existing order, shows it and applies the status locks. Decisions about what is allowed come from
// the WorkOrderWindowRules functions: this code gathers a context and the settings, calls a rule
// and carries out the answer on the widgets. The handlers share the work order object,
// IsCashCustomer and m_loading, which marks selections made while the window is still opening.
std::int32_t userBranch() { return CurrentUser() ? CurrentUser()->BranchID() : 0; }

// Gives an empty string when no Pastel parameters are loaded, which Form_Load treats as having no
// cash account.
QString cashSalesAccount() { return PastelParameters() ? PastelParameters()->CashSalesAcc() : QString(); }

QString amount(Currency value) { return value.toFixed(2); }

// Locking works by widget kind: text and combo boxes use their own locked state, plain text
// editors become read-only. A widget of another kind is left as it is.
void setLocked(QWidget* w, bool locked)
{
    if (auto* text = qobject_cast<TextBox*>(w))
        text->setLocked(locked);
    else if (auto* list = qobject_cast<ComboBox*>(w))
        list->setLocked(locked);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        edit->setReadOnly(locked);
}

// Setting the minimum and maximum to the same day leaves the user no other date to pick. The range
// is replaced before the date is set, because a date outside the old range would not be accepted.
void pinDate(QDateEdit& picker, const QDate& date)
{
    picker.setDateRange(date, date);
    picker.setDate(date);
}

void fillPrinterList(QComboBox& list, const PrinterChoices& choices)
{
    list.clear();
    list.addItems(choices.Entries);
    list.setCurrentIndex(choices.Selected);
}

} // namespace

// Builds a fresh snapshot for the rule functions on each call. When no parameters are loaded, the
// two parameter flags keep the defaults of WorkOrderSettings.
WorkOrderSettings frmAddWorkOrder::Settings() const
{
    WorkOrderSettings settings;
    settings.UserBranchIsMaintenance = BranchIsMaintenance(userBranch());
    if (const auto& parameters = Parameters()) {
        settings.OpenWorkOrderAtBranch = parameters->OpenWorkOrderAtBranch();
        settings.OnSiteMaintenance = parameters->OnSiteMaintenance();
    }
    settings.CashSalesAcc = cashSalesAccount();
    return settings;
}

// Runs a handler and turns an exception into a message box, since Qt does not support exceptions
// escaping through its event loop. Changes the handler made before it threw are not undone. Error
// is caught first so that its own description is shown.
void frmAddWorkOrder::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, u"Quellbay"_s);
    } catch (const std::exception& e) {
        ui::prompts().msgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical, u"Quellbay"_s);
    }
}

// Applies the changes in list order, so the last one wins when two touch the same property of a
// control.
void frmAddWorkOrder::applyChanges(const ControlChanges& changes)
{
    for (const ControlChange& change : changes) {
        // findChild searches only below the window, so the window's own name needs this separate
        // test. A name that matches no widget is skipped.
        QWidget* w = change.Control == objectName() ? this : findChild<QWidget*>(change.Control);
        if (!w)
            continue;
        switch (change.What) {
        case ControlChange::Hide: w->setVisible(false); break;
        case ControlChange::Show: w->setVisible(true); break;
        case ControlChange::Lock: setLocked(w, true); break;
        case ControlChange::Unlock: setLocked(w, false); break;
        case ControlChange::Disable: w->setEnabled(false); break;
        case ControlChange::Enable: w->setEnabled(true); break;
        }
    }
}

// Callers pass a branch Id as the colour. It is stored as well as painted on the swatch.
void frmAddWorkOrder::setBranchColour(std::int32_t colour)
{
    m_branchColour = colour;
    PaintBranchSwatch(*shapeBranch, colour);
}

// The table index doubles as the combo index, which holds because LoadBranchList adds one entry
// per table row in the same order. If the user's branch is not in the table, the selection stays
// unchanged.
void frmAddWorkOrder::selectUserBranch()
{
    const auto& table = BranchTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Id == userBranch()) {
            cboBranches->setCurrentIndex(static_cast<int>(i));
            return;
        }
}

void frmAddWorkOrder::Form_Load()
{
    // cboWOType_Click reads this flag, so it has to stay set until the last control is filled.
    // Otherwise a selection made here could pass for the user's choice.
    m_loading = true;
    const WorkOrderSettings settings = Settings();
    // The lists and columns come first because later steps depend on them: the branch selection
    // needs its entries, the type tests read the combo's text, and the row loaders need the
    // columns.
    LoadWorkOrderTypes();
    LoadBranchList();
    LoadReportPrinterList();
    LoadPOSPrinterList();
    SetTransactionColumns();
    SetReceiptColumns();
    selectUserBranch();
    clsWorkOrder& wo = *m_workOrder;
    if (wo.IsNew()) {
        setWindowTitle(u"Add Work Order"_s);
        const QDate today = clock::today();
        pinDate(*dpWODate, today);
        dpDateDue->setDate(today);
        dpDateStart->setDate(today);
        dpDateEnd->setDate(today);
        wo.setMultipleInvoices(true);
        const QString account = cashSalesAccount();
        txtPhone->clear();
        txtEmail->clear();
        // With a cash sales account set up, a new order starts as a cash customer's order. The
        // code goes into the work order first, because ShowWorkOrder later fills the customer box
        // from there.
        if (!account.isEmpty()) {
            wo.setCustCode(account);
            txtCustomerCode->setText(wo.CustCode());
            txtCustomerDesc->setText(GetCustomerDescription(wo.CustCode()));
            IsCashCustomer = true;
        } else {
            txtCustomerCode->clear();
            txtCustomerDesc->clear();
            IsCashCustomer = false;
        }
        btnPayment->setEnabled(false);
        lblPaid->setText(u"0.00"_s);
        lblDue->setText(u"0.00"_s);
        if (Rules::TypeListUnlockedForNew(settings))
            cboWOType->setLocked(false);
    } else {
        setWindowTitle(u"Edit Work Order"_s);
        // A cancelled order can still be opened and read, but accepting it and processing its job
        // card are disabled.
        const bool cancelled = wo.Status() == WorkOrderStatus::Cancelled;
        btnAccept->setEnabled(!cancelled);
        btnJobCard->setEnabled(!cancelled);
        btnDisplayCurrentJobCard->setEnabled(wo.Status() == WorkOrderStatus::Workshop);
        // This must come before updatePaymentButton, which passes IsCashCustomer to the payment
        // rule.
        IsCashCustomer = IsCashCustomerCode(wo.CustCode());
        updatePaymentButton(wo.WOType());
        // Customer name, phone and email can be edited only on an external order. The type is read
        // from the combo, which LoadWorkOrderTypes has already set.
        const bool external = cboWOType->currentText() == WorkOrderType::External;
        for (QWidget* w : {static_cast<QWidget*>(txtCustomerDesc), static_cast<QWidget*>(txtPhone),
                           static_cast<QWidget*>(txtEmail)})
            w->setEnabled(external);
        wo.BeginEdit();
        LoadTransactions();
        LoadReceipts();
    }
    // ShowWorkOrder has to run before the steps below, because they read the status label and the
    // quote box that it fills.
    ShowWorkOrder();
    ApplyStatusLocks();
    updateQuotationButtons();
    btnBlankJobCard->setEnabled(Rules::BlankJobCardEnabled(lblStatus->text()));
    btnJobCard->setText(Rules::JobCardCaption(chkQuote->isChecked(), wo.QuoteAccepted()));
    // Replaces the tick that ShowWorkOrder took from the work order with the one the rule derives
    // from type and customer. The box is then disabled, so the user cannot change it.
    chkMultipleInvoices->setChecked(Rules::MultipleJobCardsTicked(cboWOType->currentText(), IsCashCustomer));
    chkMultipleInvoices->setEnabled(false);
    btnCreditNote->setVisible(cboWOType->currentText() == WorkOrderType::External);
    m_loading = false;
}

// The type is a parameter so that the caller can choose which type to test, while the amounts come
// from the work order.
void frmAddWorkOrder::updatePaymentButton(const QString& type)
{
    btnPayment->setEnabled(
        Rules::PaymentEnabled(m_workOrder->InvoiceAmount(), m_workOrder->Payment(), type, IsCashCustomer));
}

// Showing or printing a quotation needs only an amount other than zero. Accepting one also depends
// on the status and on whether it was accepted before.
void frmAddWorkOrder::updateQuotationButtons()
{
    const clsWorkOrder& wo = *m_workOrder;
    btnQuotationAccepted->setEnabled(
        Rules::QuotationAcceptEnabled(wo.Status(), wo.QuotationAmount(), wo.QuoteAccepted()));
    btnDisplayQuotation->setEnabled(wo.QuotationAmount() != Currency());
    btnQuotationA4->setEnabled(wo.QuotationAmount() != Currency());
}

void frmAddWorkOrder::Form_Activate()
{
    if (const auto& parameters = Parameters(); parameters && parameters->ThisDatabaseManages() == 4)
        lblPlantNumber->setText(u"Suit Color"_s);
    setWindowIcon(MainWindowIcon());
}

void frmAddWorkOrder::LoadWorkOrderTypes()
{
    {
        // The blocker covers only the refill, so clearing and adding entries raises no signals.
        // The selection after this block is made with signals on, and starting from -1 makes any
        // valid index count as a change.
        const QSignalBlocker quiet(cboWOType);
        cboWOType->clear();
        for (const auto type : WorkOrderType::Values)
            cboWOType->addItem(QString(type));
        cboWOType->setCurrentIndex(-1);
    }
    if (m_workOrder->IsNew())
        cboWOType->setCurrentIndex(Rules::NewOrderTypeIndex(Settings()));
    else
        cboWOType->setCurrentIndex(Rules::TypeIndex(m_workOrder->WOType()));
}

void frmAddWorkOrder::LoadBranchList()
{
    // Signals stay blocked to the end, so the list is left with nothing selected and no branch
    // handling is triggered. Entries must keep the order of BranchTable, because other methods use
    // the combo index to look up the table.
    const QSignalBlocker quiet(cboBranches);
    cboBranches->clear();
    for (const BranchEntry& entry : BranchTable())
        cboBranches->addItem(entry.Country.isEmpty() ? entry.City : entry.City + u",  "_s + entry.Country);
    cboBranches->setCurrentIndex(-1);
}

void frmAddWorkOrder::LoadReportPrinterList()
{
    fillPrinterList(*cboReportPrinter, ReportPrinterChoices(WorkstationPrinters()));
}

void frmAddWorkOrder::LoadPOSPrinterList() { fillPrinterList(*cboPOSPrinter, POSPrinterChoices(WorkstationPrinters())); }

void frmAddWorkOrder::ShowWorkOrder()
{
    clsWorkOrder& wo = *m_workOrder;
    txtWONumber->setText(QString::number(wo.WONumber()));
    pinDate(*dpWODate, wo.WODate().date());
    dpDateDue->setDate(wo.DueDate().date());
    // A type that the rules do not know gives a negative index, and the selection made by
    // LoadWorkOrderTypes then stays.
    if (const int type = Rules::TypeIndex(wo.WOType()); type >= 0)
        cboWOType->setCurrentIndex(type);
    // Branch 0 means none is stored, so the user's branch chosen in Form_Load remains selected.
    if (wo.BranchID() != 0) {
        const auto& table = BranchTable();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].Id == wo.BranchID()) {
                // Qt sends no change signal when the index is already current, so the handler is
                // called directly to set the branch colour.
                if (cboBranches->currentIndex() == static_cast<int>(i))
                    cboBranches_Click();
                else
                    cboBranches->setCurrentIndex(static_cast<int>(i));
                break;
            }
    }
    txtCustomerCode->setText(wo.CustCode());
    // The description stored on the order takes precedence. The customer lookup is used only when
    // that is empty.
    txtCustomerDesc->setText(!wo.CustomerDescription().isEmpty() ? wo.CustomerDescription()
                                                                 : GetCustomerDescription(wo.CustCode()));
    txtPhone->setText(wo.Phone());
    txtEmail->setText(wo.email());
    txtSupplierCode->setText(wo.SupplierID());
    txtItemCode->setText(wo.ItemID());
    // Clears the red left by an earlier display, so that only the placeholder below is shown in
    // red.
    txtItemCode->setStyleSheet(QString());
    lblSupplierDesc->setText(GetSupplierDescription(wo.SupplierID()));
    if (cboWOType->currentText() == WorkOrderType::External && wo.ItemID().isEmpty()) {
        txtItemCode->setText(Rules::ItemPlaceholder());
        txtItemCode->setStyleSheet(u"color: #FF0000"_s);
    }
    txtItemDescription->setText(wo.ItemDescription());
    txtOrderNum->setText(wo.OrderNum());
    txtPlantNumber->setText(wo.PlantNumber());
    txtWODescription->setPlainText(wo.WODescription());
    txtComments->setPlainText(wo.Remarks());
    txtServiceAgent->setText(wo.AgentCode());
    lblServiceAgentDescription->setText(GetServiceAgentName(wo.AgentCode()));
    dpDateStart->setDate(wo.StartDate().date());
    dpTimeStart->setTime(wo.StartTime().time());
    dpDateEnd->setDate(wo.CompletedDate().date());
    dpTimeEnd->setTime(wo.CompletedTime().time());
    txtQuoteCost->setText(amount(wo.QuotationAmount()));
    txtQuantity->setText(wo.Qty().toString());
    if (wo.ItemCodeTo() != wo.ItemID())
        lblItemCodeTo->setText(u"Maint # "_s + wo.ItemCodeTo());
    lblInvoiceDiscount->setText(amount(wo.InvoiceDiscount()));
    lblInvoiceTax->setText(amount(wo.InvoiceTax()));
    lblInvAmount->setText(amount(wo.InvoiceAmount()));
    lblProgressDiscount->setText(amount(wo.DiscountAmount()));
    lblProgressTax->setText(amount(wo.TaxAmount()));
    lblProgressTotal->setText(amount(wo.TotalAmount()));
    lblPaid->setText(amount(wo.Payment()));
    // Due covers only the invoiced part: 500.00 invoiced with 200.00 paid shows 300.00. The total
    // below adds the progress amount, so 120.00 in progress makes it 620.00.
    lblDue->setText(amount(wo.InvoiceAmount() - wo.Payment()));
    lblWOTotal->setText(amount(wo.TotalAmount() + wo.InvoiceAmount()));
    lblStatus->setText(wo.Status());
    // Job numbering starts at 1. This changes the work order itself, not just the label.
    if (wo.LastJobNumber() == 0)
        wo.setLastJobNumber(1);
    lblCurrentJob->setText(QString::number(wo.LastJobNumber()));
    chkQuote->setChecked(wo.Quote());
    chkRepair->setChecked(wo.Repair());
    chkServiceDue->setChecked(wo.ServiceDue());
    chkMultipleInvoices->setChecked(wo.MultipleInvoices());
}

// Takes the status from the label, so ShowWorkOrder must have filled it first. The type and the
// new flag come from the work order.
void frmAddWorkOrder::ApplyStatusLocks()
{
    Rules::LockContext context;
    context.Status = lblStatus->text();
    context.WOType = m_workOrder->WOType();
    context.IsNew = m_workOrder->IsNew();
    // The invoiced-lines check runs only for the Workshop status. For any other status the flag is
    // simply false.
    context.HasInvoicedLines =
        context.Status == WorkOrderStatus::Workshop && HasInvoicedLines(m_workOrder->WONumber());
    applyChanges(Rules::StatusLocks(context, Settings()));
}

// Carries out a rule's answer in a fixed order, and later steps override earlier ones: clearing
// the item beats the placeholder, and the maintenance supplier beats clearing the supplier.
// Optional values that are not set leave the current state alone.
void frmAddWorkOrder::applyTypeEffect(const Rules::TypeEffect& effect)
{
    using Customer = Rules::TypeEffect::Customer;
    if (effect.TypeIndex) {
        // Signals are blocked so that correcting the type here does not set off another round of
        // type handling.
        const QSignalBlocker quiet(cboWOType);
        cboWOType->setCurrentIndex(*effect.TypeIndex);
    }
    applyChanges(effect.Changes);
    switch (effect.CustomerFill) {
    case Customer::Keep: break;
    case Customer::CashAccount:
        m_workOrder->setCustCode(cashSalesAccount());
        txtCustomerCode->setText(m_workOrder->CustCode());
        txtCustomerDesc->setText(GetCustomerDescription(m_workOrder->CustCode()));
        txtPhone->clear();
        txtEmail->clear();
        break;
    // Clear empties the boxes but leaves the customer code on the work order. Remove also erases
    // that code, and leaves phone and email as they are.
    case Customer::Clear:
        txtCustomerCode->clear();
        txtCustomerDesc->clear();
        txtPhone->clear();
        txtEmail->clear();
        break;
    case Customer::Remove:
        m_workOrder->setCustCode(QString());
        txtCustomerCode->clear();
        txtCustomerDesc->clear();
        break;
    }
    if (effect.IsCashCustomer)
        IsCashCustomer = *effect.IsCashCustomer;
    if (effect.ItemPlaceholder) {
        txtItemCode->setText(Rules::ItemPlaceholder());
        txtItemDescription->clear();
    }
    if (effect.ClearItem) {
        txtItemCode->clear();
        txtItemDescription->clear();
    }
    if (effect.ClearSupplier) {
        txtSupplierCode->clear();
        lblSupplierDesc->clear();
    }
    if (effect.MaintenanceSupplier) {
        txtSupplierCode->setText(GetBranchMaintSupplierCode(userBranch()));
        lblSupplierDesc->setText(GetSupplierDescription(txtSupplierCode->text()));
    }
    if (effect.SelectUserBranch) {
        selectUserBranch();
        // The colour is set directly because reselecting the current branch sends no signal. The
        // range check covers the case where no branch is selected.
        if (const int i = cboBranches->currentIndex(); i >= 0 && i < static_cast<int>(BranchTable().size()))
            setBranchColour(BranchTable()[static_cast<std::size_t>(i)].Id);
    }
}

void frmAddWorkOrder::cboWOType_Click()
{
    Rules::TypeContext context;
    context.Type = cboWOType->currentText();
    context.IsNew = m_workOrder->IsNew();
    context.Status = m_workOrder->Status();
    // Tells a choice made by the user from one made by code: the window must have finished loading
    // and the list must hold the focus.
    context.TypeListActive = !m_loading && cboWOType->hasFocus();
    applyTypeEffect(Rules::TypeChosen(context, Settings()));
}

// Accepts the chosen branch if the rule allows it, and otherwise puts the selection back to the
// user's own branch. Either way the colour follows the branch that ends up selected.
void frmAddWorkOrder::cboBranches_Click()
{
    const auto& table = BranchTable();
    const int index = cboBranches->currentIndex();
    // Index -1 occurs while nothing is selected, and it must not reach the table lookup.
    if (cboBranches->count() == 0 || index < 0 || index >= static_cast<int>(table.size()))
        return;
    const BranchEntry& entry = table[static_cast<std::size_t>(index)];
    if (Rules::BranchChoiceAllowed(BranchIsMaintenance(entry.Id), entry.Id == userBranch(), Settings())) {
        setBranchColour(entry.Id);
        return;
    }
    selectUserBranch();
    setBranchColour(table[static_cast<std::size_t>(cboBranches->currentIndex())].Id);
}

void frmAddWorkOrder::chkQuote_Click()
{
    // A tick that the rule refuses for this type is taken back at once.
    if (chkQuote->isChecked() && !Rules::QuoteMayStayTicked(cboWOType->currentText(), Settings())) {
        chkQuote->setChecked(false);
        return;
    }
    btnJobCard->setText(chkQuote->isChecked() ? u"Quotation Processing"_s : u"Job Card Processing"_s);
}

void frmAddWorkOrder::txtQuantity_Change()
{
    if (Variant(txtQuantity->text()).isNumeric())
        return;
    ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, u"Quellbay"_s);
    // The replacement text is itself numeric, so the change it causes passes the check above and
    // does not prompt again.
    txtQuantity->setText(u"0.00"_s);
    txtQuantity->setFocus();
}

} // namespace qb
