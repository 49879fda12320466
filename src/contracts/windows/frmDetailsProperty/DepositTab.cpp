// The Deposit tab: the deposit's four stages with their markers, dates and journals, and the
// raise, apply, refund and forfeit history buttons. Every change stays on the booking's deposit
// in memory until the window saves; the forfeit dialog saves its own cost lines.

#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"
#include "platform/ui/SymbolGlyphs.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/PropertyDepositPanel.h"
#include "contracts/windows/frmDepositForfeitAddCosts.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/AccountingObjects.h"
#include "core/clsUser.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Callers test this before converting, because amountOf cannot tell unreadable text from an amount
// of nothing.
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that is not a number gives a default Currency instead of an error, so a caller that must
// refuse such text has to test it first, as txtDepAmount_Validate does through ValidateAmountBox.
Currency amountOf(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }
// A date that was never set gives an empty label text instead of a formatted zero date.
QString dateText(const DateTime& d) { return d.isZero() ? QString() : Variant(d).toString(); }

// Creates a control, stores it in the window's member and names it. The parent always goes last,
// after any extra arguments, so W needs a constructor in that order: a label made with a text
// becomes QLabel(text, parent). Qt's parent owns the control, so the member pointers are never
// deleted by hand.
template <class W, class... Args> W* make(W*& member, const char* name, QWidget* parent, Args&&... args)
{
    member = new W(std::forward<Args>(args)..., parent);
    member->setObjectName(QString::fromLatin1(name));
    return member;
}

// A stage's marker: a rounded shape filled in its colour once the stage is reached.
void mark(QFrame& marker, bool filled, const QColor& colour)
{
    // The style sheet only changes the look; this property keeps the reached state readable on the
    // widget itself, so both have to be set together.
    marker.setProperty("filled", filled);
    marker.setStyleSheet(u"QFrame { border: 1px solid #404040; border-radius: 5px; background: %1; }"_s.arg(
        filled ? colour.name() : u"transparent"_s));
}

// A box that takes no typing shows flat and disabled, with its caption.
void lockBox(TextBox& box, QLabel* caption, bool locked)
{
    box.setEnabled(!locked);
    box.setFrame(!locked);
    if (caption)
        caption->setEnabled(!locked);
}

// The deposit parameters are loaded once, on first use, and kept in the shared pointer that
// DepositParameters() hands out by reference. The returned raw pointer stays owned there: callers
// must not delete it.
const clsDepositParameter* depositParameters()
{
    std::unique_ptr<clsDepositParameter>& d = DepositParameters();
    if (!d) {
        d = std::make_unique<clsDepositParameter>();
        d->Load();
    }
    return d.get();
}

const QColor RaisedColour(128, 128, 255);
const QColor PaidColour(128, 255, 255);
const QColor AppliedColour(255, 128, 128);
const QColor RefundColour(224, 224, 224);

// Shared by the two handlers that open the forfeit dialog, so an Error ends as a message box and
// does not leave a Qt slot as an exception.
void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                         u"Quellbay"_s);
}

} // namespace

// Creates every control of the tab and connects the handlers last, so the starting texts and
// ranges set on the way trigger none of them. It has to run before any paint, because paintDeposit
// and the Show methods use the control pointers without a null test.
void frmDetailsProperty::buildDepositTab()
{
    make(frameTabDeposit, "frameTabDeposit", ssTab1);
    QWidget* tab = frameTabDeposit;
    const QString tick = symbolGlyph(u"Marlett"_s, u'a');
    // Builds the common head of a stage: marker, title and date label in one row. The row comes
    // back without a place in the tab, so the caller can append a stretch and a button and must
    // then add it to a column.
    const auto stage = [&](QFrame*& marker, const char* markerName, QLabel*& title, const char* titleName,
                           const QString& text, QLabel*& date, const char* dateName) {
        auto* row = new QHBoxLayout;
        make(marker, markerName, tab);
        marker->setFixedSize(22, 18);
        row->addWidget(marker);
        row->addWidget(make(title, titleName, tab, text));
        row->addWidget(make(date, dateName, tab, QString()));
        return row;
    };
    const auto tickButton = [&](QPushButton*& b, const char* name, const QString& tip) {
        make(b, name, tab, tick);
        b->setFixedSize(28, 24);
        b->setToolTip(tip);
        // Qt makes push buttons in a dialog auto-default, so without this the Enter key pressed in
        // a field could click a deposit button.
        b->setAutoDefault(false);
        return b;
    };
    const auto amountBox = [](TextBox*& box, const char* name, QWidget* parent) {
        make(box, name, parent);
        box->setAlignment(Qt::AlignRight);
        // Ten characters hold up to 9999999.99, counting the decimal point.
        box->setMaxLength(10);
        box->setText(u"0.00"_s);
        box->setFixedWidth(110);
        return box;
    };

    auto* columns = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    QHBoxLayout* raised = stage(shpDepositRaised, "shpDepositRaised", lblDepositRaised, "lblDepositRaised",
                                u"1.) Deposit Raised"_s, lblDepDateRaised, "lblDepDateRaised");
    raised->addStretch();
    raised->addWidget(tickButton(btnDepRaise, "btnDepRaise", u"Raise the deposit"_s));
    left->addLayout(raised);
    make(frameDepRaised, "frameDepRaised", tab, QString());
    auto* r = new QGridLayout(frameDepRaised);
    r->addWidget(make(lblDepositAmount, "lblDepositAmount", frameDepRaised, u"Deposit Amount"_s), 0, 0);
    r->addWidget(amountBox(txtDepAmount, "txtDepAmount", frameDepRaised), 0, 1);
    r->addWidget(make(lblDepositDue, "lblDepositDue", frameDepRaised, u"Deposit Due"_s), 1, 0);
    make(DepDateDuePicker, "DepDateDuePicker", frameDepRaised);
    DepDateDuePicker->setCalendarPopup(true);
    DepDateDuePicker->setFixedWidth(130);
    r->addWidget(DepDateDuePicker, 1, 1);
    make(frameDepPercentage, "frameDepPercentage", frameDepRaised);
    auto* pct = new QHBoxLayout(frameDepPercentage);
    pct->setContentsMargins(0, 0, 0, 0);
    pct->addWidget(make(lblDepPercDescH, "lblDepPercDescH", frameDepPercentage, u"Percentage Of Invoice Total"_s));
    make(txtDepPercentage, "txtDepPercentage", frameDepPercentage);
    txtDepPercentage->setAlignment(Qt::AlignRight);
    txtDepPercentage->setMaxLength(5);
    txtDepPercentage->setFixedWidth(60);
    pct->addWidget(txtDepPercentage);
    make(updDepPercentage, "updDepPercentage", frameDepPercentage);
    updDepPercentage->setRange(0, 100);
    // This width leaves room for little more than the arrows; the number itself is read in
    // txtDepPercentage beside it, which the spin box writes on each step.
    updDepPercentage->setFixedWidth(18);
    updDepPercentage->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    pct->addWidget(updDepPercentage);
    pct->addStretch();
    r->addWidget(frameDepPercentage, 2, 0, 1, 3);
    r->setColumnStretch(2, 1);
    left->addWidget(frameDepRaised);

    QHBoxLayout* paid = stage(shpDepositPaid, "shpDepositPaid", lblDepositPaid, "lblDepositPaid",
                              u"2.) Deposit Paid"_s, lblDepDateCompleted, "lblDepDateCompleted");
    paid->addStretch();
    left->addLayout(paid);
    make(frameDepPaid, "frameDepPaid", tab, QString());
    auto* p = new QGridLayout(frameDepPaid);
    p->addWidget(make(lblDepPaidAmount, "lblDepPaidAmount", frameDepPaid, u"Paid Amount"_s), 0, 0);
    p->addWidget(amountBox(txtDepPaidAmount, "txtDepPaidAmount", frameDepPaid), 0, 1);
    // The paid amount is output only: paintDeposit fills it from the panel state, and the refund
    // and history buttons read it back as the amount they pass to the forfeit dialog.
    txtDepPaidAmount->setLocked(true);
    p->setColumnStretch(2, 1);
    left->addWidget(frameDepPaid);

    QHBoxLayout* applied = stage(shpDepositApplied, "shpDepositApplied", lblDepositApplied, "lblDepositApplied",
                                 u"3.) Deposit Applied"_s, lblDepDateApplied, "lblDepDateApplied");
    applied->addStretch();
    applied->addWidget(tickButton(btnDepApply, "btnDepApply", u"Apply the deposit"_s));
    left->addLayout(applied);
    left->addStretch(1);

    auto* shift = new QHBoxLayout;
    shift->addWidget(new QLabel(u"User  : "_s, tab));
    shift->addWidget(make(lblUserName, "lblUserName", tab, QString()));
    shift->addSpacing(16);
    shift->addWidget(new QLabel(u"Shift # : "_s, tab));
    shift->addWidget(make(lblShiftNum, "lblShiftNum", tab, QString()));
    shift->addStretch();
    left->addLayout(shift);

    // Numbered 3 like Deposit Applied and placed in the other column: the titles present refunding
    // and applying as two endings of the same deposit.
    QHBoxLayout* refund = stage(shpDepositRefund, "shpDepositRefund", lblDepositRefund, "lblDepositRefund",
                                u"3.) Deposit Forfeit & Refunded"_s, lblDepDateRefund, "lblDepDateRefund");
    refund->addStretch();
    refund->addWidget(tickButton(btnDepRefund, "btnDepRefund", u"Refund the deposit"_s));
    right->addLayout(refund);
    make(frameDepRefund, "frameDepRefund", tab, QString());
    auto* f = new QGridLayout(frameDepRefund);
    f->addWidget(make(lblDepForfeitAmount, "lblDepForfeitAmount", frameDepRefund, u"Amount Forfeit"_s), 0, 0);
    f->addWidget(amountBox(txtDepForfeitAmount, "txtDepForfeitAmount", frameDepRefund), 0, 1);
    f->addWidget(make(lblDepRefundAmount, "lblDepRefundAmount", frameDepRefund, u"Amount Refunded"_s), 1, 0);
    f->addWidget(amountBox(txtDepRefundAmount, "txtDepRefundAmount", frameDepRefund), 1, 1);
    txtDepForfeitAmount->setLocked(true);
    txtDepRefundAmount->setLocked(true);
    make(btnForfeitHistory, "btnForfeitHistory", frameDepRefund, u"View Forfeit History"_s);
    btnForfeitHistory->setAutoDefault(false);
    f->addWidget(btnForfeitHistory, 2, 0, 1, 2, Qt::AlignLeft);
    f->setColumnStretch(2, 1);
    right->addWidget(frameDepRefund);

    make(frameDepJournals, "frameDepJournals", tab, QString());
    auto* j = new QGridLayout(frameDepJournals);
    j->addWidget(make(lblTransactionJrnl, "lblTransactionJrnl", frameDepJournals, u"Transaction Journals : "_s), 0, 0,
                 1, 2);
    j->addWidget(make(lblDepTransactionNumber, "lblDepTransactionNumber", frameDepJournals, QString()), 1, 0, 1, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        // Object names count from 1 while the arrays count from 0, and the grid's first two rows
        // are taken by the heading and the transaction number. Index 0 is therefore lblJrnl1 in
        // row 2, and index 2 is lblJrnl3 in row 4.
        const QByteArray n = QByteArray::number(static_cast<int>(i) + 1);
        lblJrnl[i] = new QLabel(frameDepJournals);
        lblJrnl[i]->setObjectName(QString::fromLatin1("lblJrnl" + n));
        lblJrnlDesc[i] = new QLabel(frameDepJournals);
        lblJrnlDesc[i]->setObjectName(QString::fromLatin1("lblJrnlDesc" + n));
        lblJrnlAmount[i] = new QLabel(frameDepJournals);
        lblJrnlAmount[i]->setObjectName(QString::fromLatin1("lblJrnlAmount" + n));
        lblJrnlAmount[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int row = static_cast<int>(i) + 2;
        j->addWidget(lblJrnl[i], row, 0);
        j->addWidget(lblJrnlDesc[i], row, 1);
        j->addWidget(lblJrnlAmount[i], row, 2);
    }
    j->setColumnStretch(1, 1);
    right->addWidget(frameDepJournals);
    right->addStretch(1);

    connect(btnDepRaise, &QPushButton::clicked, this, [this] { btnDepRaise_Click(); });
    connect(btnDepApply, &QPushButton::clicked, this, [this] { btnDepApply_Click(); });
    connect(btnDepRefund, &QPushButton::clicked, this, [this] { btnDepRefund_Click(); });
    connect(btnForfeitHistory, &QPushButton::clicked, this, [this] { btnForfeitHistory_Click(); });
    // The validator answers true for a good amount while the hook wants true for "cancel", hence
    // the negation. No textChanged is connected for this box here: txtDepAmount_Change is called
    // by hand from the validation and from the percentage handler, so paintDeposit can write the
    // amount without starting another raise.
    txtDepAmount->onValidate = [this](bool& cancel) { cancel = !txtDepAmount_Validate(); };
    txtDepAmount->onGotFocus = [this] { SelectAllText(*txtDepAmount); };
    // Runs on each keystroke and also on texts set by code, which is why paintDeposit silences the
    // box while it resets it.
    connect(txtDepPercentage, &QLineEdit::textChanged, this, [this] { txtDepPercentage_Change(); });
    txtDepPercentage->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtDepPercentage); };
    // A step only writes the text; the textChanged connection above then works out the amount.
    // Stepping from 24 to 25 writes "25", which runs txtDepPercentage_Change.
    connect(updDepPercentage, &QSpinBox::valueChanged, this,
            [this](int value) { txtDepPercentage->setText(QString::number(value)); });
}

// Clears nothing on the deposit: it repaints from the deposit as it stands, only without looking
// up a transaction number.
void frmDetailsProperty::ResetDepositPanel()
{
    paintDeposit(false);
}

// The variant that also shows the transaction number, provided the booking has a number and the
// panel state names a transaction type.
void frmDetailsProperty::ShowDeposit()
{
    paintDeposit(true);
}

// The panel from the booking's deposit: every paint starts from the empty state and then shows the
// stages the deposit has reached.
void frmDetailsProperty::paintDeposit(bool showTransactionNumber)
{
    const clsReservation& r = *m_reservation;
    const clsDeposits& d = m_reservation->Deposit();
    // Taken once, so the whole paint works from one picture of the deposit. Change the deposit
    // before painting, as the button handlers do; a later change needs a new paint.
    const PropertyDepositPanelState s = depositPanelState();

    // The Show methods further down mostly switch things on, so each stage is first put back to
    // not reached. Without this, a stage painted for an earlier state would keep its colour and
    // date.
    mark(*shpDepositRaised, false, RaisedColour);
    lblDepDateRaised->setText(dateText(d.DateRaised()));
    lblDepDateRaised->setVisible(false);
    frameDepPercentage->setVisible(true);
    {
        // Without the blocker, setting "0" would run txtDepPercentage_Change, which overwrites the
        // amount and, for a raised deposit, calls Raise and paints again from inside this paint.
        // The braces end the silence right after the reset.
        const QSignalBlocker quiet(txtDepPercentage);
        txtDepPercentage->setText(u"0"_s);
    }
    txtDepAmount->setText(s.amountText);
    lockBox(*txtDepAmount, lblDepositAmount, false);
    lblDepositDue->setVisible(false);
    DepDateDuePicker->setVisible(false);
    // Undoes LockDepositAmount from an earlier paint; nothing else in the painting enables these
    // two again.
    lblDepositDue->setEnabled(true);
    DepDateDuePicker->setEnabled(true);
    // The stored due date shows only for a raised deposit that has one; otherwise the picker
    // starts at today.
    DepDateDuePicker->setDate(s.raisedMarker && !d.DateDue().isZero() ? d.DateDue().date() : clock::today());

    mark(*shpDepositPaid, false, PaidColour);
    frameDepPaid->setVisible(false);
    txtDepPaidAmount->setText(s.paidText);
    lockBox(*txtDepPaidAmount, lblDepPaidAmount, true);
    lblDepDateCompleted->setText(dateText(d.DateCompleted()));
    lblDepDateCompleted->setVisible(false);

    mark(*shpDepositApplied, false, AppliedColour);
    // The deposit has one completion date, and the paid, applied and refund labels all take their
    // text from it; the panel state decides which of them become visible.
    lblDepDateApplied->setText(dateText(d.DateCompleted()));
    lblDepDateApplied->setVisible(false);
    mark(*shpDepositRefund, false, RefundColour);
    lblDepDateRefund->setText(dateText(d.DateCompleted()));
    lblDepDateRefund->setVisible(false);
    txtDepForfeitAmount->setText(s.forfeitText);
    txtDepRefundAmount->setText(s.refundText);
    lockBox(*txtDepForfeitAmount, lblDepForfeitAmount, false);
    lockBox(*txtDepRefundAmount, lblDepRefundAmount, false);
    // An empty list hides the three rows and their frame; ShowDepositApplied or
    // ShowDepositRefunded fills them again when that stage is reached.
    showJournal({});

    // The order matters from here on: the group is shown first, then ShowDepositRaised hides the
    // raise button again. The other way round, the button would come back for a deposit already
    // raised. Apply and refund follow the same pattern.
    ShowRaiseControls(s.raiseGroup);
    if (s.raisedMarker)
        ShowDepositRaised(d.DateRaised());
    if (s.paidShown)
        ShowDepositPaid(d.DateCompleted());
    if (s.applyButton)
        ShowApplyButton();
    else
        HideApplyButton();
    // Has to come before ShowDepositRefunded, which hides the refund button but leaves the frame
    // with the forfeit and refund amounts visible.
    ShowRefundControls(s.refundGroup);
    if (s.appliedMarker) {
        ShowDepositApplied(d.DateCompleted());
        LockDepositAmount();
    }
    if (s.refundedMarker) {
        ShowDepositRefunded(d.DateCompleted());
        LockDepositAmount();
    }
    btnForfeitHistory->setVisible(s.forfeitHistory);
    // The conditions are tested before the lookup, so a booking without a number, a state without
    // a transaction type, or a repaint after a button click never calls GetDepositTransactionId
    // and leaves the label empty.
    lblDepTransactionNumber->setText(showTransactionNumber && s.transactionType != 0 && r.BookingNumber() != 0
                                         ? u"Transaction Number : "_s +
                                               QString::number(GetDepositTransactionId(s.transactionType))
                                         : QString());

    // Without a current user the name stays blank.
    lblUserName->setText(CurrentUser() ? CurrentUser()->UserName() : QString());
    lblShiftNum->setText(m_shiftNumber);
}

// Collects what the booking, its deposit and the window know and lets DepositPanelFor decide what
// to show. It is worked out anew on each call, so the result always reflects the deposit in
// memory, unsaved changes included.
PropertyDepositPanelState frmDetailsProperty::depositPanelState() const
{
    const clsReservation& r = *m_reservation;
    const clsDeposits& d = m_reservation->Deposit();
    // The values are matched by position, so their order must follow the fields of
    // PropertyDepositFacts; two swapped values of the same type would still compile.
    PropertyDepositFacts facts{d.Raised(), d.Applied(), d.Refunded(), d.Amount(), d.AmountPaid(), d.ForfeitAmount(),
                               !m_shiftNumber.isEmpty(),
                               // A new letting offers the raise whatever its status.
                               r.BookingNumber() == 0 || r.Status() == StatusTable()[1].Code};
    const clsDepositParameter* params = depositParameters();
    return DepositPanelFor(facts, params ? params->ControlAcc() : QString(), params ? params->DueAcc() : QString(),
                           r.ClientCode());
}

// Shows at most three lines, and any beyond that are dropped. With two lines, rows one and two
// fill, the third is blanked and hidden, and the frame stays visible; with none the frame goes
// too.
void frmDetailsProperty::showJournal(const std::vector<DepositJournalLine>& lines)
{
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shown = i < lines.size();
        lblJrnl[i]->setText(shown ? lines[i].side : QString());
        lblJrnlDesc[i]->setText(shown ? lines[i].description : QString());
        lblJrnlAmount[i]->setText(shown ? lines[i].amount : QString());
        for (QLabel* l : {lblJrnl[i], lblJrnlDesc[i], lblJrnlAmount[i]})
            l->setVisible(shown);
    }
    frameDepJournals->setVisible(!lines.empty());
}

void frmDetailsProperty::ShowRaiseControls(bool show)
{
    btnDepRaise->setVisible(show);
    frameDepRaised->setVisible(show);
}

// Swaps the means to raise for the due date: the button and the percentage go, the due label and
// picker appear. The amount box stays open, so a raised deposit can still be changed until
// LockDepositAmount runs.
void frmDetailsProperty::ShowDepositRaised(const DateTime& date)
{
    btnDepRaise->setVisible(false);
    frameDepPercentage->setVisible(false);
    lblDepDateRaised->setText(dateText(date));
    lblDepDateRaised->setVisible(true);
    mark(*shpDepositRaised, true, RaisedColour);
    lblDepositDue->setVisible(true);
    DepDateDuePicker->setVisible(true);
}

void frmDetailsProperty::ShowDepositPaid(const DateTime& date)
{
    mark(*shpDepositPaid, true, PaidColour);
    frameDepPaid->setVisible(true);
    lblDepDateCompleted->setText(dateText(date));
    lblDepDateCompleted->setVisible(true);
}

// Called once the deposit is applied or refunded, when its amount and due date must no longer
// change. The due date is only disabled, so it stays readable; paintDeposit lifts the lock at its
// next start.
void frmDetailsProperty::LockDepositAmount()
{
    btnDepRaise->setVisible(false);
    lockBox(*txtDepAmount, lblDepositAmount, true);
    lblDepositDue->setEnabled(false);
    DepDateDuePicker->setEnabled(false);
}

void frmDetailsProperty::ShowApplyButton() { btnDepApply->setVisible(true); }

void frmDetailsProperty::HideApplyButton() { btnDepApply->setVisible(false); }

// The journal comes from a newly computed panel state, so Apply must already have been called on
// the deposit for its lines to be there.
void frmDetailsProperty::ShowDepositApplied(const DateTime& date)
{
    btnDepApply->setVisible(false);
    lblDepositApplied->setVisible(true);
    lblDepDateApplied->setText(dateText(date));
    lblDepDateApplied->setVisible(true);
    mark(*shpDepositApplied, true, AppliedColour);
    showJournal(depositPanelState().journal);
}

void frmDetailsProperty::ShowRefundControls(bool show)
{
    btnDepRefund->setVisible(show);
    frameDepRefund->setVisible(show);
}

// Ends by locking the forfeit and refund boxes, which paintDeposit opened at its start; called
// earlier, the lock would be undone by that reset.
void frmDetailsProperty::ShowDepositRefunded(const DateTime& date)
{
    btnDepRefund->setVisible(false);
    lblDepositRefund->setVisible(true);
    lblDepDateRefund->setText(dateText(date));
    lblDepDateRefund->setVisible(true);
    mark(*shpDepositRefund, true, RefundColour);
    showJournal(depositPanelState().journal);
    LockRefundFields();
}

void frmDetailsProperty::LockRefundFields()
{
    btnDepRefund->setVisible(false);
    lockBox(*txtDepForfeitAmount, lblDepForfeitAmount, true);
    lockBox(*txtDepRefundAmount, lblDepRefundAmount, true);
}

// Uses the number of the booking in memory, so it is of use only once that number is no longer 0;
// paintDeposit checks this first.
std::int32_t frmDetailsProperty::GetDepositTransactionId(std::int32_t transactionType) const
{
    return DepositTransactionId(m_reservation->BookingNumber(), transactionType);
}

void frmDetailsProperty::btnDepRaise_Click()
{
    const Currency amount = amountOf(txtDepAmount->text());
    // An empty refusal means the amount is accepted; otherwise the text is the message to show and
    // the deposit stays as it was.
    const QString refusal = DepositRaiseAmountRefusal(amount);
    if (!refusal.isEmpty()) {
        ui::prompts().msgBox(refusal, ui::vbExclamation, u"Invalid Amount"_s);
        return;
    }
    // Raise comes first because the paint reads the deposit, not the boxes. The status list is
    // refilled with the text now selected, so raising does not itself choose another status.
    m_reservation->Deposit().Raise(amount, clock::now());
    paintDeposit(false);
    FillStatusList(cboStatus->currentText());
}

void frmDetailsProperty::btnDepApply_Click()
{
    // Unlike raising, this passes a fixed status to the refilled list: the text for code L,
    // whatever was selected before.
    m_reservation->Deposit().Apply(clock::now(), QString());
    paintDeposit(false);
    FillStatusList(StatusText(u"L"_s));
}

void frmDetailsProperty::btnDepRefund_Click()
{
    try {
        // The last argument is false here and true for the history. The paid amount is read back
        // from its locked box, where text that is not a number counts as no amount.
        const DepositForfeit answer =
            OpenDepositForfeit(false, m_reservation->BookingNumber(), amountOf(txtDepPaidAmount->text()), false);
        // Cancelling leaves before Refund, the paint and the status list, so the deposit and the
        // panel stay untouched.
        if (answer.CancelPressed)
            return;
        // The amount refunded is the one the dialog answers, not the text of the refund box. An
        // Error raised here or by the dialog is shown and skips the repaint and the new status.
        m_reservation->Deposit().Refund(answer.RefundAmount, clock::now(), true, false);
    } catch (const Error& e) {
        showError(e);
        return;
    }
    paintDeposit(false);
    FillStatusList(StatusText(u"C"_s));
}

void frmDetailsProperty::btnForfeitHistory_Click()
{
    try {
        // The answer is ignored, so looking at the history neither refunds anything nor repaints
        // the panel.
        OpenDepositForfeit(false, m_reservation->BookingNumber(), amountOf(txtDepPaidAmount->text()), true);
    } catch (const Error& e) {
        showError(e);
    }
}

// Carries a new amount into a deposit that is already raised. Before the raise it returns at once,
// and the amount just waits in the box for btnDepRaise_Click.
void frmDetailsProperty::txtDepAmount_Change()
{
    clsDeposits& d = m_reservation->Deposit();
    if (!numeric(txtDepAmount->text()) || !d.Raised())
        return;
    const Currency amount = amountOf(txtDepAmount->text());
    // Leaving the box with the same amount must not call Raise again, since that would pass it a
    // new time.
    if (amount != d.Amount())
        d.Raise(amount, clock::now());
    // Without a shift number the new amount is kept on the deposit, but the panel and the status
    // list are not refreshed.
    if (m_shiftNumber.isEmpty())
        return;
    paintDeposit(false);
    FillStatusList(cboStatus->currentText());
}

bool frmDetailsProperty::txtDepAmount_Validate()
{
    // The box is checked before amountOf is used, because amountOf would turn unreadable text into
    // a default amount without a word.
    if (!ValidateAmountBox(*txtDepAmount))
        return false;
    const clsDeposits& d = m_reservation->Deposit();
    // Only a raised deposit is compared with what was already paid; one not yet raised is checked
    // in btnDepRaise_Click instead.
    if (d.Raised()) {
        const QString refusal = RaisedDepositAmountRefusal(amountOf(txtDepAmount->text()), d.AmountPaid());
        if (!refusal.isEmpty()) {
            ui::prompts().msgBox(refusal, ui::vbExclamation, u"Quellbay"_s);
            return false;
        }
    }
    // Reached only when both checks passed, so a refused amount never gets onto the deposit.
    txtDepAmount_Change();
    return true;
}

void frmDetailsProperty::txtDepPercentage_Change()
{
    // Half-typed or emptied text that is not a number leaves the last amount standing.
    if (!numeric(txtDepPercentage->text()))
        return;
    // The invoice total is read back from its label, so that text has to stay readable as a
    // number; otherwise it counts as no amount. The result is written with two decimals, so 50
    // appears as 50.00.
    txtDepAmount->setText(vbFormat(
        Variant(DepositFromPercentage(amountOf(lblInvoiceTotal->text()), amountOf(txtDepPercentage->text()))),
        u"0.00"_s));
    // Setting the text does not start the amount handler by itself, so it is called here; it does
    // nothing until the deposit is raised.
    txtDepAmount_Change();
}

// The picked due date reaches the deposit only here, so this has to run before the booking is
// saved. An unraised deposit is skipped, because its hidden picker merely holds today's date and
// would give it a due date nobody chose.
void frmDetailsProperty::SaveDepositToBooking()
{
    clsDeposits& d = m_reservation->Deposit();
    if (d.Raised())
        d.setDateDue(DateTime::fromDate(DepDateDuePicker->date()));
}

} // namespace qb
