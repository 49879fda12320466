// The hire contract window's payment tab: the till buttons, the deposit refund and the refund due
// paid out, the totals rebuilt from the documents and the refund receipts.
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractDepositStages.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractPayouts.h"
#include "contracts/ContractTotals.h"
#include "contracts/InvoiceLines.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "transactions/DataReport1.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kPaymentTitle = u"Quellbay"_s;

// After a globals reset no till window counts as installed until the openers are assigned again.
const globals::ResetRegistrar resetWindows([] { contractMoneyWindows() = ContractMoneyWindows(); });

// In a Qt dialog, an auto-default button can be pressed by the Enter key. Switching that off means
// a payout or payment button has to be chosen deliberately.
QPushButton* button(QWidget* parent, const QString& text, const char* name)
{
    auto* b = Named(new QPushButton(text, parent), name);
    b->setAutoDefault(false);
    return b;
}

// Text that is not numeric counts as zero, which the refund code reads as nothing to pay out.
// Numeric text is brought to two decimals by way of its fixed text form, so "-25.5" becomes
// -25.50.
Currency amountOfText(const QString& text)
{
    const Variant v(text);
    return v.isNumeric() ? Variant(v.toCurrency().toFixed(2)).toCurrency() : Currency();
}

// True only when the parameters are loaded, cash book payments are switched on and the Xero
// interface is not in use. The payout handlers pass it to the choice of tender.
bool cashBook() { return PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface(); }

void set(report::DataReport& r, const char16_t* name, const QString& text)
{
    r.object(QString::fromUtf16(name)).setCaption(text);
}
void hideAll(report::DataReport& r, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names)
        r.object(QString::fromUtf16(name)).visible = false;
}

// The header and the footer lines both refund slips share.
void slipFrame(report::DataReport& r, const QString& title)
{
    FillReceiptCompanyLines(r, u"Fax : "_s, u"VAT :"_s);
    set(r, u"lblTitle", title);
    r.Sections(u"ReportHeader"_s).height = 3435;
    r.object(u"Line1"_s).top = 3370;
    // The slips carry no detail rows. All their text is set as captions in the other sections, and
    // the callers attach an empty data source before printing.
    r.Sections(u"Detail"_s).visible = false;
    hideAll(r, {u"LineDetails"});
    set(r, u"lblCustTaxNumH", QString());
    set(r, u"lblCustTaxNum", QString());
    set(r, u"lblUser", CurrentUser() ? CurrentUser()->UserName() : QString());
    set(r, u"lblDate", clock::today().toString(regional().shortDateFormat));
    set(r, u"lblTime", QTime::currentTime().toString(u"HH:mm:ss"_s));
}

} // namespace

// One set of openers for the whole program, handed out by reference so that it can be filled from
// elsewhere. An empty opener means that the window is not installed.
ContractMoneyWindows& contractMoneyWindows()
{
    static ContractMoneyWindows windows;
    return windows;
}

void frmGroups::buildPaymentTab(QWidget* tab)
{
    btnPOSIssue = button(tab, u"Issue Consumables"_s, "btnPOSIssue");
    btnPOSReturn = button(tab, u"Return Consumables"_s, "btnPOSReturn");
    btnPOSPayment = button(tab, u"Contract Payment"_s, "btnPOSPayment");
    btnRefundCharge = button(tab, u"Refund Charge"_s, "btnRefundCharge");
    btnRefundDeposit = button(tab, u"Refund Deposit"_s, "btnRefundDeposit");
    btnPOSRefundDue = button(tab, u"Refund Due"_s, "btnPOSRefundDue");
    btnRecalculateTotals = button(tab, u"Recalculate Totals"_s, "btnRecalculateTotals");
    txtPaymentDue = Named(new TextBox(tab), "txtPaymentDue");
    txtPaymentDue->setLocked(true);
    txtPaymentDue->setAlignment(Qt::AlignRight);
    txtPaymentDue->setMaximumWidth(120);
    txtPaymentDue->setText(u"0.00"_s);
    // Refund Due starts disabled. Recalculate Totals can enable it once a refund is found to be
    // due.
    btnPOSRefundDue->setEnabled(false);

    auto* v = new QVBoxLayout(tab);
    auto* till = Named(new QGroupBox(u"Till"_s, tab), "frameTill");
    {
        auto* h = new QHBoxLayout(till);
        for (QPushButton* b : {btnPOSIssue, btnPOSReturn, btnPOSPayment, btnRefundCharge})
            h->addWidget(b);
        h->addStretch(1);
    }
    auto* refunds = Named(new QGroupBox(u"Refunds and Totals"_s, tab), "frameRefunds");
    {
        auto* g = new QGridLayout(refunds);
        g->addWidget(Named(new QLabel(u"Payment Due :"_s, refunds), "lblPaymentDue"), 0, 0);
        g->addWidget(txtPaymentDue, 0, 1);
        g->addWidget(btnRefundDeposit, 1, 0);
        g->addWidget(btnPOSRefundDue, 1, 1);
        g->addWidget(btnRecalculateTotals, 1, 2);
        g->setColumnStretch(3, 1);
    }
    v->addWidget(till);
    v->addWidget(refunds);
    v->addStretch(1);

    // A till window that is not installed is not offered.
    const ContractMoneyWindows& w = contractMoneyWindows();
    // Visibility is settled once, while the tab is built, so the openers have to be installed
    // before the window is made. The click handlers test their opener again before using it.
    btnPOSIssue->setVisible(w.IssueConsumables != nullptr);
    btnPOSReturn->setVisible(w.ReturnConsumables != nullptr);
    btnPOSPayment->setVisible(w.ContractPayment != nullptr);
    btnRefundCharge->setVisible(w.RefundableCharges != nullptr);
    till->setVisible(w.IssueConsumables || w.ReturnConsumables || w.ContractPayment || w.RefundableCharges);

    // Wires a button to a member function so that each click runs inside guarded. Passing this as
    // the context object makes Qt drop the connection when the window goes.
    const auto on = [this](QPushButton* b, void (frmGroups::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnPOSIssue, &frmGroups::btnPOSIssue_Click);
    on(btnPOSReturn, &frmGroups::btnPOSReturn_Click);
    on(btnPOSPayment, &frmGroups::btnPOSPayment_Click);
    on(btnRefundCharge, &frmGroups::btnRefundCharge_Click);
    on(btnRefundDeposit, &frmGroups::btnRefundDeposit_Click);
    on(btnPOSRefundDue, &frmGroups::btnPOSRefundDue_Click);
    on(btnRecalculateTotals, &frmGroups::btnRecalculateTotals_Click);
}

// The amount is not calculated here. FillAccountView brings the account view up to date first,
// then the balance is read back from its text box and copied to the payment tab. Reading before
// that call would give the previous balance.
Currency frmGroups::refreshPaymentDue(bool colour)
{
    FillAccountView();
    // The box is found by its object name, so a change of that name has to be made here as well.
    const Currency due = Variant(findChild<TextBox*>(u"txtBalanceDue"_s)->text()).toCurrency();
    txtPaymentDue->setText(due.toFixed(2));
    // Money still owed shows red. Zero and a negative balance, which is a refund due to the
    // customer, both show green.
    if (colour)
        txtPaymentDue->setStyleSheet(due > Currency() ? u"color: rgb(255, 0, 0)"_s : u"color: rgb(0, 255, 0)"_s);
    return due;
}

// An empty message from TillButtonRefusal means that the action may go on; otherwise the message
// is shown and the caller must stop. With nobody signed in, the user counts as neither a cashier
// nor on an open shift.
bool frmGroups::tillRulesPass(bool cashierRule)
{
    clsUser* user = CurrentUser().get();
    const TillRefusal r = TillButtonRefusal(cashierRule, UserBranchIsCashier(), user && user->IsCashier(),
                                            user && IsShiftOpen(user->ShiftNumber()));
    if (r.message.isEmpty())
        return true;
    ui::prompts().msgBox(r.message, r.shiftWarning ? ui::vbExclamation : ui::vbInformation, kPaymentTitle);
    return false;
}

void frmGroups::runTillWindow(const std::function<void()>& open)
{
    // The till works on the stored contract, and the contract is shown as the till left it.
    btnSave_Click();
    btnEdit_Click(false);
    // If the opener throws, the two calls after it are skipped and the error goes on to the
    // caller.
    open();
    btnCancel_Click();
    btnEdit_Click(false);
}

// The opener is tested before the till rules, so a window that is not installed ends the click
// without a message. The till window reports a status, and StatusAfterDepositPayment weighs it
// against the present one to give the status to keep.
void frmGroups::btnPayDeposit_Click()
{
    const auto& opener = contractMoneyWindows().PayDeposit;
    if (!opener || !tillRulesPass(true))
        return;
    runTillWindow([&] {
        const QString reported = opener(*this);
        const QString status = StatusAfterDepositPayment(m_group->Status(), reported);
        // The contract and the status box are changed together, and only for a real change of
        // status. The deposit is reset in either case.
        if (status != m_group->Status()) {
            m_group->setStatus(status);
            cboStatus->setCurrentIndex(cboStatus->findText(StatusText(status)));
        }
        m_group->DepositReset();
    });
    ShowDepositState();
}

void frmGroups::btnPOSPayment_Click()
{
    const auto& opener = contractMoneyWindows().ContractPayment;
    if (!opener || !tillRulesPass(true))
        return;
    runTillWindow([&] { opener(*this); });
    refreshPaymentDue(true);
    // A payment can change whether another one is allowed, so the rule is asked again. The result
    // is also recorded in m_states, to keep the stored state and the button in agreement.
    btnPOSPayment->setEnabled(ContractPaymentEnabled(m_group->Status(), m_group->Number()));
    m_states.enable(u"btnPOSPayment"_s, btnPOSPayment->isEnabled());
}

void frmGroups::btnPOSIssue_Click()
{
    const auto& opener = contractMoneyWindows().IssueConsumables;
    // Consumables pass false for the cashier rule, where the deposit and contract payments pass
    // true.
    if (!opener || !tillRulesPass(false))
        return;
    runTillWindow([&] { opener(*this); });
    // The additional costs grid is refreshed last, after runTillWindow has shown the contract as
    // the till left it.
    fgAddCosts->Refresh();
}

void frmGroups::btnPOSReturn_Click()
{
    const auto& opener = contractMoneyWindows().ReturnConsumables;
    if (!opener || !tillRulesPass(false))
        return;
    runTillWindow([&] { opener(*this); });
    fgAddCosts->Refresh();
}

// This one does not go through runTillWindow. The contract must belong to the user's branch, the
// charges window works on the contract as held here, and the save comes afterwards.
void frmGroups::btnRefundCharge_Click()
{
    const auto& opener = contractMoneyWindows().RefundableCharges;
    if (!opener || !IsUserBranch(m_group->BranchID(), false))
        return;
    opener(*this);
    btnSave_Click();
}

// Pays a deposit back in stages: who may do it, whether a deposit is there to refund, the till
// rules, the balance, two confirmations, the tender and then the payout. Each test before the
// payout can end the click with nothing paid.
void frmGroups::btnRefundDeposit_Click()
{
    clsUser* user = CurrentUser().get();
    if (UserBranchIsCashier() && !(user && user->IsCashier())) {
        ui::prompts().msgBox(u"Refund must be processed by the Cashier"_s, ui::vbInformation, kPaymentTitle);
        return;
    }
    const ContractDepositFacts f = depositFacts();
    if (!f.raised || f.refunded)
        return;
    if (!tillRulesPass(false))
        return;
    const Currency due = refreshPaymentDue(false);
    // Only a negative balance is money owed to the customer. At zero or above there is nothing to
    // give back.
    if (due >= Currency())
        return;
    // The mark is set before the container tests, so it stays set even when they end the click.
    // Refund Due clears it again.
    m_depositRefund = true;
    // The payout needs a container line whose deposit was paid and has not yet been applied.
    if (!f.hasContainerLine || f.lineDepositPaid <= Currency() || f.applied)
        return;
    // The smaller of the refund due and the deposit paid, kept negative. With -80 due and 50 paid
    // it is -50; with -30 due and 50 paid it is -30.
    const Currency shown = -due > f.lineDepositPaid ? -f.lineDepositPaid : due;
    const auto yes = [](const QString& q) {
        return ui::prompts().msgBox(q, ui::vbYesNo | ui::vbQuestion, kPaymentTitle) == ui::vbYes;
    };
    // The second question is asked only after a yes to the first, and a no to either leaves
    // everything as it was.
    if (!yes(u"Pay Out Deposit?"_s) || !yes(u"The Deposit Payout can not be reversed. Are you sure?"_s))
        return;
    // Disabled while the tender is chosen and the payout runs, so that a second click cannot start
    // another payout.
    btnRefundDeposit->setEnabled(false);
    DepositPayoutRequest request;
    request.shift = user ? user->ShiftNumber() : QString();
    request.documentShift = request.shift;
    request.limitToAmountDue = true;
    // The figure in shown goes to the tender choice alone. No amount is put on the request here;
    // what was really paid comes back in the result.
    request.tender = ChoosePayoutTender(cashBook(), GetContractPaymentSplit(m_group->Number(), true), shown,
                                        contractMoneyWindows().Tender, true);
    // Declared outside the try so that after a failure it is still blank. The slip and the save
    // below are then skipped, while the balance and the deposit state are still refreshed.
    PayoutResult paid;
    try {
        paid = PayOutDepositRefund(*m_group, request);
    } catch (const Error& e) {
        ShowErrorMessage(e);
        ui::prompts().msgBox(u"The deposit was not refunded: nothing was paid out or stored."_s, ui::vbExclamation,
                             kPaymentTitle);
    }
    if (!paid.refusal.isEmpty())
        ui::prompts().msgBox(paid.refusal, ui::vbInformation, kPaymentTitle);
    // A document number is the sign that money was paid out. A refusal on its own prints no slip
    // and saves nothing.
    if (!paid.documentNum.isEmpty()) {
        // Must be set before printing, because the slip takes its payment type from this member.
        m_refundTenderDescription = request.tender.description;
        printDepositRefundSlip(paid.documentNum, request.shift, paid.amount);
        if (user)
            user->Kick();
        btnSave_Click();
    }
    refreshPaymentDue(false);
    ShowDepositState();
    btnRefundDeposit->setEnabled(true);
}

void frmGroups::btnPOSRefundDue_Click()
{
    clsUser* user = CurrentUser().get();
    if (UserBranchIsCashier() && !(user && user->IsCashier())) {
        ui::prompts().msgBox(u"Payment must be processed by the Cashier"_s, ui::vbInformation, kPaymentTitle);
        return;
    }
    if (!tillRulesPass(false))
        return;
    // From here on the refund counts as one of the contract and not of the deposit.
    m_depositRefund = false;
    // The test uses the figure last shown on the tab and does not refresh it first. Text that is
    // not numeric reads as zero and also ends the click.
    if (amountOfText(txtPaymentDue->text()) >= Currency())
        return;
    const clsGroupDeposits& d = m_group->GroupDeposit();
    // A deposit that was paid on a booked container, but neither applied nor refunded, has to be
    // dealt with first. Otherwise the contract refund would go ahead with that deposit still open.
    if (m_group->BookingContainer() != 0 && !d.Applied() && d.AmountPaid() > Currency() &&
        d.RefundAmount() == Currency()) {
        ui::prompts().msgBox(QString::fromUtf16(DepositNotRefunded), ui::vbInformation, kPaymentTitle);
        return;
    }
    if (ui::prompts().msgBox(u"Would you like to proceed with the Refund?"_s, ui::vbYesNo | ui::vbQuestion,
                             kPaymentTitle) != ui::vbYes)
        return;
    ContractRefundPayoutRequest request;
    request.shift = user ? user->ShiftNumber() : QString();
    request.tender = ChoosePayoutTender(cashBook(), GetContractPaymentSplit(m_group->Number(), false),
                                        amountOfText(txtPaymentDue->text()), contractMoneyWindows().Tender, false);
    PayoutResult paid;
    try {
        paid = PayOutContractRefund(*m_group, request);
    } catch (const Error& e) {
        ShowErrorMessage(e);
        ui::prompts().msgBox(u"The refund was not paid: nothing was paid out or stored."_s, ui::vbExclamation,
                             kPaymentTitle);
    }
    if (!paid.refusal.isEmpty())
        ui::prompts().msgBox(paid.refusal, ui::vbInformation, kPaymentTitle);
    if (!paid.documentNum.isEmpty()) {
        // Once paid, the button is disabled so that the same refund is not started again.
        btnPOSRefundDue->setEnabled(false);
        m_refundTenderDescription = request.tender.description;
        printContractRefundReceipt(paid.documentNum, paid.amount);
        if (user)
            user->Kick();
        btnSave_Click();
    }
    refreshPaymentDue(true);
}

// Rebuilds the totals first, since the status and the buttons below are judged by the balance that
// results.
void frmGroups::btnRecalculateTotals_Click()
{
    RecalculateContractTotals(*m_group);
    const Currency due = refreshPaymentDue(false);
    // A contract in status R must have a zero balance. If the rebuilt totals leave anything owed
    // either way, even 0.01, it goes back to status A and is saved at once.
    if (m_group->Status() == u"R"_s && due != Currency()) {
        m_group->setStatus(u"A"_s);
        cboStatus->setCurrentIndex(cboStatus->findText(StatusText(u"A"_s)));
        btnSave_Click();
    }
    // A refund due is offered only with an invoice number and an applied deposit. This step can
    // only enable the button; it never disables it.
    if (due < Currency() && !btnPOSRefundDue->isEnabled())
        btnPOSRefundDue->setEnabled(!m_group->InvoiceNum().isEmpty() && m_group->GroupDeposit().Applied());
    if (m_group->InvoiceNum().isEmpty())
        btnEdit_Click(false);
    ShowDepositState();
}

// The amount is printed with its sign turned, so 75 passed in prints as -75.00, whereas the
// contract refund receipt prints the amount as passed. The tender description must already be set;
// a blank one prints as a cash refund.
void frmGroups::printDepositRefundSlip(const QString& documentNum, const QString& shift, Currency amount)
{
    report::DataReport& r = DataReport1();
    slipFrame(r, u"DEPOSIT REFUND"_s);
    const clsGroupReservation& g = *m_group;
    set(r, u"lblCustomerH", u"Customer"_s);
    set(r, u"lblCustomer", g.ClientCode() + u" - "_s + g.ClientDescription());
    set(r, u"lblPaymentType", m_refundTenderDescription.isEmpty() ? u"Cash Refund"_s : m_refundTenderDescription);
    set(r, u"lblTableTrnDescH", u"Contract"_s);
    set(r, u"lblTableTrnDesc", QString::number(g.ContractID()));
    set(r, u"lblItemH", u"Volume"_s);
    set(r, u"lblItem", QString::number(g.Number()));
    set(r, u"lblPaymentDueH", u"Refund Deposit :"_s);
    set(r, u"lblPaymentDue", (-amount).toFixed(2));
    hideAll(r, {u"lblTaxTotal", u"lblTaxTotalH", u"lblPaymentReceivedH", u"lineTotal", u"lblChangeH", u"lblDiscount",
             u"lblDiscountH", u"lblSignature", u"lblLine"});
    set(r, u"lblPaymentDate", clock::today().toString(regional().shortDateFormat));
    set(r, u"lblShiftNumber", shift);
    set(r, u"lblDocumentNumCaption", u"Deposit Refund No :"_s);
    set(r, u"lblDocumentNum", documentNum);
    SetEmptyDatasource(r);
    // Without a printer box, an empty printer name is passed on.
    PrintReportOnPrinter(r, cboPOSPrinter ? cboPOSPrinter->currentText() : QString());
}

// The payment date comes from GroupInvoiceDate and the customer invoice date parameter, with 0
// when no parameters are loaded. The deposit slip prints today's date instead.
void frmGroups::printContractRefundReceipt(const QString& documentNum, Currency amount)
{
    report::DataReport& r = DataReport1();
    slipFrame(r, u"REFUND RECEIPT"_s);
    const clsGroupReservation& g = *m_group;
    set(r, u"lblTableTrnDescH", u"Cust Description : "_s);
    set(r, u"lblTableTrnDesc", g.ClientDescription());
    set(r, u"lblCustomerH", u"Cust Code : "_s);
    set(r, u"lblCustomer", g.ClientCode());
    set(r, u"lblItemH", u"Dep Container : "_s);
    set(r, u"lblItem", QString::number(g.BookingContainer()));
    set(r, u"lblPaymentType", m_refundTenderDescription.isEmpty() ? u"Cash"_s : m_refundTenderDescription);
    set(r, u"lblPaymentDueH", u"Refund : "_s);
    set(r, u"lblPaymentDue", amount.toFixed(2));
    hideAll(r, {u"lblPaymentReceivedH", u"lblPaymentReceived", u"lblChangeH", u"lblChange", u"lblDiscountH",
             u"lblDiscount", u"lblTaxTotalH"});
    set(r, u"lblPaymentDate",
        GroupInvoiceDate(g, Parameters() ? Parameters()->CustInvDate() : 0).date().toString(regional().shortDateFormat));
    set(r, u"lblShiftNumber", CurrentUser() ? CurrentUser()->ShiftNumber() : QString());
    set(r, u"lblDocumentNumCaption", u"Receipt Number :"_s);
    set(r, u"lblDocumentNum", documentNum);
    SetEmptyDatasource(r);
    PrintReportOnPrinter(r, cboPOSPrinter ? cboPOSPrinter->currentText() : QString());
}

} // namespace qb
