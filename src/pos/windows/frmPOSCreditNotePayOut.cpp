/*
 * Pays out to a customer what is still open on one of their credit notes. The choices of customer,
 * credit note and linked invoice are kept in m_payout, and the tender with its cash-book entry in
 * m_tender; the controls show both. Form_Load prepares the tender and goes straight on to the
 * choice of customer, which leads to the choice of credit note. Accept then saves the payout and
 * prints a slip. A link to an invoice chosen on the way is written even when the payout itself is
 * called off in accept. Once shown, the window closes itself if the user has no open shift.
 */
#include "pos/windows/frmPOSCreditNotePayOut.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/ReportedLoad.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/BranchDetails.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "pos/windows/TenderPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
const QString Zero = u"0.00"_s;

using controls::namedLabel;
QLabel* label(QWidget* parent, const QString& name, const QString& text = {}) { return namedLabel(parent, name, text); }
QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    return controls::plainButton(parent, name, caption);
}

// Blank or non-numeric text counts as zero, so list columns and boxes can be read without a check
// beforehand.
Currency amountOf(const QString& text)
{
    const Variant v(text.trimmed());
    return !text.trimmed().isEmpty() && v.isNumeric() ? v.toCurrency() : Currency();
}

int ask(const QString& text) { return ui::prompts().msgBox(text, ui::vbYesNo | ui::vbQuestion, Title); }

} // namespace

// Builds and connects the controls; the lists, the user and the cash-book setting come with
// Form_Load.
frmPOSCreditNotePayOut::frmPOSCreditNotePayOut(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPOSCreditNotePayOut"_s);
    setModal(true);
    setWindowTitle(u"Credit Note Payout"_s);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    btnSelectCustomer = button(this, u"btnSelectCustomer"_s, u"Select Customer"_s);
    lblCustomerDescription = label(this, u"lblCustomerDescription"_s);
    top->addWidget(btnSelectCustomer, 0, 0);
    top->addWidget(lblCustomerDescription, 0, 1);
    btnSelect = button(this, u"btnSelect"_s, u"Select Credit Note"_s);
    top->addWidget(btnSelect, 1, 0);
    auto* number = new QHBoxLayout;
    number->addWidget(label(this, u"lblCNNumberH"_s, u"Credit Note :"_s));
    lblCNNumber = label(this, u"lblCNNumber"_s);
    number->addWidget(lblCNNumber, 1);
    top->addLayout(number, 1, 1);
    top->addWidget(label(this, u"lblPaymentDue"_s, u"AVAILABLE  FOR  PAYOUT"_s), 2, 0);
    txtAvailable = new TextBox(this);
    txtAvailable->setObjectName(u"txtAvailable"_s);
    txtAvailable->setReadOnly(true);
    txtAvailable->setAlignment(Qt::AlignRight);
    top->addWidget(txtAvailable, 2, 1);
    top->addWidget(label(this, u"lblPaymentReceived"_s, u"Payout Amount :"_s), 3, 0);
    txtPayoutAmount = new TextBox(this);
    txtPayoutAmount->setObjectName(u"txtPayoutAmount"_s);
    txtPayoutAmount->setAlignment(Qt::AlignRight);
    top->addWidget(txtPayoutAmount, 3, 1);
    top->setColumnStretch(1, 1);
    layout->addLayout(top);

    QGridLayout* pay = AddCreditNoteTenderPanel(this, *this, false, 0);
    // The tender panel is shared with the credit note window, so its captions are reworded here.
    // They are found by object name, and a label that is not found is passed over.
    if (auto* h = frameBottomPanel->findChild<QLabel*>(u"lblPaymentTypeH"_s))
        h->setText(u"Payout Type :"_s);
    if (auto* h = frameBottomPanel->findChild<QLabel*>(u"lblPaymentDateH"_s))
        h->setText(u"Payout Date :"_s);
    (void)pay;
    layout->addWidget(frameBottomPanel);

    // The cash-book frame is built in any case. Form_Load decides whether it is seen.
    AddRefundCashbookFrame(this, *this);
    layout->addWidget(frameCashbook);

    auto* foot = new QGridLayout;
    foot->addWidget(label(this, u"lblPrint"_s, u"Print to :"_s), 0, 0);
    cboPOSPrinter = new QComboBox(this);
    cboPOSPrinter->setObjectName(u"cboPOSPrinter"_s);
    foot->addWidget(cboPOSPrinter, 0, 1);
    foot->addWidget(label(this, u"lblUser"_s, u"User :"_s), 1, 0);
    lblUserName = label(this, u"lblUserName"_s);
    foot->addWidget(lblUserName, 1, 1);
    foot->addWidget(label(this, u"lblShift"_s, u"Shift #:"_s), 2, 0);
    lblShiftNum = label(this, u"lblShiftNum"_s);
    foot->addWidget(lblShiftNum, 2, 1);
    foot->setColumnStretch(1, 1);
    layout->addLayout(foot);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAccept = button(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = button(this, u"btnCancel"_s, u"Cancel"_s);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    setTabOrder(txtPayoutAmount, cboPaymentType);
    txtPayoutAmount->setFocus();

    connect(btnSelectCustomer, &QPushButton::clicked, this, [this] { btnSelectCustomer_Click(); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelect_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnCBETSelect, &QPushButton::clicked, this, [this] { btnCBETSelect_Click(); });
    connect(cboPaymentType, &QComboBox::currentIndexChanged, this, [this] { cboPaymentType_Click(); });
    // Follows typing only, so the handler can put 0.00 into the box without calling itself.
    connect(txtPayoutAmount, &QLineEdit::textEdited, this, [this] { txtPayoutAmount_Change(); });
    txtPayoutAmount->onGotFocus = [this] { SelectAllText(*txtPayoutAmount); };
    txtPayoutAmount->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtPayoutAmount); };
    SetFirstSize(*this);
}

frmPOSCreditNotePayOut::~frmPOSCreditNotePayOut() = default;

// Fills the lists and ends by opening the customer browser, so the user may already be choosing
// before the window is shown. m_cashbook and m_tender are set before the payment types are added,
// because adding them moves the list's index and runs cboPaymentType_Click, which reads both.
void frmPOSCreditNotePayOut::Form_Load()
{
    const clsUser* user = CurrentUser().get();
    lblUserName->setText(user ? user->UserName() : QString());
    lblShiftNum->setText(user ? user->ShiftNumber() : QString());
    const PrinterChoices printers = POSPrinterChoices(WorkstationPrinters());
    cboPOSPrinter->clear();
    cboPOSPrinter->addItems(printers.Entries);
    cboPOSPrinter->setCurrentIndex(printers.Selected);
    cboBankType->clear();
    cboBankType->addItems(RefundTenderPanel::BankTypeTexts());
    cboCCType->clear();
    cboCCType->addItems(RefundTenderPanel::CardTypeTexts());
    // The cash book is used only when the parameters exist, ask for it, and the Xero interface is
    // off. If one of these fails, the frame and its button are hidden and no entry is looked up
    // for the tender.
    m_cashbook = PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface();
    // The branch gives each tender its cash-book entry type.
    m_tender = RefundTenderPanel::CreditNote(CurrentBranchDetails());
    cboPaymentType->clear();
    cboPaymentType->addItems(RefundTenderPanel::CreditNote().PaymentTypeTexts());
    dpPaymentDate->setDate(clock::today());
    frameCashbook->setVisible(m_cashbook);
    btnCBETSelect->setVisible(m_cashbook);
    btnSelectCustomer_Click();
}

// Returns true without a word when the signed-in user has an open shift. Otherwise, also with
// nobody signed in, it explains and returns false; closing the window is left to showEvent.
bool frmPOSCreditNotePayOut::Form_Activate()
{
    const clsUser* user = CurrentUser().get();
    if (user && IsShiftOpen(user->ShiftNumber()))
        return true;
    ui::prompts().msgBox(u"No shift has been opened.\n\nPlease consult your supervisor for further information."_s,
                         ui::vbExclamation, Title);
    return false;
}

void frmPOSCreditNotePayOut::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Put off until the event loop runs again, so the window is fully shown when the message
    // appears and reject can end a dialog that is already running.
    QTimer::singleShot(0, this, [this] {
        if (!Form_Activate())
            reject();
    });
}

// The tender's fields are set first, then its cash-book entry if the cash book is used, and
// ShowRefundTender brings the outcome to the controls. It runs last because it shows what the two
// steps before it left in m_tender.
void frmPOSCreditNotePayOut::cboPaymentType_Click()
{
    m_tender.ApplyPaymentType(cboPaymentType->currentIndex());
    if (m_cashbook)
        m_tender.ShowTenderCashbookEntry(cboPaymentType->currentIndex());
    ShowRefundTender(m_tender, *this, *this);
}

void frmPOSCreditNotePayOut::btnCBETSelect_Click() { PickRefundCashbookEntry(this, m_tender, *this); }

// Replaces blank or non-numeric text with 0.00 and selects it, so the next digit takes its place.
// Emptying the box and typing 5 gives 5, not 0.005.
void frmPOSCreditNotePayOut::txtPayoutAmount_Change()
{
    const QString t = txtPayoutAmount->text();
    if (t.trimmed().isEmpty() || !Variant(t.trimmed()).isNumeric()) {
        txtPayoutAmount->setText(Zero);
        SelectAllText(*txtPayoutAmount);
    }
}

// Clears the credit note, the amounts and the tender, on screen and in m_payout. The payment type
// handler is called directly because setting index 0 emits nothing when it is 0 already. The
// customer's label is left to the caller.
void frmPOSCreditNotePayOut::ResetPayoutSelection()
{
    cboPaymentType->setCurrentIndex(0);
    cboPaymentType_Click();
    dpPaymentDate->setDate(clock::today());
    txtPayoutAmount->setText(Zero);
    txtAvailable->setText(Zero);
    lblCNNumber->clear();
    m_payout.ResetPayoutSelection();
}

// Resets first, so a credit note or amount of the previous customer cannot stand beside the new
// one. The credit note list opens only if m_payout holds a customer at the end.
void frmPOSCreditNotePayOut::btnSelectCustomer_Click()
{
    ResetPayoutSelection();
    if (const auto& show = mainWindowTargets().showCustomerBrowser) {
        frmCustomersKestra browser(this);
        browser.Search = true;
        browser.EnableIsInactive = false;
        show(browser);
        if (!browser.Number.isEmpty()) {
            m_payout.ChooseCustomer(browser.Number, browser.Description);
            lblCustomerDescription->setText(browser.Number + u" - "_s + browser.Description);
        } else {
            lblCustomerDescription->clear();
        }
    }
    if (!m_payout.ClientCode.isEmpty())
        btnSelect_Click();
}

void frmPOSCreditNotePayOut::btnSelect_Click()
{
    ReportedLoad([this] { selectCreditNote(); });
}

void frmPOSCreditNotePayOut::showAvailable() { txtAvailable->setText(m_payout.AvailableAmount.toFixed(2)); }

// Asks for a credit note, hands its figures to m_payout and settles the question of an invoice
// link. Leaving the list without a choice keeps the credit note chosen before, but the payout
// amount is back at 0.00.
void frmPOSCreditNotePayOut::selectCreditNote()
{
    txtPayoutAmount->setText(Zero);
    if (m_payout.ClientCode.isEmpty()) {
        ui::prompts().msgBox(u"Please first select a Customer"_s, ui::vbExclamation, Title);
        return;
    }
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.CustomerCode = m_payout.ClientCode;
    pick.ItemType = u"POSCreditNotes"_s;
    pick.CustomerCode = m_payout.ClientCode;
    pick.ShowModal();
    if (pick.Code.isEmpty())
        return;
    const ListItem* row = pick.SelectedItem();
    if (!row)
        return;
    CreditNoteChoice choice;
    choice.Id = static_cast<std::int32_t>(pick.Code.toLong());
    choice.Number = row->SubItems(1);
    // The amounts and the link come from columns of the chosen row, which is why a code without a
    // row is not enough. A blank amount reads as zero, and so does a blank link.
    choice.Price1 = amountOf(row->SubItems(3));
    choice.Outstanding = amountOf(row->SubItems(5));
    choice.LinkTrans = row->SubItems(6).toInt();
    m_payout.ChooseCreditNote(choice);
    lblCNNumber->setText(choice.Number);
    if (m_payout.NeedsLinkQuestion()) {
        if (ask(u"Would you like to Link this Credit Note to an Invoice?"_s) == ui::vbYes) {
            frmSelectAgent invoices(this);
            invoices.Form_Load();
            invoices.CustomerCode = m_payout.ClientCode;
            invoices.ItemType = u"POSNotLinkedInvoices"_s;
            invoices.CustomerCode = m_payout.ClientCode;
            invoices.ShowModal();
            const ListItem* picked = invoices.Code.isEmpty() ? nullptr : invoices.SelectedItem();
            // Leaving the invoice list without a pick is passed on as invoice 0 with a zero
            // amount, so m_payout decides in one place what follows. Its refusals are shown one
            // after the other.
            const QStringList refusals =
                m_payout.ChooseLinkInvoice(picked ? static_cast<std::int32_t>(invoices.Code.toLong()) : 0,
                                           picked ? amountOf(picked->SubItems(3)) : Currency());
            for (const QString& m : refusals)
                ui::prompts().msgBox(m, ui::vbExclamation, Title);
        } else {
            m_payout.DeclineLink();
        }
    }
    // Comes after the link question because m_payout has to take in the answer before it is asked
    // for the available amount.
    showAvailable();
}

void frmPOSCreditNotePayOut::btnAccept_Click()
{
    ReportedLoad([this] { accept(); });
    // accept disables the button while it works and has several ways out. Enabling it here covers
    // them together.
    btnAccept->setEnabled(true);
}

// The amount is tested before the question, so an amount that is not allowed ends here without
// asking. The date is checked only after the user agrees. Both ways out still write a pending
// link, as the user settled that earlier and separately from the payout.
void frmPOSCreditNotePayOut::accept()
{
    const Currency payout = amountOf(txtPayoutAmount->text());
    const bool proceed = CreditNotePayout::PayoutAmountAllowed(payout, amountOf(txtAvailable->text())) &&
                         ask(u"Would you like to proceed with the processing?"_s) == ui::vbYes;
    if (!proceed) {
        m_payout.WritePendingLink();
        return;
    }
    btnAccept->setEnabled(false);
    if (!DateInFinancialYear(DateTime::fromDate(dpPaymentDate->date()))) {
        m_payout.WritePendingLink();
        ui::prompts().msgBox(u"The Payment Date is out of period."_s, ui::vbExclamation, u"Date out of period"_s);
        return;
    }
    // Until now m_tender knows only the tender's type and cash-book entry. What was typed or
    // picked for it is copied over just before the save.
    m_tender.PaymentNumber = txtPaymentNumber1->text();
    m_tender.CardTypeText = cboCCType->currentText();
    m_tender.BankTypeText = cboBankType->currentText();
    m_tender.PaymentDate = DateTime::fromDate(dpPaymentDate->date());
    const SavedCreditNotePayout saved = m_payout.SaveCreditNotePayout(m_tender, payout);
    // A refusal means the credit note was paid out in the meantime. The entries stay on screen and
    // no slip is printed.
    if (saved.refused) {
        ui::prompts().msgBox(QStringView(CreditNotePaidMeanwhileMessage).toString(), ui::vbExclamation, Title);
        return;
    }
    if (!saved.PayoutNumber.isEmpty()) {
        // The slip takes its texts from the window, so it has to be printed before the amounts are
        // cleared below.
        CreditNotePayoutSlipTexts slip{saved.PayoutNumber,        m_payout.ClientCode,
                                       m_payout.ClientDescription, lblCBDescription->text(),
                                       cboPaymentType->currentText(), txtPayoutAmount->text(),
                                       dpPaymentDate->date()};
        PrintCreditNotePayoutSlip(slip, cboPOSPrinter->currentText());
        if (CurrentUser())
            CurrentUser()->Kick();
    }
    txtPayoutAmount->setText(Zero);
    txtAvailable->setText(Zero);
    lblCNNumber->clear();
}

void frmPOSCreditNotePayOut::btnCancel_Click()
{
    // An invoice link that is chosen but not yet written would be lost on closing, so the user has
    // to confirm. With no link pending the window closes at once.
    if (m_payout.LinkPending &&
        ask(u"Credit Note will not be linked to invoice. Would you like to proceed?"_s) != ui::vbYes)
        return;
    CancelTrans = true;
    hide();
    reject();
}

} // namespace qb
