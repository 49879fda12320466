// The hire contract window's billing and hire-day boxes, its item-action bar, the money tabs
// (non-rentals, deposits, payment, detail view, financial) and its document buttons.
#include "contracts/windows/frmGroups.h"

#include "bookings/ChartSettings.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractAccountView.h"
#include "contracts/ContractActionLists.h"
#include "contracts/ContractDocumentChoice.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractPaymentHistory.h"
#include "contracts/ContractSideTables.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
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

constexpr std::int16_t AlignLeft = 1;
constexpr std::int16_t AlignRight = 7;

// An auto-default button in a dialog is pressed by Enter, which would clash with fields that use
// Enter themselves, such as the barcode search. The name matters too, as applyControlStates finds
// widgets by it.
QPushButton* makeButton(QWidget* parent, const QString& text, const char* name)
{
    auto* b = Named(new QPushButton(text, parent), name);
    b->setAutoDefault(false);
    return b;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const char* name)
{
    return Named(new QLabel(text, parent), name);
}

} // namespace

// The month and year boxes, the branch list and the text boxes connected at the end must exist
// already. The row counter belongs to the caller and moves on by three, so the next controls go
// below these. The names given here are the keys the state rules use, so renaming a control cuts
// it off from its rules.
void frmGroups::buildStateControls(QGridLayout* g, int& row, QWidget* lines)
{
    // General tab: the billing month with the billing kind, fixed term, discount and day limit,
    // and the hire days.
    frameMonth = Named(new QGroupBox(u"Billing Month"_s, this), "frameMonth");
    {
        auto* h = new QHBoxLayout(frameMonth);
        h->addWidget(cboCurrentMonth, 1);
        h->addWidget(txtCurrentYear);
    }
    chkMonthlyBilled = Named(new QCheckBox(u"Monthly  Hire"_s, this), "chkMonthlyBilled");
    chkMonthlyContainer = Named(new QCheckBox(u"Monthly Container Hire"_s, this), "chkMonthlyContainer");
    chkMonthlyRecovery = Named(new QCheckBox(u"Monthly Recovery Contract"_s, this), "chkMonthlyRecovery");
    auto* kinds = new QVBoxLayout;
    kinds->addWidget(chkMonthlyBilled);
    kinds->addWidget(chkMonthlyContainer);
    kinds->addWidget(chkMonthlyRecovery);
    g->addWidget(frameMonth, row, 0, 1, 2);
    g->addLayout(kinds, row, 2, 1, 2);
    ++row;

    chkFixedTerm = Named(new QCheckBox(u"Fixed Date Contract"_s, this), "chkFixedTerm");
    frameFixedTermUnit = Named(new QGroupBox(u"Fixed Date Contract Unit"_s, this), "frameFixedTermUnit");
    cboFixedTermUnit = Named(new QComboBox(frameFixedTermUnit), "cboFixedTermUnit");
    cboFixedTermUnit->addItems(FixedTermUnitListTexts());
    (new QHBoxLayout(frameFixedTermUnit))->addWidget(cboFixedTermUnit);
    // Hidden by hand because the toggled signal connected below fires only on a change, and the
    // box starts unticked.
    frameFixedTermUnit->hide();
    txtDiscount = Named(new TextBox(this), "txtDiscount");
    txtDiscount->setText(u"0"_s);
    cboDayLimitRate = Named(new QComboBox(this), "cboDayLimitRate");
    auto* fixed = new QHBoxLayout;
    fixed->addWidget(chkFixedTerm);
    fixed->addWidget(frameFixedTermUnit, 1);
    g->addLayout(fixed, row, 0, 1, 2);
    auto* rates = new QHBoxLayout;
    rates->addWidget(makeLabel(this, u"Discount % :"_s, "lblDiscount"));
    rates->addWidget(txtDiscount);
    rates->addWidget(makeLabel(this, u"Day Limit Rate :"_s, "lblDayLimitRate"));
    rates->addWidget(cboDayLimitRate, 1);
    g->addLayout(rates, row, 2, 1, 2);
    ++row;

    frameHireDay = Named(new QGroupBox(u"Hire Day Selection"_s, this), "frameHireDay");
    chkSunday = Named(new QCheckBox(u"Charge on Sunday"_s, frameHireDay), "chkSunday");
    chkSaturday = Named(new QCheckBox(u"Charge on Saturday"_s, frameHireDay), "chkSaturday");
    chkSaturdayHalfDay = Named(new QCheckBox(u"Saturday Half Day"_s, frameHireDay), "chkSaturdayHalfDay");
    chkPublicHoliday = Named(new QCheckBox(u"Charge Public Holiday"_s, frameHireDay), "chkPublicHoliday");
    {
        auto* h = new QHBoxLayout(frameHireDay);
        for (QCheckBox* c : {chkSunday, chkSaturday, chkSaturdayHalfDay, chkPublicHoliday})
            h->addWidget(c);
        h->addStretch(1);
    }
    g->addWidget(frameHireDay, row, 0, 1, 4);
    ++row;
    // Follows ticks set by code as well as by the user, as toggled fires for both.
    connect(chkFixedTerm, &QCheckBox::toggled, frameFixedTermUnit, &QWidget::setVisible);

    // Hire Item tab: the item action and its buttons under the list.
    cboItemAction = Named(new QComboBox(lines), "cboItemAction");
    btnApplySelection = makeButton(lines, u"Apply Selection <F2>"_s, "btnApplySelection");
    // The index is also the argument of btnSelect_Click: 1 selects all lines, 0 selects none.
    btnSelect[1] = makeButton(lines, u"Select All<F5>"_s, "btnSelect(1)");
    btnSelect[0] = makeButton(lines, u"Select None <F6>"_s, "btnSelect(0)");
    btnMoveContract = makeButton(lines, u"Move Contract <F7>"_s, "btnMoveContract");
    btnOnRent = makeButton(lines, u"On Rent <F8>"_s, "btnOnRent");
    btnDeliver = makeButton(lines, u"Deliver/Collect <F9>"_s, "btnDeliver");
    btnReturn = makeButton(lines, u"Return <F10>"_s, "btnReturn");
    btnRainDay = makeButton(lines, u"Rain Day/Off Hire <F11>"_s, "btnRainDay");
    btnProvisional = makeButton(lines, u"Amend Contract"_s, "btnProvisional");
    btnCancelItem = makeButton(lines, u"Cancel Item"_s, "btnCancelItem");
    // The page must already have a vertical layout with its list as the first entry; with another
    // kind of layout the cast gives null and the inserts below would fail.
    auto* v = qobject_cast<QVBoxLayout*>(lines->layout());
    auto* actions = new QHBoxLayout;
    actions->addWidget(makeLabel(lines, u"Item Action :"_s, "lblItemAction"));
    actions->addWidget(cboItemAction);
    actions->addWidget(btnApplySelection);
    actions->addWidget(btnSelect[1]);
    actions->addWidget(btnSelect[0]);
    actions->addStretch(1);
    // The three rows go in at 1, 2 and 3 in turn, so each lands below the one before it and any
    // later entries of the page move down.
    v->insertLayout(1, actions);
    auto* shortcuts = new QHBoxLayout;
    for (QPushButton* b : {btnOnRent, btnDeliver, btnReturn, btnRainDay, btnProvisional, btnCancelItem, btnMoveContract})
        shortcuts->addWidget(b);
    shortcuts->addStretch(1);
    v->insertLayout(2, shortcuts);
    // The barcode entry of the return list, shown by that list only.
    lblSearchBarcode = makeLabel(lines, u"Barcode Search: "_s, "lblSearchBarcode");
    txtSearchBarcode = Named(new TextBox(lines), "txtSearchBarcode");
    // The division is done in integers, so the box is 133 pixels wide.
    txtSearchBarcode->setFixedWidth(2000 / 15);
    lblSearchBarcode->hide();
    txtSearchBarcode->hide();
    auto* barcode = new QHBoxLayout;
    barcode->addWidget(lblSearchBarcode);
    barcode->addWidget(txtSearchBarcode);
    barcode->addStretch(1);
    v->insertLayout(3, barcode);
    // Enter in the box is handed to the key handler as character 13, the carriage return.
    connect(txtSearchBarcode, &QLineEdit::returnPressed, this,
            [this] { guarded([this] { txtSearchBarcode_KeyPress(13); }); });

    // This signal also fires when code changes the index, and when the first entry is added to an
    // empty list, so filling the list can run cboItemAction_Click too.
    connect(cboItemAction, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { cboItemAction_Click(); }); });
    connect(btnSelect[1], &QPushButton::clicked, this, [this] { guarded([this] { btnSelect_Click(1); }); });
    connect(btnSelect[0], &QPushButton::clicked, this, [this] { guarded([this] { btnSelect_Click(0); }); });
    const std::pair<QPushButton*, int> shortcutActions[] = {
        {btnRainDay, ActionRainDay},         {btnOnRent, ActionOnRent}, {btnDeliver, ActionDeliver},
        {btnReturn, ActionReturn},           {btnProvisional, ActionProvisional},
        {btnCancelItem, ActionCancel},       {btnMoveContract, ActionMoveContract}};
    // The action is copied into the lambda, as the loop variable is gone by the time the button is
    // clicked. All these buttons share one route, ChooseItemAction, so a new shortcut needs only a
    // row in the table.
    for (const auto& [button, action] : shortcutActions)
        connect(button, &QPushButton::clicked, this, [this, a = action] { guarded([this, a] { ChooseItemAction(a); }); });
    // textChanged fires for setText as well as for typing, so loading a contract also calls
    // reviewSaveButton, which does nothing outside edit mode.
    for (TextBox* b : {txtGroupDescription, txtOrderNum, txtCustomerCode, txtSiteNumber})
        connect(b, &QLineEdit::textChanged, this, [this] { reviewSaveButton(); });
    connect(cboBranches, &QComboBox::currentIndexChanged, this, [this] { reviewSaveButton(); });
}

// Builds the five money pages, adds them to ssTab1 in reading order and then makes the bar of
// document buttons. ssTab1 and the window's vertical layout must exist before the call. The
// invoicing and document button builders come last, when the bar is already in place.
void frmGroups::buildMoneyTabs()
{
    auto* addCosts = Named(new QWidget(this), "frameAddCosts");
    fgAddCosts = Named(new ctlAddCosts(addCosts), "fgAddCosts");
    fgAddCosts->setAllowNegativeQuantities(false);
    // Without parameters the test is false, so zero quantities are refused.
    fgAddCosts->setAllowZeroQuantities(Parameters() && Parameters()->AllowZeroNonRentals());
    (new QVBoxLayout(addCosts))->addWidget(fgAddCosts);

    frameDeposits = Named(new QWidget(this), "frameDeposits");
    btnPayDeposit = makeButton(frameDeposits, u"Pay Deposit"_s, "btnPayDeposit");
    buildDepositTab();

    auto* quickView = Named(new QWidget(this), "frameQuickView");
    buildPaymentTab(quickView);

    auto* detail = Named(new QWidget(this), "frameTabInHouse");
    // The order of these headers is the order in which FillAccountView writes its sub-items: the
    // code is the item's own text and the other five are sub-items 1 to 5.
    lvAccountView = Named(new ListView(detail), "lvAccountView");
    lvAccountView->AddColumnHeader(u"Code"_s, 1200, ListView::ColumnLeft);
    lvAccountView->AddColumnHeader(u"Description"_s, 3000, ListView::ColumnLeft);
    lvAccountView->AddColumnHeader(u"Dur"_s, 500, ListView::ColumnCenter);
    lvAccountView->AddColumnHeader(u"Qty"_s, 500, ListView::ColumnCenter);
    lvAccountView->AddColumnHeader(u"Tax"_s, 900, ListView::ColumnRight);
    lvAccountView->AddColumnHeader(u"Inclusive"_s, 1000, ListView::ColumnRight);
    {
        auto* h = new QHBoxLayout(detail);
        h->addWidget(lvAccountView, 1);
        auto* totals = new QGridLayout;
        // The second part of each pair is the object name by which FillAccountView finds the box,
        // so a change here must be made there too.
        const std::pair<const char16_t*, const char*> boxes[] = {
            {u"DEPOSIT PAID", "txtDepositAmount"},   {u"Invoice Total", "txtInvoiceTotal"},
            {u"Receipts", "txtReceiptTotal"},        {u"Deposit Refund", "txtDepositRefund"},
            {u"Deposit Forfeit", "txtDepositForfeit"}, {u"C N REFUND", "txtCNRefund"},
            {u"Balance Due", "txtBalanceDue"}};
        int r = 0;
        for (const auto& [caption, name] : boxes) {
            auto* label = new QLabel(QString::fromUtf16(caption) + u" :"_s, detail);
            // The label takes the box's name with its first three letters replaced, so
            // txtBalanceDue gets the label lblBalanceDue.
            label->setObjectName(u"lbl"_s + QString::fromLatin1(name).mid(3));
            totals->addWidget(label, r, 0);
            auto* box = Named(new TextBox(detail), name);
            box->setLocked(true);
            box->setAlignment(Qt::AlignRight);
            // The row number moves on only here, after label and box have both used it.
            totals->addWidget(box, r++, 1);
        }
        // After seven boxes r is 7, an empty row that takes up the spare height and keeps the
        // boxes together at the top.
        totals->setRowStretch(r, 1);
        h->addLayout(totals);
    }

    auto* financial = Named(new QWidget(this), "frameFinancial");
    FlexReceipts = Named(new ctlFlexGrid(financial), "FlexReceipts");
    FlexReceipts->setCols(4);
    FlexReceipts->setFixedRows(1);
    FlexReceipts->setFixedCols(0);
    // Only the header row is left; PopulateReceipts adds its rows below it.
    FlexReceipts->setRows(1);
    const std::pair<const char16_t*, std::int32_t> columns[] = {
        {u"Document Num", 1500}, {u"Amount", 1200}, {u"Transaction", 1650}, {u"Time Stamp", 2000}};
    // The count must match both setCols and the columns table. Only column 1, the amount, is
    // aligned to the right.
    for (int c = 0; c < 4; ++c) {
        FlexReceipts->setTextMatrix(0, c, QString::fromUtf16(columns[c].first));
        FlexReceipts->setColWidth(c, columns[c].second);
        FlexReceipts->setColAlignment(c, c == 1 ? AlignRight : AlignLeft);
    }
    (new QVBoxLayout(financial))->addWidget(FlexReceipts);

    ssTab1->addTab(addCosts, u"Non-Rentals"_s);
    ssTab1->addTab(frameDeposits, u"Deposits"_s);
    ssTab1->addTab(quickView, u"Payment"_s);
    ssTab1->addTab(detail, u"Detail View"_s);
    ssTab1->addTab(financial, u"Financial"_s);
    // The detail view is worked out afresh whenever its page comes to the front, so it is not
    // filled while other pages are used. The page is known by name, not by index, so the tabs can
    // be reordered. The null test covers index -1, sent when no page is left. Connecting after the
    // addTab calls keeps the building of these pages from starting a fill.
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (ssTab1->widget(index) && ssTab1->widget(index)->objectName() == u"frameTabInHouse"_s)
            guarded([this] { FillAccountView(); });
    });

    // The document buttons and where they print.
    btnUpdate = makeButton(this, u"Update"_s, "btnUpdate");
    btnUnupdate = makeButton(this, u"Credit Note"_s, "btnUnupdate");
    btnReportInvoice = makeButton(this, u"Invoice"_s, "btnReportInvoice");
    btnProFormaInvoice = makeButton(this, u"Pro-Forma Invoice"_s, "btnProFormaInvoice");
    btnPrintContract = makeButton(this, u"Contract"_s, "btnPrintContract");
    btnCancelContract = makeButton(this, u"Cancel Contract"_s, "btnCancelContract");
    cboPOSPrinter = Named(new QComboBox(this), "cboPOSPrinter");
    cboReportPrinter = Named(new QComboBox(this), "cboReportPrinter");
    // These stay hidden until the state rules or showBillingKind show them; the contract button is
    // the one left visible from the start.
    for (QPushButton* b : {btnUpdate, btnUnupdate, btnReportInvoice, btnProFormaInvoice, btnCancelContract})
        b->hide();
    auto* bar = new QHBoxLayout;
    bar->addWidget(makeLabel(this, u"POS Print to :"_s, "lblPOSPrinter"));
    bar->addWidget(cboPOSPrinter, 1);
    bar->addWidget(makeLabel(this, u"Reports to :"_s, "lblReportPrinter"));
    bar->addWidget(cboReportPrinter, 1);
    for (QPushButton* b : {btnPrintContract, btnProFormaInvoice, btnReportInvoice, btnUpdate, btnUnupdate, btnCancelContract})
        bar->addWidget(b);
    // The bar goes in as the second entry, so the window's own layout must be vertical and already
    // hold its first part.
    qobject_cast<QVBoxLayout*>(layout())->insertLayout(1, bar);
    connect(btnPrintContract, &QPushButton::clicked, this, [this] { guarded([this] { btnPrintContract_Click(); }); });
    connect(btnProFormaInvoice, &QPushButton::clicked, this,
            [this] { guarded([this] { btnProFormaInvoice_Click(); }); });
    connect(btnReportInvoice, &QPushButton::clicked, this, [this] { guarded([this] { btnReportInvoice_Click(); }); });
    // Invoicing, crediting and the delivery note, return note and summary buttons.
    buildInvoicingControls();
    buildDocumentButtons();
}

// Sets the starting look of the boxes from the parameters alone, with no contract needed. A day
// kind set at contract level has its boxes disabled for now; setHireDayDefaults enables them
// again. The others are not touched here.
void frmGroups::prepareHireDayBoxes()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    const bool sunday = p && p->SundayContractLevel();
    const bool saturday = p && p->SaturdayContractLevel();
    const bool holiday = p && p->HolidayContractLevel();
    if (sunday)
        chkSunday->setEnabled(false);
    // One Saturday setting governs both the full-day and the half-day box.
    if (saturday) {
        chkSaturday->setEnabled(false);
        chkSaturdayHalfDay->setEnabled(false);
    }
    if (holiday)
        chkPublicHoliday->setEnabled(false);
    // Without parameters all three are false and the whole frame is hidden. One of them is enough
    // to show it, so the frame can also hold boxes whose day kind is not set at contract level.
    frameHireDay->setVisible(sunday || saturday || holiday);
    chkFixedTerm->setVisible(POSParameter() && POSParameter()->AllowFixedTermContract());
    frameFixedTermUnit->hide();
}

// Gives the hire-day boxes the default ticks from the parameters and remembers them in the Default
// fields. With the Saturday level on, SatDFCnt true and SatDFCntHalfDay false, both Saturday boxes
// are enabled, only chkSaturday is ticked, and DefaultChargeSaturday becomes true.
void frmGroups::setHireDayDefaults()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    // Writes the state to m_states as well as to the box; otherwise the next applyControlStates
    // could undo it. The tick is changed only where the level is on, so a disabled box keeps the
    // tick it had.
    const auto apply = [this](QCheckBox* box, bool level, bool ticked) {
        m_states.enable(box->objectName(), level);
        box->setEnabled(level);
        if (level)
            box->setChecked(ticked);
    };
    apply(chkSunday, p && p->SundayContractLevel(), p && p->SunDFCnt());
    apply(chkSaturday, p && p->SaturdayContractLevel(), p && p->SatDFCnt());
    apply(chkSaturdayHalfDay, p && p->SaturdayContractLevel(), p && p->SatDFCntHalfDay());
    apply(chkPublicHoliday, p && p->HolidayContractLevel(), p && p->HolidayDFCnt());
    // Read back from the boxes, not from the parameters, so a box whose level is off passes on the
    // tick it shows. These lines must therefore follow the apply calls.
    DefaultChargeSunday = chkSunday->isChecked();
    DefaultChargeSaturday = chkSaturday->isChecked();
    DefaultSaturdayHalfDay = chkSaturdayHalfDay->isChecked();
    DefaultChargePublicHoliday = chkPublicHoliday->isChecked();
}

// Shows the contract's billing kind, term, discount and hire days in the boxes, and points the
// non-rentals grid at the contract's costs. It must be called again whenever m_group changes to
// another contract, or the boxes and the grid would still belong to the former one.
void frmGroups::showBillingKind()
{
    clsGroupReservation& g = *m_group;
    // All three are cleared first because the chain below ticks at most one and never unticks the
    // others.
    for (QCheckBox* c : {chkMonthlyBilled, chkMonthlyContainer, chkMonthlyRecovery})
        c->setChecked(false);
    bool month = true;
    // The first match wins, so a contract marked both MonthlyBilled and MonthlyContainer shows as
    // monthly hire. A recovery contract must also have its stored record; the lookup for it is
    // made only when the first two kinds do not apply and the contract is marked as recovery.
    if (g.MonthlyBilled())
        chkMonthlyBilled->setChecked(true);
    else if (g.MonthlyContainer())
        chkMonthlyContainer->setChecked(true);
    else if (g.MonthlyRecovery() && RecoveryContractExists(g.ContractID()))
        chkMonthlyRecovery->setChecked(true);
    else
        month = false;
    frameMonth->setVisible(month);
    // This goes into m_states only, so the box itself follows at the next applyControlStates.
    if (month)
        m_states.enable(u"chkMonthlyRecovery"_s, false);
    chkFixedTerm->setChecked(g.FixedTerm());
    // Set directly as well, because toggled does not fire when the tick is unchanged, and
    // prepareHireDayBoxes may have hidden the frame in the meantime.
    frameFixedTermUnit->setVisible(g.FixedTerm());
    // A contract without a fixed term shows the first unit, whatever unit it has stored.
    cboFixedTermUnit->setCurrentIndex(g.FixedTerm() ? g.FixedTermUnit() : 0);
    txtDiscount->setText(g.Discount().toString());
    // The stored day limit is used as a list index only while the day limit rate is switched on;
    // otherwise the first entry is chosen.
    cboDayLimitRate->setCurrentIndex(POSParameter() && POSParameter()->DayLimitRate() ? g.DayLimit() : 0);
    // Monthly hire has no hire-day choice; monthly container hire loses it only with
    // MonthlyFixedRate on. With that setting off, a container contract still shows its own four
    // ticks.
    const bool noHireDays = g.MonthlyBilled() || (g.MonthlyContainer() && Parameters() && Parameters()->MonthlyFixedRate());
    if (noHireDays) {
        for (QCheckBox* c : {chkSunday, chkSaturday, chkSaturdayHalfDay, chkPublicHoliday})
            c->setChecked(false);
        // Disabling the frame disables the boxes in it, so their own states need no change; the
        // entry in m_states keeps applyControlStates in agreement.
        m_states.enable(u"frameHireDay"_s, false);
        frameHireDay->setEnabled(false);
    } else {
        chkSunday->setChecked(g.ChargeSunday());
        chkSaturday->setChecked(g.ChargeSaturday());
        chkSaturdayHalfDay->setChecked(g.SaturdayHalfDay());
        chkPublicHoliday->setChecked(g.ChargePublicHoliday());
    }
    // A pro-forma is offered only for a fixed-term contract that has no invoice number yet.
    m_states.show(u"btnProFormaInvoice"_s, g.FixedTerm() && g.InvoiceNum().isEmpty());
    btnProFormaInvoice->setVisible(m_states.visible(u"btnProFormaInvoice"_s));
    // This shared pointer has an empty owner: it points at the contract's own collection but does
    // not keep it alive or delete it. The grid therefore edits the contract's costs directly, and
    // m_group must outlive its use there.
    fgAddCosts->setAddCosts(std::shared_ptr<AddCostCollection>(std::shared_ptr<void>(), &g.AddCosts()));
    fgAddCosts->setCustomer(g.ClientCode());
    ShowDepositState();
}

// Rebuilds the payment list from the history of this contract and customer. The customer code is
// read from its box, so the box must be filled first.
void frmGroups::PopulateReceipts()
{
    // Cutting the grid back to its header drops the earlier rows, so repeated calls do not list a
    // payment twice.
    FlexReceipts->setRows(1);
    for (const PaymentHistoryRow& r : ContractPaymentHistory(GroupNumber, txtCustomerCode->text())) {
        // The row count before growing is the index of the new row: with only the header it is 1,
        // so the first payment goes into row 1.
        const std::int32_t row = FlexReceipts->Rows();
        FlexReceipts->setRows(row + 1);
        FlexReceipts->setTextMatrix(row, 0, r.DocumentNum);
        FlexReceipts->setTextMatrix(row, 1, r.Amount);
        FlexReceipts->setTextMatrix(row, 2, r.Transaction);
        FlexReceipts->setTextMatrix(row, 3, r.TimeStamp);
    }
}

// The free function of the same name does the sums, fills the view and returns the balance; this
// method only shows them. The controls from buildMoneyTabs must exist, since the boxes are found
// by name and used without a null test.
void frmGroups::FillAccountView()
{
    AccountView view;
    const Currency balance = qb::FillAccountView(*m_group, view);
    lvAccountView->ClearListItems();
    for (const AccountViewRow& r : view.Rows) {
        ListItem* item = lvAccountView->AddListItem(r.Code);
        item->setSubItems(1, r.Description);
        item->setSubItems(2, r.Dur);
        item->setSubItems(3, r.Qty);
        item->setSubItems(4, r.Tax);
        item->setSubItems(5, r.Inclusive);
    }
    const std::pair<const std::optional<QString>*, const char16_t*> boxes[] = {
        {&view.DepositAmount, u"txtDepositAmount"}, {&view.InvoiceTotal, u"txtInvoiceTotal"},
        {&view.ReceiptTotal, u"txtReceiptTotal"},   {&view.DepositRefund, u"txtDepositRefund"},
        {&view.DepositForfeit, u"txtDepositForfeit"}, {&view.CNRefund, u"txtCNRefund"}};
    // An amount without a value is not written, so its box keeps the text it already has. The
    // balance is outside this table because it is always present.
    for (const auto& [value, name] : boxes)
        if (*value)
            findChild<TextBox*>(QString::fromUtf16(name))->setText(**value);
    // Two decimals are kept at all times, so a balance of 12.5 shows as 12.50.
    findChild<TextBox*>(u"txtBalanceDue"_s)->setText(balance.toFixed(2));
}

// Entries are added to what the list holds, and Selected counts from the first of them. The list
// must therefore be empty beforehand; a second call would repeat the printers and choose by the
// wrong position.
void frmGroups::LoadPrinterChoices()
{
    const PrinterChoices c = POSPrinterChoices(WorkstationPrinters());
    cboPOSPrinter->addItems(c.Entries);
    cboPOSPrinter->setCurrentIndex(c.Selected);
}

// Works like LoadPrinterChoices for the report list, under the same condition. The entry chosen
// here is the printer name printContractDocument passes on.
void frmGroups::LoadReportPrinterChoices()
{
    const PrinterChoices c = ReportPrinterChoices(WorkstationPrinters());
    cboReportPrinter->addItems(c.Entries);
    cboReportPrinter->setCurrentIndex(c.Selected);
}

void frmGroups::btnPrintContract_Click() { printContractDocument(ContractDocumentButton::Contract); }
void frmGroups::btnProFormaInvoice_Click() { printContractDocument(ContractDocumentButton::ProFormaInvoice); }

// Shared by the contract and pro-forma buttons: the button and the current settings choose a
// layout name, the factory turns that into a document, and the document fills its report from the
// contract. Each step can end the method, so nothing reaches the printer unless all of them
// succeed.
void frmGroups::printContractDocument(ContractDocumentButton button)
{
    if (!IsUserBranch(m_group->BranchID(), false))
        return;
    const ContractLayoutChoice choice = ChooseContractLayout(button, CurrentContractLayoutSettings());
    // An empty name means no layout was chosen and ends quietly, whereas a name the factory cannot
    // make is reported to the user.
    if (choice.Designer.isEmpty())
        return;
    const std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(choice.Designer);
    if (!document) {
        ui::prompts().msgBox(u"The document layout \""_s + choice.Designer + u"\" is not installed."_s,
                             ui::vbOKOnly | ui::vbInformation);
        return;
    }
    // The value -1 stands for no particular type and leaves the document with its own. The type is
    // set before generating so that it is in place when the report is built.
    if (choice.DocType != -1)
        document->setDocType(choice.DocType);
    document->GenerateContractDocument(*m_group, choice.ProForma);
    std::int16_t copies = 1;
    // The report is fetched after generating, and one copy is asked for. The printer is the one in
    // the reports list; the POS list plays no part here.
    PrintOutOnPrinter(document->Report(), cboReportPrinter->currentText(), copies);
}

// The grid looks at the same collection through the pointer set in showBillingKind, so adding to
// the contract's costs and refreshing is enough; nothing is copied back.
void frmGroups::AddItemFixedCosts(const QString& itemCode)
{
    qb::AddItemFixedCosts(m_group->AddCosts(), itemCode);
    fgAddCosts->Refresh();
}

// Grey is passed on as a state of its own. Using isChecked() here would turn it into a full tick,
// so the three-way check state is read instead.
void frmGroups::SaveRecoveryContract()
{
    const Qt::CheckState tick = chkMonthlyRecovery->checkState();
    qb::SaveRecoveryContract(m_group->ContractID(), tick == Qt::Checked          ? RecoveryTick::Checked
                                                    : tick == Qt::PartiallyChecked ? RecoveryTick::Grey
                                                                                   : RecoveryTick::Unchecked);
}

} // namespace qb
