// Payments against the work order and the reprint of its receipts.

#include "workorders/windows/frmAddWorkOrder/frmAddWorkOrder.h"

#include "controls/ComboBox.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "transactions/clsTransaction.h"
#include "workorders/WorkOrderPayment.h"
#include "workorders/WorkOrderReceiptSlips.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/windows/frmWorkOrderPayment.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

// Takes a payment against the work order and prints or reprints its receipt. The payment button
// checks the cashier and the shift, then ProcessPayment asks for the payment in a dialog, builds a
// transaction from the answers, records it and brings the labels up to date. The labels must be
// right before SaveWorkOrder runs, because the save reads the paid, due and status figures from
// them and not from the work order. Receipts are printed through the printer and header texts
// gathered here.
WorkOrderDocumentContext frmAddWorkOrder::documentContext() const
{
    return {m_workOrder, cboPOSPrinter->currentText(), txtOrderNum->text(), txtCustomerDesc->text()};
}

void frmAddWorkOrder::btnPayment_Click()
{
    const auto& user = CurrentUser();
    // In a cashier branch a missing user is refused as well as one who is not a cashier; in other
    // branches the test is passed over.
    if (UserBranchIsCashier() && !(user && user->IsCashier())) {
        ui::prompts().msgBox(u"Payment must be processed by the Cashier"_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    // The shift is stored before it is tested, and ProcessPayment reads it back from there for the
    // transaction. With no user it becomes empty, so the next check stops the payment.
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();
    if (CurrentShiftNumber().isEmpty()) {
        ui::prompts().msgBox(u"'"_s + (user ? user->UserName() : QString())
                                 + u"' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further "
                                   "information."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    ProcessPayment();
    // Runs after a cancelled or refused payment too, since ProcessPayment reports no outcome.
    LoadReceipts();
}

void frmAddWorkOrder::ProcessPayment()
{
    clsWorkOrder& wo = *m_workOrder;
    frmWorkOrderPayment dialog(this);
    // What is still due, rounded by way of its two-decimal text: 1150.00 invoiced less 400.00 paid
    // asks for 750.00.
    dialog.TotalDue = *Currency::parse((wo.InvoiceAmount() - wo.Payment()).toFixed(2));
    dialog.Form_Load();
    showModal(dialog);
    // A cancelled dialog leaves before anything is built or recorded.
    if (dialog.CancelTrans)
        return;
    WorkOrderPaymentAnswer answer;
    answer.PaymentType = dialog.PaymentType;
    answer.CBEntryType = dialog.CBEntryType;
    answer.CreditCardNumber = dialog.CreditCardNumber;
    answer.CreditCardType = dialog.CreditCardType;
    answer.ChequeNumber = dialog.ChequeNumber;
    answer.BankAccountNumber = dialog.BankAccountNumber;
    answer.BankType = dialog.BankType;
    answer.PaymentDate = dialog.PaymentDate;
    answer.totalPaid = dialog.totalPaid;
    answer.TotalChange = dialog.TotalChange;
    WorkOrderPaymentSource source;
    source.WONumber = wo.WONumber();
    source.CustCode = wo.CustCode();
    source.InvNum = wo.InvNum();
    source.OrderNum = txtOrderNum->text();
    source.ShiftNumber = CurrentShiftNumber();
    // Branch 0 stands for no signed-in user.
    source.BranchID = CurrentUser() ? CurrentUser()->BranchID() : 0;
    const std::unique_ptr<clsTransaction> document = BuildWorkOrderPayment(answer, source);
    const QString cashSales = PastelParameters() ? PastelParameters()->CashSalesAcc() : QString();
    WorkOrderReceipts receipts;
    // Used by both the recorded payment and the one found not due. The work order is refreshed
    // first, because the labels and the button are worked out from it.
    const auto showReceipts = [&](const WorkOrderReceipts& r) {
        wo.RefreshReceipts(r.Payment, r.PNNum, r.Status);
        lblPaid->setText(wo.Payment().toFixed(2));
        lblDue->setText((wo.InvoiceAmount() - wo.Payment()).toFixed(2));
        // The status label follows the row only for the cash sales account. The test for an empty
        // account keeps a blank customer code from matching an account that is not set.
        if (!cashSales.isEmpty() && wo.CustCode() == cashSales)
            lblStatus->setText(wo.Status());
        // A further payment is possible only while something is due on an External work order;
        // 750.00 invoiced and 750.00 paid turns the button off.
        btnPayment->setEnabled(wo.InvoiceAmount() - wo.Payment() > Currency()
                               && cboWOType->currentText() == WorkOrderType::External);
    };
    try {
        receipts = RecordWorkOrderPayment(*document, cashSales);
    } catch (const PaymentNotDue& e) {
        // The window shows what the row holds now, so that the user sees what is still due.
        showReceipts(e.receipts);
        ui::prompts().msgBox(e.message(), ui::vbExclamation, u"Quellbay"_s);
        return;
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, u"Quellbay"_s);
        return;
    }
    showReceipts(receipts);
    // Must follow showReceipts: the save copies lblPaid back into the work order and derives the
    // status from lblStatus and lblDue.
    SaveWorkOrder();
    // The dialog's TotalDue is the amount due before this payment, so the slip shows due, paid and
    // change as the user saw them.
    PrintReceipt(documentContext(), document->DocumentNum(), PaymentKindText(answer.PaymentType), dialog.CBDescription,
                 dialog.TotalDue, dialog.totalPaid, dialog.TotalChange, dialog.PaymentDate);
}

void frmAddWorkOrder::btnReceipt_Click()
{
    // No selection is passed on as an empty text, beside a flag telling whether the list has rows
    // at all.
    const ListItem* selected = lvReceipt->SelectedItem();
    PrintSelectedReceipt(documentContext(), lvReceipt->ListItemCount() > 0, selected ? selected->Text() : QString());
}

} // namespace qb
