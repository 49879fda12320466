// The window's controls and their layout by the company's business type.

#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "contracts/ContractDuration.h"
#include "contracts/clsContract.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "platform/system/Globals.h"
#include "workorders/clsInspectionScheduled.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Builds the contract window and fits it to the company's business type. The constructor first
// creates every control, and only then hides tabs and buttons, sets columns and fills the combos,
// since those steps use the control pointers without checking them. Header, items tab and bottom
// panel are made here, after which the term and deposit builders append their tabs and buttons to
// the same widgets. Parent widgets own the controls, and the window itself owns the contract. The
// registered reset clears the window's modal hook.
const globals::ResetRegistrar reset([] { modalHook<frmAddContract>() = nullptr; });

// These are positions in SSTab, so they must follow the order of the addTab calls: items in
// buildControls, then three tabs in buildTermTabs and two in buildDepositTabs. A tab inserted
// elsewhere would make ApplyBusinessTypeLayout hide the wrong ones.
enum Tab { ItemsTab = 0, SubhiresTab, FixedRatesTab, SubhireFixedRatesTab, DepositTab, DepositInterestTab };

// The parent deletes the label. A buddy ties the label to the control it describes.
QLabel* heading(const QString& text, QWidget* parent, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}
} // namespace

// Starts with a new, empty contract. buildControls has to run before the other steps, and the
// business type layout needs the term and deposit controls as well.
frmAddContract::frmAddContract(QWidget* parent) : QDialog(parent), m_contract(std::make_unique<clsContract>())
{
    setObjectName(u"frmAddContract"_s);
    setWindowTitle(u"Contract Manager"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());
    buildControls();
    ApplyBusinessTypeLayout();
    SetBookingColumns();
    SetSubhireColumns();
    FillContractTypes();
    makeDuration();
    SetFirstSize(*this, 10500, 7600);
}

// Defined here because unique_ptr needs the complete clsContract to delete it, and this file
// includes its header.
frmAddContract::~frmAddContract() = default;

// Creates the controls, places them, and connects their signals near the end, so the starting
// values set on the way run no handlers.
void frmAddContract::buildControls()
{
    const auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    txtContractNum = new QLineEdit(this);
    named(txtContractNum, u"txtContractNum"_s);
    // The number is the contract's Id, written here by btnSave_Click and not typed.
    txtContractNum->setReadOnly(true);
    lblCustomerH = heading(CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s), this);
    lblCustomerCode = new QLabel(this);
    named(lblCustomerCode, u"lblCustomerCode"_s);
    lblCustomerCode->setFrameShape(QFrame::StyledPanel);
    lblCustomerCode->setMinimumWidth(90);
    lblCustomerDesc = new QLabel(this);
    named(lblCustomerDesc, u"lblCustomerDesc"_s);
    lblCustomerDesc->setFrameShape(QFrame::StyledPanel);
    lblCustomerDesc->setMinimumWidth(240);
    btnSearchCustomer = new QPushButton(u"Search"_s, this);
    named(btnSearchCustomer, u"btnSearchCustomer"_s);
    // Push buttons in a QDialog are auto-default, so Enter in a text box could press one; this is
    // turned off for each button of the window.
    btnSearchCustomer->setAutoDefault(false);

    cboContractType = new QComboBox(this);
    named(cboContractType, u"cboContractType"_s);
    dpDateStart = new QDateEdit(this);
    named(dpDateStart, u"dpDateStart"_s);
    dpDateEnd = new QDateEdit(this);
    named(dpDateEnd, u"dpDateEnd"_s);
    for (QDateEdit* picker : {dpDateStart, dpDateEnd}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(u"dd MMMM yyyy"_s);
        // The longest month's name and the drop-down arrow.
        picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance(u"30 September 2026"_s) + 45);
        // The contract's dates are not limited by the pickers.
        picker->setMinimumDate(QDate(1899, 12, 30));
        picker->setMaximumDate(QDate(9999, 12, 31));
    }
    lblDateEndH = heading(u"End Date"_s, this, dpDateEnd);
    lblDateEndH->setObjectName(u"lblDateEndH"_s);
    chkContractCompleted = new QCheckBox(u"Completed"_s, this);
    named(chkContractCompleted, u"chkContractCompleted"_s);
    chkContractCompleted->setVisible(false);
    chkCancelled = new QCheckBox(u"Cancelled"_s, this);
    named(chkCancelled, u"chkCancelled"_s);
    // The box starts both disabled and hidden, while Completed above is only hidden.
    chkCancelled->setEnabled(false);
    chkCancelled->setVisible(false);
    txtMonthsDuration = new QLineEdit(this);
    named(txtMonthsDuration, u"txtMonthsDuration"_s);
    txtMonthsDuration->setMaximumWidth(60);
    txtMonthsDuration->setAlignment(Qt::AlignRight);
    udMonthsDuration = new QScrollBar(Qt::Vertical, this);
    named(udMonthsDuration, u"udMonthsDuration"_s);
    // Raising the minimum to 1 also lifts the bar's value from 0 to 1. The handler is not
    // connected yet, so the duration is not touched.
    udMonthsDuration->setRange(1, 99);
    // Its upper arrow counts up, as an up-down does.
    udMonthsDuration->setInvertedAppearance(true);
    udMonthsDuration->setInvertedControls(true);
    // As high as the text box, so that the two look like one control.
    udMonthsDuration->setFixedHeight(txtMonthsDuration->sizeHint().height());

    // This frame and frameContractMonths are alternatives for the same place in the header.
    framePaymentDay = new QFrame(this);
    named(framePaymentDay, u"framePaymentDay"_s);
    cboPaymentDay = new QComboBox(framePaymentDay);
    named(cboPaymentDay, u"cboPaymentDay"_s);
    auto* paymentLayout = new QHBoxLayout(framePaymentDay);
    paymentLayout->setContentsMargins(0, 0, 0, 0);
    paymentLayout->addWidget(heading(u"Payment Day"_s, framePaymentDay, cboPaymentDay));
    paymentLayout->addWidget(cboPaymentDay);
    paymentLayout->addStretch();

    frameContractMonths = new QFrame(this);
    named(frameContractMonths, u"frameContractMonths"_s);
    txtOrderNum = new QLineEdit(frameContractMonths);
    named(txtOrderNum, u"txtOrderNum"_s);
    btnContractMonths = new QPushButton(u"Set Contract Months"_s, frameContractMonths);
    named(btnContractMonths, u"btnContractMonths"_s);
    btnContractMonths->setAutoDefault(false);
    auto* monthsLayout = new QHBoxLayout(frameContractMonths);
    monthsLayout->setContentsMargins(0, 0, 0, 0);
    monthsLayout->addWidget(heading(u"Order Number"_s, frameContractMonths, txtOrderNum));
    monthsLayout->addWidget(txtOrderNum);
    monthsLayout->addWidget(btnContractMonths);
    monthsLayout->addStretch();

    // Seven columns: row 0 holds number and customer, row 1 type, dates and months, row 2 what
    // depends on the business type.
    auto* header = new QGridLayout;
    header->addWidget(heading(u"Contract No"_s, this, txtContractNum), 0, 0);
    header->addWidget(txtContractNum, 0, 1);
    header->addWidget(lblCustomerH, 0, 2);
    auto* customer = new QHBoxLayout;
    customer->addWidget(lblCustomerCode);
    customer->addWidget(lblCustomerDesc, 1);
    customer->addWidget(btnSearchCustomer);
    // Spans columns 3 to 6, the rest of the row.
    header->addLayout(customer, 0, 3, 1, 4);
    header->addWidget(heading(u"Contract Type"_s, this, cboContractType), 1, 0);
    header->addWidget(cboContractType, 1, 1);
    header->addWidget(heading(u"Start Date"_s, this, dpDateStart), 1, 2);
    header->addWidget(dpDateStart, 1, 3);
    header->addWidget(lblDateEndH, 1, 4);
    auto* end = new QHBoxLayout;
    end->addWidget(dpDateEnd);
    end->addWidget(chkContractCompleted);
    header->addLayout(end, 1, 5);
    auto* months = new QHBoxLayout;
    // No spacing, so the scroll bar touches the text box; the heading gets its 6 pixels
    // separately.
    months->setSpacing(0);
    months->addWidget(heading(u"Months"_s, this, txtMonthsDuration));
    months->addSpacing(6);
    months->addWidget(txtMonthsDuration);
    months->addWidget(udMonthsDuration);
    months->addStretch();
    header->addLayout(months, 1, 6);
    // Both frames take row 2, columns 0 to 3. They would overlap if shown together, and
    // ApplyBusinessTypeLayout shows at most one.
    header->addWidget(framePaymentDay, 2, 0, 1, 4);
    header->addWidget(frameContractMonths, 2, 0, 1, 4);
    header->addWidget(chkCancelled, 2, 5);
    header->setColumnStretch(3, 1);

    SSTab = new QTabWidget(this);
    named(SSTab, u"SSTab"_s);
    auto* frameTabItems = new QFrame(SSTab);
    named(frameTabItems, u"frameTabItems"_s);
    cboContractItems = new QComboBox(frameTabItems);
    named(cboContractItems, u"cboContractItems"_s);
    cboContractItems->setMinimumWidth(280);
    const QString item = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    btnAddItem = new QPushButton(u"Add "_s + item, frameTabItems);
    named(btnAddItem, u"btnAddItem"_s);
    btnRemoveItem = new QPushButton(u"Remove "_s + item, frameTabItems);
    named(btnRemoveItem, u"btnRemoveItem"_s);
    // Stays off until the contract has more than one item.
    btnRemoveItem->setEnabled(false);
    btnMakeReservations = new QPushButton(u"Make Reservations"_s, frameTabItems);
    named(btnMakeReservations, u"btnMakeReservations"_s);
    for (QPushButton* b : {btnAddItem, btnRemoveItem, btnMakeReservations})
        b->setAutoDefault(false);
    lvContractRes = new QTreeWidget(frameTabItems);
    named(lvContractRes, u"lvContractRes"_s);
    lvContractRes->setRootIsDecorated(false);
    // Spares Qt from measuring each row; it holds because the rows are single lines of text.
    lvContractRes->setUniformRowHeights(true);
    // buildTermTabs casts this layout back to QGridLayout and puts its buttons in row 2, so
    // neither the type nor that row can change alone.
    auto* itemsLayout = new QGridLayout(frameTabItems);
    itemsLayout->addWidget(heading(item, frameTabItems, cboContractItems), 0, 0);
    itemsLayout->addWidget(cboContractItems, 0, 1);
    itemsLayout->setColumnStretch(2, 1);
    itemsLayout->addWidget(btnAddItem, 0, 3);
    itemsLayout->addWidget(btnRemoveItem, 0, 4);
    itemsLayout->addWidget(btnMakeReservations, 0, 5);
    itemsLayout->addWidget(lvContractRes, 1, 0, 1, 6);
    SSTab->addTab(frameTabItems, CaptionWord(&clsCaptions::ItemCaptionPlural, u"Items"_s));

    frameBottomButtonPanel = new QFrame(this);
    named(frameBottomButtonPanel, u"frameBottomButtonPanel"_s);
    btnSave = new QPushButton(u"Save"_s, frameBottomButtonPanel);
    named(btnSave, u"btnSave"_s);
    btnSave->setEnabled(false);
    btnCancel = new QPushButton(u"Cancel"_s, frameBottomButtonPanel);
    named(btnCancel, u"btnCancel"_s);
    btnSave->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout(frameBottomButtonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The stretch keeps Save and Cancel at the right; buildTermTabs inserts its buttons before it,
    // at the left.
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(SSTab, 1);
    layout->addWidget(frameBottomButtonPanel);

    // The signals differ on purpose in what sets them off: activated and textEdited report only
    // the user's actions, so filling these controls from code runs no handler. dateChanged,
    // valueChanged and currentIndexChanged also fire on changes made by code.
    connect(cboContractType, &QComboBox::activated, this, [this] { cboContractType_Click(); });
    connect(cboPaymentDay, &QComboBox::activated, this, [this] { cboPaymentDay_Click(); });
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    connect(txtMonthsDuration, &QLineEdit::textEdited, this, [this] { txtMonthsDuration_Change(); });
    connect(txtMonthsDuration, &QLineEdit::editingFinished, this, [this] { txtMonthsDuration_Validate(); });
    connect(udMonthsDuration, &QScrollBar::valueChanged, this, [this] { udMonthsDuration_Change(); });
    connect(txtOrderNum, &QLineEdit::editingFinished, this, [this] { txtOrderNum_LostFocus(); });
    connect(btnSearchCustomer, &QPushButton::clicked, this, [this] { btnSearchCustomer_Click(); });
    connect(cboContractItems, &QComboBox::currentIndexChanged, this, [this] { cboContractItems_Click(); });
    connect(btnAddItem, &QPushButton::clicked, this, [this] { btnAddItem_Click(); });
    connect(btnRemoveItem, &QPushButton::clicked, this, [this] { btnRemoveItem_Click(); });
    connect(btnMakeReservations, &QPushButton::clicked, this, [this] { btnMakeReservations_Click(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    // The terms and deposit tabs.
    buildTermTabs();
    // Comes after buildTermTabs, or the deposit tabs would take the wrong positions.
    buildDepositTabs();
}

// Every control exists for every business type; this only shows, hides and renames. It never turns
// a hidden tab back on, so it suits a single run on a freshly built window.
void frmAddContract::ApplyBusinessTypeLayout()
{
    switch (BusinessType()) {
    case business::PropertyManagement:
        framePaymentDay->setVisible(true);
        // Only this type fills the combo; for the others it stays empty inside a hidden frame.
        FillPaymentDays();
        frameContractMonths->setVisible(false);
        btnEscalationAddCosts->setVisible(false);
        break;
    case business::ContractManagement:
        btnContractMonths->setText(u"Set Service Frequence"_s);
        framePaymentDay->setVisible(false);
        frameContractMonths->setVisible(true);
        // A hidden tab keeps its index, so the Tab values stay right.
        SSTab->setTabVisible(SubhiresTab, false);
        SSTab->setTabVisible(SubhireFixedRatesTab, false);
        frameCommission->setVisible(false);
        btnEscalationsItems->setVisible(false);
        break;
    // Other business types have neither of the two header frames nor the deposit tabs, but keep
    // the sub-hire ones.
    default:
        framePaymentDay->setVisible(false);
        frameContractMonths->setVisible(false);
        SSTab->setTabVisible(DepositTab, false);
        SSTab->setTabVisible(DepositInterestTab, false);
        btnEscalationAddCosts->setVisible(false);
        break;
    }
}

// The entry for split periods comes last, so the first two keep indexes 0 and 1 for every business
// type.
void frmAddContract::FillContractTypes()
{
    cboContractType->clear();
    cboContractType->addItem(u"Fixed Monthly"_s);
    cboContractType->addItem(u"Month-To-Month"_s);
    if (BusinessType() == business::ContractManagement)
        cboContractType->addItem(u"Split Periodic"_s);
}

// The index is the day less one: day 15 stands at index 14. All 31 days are offered, whatever the
// month.
void frmAddContract::FillPaymentDays()
{
    cboPaymentDay->clear();
    for (int day = 1; day <= 31; ++day)
        cboPaymentDay->addItem(QString::number(day));
}

// Runs once from the constructor and again after each fill of the bookings list, so widths follow
// the list's size and row count.
void frmAddContract::SetBookingColumns()
{
    lvContractRes->setColumnCount(5);
    lvContractRes->setHeaderLabels({u"Rental Num"_s, u"Date Start"_s, u"Date End"_s, u"Status"_s, u"Inv Total"_s});
    lvContractRes->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    // Shares of the list's width; the last column takes what is left.
    const int shown = lvContractRes->viewport()->width();
    // Before the window is laid out the viewport can be very narrow; at 100 pixels or less, 620 is
    // used instead.
    const int width = shown > 100 ? shown : 620;
    const bool many = lvContractRes->topLevelItemCount() > 8;
    // At 620 pixels, up to 8 rows give 102, 124, 124 and 155 and leave 115 for the total. From 9
    // rows on it is 111, 124, 124 and 130, which leaves 131.
    const double shares[] = {many ? 0.18 : 0.165, 0.20, 0.20, many ? 0.21 : 0.25};
    for (int c = 0; c < 4; ++c)
        lvContractRes->setColumnWidth(c, static_cast<int>(width * shares[c]));
}

} // namespace qb
