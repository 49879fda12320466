// The controls of the sub-hire, fixed-rate and deposit tabs, and the buttons the terms add to the
// items tab and the bottom panel.

#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "bookings/windows/ctlAddCosts.h"
#include "controls/ControlHelpers.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Builds the controls of the sub-hire, fixed-rate and deposit tabs and connects them to the
// window's handlers. Small helpers create each widget under its parent with an object name, and
// the two builders place the results in layouts. Both builders append to SSTab, and the first also
// adds to the items tab and the bottom panel, so those must exist before. The order in which tabs
// are added is fixed, since the business type layout hides them by position. Much starts hidden,
// disabled or empty here and is left for other methods to bring up.
template <class W>
W* make(QWidget* parent, const QString& name)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// Auto-default is off for the same reason as on the main buttons: Enter in a text box must not
// press one.
QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = make<QPushButton>(parent, name);
    b->setText(text);
    b->setAutoDefault(false);
    return b;
}

// The buddy has to exist already, which is why the builders create a field before its label
// wherever they pair the two.
QLabel* label(QWidget* parent, const QString& name, const QString& text, QWidget* buddy = nullptr)
{
    auto* l = make<QLabel>(parent, name);
    l->setText(text);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

// Wide enough for "000,000.00" in the current font plus 16 pixels, and at most 120. The text
// starts as a readable zero, so the box is not empty before a contract fills it.
QLineEdit* amountBox(QWidget* parent, const QString& name)
{
    auto* box = make<QLineEdit>(parent, name);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(u"000,000.00"_s) + 16);
    box->setMaximumWidth(120);
    box->setText(u"0.00"_s);
    return box;
}

// Looks like the header's pickers and is as wide, but sets no date limits of its own, so Qt's
// default range applies.
QDateEdit* datePicker(QWidget* parent, const QString& name)
{
    auto* picker = make<QDateEdit>(parent, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(u"dd MMMM yyyy"_s);
    picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance(u"30 September 2026"_s) + 45);
    return picker;
}
} // namespace

// Needs SSTab with the items tab at index 0, and frameBottomButtonPanel with its layout. Adds
// three tabs, which land at indexes 1, 2 and 3.
void frmAddContract::buildTermTabs()
{
    // The company's own words for these things, with the given text as the fallback, so tabs and
    // buttons speak the same language.
    const QString items = CaptionWord(&clsCaptions::ItemCaptionPlural, u"Items"_s);
    const QString subhires = CaptionWord(&clsCaptions::SubhireCaptionPlural, u"Sub-hires"_s);
    const QString rates = CaptionWord(&clsCaptions::RateCaptionPlural, u"Rates"_s);

    // Below the bookings list of the items tab.
    QWidget* itemsTab = SSTab->widget(0);
    // The cast is unchecked and relies on buildControls having given this tab a QGridLayout.
    auto* itemsGrid = static_cast<QGridLayout*>(itemsTab->layout());
    btnViewReservation = button(itemsTab, u"btnViewReservation"_s, u"View Reservation"_s);
    // Hidden at first, but a double-click in the bookings list calls the same handler.
    btnViewReservation->setVisible(false);
    btnEscalationsItems = button(itemsTab, u"btnEscalationsItems"_s, u"Escalations"_s);
    // Stands where the items' escalations would; one of the two is hidden by business type.
    btnEscalationAddCosts = button(itemsTab, u"btnEscalationAddCosts"_s, u"Escalations"_s);
    auto* itemsButtons = new QHBoxLayout;
    itemsButtons->addWidget(btnViewReservation);
    itemsButtons->addStretch();
    itemsButtons->addWidget(btnEscalationsItems);
    itemsButtons->addWidget(btnEscalationAddCosts);
    // Row 2, right under the bookings list in row 1, across the same six columns.
    itemsGrid->addLayout(itemsButtons, 2, 0, 1, 6);

    // The frame itself is a local; SSTab owns it once it is added, and only the controls inside
    // are kept as members.
    auto* frameTabSubhires = make<QFrame>(SSTab, u"frameTabSubhires"_s);
    cboContractSubhireItems = make<QComboBox>(frameTabSubhires, u"cboContractSubhireItems"_s);
    cboContractSubhireItems->setMinimumWidth(280);
    lvContractSubhires = make<QTreeWidget>(frameTabSubhires, u"lvContractSubhires"_s);
    lvContractSubhires->setRootIsDecorated(false);
    lvContractSubhires->setUniformRowHeights(true);
    btnEscalationsSubhireItems = button(frameTabSubhires, u"btnEscalationsSubhireItems"_s, u"Escalations"_s);
    btnViewSubhire = button(frameTabSubhires, u"btnViewSubhire"_s, u"View Subhire"_s);
    btnViewSubhire->setVisible(false);
    // A frame of its own, so the whole commission line can be hidden in one call for contract
    // management.
    frameCommission = make<QFrame>(frameTabSubhires, u"frameCommission"_s);
    frameCommission->setFrameShape(QFrame::StyledPanel);
    txtCommPerc = make<QLineEdit>(frameCommission, u"txtCommPerc"_s);
    txtCommPerc->setAlignment(Qt::AlignRight);
    txtCommPerc->setMaximumWidth(70);
    // A start of 0 per cent, so the box holds a number before anyone types.
    txtCommPerc->setText(u"0"_s);
    btnApplyComm = button(frameCommission, u"btnApplyComm"_s, u"Apply Commission"_s);
    auto* commission = new QHBoxLayout(frameCommission);
    commission->addWidget(label(frameCommission, u"lblCommission"_s, u"Calculate Commission"_s));
    commission->addSpacing(12);
    commission->addWidget(label(frameCommission, u"lblCommPerc"_s, u"Commission %"_s, txtCommPerc));
    commission->addWidget(txtCommPerc);
    commission->addWidget(btnApplyComm);
    commission->addStretch();
    // Column 2 is empty and takes the spare width, which pushes the escalations button to the
    // right edge. The list below spans all four columns.
    auto* subhireGrid = new QGridLayout(frameTabSubhires);
    subhireGrid->addWidget(label(frameTabSubhires, u"lblSubhireItem"_s,
                                 CaptionWord(&clsCaptions::ItemCaption, u"Item"_s), cboContractSubhireItems),
                           0, 0);
    subhireGrid->addWidget(cboContractSubhireItems, 0, 1);
    subhireGrid->setColumnStretch(2, 1);
    subhireGrid->addWidget(btnEscalationsSubhireItems, 0, 3);
    subhireGrid->addWidget(lvContractSubhires, 1, 0, 1, 4);
    subhireGrid->addWidget(frameCommission, 2, 0, 1, 3);
    // Shares row 2 with the commission frame, which ends at column 2, so the two do not overlap.
    subhireGrid->addWidget(btnViewSubhire, 2, 3, Qt::AlignRight | Qt::AlignVCenter);
    // Must stay the first tab added here, as SubhiresTab is 1.
    SSTab->addTab(frameTabSubhires, subhires);

    auto* frameTabFixedRates = make<QFrame>(SSTab, u"frameTabFixedRates"_s);
    // Takes the spare height of the tab through its stretch of 1; the button row below keeps its
    // natural height.
    fgContractAddCosts = make<ctlAddCosts>(frameTabFixedRates, u"fgContractAddCosts"_s);
    btnAddFixedRates = button(frameTabFixedRates, u"btnAddFixedRates"_s, u"Add "_s + rates + u" To "_s + items);
    // Starts hidden; btnMakeReservations_Click calls showAddRatesButtons once there are bookings.
    btnAddFixedRates->setVisible(false);
    auto* fixed = new QVBoxLayout(frameTabFixedRates);
    fixed->addWidget(fgContractAddCosts, 1);
    auto* fixedButtons = new QHBoxLayout;
    fixedButtons->addStretch();
    fixedButtons->addWidget(btnAddFixedRates);
    fixed->addLayout(fixedButtons);
    SSTab->addTab(frameTabFixedRates, u"Fixed "_s + rates);

    // Built like the fixed-rates tab, with its own grid and button for the sub-hires, and added
    // after it to become index 3.
    auto* frameTabSubhireFixedRates = make<QFrame>(SSTab, u"frameTabSubhireFixedRates"_s);
    fgContractSubhireAddCosts = make<ctlAddCosts>(frameTabSubhireFixedRates, u"fgContractSubhireAddCosts"_s);
    btnAddSHFixedRates =
        button(frameTabSubhireFixedRates, u"btnAddSHFixedRates"_s, u"Add "_s + rates + u" To "_s + subhires);
    // Hidden at the start, like its counterpart for the items.
    btnAddSHFixedRates->setVisible(false);
    auto* shFixed = new QVBoxLayout(frameTabSubhireFixedRates);
    shFixed->addWidget(fgContractSubhireAddCosts, 1);
    auto* shButtons = new QHBoxLayout;
    shButtons->addStretch();
    shButtons->addWidget(btnAddSHFixedRates);
    shFixed->addLayout(shButtons);
    SSTab->addTab(frameTabSubhireFixedRates, u"SH Fixed Rates"_s);

    // The three buttons go in at 0, 1 and 2, ahead of the stretch, so the panel reads Checklist,
    // Cancel Contract, Arrears Manager, a gap, Save, Cancel. Each position counts on the insert
    // before it.
    btnCheckList = button(frameBottomButtonPanel, u"btnCheckList"_s, u"Checklist"_s);
    btnCheckList->setVisible(false);
    // Another unchecked cast: the panel's layout must remain the QHBoxLayout buildControls made.
    static_cast<QHBoxLayout*>(frameBottomButtonPanel->layout())->insertWidget(0, btnCheckList);
    btnCancelContract = button(frameBottomButtonPanel, u"btnCancelContract"_s, u"Cancel Contract"_s);
    static_cast<QHBoxLayout*>(frameBottomButtonPanel->layout())->insertWidget(1, btnCancelContract);
    btnArrears = button(frameBottomButtonPanel, u"btnArrears"_s, u"Arrears Manager"_s);
    btnArrears->setVisible(false);
    static_cast<QHBoxLayout*>(frameBottomButtonPanel->layout())->insertWidget(2, btnArrears);

    // Also fires when code changes the index, so filling this combo runs the handler unless its
    // signals are blocked.
    connect(cboContractSubhireItems, &QComboBox::currentIndexChanged, this, [this] { cboContractSubhireItems_Click(); });
    connect(btnAddFixedRates, &QPushButton::clicked, this, [this] { btnAddFixedRates_Click(); });
    connect(btnAddSHFixedRates, &QPushButton::clicked, this, [this] { btnAddSHFixedRates_Click(); });
    connect(btnApplyComm, &QPushButton::clicked, this, [this] { btnApplyComm_Click(); });
    // Comes on Enter or when the box loses focus, so a half-typed percentage is not checked.
    connect(txtCommPerc, &QLineEdit::editingFinished, this, [this] { txtCommPerc_Validate(); });
    connect(btnEscalationsItems, &QPushButton::clicked, this, [this] { btnEscalationsItems_Click(); });
    connect(btnEscalationsSubhireItems, &QPushButton::clicked, this, [this] { btnEscalationsSubhireItems_Click(); });
    connect(btnEscalationAddCosts, &QPushButton::clicked, this, [this] { btnEscalationAddCosts_Click(); });
    connect(btnContractMonths, &QPushButton::clicked, this, [this] { btnContractMonths_Click(); });
    connect(btnCheckList, &QPushButton::clicked, this, [this] { btnCheckList_Click(); });
    connect(btnArrears, &QPushButton::clicked, this, [this] { btnArrears_Click(); });
    connect(btnCancelContract, &QPushButton::clicked, this, [this] { btnCancelContract_Click(); });
    // clicked, not toggled: ticking the box from code while a contract is shown does not run the
    // handler.
    connect(chkContractCompleted, &QCheckBox::clicked, this, [this] { chkContractCompleted_Click(); });
    connect(chkCancelled, &QCheckBox::clicked, this, [this] { chkCancelled_Click(); });
    connect(btnViewReservation, &QPushButton::clicked, this, [this] { btnViewReservation_Click(); });
    connect(btnViewSubhire, &QPushButton::clicked, this, [this] { btnViewSubhire_Click(); });
    // The lambda drops the row it was given, so the handler gets no argument and works the same
    // from button and double-click.
    connect(lvContractSubhires, &QTreeWidget::itemDoubleClicked, this, [this] { btnViewSubhire_Click(); });
    connect(lvContractRes, &QTreeWidget::itemDoubleClicked, this, [this] { btnViewReservation_Click(); });
}

// The deposit tab shows the steps from top to bottom on one grid: a heading row, then a row of
// fields, with that step's button in column 3. Steps take rows 0 and 1, 2 and 3, 4 and 5; the
// shift line is row 6.
void frmAddContract::buildDepositTabs()
{
    // Kept as a member, unlike the frames of the other tabs.
    frameTabDeposit = make<QFrame>(SSTab, u"frameTabDeposit"_s);
    QWidget* tab = frameTabDeposit;
    auto* grid = new QGridLayout(tab);

    // Step 1: raised.
    lblDepositRaised = label(tab, u"lblDepositRaised"_s, u"1.) Deposit Raised"_s);
    // The date labels start empty and take no text until the step has a date to show.
    lblDepositDateRaised = label(tab, u"lblDepositDateRaised"_s, QString());
    // Amount and due date sit in one frame, so they can be switched together.
    frameDepositRaised = make<QFrame>(tab, u"frameDepositRaised"_s);
    txtDepositAmount = amountBox(frameDepositRaised, u"txtDepositAmount"_s);
    dpDepositDue = datePicker(frameDepositRaised, u"dpDepositDue"_s);
    lblDepositDue = label(frameDepositRaised, u"lblDepositDue"_s, u"Deposit Due :"_s, dpDepositDue);
    auto* raised = new QHBoxLayout(frameDepositRaised);
    raised->setContentsMargins(0, 0, 0, 0);
    raised->addWidget(label(frameDepositRaised, u"lblDepositAmount"_s, u"Deposit Amount :"_s, txtDepositAmount));
    raised->addWidget(txtDepositAmount);
    raised->addSpacing(12);
    raised->addWidget(lblDepositDue);
    raised->addWidget(dpDepositDue);
    raised->addStretch();
    btnRaiseDeposit = button(tab, u"btnRaiseDeposit"_s, u"Raise"_s);
    grid->addWidget(lblDepositRaised, 0, 0);
    grid->addWidget(lblDepositDateRaised, 0, 1);
    grid->addWidget(frameDepositRaised, 1, 0, 1, 3);
    grid->addWidget(btnRaiseDeposit, 1, 3);

    // Step 2: paid, and the apply.
    lblDepositPaid = label(tab, u"lblDepositPaid"_s, u"2.) Deposit Paid"_s);
    lblDepositDateCompleted = label(tab, u"lblDepositDateCompleted"_s, QString());
    lblDepositFirstPaymentDate = label(tab, u"lblDepositFirstPaymentDate"_s, QString());
    frameDepositPaid = make<QFrame>(tab, u"frameDepositPaid"_s);
    txtDepositPaidAmount = amountBox(frameDepositPaid, u"txtDepositPaidAmount"_s);
    txtInterestAccrued = amountBox(frameDepositPaid, u"txtInterestAccrued"_s);
    auto* paid = new QHBoxLayout(frameDepositPaid);
    paid->setContentsMargins(0, 0, 0, 0);
    paid->addWidget(label(frameDepositPaid, u"lblDepositPaidAmount"_s, u"Paid Amount :"_s, txtDepositPaidAmount));
    paid->addWidget(txtDepositPaidAmount);
    paid->addSpacing(12);
    paid->addWidget(label(frameDepositPaid, u"lblInterestAccruedH"_s, u"Interest Accrued :"_s, txtInterestAccrued));
    paid->addWidget(txtInterestAccrued);
    paid->addStretch();
    // Disabling the frame disables both boxes in it. The Apply button and its date belong to the
    // tab, not the frame, and are not affected.
    frameDepositPaid->setEnabled(false);
    btnApplyDeposit = button(tab, u"btnApplyDeposit"_s, u"Apply"_s);
    dpDepositApplied = datePicker(tab, u"dpDepositApplied"_s);
    lblDepositAppliedDateH = label(tab, u"lblDepositAppliedDateH"_s, u"Applied On :"_s, dpDepositApplied);
    // One row for the heading and both dates, so an empty date label leaves no gap in the grid.
    auto* paidHead = new QHBoxLayout;
    paidHead->addWidget(lblDepositPaid);
    paidHead->addWidget(lblDepositDateCompleted);
    paidHead->addWidget(lblDepositFirstPaymentDate);
    paidHead->addStretch();
    grid->addLayout(paidHead, 2, 0, 1, 3);
    grid->addWidget(frameDepositPaid, 3, 0, 1, 3);
    // Label, date and button share one cell of column 3, beside the fields they act on.
    auto* apply = new QHBoxLayout;
    apply->addWidget(lblDepositAppliedDateH);
    apply->addWidget(dpDepositApplied);
    apply->addWidget(btnApplyDeposit);
    grid->addLayout(apply, 3, 3);

    // Step 3: applied or refunded.
    lblDepositApplied = label(tab, u"lblDepositApplied"_s, u"3.) Deposit Applied"_s);
    lblDepositDateApplied = label(tab, u"lblDepositDateApplied"_s, QString());
    lblDepositRefunded = label(tab, u"lblDepositRefunded"_s, u"3.) Deposit Refunded"_s);
    lblDepositDateRefunded = label(tab, u"lblDepositDateRefunded"_s, QString());
    frameDepositRefunded = make<QFrame>(tab, u"frameDepositRefunded"_s);
    txtDepositForfeitAmount = amountBox(frameDepositRefunded, u"txtDepositForfeitAmount"_s);
    txtDepositRefundAmount = amountBox(frameDepositRefunded, u"txtDepositRefundAmount"_s);
    // Only the two boxes are disabled, not the frame, so the Forfeit History button next to them
    // stays usable.
    txtDepositForfeitAmount->setEnabled(false);
    txtDepositRefundAmount->setEnabled(false);
    btnForfeitHistory = button(frameDepositRefunded, u"btnForfeitHistory"_s, u"Forfeit History"_s);
    auto* refunded = new QHBoxLayout(frameDepositRefunded);
    refunded->setContentsMargins(0, 0, 0, 0);
    refunded->addWidget(
        label(frameDepositRefunded, u"lblDepositForfeitAmount"_s, u"Amount Forfeit :"_s, txtDepositForfeitAmount));
    refunded->addWidget(txtDepositForfeitAmount);
    refunded->addSpacing(12);
    refunded->addWidget(
        label(frameDepositRefunded, u"lblDepositRefundAmount"_s, u"Amount Refunded :"_s, txtDepositRefundAmount));
    refunded->addWidget(txtDepositRefundAmount);
    refunded->addWidget(btnForfeitHistory);
    refunded->addStretch();
    btnRefundDeposit = button(tab, u"btnRefundDeposit"_s, u"Refund"_s);
    dpDepositRefunded = datePicker(tab, u"dpDepositRefunded"_s);
    lblDepositRefundedDateH = label(tab, u"lblDepositRefundedDateH"_s, u"Refunded On :"_s, dpDepositRefunded);
    // Both outcomes of the third step stand side by side in one row, each with its own date label.
    auto* stepThree = new QHBoxLayout;
    stepThree->addWidget(lblDepositApplied);
    stepThree->addWidget(lblDepositDateApplied);
    stepThree->addSpacing(24);
    stepThree->addWidget(lblDepositRefunded);
    stepThree->addWidget(lblDepositDateRefunded);
    stepThree->addStretch();
    grid->addLayout(stepThree, 4, 0, 1, 3);
    grid->addWidget(frameDepositRefunded, 5, 0, 1, 3);
    auto* refund = new QHBoxLayout;
    refund->addWidget(lblDepositRefundedDateH);
    refund->addWidget(dpDepositRefunded);
    refund->addWidget(btnRefundDeposit);
    grid->addLayout(refund, 5, 3);

    lblShiftNum = label(tab, u"lblShiftNum"_s, QString());
    lblShiftUserName = label(tab, u"lblShiftUserName"_s, QString());
    // The value labels come first because they are handed over as buddies.
    lblShiftNumH = label(tab, u"lblShiftNumH"_s, u"Shift :"_s, lblShiftNum);
    lblShiftUserNameH = label(tab, u"lblShiftUserNameH"_s, u"User :"_s, lblShiftUserName);
    auto* shift = new QHBoxLayout;
    shift->addWidget(lblShiftNumH);
    shift->addWidget(lblShiftNum);
    shift->addSpacing(18);
    shift->addWidget(lblShiftUserNameH);
    shift->addWidget(lblShiftUserName);
    shift->addStretch();
    grid->addLayout(shift, 6, 0, 1, 4);
    // Row 7 is empty and takes the spare height, so the steps stay together at the top.
    grid->setRowStretch(7, 1);
    // Column 2 takes the spare width, which keeps the step buttons at the right.
    grid->setColumnStretch(2, 1);
    SSTab->addTab(frameTabDeposit, u"Deposit"_s);

    // Added last, so it gets index 5; ApplyBusinessTypeLayout hides it together with the deposit
    // tab.
    auto* frameTabDepositInterest = make<QFrame>(SSTab, u"frameTabDepositInterest"_s);
    fgDepositInterest = make<ctlFlexGrid>(frameTabDepositInterest, u"fgDepositInterest"_s);
    auto* interest = new QVBoxLayout(frameTabDepositInterest);
    interest->addWidget(fgDepositInterest);
    SSTab->addTab(frameTabDepositInterest, u"Deposit Interest"_s);
    // Needs the grid made just above.
    SetupDepositInterestGrid();

    connect(btnRaiseDeposit, &QPushButton::clicked, this, [this] { btnRaiseDeposit_Click(); });
    connect(btnApplyDeposit, &QPushButton::clicked, this, [this] { btnApplyDeposit_Click(); });
    connect(btnRefundDeposit, &QPushButton::clicked, this, [this] { btnRefundDeposit_Click(); });
    connect(btnForfeitHistory, &QPushButton::clicked, this, [this] { btnForfeitHistory_Click(); });
    // Only the deposit and forfeit amounts are checked on leaving the box. The forfeit box is
    // disabled at first, so its check cannot come from typing until something enables it.
    connect(txtDepositAmount, &QLineEdit::editingFinished, this, [this] { txtDepositAmount_Validate(); });
    connect(txtDepositForfeitAmount, &QLineEdit::editingFinished, this, [this] { txtDepositForfeitAmount_Validate(); });
}

// Sets up four columns and a single fixed row for the headings, so the grid starts without any
// interest rows.
void frmAddContract::SetupDepositInterestGrid()
{
    fgDepositInterest->setCols(4);
    fgDepositInterest->setRows(1);
    fgDepositInterest->setFixedCols(0);
    fgDepositInterest->setFixedRows(1);
    fgDepositInterest->setGridLines(0);
    fgDepositInterest->setAllowSelection(false);
    // Headings and widths are parallel arrays indexed by column; a new column needs an entry in
    // both, and a higher count in setCols and in the loop.
    const QString heads[] = {u"From"_s, u"To"_s, u"Calculated On"_s, u"Amount"_s};
    const int widths[] = {1490, 1490, 4030, 1460};
    // Columns 0 to 2 are centred, and column 3, the amount, is set to the right.
    for (int c = 0; c < 4; ++c) {
        fgDepositInterest->setTextMatrix(0, c, heads[c]);
        fgDepositInterest->setColWidth(c, widths[c]);
        // flexAlignCenterCenter 4, flexAlignRightCenter 7
        fgDepositInterest->setColAlignment(c, c == 3 ? 7 : 4);
    }
}

} // namespace qb
