// The hire contract window's deposit tab: the stages of the contract deposit, raising, applying
// and refunding it, the amount and due-date rules and the refund slip.
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractDepositStages.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractPayouts.h"
#include "contracts/ContractTotals.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "core/modGeneral/SignIn.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Builds the deposit tab's widgets and keeps them in step with the contract's deposit. Drawing
// runs one way: depositFacts gathers figures from the deposit, the container line, the user and
// the settings, ContractDepositStages turns them into a view, and ShowDepositState puts that view
// on the widgets. The raise, apply and refund buttons change the deposit or pay it out, save, and
// redraw through the same path. m_writingDepositTab marks the tab's own writes so that the change
// handlers ignore them. buildDepositTab has to run first, because the drawing code finds widgets
// by object name and uses them without a null test.
const QString kDepositTitle = u"Quellbay"_s;

DateTime today() { return DateTime::fromDate(clock::today()); }
// A zero date gives empty text, so a stage without a date shows a blank label instead of a made-up
// day.
QString dateText(const DateTime& d) { return d.isZero() ? QString() : d.date().toString(regional().shortDateFormat); }
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that is not numeric counts as zero, so a half-typed or empty box never reaches toCurrency.
// Callers that must tell "no number" from 0.00 test numeric first, as txtDepAmount_Change does.
Currency amountOf(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }

// One row of the progress list. label, date and marker are Qt object names, given to the widgets
// by buildDepositTab and looked up again by RefreshDepositTab and ShowDepositState; red, green and
// blue fill the marker once the stage is reached.
struct Stage {
    const char* caption;
    const char* label;
    const char* date;
    const char* marker;
    int red, green, blue;
};
// The order is a contract with ShowDepositState, whose reached and dates arrays are matched to
// these rows by index: raised, paid, applied, refunded. Adding or moving a row means changing both
// arrays and the loop bound of 4 there.
constexpr Stage kStages[] = {
    {"1.) Deposit Raised", "lblDepositRaised", "lblDepDateRaised", "shpDepositRaised", 128, 128, 255},
    {"2.) Deposit Paid", "lblDepositPaid", "lblDepDateCompleted", "shpDepositPaid", 128, 255, 255},
    {"3.) Deposit Applied", "lblDepositApplied", "lblDepDateApplied", "shpDepositApplied", 255, 128, 128},
    {"3.) Dep Fully Refunded", "lblDepositRefund", "lblDepDateRefund", "shpDepositRefund", 128, 128, 128},
};

// A stage's marker: filled in its colour once the stage is reached, hollow before.
void mark(QFrame& marker, bool filled, const Stage& s)
{
    marker.setProperty("filled", filled);
    // The arguments fill %1 to %3 in order, so the raised stage gets rgb(128, 128, 255). The
    // hollow style has no placeholders and takes none.
    marker.setStyleSheet(filled ? u"QFrame { background-color: rgb(%1, %2, %3); border: 1px solid black; }"_s
                                      .arg(s.red)
                                      .arg(s.green)
                                      .arg(s.blue)
                                : u"QFrame { background: transparent; border: 1px solid black; }"_s);
}

TextBox* amountBox(QWidget* parent, const char* name)
{
    auto* box = Named(new TextBox(parent), name);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(110);
    return box;
}

QPushButton* tickButton(QWidget* parent, const char* name)
{
    auto* b = Named(new QPushButton(QString(QChar(0x2713)), parent), name);
    // Qt makes push buttons in a dialog autoDefault, which lets Enter in an amount box press one.
    // With that off, Enter there cannot raise or refund a deposit through these buttons.
    b->setAutoDefault(false);
    b->setFixedWidth(32);
    return b;
}

// Loads the deposit settings on first use and hands back the same object afterwards. The shared
// unique_ptr keeps ownership, so callers must not delete the result or hold it past a reset of
// that pointer.
const clsDepositParameter* depositSettings()
{
    // Taken by reference so that the object made below lands in the shared slot; that is what lets
    // the next call skip the load.
    std::unique_ptr<clsDepositParameter>& d = DepositParameters();
    if (!d) {
        d = std::make_unique<clsDepositParameter>();
        d->Load();
    }
    return d.get();
}

// Decides whether a refund's tender goes the cash book way: the accounting parameters must be
// loaded, the option set and the Xero interface off. Without loaded parameters the answer is
// false.
bool cashBookPayments()
{
    return PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface();
}

void tellError(const Error& e) { ShowErrorMessage(e); }

// The id of the deposit's first document of that type; empty when none.
QString depositDocumentId(std::int32_t bookingNumber, std::int32_t type)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT MIN(Id) AS FirstId FROM TransactionHeader WHERE BookingNum = "_s + SqlNumber(bookingNumber) +
            u" AND TransactionType = "_s + SqlNumber(type),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // MIN over no matching rows still returns one row, holding NULL, so eof alone would not detect
    // a missing document. The null test is what turns that case into an empty string.
    const Variant id = rs->eof() ? Variant() : rs->value(u"FirstId"_s);
    return id.isNull() ? QString() : QString::number(id.toInt32());
}

} // namespace

// Lays the tab out in a three-column grid with stages left, panels in the middle and journals
// right, then connects the handlers. frameDeposits, btnPayDeposit, ssTab1 and dpStartDate belong
// to the rest of the window: the first three are used here and must exist already, the last is
// read when the due date changes.
void frmGroups::buildDepositTab()
{
    QWidget* tab = frameDeposits;
    auto* grid = new QGridLayout(tab);

    // The stages down the left.
    auto* stages = Named(new QGroupBox(u"Deposit Progress"_s, tab), "frameDepStages");
    {
        auto* g = new QGridLayout(stages);
        int r = 0;
        for (const Stage& s : kStages) {
            auto* marker = Named(new QFrame(stages), s.marker);
            marker->setFixedSize(16, 16);
            mark(*marker, false, s);
            g->addWidget(marker, r, 0);
            g->addWidget(Named(new QLabel(QString::fromLatin1(s.caption), stages), s.label), r, 1);
            g->addWidget(Named(new QLabel(QString(), stages), s.date), r, 2);
            ++r;
        }
        g->setColumnStretch(1, 1);
        // r has counted past the last stage, so it is 4 here and the spare height goes to an empty
        // row below the list.
        g->setRowStretch(r, 1);
    }
    grid->addWidget(stages, 0, 0, 2, 1);

    // The raise panel with its tick button.
    frameDepRaised = Named(new QGroupBox(u"Raise"_s, tab), "frameDepRaised");
    txtDepAmount = amountBox(frameDepRaised, "txtDepAmount");
    DepDateDuePicker = Named(new QDateEdit(frameDepRaised), "DepDateDuePicker");
    DepDateDuePicker->setCalendarPopup(true);
    DepDateDuePicker->setDisplayFormat(regional().shortDateFormat);
    btnDepRaise = tickButton(tab, "btnDepRaise");
    btnDepRaise->setToolTip(u"Raise the deposit"_s);
    {
        auto* g = new QGridLayout(frameDepRaised);
        g->addWidget(Named(new QLabel(u"Deposit Amount :"_s, frameDepRaised), "lblDepositAmount"), 0, 0);
        g->addWidget(txtDepAmount, 0, 1);
        g->addWidget(Named(new QLabel(u"Deposit Due :"_s, frameDepRaised), "lblDepositDue"), 1, 0);
        g->addWidget(DepDateDuePicker, 1, 1);
        g->setColumnStretch(2, 1);
    }
    auto* raiseRow = new QHBoxLayout;
    raiseRow->addWidget(frameDepRaised, 1);
    raiseRow->addWidget(btnDepRaise, 0, Qt::AlignTop);
    grid->addLayout(raiseRow, 0, 1);

    frameDepPaid = Named(new QGroupBox(u"Paid"_s, tab), "frameDepPaid");
    txtDepPaidAmount = amountBox(frameDepPaid, "txtDepPaidAmount");
    // The paid amount is shown, not entered: ShowDepositState fills it from the view, and nothing
    // in this tab unlocks it.
    txtDepPaidAmount->setLocked(true);
    txtDepPaidAmount->setEnabled(false);
    {
        auto* g = new QGridLayout(frameDepPaid);
        g->addWidget(Named(new QLabel(u"Paid Amount :"_s, frameDepPaid), "lblDepPaidAmount"), 0, 0);
        g->addWidget(txtDepPaidAmount, 0, 1);
        g->setColumnStretch(2, 1);
    }
    grid->addWidget(frameDepPaid, 1, 1);

    // The refund panel, never open for typing here: a deposit is refunded in total.
    frameDepRefund = Named(new QGroupBox(u"Refund"_s, tab), "frameDepRefund");
    txtDepRefundAmount = amountBox(frameDepRefund, "txtDepRefundAmount");
    txtDepForfeitAmount = amountBox(frameDepRefund, "txtDepForfeitAmount");
    txtDepForfeitPerc = amountBox(frameDepRefund, "txtDepForfeitPerc");
    btnDepRefund = tickButton(tab, "btnDepRefund");
    btnDepRefund->setToolTip(u"Refund the deposit in total"_s);
    {
        auto* g = new QGridLayout(frameDepRefund);
        g->addWidget(Named(new QLabel(u"Amount Refunded :"_s, frameDepRefund), "lblDepRefundAmount"), 0, 0);
        g->addWidget(txtDepRefundAmount, 0, 1);
        g->addWidget(Named(new QLabel(u"Amount Forfeit :"_s, frameDepRefund), "lblDepForfeitAmount"), 1, 0);
        g->addWidget(txtDepForfeitAmount, 1, 1);
        g->addWidget(Named(new QLabel(u"Forfeit Percentage :"_s, frameDepRefund), "lblDepForfeitPerc"), 2, 0);
        g->addWidget(txtDepForfeitPerc, 2, 1);
        g->setColumnStretch(2, 1);
    }
    auto* refundRow = new QHBoxLayout;
    refundRow->addWidget(frameDepRefund, 1);
    refundRow->addWidget(btnDepRefund, 0, Qt::AlignTop);
    grid->addLayout(refundRow, 2, 1);

    // The journals on the right.
    const auto journal = [&](const char* frameName, const QString& title, const QString& prefix, const char* number) {
        auto* frame = Named(new QGroupBox(title, tab), frameName);
        auto* g = new QGridLayout(frame);
        // The transaction number spans the three columns above the journal lines, which use rows 1
        // to 3.
        g->addWidget(Named(new QLabel(QString(), frame), number), 0, 0, 1, 3);
        for (int i = 1; i <= 3; ++i) {
            auto* side = new QLabel(frame);
            // The names are put together from the prefix, as in lblJrnl1 for the applied journal
            // and lblRJrnl1 for the refund one. showDepositJournal rebuilds the same names to find
            // the labels, so both places have to change together.
            side->setObjectName(prefix + u"Jrnl"_s + QString::number(i));
            auto* desc = new QLabel(frame);
            desc->setObjectName(prefix + u"JrnlDesc"_s + QString::number(i));
            auto* amount = new QLabel(frame);
            amount->setObjectName(prefix + u"JrnlAmount"_s + QString::number(i));
            amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(side, i, 0);
            g->addWidget(desc, i, 1);
            g->addWidget(amount, i, 2);
        }
        g->setColumnStretch(1, 1);
        g->setRowStretch(4, 1);
        return frame;
    };
    frameDepJournals = journal("frameDepJournals", u"Deposit Applied Journal"_s, u"lbl"_s, "lblDepTransactionNumber");
    frameRefundJournals =
        journal("frameRefundJournals", u"Deposit Refund Journal"_s, u"lblR"_s, "lblRefTransactionNumber");
    grid->addWidget(frameDepJournals, 0, 2);
    // Spans rows 1 and 2, so the refund journal stands beside both the paid and the refund panel.
    grid->addWidget(frameRefundJournals, 1, 2, 2, 1);

    auto* buttons = new QHBoxLayout;
    btnDepApply = Named(new QPushButton(u"Apply Deposit"_s, tab), "btnDepApply");
    btnDepApply->setAutoDefault(false);
    buttons->addWidget(btnPayDeposit);
    buttons->addWidget(btnDepApply);
    buttons->addStretch(1);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);

    connect(btnDepRaise, &QPushButton::clicked, this, [this] { guarded([this] { btnDepRaise_Click(); }); });
    connect(btnDepApply, &QPushButton::clicked, this, [this] { guarded([this] { btnDepApply_Click(); }); });
    connect(btnDepRefund, &QPushButton::clicked, this, [this] { guarded([this] { btnDepRefund_Click(); }); });
    connect(btnPayDeposit, &QPushButton::clicked, this, [this] { guarded([this] { btnPayDeposit_Click(); }); });
    connect(txtDepAmount, &QLineEdit::textChanged, this, [this] { guarded([this] { txtDepAmount_Change(); }); });
    // editingFinished comes on Enter and when the box loses focus. A refused amount pulls the
    // focus back, so the user has to correct it before going on.
    connect(txtDepAmount, &QLineEdit::editingFinished, this, [this] {
        guarded([this] {
            if (!txtDepAmount_Validate())
                txtDepAmount->setFocus();
        });
    });
    connect(DepDateDuePicker, &QDateEdit::dateChanged, this, [this] { guarded([this] { DepDateDuePicker_Change(); }); });
    // The deposit is read again whenever its tab comes to the front, so changes made on other tabs
    // show up without those tabs knowing about this one.
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (ssTab1->widget(index) == frameDeposits)
            guarded([this] { ShowDepositState(); });
    });
    // The blank state needs no contract, so it can be drawn while the window is still being built.
    // ShowDepositState dereferences m_group and therefore waits until the tab is opened.
    RefreshDepositTab();
}

void frmGroups::showMoneyControl(QWidget* control, bool visible)
{
    // Controls the window's rules name keep their state there, so that the next rule run agrees.
    if (m_states.all().count(control->objectName()))
        m_states.show(control->objectName(), visible);
    control->setVisible(visible);
}

// Fills the labels for up to three journal lines and hides the unused rows. With two lines, row 3
// disappears; with none, the whole frame does. Lines beyond the third are not shown.
void frmGroups::showDepositJournal(QWidget* frame, const QString& prefix, const std::vector<DepositJournalLine>& lines)
{
    for (int i = 1; i <= 3; ++i) {
        const bool shown = i <= static_cast<int>(lines.size());
        const QString n = QString::number(i);
        auto* side = frame->findChild<QLabel*>(prefix + u"Jrnl"_s + n);
        auto* desc = frame->findChild<QLabel*>(prefix + u"JrnlDesc"_s + n);
        auto* amount = frame->findChild<QLabel*>(prefix + u"JrnlAmount"_s + n);
        if (shown) {
            // Rows are numbered from 1 to match the label names, while the vector starts at 0.
            const DepositJournalLine& l = lines[static_cast<std::size_t>(i - 1)];
            side->setText(l.side);
            desc->setText(l.description);
            amount->setText(l.amount);
        }
        for (QLabel* label : {side, desc, amount})
            label->setVisible(shown);
    }
    frame->setVisible(!lines.empty());
}

// Takes one snapshot of what the deposit rules need, so that ContractDepositStages and
// ContractDepositApplyAllowed decide from plain values. The snapshot does not follow later
// changes: take a new one after a recalculation, a reset or a save.
ContractDepositFacts frmGroups::depositFacts()
{
    clsGroupReservation& g = *m_group;
    ContractDepositFacts f;
    // Without a container booking the deposit is not read and its facts keep their defaults, so
    // the rules see a deposit that was not raised.
    if (g.BookingContainer() != 0) {
        const clsGroupDeposits& d = g.GroupDeposit();
        f.raised = d.Raised();
        f.applied = d.Applied();
        f.refunded = d.Refunded();
        f.amount = d.Amount();
        f.amountPaid = d.AmountPaid();
        f.forfeitPerc = d.ForfeitPerc();
        f.dateRaised = d.DateRaised();
        f.dateCompleted = d.DateCompleted();
        f.dateDue = d.DateDue();
    }
    // The line's figures are kept apart from the deposit's own. When there is no container line,
    // hasContainerLine stays as constructed and btnDepRefund_Click stops before any pay-out.
    if (const std::shared_ptr<clsReservation> line = ContractContainerLine(g)) {
        f.hasContainerLine = true;
        f.lineDepositPaid = line->DepositPaid();
        f.lineRefundTotal = line->RefundTotal();
        f.lineForfeitTotal = line->ForfeitTotal();
    }
    f.invoiced = !g.InvoiceNum().isEmpty();
    f.status = g.Status();
    f.shiftNumber = CurrentShiftNumber();
    f.cashierBranch = UserBranchIsCashier();
    f.userIsCashier = CurrentUser() && CurrentUser()->IsCashier();
    f.clientCode = g.ClientCode();
    f.xero = XeroInterface();
    if (const clsDepositParameter* p = depositSettings()) {
        f.controlAcc = p->ControlAcc();
        f.dueAcc = p->DueAcc();
    }
    return f;
}

// Puts the tab into its blank state: markers hollow, panels and buttons hidden, amounts at zero
// and the raise boxes open. ShowDepositState runs it before drawing, so nothing from the
// previously shown contract is left behind.
void frmGroups::RefreshDepositTab()
{
    // The setDate below fires dateChanged; with the flag up, DepDateDuePicker_Change returns at
    // once and no message appears for a date the user did not pick.
    m_writingDepositTab = true;
    for (const Stage& s : kStages) {
        mark(*findChild<QFrame*>(QString::fromLatin1(s.marker)), false, s);
        findChild<QLabel*>(QString::fromLatin1(s.date))->setVisible(false);
    }
    txtDepAmount->setLocked(false);
    txtDepAmount->setEnabled(true);
    DepDateDuePicker->setDate(clock::today());
    DepDateDuePicker->setEnabled(true);
    DepDateDuePicker->setVisible(false);
    findChild<QLabel*>(u"lblDepositDue"_s)->setVisible(false);
    frameDepRaised->setVisible(false);
    btnDepRaise->setVisible(false);
    showMoneyControl(btnPayDeposit, false);
    txtDepPaidAmount->setText(u"0.00"_s);
    frameDepPaid->setVisible(false);
    btnDepApply->setVisible(false);
    txtDepForfeitAmount->setText(u"0.00"_s);
    txtDepForfeitPerc->setText(u"0"_s);
    txtDepRefundAmount->setText(u"0.00"_s);
    frameDepRefund->setVisible(false);
    frameDepRefund->setEnabled(false);
    btnDepRefund->setVisible(false);
    btnDepRefund->setEnabled(true);
    findChild<QLabel*>(u"lblDepTransactionNumber"_s)->clear();
    findChild<QLabel*>(u"lblRefTransactionNumber"_s)->clear();
    // An empty list hides the three rows and the frame with them.
    showDepositJournal(frameDepJournals, u"lbl"_s, {});
    showDepositJournal(frameRefundJournals, u"lblR"_s, {});
    m_writingDepositTab = false;
}

// Redraws the whole tab from the contract. The order matters: reset the deposit, blank the tab,
// gather the facts, then write the view. Because it begins with DepositReset, the handlers save a
// raised or applied deposit before they call it.
void frmGroups::ShowDepositState()
{
    m_group->DepositReset();
    RefreshDepositTab();
    const ContractDepositFacts f = depositFacts();
    const ContractDepositView v = ContractDepositStages(f);
    // RefreshDepositTab lowered the flag when it ended, so it has to go up again before the amount
    // is written. Otherwise txtDepAmount_Change would treat this text as typed and could raise the
    // deposit anew.
    m_writingDepositTab = true;
    txtDepAmount->setText(f.amount.toFixed(2));
    // Both arrays follow the row order of kStages.
    const bool reached[] = {v.raisedReached, v.paidReached, v.appliedReached, v.refundReached};
    const DateTime dates[] = {v.raisedDate, v.paidDate, v.appliedDate, v.refundDate};
    for (int i = 0; i < 4; ++i) {
        const Stage& s = kStages[i];
        mark(*findChild<QFrame*>(QString::fromLatin1(s.marker)), reached[i], s);
        auto* date = findChild<QLabel*>(QString::fromLatin1(s.date));
        date->setText(dateText(dates[i]));
        date->setVisible(reached[i]);
    }
    frameDepRaised->setVisible(v.raiseFrameShown);
    btnDepRaise->setVisible(v.raiseButtonShown);
    findChild<QLabel*>(u"lblDepositDue"_s)->setVisible(v.dueDateShown);
    DepDateDuePicker->setVisible(v.dueDateShown);
    // A deposit without a due date leaves the picker on today, the date RefreshDepositTab put
    // there.
    if (v.dueDateShown && !f.dateDue.isZero())
        DepDateDuePicker->setDate(f.dateDue.date());
    // The raise panel is locked once the deposit is applied or refunded.
    txtDepAmount->setLocked(v.entryLocked);
    txtDepAmount->setEnabled(!v.entryLocked);
    DepDateDuePicker->setEnabled(!v.entryLocked);
    // Paying needs both the rule's consent and a pay deposit window hooked up in
    // contractMoneyWindows; without the hook the button stays hidden.
    showMoneyControl(btnPayDeposit, v.payDepositShown && contractMoneyWindows().PayDeposit != nullptr);
    btnDepApply->setVisible(v.applyShown);
    frameDepPaid->setVisible(v.paidFrameShown);
    txtDepPaidAmount->setText(v.paidText);
    txtDepRefundAmount->setText(v.refundText);
    txtDepForfeitAmount->setText(v.forfeitText);
    txtDepForfeitPerc->setText(v.percText);
    frameDepRefund->setVisible(v.refundPanelShown);
    // The panel only displays figures. The refund button sits outside it, on the tab itself, so
    // disabling the panel does not disable the button.
    frameDepRefund->setEnabled(false);
    btnDepRefund->setVisible(v.refundButtonShown);
    showDepositJournal(frameDepJournals, u"lbl"_s, v.applyJournal);
    showDepositJournal(frameRefundJournals, u"lblR"_s, v.refundJournal);
    // The applied journal shows the first document of type 5 and the refund journal below the
    // first of type 6. When none is stored, the caption stands without a number.
    if (v.appliedReached)
        findChild<QLabel*>(u"lblDepTransactionNumber"_s)
            ->setText(u"Transaction Number : "_s + depositDocumentId(m_group->BookingContainer(), 5));
    if (v.refundReached)
        findChild<QLabel*>(u"lblRefTransactionNumber"_s)
            ->setText(u"Transaction Number : "_s + depositDocumentId(m_group->BookingContainer(), 6));
    m_writingDepositTab = false;
}

// Follows the amount as it is typed. The text is corrected first; after that a deposit already
// raised takes the new amount at once, while one not yet raised waits for btnDepRaise_Click.
void frmGroups::txtDepAmount_Change()
{
    if (m_writingDepositTab)
        return;
    const QString put = ContractDepositAmountCorrection(m_group->BookingContainer() != 0, txtDepAmount->text());
    if (!put.isEmpty()) {
        // Setting the text fires textChanged again, so the corrected text is handled by that
        // nested run and this one must stop here.
        txtDepAmount->setText(put);
        return;
    }
    if (m_group->BookingContainer() == 0 || !numeric(txtDepAmount->text()))
        return;
    clsGroupDeposits& d = m_group->GroupDeposit();
    if (!d.Raised())
        return;
    const Currency amount = amountOf(txtDepAmount->text());
    // Raising again passes today as the raise date, so it is done only when the amount really
    // differs. Retyping 500 as 500.00 leaves the deposit alone.
    if (amount != d.Amount())
        d.Raise(amount, today());
    // Without a current shift no refund is offered; the new amount has been taken by then.
    if (CurrentShiftNumber().isEmpty())
        return;
    const std::shared_ptr<clsReservation> line = ContractContainerLine(*m_group);
    // The refund is offered once the amount covers what the line has been paid. With 200.00 paid,
    // typing 250 shows the panel and its button, while 150 does not bring them up. The paid box
    // must also be above zero and the deposit neither applied nor refunded.
    if (line && amount >= line->DepositPaid() && amount > Currency() &&
        amountOf(txtDepPaidAmount->text()) > Currency() && !d.Applied() && !d.Refunded()) {
        frameDepRefund->setVisible(true);
        btnDepRefund->setVisible(true);
    }
}

// Returns true when the amount may stand and false after a refusal, on which the editingFinished
// handler takes the focus back. A disabled or locked box passes untested, since the user could not
// have changed it.
bool frmGroups::txtDepAmount_Validate()
{
    if (!txtDepAmount->isEnabled() || txtDepAmount->Locked())
        return true;
    if (!ValidateAmountBox(*txtDepAmount))
        return false;
    // The comparison with paid, forfeited and refunded money matters only once a deposit is
    // raised; before that a well-formed amount is enough.
    if (m_group->BookingContainer() == 0 || !m_group->GroupDeposit().Raised())
        return true;
    const std::shared_ptr<clsReservation> line = ContractContainerLine(*m_group);
    // A missing container line counts as nothing paid, forfeited or refunded. An empty refusal
    // means the amount is accepted.
    const QString refusal =
        DepositAmountRefusal(amountOf(txtDepAmount->text()), line ? line->DepositPaid() : Currency(),
                             line ? line->ForfeitTotal() : Currency(), line ? line->RefundTotal() : Currency());
    if (refusal.isEmpty())
        return true;
    ui::prompts().msgBox(refusal, ui::vbExclamation, kDepositTitle);
    return false;
}

void frmGroups::DepDateDuePicker_Change()
{
    if (m_writingDepositTab)
        return;
    // The due date may not fall after the hire's start date. With a start on the 10th, choosing
    // the 12th brings the message and puts the picker back to the 10th. That write calls this
    // handler once more, but the dates are then equal and it passes.
    if (DepDateDuePicker->date() > dpStartDate->date()) {
        ui::prompts().msgBox(QString::fromUtf16(DueDateMessage), ui::vbExclamation, u"Incorrect Date"_s);
        DepDateDuePicker->setDate(dpStartDate->date());
    }
}

// Raises the deposit with the typed amount and due date, then saves, goes back to editing and
// redraws. It needs a container booking, and a contract with status A is turned away with its
// amount set back to 0.00.
void frmGroups::btnDepRaise_Click()
{
    clsGroupReservation& g = *m_group;
    if (g.BookingContainer() == 0)
        return;
    if (g.Status() == u"A"_s) {
        ui::prompts().msgBox(QString::fromUtf16(ReturnedRaiseMessage), ui::vbExclamation, u"Deposit Raise"_s);
        txtDepAmount->setText(u"0.00"_s);
        return;
    }
    // Clears the bank details of an earlier payment: the bank name becomes empty and the two
    // number boxes become 0. A box that is not found is skipped. The string_view compares the
    // characters; two plain pointers would compare addresses.
    for (const char16_t* name : {u"txtBankName", u"txtAccountNumber", u"txtChequeNumber"})
        if (auto* box = findChild<TextBox*>(QString::fromUtf16(name)))
            box->setText(name == std::u16string_view(u"txtBankName") ? QString() : u"0"_s);
    const Currency amount = amountOf(txtDepAmount->text());
    g.GroupDeposit().Raise(amount, today());
    showMoneyControl(btnPayDeposit, amount > Currency() && contractMoneyWindows().PayDeposit != nullptr);
    // Set before the save, so that the amount and the due date are stored together, and before
    // ShowDepositState, which rewrites the picker.
    g.GroupDeposit().setDateDue(DateTime::fromDate(DepDateDuePicker->date()));
    btnSave_Click();
    btnEdit_Click(false);
    ShowDepositState();
}

// Applies the deposit if the rules allow it, then looks at the balance in either case, so a refund
// due is offered even when nothing was applied. An open shift is required because the apply is
// booked against it.
void frmGroups::btnDepApply_Click()
{
    clsUser* user = CurrentUser().get();
    const QString shift = user ? user->ShiftNumber() : QString();
    if (!IsShiftOpen(shift)) {
        ui::prompts().msgBox(QString::fromUtf16(NoShiftMessage), ui::vbExclamation, kDepositTitle);
        return;
    }
    // Totals are recalculated before the facts are taken, so the decision below rests on current
    // figures.
    RecalculateContractTotals(*m_group);
    clsGroupDeposits& d = m_group->GroupDeposit();
    const ContractDepositFacts f = depositFacts();
    if (ContractDepositApplyAllowed(f)) {
        // The deposit is first brought to what was really paid, keeping its original raise date.
        // Raised at 500.00 with 300.00 paid, it becomes 300.00 and that is what gets applied.
        d.Raise(d.AmountPaid(), d.DateRaised());
        d.Apply(today(), shift);
        btnSave_Click();
        ShowDepositState();
    }
    const Currency due = refreshPaymentDue(false);
    // A negative balance means the client has money to come: -50.00 marks a refund due and opens
    // it straight away. The handler is called directly, with its button enabled first.
    if (due < Currency()) {
        m_group->setCNIsRefundDue(true);
        btnPOSRefundDue->setEnabled(true);
        btnPOSRefundDue_Click();
    }
}

// Pays the whole deposit back. The checks run from cheap to costly: profile, deposit state, open
// shift, shift choice, money on the line, and two confirmations. Nothing is paid until all have
// passed.
void frmGroups::btnDepRefund_Click()
{
    clsUser* user = CurrentUser().get();
    if (!user || user->Profile().trimmed() != u"0"_s)
        return;
    const ContractDepositFacts f = depositFacts();
    // Only a deposit that is raised and neither applied nor refunded can be paid back from here.
    if (!f.raised || f.applied || f.refunded)
        return;
    if (!IsShiftOpen(user->ShiftNumber())) {
        ui::prompts().msgBox(QString::fromUtf16(NoShiftMessage), ui::vbExclamation, kDepositTitle);
        return;
    }
    // The open cashier shift is looked up only when the branch works with cashiers and the user is
    // not one; otherwise an empty string is passed. ChooseRefundShift then returns a shift or a
    // refusal to show.
    const RefundShiftChoice shift = ChooseRefundShift(f.cashierBranch, f.userIsCashier, user->ShiftNumber(),
                                                      f.cashierBranch && !f.userIsCashier ? GetOpenCashierShift()
                                                                                          : QString());
    if (!shift.refusal.isEmpty()) {
        ui::prompts().msgBox(shift.refusal, ui::vbInformation, kDepositTitle);
        return;
    }
    m_depositRefund = true;
    if (!f.hasContainerLine || f.lineDepositPaid <= Currency())
        return;
    const auto yes = [](const QString& q) {
        return ui::prompts().msgBox(q, ui::vbYesNo | ui::vbQuestion, kDepositTitle) == ui::vbYes;
    };
    // The second question comes up only after a yes to the first, and a no to either ends the
    // refund before any request is made.
    if (!yes(u"Pay Out the Deposit in total?"_s) || !yes(u"The Deposit Payout can not be reversed. Are you sure?"_s))
        return;

    DepositPayoutRequest request;
    // Two shifts travel with the request: the one chosen to carry the pay-out, and the user's
    // current one for the document. They can differ when a cashier's shift is used.
    request.shift = shift.shift;
    request.documentShift = CurrentShiftNumber();
    // The paid amount is passed negated, as money going out: 300.00 paid on the line becomes
    // -300.00 for the tender.
    request.tender = ChoosePayoutTender(cashBookPayments(), GetContractPaymentSplit(m_group->Number(), true),
                                        -f.lineDepositPaid, contractMoneyWindows().Tender, true);
    PayoutResult paid;
    try {
        paid = PayOutDepositRefund(*m_group, request);
    } catch (const Error& e) {
        tellError(e);
        ui::prompts().msgBox(u"The deposit was not refunded: nothing was paid out or stored."_s, ui::vbExclamation,
                             kDepositTitle);
        ShowDepositState();
        return;
    }
    if (!paid.refusal.isEmpty())
        ui::prompts().msgBox(paid.refusal, ui::vbInformation, kDepositTitle);
    // The document number, not the refusal text, tells whether money went out. A refusal may come
    // with a number, so it is shown first; without a number the tab is redrawn and no slip is
    // printed.
    if (paid.documentNum.isEmpty()) {
        ShowDepositState();
        return;
    }
    m_refundTenderDescription = request.tender.description;
    printDepositRefundSlip(paid.documentNum, shift.shift, paid.amount);
    if (user)
        user->Kick();
    // The payout stored the contract with its money; the save takes what the header boxes hold.
    btnSave_Click();
    refreshPaymentDue(false);
    // Redrawn last, so the refund stage and its journal come from the contract as just saved.
    ShowDepositState();
}

} // namespace qb
