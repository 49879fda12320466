#include "pos/windows/frmPOSDepositRefund.h"

#include "controls/TextBox.h"
#include "core/clsUser.h"
#include "platform/ui/Prompts.h"
#include "pos/ContractDepositReceipt.h"
#include "pos/CounterReceiptSlips.h"
#include "pos/windows/TillTenderPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const QString Title = u"Quellbay"_s;
}

frmPOSDepositRefund::frmPOSDepositRefund(QWidget* parent) : frmPOSDeposits(parent)
{
    setObjectName(u"frmPOSDepositRefund"_s);
    setWindowTitle(u"Deposit Refund"_s);
}

void frmPOSDepositRefund::Form_Load()
{
    frmPOSDeposits::Form_Load();
    m_receiptDocumentNumber.clear();
    // The counter takes the tender alone: no cash-book entry type.
    tender->ShowCashbookFrame(false);
}

void frmPOSDepositRefund::btnAccept_Click()
{
    btnAccept->setEnabled(false);
    tender->txtPaymentReceived_Validate();

    TillPaymentInput in;
    in.CustomerText = txtCustomerDescription2->text();
    in.ContractNumber = txtSearchNumber1->text().toInt();
    in.BookingNumber = SelectedNumber();
    tender->FillPaymentInput(in);
    in.Tender.CashbookEntryType = 0;
    DepositReceiptResult result;
    if (!CounterReceiptSaved(*this, *btnAccept, [&] { result = ContractDepositReceipt::SaveDepositReceipt(in); },
                             result)) {
        if (!result.Refusal.isEmpty() && SelectedNumber() != 0)
            ShowDeposit();
        return;
    }
    m_receiptDocumentNumber = result.DocumentNumber;
    // The change as the deposit stood when it was saved.
    tender->txtChange->setText(result.Change.toFixed(2));
    if (CurrentUser())
        CurrentUser()->Kick();
    PrintDepositReceipt();
    ui::prompts().msgBox(DepositPayment::ChangeMessage(tender->txtChange->text()), ui::vbInformation, Title);
    btnReset_Click();
    if (DepositFromContract)
        hide();
}

void frmPOSDepositRefund::PrintDepositReceipt()
{
    DepositSlipTexts t;
    t.CustomerText = txtCustomerDescription2->text();
    t.DepositBooking = SelectedNumber();
    t.Tender = tender->SlipTender();
    t.Tender.CashbookDescription.clear();
    t.PaymentDue = tender->txtPaymentDue->text();
    t.PaymentReceived = tender->txtPaymentReceived->text();
    t.Change = tender->txtChange->text();
    t.PaymentDate = tender->dpPaymentDate->date();
    t.ShiftNumber = CurrentShiftNumber();
    t.DocumentNumber = m_receiptDocumentNumber;
    try {
        qb::PrintDepositReceipt(t, cboPrinter->currentText());
    } catch (const std::exception& e) {
        ReportTillError(e);
    }
}

} // namespace qb
