// The Deposits tab: the deposit's stages, raising, applying, refunding and forfeiting it, and the
// journal texts. Everything here changes the objects in memory; the window's save writes them,
// with the forfeit invoice a refund leaves owing.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/HireLineDeposit.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Carries a deposit from raised through paid to applied or refunded, with the line's clsDeposits
// object as the state and the tab as its picture. ShowDepositState resets the tab and rebuilds it
// from that object; the button handlers change the object and use the same look methods. The
// forfeit and refund boxes recalculate one another only from the box that has the focus, which
// keeps writes by code from going round in circles. For the status, facts are gathered from line
// and contract and passed to a rule. A refund only notes its forfeit in m_pendingForfeit, which
// CreateForfeitInvoice reads later.
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that is not a number counts as zero: 12.50 gives 12.50, a lone letter gives 0. Callers that
// must tell the two apart test numeric first.
Currency amountOf(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
// A zero date gives an empty text. Otherwise the time of day is dropped before formatting.
QString dateText(const DateTime& d) { return d.isZero() ? QString() : Variant(DateTime::fromDate(d.date())).toString(); }
DateTime today() { return DateTime::fromDate(clock::today()); }

// A stage's marker: filled in its colour once the stage is reached, hollow before.
void mark(QFrame& marker, bool filled, int red, int green, int blue)
{
    marker.setProperty("filled", filled);
    marker.setStyleSheet(filled ? u"background-color: rgb(%1, %2, %3)"_s.arg(red).arg(green).arg(blue)
                                : u"background: transparent"_s);
}

// A box that takes no typing shows flat on the button face.
void lockBox(TextBox& box, bool locked)
{
    box.setEnabled(!locked);
    box.setFrame(!locked);
}

void paintFrame(QFrame& frame, int red, int green, int blue)
{
    QPalette p = frame.palette();
    p.setColor(QPalette::Window, QColor(red, green, blue));
    frame.setPalette(p);
    // Journal texts stay readable on the coloured ground while the tab is closed to input.
    frame.setStyleSheet(u"QLabel { color: black; }"_s);
}

// The deposit settings, read now when no sign-in has read them yet.
const clsDepositParameter* depositParameters()
{
    // Taken by reference, so settings loaded here stay in the shared pointer and later calls do
    // not load them again. That pointer keeps the ownership; the address returned below is only
    // lent.
    std::unique_ptr<clsDepositParameter>& d = DepositParameters();
    if (!d) {
        d = std::make_unique<clsDepositParameter>();
        d->Load();
    }
    return d.get();
}
QString controlAcc() { return depositParameters() ? depositParameters()->ControlAcc() : QString(); }
QString dueAcc() { return depositParameters() ? depositParameters()->DueAcc() : QString(); }
std::int16_t defaultPerc() { return depositParameters() ? depositParameters()->DepositDefaultPerc() : std::int16_t(0); }

// Fills three rows at most and shows only the rows it fills. With two lines, row 2 is not touched,
// so ResetDepositTab must have hidden all the rows beforehand.
void showJournal(const std::vector<DepositJournalLine>& lines, std::array<QLabel*, 3>& side,
                 std::array<QLabel*, 3>& desc, std::array<QLabel*, 3>& amount)
{
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i) {
        side[i]->setText(lines[i].side);
        desc[i]->setText(lines[i].description);
        amount[i]->setText(lines[i].amount);
        for (QLabel* l : {side[i], desc[i], amount[i]})
            l->setVisible(true);
    }
}

void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                         u"Quellbay"_s);
}

} // namespace

// Qt sends clicked for a press but not for setChecked, so ticking the box in code does not run its
// rule. textChanged is sent for typing and for setText alike, which is why several text handlers
// test the focus.
void frmDetailsRoom::connectDepositHandlers()
{
    connect(btnDepRaise, &QPushButton::clicked, this, [this] { btnDepRaise_Click(); });
    connect(btnDepApply, &QPushButton::clicked, this, [this] { btnDepApply_Click(); });
    connect(btnDepRefund, &QPushButton::clicked, this, [this] { btnDepRefund_Click(); });
    connect(chkPartialRefund, &QCheckBox::clicked, this, [this] { chkPartialRefund_Click(); });
    connect(txtDepAmount, &QLineEdit::textChanged, this, [this] { txtDepAmount_Change(); });
    connect(txtDepPaidAmount, &QLineEdit::textChanged, this, [this] { txtDepPaidAmount_Change(); });
    connect(txtDepForfeitPerc, &QLineEdit::textChanged, this, [this] { txtDepForfeitPerc_Change(); });
    connect(txtDepForfeitAmount, &QLineEdit::textChanged, this, [this] { txtDepForfeitAmount_Change(); });
    connect(txtDepRefundAmount, &QLineEdit::textChanged, this, [this] { txtDepRefundAmount_Change(); });
    connect(upDownDepForfeitPerc, &QSpinBox::valueChanged, this, [this](int value) { upDownDepForfeitPerc_Change(value); });
    connect(DepDateDuePicker, &QDateEdit::dateChanged, this, [this] { DepDateDuePicker_Change(); });
    // The validate methods answer true for an acceptable text, while onValidate expects a cancel
    // flag, hence the reversal.
    txtDepAmount->onValidate = [this](bool& cancel) { cancel = !txtDepAmount_Validate(); };
    txtDepForfeitPerc->onValidate = [this](bool& cancel) { cancel = !txtDepForfeitPerc_Validate(); };
    txtDepForfeitAmount->onValidate = [this](bool& cancel) { cancel = !txtDepForfeitAmount_Validate(); };
    txtDepRefundAmount->onValidate = [this](bool& cancel) { cancel = !txtDepRefundAmount_Validate(); };
    // The pointer is captured by value, so each handler keeps its own box after the loop has moved
    // on.
    for (TextBox* b : {txtDepAmount, txtDepForfeitPerc, txtDepForfeitAmount, txtDepRefundAmount})
        b->onGotFocus = [b] { SelectAllText(*b); };
    paintFrame(*frameDepJournals, 255, 128, 128);
    paintFrame(*frameRefundJournals, 128, 128, 128);
}

// QLineEdit sends textChanged only for a real change. ShowDepositState writes the same deposit
// amount twice and depends on the second write running txtDepAmount_Change as well.
void frmDetailsRoom::setBoxText(TextBox* box, const QString& text)
{
    // Every write runs the box's rule, an unchanged text too.
    if (box->text() != text)
        box->setText(text);
    else
        Q_EMIT box->textChanged(text);
}

// ---- Starting state and looks ----

void frmDetailsRoom::ResetDepositTab()
{
    // Goes through the stages in turn and sets each marker hollow. The look methods only add to
    // this state, so whatever one of them hides, fills or locks has to be put back here, or it
    // would carry over to the next line shown.
    mark(*shpDepositRaised, false, 128, 128, 255);
    shpDepositRaised->show();
    lblDepositRaised->show();
    lblDepDateRaised->hide();
    lblDepositAmount->setEnabled(true);
    lockBox(*txtDepAmount, false);
    lblDepositDue->setEnabled(true);
    lblDepositDue->hide();
    DepDateDuePicker->setEnabled(true);
    DepDateDuePicker->hide();
    {
        // Keeps DepDateDuePicker_Change from comparing today with the start date and showing its
        // message during a reset.
        const QSignalBlocker quiet(DepDateDuePicker);
        DepDateDuePicker->setDate(clock::today());
    }
    ShowDepositRaise(false);

    mark(*shpDepositPaid, false, 128, 255, 255);
    shpDepositPaid->show();
    lblDepPaidAmount->setEnabled(false);
    // The paid amount is shown, not typed, so its box is locked from the start.
    lockBox(*txtDepPaidAmount, true);
    setBoxText(txtDepPaidAmount, u"0.00"_s);
    lblDepositPaid->show();
    lblDepDateCompleted->hide();
    frameDepPaid->hide();

    btnDepApply->hide();
    btnDepApply->setEnabled(true);
    mark(*shpDepositApplied, false, 255, 128, 128);
    mark(*shpDepositRefund, false, 128, 128, 128);
    for (QWidget* w : std::initializer_list<QWidget*>{shpDepositApplied, lblDepositApplied, shpDepositRefund,
                                                       lblDepositRefund})
        w->show();
    lblDepDateApplied->hide();
    lblDepDateRefund->hide();

    for (QLabel* l : {lblDepForfeitAmount, lblDepForfeitPerc, lblDepRefundAmount})
        l->setEnabled(true);
    for (TextBox* b : {txtDepForfeitAmount, txtDepForfeitPerc, txtDepRefundAmount})
        lockBox(*b, false);
    txtDepForfeitAmount->setText(u"0.00"_s);
    txtDepForfeitPerc->setText(u"0"_s);
    txtDepRefundAmount->setText(u"0.00"_s);
    upDownDepForfeitPerc->show();
    upDownDepForfeitPerc->setEnabled(true);
    // The default percentage goes in after the amounts are at 0.00. Its handler recalculates only
    // while the box has the focus, so a write from here otherwise leaves the amounts alone.
    txtDepForfeitPerc->setText(QString::number(defaultPerc()));
    chkPartialRefund->setEnabled(true);
    frameDepRefund->setEnabled(true);
    // Has to follow the line that enables the frame, because for a refunded deposit showRefund
    // disables it again.
    showRefund(false);

    for (QLabel* caption : {lblDepTransactionNumber, lblRefTransactionNumber}) {
        caption->clear();
        caption->show();
    }
    for (std::size_t i = 0; i < 3; ++i)
        for (QLabel* l : {lblJrnl[i], lblJrnlDesc[i], lblJrnlAmount[i], lblRJrnl[i], lblRJrnlDesc[i], lblRJrnlAmount[i]})
            l->hide();
    frameDepJournals->hide();
    frameRefundJournals->hide();
}

void frmDetailsRoom::ShowDepositRaise(bool show)
{
    btnDepRaise->setVisible(show);
    frameDepRaised->setVisible(show);
}

// Changes controls only; the caller looks after the deposit object. The due date belongs to a
// raised deposit, so it appears here and disappears in notRaisedLook.
void frmDetailsRoom::raisedLook(const DateTime& date)
{
    btnDepRaise->hide();
    lblDepDateRaised->setText(dateText(date));
    lblDepDateRaised->show();
    mark(*shpDepositRaised, true, 128, 128, 255);
    lblDepositDue->show();
    DepDateDuePicker->show();
}

// Counterpart of raisedLook, used when the raise button is pressed with an amount of zero or less.
// The button comes back so that another amount can be raised.
void frmDetailsRoom::notRaisedLook()
{
    btnDepRaise->show();
    lblDepDateRaised->setText(u"0"_s);
    lblDepDateRaised->hide();
    mark(*shpDepositRaised, false, 128, 128, 255);
    lblDepositDue->hide();
    DepDateDuePicker->hide();
}

// Once a deposit is applied or refunded, its amount and due date stay on view but can no longer be
// changed.
void frmDetailsRoom::lockedRaiseLook()
{
    btnDepRaise->hide();
    lblDepositAmount->setEnabled(false);
    lockBox(*txtDepAmount, true);
    lblDepositDue->setEnabled(false);
    DepDateDuePicker->setEnabled(false);
}

// Builds the journal from the totals held by the line, not from the boxes, so the line must
// already carry its refund and forfeit when this runs.
void frmDetailsRoom::appliedLook(const DateTime& date)
{
    clsReservation& r = *m_reservation;
    btnDepApply->hide();
    lblDepositApplied->show();
    lblDepDateApplied->setText(dateText(date));
    lblDepDateApplied->show();
    mark(*shpDepositApplied, true, 255, 128, 128);
    const std::vector<DepositJournalLine> lines =
        DepositApplyJournal(r.DepositPaid(), r.RefundTotal(), r.ForfeitTotal(), controlAcc(), r.ClientCode());
    showJournal(lines, lblJrnl, lblJrnlDesc, lblJrnlAmount);
    // An empty journal keeps the coloured frame hidden.
    frameDepJournals->setVisible(!lines.empty());
}

// Takes refund and forfeit from the boxes, so they must hold the final figures first.
// ShowDepositState calls showRefundTotals beforehand for that reason, and btnDepRefund_Click reads
// its request from the same boxes.
void frmDetailsRoom::refundedLook(const DateTime& date)
{
    btnDepRefund->hide();
    lblDepositRefund->show();
    lblDepDateRefund->setText(dateText(date));
    lblDepDateRefund->show();
    mark(*shpDepositRefund, true, 128, 128, 128);
    showJournal(DepositRefundJournal(amountOf(txtDepRefundAmount->text()), amountOf(txtDepForfeitAmount->text()),
                                     controlAcc(), dueAcc(), m_reservation->ClientCode()),
                lblRJrnl, lblRJrnlDesc, lblRJrnlAmount);
    frameRefundJournals->show();
    lockedRefundLook();
}

void frmDetailsRoom::lockedRefundLook()
{
    btnDepRefund->hide();
    for (QLabel* l : {lblDepForfeitAmount, lblDepRefundAmount, lblDepForfeitPerc})
        l->setEnabled(false);
    for (TextBox* b : {txtDepForfeitAmount, txtDepForfeitPerc, txtDepRefundAmount})
        lockBox(*b, true);
    upDownDepForfeitPerc->setEnabled(false);
}

// Shows or hides the refund controls, but a refunded deposit overrides the argument. Even
// showRefund(false) then leaves the frame visible, though disabled, with the button and the
// partial box hidden.
void frmDetailsRoom::showRefund(bool show)
{
    btnDepRefund->setVisible(show);
    frameDepRefund->setVisible(show);
    chkPartialRefund->setVisible(show);
    // The pointer test lets the tab be reset before a line is set.
    if (m_reservation && m_reservation->Deposit().Refunded()) {
        frameDepRefund->show();
        frameDepRefund->setEnabled(false);
        chkPartialRefund->hide();
        btnDepRefund->hide();
    }
}

// Writes the three stored figures side by side. Their change handlers act only on the focused box,
// so one figure does not recalculate the others.
void frmDetailsRoom::showRefundTotals()
{
    const clsReservation& r = *m_reservation;
    txtDepForfeitAmount->setText(money(r.ForfeitTotal()));
    txtDepForfeitPerc->setText(DepositPercentageText(m_reservation->Deposit().ForfeitPerc()));
    txtDepRefundAmount->setText(money(r.RefundTotal()));
}

std::int32_t frmDetailsRoom::depositTransactionNumber(std::int32_t transactionType) const
{
    // The lowest id: the first document of its kind for the booking.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT MIN(Id) FROM TransactionHeader WHERE BookingNum = "_s + SqlNumber(m_reservation->BookingNumber()) +
            u" AND TransactionType = "_s + SqlNumber(transactionType),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // MIN over no matching rows gives one row holding null, not an empty set, so the null test is
    // needed beside eof. Both cases give 0.
    const std::int32_t id = rs->eof() || rs->field(0).value().isNull() ? 0 : rs->field(0).value().toInt32();
    rs->close();
    return id;
}

// In a contract the group answers for its lines together. A single line needs an exact match:
// 500.00 raised and 500.00 paid is full, while 499.99 or 500.01 paid is not.
bool frmDetailsRoom::depositPaidInFull()
{
    if (m_group->Number() != 0)
        return m_group->IsDepositFullyPaid();
    return m_reservation->Deposit().Amount() == m_reservation->DepositPaid();
}

// ---- Showing the deposit ----

void frmDetailsRoom::ShowDepositState()
{
    clsReservation& r = *m_reservation;
    clsDeposits& d = r.Deposit();
    // The looks below only add to the tab, so each showing starts from the blank state.
    ResetDepositTab();
    setBoxText(txtDepAmount, money(d.Amount()));
    if (d.Raised()) {
        ShowDepositRaise(true);
        raisedLook(d.DateRaised());
        if (r.DepositPaid() > Currency()) {
            // Runs txtDepPaidAmount_Change, which works out forfeit and refund from the default
            // percentage the reset left in its box.
            setBoxText(txtDepPaidAmount, money(r.DepositPaid()));
            mark(*shpDepositPaid, true, 128, 255, 255);
            frameDepPaid->show();
            frameDepRefund->setEnabled(true);
            chkPartialRefund->setEnabled(true);
            // A refund is offered only while the deposit has been neither applied nor refunded.
            if (!d.Applied() && !d.Refunded())
                showRefund(true);
        }
        // Again, now that the paid amount stands: this decides whether apply is offered.
        setBoxText(txtDepAmount, money(d.Amount()));
        if (!d.DateDue().isZero()) {
            // The stored due date is shown as it is, without the check against the start date that
            // a change by the user goes through.
            const QSignalBlocker quiet(DepDateDuePicker);
            DepDateDuePicker->setDate(d.DateDue().date());
        }
        // Shared by both refunded cases. The refund's document is looked up with transaction type
        // 6, the applied one below with type 5.
        const auto refundReadOnly = [this] {
            frameDepRefund->show();
            frameDepRefund->setEnabled(false);
            chkPartialRefund->hide();
            lblRefTransactionNumber->setText(u"Transaction Number : "_s + QString::number(depositTransactionNumber(6)));
        };
        if (d.Applied()) {
            appliedLook(d.DateCompleted());
            lockedRaiseLook();
            showRefund(false);
            lblDepTransactionNumber->setText(u"Transaction Number : "_s + QString::number(depositTransactionNumber(5)));
            // An applied deposit can be refunded as well, and the tab then shows both journals.
            // The totals go into the boxes first because refundedLook reads them there.
            if (d.Refunded()) {
                showRefundTotals();
                refundReadOnly();
                refundedLook(d.DateCompleted());
            }
        } else if (d.Refunded()) {
            showRefundTotals();
            refundedLook(d.DateCompleted());
            lockedRaiseLook();
            btnDepRefund->hide();
            btnDepApply->setEnabled(false);
            refundReadOnly();
        }
    } else if (!CurrentShiftNumber().isEmpty()) {
        const QString code = r.Status();
        // An unraised deposit can be raised at status P. In a contract, status D will do too, once
        // the contract has received a deposit payment.
        const bool offer = m_group->Number() != 0
                               ? code == u"P"_s || (code == u"D"_s && m_group->IsDepositPaymentReceived())
                               : code == u"P"_s;
        if (offer)
            ShowDepositRaise(true);
    }
    m_depositShown = true;
}

// ---- Status from the deposit ----

QString frmDetailsRoom::StatusByBookingDeposit(const QString& statusText)
{
    clsReservation& r = *m_reservation;
    const clsDeposits& d = r.Deposit();
    // The facts are copied out of the objects so that the rule decides on plain values. It works
    // with status codes, so the text is turned into a code on the way in and back into text on the
    // way out.
    HireLineDepositFacts f;
    f.raised = d.Raised();
    f.applied = d.Applied();
    f.refunded = d.Refunded();
    f.refundAndCancel = d.RefundAndCancel();
    f.paid = r.DepositPaid();
    f.invoiced = r.Invoiced();
    // The amount due is worked out only for an invoiced line without a refund; in the other cases
    // the field keeps its initial value.
    if (f.invoiced && !f.refunded)
        f.amountDue = r.TotalDue(true);
    return StatusText(qb::StatusByBookingDeposit(StatusCode(statusText), f));
}

QString frmDetailsRoom::StatusByContractDeposit(const QString& statusText)
{
    clsReservation& r = *m_reservation;
    const clsDeposits& d = r.Deposit();
    HireLineDepositFacts f;
    f.raised = d.Raised();
    f.applied = d.Applied();
    f.refunded = d.Refunded();
    f.refundAndCancel = d.RefundAndCancel();
    f.paid = r.DepositPaid();
    f.invoiced = r.Invoiced();
    // Beyond the facts a single booking needs, the contract's payment and lock state count here,
    // along with whose customer the line has and whether it carries charges itself.
    f.contractFullyPaid = m_group->IsGroupFullyPaid(true);
    f.contractLocked = m_group->IsGroupLocked();
    f.hasInvoiceNumber = !r.InvoiceNum().isEmpty();
    // The contract's code is trimmed first, so padding blanks do not make the same customer look
    // like another.
    f.contractCustomer = r.ClientCode() == m_group->ClientCode().trimmed();
    f.chargesToLine = r.TariffToReservation() || r.CostToReservation();
    return StatusText(qb::StatusByContractDeposit(StatusCode(statusText), f));
}

// The contract rule applies only to a line in a contract that carries neither costs nor tariff
// itself. One of those flags is enough to judge the line as a booking of its own, even inside a
// contract.
QString frmDetailsRoom::statusToShow()
{
    const clsReservation& r = *m_reservation;
    const QString stored = StatusText(r.Status());
    if (m_group->Number() != 0 && !r.CostToReservation() && !r.TariffToReservation())
        return StatusByContractDeposit(stored);
    return StatusByBookingDeposit(stored);
}

// ---- Raising and applying ----

void frmDetailsRoom::btnDepRaise_Click()
{
    // Errors are shown here and go no further, since Qt does not support exceptions passing
    // through its event handling.
    try {
        clsReservation& r = *m_reservation;
        const bool inContract = m_group->Number() != 0;
        const QString refusal = DepositRaiseRefusal(inContract, r.ClientCode() == m_group->ClientCode().trimmed(),
                                                    m_group->Status() == u"L"_s,
                                                    chkTariffToReservation->isChecked() || chkCostToReservation->isChecked());
        if (!refusal.isEmpty()) {
            ui::prompts().msgBox(refusal, ui::vbExclamation, u"Deposit Raise"_s);
            txtDepAmount->setText(u"0.00"_s);
            return;
        }
        const Currency amount = amountOf(txtDepAmount->text());
        // An amount of zero or less puts the tab back to its unraised look. Raise below is called
        // in both cases, so the object is told of a zero as well.
        if (amount <= Currency())
            notRaisedLook();
        else
            raisedLook(today());
        r.Deposit().Raise(amount, today());
        // Filled after Raise, because the statuses on offer are worked out from the line as it now
        // stands. The present text is passed along as the one to select.
        FillStatusList(cboStatus->currentText());
    } catch (const Error& e) {
        showError(e);
    }
}

void frmDetailsRoom::txtDepAmount_Change()
{
    try {
        clsDeposits& d = m_reservation->Deposit();
        // Before the first raise the amount is only text in the box, and btnDepRaise_Click reads
        // it there.
        if (!numeric(txtDepAmount->text()) || !d.Raised())
            return;
        const Currency amount = amountOf(txtDepAmount->text());
        // A raised deposit follows the box at every change, dated today: typing 250 into an empty
        // box raises 2, then 25, then 250. A rewrite of the same amount does not raise it again.
        if (amount != d.Amount())
            d.Raise(amount, today());
        const bool shiftOpen = !CurrentShiftNumber().isEmpty();
        const Currency paid = m_reservation->DepositPaid();
        // Must come after Raise, because for a single line depositPaidInFull compares the object's
        // amount with the money paid. The cheaper tests stand first, so the contract is asked only
        // when they pass.
        const bool paidInFull = shiftOpen && amount >= paid && amount > Currency() && depositPaidInFull();
        const DepositAmountOffer offer =
            DepositAmountRule(amount, paid, amountOf(txtDepPaidAmount->text()), shiftOpen, paidInFull);
        // An undecided answer leaves the buttons and the status list as they are.
        if (!offer.decided)
            return;
        btnDepApply->setEnabled(offer.applyOffered);
        // There are three results: apply is shown, hidden, or merely disabled with its visibility
        // left alone.
        if (offer.applyOffered)
            btnDepApply->show();
        else if (offer.hideApply)
            btnDepApply->hide();
        if (offer.refundControls)
            showRefund(true);
        if (offer.refillStatus)
            FillStatusList(cboStatus->currentText());
    } catch (const Error& e) {
        showError(e);
    }
}

bool frmDetailsRoom::txtDepAmount_Validate()
{
    // The form of the number is checked first. The limits set by money already paid, forfeited or
    // refunded concern a raised deposit only.
    if (!ValidateAmountBox(*txtDepAmount))
        return false;
    const clsReservation& r = *m_reservation;
    if (!m_reservation->Deposit().Raised())
        return true;
    const QString refusal =
        DepositAmountRefusal(amountOf(txtDepAmount->text()), r.DepositPaid(), r.ForfeitTotal(), r.RefundTotal());
    if (refusal.isEmpty())
        return true;
    ui::prompts().msgBox(refusal, ui::vbExclamation, u"Quellbay"_s);
    return false;
}

void frmDetailsRoom::DepDateDuePicker_Change()
{
    // The start date itself is still allowed. A due date two days after it brings the message and
    // is set back to the start.
    if (DepDateDuePicker->date() <= dpResDateStart->date())
        return;
    ui::prompts().msgBox(u"Deposit due date can not be later than the Contract Start date."_s, ui::vbExclamation,
                         u"Incorrect Date"_s);
    const QSignalBlocker quiet(DepDateDuePicker);
    DepDateDuePicker->setDate(dpResDateStart->date());
}

void frmDetailsRoom::btnDepApply_Click()
{
    try {
        // The tab is switched before the objects change; the journal needs only totals the line
        // already holds.
        appliedLook(today());
        lockedRaiseLook();
        showRefund(false);
        if (m_group->Number() != 0) {
            const QString customer = m_group->ClientCode().trimmed();
            // Inside a contract the step covers all of its lines with a raised deposit, not just
            // the one in this window. The others are passed over.
            for (const auto& line : m_group->Reservations()) {
                if (!line->Deposit().Raised())
                    continue;
                line->Deposit().Apply(today(), QString());
                // A line whose customer differs from the contract's has its costs charged to
                // itself.
                if (line->ClientCode() != customer) {
                    line->setCostToReservation(true);
                    // The window's own line keeps its box in step, or the save would clear it.
                    if (line.get() == m_reservation.get())
                        setCostsBox(true);
                }
            }
            // Status L is what btnDepRaise_Click tests on the contract before it lets another
            // deposit be raised.
            m_group->setStatus(u"L"_s);
        } else {
            m_reservation->Deposit().Apply(today(), QString());
        }
        // Entry 3 of the status table is asked for only now, since the list depends on the applied
        // deposit and the contract's new status.
        FillStatusList(StatusTable()[3].Text);
    } catch (const Error& e) {
        showError(e);
    }
}

// ---- The refund boxes ----

void frmDetailsRoom::txtDepPaidAmount_Change()
{
    // Unlike the forfeit and refund boxes, this one has no focus test: its text comes from code,
    // and each write must bring the two amounts along. The percentage stays and the amounts follow
    // it.
    if (!numeric(txtDepPaidAmount->text()) || !numeric(txtDepForfeitPerc->text()))
        return;
    const DepositRefundBoxes b =
        RefundBoxesFromPercentage(amountOf(txtDepPaidAmount->text()), amountOf(txtDepForfeitPerc->text()));
    txtDepForfeitAmount->setText(money(b.forfeit));
    txtDepRefundAmount->setText(money(b.refund));
}

void frmDetailsRoom::txtDepForfeitPerc_Change()
{
    if (numeric(txtDepForfeitPerc->text())) {
        // The up-down control follows the box without stepping it again.
        const QSignalBlocker quiet(upDownDepForfeitPerc);
        // The up-down control holds whole numbers, so 12.4 sets it to 12 and 12.5 to 13. The text
        // box keeps the fraction, and the amounts are worked out from the text.
        upDownDepForfeitPerc->setValue(static_cast<int>(std::lround(amountOf(txtDepForfeitPerc->text()).toDouble())));
    }
    // Only the user's typing recalculates: what code writes sets nothing else off.
    if (focusWidget() != txtDepForfeitPerc || !numeric(txtDepForfeitPerc->text()) ||
        !numeric(txtDepPaidAmount->text()))
        return;
    const DepositRefundBoxes b =
        RefundBoxesFromPercentage(amountOf(txtDepPaidAmount->text()), amountOf(txtDepForfeitPerc->text()));
    txtDepForfeitAmount->setText(money(b.forfeit));
    txtDepRefundAmount->setText(money(b.refund));
}

// The typed forfeit amount leads, and the refund and the percentage follow from it and the amount
// paid. Nothing is worked out while the deposit amount is zero.
void frmDetailsRoom::txtDepForfeitAmount_Change()
{
    if (focusWidget() != txtDepForfeitAmount || !numeric(txtDepForfeitAmount->text()) ||
        amountOf(txtDepAmount->text()) == Currency())
        return;
    const DepositRefundBoxes b =
        RefundBoxesFromForfeit(amountOf(txtDepPaidAmount->text()), amountOf(txtDepForfeitAmount->text()));
    txtDepRefundAmount->setText(money(b.refund));
    txtDepForfeitPerc->setText(DepositPercentageText(b.percentage));
}

// The typed refund leads here. The partial flag goes into the rule because a partial refund is
// split differently from a full one.
void frmDetailsRoom::txtDepRefundAmount_Change()
{
    if (focusWidget() != txtDepRefundAmount || !numeric(txtDepRefundAmount->text()))
        return;
    const bool partial = chkPartialRefund->isChecked();
    const DepositRefundBoxes b =
        RefundBoxesFromRefund(amountOf(txtDepPaidAmount->text()), amountOf(txtDepRefundAmount->text()), partial);
    txtDepForfeitPerc->setText(DepositPercentageText(b.percentage));
    txtDepForfeitAmount->setText(money(b.forfeit));
}

void frmDetailsRoom::upDownDepForfeitPerc_Change(int value)
{
    // The focus has to move first. txtDepForfeitPerc_Change recalculates only for the focused box,
    // so without this line the arrows would change the percentage and leave both amounts behind.
    txtDepForfeitPerc->setFocus();
    txtDepForfeitPerc->setText(QString::number(value));
}

bool frmDetailsRoom::txtDepForfeitPerc_Validate() { return ValidateNumberBox(*txtDepForfeitPerc); }

bool frmDetailsRoom::txtDepForfeitAmount_Validate() { return ValidateAmountBox(*txtDepForfeitAmount); }

// Checks the number's form and then, for a raised deposit, the refund against the amount actually
// paid. False cancels the leaving of the box through onValidate.
bool frmDetailsRoom::txtDepRefundAmount_Validate()
{
    if (!ValidateAmountBox(*txtDepRefundAmount))
        return false;
    if (!m_reservation->Deposit().Raised())
        return true;
    const QString refusal = RefundAmountRefusal(amountOf(txtDepRefundAmount->text()), m_reservation->DepositPaid());
    if (refusal.isEmpty())
        return true;
    ui::prompts().msgBox(refusal, ui::vbExclamation, u"Quellbay"_s);
    return false;
}

void frmDetailsRoom::chkPartialRefund_Click()
{
    const bool partial = chkPartialRefund->isChecked();
    // A partial refund starts without a forfeit: both forfeit boxes go to zero and are closed
    // below, while the refund amount stays for the user to set.
    if (partial) {
        txtDepForfeitPerc->setText(u"0"_s);
        txtDepForfeitAmount->setText(u"0.00"_s);
    } else {
        // Back to a full refund with the default percentage. The amounts are worked out here
        // because the focus is not on the percentage box, so its own handler would not do it.
        txtDepForfeitPerc->setText(QString::number(defaultPerc()));
        const DepositRefundBoxes b =
            RefundBoxesFromPercentage(amountOf(txtDepPaidAmount->text()), amountOf(txtDepForfeitPerc->text()));
        txtDepForfeitAmount->setText(money(b.forfeit));
        txtDepRefundAmount->setText(money(b.refund));
    }
    txtDepForfeitPerc->setEnabled(!partial);
    txtDepForfeitAmount->setEnabled(!partial);
}

// ---- Refunding ----

void frmDetailsRoom::btnDepRefund_Click()
{
    try {
        clsReservation& r = *m_reservation;
        // Collects what the rule needs as plain values. The question to the user and the shift
        // check are passed as functions, so the rule itself decides whether and when to call them.
        DepositRefundRequest request;
        request.statusIsCancelled = cboStatus->currentText() == StatusTable()[0].Text;
        request.partial = chkPartialRefund->isChecked();
        request.currentDue = amountOf(lblCurrentDue->text());
        request.paid = r.DepositPaid();
        request.refund = amountOf(txtDepRefundAmount->text());
        request.forfeit = amountOf(txtDepForfeitAmount->text());
        request.cancelReservation = Parameters()->CancelReservation();
        request.xero = XeroInterface();
        const DepositRefundOutcome out = DepositRefundRule(
            request,
            [](const QString& question) {
                return ui::prompts().msgBox(question, ui::vbQuestion | ui::vbYesNo, ui::applicationTitle()) == ui::vbYes;
            },
            [] { return IsShiftOpen(CurrentUser() ? CurrentUser()->ShiftNumber() : QString()); });
        // A refusal arrives as text, and nothing has been changed up to this point. The rule can
        // also decline without a message, which the refund test below covers.
        if (!out.refusal.isEmpty()) {
            if (out.refusalIsShift)
                ui::prompts().msgBox(out.refusal, ui::vbExclamation, u"Quellbay"_s);
            else
                ui::prompts().msgBox(out.refusal, ui::vbOKOnly, ui::applicationTitle());
            return;
        }
        if (!out.refund)
            return;
        // A deposit that refuses the refund records nothing: no totals, no forfeit invoice.
        if (r.Deposit().Refund(request.refund, today(), out.refundAndCancel, out.partial))
            return;
        // Recorded only once the deposit has accepted the refund, and with the very figures of the
        // request.
        r.setRefundTotal(request.refund);
        r.setForfeitTotal(request.forfeit);
        // The refund now stands in the objects, so the window can no longer be left through
        // Cancel.
        btnCancel->setEnabled(false);
        // A partial refund ends here: the status list stays as it is and no forfeit is left
        // pending.
        if (out.partial) {
            refundedLook(today());
            lockedRaiseLook();
            btnDepApply->setEnabled(false);
            chkPartialRefund->setEnabled(false);
            return;
        }
        if (out.refundAndCancel) {
            chkPartialRefund->setEnabled(false);
            if (m_group->Number() != 0) {
                // The line leaves the contract before the contract is asked about payments, so the
                // answer rests on the remaining lines. Without any payment left, the contract goes
                // back to status P.
                m_group->RemoveReservation(r.BookingNumber());
                if (!m_group->IsDepositPaymentReceived())
                    m_group->setStatus(u"P"_s);
            }
            // Selects the cancelled status. This follows the removal because the list is worked
            // out from the contract as well as the line.
            FillStatusList(StatusTable()[0].Text);
        }
        // The forfeit invoice is written by the save that records this refund, never before.
        if (out.forfeitInvoice)
            m_pendingForfeit = request.forfeit;
        refundedLook(today());
        lockedRaiseLook();
        btnDepApply->setEnabled(false);
    } catch (const Error& e) {
        showError(e);
    }
}

void frmDetailsRoom::CreateForfeitInvoice()
{
    // Without a pending forfeit there is nothing to write, so the method can be called whether or
    // not a refund took place.
    if (m_pendingForfeit <= Currency())
        return;
    DepositForfeitInvoice invoice;
    invoice.bookingNumber = m_reservation->BookingNumber();
    invoice.custCode = txtCustCode->text();
    invoice.amount = m_pendingForfeit;
    // With nobody signed in, the shift number and store code keep their initial values.
    if (const std::shared_ptr<clsUser>& user = CurrentUser()) {
        invoice.shiftNumber = user->ShiftNumber();
        invoice.multiStoreCode = user->MultiStoreCode();
    }
    invoice.forfeitItem = depositParameters() ? depositParameters()->ForfeitItem() : QString();
    WriteDepositForfeitInvoice(invoice);
}

} // namespace qb
