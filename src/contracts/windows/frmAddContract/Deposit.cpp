// The contract's deposit: its steps shown, raise and apply kept until the save, the refund saved
// at once through the forfeit dialog, and the row and money document written with the contract.

#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "contracts/ContractDepositMoves.h"
#include "contracts/clsContract.h"
#include "contracts/clsContractDepIntMgr.h"
#include "contracts/clsContractDeposit.h"
#include "contracts/clsDepositInterestEntry.h"
#include "contracts/windows/frmDepositForfeitAddCosts.h"
#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Name of the dynamic property that holds a step's date on its label.
const char* const kDate = "stepDate";

QString shortDate(const QDate& d) { return d.toString(regional().shortDateFormat); }

// The date itself is kept beside its text, so that saving does not have to parse it back from the
// regional short format, which may drop the century.
void showDate(QLabel* label, const QDate& date)
{
    label->setProperty(kDate, date);
    label->setText(shortDate(date));
    label->setVisible(true);
}

// A label that never went through showDate gives an invalid date. ClearContractDepositTab hides
// the labels but leaves the property, so read it just for a step that has been reached.
QDate dateOf(const QLabel* label) { return label->property(kDate).toDate(); }

QString money(Currency amount) { return amount.toFixed(2); }
} // namespace

// A reached step's caption is filled with the highlight colour, as its shape would be.
void frmAddContract::stepReached(QLabel* caption, QLabel* date, bool reached)
{
    // Caption and date are coloured alike. The colours come from the window's own palette and not
    // from the label's, so that going back to unreached does not pick up the highlight set
    // earlier.
    for (QLabel* l : {caption, date}) {
        l->setAutoFillBackground(reached);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, reached ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window));
        p.setColor(QPalette::WindowText, reached ? palette().color(QPalette::HighlightedText)
                                                 : palette().color(QPalette::ButtonText));
        l->setPalette(p);
    }
}

// Brings the tab to the state of a contract without a deposit: no step reached, amounts at 0.00,
// raising offered. ShowContractDeposit starts from here and turns on what the stored row has, so a
// control added to the tab must be reset here too, or it keeps the previous contract's state.
void frmAddContract::ClearContractDepositTab()
{
    DepositRaised = DepositApplied = DepositRefunded = false;
    // Stands for no lower bound until ShowDepositPaymentDates works out a real one.
    m_earliestMove = QDate(1900, 1, 1);
    for (QLabel* l : {lblShiftNumH, lblShiftNum, lblShiftUserNameH, lblShiftUserName})
        l->setVisible(false);
    btnRaiseDeposit->setVisible(true);
    stepReached(lblDepositRaised, lblDepositDateRaised, false);
    lblDepositDateRaised->setVisible(false);
    frameDepositRaised->setEnabled(true);
    txtDepositAmount->setText(u"0.00"_s);
    lblDepositDue->setVisible(false);
    dpDepositDue->setDate(clock::today());
    dpDepositDue->setVisible(false);

    frameDepositPaid->setVisible(false);
    txtDepositPaidAmount->setText(u"0.00"_s);
    stepReached(lblDepositPaid, lblDepositDateCompleted, false);
    lblDepositDateCompleted->setVisible(false);
    btnApplyDeposit->setVisible(false);

    stepReached(lblDepositApplied, lblDepositDateApplied, false);
    stepReached(lblDepositRefunded, lblDepositDateRefunded, false);
    lblDepositDateApplied->setVisible(false);
    lblDepositDateRefunded->setVisible(false);
    btnRefundDeposit->setVisible(false);
    frameDepositRefunded->setVisible(false);
    frameDepositRefunded->setEnabled(true);
    txtDepositForfeitAmount->setText(u"0.00"_s);
    txtDepositRefundAmount->setText(u"0.00"_s);

    // The minimum goes back to 1900 first, as the previous contract's bound would otherwise still
    // limit the date. With today as maximum a deposit cannot be applied or refunded on a future
    // date.
    for (QDateEdit* picker : {dpDepositApplied, dpDepositRefunded}) {
        picker->setMinimumDate(QDate(1900, 1, 1));
        picker->setMaximumDate(clock::today());
        picker->setDate(clock::today());
        picker->setVisible(false);
    }
    lblDepositAppliedDateH->setVisible(false);
    lblDepositRefundedDateH->setVisible(false);
}

// Rebuilds the tab from the stored row: cleared first, then raised, paid, and one of applied,
// refunded or still open. Steps taken on the tab but not saved are lost, which
// RefundContractDeposit relies on after a failed save.
void frmAddContract::ShowContractDeposit(std::int32_t contractId)
{
    ClearContractDepositTab();
    lblDepositFirstPaymentDate->setVisible(false);
    lblDepositDateCompleted->setVisible(false);
    btnForfeitHistory->setVisible(false);
    // Each deposit document carries the shift number, so without a shift the whole tab is
    // disabled; the stored deposit is still shown.
    const bool shift = !CurrentShiftNumber().isEmpty();
    frameTabDeposit->setEnabled(shift);
    if (shift)
        ShowShiftUser();

    clsContractDeposit deposit;
    deposit.LoadFromContractID(contractId);
    // Without a row the interest grid is still drawn, so that the previous contract's entries and
    // total do not stay behind.
    if (deposit.ContractID() == 0 || deposit.Id() == 0) {
        ShowDepositInterest(deposit);
        return;
    }
    // The later steps are shown just for a raised deposit, so a row that is not raised leaves the
    // tab as cleared.
    if (deposit.Raised()) {
        DepositRaised = true;
        txtDepositAmount->setText(money(deposit.Amount()));
        ShowContractDepositRaised(deposit.DateRaised().date());
        dpDepositDue->setDate(deposit.DateDue().date());
        if (deposit.AmountPaid() > Currency()) {
            txtDepositPaidAmount->setText(money(deposit.AmountPaid()));
            stepReached(lblDepositPaid, lblDepositDateCompleted, true);
            frameDepositPaid->setVisible(true);
            // Has to come before the offer below, because it sets m_earliestMove. Without a
            // payment that date stays at 1900.
            ShowDepositPaymentDates(deposit);
        }
        // Applied and refunded exclude each other and share the row's one DateCompleted, which is
        // why both branches show the same date twice, on the step and beside the payment.
        if (deposit.Applied()) {
            DepositApplied = true;
            ShowContractDepositApplied(deposit.DateCompleted().date());
            showDate(lblDepositDateCompleted, deposit.DateCompleted().date());
        } else if (deposit.Refunded()) {
            DepositRefunded = true;
            txtDepositForfeitAmount->setText(money(deposit.ForfeitAmount()));
            // The refund is worked out from the paid amount, the interest and the forfeit, as
            // saving writes the forfeit to the deposit row but not the refund.
            txtDepositRefundAmount->setText(money(
                ShownRefund(deposit.AmountPaid(), deposit.InterestEntries().Total(), deposit.ForfeitAmount())));
            frameDepositRefunded->setVisible(true);
            ShowContractDepositRefunded(deposit.DateCompleted().date());
            btnForfeitHistory->setVisible(true);
            showDate(lblDepositDateCompleted, deposit.DateCompleted().date());
        } else {
            // Refund and apply are decided separately, each with its button, date caption and
            // picker. Today is passed along with the earliest date because that date can still lie
            // ahead.
            const OpenDepositOffer offer = OfferForOpenDeposit(deposit.Amount(), deposit.AmountPaid(),
                                                               m_earliestMove, clock::today());
            for (QWidget* w : std::initializer_list<QWidget*>{btnRefundDeposit, frameDepositRefunded,
                                                              lblDepositRefundedDateH, dpDepositRefunded})
                w->setVisible(offer.refund);
            for (QWidget* w : std::initializer_list<QWidget*>{btnApplyDeposit, lblDepositAppliedDateH, dpDepositApplied})
                w->setVisible(offer.apply);
        }
    }
    ShowDepositInterest(deposit);
}

void frmAddContract::ShowShiftUser()
{
    // The user's current shift number is written back to the shared one, so documents saved later
    // carry the number shown here. Without a user the shared number stays and the name is blank.
    const auto& user = CurrentUser();
    if (user)
        CurrentShiftNumber() = user->ShiftNumber();
    lblShiftNum->setText(CurrentShiftNumber());
    // A label may take an ampersand in a user name as a shortcut mark, so it is escaped.
    controls::setCaption(lblShiftUserName, user ? EscapeAmpersand(user->UserName()) : QString());
    for (QLabel* l : {lblShiftNumH, lblShiftNum, lblShiftUserNameH, lblShiftUserName})
        l->setVisible(true);
}

// Used both for a stored deposit and right after the button is pressed. The date goes on the
// label, from where SaveContractDeposit reads it.
void frmAddContract::ShowContractDepositRaised(const QDate& date)
{
    stepReached(lblDepositRaised, lblDepositDateRaised, true);
    showDate(lblDepositDateRaised, date);
    lblDepositDue->setVisible(true);
    dpDepositDue->setVisible(true);
    btnRaiseDeposit->setVisible(false);
}

// Applying closes the deposit: both moves disappear and the raised amount can no longer be edited.
// The refund frame is hidden as well, since an open deposit may have been showing it.
void frmAddContract::ShowContractDepositApplied(const QDate& date)
{
    stepReached(lblDepositApplied, lblDepositDateApplied, true);
    showDate(lblDepositDateApplied, date);
    for (QWidget* w : std::initializer_list<QWidget*>{btnApplyDeposit, btnRefundDeposit, lblDepositAppliedDateH,
                                                      lblDepositRefundedDateH, dpDepositApplied, dpDepositRefunded})
        w->setVisible(false);
    frameDepositRaised->setEnabled(false);
    frameDepositRefunded->setVisible(false);
}

// Closes the deposit as applying does, but leaves the refund frame alone, because it holds the
// refunded and forfeited amounts.
void frmAddContract::ShowContractDepositRefunded(const QDate& date)
{
    stepReached(lblDepositRefunded, lblDepositDateRefunded, true);
    showDate(lblDepositDateRefunded, date);
    for (QWidget* w : std::initializer_list<QWidget*>{btnApplyDeposit, btnRefundDeposit, lblDepositAppliedDateH,
                                                      lblDepositRefundedDateH, dpDepositApplied, dpDepositRefunded})
        w->setVisible(false);
    frameDepositRaised->setEnabled(false);
}

void frmAddContract::ShowDepositPaymentDates(clsContractDeposit& deposit)
{
    std::vector<QDate> receipts;
    // A null result is treated as no receipts, which leaves the first payment text to
    // FirstPaymentText and hides the label if that is empty.
    if (const auto paid = deposit.GetReceivedPayments())
        for (const TransactionPtr& t : *paid)
            receipts.push_back(t->PaymentDate().date());
    const QString first = FirstPaymentText(receipts, regional().shortDateFormat);
    lblDepositFirstPaymentDate->setText(first);
    lblDepositFirstPaymentDate->setVisible(!first.isEmpty());
    // Both the last interest roll and the receipts go into the earliest date on which the deposit
    // may be applied or refunded. The unclamped date is kept for the offer; the pickers get the
    // clamped one.
    m_earliestMove = EarliestDepositMoveDate(clsContractDepIntMgr().GetLastRollMonth().date(), receipts);
    // A bound after today leaves the pickers on today; the moves are then not offered.
    for (QDateEdit* picker : {dpDepositApplied, dpDepositRefunded})
        picker->setMinimumDate(std::min(m_earliestMove, clock::today()));
}

// One row remains, the heading.
void frmAddContract::ClearDepositInterest() { fgDepositInterest->setRows(1); }

void frmAddContract::ShowDepositInterest(clsContractDeposit& deposit)
{
    ClearDepositInterest();
    const auto text = [](const DateTime& d) { return d.date().toString(regional().shortDateFormat); };
    collDepositInterest& entries = deposit.InterestEntries();
    for (const DepositInterestEntryPtr& e : entries)
        fgDepositInterest->AddItem(text(e->dateFrom) + u"\t"_s + text(e->dateTo) + u"\t"_s +
                                   text(e->CalculatedTimestamp) + u"\t"_s + e->InterestAccrued.toFixed(2) + u" "_s);
    // More than display: the forfeit dialog and SaveContractDeposit read the interest back from
    // this box.
    txtInterestAccrued->setText(money(entries.Total()));
    // An empty row is added for the total and then addressed as the last one. With two entries the
    // heading is row 0, the entries are rows 1 and 2, and the total goes in row 3, under the
    // interest in column 3.
    fgDepositInterest->AddItem(QString());
    const int last = fgDepositInterest->Rows() - 1;
    fgDepositInterest->setTextMatrix(last, 3, entries.Total().toFixed(2) + u" "_s);
    // Bold applies to the current cell, so the total has to be selected first.
    fgDepositInterest->setRow(last);
    fgDepositInterest->setCol(3);
    fgDepositInterest->setCellFontBold(true);
}

// Nothing is written yet; the flag and the date on the label are what SaveContractDeposit acts on.
// Text that is not a number counts as zero and is refused like 0.00.
void frmAddContract::btnRaiseDeposit_Click()
{
    if (AmountOrZero(txtDepositAmount->text()) <= Currency()) {
        ui::prompts().msgBox(u"A deposit of 0.00 or less cannot be raised."_s, ui::vbExclamation, u"Invalid Amount"_s);
        return;
    }
    DepositRaised = true;
    ShowContractDepositRaised(clock::today());
}

void frmAddContract::btnApplyDeposit_Click()
{
    DepositApplied = true;
    // The picked date is copied to the step's label, which later supplies both DateCompleted and
    // the document's payment date.
    ShowContractDepositApplied(dpDepositApplied->date());
}

// The format is checked at all times, the size just once the deposit is raised. The amount must
// then be above zero and must cover what is already paid: with 300.00 paid, 250.00 is refused and
// 300.00 accepted. A refusal returns the focus to the box.
bool frmAddContract::txtDepositAmount_Validate()
{
    if (!ValidateAmountBox(*txtDepositAmount)) {
        txtDepositAmount->setFocus();
        return false;
    }
    if (!DepositRaised)
        return true;
    const Currency amount = AmountOrZero(txtDepositAmount->text());
    QString refusal;
    if (amount <= Currency())
        refusal = u"Amount raised cannot be less or equal to 0.00."_s;
    else if (amount < AmountOrZero(txtDepositPaidAmount->text()))
        refusal = u"Deposit amount cannot be less than paid amount."_s;
    if (refusal.isEmpty())
        return true;
    ui::prompts().msgBox(refusal, ui::vbExclamation, u"Quellbay"_s);
    txtDepositAmount->setFocus();
    return false;
}

bool frmAddContract::txtDepositForfeitAmount_Validate()
{
    if (ValidateAmountBox(*txtDepositForfeitAmount))
        return true;
    txtDepositForfeitAmount->setFocus();
    return false;
}

void frmAddContract::btnForfeitHistory_Click()
{
    // The dialog the refund uses, opened with its last argument true. Its result is dropped, so
    // nothing on the tab changes.
    OpenDepositForfeit(true, m_contract->Id(),
                       AmountOrZero(txtDepositPaidAmount->text()) + AmountOrZero(txtInterestAccrued->text()), true);
}

void frmAddContract::btnRefundDeposit_Click() { RefundContractDeposit(); }

// Unlike raise and apply, a refund is saved as soon as the dialog is accepted. The sum offered for
// refund or forfeit is the paid amount plus the interest: 1000.00 paid with 45.50 accrued gives
// 1045.50. A cancelled dialog leaves the tab untouched, which CanCancelContract sees by both boxes
// still being zero.
void frmAddContract::RefundContractDeposit()
{
    const DepositForfeit forfeit =
        OpenDepositForfeit(true, m_contract->Id(),
                           AmountOrZero(txtDepositPaidAmount->text()) + AmountOrZero(txtInterestAccrued->text()), false);
    if (forfeit.CancelPressed)
        return;
    const QString forfeitBefore = txtDepositForfeitAmount->text(), refundBefore = txtDepositRefundAmount->text();
    // The boxes, the flag and the date label must all be set before SaveContract, because
    // SaveContractDeposit takes the refund from them and not from the dialog's result.
    txtDepositForfeitAmount->setText(money(forfeit.ForfeitAmount));
    txtDepositRefundAmount->setText(money(forfeit.RefundAmount));
    DepositRefunded = true;
    ShowContractDepositRefunded(dpDepositRefunded->date());
    btnForfeitHistory->setVisible(true);
    try {
        SaveContract();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
        // Nothing was written: the tab shows the stored deposit again.
        txtDepositForfeitAmount->setText(forfeitBefore);
        txtDepositRefundAmount->setText(refundBefore);
        // Reloading also takes back DepositRefunded; left set, it would make the next save try the
        // refund again. A contract without a number has no stored deposit, so its tab is just
        // cleared.
        if (m_contract->Id() != 0)
            ShowContractDeposit(m_contract->Id());
        else
            ClearContractDepositTab();
        return;
    }
    m_dirty = true;
    // Shows the contract as stored, and replaces m_contract while doing so.
    EditContract(m_contract->Id());
}

// Compares the tab's steps with those in the row, takes the one move that follows, and writes its
// money document. The amount and due date are then written whichever move was made, even none.
void frmAddContract::SaveContractDeposit(std::int32_t contractId)
{
    const QString where = u" WHERE ContractId = "_s + SqlNumber(contractId);
    DepositSteps stored;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Raised, Applied, Refunded FROM ContractDeposits"_s + where,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool found = !rs->eof();
        if (found) {
            stored.raised = rs->value(u"Raised"_s).toBool();
            stored.applied = rs->value(u"Applied"_s).toBool();
            stored.refunded = rs->value(u"Refunded"_s).toBool();
        }
        rs->close();
        // The updates below need a row to hit, so one is added with no step taken. That matches
        // the stored steps, which are still all false.
        if (!found)
            ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount, AmountPaid, Raised, Applied, "
                              u"Refunded, ForfeitAmount) VALUES ("_s +
                              SqlNumber(contractId) + u", 0, 0, False, False, False, 0)"_s);
    }
    const Currency amount = AmountOrZero(txtDepositAmount->text());
    const Currency interest = AmountOrZero(txtInterestAccrued->text());
    const Currency forfeit = AmountOrZero(txtDepositForfeitAmount->text());
    const Currency refund = AmountOrZero(txtDepositRefundAmount->text());
    // Builds and saves the money document of one step for the current shift and contract. A null
    // payment date leaves the transaction with the date it starts with. The number is assigned
    // before saving so that the document is stored with it.
    const auto document = [&](std::int32_t type, Currency price1, Currency price2, const QDate* paymentDate) {
        clsTransaction t;
        t.setShiftNumber(CurrentShiftNumber());
        t.setContractNum(contractId);
        t.setTransactionType(type);
        t.setPrice1(price1);
        t.setPrice2(price2);
        if (paymentDate)
            t.setPaymentDate(DateTime::fromDate(*paymentDate));
        t.setStatus(false);
        if (const auto& user = CurrentUser())
            t.setMultiStoreCode(user->MultiStoreCode());
        AssignDocumentNumber(t);
        SavePOSTransaction(t);
    };
    // The step is taken only where the row does not have it yet, so that of two workstations
    // making the same move only one writes its document.
    switch (NextContractDepositMove({DepositRaised, DepositApplied, DepositRefunded}, stored)) {
    case ContractDepositMove::Raise:
        // The test and the change are one statement. If another workstation has raised the deposit
        // since the row was read, no row matches, the count is 0 and no document is written.
        if (ExecuteCompanySql(u"UPDATE ContractDeposits SET Raised = True, DateRaised = "_s +
                              SqlDate(DateTime::fromDate(dateOf(lblDepositDateRaised))) + where +
                              u" AND Raised = False"_s) == 1)
            document(4, amount, Currency(), nullptr);
        break;
    case ContractDepositMove::Apply: {
        const QDate on = dateOf(lblDepositDateApplied);
        if (ExecuteCompanySql(u"UPDATE ContractDeposits SET Applied = True, DateCompleted = "_s +
                              SqlDate(DateTime::fromDate(on)) + where + u" AND Applied = False"_s) == 1)
            document(5, amount + interest, Currency(), &on);
        break;
    }
    case ContractDepositMove::Refund: {
        const QDate on = dateOf(lblDepositDateRefunded);
        // The forfeit is written in the same statement as the flag, so the row cannot be marked
        // refunded without it. The document carries the refund as first price and the forfeit as
        // second.
        if (ExecuteCompanySql(u"UPDATE ContractDeposits SET Refunded = True, DateCompleted = "_s +
                              SqlDate(DateTime::fromDate(on)) + u", ForfeitAmount = "_s + SqlNumber(forfeit) + where +
                              u" AND Refunded = False"_s) == 1)
            document(6, refund, forfeit, &on);
        break;
    }
    case ContractDepositMove::None:
        break;
    }
    // Outside the switch, so that a changed amount or due date is kept when no step is taken.
    // AmountPaid is left alone.
    ExecuteCompanySql(u"UPDATE ContractDeposits SET Amount = "_s + SqlNumber(amount) + u", DateDue = "_s +
                      SqlDate(DateTime::fromDate(dpDepositDue->date())) + where);
}

} // namespace qb
