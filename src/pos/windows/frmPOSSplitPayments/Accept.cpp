// Accepting an account receipt: the checks and the question, the one save of every document and
// update, then the slip, the cash drawer and the change message.

#include "pos/windows/frmPOSSplitPayments.h"
#include "pos/TypedAmount.h"

#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "pos/ReceiptSlip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The window's boxes are gathered into one AccountReceiptInput, which both the change decision and
// the save work from. Until the save succeeds, each way out of btnAccept_Click leaves the window
// open with Accept enabled for another try. Once it has succeeded the receipt stands, so a failing
// slip is reported and the run goes on to the drawer, the change message and hiding the window.
// The saved number has to reach mstrReceiptNumber before the slip is printed, because
// PrintReceiptSlip reads it from there.
const QString Title = u"Quellbay"_s;

} // namespace

void frmPOSSplitPayments::reportError(const std::exception& e)
{
    // An Error carries its own description; for other exceptions the cast gives null and what() is
    // read as UTF-8.
    const auto* error = dynamic_cast<const Error*>(&e);
    ui::prompts().msgBox(error ? error->description() : QString::fromUtf8(e.what()), ui::vbCritical, Title);
}

// Reads the controls afresh on each call, so a call made after a box has changed sees the new
// value. btnAccept_Click depends on this when it ticks chkChange between its two calls.
AccountReceiptInput frmPOSSplitPayments::receiptInput() const
{
    AccountReceiptInput in;
    in.ClientCode = ClientCode;
    in.Rows = m_documents.rows();
    in.Count = m_documents.count();
    // The tender is the position in the list, not its text, so the order of the entries in
    // cboPaymentType matters; it is -1 when nothing is selected.
    in.Tender = cboPaymentType->currentIndex();
    in.PaymentNumber = txtPaymentNumber1->text();
    in.CardType = cboCCType->currentText();
    in.BankType = cboBankType->currentText();
    // The entry type is taken from the label's text; text that is no number gives 0.
    in.CashbookEntryType = static_cast<std::int16_t>(lblCBET->text().toInt());
    in.PaymentDate = DateTime::fromDate(dpPaymentDate->date());
    in.PaymentReceived = TypedAmount(txtPaymentReceived->text());
    in.PaymentRemain = TypedAmount(txtPaymentRemain->text());
    in.UnallocatedRemain = TypedAmount(txtUnallocatedRemain->text());
    in.Change = chkChange->isChecked();
    return in;
}

void frmPOSSplitPayments::btnAccept_Click()
{
    // Zero passes: 0.00 goes on to the question, -0.01 is stopped here.
    if (TypedAmount(txtPaymentReceived->text()) < Currency()) {
        ui::prompts().msgBox(u"Payment Received less than zero!"_s, ui::vbExclamation, Title);
        return;
    }
    if (ui::prompts().msgBox(u"Would you like to proceed with the processing?"_s, ui::vbYesNo | ui::vbQuestion, Title) !=
        ui::vbYes)
        return;
    // Stays off while the receipt is processed so that a second click cannot start another save;
    // the returns below must switch it on again.
    btnAccept->setEnabled(false);
    if (!DateInFinancialYear(DateTime::fromDate(dpPaymentDate->date()))) {
        btnAccept->setEnabled(true);
        ui::prompts().msgBox(u"The Payment Date is out of period."_s, ui::vbExclamation, u"Date out of period"_s);
        return;
    }
    // A customer who still has funds gets the rest of a new payment back as change, unless the
    // company lets it be kept.
    const bool overrideChange = Parameters() && Parameters()->OverrideAccPaymentChange();
    if (AccountReceipt::RestGoesBackAsChange(receiptInput(), overrideChange)) {
        // setChecked does not raise clicked, so the handler has to be called by hand for the tick
        // to take effect.
        chkChange->setChecked(true);
        chkChange_Click();
    }
    AccountReceiptResult saved;
    try {
        // The input is built again rather than reused, so that the save sees the change box as it
        // now stands.
        saved = AccountReceipt::Save(receiptInput());
    } catch (const std::exception& e) {
        // Nothing of the receipt was stored: the window stays open for another try.
        reportError(e);
        btnAccept->setEnabled(true);
        return;
    }
    if (!saved.Refusal.isEmpty()) {
        // Nothing was stored; the message says what to do before trying again.
        ui::prompts().msgBox(saved.Refusal, ui::vbExclamation, Title);
        btnAccept->setEnabled(true);
        return;
    }
    mstrReceiptNumber = saved.ReceiptNumber;
    mlngUnallocatedTransId = saved.UnallocatedTransId;
    // Without a receipt number there is neither a slip nor a drawer kick, but the change message
    // and the closing still follow.
    if (!mstrReceiptNumber.isEmpty()) {
        // This has its own try because the receipt is already stored: a printing error must not
        // look like a failed save or keep the drawer shut.
        try {
            PrintReceiptSlip();
        } catch (const std::exception& e) {
            reportError(e);
        }
        if (CurrentUser())
            CurrentUser()->Kick();
    }
    if (chkChange->isChecked())
        ui::prompts().msgBox((Captions() ? Captions()->CustomerCaption() : QString()) + u" change : "_s +
                                 TypedAmount(txtChange->text()).toFixed(2),
                             ui::vbInformation, Title);
    btnAccept->setEnabled(true);
    hide();
}

void frmPOSSplitPayments::PrintReceiptSlip()
{
    ReceiptSlipTexts t;
    t.ClientCode = ClientCode;
    t.ClientDescription = ClientDescription;
    t.CashbookDescription = lblCBDescription->text();
    t.PaymentTypeText = cboPaymentType->currentText();
    t.PaymentDue = txtPaymentDue->text();
    t.PaymentReceived = txtPaymentReceived->text();
    t.Change = txtChange->text();
    t.PaymentDate = dpPaymentDate->date();
    t.ReceiptNumber = mstrReceiptNumber;
    // The qb:: is needed: inside the class the plain name finds this method, which hides the free
    // function that prints.
    qb::PrintReceiptSlip(t, cboPrinter->currentText());
}

} // namespace qb
