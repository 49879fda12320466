// The save, Accept and Cancel, the hand-over to the job card and the refresh after it, the blank
// job card and the acceptance of a quotation.

#include "workorders/windows/frmAddWorkOrder/frmAddWorkOrder.h"

#include "controls/ComboBox.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/frmAuth.h"
#include "customers/clsCustomer.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "workorders/JobCardSave.h"
#include "workorders/WorkOrderDocuments.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/windows/frmJobCard/JobCardWindowInstall.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace Rules = WorkOrderWindowRules;

namespace {

// Moves the window's fields into the work order and the database, and back again after the job
// card. SaveWorkOrder is the centre: Accept, the job card, the blank job card and the accepted
// quotation all go through it, and it takes its values from the controls, so a changed status or
// figure must be shown before it is called. For the job card, saveForHandOver first stores the
// order, the job card window then works on the same object, and refreshAfterJobCard copies the
// result into the controls and saves once more. Messages are shown here, and callers see only true
// or false.
const QString Title = u"Quellbay"_s;

void warn(const QString& text) { ui::prompts().msgBox(text, ui::vbExclamation, Title); }

// An amount as the save stores it: read, rounded to two decimals.
std::optional<Currency> amountOf(const QString& text)
{
    // Text that does not parse gives no value, which SaveWorkOrder turns into a refusal; 12.345
    // would go on to the rounding below.
    const std::optional<Currency> value = Currency::parse(text.trimmed());
    if (!value)
        return std::nullopt;
    return Currency::parse(value->toFixed(2));
}

std::optional<std::int32_t> wholeNumberOf(const QString& text)
{
    bool ok = false;
    // An empty text, a fraction or a number too large for the type clears ok, so "12" gives 12
    // while "" and "12.5" give no value.
    const std::int32_t value = text.trimmed().toInt(&ok);
    return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

// The placeholder shown in the item box counts as no item at all.
bool isPlaceholderOrEmpty(const QString& code) { return code.isEmpty() || code == Rules::ItemPlaceholder(); }

DateTime dateOf(const QDateEdit& picker) { return DateTime::fromDate(picker.date()); }

DateTime timeOf(const QTimeEdit& picker) { return DateTime::fromTime(picker.time()); }

// Parameters that are not loaded count as the setting being off.
bool onSiteMaintenance() { return Parameters() && Parameters()->OnSiteMaintenance(); }

} // namespace

bool frmAddWorkOrder::SaveWorkOrder()
{
    clsWorkOrder& wo = *m_workOrder;
    // Every figure is read before anything is copied, so that one not a number saves nothing.
    const std::optional<Currency> quoted = amountOf(txtQuoteCost->text()), invoiceDiscount = amountOf(lblInvoiceDiscount->text()),
                                  invoiceTax = amountOf(lblInvoiceTax->text()), invoiced = amountOf(lblInvAmount->text()),
                                  paid = amountOf(lblPaid->text()), discount = amountOf(lblProgressDiscount->text()),
                                  tax = amountOf(lblProgressTax->text()), total = amountOf(lblProgressTotal->text()),
                                  due = amountOf(lblDue->text()), quantity = Currency::parse(txtQuantity->text().trimmed());
    const std::optional<std::int32_t> job = wholeNumberOf(lblCurrentJob->text());
    // A new work order has no number yet, so 0 stands in and the box is not read. A stored one
    // must show a whole number.
    const std::optional<std::int32_t> number = wo.IsNew() ? std::optional<std::int32_t>(0) : wholeNumberOf(txtWONumber->text());
    // Each dereference further down relies on this test. The quantity is checked with the amounts
    // but keeps its decimals as entered, since it does not pass through amountOf.
    if (!quoted || !invoiceDiscount || !invoiceTax || !invoiced || !paid || !discount || !tax || !total || !due
        || !quantity || !job || !number) {
        ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, Title);
        return false;
    }
    try {
        // The external item and the work order row belong to one transaction, and the commit is
        // reached only when both have been written.
        db::TransactionGuard guard(CompanyConnection());
        // Has to come before Save, because it acts only while the work order is still new.
        SaveExternalItem();
        // Remembered before Save, for the number just below and for the transferred rule further
        // down.
        const bool isNew = wo.IsNew();
        if (!isNew)
            wo.setWONumber(*number);
        wo.setWODate(dateOf(*dpWODate));
        wo.setWOType(cboWOType->currentText());
        // The branch id and the branch colour are one and the same number, so the colour on show
        // is what is stored.
        wo.setBranchID(m_branchColour);
        wo.setCustCode(txtCustomerCode->text());
        wo.setCustomerDescription(txtCustomerDesc->text());
        wo.setPhone(txtPhone->text());
        wo.setemail(txtEmail->text());
        wo.setSupplierID(txtSupplierCode->text());
        wo.setItemID(txtItemCode->text());
        wo.setItemDescription(txtItemDescription->text());
        wo.setOrderNum(txtOrderNum->text());
        wo.setPlantNumber(txtPlantNumber->text());
        wo.setWODescription(txtWODescription->toPlainText());
        wo.setRemarks(txtComments->toPlainText());
        wo.setAgentCode(txtServiceAgent->text());
        wo.setStartDate(dateOf(*dpDateStart));
        wo.setStartTime(timeOf(*dpTimeStart));
        wo.setCompletedDate(dateOf(*dpDateEnd));
        wo.setCompletedTime(timeOf(*dpTimeEnd));
        wo.setQuotationAmount(*quoted);
        wo.setDueDate(dateOf(*dpDateDue));
        wo.setInvoiceDiscount(*invoiceDiscount);
        wo.setInvoiceTax(*invoiceTax);
        wo.setInvoiceAmount(*invoiced);
        wo.setPayment(*paid);
        wo.setDiscountAmount(*discount);
        wo.setTaxAmount(*tax);
        wo.setTotalAmount(*total);
        // Anything but unchecked counts as ticked, a partly checked box included; the same holds
        // for the three boxes below.
        wo.setQuote(chkQuote->checkState() != Qt::Unchecked);
        wo.setRepair(chkRepair->checkState() != Qt::Unchecked);
        wo.setServiceDue(chkServiceDue->checkState() != Qt::Unchecked);
        wo.setMultipleInvoices(chkMultipleInvoices->checkState() != Qt::Unchecked);
        wo.setLastJobNumber(*job);
        // Reads the type back from the work order, so it must stay after setWOType.
        wo.setTransferred(Rules::SavedTransferred(wo.Transferred(), wo.WOType(), isNew, onSiteMaintenance()));
        // The starting status is the label's, not the work order's; callers that change the status
        // set lblStatus first.
        wo.setStatus(Rules::SavedStatus(lblStatus->text(), *due));
        wo.setQty(*quantity);
        wo.Save();
        guard.commit();
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, Title);
        return false;
    }
    // Shows the number of a newly stored order. The next save needs it, as it reads the number of
    // a stored order from this box.
    txtWONumber->setText(QString::number(wo.WONumber()));
    return true;
}

bool frmAddWorkOrder::ExternalItemExists()
{
    // An external item is known by customer and code together, so two customers can each have an
    // item with the same code.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ItemCode FROM ExternalItem WHERE CustCode = "_s + SqlString(txtCustomerCode->text())
            + u" AND ItemCode = "_s + SqlString(txtItemCode->text()),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool exists = !rs->eof();
    rs->close();
    return exists;
}

void frmAddWorkOrder::SaveExternalItem()
{
    // Only the first save of an External order can add the item; saving it again later leaves the
    // ExternalItem table alone.
    if (cboWOType->currentText() != WorkOrderType::External || !m_workOrder->IsNew())
        return;
    // Inside the save's transaction, so that the check and the insert are one step.
    db::TransactionGuard guard(CompanyConnection());
    // An item already on file keeps its stored description and plant number, whatever the window
    // shows.
    if (!ExternalItemExists())
        ExecuteCompanySql(u"INSERT INTO ExternalItem (ItemCode, Description, CustCode, PlantNumber) VALUES ("_s
                          + SqlString(txtItemCode->text()) + u", "_s + SqlString(txtItemDescription->text()) + u", "_s
                          + SqlString(txtCustomerCode->text()) + u", "_s + SqlString(txtPlantNumber->text()) + u")"_s);
    // Reached whether or not a row was inserted, so the inner guard is committed on both paths.
    guard.commit();
}

void frmAddWorkOrder::SetItemOnHireMaintenance(const QString& itemCode, bool inMaintenance)
{
    ExecuteCompanySql(u"UPDATE Item SET OnHireMaintenance = "_s + SqlBoolean(inMaintenance) + u" WHERE Code = "_s
                      + SqlString(itemCode));
}

bool frmAddWorkOrder::checkCustomerAndOrder()
{
    // Internal and Supplier orders need neither a customer nor an order number.
    if (cboWOType->currentText() != WorkOrderType::External)
        return true;
    if (txtCustomerCode->text().isEmpty()) {
        warn(u"Customer Code Required"_s);
        return false;
    }
    // The order number is demanded only of customers marked as needing one. The lookup uses the
    // customer code, which is why that is checked first.
    if (GetCustomerOrderNumberRequired(txtCustomerCode->text()) && txtOrderNum->text().isEmpty()) {
        ui::prompts().msgBox(u"Order Number Required."_s, ui::vbInformation, Title);
        return false;
    }
    return true;
}

void frmAddWorkOrder::btnAccept_Click()
{
    if (!checkCustomerAndOrder())
        return;
    const QString type = cboWOType->currentText();
    if (type == WorkOrderType::External && isPlaceholderOrEmpty(txtItemCode->text())) {
        warn(u"Enter or Select External Item code."_s);
        return;
    }
    // An Internal order must name its item only when on-site maintenance is on; otherwise it may
    // be accepted without one.
    if (type == WorkOrderType::Internal && onSiteMaintenance() && isPlaceholderOrEmpty(txtItemCode->text())) {
        warn(u"Please Select the Internal Item code."_s);
        return;
    }
    // After a failed save the window stays open with the entries still in it.
    if (!SaveWorkOrder())
        return;
    hide();
}

void frmAddWorkOrder::btnCancel_Click()
{
    // Only a stored order is taken back to its edit point; a new one is simply left unsaved.
    if (!m_workOrder->IsNew())
        m_workOrder->CancelEdit();
    hide();
}

bool frmAddWorkOrder::saveForHandOver(bool& wasNew)
{
    // Only the placeholder is turned away here; an empty code is a matter for Accept.
    if (cboWOType->currentText() == WorkOrderType::External && txtItemCode->text() == Rules::ItemPlaceholder()) {
        warn(u"Enter or Select External Item code."_s);
        return false;
    }
    // Must be read before the save, which is what makes a new order a stored one. The caller needs
    // it to decide on a second edit point.
    wasNew = m_workOrder->IsNew();
    if (!SaveWorkOrder())
        return false;
    // From here Cancel goes back to the work order as first saved.
    if (wasNew)
        m_workOrder->BeginEdit();
    return true;
}

void frmAddWorkOrder::btnJobCard_Click()
{
    bool wasNew = false;
    if (!checkCustomerAndOrder() || !saveForHandOver(wasNew))
        return;
    // The job card window is reached through an installed function. When none is installed the
    // hand-over counts as cancelled and nothing is refreshed.
    const bool cancelled = jobCardWindow() ? jobCardWindow()(*m_workOrder) : true;
    if (!cancelled) {
        btnAccept->setEnabled(true);
        refreshAfterJobCard(wasNew);
    }
    // Done after a cancelled job card as well, since the order has been saved by then.
    updatePaymentButton(cboWOType->currentText());
}

void frmAddWorkOrder::refreshAfterJobCard(bool wasNew)
{
    clsWorkOrder& wo = *m_workOrder;
    // Set first, because the locks, the item's maintenance flag and the closing save all read the
    // status from this label.
    lblStatus->setText(wo.Status());
    const WorkOrderSettings settings = Settings();
    Rules::LockContext context;
    context.Status = lblStatus->text();
    context.WOType = wo.WOType();
    // The database is asked about invoiced lines only in Workshop status; for any other status the
    // flag is false without a query.
    context.HasInvoicedLines = context.Status == WorkOrderStatus::Workshop && HasInvoicedLines(wo.WONumber());
    // The item's flag follows the status both ways: Workshop sets it and any other status clears
    // it. This is done only for Internal orders with on-site maintenance on, and not by users of a
    // maintenance branch.
    if (settings.OnSiteMaintenance && wo.WOType() == WorkOrderType::Internal && !settings.UserBranchIsMaintenance)
        SetItemOnHireMaintenance(wo.ItemID(), lblStatus->text() == WorkOrderStatus::Workshop);
    applyChanges(Rules::RefreshLocks(context, settings));
    txtQuoteCost->setText(wo.QuotationAmount().toFixed(2));
    dpTimeEnd->setTime(wo.CompletedTime().time());
    dpDateEnd->setDate(wo.CompletedDate().date());
    lblInvoiceDiscount->setText(wo.InvoiceDiscount().toFixed(2));
    lblInvoiceTax->setText(wo.InvoiceTax().toFixed(2));
    lblInvAmount->setText(wo.InvoiceAmount().toFixed(2));
    lblProgressDiscount->setText(wo.DiscountAmount().toFixed(2));
    lblProgressTax->setText(wo.TaxAmount().toFixed(2));
    lblProgressTotal->setText(wo.TotalAmount().toFixed(2));
    btnDisplayCurrentJobCard->setEnabled(wo.Status() == WorkOrderStatus::Workshop);
    lblCurrentJob->setText(QString::number(wo.LastJobNumber()));
    // The order's total is the work in progress plus what is already invoiced: 200.00 and 550.00
    // show 750.00.
    lblWOTotal->setText((wo.TotalAmount() + wo.InvoiceAmount()).toFixed(2));
    // The work order may have been loaded afresh by the job card: its receipts too.
    lblPaid->setText(wo.Payment().toFixed(2));
    lblDue->setText((wo.InvoiceAmount() - wo.Payment()).toFixed(2));
    // Comes after all the labels above, because the save reads them back. An order that was new at
    // the hand-over gets a fresh edit point, so that Cancel now returns to its state after the job
    // card.
    if (SaveWorkOrder() && wasNew)
        wo.BeginEdit();
    LoadTransactions();
    updateQuotationButtons();
}

void frmAddWorkOrder::btnBlankJobCard_Click()
{
    // Number 0 marks an order not yet stored, which is saved first to get a number. A stored order
    // is printed without saving what is on screen.
    if (m_workOrder->WONumber() == 0) {
        if (txtCustomerCode->text().isEmpty()) {
            warn(u"Customer Code Required"_s);
            return;
        }
        bool wasNew = false;
        if (!saveForHandOver(wasNew))
            return;
        // Asks for the number itself after the save, so that no job card is printed with number 0.
        if (m_workOrder->WONumber() == 0) {
            warn(u"Work order must first be created before printing the Job card"_s);
            return;
        }
    }
    // A job label that is not a whole number prints as job 0.
    PrintNewJobCardA4(*m_workOrder, lblCurrentJob->text().trimmed().toInt(), cboReportPrinter->currentText());
}

bool frmAddWorkOrder::AuthoriseSupervisor() { return clsUser::AuthoriseSupervisor(&RunSignInDialog); }

void frmAddWorkOrder::btnQuotationAccepted_Click()
{
    // The credit check concerns External orders only; other types go straight to the acceptance
    // below.
    if (cboWOType->currentText() == WorkOrderType::External) {
        clsCustomer customer;
        customer.LoadFromId(txtCustomerCode->text());
        const Currency owed = JobCardSave::CustomerOwed(txtCustomerCode->text());
        const std::optional<Currency> quoted = Currency::parse(txtQuoteCost->text().trimmed());
        if (!quoted) {
            ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, Title);
            return;
        }
        QString refusal;
        // The question and the supervisor's sign-in are handed over as functions, so the rule
        // decides whether to use them while the dialogs stay in this window. The quoted amount is
        // the one on screen, not the stored one.
        const bool goesOn = JobCardSave::CheckCreditLimit(
            Currency::fromInt(customer.CreditLimit()), owed, *quoted,
            Parameters() && Parameters()->AllowChangeCashToAccount(),
            [](const QString& question) {
                return ui::prompts().msgBox(question, ui::vbYesNo | ui::vbExclamation, Title) == ui::vbYes;
            },
            [this] { return AuthoriseSupervisor(); }, &refusal);
        if (!goesOn) {
            // A stop without a text ends quietly; only a refusal that gives its reason is shown.
            if (!refusal.isEmpty())
                ui::prompts().msgBox(refusal, ui::vbCritical, Title);
            return;
        }
    }
    btnJobCard->setText(u"Job Card Processing"_s);
    btnQuotationAccepted->setEnabled(false);
    m_workOrder->setQuoteAccepted(true);
    // The label carries the new status into the save below, which does not look at the work
    // order's own status.
    lblStatus->setText(QString(WorkOrderStatus::QuotationAccepted));
    // User id 0 is stored when nobody is signed in.
    m_workOrder->setQuoteAcceptedUserID(CurrentUser() ? CurrentUser()->Id() : 0);
    SaveWorkOrder();
}

void frmAddWorkOrder::lvJobCards_DblClick()
{
    // A double-click obeys the same lock as the button it stands for.
    if (btnDisplay->isEnabled())
        btnDisplay_Click();
}

} // namespace qb
