/*
 * Takes a receipt back from the till, adding two options to the reversal window it derives from: a
 * plain payment reversal and an un-apply choice that only shows a message. PickReceipt chooses the
 * receipt and ReverseReceipt does the work; after a success the window returns to its starting
 * option, ready for another receipt. Form_Load sets the starting state and comes before the first
 * search.
 */
#include "pos/windows/frmPOSNegativeReceipts.h"

#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

frmPOSNegativeReceipts::frmPOSNegativeReceipts(QWidget* parent)
    : ReceiptReversalWindow(parent, u"Contract/POS Payment Reversal"_s)
{
    setObjectName(u"frmPOSNegativeReceipts"_s);
    AddOption(radResPayment, u"radResPayment"_s, u"Contract/POS Payment Reversal"_s);
    AddOption(radResDeposit, u"radResDeposit"_s, u"Un-apply Deposit"_s);
    radResPayment->setChecked(true);
    connect(radResPayment, &QRadioButton::clicked, this, [this] { radResPayment_Click(); });
    connect(radResDeposit, &QRadioButton::clicked, this, [this] { radResDeposit_Click(); });
    connect(radResOverpayment, &QRadioButton::clicked, this, [this] { radResOverpayment_Click(); });
    connect(btnSearchBrowse, &QPushButton::clicked, this, [this] { btnSearchBrowse_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
}

QString frmPOSNegativeReceipts::UnapplyDepositMessage()
{
    return u"Un-apply Deposit does not post a reversal: nothing was written. Choose another option to take "
           u"the receipt back."_s;
}

void frmPOSNegativeReceipts::Form_Load()
{
    dpPaymentReversalDate->setDate(clock::today());
    btnAccept->setEnabled(false);
    txtOverpayment->setEnabled(false);
    EnableReversalOptions(false);
    LoadPrinterChoices();
    InitialiseWindowLayout();
}

void frmPOSNegativeReceipts::EnableReversalOptions(bool enable)
{
    radResPayment->setEnabled(enable);
    ReceiptReversalWindow::EnableReversalOptions(enable);
}

// No contract number is passed, so the list is not narrowed to one contract.
void frmPOSNegativeReceipts::btnSearchBrowse_Click() { PickReceipt(u"ListReceipts"_s, std::nullopt); }

void frmPOSNegativeReceipts::radResPayment_Click()
{
    txtOverpayment->setEnabled(false);
    ClearReversalFields();
}

void frmPOSNegativeReceipts::radResDeposit_Click() { radResPayment_Click(); }

void frmPOSNegativeReceipts::radResOverpayment_Click() { OverpaymentOptionChosen(); }

// ReceiptReversal answers with the text of its refusal; an empty text means the reversal may go
// on.
bool frmPOSNegativeReceipts::CheckXeroOverpayments()
{
    const QString refusal = ReceiptReversal::CheckXeroOverpayments(ReceiptRows());
    if (refusal.isEmpty())
        return true;
    ui::prompts().msgBox(refusal, ui::vbExclamation, u"Quellbay"_s);
    return false;
}

void frmPOSNegativeReceipts::btnAccept_Click()
{
    // Un-applying a deposit has no posting of its own.
    if (radResDeposit->isChecked()) {
        ui::prompts().msgBox(UnapplyDepositMessage(), ui::vbInformation, u"Quellbay"_s);
        return;
    }
    // The check is passed in as a callable for ReverseReceipt to run. Without the Xero interface
    // it passes at once, because the left side of the || already decides. On false the receipt and
    // entries stay as they are.
    if (!ReverseReceipt(radResOverpayment->isChecked(), [this] { return !XeroInterface() || CheckXeroOverpayments(); }))
        return;
    EnableReversalOptions(false);
    ClearReversalFields();
    if (!radResPayment->isChecked()) {
        radResPayment->setChecked(true);
        // Called by hand, since setChecked does not emit clicked.
        radResPayment_Click();
    }
    ClearReceipt();
    ui::prompts().msgBox(u"Payment Reversal Created Successfully."_s, ui::vbInformation, u"Successful"_s);
}

} // namespace qb
