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
#include "pos/SaleTender.h"
#include "pos/windows/TenderPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

// cboPaymentType_Click casts the list position straight to Tender, so the names left after the
// removal must stand in the order of that enum.
void frmPOSSplitPayments::FillPaymentTypes()
{
    // The customer is the window's, so there is no Account tender.
    QStringList tenders = SaleTender::PaymentTypes();
    tenders.removeAll(u"Account"_s);
    FillTenderList(*cboPaymentType, tenders);
}

void frmPOSSplitPayments::FillCreditCardTypes()
{
    FillTenderList(*cboCCType, SaleTender::CreditCardTypes());
}

void frmPOSSplitPayments::FillBankTypes()
{
    FillTenderList(*cboBankType, SaleTender::BankTypes());
}

// Also zeroes the unallocated amount and the payment due, so call it before those are loaded, as
// Form_Load does.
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
    // Cleared first, so that the entry type stays 0 with no account when the cash book is off or
    // the tender has no default.
    lblCBET->setText(u"0"_s);
    lblCBAccount->clear();
    lblCBDescription->clear();
    const auto t = static_cast<Tender>(cboPaymentType->currentIndex());
    ShowTenderFields(t, {lblPaymentNumber1, txtPaymentNumber1, lblPaymentNumber2, cboCCType, cboBankType});
    // Hidden after ShowTenderFields has set up the fields, so the second number box stays hidden
    // for every tender.
    txtPaymentNumber2->setVisible(false);
    if (PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface())
        ShowDefaultCashbookEntryType(cboPaymentType->currentIndex());
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cboCCType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
}

// Covers list positions 0 to 3. Others, including the -1 of an empty selection, leave the cleared
// labels as they are.
void frmPOSSplitPayments::ShowDefaultCashbookEntryType(int tender)
{
    if (tender < 0 || tender > 3)
        return;
    const std::int16_t entryType = SaleTender::DefaultCashbookEntryType(static_cast<Tender>(tender), CurrentBranchDetails());
    // Set before the lookup: if that throws, the error is reported and the code remains, with the
    // description and account still blank from cboPaymentType_Click.
    lblCBET->setText(QString::number(entryType));
    try {
        const CashbookEntryTexts texts = SaleTender::CashbookEntryTypeTexts(entryType);
        lblCBDescription->setText(texts.description);
        lblCBAccount->setText(texts.account);
    } catch (const std::exception& e) {
        reportError(e);
    }
}

void frmPOSSplitPayments::btnCBETSelect_Click()
{
    const std::optional<CashbookEntryChoice> chosen = PickReceiptCashbookEntryType(this);
    // Leaving the picker without a choice keeps the entry type already shown.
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

// Mirrors the typed amount into the change box or the remaining box, depending on chkChange.
// Typing 12.5 shows 12.50 there; text that does not parse is copied as typed. The payment box
// itself is not rewritten, so typing is not disturbed.
void frmPOSSplitPayments::txtPaymentReceived_Change()
{
    const std::optional<Currency> typed = Currency::parse(txtPaymentReceived->text().trimmed());
    const QString shown = typed ? typed->toFixed(2) : txtPaymentReceived->text();
    (chkChange->isChecked() ? txtChange : txtPaymentRemain)->setText(shown);
    // A new amount ends any automatic allocation. The test keeps the manual handler from running
    // again at each keystroke.
    if (!radManualAllocation->isChecked()) {
        radManualAllocation->setChecked(true);
        radManualAllocation_Click();
    }
}

void frmPOSSplitPayments::chkChange_Click() { ShowAllocationTotals(); }

} // namespace qb
