// The hire contract window's header while it is edited: the dates, discount, status and customer
// with their refusals and repricing, the tabs' checks and the first save of a new contract.
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/BillingModeRules.h"
#include "contracts/ContractHeaderRules.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractPricing/BulkMovementRecords.h"
#include "contracts/ContractPricing/LineRepricing.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kTitle = u"Quellbay"_s;
// A bit position, not a mask: ssTab1_Click tests 1 << 17, which is 131072.
constexpr std::int32_t CounterStaffRight = 17;

// The window's own date writes: which picker was written, and whether a date step is writing.
constexpr const char* kStartWritten = "qbStartDateWritten";
// These flags are dynamic properties of the window. One that has not been set yet reads as false,
// so they need no initialising.
constexpr const char* kEndWritten = "qbEndDateWritten";
constexpr const char* kDateStepRunning = "qbDateStepRunning";

// Marks a date step as running for as long as the object lives. The earlier value is put back, not
// simply false, so steps may nest: the outer one finds false and sets true, the inner one finds
// true and leaves true behind, and the flag drops when the outer one ends. The destructor also
// does this when an Error is thrown. Copying is ruled out because a copy's end would restore the
// flag too early.
class DateStepRunning {
public:
    explicit DateStepRunning(QObject& window) : m_window(window), m_before(window.property(kDateStepRunning).toBool())
    {
        m_window.setProperty(kDateStepRunning, true);
    }
    ~DateStepRunning() { m_window.setProperty(kDateStepRunning, m_before); }
    DateStepRunning(const DateStepRunning&) = delete;
    DateStepRunning& operator=(const DateStepRunning&) = delete;

private:
    QObject& m_window;
    bool m_before;
};

int iconOf(HeaderIcon icon) { return icon == HeaderIcon::Warning ? ui::vbExclamation : ui::vbInformation; }

// An open cheque's account or cheque number is an identifier: digits only, kept as typed with
// their leading zeros, and no more of them than the contract row keeps. An empty box is "0".
bool ValidateChequeIdentifierBox(QLineEdit& box, const QString& what)
{
    QString text = TrimBlanks(box.text());
    if (text.isEmpty())
        text = u"0"_s;
    QString refusal;
    // Compares with '0' to '9' instead of using QChar::isDigit, which also accepts the digits of
    // other scripts. The width is looked at only when the characters pass, so a long text with
    // letters gets the message about numeric values.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c < u'0' || c > u'9'; }))
        refusal = u"Only numeric values can be entered into this field"_s;
    else if (text.size() > clsGroupReservation::OpenChequeNumberWidth)
        refusal = u"The %1 can hold at most %2 digits."_s.arg(what).arg(clsGroupReservation::OpenChequeNumberWidth);
    if (!refusal.isEmpty()) {
        box.selectAll();
        ui::prompts().msgBox(refusal, ui::vbExclamation | ui::vbOKOnly, u"Invalid Input"_s);
        return false;
    }
    // Writes back the trimmed text, or "0" for an empty box, so what is shown is what was checked.
    // "00123" stays "00123".
    box.setText(text);
    return true;
}

QString dateText(const QDate& d) { return d.toString(regional().shortDateFormat); }

QPushButton* makeButton(QWidget* parent, const QString& text, const char* name)
{
    auto* b = Named(new QPushButton(text, parent), name);
    // Keeps Enter in a text box from pressing this button, as QDialog would otherwise allow.
    b->setAutoDefault(false);
    return b;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const char* name)
{
    return Named(new QLabel(text, parent), name);
}

} // namespace

// Adds to tabs that already exist instead of making its own, so it must run after the General grid
// and the money tabs are built. It finds the General page by its object name and uses the page and
// its layout without a null check, so that name must not change.
void frmGroups::buildHeaderControls()
{
    auto* general = findChild<QWidget*>(u"frameGeneral"_s);
    auto* g = qobject_cast<QGridLayout*>(general->layout());
    // The customer code takes its browse button beside it.
    btnBrowseCustomer = makeButton(this, u"..."_s, "btnBrowseCustomer");
    btnBrowseCustomer->setToolTip(u"Search"_s);
    {
        int r = 0, c = 0, rs = 0, cs = 0;
        // Reads the cell before the box is taken out, since its position is lost with the removal.
        // The box is in row 2, column 1, and the new layout with box and button goes into that
        // same cell. removeWidget takes the box out of the layout but does not delete it.
        g->getItemPosition(g->indexOf(txtCustomerCode), &r, &c, &rs, &cs);
        g->removeWidget(txtCustomerCode);
        auto* h = new QHBoxLayout;
        h->addWidget(txtCustomerCode, 1);
        h->addWidget(btnBrowseCustomer);
        g->addLayout(h, r, c, rs, cs);
    }
    // One more row under the hire days: the service charge, the detail buttons and the open cheque.
    const int stretchRow = g->rowCount() - 1;
    // Moves the spare height below the new row. With 14 rows, row 13 loses its stretch, the
    // buttons go into row 14 and row 15 takes the stretch; otherwise a gap would open above the
    // buttons.
    g->setRowStretch(stretchRow, 0);
    const int row = g->rowCount();
    chkApplyServiceCharge = Named(new QCheckBox(u"Apply Service Charge"_s, this), "chkApplyServiceCharge");
    btnSetupEvent[0] = makeButton(this, u"Event Details"_s, "btnSetupEvent(0)");
    btnSetupEvent[1] = makeButton(this, u"Recovery Details"_s, "btnSetupEvent(1)");
    btnSetupEvent[0]->hide();
    // A hygiene business keeps its contract's hygiene details behind the first button.
    if (Parameters() && Parameters()->ThisDatabaseManages() == 6) {
        btnSetupEvent[0]->setText(u"Hygiene Details"_s);
        btnSetupEvent[0]->show();
    }
    btnSetupEvent[1]->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkApplyServiceCharge);
    buttons->addStretch(1);
    buttons->addWidget(btnSetupEvent[0]);
    buttons->addWidget(btnSetupEvent[1]);
    g->addLayout(buttons, row, 0, 1, 4);
    g->setRowStretch(row + 1, 1);

    // The deposit tab (built with the money tabs, its amount box too): the suggested deposit and
    // the open cheque below its stages.
    auto* deposits = qobject_cast<QGridLayout*>(frameDeposits->layout());
    // Locked because the figure is worked out: ssTab1_Click fills it each time the deposit tab
    // opens for a customer who may leave a deposit.
    txtSuggestedDeposit = Named(new TextBox(frameDeposits), "txtSuggestedDeposit");
    txtSuggestedDeposit->setLocked(true);
    chkOpenCheque = Named(new QCheckBox(u"Open Cheque"_s, frameDeposits), "chkOpenCheque");
    chkOpenCheque->hide();
    frameOpenCheque = Named(new QGroupBox(u"Open Cheque"_s, frameDeposits), "frameOpenCheque");
    txtChequeNumber = Named(new TextBox(frameOpenCheque), "txtChequeNumber");
    txtAccountNumber = Named(new TextBox(frameOpenCheque), "txtAccountNumber");
    txtBankName = Named(new TextBox(frameOpenCheque), "txtBankName");
    {
        auto* og = new QGridLayout(frameOpenCheque);
        og->addWidget(makeLabel(frameOpenCheque, u"Cheque Number :"_s, "lblChequeNumber"), 0, 0);
        og->addWidget(txtChequeNumber, 0, 1);
        og->addWidget(makeLabel(frameOpenCheque, u"Account Number :"_s, "lblAccountNumber"), 1, 0);
        og->addWidget(txtAccountNumber, 1, 1);
        og->addWidget(makeLabel(frameOpenCheque, u"Bank Name :"_s, "lblBankName"), 2, 0);
        og->addWidget(txtBankName, 2, 1);
    }
    frameOpenCheque->hide();
    auto* amounts = new QGridLayout;
    amounts->addWidget(makeLabel(frameDeposits, u"Suggested Deposit :"_s, "lblSuggestedDeposit"), 0, 0);
    amounts->addWidget(txtSuggestedDeposit, 0, 1);
    amounts->addWidget(chkOpenCheque, 1, 0, 1, 2);
    amounts->setColumnStretch(2, 1);
    const int below = deposits->rowCount();
    // Any of the existing rows may hold the stretch, so all are cleared. With 5 rows the amounts
    // go into row 5, the cheque frame into row 6 and the stretch into row 7.
    for (int r = 0; r < below; ++r)
        deposits->setRowStretch(r, 0);
    deposits->addLayout(amounts, below, 0, 1, deposits->columnCount());
    deposits->addWidget(frameOpenCheque, below + 1, 0, 1, deposits->columnCount());
    deposits->setRowStretch(below + 2, 1);

    // The billing month's boxes with their captions.
    if (auto* month = qobject_cast<QHBoxLayout*>(frameMonth->layout())) {
        // The order of the two inserts matters. With the month box first and the year box second,
        // the caption at 0 moves them to 1 and 2, and the second caption at 2 then lands just
        // before the year box.
        month->insertWidget(0, makeLabel(frameMonth, u"Month :"_s, "lblCurrentMonth"));
        month->insertWidget(2, makeLabel(frameMonth, u"Year :"_s, "lblCurrentYear"));
    }
    connectHeaderControls();
}

// The choice of signal tells the user's action from the window's own writes. activated, clicked
// and textEdited come from the user alone, so loading a contract does not start those handlers.
// textChanged, currentIndexChanged, toggled and dateChanged also follow writes by code. Swapping
// one kind for the other would make a load reprice, or leave dependent fields behind.
void frmGroups::connectHeaderControls()
{
    // Wraps a handler so that it runs through guarded. The handler is copied into the connection,
    // because it is used long after this function has returned.
    const auto on = [this](auto handler) { return [this, handler] { guarded(handler); }; };
    connect(btnBrowseCustomer, &QPushButton::clicked, this, on([this] { btnBrowseCustomer_Click(); }));
    connect(cboBranches, &QComboBox::currentIndexChanged, this, [this] { cboBranches_Click(); });
    // Every change of the box, the window's own included, keeps ClientCode in step.
    connect(txtCustomerCode, &QLineEdit::textChanged, this, [this](const QString& code) { ClientCode = code; });
    // A picker's change is the user's once the edit is finished, not at each typed digit.
    connect(dpStartDate, &QDateEdit::editingFinished, this, on([this] {
                // editingFinished also comes when the picker just loses the focus. Comparing with
                // the last date dealt with keeps tabbing through the picker from running the step
                // again.
                if (dpStartDate->date() != m_lastStart)
                    dpStartDate_Change(true);
            }));
    connect(dpEndDate, &QDateEdit::editingFinished, this, on([this] {
                if (dpEndDate->date() != m_lastEnd)
                    dpEndDate_Change(true);
            }));
    // The window's own writes to the pickers run the date steps that are not the user's. They run
    // once the writing code is done, so that a load setting both dates is judged with both.
    const auto windowWroteDate = [this](const char* pending) {
        if (property(kDateStepRunning).toBool())
            return;   // a date step putting its outcome in the pickers
        // The year box moves the dates without repricing: they take effect at the next repricing.
        if (QApplication::focusWidget() == txtCurrentYear)
            return;
        // Read before the new flag is set, so the first write queues the timer and a second one
        // just adds its flag. A load that writes start and then end gives one timer run with both
        // flags set.
        const bool scheduled = property(kStartWritten).toBool() || property(kEndWritten).toBool();
        setProperty(pending, true);
        if (scheduled)
            return;
        // A zero timer fires once control is back in the event loop, after the writing code has
        // finished. With the window as its context object, the call is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, this, [this] {
            const bool start = property(kStartWritten).toBool();
            const bool end = property(kEndWritten).toBool();
            // The flags are copied and cleared before the steps run. If one stayed set after a
            // step threw an Error, later writes would believe a timer was already queued and their
            // steps would not run.
            setProperty(kStartWritten, false);
            setProperty(kEndWritten, false);
            guarded([this, start, end] {
                // The start date is dealt with first, and its outcome may also move the end
                // picker. An Error in this step skips the end step, as both run in one guarded
                // call.
                if (start)
                    dpStartDate_Change(false);
                if (end)
                    dpEndDate_Change(false);
            });
        });
    };
    // Typing in the picker or picking in its calendar is the user's, taken when the edit is finished.
    const auto userEditing = [](QDateEdit* picker) {
        // The second test is needed because the focus may be in the calendar's own window while
        // the user picks a day there. Without a calendar popup, the focus alone decides.
        QCalendarWidget* calendar = picker->calendarPopup() ? picker->calendarWidget() : nullptr;
        return picker->hasFocus() || (calendar && calendar->window()->isVisible());
    };
    connect(dpStartDate, &QDateEdit::dateChanged, this, [this, windowWroteDate, userEditing](const QDate& d) {
        if (userEditing(dpStartDate))
            return;
        // Records the window's own write as dealt with, so that a later editingFinished on the
        // same date is not taken for a change by the user.
        m_lastStart = d;
        windowWroteDate(kStartWritten);
    });
    connect(dpEndDate, &QDateEdit::dateChanged, this, [this, windowWroteDate, userEditing](const QDate& d) {
        if (userEditing(dpEndDate))
            return;
        m_lastEnd = d;
        windowWroteDate(kEndWritten);
    });
    connect(cboStatus, &QComboBox::activated, this, on([this] { cboStatus_Click(); }));
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int index) { guarded([this, index] { ssTab1_Click(index); }); });
    connect(txtDiscount, &QLineEdit::textEdited, this, on([this] { txtDiscount_Change(); }));
    txtDiscount->onGotFocus = [this] {
        if (!txtDiscount->Locked())
            SelectAllText(*txtDiscount);
    };
    // Typing in the box may warn but does not price; the repricing waits until the box is left.
    // The cancel flag is not touched, so a text that is no number does not hold the user in the
    // box.
    txtDiscount->onValidate = [this](bool&) { guarded([this] { txtDiscount_LostFocus(); }); };
    for (const std::pair<TextBox*, QString>& box :
         {std::pair{txtAccountNumber, u"account number"_s}, std::pair{txtChequeNumber, u"cheque number"_s}}) {
        // The pointer and the text are copied into locals of this pass, because the callbacks
        // outlive both the loop variable and the list it runs over.
        TextBox* b = box.first;
        const QString what = box.second;
        b->onGotFocus = [b] {
            if (!b->Locked())
                SelectAllText(*b);
        };
        b->onValidate = [b, what](bool& cancel) { cancel = !ValidateChequeIdentifierBox(*b, what); };
    }
    connect(cboCurrentMonth, &QComboBox::activated, this, on([this] { cboCurrentMonth_Click(true); }));
    connect(txtCurrentYear, &QLineEdit::textEdited, this, on([this] { txtCurrentYear_Change(true); }));
    txtCurrentYear->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtCurrentYear); };
    connect(cboDayLimitRate, &QComboBox::activated, this, on([this] { cboDayLimitRate_Click(true); }));
    connect(cboFixedTermUnit, &QComboBox::activated, this, on([this] { cboFixedTermUnit_Click(true); }));
    connect(chkMonthlyRecovery, &QCheckBox::clicked, this, on([this] { chkMonthlyRecovery_Click(true); }));
    connect(chkFixedTerm, &QCheckBox::clicked, this, on([this] { chkFixedTerm_Click(true); }));
    connect(chkMonthlyBilled, &QCheckBox::clicked, this, on([this] { chkMonthlyBilled_Click(true); }));
    connect(chkMonthlyContainer, &QCheckBox::clicked, this, on([this] { chkMonthlyContainer_Click(true); }));
    connect(chkApplyServiceCharge, &QCheckBox::clicked, this, on([this] { chkApplyServiceCharge_Click(); }));
    connect(chkOpenCheque, &QCheckBox::toggled, this, on([this] { chkOpenCheque_Click(); }));
    connect(chkSunday, &QCheckBox::clicked, this, on([this] { chkSunday_Click(); }));
    connect(chkSaturday, &QCheckBox::clicked, this, on([this] { chkSaturday_Click(); }));
    connect(chkSaturdayHalfDay, &QCheckBox::clicked, this, on([this] { chkSaturdayHalfDay_Click(); }));
    connect(chkPublicHoliday, &QCheckBox::clicked, this, on([this] { chkPublicHoliday_Click(); }));
    // The line list: sorted by a clicked column, a double click shows the line's booking, a row
    // click sets the line buttons for that row.
    connect(lvBookings->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The order is ascending at each click, so clicking the same column again does not reverse
        // it. The rows can then stand in another order than the contract's lines, which is why a
        // line is looked up by booking number and not by its place.
        lvBookings->setSortKey(column);
        lvBookings->setSortOrder(ListView::SortAscending);
        lvBookings->setSorted(true);
    });
    connect(lvBookings, &QTreeWidget::itemDoubleClicked, this, on([this] { btnDisplayRes_Click(); }));
    connect(lvBookings, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (auto* row = dynamic_cast<ListItem*>(item))
            guarded([this, row] { UpdateRemoveLineButton(row->Index()); });
    });
    connect(btnSetupEvent[0], &QPushButton::clicked, this, on([this] { btnSetupEvent_Click(0); }));
    connect(btnSetupEvent[1], &QPushButton::clicked, this, on([this] { btnSetupEvent_Click(1); }));
}

bool frmGroups::contractHasLines() const { return m_group->Reservations().Count() > 0; }

// One line with status "L" is enough, and a contract without lines gives false.
bool frmGroups::anyLineOnRent() const
{
    for (const auto& line : m_group->Reservations())
        if (line->Status() == u"L"_s)
            return true;
    return false;
}

// Takes the pricing choices from the controls as they stand, saved or not. A list without a
// selection counts as its first entry, since max(0, -1) is 0.
ContractPricingOptions frmGroups::pricingOptions() const
{
    ContractPricingOptions o;
    // The list index counts from 0, so March at index 2 gives month 3. No selection gives 0.
    o.billingMonth = static_cast<std::int16_t>(cboCurrentMonth->currentIndex() + 1);
    o.billingYear = txtCurrentYear->text().trimmed().toInt();
    o.dayLimitIndex = static_cast<std::int16_t>(std::max(0, cboDayLimitRate->currentIndex()));
    o.monthlyContainer = chkMonthlyContainer->isChecked() ? 1 : 0;
    o.monthlyBilled = chkMonthlyBilled->isChecked() ? 1 : 0;
    o.monthlyRecovery = chkMonthlyRecovery->isChecked() ? 1 : 0;
    o.fixedTerm = chkFixedTerm->isChecked() ? 1 : 0;
    o.fixedTermUnit = static_cast<std::int16_t>(std::max(0, cboFixedTermUnit->currentIndex()));
    // While the box holds no usable number, the contract's own discount is used, so a half-typed
    // text does not price the lines at zero discount.
    o.discount = DiscountValue(txtDiscount->text()) ? Currency::fromDouble(*DiscountValue(txtDiscount->text()))
                                                    : m_group->Discount();
    o.itemAction = static_cast<std::int16_t>(std::max(0, cboItemAction->currentIndex()));
    // The status comes from the contract object and not from the status list, where the user may
    // have picked another one that is not saved yet.
    o.shownStatus = m_group->Status();
    o.startDate = DateTime::fromDate(dpStartDate->date());
    o.endDate = DateTime::fromDate(dpEndDate->date());
    o.repriceForChargingOption = RepriceForChargingOption;
    return o;
}

// Prices the lines with the options now shown and then refreshes everything the pricing can
// change. The contract number and ID are read again because the pricing is handed
// SaveContractHeader and may save the header on its way.
void frmGroups::RepriceContractLines(bool ownDates)
{
    ContractPricingOptions options = pricingOptions();
    // The qb:: prefix is needed: inside this method the bare name means the method itself, not the
    // free function that does the pricing.
    const QString caption = qb::RepriceContractLines(*m_group, options.startDate, options.endDate, ownDates, options,
                                                     [this] { SaveContractHeader(); });
    // The charging option counts for one repricing. The options above took its value before the
    // call, so clearing it here does not affect the pricing just done.
    RepriceForChargingOption = false;
    txtGroupNumber->setText(QString::number(m_group->Number()));
    lblContractID->setText(QString::number(m_group->ContractID()));
    txtStartDate->setText(dateText(dpStartDate->date()));
    txtEndDate->setText(dateText(dpEndDate->date()));
    FillContractLines();
    // Must come after FillContractLines, which sets the heading of column 5 by its own rule and
    // would overwrite this one.
    if (!caption.isEmpty())
        lvBookings->SetColumnHeaderText(5, caption);
    SetControlStates();
    // Returns to editing on the window's own account, and goes last because SetControlStates has
    // just set the controls afresh.
    btnEdit_Click(false);
}

// Gathers what the date rules need: the new dates from the pickers, the stored ones from the
// contract object and the billing choices from the controls. PricedBulkMovements is left to the
// two callers, because it can cost a database query.
DateChange frmGroups::dateChange(bool byUser) const
{
    const clsGroupReservation& g = *m_group;
    DateChange c;
    c.Start = dpStartDate->date();
    c.End = dpEndDate->date();
    c.StoredStart = g.dateStart().date();
    c.StoredEnd = g.dateEnd().date();
    c.StoredIncrement = g.IncrementDate().date();
    c.UserChange = byUser;
    c.HasLines = contractHasLines();
    c.LineOnRent = anyLineOnRent();
    c.Kind = BillingKindOf(chkMonthlyContainer->isChecked(), chkMonthlyBilled->isChecked(), chkMonthlyRecovery->isChecked());
    c.BillingMonth = cboCurrentMonth->currentIndex() + 1;
    c.BillingYear = txtCurrentYear->text().trimmed().toInt();
    return c;
}

// Carries out what the date rules decided. Both pickers are written, since a change of one date
// may move the other. The caller must hold a DateStepRunning, or these writes would count as new
// changes and queue further steps.
void frmGroups::showDateOutcome(const DateOutcome& out, QDateEdit* picker)
{
    (void)picker;
    dpStartDate->setDate(out.Start);
    dpEndDate->setDate(out.End);
    m_lastStart = out.Start;
    m_lastEnd = out.End;
    // Three cases: no value leaves the increment date as it is, an invalid date blanks it, and a
    // valid one is shown.
    if (out.Increment)
        txtIncrementDate->setText(out.Increment->isValid() ? dateText(*out.Increment) : QString());
    for (const DateOutcome::Shown& m : out.Messages)
        ui::prompts().msgBox(m.Text, iconOf(m.Icon), kTitle);
    // Follows the picker writes because the repricing takes its dates from the pickers. The flag
    // is cleared first, so a waiting charging option does not slip into a repricing caused by a
    // date.
    if (out.Reprice) {
        RepriceForChargingOption = false;
        RepriceContractLines(false);
    }
}

void frmGroups::dpStartDate_Change(bool byUser)
{
    // What the step writes into the pickers is its outcome, not another change.
    const DateStepRunning running(*this);
    DateChange c = dateChange(byUser);
    // The bulk movements are read only where they decide.
    c.PricedBulkMovements = c.HasLines && c.Start != c.StoredStart && HasPricedBulkMovements(m_group->ContractID());
    showDateOutcome(StartDateChanged(c), dpStartDate);
}

void frmGroups::dpEndDate_Change(bool byUser)
{
    const DateStepRunning running(*this);
    DateChange c = dateChange(byUser);
    // With no lines, or with the end date as stored, the && stops before the query and the answer
    // is false.
    c.PricedBulkMovements = c.HasLines && c.End != c.StoredEnd && HasPricedBulkMovements(m_group->ContractID());
    showDateOutcome(EndDateChanged(c), dpEndDate);
}

// Runs for a choice made by the user. It may refuse "Returned", and otherwise sets the add and
// remove buttons from the chosen status, the selected line and the shift. Nothing is saved here.
void frmGroups::cboStatus_Click()
{
    const QString chosen = cboStatus->currentText();
    if (chosen == u"Returned"_s) {
        QString reason;
        if (!m_group->IsGroupValidForStatus(u"A"_s, reason)) {
            ui::prompts().msgBox(reason, ui::vbExclamation, QString());
            // Setting the index from code does not send activated, so going back to the earlier
            // status does not run this handler again.
            cboStatus->setCurrentIndex(PreviousStatusIndex.toInt());
            return;
        }
    }
    bool paid = false;
    // With no row selected, paid stays false and the rule is told that there is no row.
    ListItem* row = lvBookings->SelectedItem();
    if (row) {
        const std::int32_t booking = row->Text().toInt();
        for (const auto& line : m_group->Reservations())
            if (line->BookingNumber() == booking)
                paid = line->Deposit().AmountPaid() != Currency();
    }
    const StatusButtons b = StatusChoiceButtons(chosen, contractHasLines(), row != nullptr,
                                                !CurrentShiftNumber().isEmpty(), paid);
    m_states.enable(u"btnAddBooking"_s, b.AddLine);
    m_states.enable(u"btnRemoveBooking"_s, b.RemoveLine);
    for (const auto& [name, on] : {std::pair{u"btnAddBooking"_s, b.AddLine}, std::pair{u"btnRemoveBooking"_s, b.RemoveLine}})
        if (auto* button = findChild<QPushButton*>(name))
            button->setEnabled(on);
    // Reached only when the choice was not refused, so a refused status does not become the one to
    // go back to.
    PreviousStatusIndex = QString::number(cboStatus->currentIndex());
}

// Makes sure that a contract exists before a tab that needs one is used. It returns true at once
// for a numbered contract, or when the deposit container box holds anything but "0". Otherwise it
// checks the fields, saves and goes back to editing. It returns false when the check fails or the
// save gave no number.
bool frmGroups::firstSave()
{
    if (GroupNumber != 0 || txtBookingContainer->text() != u"0"_s)
        return true;
    SaveRuleFields f;
    f.SiteNumber = txtSiteNumber->text();
    f.CustomerCode = txtCustomerCode->text().trimmed();
    f.Description = txtGroupDescription->text();
    f.BranchChosen = cboBranches->currentIndex() >= 0;
    // Either the window's own flag or the customer's setting is enough to require an order number.
    // The customer is looked up only when the flag is not set.
    f.OrderNoRequired = OrderNoRequired || GetCustomerOrderNumberRequired(f.CustomerCode);
    f.OrderNum = txtOrderNum->text();
    if (!SaveButtonEnabled(f)) {
        ui::prompts().msgBox(QString::fromUtf16(OrderNumberBlankRequiredMessage), ui::vbInformation, kTitle);
        ssTab1->setCurrentIndex(0);
        txtOrderNum->setFocus();
        return false;
    }
    btnSave_Click();
    // btnSave_Click gives no result back, so the contract number tells: it was 0 on this path, and
    // it is still 0 if nothing was saved.
    if (GroupNumber == 0)
        return false;
    btnEdit_Click(false);
    return true;
}

// Prepares the page just opened and, for every page but General, saves a new contract first unless
// the page is refused beforehand. General returns early, so the user can always go back there to
// complete a header that is not ready for saving.
void frmGroups::ssTab1_Click(int index)
{
    // The handler itself may switch tabs. When a page is refused, setCurrentIndex(0) sends
    // currentChanged while this call is still running, and the nested call must do nothing.
    if (m_inTabClick || index < 0)
        return;
    m_inTabClick = true;
    // Clears the flag on each way out, early returns and Errors included. If it stayed set, later
    // tab changes would be ignored.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_inTabClick};
    const QString page = ssTab1->widget(index)->objectName();
    if (page != u"frameReservation"_s) {
        txtSearchBarcode->hide();
        lblSearchBarcode->hide();
    }
    if (page == u"frameGeneral"_s)
        return;
    if (page == u"frameReservation"_s) {
        // The result is not used. After a refusal firstSave has already gone back to General, and
        // filling the list from the contract as it stands does no harm to the message or the
        // focus.
        firstSave();
        FillContractLines();
    } else if (page == u"FrameTabLCHV"_s) {
        if (chkMonthlyContainer->isChecked()) {
            ui::prompts().msgBox(u"Non-Serial Not Available With Container Hire Active."_s, ui::vbInformation, kTitle);
            ssTab1->setCurrentIndex(0);
            return;
        }
        firstSave();
    } else if (page == u"frameAddCosts"_s) {
        fgAddCosts->setCustomer(txtCustomerCode->text());
        firstSave();
    } else if (page == u"frameDeposits"_s) {
        // Cash customers may leave a deposit in any case, account customers only where the company
        // parameters allow it. Missing parameters count as not allowed.
        const bool companyAllows = Parameters() && Parameters()->AllowCorporateCustDeposits();
        if (!companyAllows && !CashAccount) {
            ui::prompts().msgBox(u"Deposit Not Allowed for Account Customers"_s, ui::vbInformation, kTitle);
            ssTab1->setCurrentIndex(0);
            return;
        }
        firstSave();
        // The open cheque is offered for a customer who must leave a deposit, until the deposit
        // has been raised.
        const bool openCheque = (companyAllows || CashAccount) && !m_group->GroupDeposit().Raised() && DepositRequired;
        m_states.show(u"chkOpenCheque"_s, openCheque);
        chkOpenCheque->setVisible(openCheque);
        const Currency suggested = m_group->GetSuggestedDeposit();
        txtSuggestedDeposit->setText(suggested.toFixed(2));
        // A forced suggestion is a minimum and does not lower an amount. With 150.00 suggested, an
        // entry of 100 becomes 150.00 and 200 stays. An empty box or a text that is no number
        // reads as 0 and is replaced too.
        if (POSParameter() && POSParameter()->ForceSuggestedDeposit() && DepositRequired) {
            const Currency amount = Currency::fromDouble(txtDepAmount->text().trimmed().toDouble());
            if (amount < suggested || amount == Currency())
                txtDepAmount->setText(txtSuggestedDeposit->text());
        }
    } else if (page == u"frameQuickView"_s) {
        firstSave();
        // One colouring with the payment buttons' refresh: a style sheet left by one would hide the other's palette.
        refreshPaymentDue(true);
        const QString status = m_group->Status();
        const bool counter = CurrentUser() && CurrentUser()->CheckPermission(std::int32_t{1} << CounterStaffRight) &&
                             UserBranchIsCashier();
        // Payment is switched off for statuses "D" and "P", and for users with the counter right
        // at a cashier branch. It has to follow refreshPaymentDue, which works on the same payment
        // controls.
        if (status == u"D"_s || status == u"P"_s || counter) {
            m_states.enable(u"btnPOSPayment"_s, false);
            btnPOSPayment->setEnabled(false);
        }
    } else if (page == u"frameTabInHouse"_s) {
        // The detail view opens here once it is built; the tab itself is never shown.
        firstSave();
        ssTab1->setCurrentIndex(0);
    } else {
        firstSave();
    }
}

// Lets the user pick another customer and takes over the code, name, category and tariff choice.
// Nothing is saved here, so m_group keeps its stored customer code for the comparison at the end.
void frmGroups::btnBrowseCustomer_Click()
{
    if (CurrentUser() && CurrentUser()->BranchID() == AllBranchesId) {
        ui::prompts().msgBox(u"Option only allowed when Branch selected. Please Login with a selected Branch."_s,
                             ui::vbExclamation, kTitle);
        return;
    }
    // The main window supplies the function that shows the browser. While none is set, the button
    // does nothing.
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.NewContract = txtCustomerCode->text().isEmpty();
    browser.Search = true;
    browser.Number = txtCustomerCode->text().trimmed();
    browser.Description = txtCustomerDescription->text().trimmed();
    browser.EnableIsInactive = false;
    browser.DisplayActive = true;
    show(browser);
    // An empty number means that no customer was chosen. An inactive one is refused before any
    // field has been changed.
    if (!browser.Number.isEmpty()) {
        if (browser.IsInactive) {
            ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer to active before selecting."_s,
                                 ui::vbInformation, kTitle);
            return;
        }
        txtCustomerCode->setText(browser.Number);
        txtCustomerDescription->setText(browser.Description);
        lblCustomerCategory->setText(GetCustomerCategoryDescription(GetCustomerCategory(browser.Number).trimmed()));
        const bool monthly = chkMonthlyContainer->isChecked() || chkMonthlyBilled->isChecked() || chkMonthlyRecovery->isChecked();
        // Monthly billing of any kind rules out the item tariff, whatever the customer's setting
        // is. The setting is then not even looked up.
        m_group->setUseItemTariff(!monthly && GetCustomerUseItemTariff(browser.Number));
    }
    // The site belongs to the customer.
    if (GroupNumber != 0 && txtCustomerCode->text().trimmed() != m_group->ClientCode()) {
        // Applies to a stored contract whose code box now differs from its stored customer. A
        // contract that has no number yet keeps the site it was given.
        txtSiteNumber->clear();
        txtSiteDescription->clear();
    }
}

void frmGroups::cboBranches_Click()
{
    // Branches are keyed by their colour, so the swatch shows which branch the contract is for.
    const std::vector<BranchEntry>& table = BranchTable();
    // Adds back the table entry that FillBranchList leaves out. No selection is -1 and gives entry
    // 0, which returns below, so the swatch keeps its last colour.
    const int entry = cboBranches->currentIndex() + 1;
    if (cboBranches->count() == 0 || entry < 1 || entry >= static_cast<int>(table.size()))
        return;
    QPalette palette = shapeBranch->palette();
    palette.setColor(QPalette::Window, vbColourToQColor(table[static_cast<std::size_t>(entry)].Id));
    shapeBranch->setPalette(palette);
}

void frmGroups::txtDiscount_Change()
{
    // Warns only while the user is in the visible box, so that a text written by the window raises
    // no message.
    if (txtDiscount->isVisible() && txtDiscount->hasFocus() && !DiscountValue(txtDiscount->text())) {
        ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, kTitle);
        txtDiscount->setFocus();
    }
}

// Reprices once the box is left, and only if the discount really differs. The new value is not
// passed on: pricingOptions reads it from the box again.
void frmGroups::txtDiscount_LostFocus()
{
    // A text that is not a number has been warned about already; there is nothing to price with.
    const std::optional<double> discount = DiscountValue(txtDiscount->text());
    if (!discount || !contractHasLines())
        return;
    // Compared as amounts and not as texts, so changing "10" to "10.00" does not reprice the
    // lines.
    if (Currency::fromDouble(*discount) == m_group->Discount())
        return;
    RepriceForChargingOption = false;
    RepriceContractLines(false);
}

} // namespace qb
