// The hire contract window's "Update" (the contract invoice and the supplier debit notes of its
// sub-hires) and "Credit Note" (a credit note carried into the contract, which may end it earlier
// or move it to a new contract number).
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractInvoiceRules.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractMove.h"
#include "contracts/SubhireSupplierDocuments.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"
#include "contracts/creditnote/ContractCreditNote.h"
#include "contracts/windows/creditnote/frmContractCreditNote.h"
#include "contracts/windows/WindowParts.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsPastelTax.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/SignIn.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A bit position, not a mask: showInvoicedState shifts 1 left by it, so the value handed to
// CheckPermission is 131072.
constexpr std::int32_t CounterStaffRight = 17;

// Builds the table with the real credit note window in it. Both the first use of
// contractCreditNoteWindows and the reset callback take it from here, so the two cannot drift
// apart.
ContractCreditNoteWindows installedCreditNoteWindows()
{
    ContractCreditNoteWindows windows;
    // The contract window comes first here but goes last, as a pointer, to ShowContractCreditNote.
    // The contract is passed by reference, so the credit note works on the caller's own object and
    // not on a copy.
    windows.CreditNote = [](frmGroups& owner, clsGroupReservation& contract) {
        return ShowContractCreditNote(contract, &owner);
    };
    return windows;
}

// When the callback runs it overwrites the whole table, so an entry replaced through the reference
// lasts only until then.
const globals::ResetRegistrar reset([] { contractCreditNoteWindows() = installedCreditNoteWindows(); });

// Lower-cased because the word lands in the middle of a sentence, as in "Contract invoice update
// completed successfully."
QString updateWord() { return CaptionWord(&clsCaptions::UpdateCaption, u"Update"_s).toLower(); }

// Creates the tax table only when there is none yet, so an existing one is kept. Both the Update
// and the Credit Note handlers call it before any of their posting work starts.
void ensureTaxTable()
{
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
}

// Puts the number before the text: an Error numbered 5 with the description "Bad value" reads "5
// -  Bad value".
QString errorText(const Error& e) { return QString::number(e.number()) + u"  -  "_s + e.description(); }

// The hourglass while the invoice is written.
struct Hourglass {
    // Qt stacks override cursors, so each set must be matched by exactly one restore. Leaving it
    // to the destructor keeps that balance when an exception ends the scope.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and unbalance the stack.
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace

// Hands out a changeable reference: whoever clears CreditNote here makes offerInvoicingCommands
// hide the button and btnUnupdate_Click return at once.
ContractCreditNoteWindows& contractCreditNoteWindows()
{
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static ContractCreditNoteWindows windows = installedCreditNoteWindows();
    return windows;
}

void frmGroups::buildInvoicingControls()
{
    txtCNNumber = Named(new TextBox(this), "txtCNNumber");
    txtCNAmount = Named(new TextBox(this), "txtCNAmount");
    // The boxes only display values; the text in them is set by code, from the contract or from an
    // accepted credit note.
    for (TextBox* b : {txtCNNumber, txtCNAmount})
        b->setLocked(true);
    txtCNAmount->setAlignment(Qt::AlignRight);
    txtCNAmount->setMaximumWidth(120);
    // The refunds frame is looked up by object name, so it must already exist under that name with
    // a grid layout. Otherwise the two boxes are still created but are not placed in any layout.
    if (auto* refunds = findChild<QGroupBox*>(u"frameRefunds"_s)) {
        if (auto* g = qobject_cast<QGridLayout*>(refunds->layout())) {
            g->addWidget(Named(new QLabel(u"C/N Number :"_s, refunds), "lblCNNumber"), 2, 0);
            g->addWidget(txtCNNumber, 2, 1, 1, 2);
            g->addWidget(Named(new QLabel(u"C/N Amount :"_s, refunds), "lblCNAmount"), 3, 0);
            g->addWidget(txtCNAmount, 3, 1);
        }
    }
    // Clicks go through guarded, while btnReportInvoice_Click calls btnUpdate_Click directly and
    // so gets any exception that leaves it.
    connect(btnUpdate, &QPushButton::clicked, this, [this] { guarded([this] { btnUpdate_Click(); }); });
    connect(btnUnupdate, &QPushButton::clicked, this, [this] { guarded([this] { btnUnupdate_Click(); }); });
}

void frmGroups::offerInvoicingCommands()
{
    // A workstation whose accounting package has no posting installed cannot invoice, and the
    // credit note needs its window.
    if (TPInterfaceType() != 0 && !PackageInvUpdateFactory()) {
        // Reached only for an interface type other than 0 with no factory; type 0 keeps the button
        // without one. The hidden state goes into m_states as well as to the widget, so the two
        // agree.
        m_states.show(u"btnUpdate"_s, false);
        btnUpdate->hide();
    }
    if (!contractCreditNoteWindows().CreditNote) {
        m_states.show(u"btnUnupdate"_s, false);
        btnUnupdate->hide();
    }
    // Skipped while the number box has the focus, so that text being selected or copied is not
    // replaced. The amount waits with it, which keeps the pair consistent.
    if (txtCNNumber && m_group && !txtCNNumber->hasFocus()) {
        txtCNNumber->setText(m_group->CNNumber());
        txtCNAmount->setText(m_group->CNAmount().toFixed(2));
    }
}

// Switches the buttons over once the invoice is posted: Edit and Update go, payment and the
// invoice report come. Each change is made twice, in m_states and on the widget, and the two must
// stay in step.
void frmGroups::showInvoicedState()
{
    // The widget's object name is the key in m_states, so renaming a widget also changes which
    // state is recorded.
    const auto set = [this](QWidget* w, bool visible, bool enabled) {
        m_states.show(w->objectName(), visible);
        m_states.enable(w->objectName(), enabled);
        w->setVisible(visible);
        w->setEnabled(enabled);
    };
    m_states.enable(u"btnPOSPayment"_s, true);
    btnPOSPayment->setEnabled(true);
    m_states.enable(u"btnEdit"_s, false);
    btnEdit->setEnabled(false);
    set(btnUpdate, false, false);
    m_states.show(u"btnReportInvoice"_s, true);
    btnReportInvoice->show();
    m_states.show(u"btnProFormaInvoice"_s, false);
    btnProFormaInvoice->hide();
    // All four conditions must hold. With no user signed in, or with the user named "Default
    // User", the result is false and the credit note is not withheld on this ground.
    const bool counterStaff = UserBranchIsCashier() && CurrentUser() &&
                              CurrentUser()->CheckPermission(std::int32_t{1} << CounterStaffRight) &&
                              CurrentUser()->UserName() != u"Default User"_s;
    const bool creditNote = !counterStaff && contractCreditNoteWindows().CreditNote;
    m_states.show(u"btnUnupdate"_s, creditNote);
    btnUnupdate->setVisible(creditNote);
}

// Invoices the contract in m_group, then raises the supplier debit notes. The early returns skip
// both parts; answering No, or a failed invoice, skips only the first.
void frmGroups::btnUpdate_Click()
{
    // The flags serve the one Update they were set for.
    const bool silent = SilentInvoiceUpdate;
    const bool unprompted = UnpromptedInvoiceUpdate || m_skipUpdatePrompt;
    // Cleared before the first return, so an Update that is refused uses them up too and the next
    // click asks its question again.
    SilentInvoiceUpdate = false;
    UnpromptedInvoiceUpdate = false;
    m_skipUpdatePrompt = false;

    clsGroupReservation& g = *m_group;
    if (!g.InvoiceNum().isEmpty())
        return;
    ensureTaxTable();
    if (!IsUserBranch(g.BranchID(), false))
        return;
    if (!ShiftOpenOrSaid())
        return;
    clsUser& user = *CurrentUser();
    // Gathers what the choice of shift depends on, so that ChooseInvoiceShift decides from these
    // values. The two open-shift lookups are handed over without being called here.
    InvoiceShiftFacts facts;
    facts.InvoiceUserBranch = UserBranchIsInvoiceUser();
    facts.CashAccount = CashAccount;
    facts.CashierBranch = UserBranchIsCashier();
    facts.UserIsCashier = user.IsCashier();
    facts.UserShift = user.ShiftNumber();
    facts.OpenInvoiceUserShift = GetOpenInvoiceUserShift;
    facts.OpenCashierShift = GetOpenCashierShift;
    const InvoiceShiftChoice shift = ChooseInvoiceShift(facts);
    // A non-empty refusal is the reason shown to the user, and it stops the supplier debit notes
    // as well.
    if (!shift.Refusal.isEmpty()) {
        ui::prompts().msgBox(shift.Refusal, ui::vbInformation, u"Quellbay"_s);
        return;
    }

    // Silent and unprompted both skip this question, but only silent also drops the success
    // message. A failure is shown in either case.
    const bool invoice = silent || unprompted ||
                         ui::prompts().msgBox(u"Update Contract invoice ?"_s, ui::vbYesNo | ui::vbQuestion,
                                              u"Update"_s) == ui::vbYes;
    if (invoice) {
        QString error;
        {
            // The inner block ends before any message box opens, so the wait cursor is gone by the
            // time the user has to answer.
            Hourglass hourglass;
            // Currency() is zero, so the service group is refreshed only for a positive
            // percentage, and before the posting so that the invoice follows it.
            if (Parameters() && Parameters()->ServiceChargePerc() > Currency())
                fgAddCosts->RefreshServiceGroup();
            const std::unique_ptr<clsInvUpdate> update = NewInvUpdate();
            try {
                if (!update)
                    throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
                // The posting and the contract's store are one transaction inside it; a contract
                // saved elsewhere since it was loaded is refused there.
                update->UpdateGroup(g, shift.Shift);
                // A failure can come back as text or as an exception. Both end up in error, and an
                // empty string is what counts as success below.
                error = update->ErrorDescription();
            } catch (const Error& e) {
                error = errorText(e);
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
        }
        if (!error.isEmpty()) {
            ui::prompts().msgBox(u"The following error occurred while attempting to "_s + updateWord() +
                                     u" the Contract invoice :\n"_s + error,
                                 ui::vbCritical);
        } else {
            if (!silent)
                ui::prompts().msgBox(u"Contract invoice "_s + updateWord() + u" completed successfully."_s,
                                     ui::vbInformation, u"Quellbay"_s);
            showInvoicedState();
        }
        // Read back from the contract after success and failure alike, so the box shows what the
        // contract holds.
        txtInvoiceNumber->setText(g.InvoiceNum());
    }

    // The supplier debit notes follow whether the invoice was made or not, in the window's shift.
    try {
        // Takes the current shift, which need not be the one chosen for the invoice above. An
        // Error here is reported separately and does not undo an invoice already posted.
        InvoiceSubhireSuppliers(g, CurrentShiftNumber(), SupplierDocumentOptions{.LineCostCodes = true});
    } catch (const Error& e) {
        if (Parameters())
            Parameters()->Refresh();
        ui::prompts().msgBox(u"The following error occurred while attempting to "_s + updateWord() +
                                 u" the Supplier debit notes :\n"_s + errorText(e),
                             ui::vbCritical);
    }
}

void frmGroups::btnUnupdate_Click()
{
    const ContractCreditNoteWindows& windows = contractCreditNoteWindows();
    if (!windows.CreditNote)
        return;
    clsGroupReservation& g = *m_group;
    ensureTaxTable();
    // The reprint list and the branch and shift checks come with the window, which stores the
    // credit note with the contract carrying it (and its new end) in one transaction.
    const std::optional<ContractCreditNoteResult> accepted = windows.CreditNote(*this, g);
    // An empty result means no credit note was accepted, so the window is left as it was.
    if (!accepted)
        return;
    const ContractCreditNoteResult& cn = *accepted;

    // The new number is joined to those already shown, whereas the amount is read from the
    // contract itself.
    txtCNNumber->setText(JoinShownCreditNoteNumbers(txtCNNumber->text(), cn.CNNumber));
    txtCNAmount->setText(g.CNAmount().toFixed(2));
    const bool refundDue = g.CNIsRefundDue() && CurrentUser() && CurrentUser()->IsCashier();
    m_states.enable(u"btnPOSRefundDue"_s, refundDue);
    btnPOSRefundDue->setEnabled(refundDue);

    // Applies only when an end date was asked for without a move. If the end was not changed, the
    // user is told why; if it was, the window takes the date from the result.
    if (!cn.MoveContract && cn.NewContractEnd) {
        if (!cn.ContractEndChanged) {
            ui::prompts().msgBox(u"Contract End Date can only be changed on last closed Volume"_s,
                                 ui::vbExclamation, u"Quellbay"_s);
        } else {
            // Signals are blocked so that setting the date does not run the handlers for a user's
            // edit; the text box is therefore filled by hand.
            const QSignalBlocker quiet(dpEndDate);
            dpEndDate->setDate(cn.ContractEnd);
            txtEndDate->setText(Variant(DateTime::fromDate(cn.ContractEnd)).toString());
        }
    }
    // Done before a possible move, since MoveContract then shows another contract and g should not
    // be used after it.
    refreshPaymentDue(false);
    // The credit note moved the contract to its new volume in its own transaction.
    if (cn.MoveContract && cn.NewVolume != 0)
        MoveContract(cn.NewVolume);
}

void frmGroups::btnReportInvoice_Click()
{
    if (!IsUserBranch(m_group->BranchID(), false))
        return;
    // The caption decides what the button does: only "Invoice Now" goes on to split and invoice,
    // and any other text just prints. Changing that caption means changing this test.
    if (btnReportInvoice->text() != u"Invoice Now"_s) {
        printContractDocument(ContractDocumentButton::Invoice);
        return;
    }
    clsGroupReservation& g = *m_group;
    for (const collReservations::ReservationPtr& line : g.Reservations()) {
        // The prefix is tested on the line, but the container question is put to the whole
        // contract. The first match stops everything before any line is moved.
        if (line->ItemCode().startsWith(u"ZGR"_s) && g.IsContainerValidForReturn()) {
            ui::prompts().msgBox(u"Deposit Container Not Returned. Please Return Deposit Container to Generate the "_s
                                 u"Invoice."_s,
                                 ui::vbInformation, u"Quellbay"_s);
            return;
        }
    }
    if (ui::prompts().msgBox(u"All Returned Items will be moved to new Contract Volume and will be Invoiced.\r\n"_s
                             u"Are you sure you want to continue?\r\n\r\n"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    // Branch and agent come from the loaded contract, the rest from the window's fields as they
    // stand now.
    ContractHeaderValues header;
    header.BranchId = g.BranchID();
    header.CustomerCode = txtCustomerCode->text();
    header.CustomerDescription = txtCustomerDescription->text();
    header.StartDate = DateTime::fromDate(dpStartDate->date());
    header.EndDate = DateTime::fromDate(dpEndDate->date());
    header.AgentCode = g.AgentCode();
    header.IncrementDate = txtIncrementDate->text();
    header.OrderNum = txtOrderNum->text();
    header.MonthlyBilled = chkMonthlyBilled->isChecked();
    header.MonthlyContainer = chkMonthlyContainer->isChecked();
    // Differs from isChecked, which is also true for a partially checked box: here only a full
    // check counts.
    header.MonthlyRecovery = chkMonthlyRecovery->checkState() == Qt::Checked;
    header.FixedTerm = chkFixedTerm->isChecked();
    // A combo box with nothing selected has index -1, which becomes 0.
    header.FixedTermUnit = static_cast<std::int16_t>(std::max(0, cboFixedTermUnit->currentIndex()));
    // One transaction: a failure has moved nothing and is told once it is rolled back.
    const std::int32_t volume = SplitReturnedLines(g, header);

    RefreshContractView();
    // The invoicing and printing methods work on m_group, so the new volume takes its place while
    // source keeps the original alive. g still refers to that original object, as only the pointer
    // moves.
    std::unique_ptr<clsGroupReservation> source = std::move(m_group);
    m_group = std::make_unique<clsGroupReservation>();
    m_group->setNumber(volume);
    try {
        // The user has already agreed to the invoicing above, so the Update question is skipped
        // this once.
        m_skipUpdatePrompt = true;
        btnUpdate_Click();
        printContractDocument(ContractDocumentButton::Invoice);
    } catch (...) {
        // Puts the original contract back before passing the exception on, so the window is not
        // left on the volume. The split itself was already completed and stays.
        m_group = std::move(source);
        RefreshContractView();
        throw;
    }
    m_group = std::move(source);
    // The volume's invoice left its number and buttons on the window: show the source again.
    RefreshContractView();
}

// Turns the window to another contract. GroupNumber must be set first, because ShowContract takes
// no number of its own; the control states are then set for the contract now shown.
void frmGroups::MoveContract(std::int32_t number)
{
    GroupNumber = number;
    ShowContract();
    SetControlStates();
    ssTab1->setCurrentIndex(0);
    KitLineCount = 0;
}

} // namespace qb
