// The credit note of a selected invoice, which returns the work order to the workshop, and the
// buttons that print the work order's documents.

#include "workorders/windows/frmAddWorkOrder/frmAddWorkOrder.h"

#include "controls/ComboBox.h"
#include "controls/ListView.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modGeneral/SignIn.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "workorders/windows/WorkOrderSupplierTexts.h"
#include "workorders/WorkOrderCreditReset.h"
#include "workorders/WorkOrderDocuments.h"
#include "workorders/WorkOrderInvoiceSlips.h"
#include "workorders/WorkOrderQuotationSlips.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/crWOConsolidatedInvoice.h"
#include "workorders/windows/WorkOrderCreditNoteInstall.h"

#include <QLabel>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

void inform(const QString& text) { ui::prompts().msgBox(text, ui::vbInformation, Title); }

// Without loaded parameters this is false, and the standard slips are printed.
bool ghanaVAT() { return Parameters() && Parameters()->UseGhanaVAT(); }

} // namespace

// Reads the document number from the first column of the selected row. The result is 0 when no row
// is selected and also when the text is not a number, as toInt gives 0 then; " 1042 " gives 1042.
std::int32_t frmAddWorkOrder::selectedDocumentId() const
{
    const ListItem* row = lvJobCards->SelectedItem();
    return row ? row->Text().trimmed().toInt() : 0;
}

// Copies the status, the completion time and the totals from the work order to the window. The
// credit note code runs it after the reset and again after an undo, so the labels follow the
// object both times.
void frmAddWorkOrder::showCreditFigures()
{
    const clsWorkOrder& wo = *m_workOrder;
    lblStatus->setText(wo.Status());
    dpTimeEnd->setTime(wo.CompletedTime().time());
    lblProgressTotal->setText(wo.TotalAmount().toFixed(2));
    lblProgressTax->setText(wo.TaxAmount().toFixed(2));
    lblProgressDiscount->setText(wo.DiscountAmount().toFixed(2));
    lblInvoiceDiscount->setText(wo.InvoiceDiscount().toFixed(2));
    lblInvoiceTax->setText(wo.InvoiceTax().toFixed(2));
    lblInvAmount->setText(wo.InvoiceAmount().toFixed(2));
}

// Checks the selection and the shift, lets the credit note window do the crediting, and then
// returns the work order to the workshop in a transaction of its own. The checks run from the
// cheapest to those that need the document's number, and each one ends the method with its
// message.
void frmAddWorkOrder::btnCreditNote_Click()
{
    if (lvJobCards->ListItemCount() == 0) {
        inform(u"Not invoiced"_s);
        return;
    }
    const std::int32_t id = selectedDocumentId();
    if (id == 0) {
        inform(u"Please select Invoice from list."_s);
        return;
    }
    if (WorkOrderCreditReset::IsCreditNote(id)) {
        inform(u"Credit Note Selected"_s);
        return;
    }
    if (WorkOrderCreditReset::CreditNoteExists(id)) {
        inform(u"Credit Note already generated"_s);
        return;
    }
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    // A missing user counts as an empty shift number.
    if (!IsShiftOpen(CurrentUser() ? CurrentUser()->ShiftNumber() : QString())) {
        ui::prompts().msgBox(
            u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s,
            ui::vbExclamation, Title);
        return;
    }
    clsWorkOrder& wo = *m_workOrder;
    // This is a reminder and does not stop the credit note.
    if (wo.LastJobNumber() > 1)
        ui::prompts().msgBox(u"A Credit Note must be created for ALL Invoices!"_s, ui::vbExclamation, Title);
    WorkOrderCreditNoteRequest request;
    request.ClientCode = wo.CustCode();
    request.ClientDescription = wo.CustomerDescription();
    request.TransID = id;
    // With no opener installed the request keeps its default CancelTrans of true, and the method
    // ends below without changing the work order.
    if (workOrderCreditNote())
        workOrderCreditNote()(request);
    if (request.CancelTrans)
        return;
    // The return to the workshop is stored whole or not at all; on a failure the work order
    // stays as the credit note left it.
    const clsWorkOrder before = wo;
    // Stays false both when SaveWorkOrder refuses and when an Error is thrown, so one branch below
    // handles the two cases.
    bool saved = false;
    try {
        db::TransactionGuard guard(CompanyConnection());
        WorkOrderCreditReset::ReturnToWorkshop(wo);
        // The labels are brought up to date before SaveWorkOrder runs, so window and object agree
        // at the time of saving.
        showCreditFigures();
        WorkOrderCreditReset::ClearLineInvoices(wo.WONumber());
        saved = SaveWorkOrder();
        if (saved)
            guard.commit();
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, Title);
    }
    if (!saved) {
        // Abandoning the transaction does not touch the object in memory, so the copy is put back.
        // Assigning into the same object keeps m_workOrder pointing at it.
        wo = before;
        showCreditFigures();
    }
    // Runs after success and failure alike, since the credit note itself was already saved by its
    // window and belongs in the list.
    LoadTransactions();
}

WorkOrderSupplierTexts frmAddWorkOrder::supplierTexts() const { return SupplierTextsOf(*m_workOrder); }

// The shared check of the two invoice buttons. An empty list and a row without a document number
// get different messages. Credit notes pass, because the same buttons print them.
bool frmAddWorkOrder::invoiceChosen()
{
    if (lvJobCards->ListItemCount() == 0) {
        inform(u"Not invoiced"_s);
        return false;
    }
    if (selectedDocumentId() == 0) {
        inform(u"Internal. Not invoiced"_s);
        return false;
    }
    return true;
}

void frmAddWorkOrder::btnDisplay_Click()
{
    if (!invoiceChosen())
        return;
    if (ghanaVAT())
        WorkOrderSlips::PrintInvoiceDocumentGhanaVAT(documentContext(), selectedDocumentId());
    else
        WorkOrderSlips::PrintInvoiceDocument(documentContext(), selectedDocumentId());
}

void frmAddWorkOrder::btnInvoiceA4_Click()
{
    if (!invoiceChosen())
        return;
    // The number is never 0 here, so the report does not fall back to the first document of the
    // work order.
    PrintWOConsolidatedInvoice(*m_workOrder, selectedDocumentId(), cboReportPrinter->currentText());
}

void frmAddWorkOrder::btnDisplayJobCard_Click()
{
    if (lvJobCards->ListItemCount() == 0) {
        ui::prompts().msgBox(u"No Transactions to display"_s, ui::vbExclamation, u"Select Transaction"_s);
        return;
    }
    if (WorkOrderCreditReset::IsCreditNote(selectedDocumentId())) {
        inform(u"Credit Note Selected"_s);
        return;
    }
    const ListItem* row = lvJobCards->SelectedItem();
    // Column 6 supplies the job and column 3 the invoice number. Without a selected row the job is
    // 0 and the invoice number empty.
    const std::int32_t job = row ? row->SubItems(6).trimmed().toInt() : 0;
    const QString invoice = row ? row->SubItems(3).trimmed() : QString();
    PrintJobCardA4(*m_workOrder, job, invoice, supplierTexts(), cboReportPrinter->currentText());
}

void frmAddWorkOrder::btnDisplayCurrentJobCard_Click()
{
    // A work order that has no number yet prints nothing and shows no message.
    if (m_workOrder->WONumber() == 0)
        return;
    PrintOpenJobCardA4(*m_workOrder, supplierTexts(), cboReportPrinter->currentText());
}

void frmAddWorkOrder::btnDisplayWorkOrder_Click()
{
    if (m_workOrder->WONumber() == 0)
        return;
    PrintWorkOrderA4(*m_workOrder, supplierTexts(), cboReportPrinter->currentText());
}

void frmAddWorkOrder::btnDisplayQuotation_Click()
{
    if (ghanaVAT())
        PrintQuotationGhanaVAT(documentContext());
    else
        PrintQuotation(documentContext());
}

void frmAddWorkOrder::btnQuotationA4_Click()
{
    // The job number comes from the label as shown; an empty label gives 0.
    PrintWOQuotation(*m_workOrder, lblCurrentJob->text().trimmed().toInt(), cboReportPrinter->currentText());
}

} // namespace qb
