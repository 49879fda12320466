// The tender panel of the account receipt window: the tenders and their fields, the cash-book
// entry type, the payment received and whether its unallocated part goes back as change.

#include "pos/windows/frmPOSSplitPayments.h"

#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/BranchDetails.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/Lookups.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "pos/SaleTender.h"
#include "pos/windows/CashbookEntryPick.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

void frmPOSSplitPayments::FillPaymentTypes()
{
    // The customer is the window's, so there is no Account tender.
    cboPaymentType->clear();
    QStringList tenders = SaleTender::PaymentTypes();
    tenders.removeAll(u"Account"_s);
    cboPaymentType->addItems(tenders);
}

void frmPOSSplitPayments::FillCreditCardTypes()
{
    cboCCType->clear();
    cboCCType->addItems(SaleTender::CreditCardTypes());
}

void frmPOSSplitPayments::FillBankTypes()
{
    cboBankType->clear();
    cboBankType->addItems(SaleTender::BankTypes());
}

void frmPOSSplitPayments::ResetTenderPanel()
{
    cboPaymentType->setCurrentIndex(0);
    cboCCType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
    dpPaymentDate->setDate(clock::today());
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    chkChange->setChecked(false);
    for (TextBox* b : {txtUnallocatedAmount, txtPaymentReceived, txtChange, txtPaymentDue})
        b->setText(u"0.00"_s);
}

void frmPOSSplitPayments::cboPaymentType_Click()
{
    lblCBET->setText(u"0"_s);
    lblCBAccount->clear();
    lblCBDescription->clear();
    const auto t = static_cast<Tender>(cboPaymentType->currentIndex());
    const bool numbered = t == Tender::CreditCard || t == Tender::Cheque || t == Tender::BankTransfer;
    lblPaymentNumber1->setVisible(numbered);
    txtPaymentNumber1->setVisible(numbered);
    lblPaymentNumber2->setVisible(t == Tender::CreditCard || t == Tender::BankTransfer);
    txtPaymentNumber2->setVisible(false);
    cboCCType->setVisible(t == Tender::CreditCard);
    cboBankType->setVisible(t == Tender::BankTransfer);
    switch (t) {
    case Tender::CreditCard:
        lblPaymentNumber1->setText(u"Credit Card Number :"_s);
        lblPaymentNumber2->setText(u"Credit Card Type :"_s);
        break;
    case Tender::Cheque:
        lblPaymentNumber1->setText(u"Cheque Number :"_s);
        break;
    case Tender::BankTransfer:
        lblPaymentNumber1->setText(u"Bank Account Number :"_s);
        lblPaymentNumber2->setText(u"Bank Type :"_s);
        break;
    default:
        break;
    }
    if (PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface())
        ShowDefaultCashbookEntryType(cboPaymentType->currentIndex());
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cboCCType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
}

void frmPOSSplitPayments::ShowDefaultCashbookEntryType(int tender)
{
    if (tender < 0 || tender > 3)
        return;
    const std::int16_t entryType = SaleTender::DefaultCashbookEntryType(static_cast<Tender>(tender), CurrentBranchDetails());
    lblCBET->setText(QString::number(entryType));
    try {
        const CashbookEntryTexts texts = SaleTender::CashbookEntryTypeTexts(entryType);
        lblCBDescription->setText(texts.description);
        lblCBAccount->setText(texts.account);
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(error ? error->description() : QString::fromUtf8(e.what()), ui::vbCritical,
                             u"Quellbay"_s);
    }
}

void frmPOSSplitPayments::btnCBETSelect_Click()
{
    const std::optional<CashbookEntryChoice> chosen = PickReceiptCashbookEntryType(this);
    if (!chosen)
        return;
    lblCBET->setText(chosen->code);
    lblCBAccount->setText(chosen->account);
    lblCBDescription->setText(chosen->description);
}

void frmPOSSplitPayments::txtPaymentReceived_GotFocus()
{
    // Entering the payment box starts the allocation over.
    ClearAllocations();
    ClearRowDisplay();
    ShowDocumentRows(0, 0);
    ShowAllocationTotals();
    SelectAllText(*txtPaymentReceived);
}

bool frmPOSSplitPayments::txtPaymentReceived_Validate() { return ValidateNumberBox(*txtPaymentReceived); }

void frmPOSSplitPayments::txtPaymentReceived_Change()
{
    const std::optional<Currency> typed = Currency::parse(txtPaymentReceived->text().trimmed());
    const QString shown = typed ? typed->toFixed(2) : txtPaymentReceived->text();
    (chkChange->isChecked() ? txtChange : txtPaymentRemain)->setText(shown);
    if (!radManualAllocation->isChecked()) {
        radManualAllocation->setChecked(true);
        radManualAllocation_Click();
    }
}

void frmPOSSplitPayments::chkChange_Click() { ShowAllocationTotals(); }

} // namespace qb
