// The Deposit tab: the deposit's steps shown and moved in memory (raised, paid, then applied or
// refunded), the amount, percentage and refund boxes, and the journal previews. The booking's
// save writes the deposit with it.

#include "contracts/windows/frmDetailsContract/frmDetailsContract.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractBookingRules.h"
#include "contracts/ContractBookingWindowRules.h"
#include "contracts/PropertyDepositPanel.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/AccountingObjects.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool numeric(const QString& text) { return Variant(text.trimmed()).isNumeric(); }
// Text that is not a number counts as zero. Handlers that must tell a half-typed box from a real
// zero ask numeric first.
Currency amountOf(const QString& text) { return numeric(text) ? Variant(text.trimmed()).toCurrency() : Currency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
// Drops the time of day before the conversion, so that the text holds the date alone.
QString shortDate(const DateTime& d) { return Variant(DateTime::fromDate(d.date())).toString(); }

// Loads the deposit settings on first use and shares them from then on. The object is stored
// before Load runs, so after a failed load the unfilled object is kept and Load is not tried again
// while it stays there.
const clsDepositParameter* depositParameters()
{
    std::unique_ptr<clsDepositParameter>& d = DepositParameters();
    if (!d) {
        d = std::make_unique<clsDepositParameter>();
        try {
            d->Load();
        } catch (const Error&) {
            // Without the package's settings the accounts are empty and the default 0.
        }
    }
    return d.get();
}

// A step not yet reached takes the application's own window colour, which makes its shape blend
// in. The "filled" property records the state separately, so it can be read without comparing
// colours.
void fill(QFrame* shape, const QColor& colour, bool reached)
{
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, reached ? colour : QApplication::palette().color(QPalette::Window));
    shape->setPalette(p);
    shape->setProperty("filled", reached);
}

// Sets both the enabled state and the lock, so unlocking has to come through here as well to undo
// both. The label is optional.
void lockBox(TextBox* box, QLabel* label, bool locked)
{
    box->setEnabled(!locked);
    box->setLocked(locked);
    if (label)
        label->setEnabled(!locked);
}

} // namespace

void frmDetailsContract::ShowDepositRaiseControls(bool visible)
{
    btnDepRaise->setVisible(visible);
    frameDepRaised->setVisible(visible);
}

void frmDetailsContract::ShowDepositRefundControls(bool visible)
{
    btnDepRefund->setVisible(visible);
    frameDepRefund->setVisible(visible);
}

// Hides the Raise button, so a caller that also uses ShowDepositRaiseControls(true) must do that
// first, or the button would come back. The amount box stays open: a raised deposit can still
// change its amount.
void frmDetailsContract::ShowDepositRaised(const DateTime& date)
{
    btnDepRaise->hide();
    frameDepPercentage->hide();
    lblDepDateRaised->setText(shortDate(date));
    lblDepDateRaised->show();
    fill(shpDepositRaised, QColor(128, 128, 255), true);
    lblDepositDue->show();
    DepDateDuePicker->show();
}

// The journal preview takes the paid amount from the deposit object, not from the boxes.
void frmDetailsContract::ShowDepositApplied(const DateTime& date)
{
    lblDepDateApplied->setText(shortDate(date));
    lblDepDateApplied->show();
    fill(shpDepositApplied, QColor(255, 128, 128), true);
    HideDepositApplyButton();
    showApplyJournal();
}

// The paid, forfeit and refund boxes must hold their final values before this call, because the
// journal preview is built from their texts.
void frmDetailsContract::ShowDepositRefunded(const DateTime& date)
{
    lblDepDateRefund->setText(shortDate(date));
    lblDepDateRefund->show();
    fill(shpDepositRefund, QColor(224, 224, 224), true);
    showRefundJournal();
    LockDepositRefund();
}

// Used once a deposit is applied or refunded: from then on neither the amount nor the due date may
// change.
void frmDetailsContract::LockDepositAmount()
{
    btnDepRaise->hide();
    lockBox(txtDepAmount, lblDepositAmount, true);
    lblDepositDue->setEnabled(false);
    DepDateDuePicker->setEnabled(false);
}

// Locks all three refund boxes together, since each one is worked out from the others.
void frmDetailsContract::LockDepositRefund()
{
    btnDepRefund->hide();
    for (TextBox* box : {txtDepForfeitAmount, txtDepRefundAmount, txtDepForfeitPerc})
        lockBox(box, nullptr, true);
    upDownDepForfeitPerc->setEnabled(false);
}

void frmDetailsContract::ShowDepositApplyButton() { btnDepApply->show(); }

void frmDetailsContract::HideDepositApplyButton() { btnDepApply->hide(); }

std::int32_t frmDetailsContract::GetDepositTransactionId(std::int32_t transactionType) const
{
    return DepositTransactionId(m_reservation->BookingNumber(), transactionType);
}

// Puts every control of the tab back to a deposit not yet raised. It has to undo the locks as well
// as the texts, because the booking shown before may have had a completed deposit.
void frmDetailsContract::ClearDepositTab()
{
    // These boxes feed one another; without the blockers, resetting the percentage would write a
    // new amount and resetting the paid amount would split it.
    const QSignalBlocker a(txtDepAmount), b(txtDepPaidAmount), c(txtDepPercentage);
    fill(shpDepositRaised, QColor(128, 128, 255), false);
    lblDepDateRaised->hide();
    lockBox(txtDepAmount, lblDepositAmount, false);
    txtDepAmount->setText(u"0.00"_s);
    txtDepPercentage->setText(u"0"_s);
    frameDepPercentage->show();
    lblDepositDue->setEnabled(true);
    lblDepositDue->hide();
    DepDateDuePicker->setEnabled(true);
    DepDateDuePicker->hide();
    DepDateDuePicker->setDate(clock::today());
    ShowDepositRaiseControls(false);

    fill(shpDepositPaid, QColor(128, 255, 255), false);
    // The paid amount is locked even in the cleared state: it shows what the deposit holds and is
    // not typed here.
    lockBox(txtDepPaidAmount, nullptr, true);
    txtDepPaidAmount->setText(u"0.00"_s);
    frameDepPaid->hide();
    btnDepApply->hide();

    fill(shpDepositApplied, QColor(255, 128, 128), false);
    fill(shpDepositRefund, QColor(224, 224, 224), false);
    lblDepDateApplied->hide();
    lblDepDateRefund->hide();
    for (TextBox* box : {txtDepForfeitAmount, txtDepForfeitPerc, txtDepRefundAmount})
        lockBox(box, nullptr, false);
    txtDepForfeitAmount->setText(u"0.00"_s);
    txtDepRefundAmount->setText(u"0.00"_s);
    upDownDepForfeitPerc->setEnabled(true);
    // The forfeit starts from the company's default percentage.
    txtDepForfeitPerc->setText(QString::number(depositParameters() ? depositParameters()->DepositDefaultPerc() : 0));
    ShowDepositRefundControls(false);

    lblDepTransactionNumber->clear();
    lblDepTransactionNumber->show();
    for (std::size_t i = 0; i < 3; ++i)
        for (QLabel* l : {lblJrnl[i], lblJrnlDesc[i], lblJrnlAmount[i]})
            l->hide();
    frameDepJournals->hide();
}

void frmDetailsContract::ShowDeposit()
{
    // Marks the tab as being painted until this function ends, on whichever path.
    // txtDepAmount_Change reads the flag to tell a load from the user's typing.
    const QScopedValueRollback painting(m_showingDeposit, true);
    ClearDepositTab();
    const clsDeposits& d = m_reservation->Deposit();
    if (d.Raised()) {
        ShowDepositRaiseControls(true);
        ShowDepositRaised(d.DateRaised());
        // The paid amount first: the amount's rule decides the buttons from it.
        if (d.AmountPaid() > Currency()) {
            txtDepPaidAmount->setText(money(d.AmountPaid()));
            fill(shpDepositPaid, QColor(128, 255, 255), true);
            frameDepPaid->show();
        }
        txtDepAmount->setText(money(d.Amount()));
        DepDateDuePicker->setDate(d.DateDue().date());
        // The final states come after the amount is set, because the amount's rule may show the
        // Apply and Refund buttons that these branches then hide.
        if (d.Applied()) {
            ShowDepositApplied(d.DateCompleted());
            LockDepositAmount();
            ShowDepositRefundControls(false);
            // The transaction number is looked up with type 5 for an applied deposit and with type
            // 6 for a refunded one.
            lblDepTransactionNumber->setText(u"Transaction Number : "_s + QString::number(GetDepositTransactionId(5)));
        } else if (d.Refunded()) {
            // The saved split is shown as it was stored; without the blockers each box would
            // recalculate the other two while they are being filled.
            const QSignalBlocker a(txtDepForfeitPerc), b(txtDepForfeitAmount), c(txtDepRefundAmount);
            txtDepForfeitAmount->setText(money(d.ForfeitAmount()));
            txtDepForfeitPerc->setText(Variant(d.ForfeitPerc()).toString());
            // The refund is worked out from the two boxes rather than read: 500.00 paid with
            // 120.00 forfeited gives 380.00.
            txtDepRefundAmount->setText(money(amountOf(txtDepPaidAmount->text()) - amountOf(txtDepForfeitAmount->text())));
            // Shows the frame together with its button; ShowDepositRefunded then hides the button
            // again, so the two calls cannot change places.
            ShowDepositRefundControls(true);
            ShowDepositRefunded(d.DateCompleted());
            LockDepositAmount();
            HideDepositApplyButton();
            lblDepTransactionNumber->setText(u"Transaction Number : "_s + QString::number(GetDepositTransactionId(6)));
        }
    } else if (!CurrentShiftNumber().isEmpty() && m_reservation->Status() == StatusTable()[1].Code) {
        // Raising is offered only with a current shift number and while the booking has the status
        // at index 1 of the table. Otherwise the tab stays as ClearDepositTab left it.
        ShowDepositRaiseControls(true);
    }
}

// ---- Box rules ----

void frmDetailsContract::txtDepAmount_Change()
{
    // Applies only to a deposit already raised. Before that the amount is just text, which
    // btnDepRaise_Click reads when it is needed.
    clsDeposits& d = m_reservation->Deposit();
    if (!numeric(txtDepAmount->text()) || !d.Raised())
        return;
    const Currency amount = amountOf(txtDepAmount->text());
    // The decision is made apart from the window, from the new amount, the stored amount and paid
    // amount, the paid box and whether there is a shift. The lines below only carry out the
    // answer.
    const DepositAmountStep step = DepositAmountChanged(amount, d.Amount(), d.AmountPaid(),
                                                        amountOf(txtDepPaidAmount->text()),
                                                        !CurrentShiftNumber().isEmpty());
    if (step.reRaise)
        d.Raise(amount, clock::now());
    // The answer has three states: show, hide, or no value, which leaves the button as it is. The
    // refund controls follow the same pattern.
    if (step.applyShown) {
        if (*step.applyShown)
            ShowDepositApplyButton();
        else
            HideDepositApplyButton();
    }
    if (step.refundShown)
        ShowDepositRefundControls(*step.refundShown);
    if (!step.refillStatus)
        return;
    // When the user changed the amount, the status list is refilled in the normal way, keeping the
    // current entry's text.
    if (!m_showingDeposit) {
        FillStatusList(cboStatus->currentText());
        return;
    }
    // The load ran the shown status's rules already: the list is rebuilt (the shift may open
    // choices) and keeps its entry without asking again.
    const QString shown = cboStatus->currentText();
    fillStatusEntries();
    const QSignalBlocker quiet(cboStatus);
    // An entry that is no longer in the rebuilt list gives index -1, which leaves the box with
    // nothing selected.
    cboStatus->setCurrentIndex(cboStatus->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Returns whether the amount may stand. The box's own check comes first, and a deposit not yet
// raised needs no more than that.
bool frmDetailsContract::txtDepAmount_Validate()
{
    if (!ValidateAmountBox(*txtDepAmount))
        return false;
    const clsDeposits& d = m_reservation->Deposit();
    if (!d.Raised())
        return true;
    // The refusal is a message to show; no value means that the amount is acceptable against what
    // has been paid.
    if (const std::optional<QString> refusal = DepositAmountLeaveRefusal(amountOf(txtDepAmount->text()), d.AmountPaid())) {
        ui::prompts().msgBox(*refusal, ui::vbExclamation, u"Quellbay"_s);
        return false;
    }
    return true;
}

void frmDetailsContract::txtDepPercentage_Change()
{
    if (!numeric(txtDepPercentage->text()))
        return;
    // The percentage is taken of the invoice total on the label: 25 percent of 1000.00 writes
    // 250.00. A label that holds no number counts as zero and gives 0.00.
    const double perc = Variant(txtDepPercentage->text().trimmed()).toDouble();
    txtDepAmount->setText(vbFormat(Variant(amountOf(lblInvoiceTotal->text()).toDouble() * perc / 100.0), u"0.00"_s));
}

void frmDetailsContract::txtDepPaidAmount_Change()
{
    if (!numeric(txtDepPaidAmount->text()) || !numeric(txtDepForfeitPerc->text()))
        return;
    // The paid amount is divided by the forfeit percentage. Both results are written with their
    // signals blocked, or their own handlers would start working back to the percentage.
    const DepositSplit split = SplitByForfeitPercentage(amountOf(txtDepPaidAmount->text()),
                                                        Variant(txtDepForfeitPerc->text().trimmed()).toDouble());
    const QSignalBlocker a(txtDepForfeitAmount), b(txtDepRefundAmount);
    txtDepForfeitAmount->setText(split.forfeit);
    txtDepRefundAmount->setText(split.refund);
}

// A new percentage means the same split as a new paid amount, so both share one calculation.
void frmDetailsContract::txtDepForfeitPerc_Change() { txtDepPaidAmount_Change(); }

void frmDetailsContract::txtDepForfeitAmount_Change()
{
    // Besides text that is not a number, a deposit amount of zero stops the split and leaves the
    // other boxes as they are.
    if (!numeric(txtDepForfeitAmount->text()) || amountOf(txtDepAmount->text()) == Currency())
        return;
    const DepositSplit split =
        SplitByForfeitAmount(amountOf(txtDepPaidAmount->text()), amountOf(txtDepForfeitAmount->text()));
    // Only the two other boxes are rewritten; the one being typed in is left alone, so the user's
    // text is not reformatted under the cursor.
    const QSignalBlocker a(txtDepRefundAmount), b(txtDepForfeitPerc);
    txtDepRefundAmount->setText(split.refund);
    txtDepForfeitPerc->setText(split.forfeitPerc);
}

void frmDetailsContract::txtDepRefundAmount_Change()
{
    if (!numeric(txtDepRefundAmount->text()))
        return;
    // Works the other way round: the refund is given, and the forfeit and its percentage follow
    // from it and the paid amount.
    const DepositSplit split =
        SplitByRefundAmount(amountOf(txtDepPaidAmount->text()), amountOf(txtDepRefundAmount->text()));
    const QSignalBlocker a(txtDepForfeitAmount), b(txtDepForfeitPerc);
    txtDepForfeitAmount->setText(split.forfeit);
    txtDepForfeitPerc->setText(split.forfeitPerc);
}

// ---- Moves ----

void frmDetailsContract::btnDepRaise_Click()
{
    // Text that is not a number reads as zero here, so it is refused by the same message as a zero
    // or negative amount.
    const Currency amount = amountOf(txtDepAmount->text());
    if (amount <= Currency()) {
        ui::prompts().msgBox(u"A deposit of 0.00 or less cannot be raised."_s, ui::vbExclamation, u"Invalid Amount"_s);
        return;
    }
    // The move is made on the tab and in the booking's deposit object only; it is written when the
    // booking is saved.
    ShowDepositRaised(clock::now());
    m_reservation->Deposit().Raise(amount, clock::now());
    // The due date starts on today and stays open to change until the deposit is applied or
    // refunded.
    DepDateDuePicker->setDate(clock::today());
    FillStatusList(cboStatus->currentText());
}

void frmDetailsContract::btnDepApply_Click()
{
    // The journal preview shown here relies on the paid amount already held by the deposit, so it
    // does not have to wait for Apply.
    ShowDepositApplied(clock::now());
    LockDepositAmount();
    // An applied deposit can no longer be refunded, so the refund controls go away along with the
    // Apply button.
    ShowDepositRefundControls(false);
    // No shift number: the booking's save writes no deposit document for this move.
    m_reservation->Deposit().Apply(clock::now(), QString());
    FillStatusList(StatusTable()[3].Text);
}

void frmDetailsContract::btnDepRefund_Click()
{
    // The boxes are locked and the journal drawn from the split as it stands now. Locking leaves
    // their texts in place, so the refund amount can still be read from its box below.
    ShowDepositRefunded(clock::now());
    LockDepositAmount();
    HideDepositApplyButton();
    m_reservation->Deposit().Refund(amountOf(txtDepRefundAmount->text()), clock::now(), true, false);
    // As with the other two moves, the status list is refilled after the deposit has changed, here
    // with the text of the table's first entry.
    FillStatusList(StatusTable()[0].Text);
}

// ---- Journal previews ----

void frmDetailsContract::showApplyJournal()
{
    const clsDepositParameter* p = depositParameters();
    // Without settings the control account is passed as empty text and the preview is still drawn.
    const std::vector<JournalLine> lines =
        ApplyJournalPreview(p ? p->ControlAcc() : QString(), m_reservation->ClientCode(),
                            m_reservation->Deposit().AmountPaid());
    // The tab has three fixed rows. Rows without a line are hidden, so a shorter preview does not
    // leave an earlier one's text on view.
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shown = i < lines.size();
        for (QLabel* l : {lblJrnl[i], lblJrnlDesc[i], lblJrnlAmount[i]})
            l->setVisible(shown);
        if (!shown)
            continue;
        lblJrnl[i]->setText(lines[i].side);
        lblJrnlDesc[i]->setText(lines[i].account);
        lblJrnlAmount[i]->setText(lines[i].amount);
    }
    frameDepJournals->show();
}

void frmDetailsContract::showRefundJournal()
{
    const clsDepositParameter* p = depositParameters();
    // Unlike the apply preview, this one takes its amounts from the boxes, so it shows the split
    // exactly as the user sees it, and the boxes must be filled before the call.
    const std::vector<JournalLine> lines = RefundJournalPreview(
        p ? p->ControlAcc() : QString(), p ? p->DueAcc() : QString(), m_reservation->ClientCode(),
        txtDepPaidAmount->text(), txtDepForfeitAmount->text(), txtDepRefundAmount->text());
    // Uses the same three rows as the apply preview, so whichever is drawn last replaces the
    // other.
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shown = i < lines.size();
        for (QLabel* l : {lblJrnl[i], lblJrnlDesc[i], lblJrnlAmount[i]})
            l->setVisible(shown);
        if (!shown)
            continue;
        lblJrnl[i]->setText(lines[i].side);
        lblJrnlDesc[i]->setText(lines[i].account);
        lblJrnlAmount[i]->setText(lines[i].amount);
    }
    frameDepJournals->show();
}

} // namespace qb
