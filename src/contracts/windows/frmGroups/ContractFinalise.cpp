// The deposit container return: when the last items are back the contract is finalised. The
// deposit is paid out or applied and a balance taken at the till by the money tab's own whole
// steps; then the container line and the contract are returned, and invoiced where the company
// invoices on departure, in one transaction with the contract's store.
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractDepositStages.h"
#include "contracts/ContractFinalisation.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractPayouts.h"
#include "contracts/ContractTotals.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "contracts/windows/frmDateSelection.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Turns the return of the deposit container into a fixed run of steps. The state of the deposit,
// line, user and company goes into FinalisationFacts, and ContractFinalisation answers with the
// way to go, a refusal, the questions to ask and the settlement steps. The window carries these
// out in order: date dialog, pay-out, apply, payment, redraw. The closing write follows through
// FinaliseContract, which gets the window's own save and invoice decision as callbacks. The
// settlement steps are saved as they happen, so a failure in the closing write does not undo them
// here.
const QString kTitle = u"Quellbay"_s;

bool yes(const QString& question)
{
    return ui::prompts().msgBox(question, ui::vbYesNo | ui::vbQuestion, kTitle) == ui::vbYes;
}

// True only with loaded accounting parameters, the cash book option set and the Xero interface
// off; it steers the tender choice for the pay-out.
bool cashBookPayouts()
{
    return PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface();
}

} // namespace

// containerTicked counts only when the company returns the container on request; otherwise the
// return goes ahead whatever its value. The user needs an open shift, and without a container line
// there is nothing to finalise beyond setting the refund charge button.
void frmGroups::ReturnDepositContainer(bool containerTicked)
{
    const bool onRequest = Parameters() && Parameters()->ReturnContainerIfSelect();
    if (onRequest && !containerTicked)
        return;
    clsUser* user = CurrentUser().get();
    if (!user || !IsShiftOpen(user->ShiftNumber())) {
        ui::prompts().msgBox(QString::fromUtf16(NoShiftMessage), ui::vbExclamation, kTitle);
        FillContractLines();
        return;
    }
    // Acts only when the status is R or A and leaves the button as it is otherwise. The widget and
    // m_states are set together, so that the window's rules agree with what is shown.
    const auto refundChargeButton = [this] {
        const QString status = m_group->Status();
        if (status == u"R"_s || status == u"A"_s) {
            const bool on = RefundChargeEnabledAfterFinalising(status, XeroInterface());
            btnRefundCharge->setEnabled(on);
            m_states.enable(u"btnRefundCharge"_s, on);
        }
    };
    if (ContractContainerLine(*m_group))
        btnRecalculateTotals_Click();
    // Looked up again after the recalculation rather than kept from the test above, so the paid
    // figures used below are the current ones.
    const std::shared_ptr<clsReservation> container = ContractContainerLine(*m_group);
    if (!container) {
        refundChargeButton();
        return;
    }
    // The member FinaliseDate hides the function of the same name inside the class, so the qb:: is
    // needed to call it.
    FinaliseDate = qb::FinaliseDate(GetLastDepartureDate(m_group->Number()), m_group->dateEnd());

    clsGroupDeposits& deposit = m_group->GroupDeposit();
    FinalisationFacts f;
    f.cashAccount = CashAccount;
    f.depositRaised = deposit.Raised();
    f.allowCorporateDeposits = Parameters() && Parameters()->AllowCorporateCustDeposits();
    f.cashierBranch = UserBranchIsCashier();
    f.userIsCashier = user->IsCashier();
    f.ownShift = user->ShiftNumber();
    f.lineDepositPaid = container->DepositPaid();
    f.depositAmountPaid = deposit.AmountPaid();
    f.depositApplied = deposit.Applied();
    // A first pass just to learn the way. The balance and the cashier shift are not filled in yet;
    // they are fetched below only if needed, and a second ContractFinalisation is built with them.
    const FinaliseWay way = ContractFinalisation(f).way();
    const bool depositSteps = way != FinaliseWay::NoDeposit;
    if (depositSteps) {
        f.balance = refreshPaymentDue(false);
        if (way == FinaliseWay::NonCashier)
            f.openCashierShift = GetOpenCashierShift();
        const ContractFinalisation fin(f);
        // A refusal ends the return before any deposit step, so the contract stays on hire.
        if (const QString refusal = fin.refusal(); !refusal.isEmpty()) {
            ui::prompts().msgBox(refusal, ui::vbInformation, kTitle);
            return;
        }
        if (way == FinaliseWay::DateDialog) {
            frmDateSelection dates(this);
            // An aliasing pointer with an empty owner: the dialog can use the contract but never
            // deletes it. It is valid only while m_group holds the contract, which covers the
            // modal call.
            dates.ContractToDateSelect = std::shared_ptr<clsGroupReservation>(std::shared_ptr<void>(), m_group.get());
            // Minimum, maximum and selection are the same date, so the dialog asks the user to
            // confirm that day rather than to choose one.
            dates.MinDateNew = FinaliseDate;
            dates.MaxDateNew = FinaliseDate;
            dates.SelectionDate = FinaliseDate;
            dates.RainDayTrans = false;
            dates.ShowTime = false;
            dates.ShowLateReturn = false;
            dates.ResToDateSelect = container;
            dates.Open(u"Finalise Contract"_s);
            showModal(dates);
            if (dates.CancelTrans) {
                ui::prompts().msgBox(QString::fromUtf16(FinaliseCancelledMessage), ui::vbExclamation, kTitle);
                FillContractLines();
                return;
            }
        }
        bool accepted = false;
        // With no questions accepted stays false; with one, the first answer decides; with two,
        // both must be yes. The second is not asked after a no.
        if (const int questions = fin.payoutQuestions(); questions > 0)
            accepted = yes(QString::fromUtf16(PayOutDepositQuestion)) &&
                       (questions < 2 || yes(QString::fromUtf16(PayOutSureQuestion)));
        const SettlementSteps steps = fin.settlement(accepted);
        const QString shift = fin.shift();
        if (steps.payout) {
            DepositPayoutRequest request;
            request.shift = shift;
            request.documentShift = CurrentShiftNumber();
            // Set here but not for the refund on the deposit tab, which pays the deposit back in
            // total. The tender is likewise chosen for the balance, not for the paid deposit.
            request.limitToAmountDue = true;
            request.tender = ChoosePayoutTender(cashBookPayouts(), GetContractPaymentSplit(m_group->Number(), true),
                                                f.balance, contractMoneyWindows().Tender, true);
            PayoutResult paid;
            try {
                paid = PayOutDepositRefund(*m_group, request);
            } catch (const Error& e) {
                // Nothing was paid: the contract stays on hire, so the pay-out can be made again.
                ShowErrorMessage(e);
                ui::prompts().msgBox(u"The deposit was not paid out: nothing was stored and the contract was "_s
                                     u"not finalised."_s,
                                     ui::vbExclamation, kTitle);
                ShowContract();
                FillContractLines();
                return;
            }
            if (!paid.refusal.isEmpty())
                ui::prompts().msgBox(paid.refusal, ui::vbInformation, kTitle);
            // An empty document number means nothing was paid out. The slip and the save are
            // skipped, but the run goes on to the apply and payment steps.
            if (!paid.documentNum.isEmpty()) {
                btnPayDeposit->hide();
                m_states.show(u"btnPayDeposit"_s, false);
                if (auto* partial = findChild<QCheckBox*>(u"chkPartialRefund"_s))
                    partial->setEnabled(false);
                m_refundTenderDescription = request.tender.description;
                printDepositRefundSlip(paid.documentNum, shift, paid.amount);
                user->Kick();
                btnSave_Click();
                btnEdit_Click(false);
            }
        }
        // The pay-out applies the deposit itself; only one still unapplied is applied here.
        clsGroupDeposits& d = m_group->GroupDeposit();
        // Nothing paid means nothing to apply, so a zero deposit is passed over.
        if (steps.apply && d.AmountPaid() > Currency() && !d.Applied()) {
            // Brings the deposit to the amount really paid and keeps its raise date: 500.00 raised
            // with 300.00 paid is applied as 300.00. The due date is then cleared.
            d.Raise(d.AmountPaid(), d.DateRaised());
            d.setDateDue(DateTime());
            d.Apply(DateTime::fromDate(clock::today()), shift);
            btnSave_Click();
            btnEdit_Click(false);
        }
        // Comes after the apply, so that the deposit is already counted when the rest is taken.
        if (steps.payment)
            btnPOSPayment_Click();
        if (steps.redraw)
            ShowDepositState();
    }

    // The closing write. The header boxes are what the store takes.
    const std::shared_ptr<clsReservation> line = ContractContainerLine(*m_group);
    // The line is fetched afresh because the steps above save the contract. If it is gone, there
    // is nothing left to return.
    if (!line)
        return;
    {
        // The blockers keep the status and end date handlers from reacting to these writes. They
        // are released at the closing brace, before the store runs.
        const QSignalBlocker quietStatus(cboStatus);
        const QSignalBlocker quietEnd(dpEndDate);
        cboStatus->setCurrentIndex(cboStatus->findText(StatusText(u"A"_s)));
        txtIncrementDate->setText(FinaliseDate.date().toString(regional().shortDateFormat));
        dpEndDate->setDate(FinaliseDate.date());
        txtEndDate->setText(FinaliseDate.date().toString(regional().shortDateFormat));
    }
    FinaliseRequest request;
    request.finaliseDate = FinaliseDate;
    // Asked by FinaliseContract during its run. AutoInvoiceUpdate is raised only when the contract
    // calls for an invoice, so a no leaves the flag untouched.
    request.invoiceRequired = [this] {
        if (!m_group->IsAutomaticInvoiceUpdateRequired())
            return false;
        AutoInvoiceUpdate = true;
        return true;
    };
    request.shift = user->ShiftNumber();
    // The store reads the header boxes, so status A and the finalise date must be in them before
    // FinaliseContract is called.
    request.store = [this] { SaveContractHeader(); };
    try {
        FinaliseContract(*m_group, request);
    } catch (const Error& e) {
        ShowErrorMessage(e);
        ui::prompts().msgBox(u"The contract was not finalised: the deposit container line stays on rent."_s,
                             ui::vbExclamation, kTitle);
        // The boxes already show the closing status and date, so after a failure the window goes
        // back to what is stored.
        showAsStored();
        return;
    }
    btnSave_Click();
    // Edit mode is resumed only after the deposit steps; a contract finalised without them is left
    // as the save leaves it.
    if (depositSteps)
        btnEdit_Click(false);
    refundChargeButton();
}

} // namespace qb
