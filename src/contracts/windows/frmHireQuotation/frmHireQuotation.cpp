/*
 * Builds the hire quotation window in code, fills its list of hire items or POS rates, and turns
 * clicks, keys and scans into picks for BeginLineEntry. ShowHireQuotation is the way in: it sets
 * QuoteMode, runs Form_Load, shows the window modally and ends with Form_Unload. QuoteMode (1
 * weekly, 2 monthly) must be set before Form_Load, since the title, the column captions and the
 * price column follow it. The available rows keep one fixed cell order, the code as text and then
 * sub-items 1 to 13, which the loading, searching, sorting and availableRow code share by number.
 */
#include "contracts/windows/frmHireQuotation/frmHireQuotation.h"

#include "contracts/windows/frmHireQuotation/UpDownButtons.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "items/clsPriceMatricesMaster.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Registers a function at start-up that clears this window's modal hook when the globals are
// reset, so a hook set before the reset does not outlive it.
const globals::ResetRegistrar reset([] { modalHook<frmHireQuotation>() = nullptr; });

// Returns the widget it names, so that it can wrap a new expression. The names matter beyond
// lookup: the style sheets below select FrameSales and FrameQty by them.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Keeps only digits and Backspace, as the discount boxes do.
void digitsOnly(std::int16_t& keyAscii)
{
    // 8 is Backspace. Any other key outside 0 to 9 is replaced by 0, so a typed 5 passes and a
    // typed point is dropped; the part after the point has a box of its own.
    if (keyAscii != 8 && !(keyAscii >= '0' && keyAscii <= '9'))
        keyAscii = 0;
}

// Finds the right by name in PermissionTable and tests the bit of the first match. A name that is
// not in the table counts as a right not held.
bool userHolds(const clsUser& user, const QString& rightName)
{
    for (const PermissionEntry& entry : PermissionTable()) {
        if (entry.Name == rightName)
            return user.CheckPermission(entry.Bit);
    }
    return false;
}

QString rowText(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }
// Two decimals are kept whatever the field holds, so 12.5 is shown as 12.50. This text is also
// what availableRow passes on as the rate.
QString moneyText(const Variant& v) { return NzTyped(v, u"CURRENCY"_s).toCurrency().toFixed(2); }

} // namespace

// Creates and connects the controls and loads no data, because QuoteMode is assigned after
// construction; whatever depends on it waits for Form_Load.
frmHireQuotation::frmHireQuotation(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmHireQuotation"_s);
    buildControls();
}

frmHireQuotation::~frmHireQuotation() = default;

// Creates the controls, lays them out and connects the events last. With that order the starting
// texts set here run no handler, which could otherwise reach controls that do not exist yet.
void frmHireQuotation::buildControls()
{
    const auto label = [this](const QString& text, const char* name) { return named(new QLabel(text, this), name); };
    // The box starts as a child of the window; adding it to a group's layout makes it a child of
    // that group. It is then disabled and hidden together with the group.
    const auto box = [this](const char* name, const QString& text = QString()) {
        auto* b = named(new TextBox(this), name);
        b->setText(text);
        return b;
    };
    // A push button in a QDialog is an auto-default button unless told otherwise, and Enter in a
    // text box could then press it. Enter is handled by eventFilter and keyPressEvent instead.
    const auto button = [this](const QString& text, const char* name) {
        auto* b = named(new QPushButton(text, this), name);
        b->setAutoDefault(false);
        return b;
    };

    // Search group.
    frameSearch = named(new QGroupBox(this), "frameSearch");
    cboSearch = named(new QComboBox(frameSearch), "cboSearch");
    txtSearch = box("txtSearch");
    cboFilter = named(new QComboBox(frameSearch), "cboFilter");
    lvAvailableItems = named(new ListView(frameSearch), "lvAvailableItems");
    // Several items can be picked at once, which is why a search hit first clears the old
    // selection.
    lvAvailableItems->setMultiSelect(true);
    lvAvailableItems->setSorted(true);
    {
        auto* g = new QGridLayout(frameSearch);
        g->addWidget(label(u"Search by :"_s, "lblSearchBy"), 0, 0);
        g->addWidget(cboSearch, 0, 1);
        g->addWidget(cboFilter, 0, 2, Qt::AlignLeft);
        g->addWidget(label(u"Search for :"_s, "lblSearchFor"), 1, 0);
        g->addWidget(txtSearch, 1, 1, 1, 2);
        g->addWidget(label(u"Select Item(s) :"_s, "lblAvailableItems"), 2, 0, 1, 3);
        g->addWidget(lvAvailableItems, 3, 0, 1, 3);
        g->setColumnStretch(2, 1);
        g->setRowStretch(3, 1);
        g->setContentsMargins(6, 6, 6, 6);
    }
    // The item list stands above the lines, so the down arrow btnBack adds the picked items to the
    // quotation and the up arrow btnForward takes lines off, whatever their names suggest.
    btnBack = button(u"\u25BC"_s, "btnBack");
    btnForward = button(u"\u25B2"_s, "btnForward");
    btnBack->setToolTip(u"Add"_s);
    btnForward->setToolTip(u"Remove"_s);

    // Lines group.
    frameSelectedItem = named(new QGroupBox(this), "frameSelectedItem");
    lvSelectedItems = named(new ListView(frameSelectedItem), "lvSelectedItems");
    // Put in no layout, so it takes no room in the lines group and stays hidden until an amount is
    // edited.
    txtInclAmount = named(new TextBox(frameSelectedItem), "txtInclAmount");
    txtInclAmount->setAlignment(Qt::AlignRight);
    txtInclAmount->hide();
    {
        auto* v = new QVBoxLayout(frameSelectedItem);
        v->addWidget(label(u"Selected Item(s) :"_s, "lblSelectedItems"));
        v->addWidget(lvSelectedItems, 1);
    }

    // Customer and total group.
    framePayment = named(new QGroupBox(this), "framePayment");
    lblPaymentType = label(u"Payment Type :"_s, "lblPaymentType");
    cboPaymentType = named(new QComboBox(framePayment), "cboPaymentType");
    lblPaymentNumber1 = label(u"Customer Code :"_s, "lblPaymentNumber1");
    txtPaymentNumber1 = box("txtPaymentNumber1");
    btnBrowse = button(QString(), "btnBrowse");
    btnBrowse->setToolTip(u"Customers"_s);
    lblPaymentNumber2 = label(u"Customer Description :"_s, "lblPaymentNumber2");
    txtPaymentNumber2 = box("txtPaymentNumber2");
    cboCreditCardType = named(new QComboBox(framePayment), "cboCreditCardType");
    cboBankType = named(new QComboBox(framePayment), "cboBankType");
    // Hidden widgets take no room in a Qt layout, so these two can keep their cells in the grid
    // below without leaving gaps.
    cboCreditCardType->hide();
    cboBankType->hide();
    txtTelephone = box("txtTelephone");
    lblAgentCode = label(u"Agent Code"_s, "lblAgentCode");
    txtAgentCode = box("txtAgentCode");
    txtAgentDescription = box("txtAgentDescription");
    btnSearchAgents = button(u"..."_s, "btnSearchAgents");
    // The agent pick comes with the quotation documents; the code is typed until then.
    btnSearchAgents->hide();
    lblOrderNum = label(u"Order Reference :"_s, "lblOrderNum");
    txtOrderNum = box("txtOrderNum");
    txtOrderNum->setMaxLength(25);
    lblDiscount = label(u"Overall Discount :"_s, "lblDiscount");
    txtDiscount = box("txtDiscount", u"0"_s);
    // The limit of 0 is a starting value that holds the arrows at 0; Form_Load puts the permitted
    // maximum in its place. The part after the point keeps its limit of 99.
    udDiscountPerc = named(new UpDownButtons(txtDiscount, 0, framePayment), "udDiscountPerc");
    txtDiscountPart = box("txtDiscountPart", u"0"_s);
    udDiscountPart = named(new UpDownButtons(txtDiscountPart, 99, framePayment), "udDiscountPart");
    txtPaymentDue = box("txtPaymentDue", u"0.00"_s);
    txtPaymentDue->setAlignment(Qt::AlignRight);
    // The user cannot type here, but the code still writes the total with setText, and the
    // resulting textChanged runs UpdateChange.
    txtPaymentDue->setLocked(true);
    lblPaymentReceived = label(u"Payment Received :"_s, "lblPaymentReceived");
    txtPaymentReceived = box("txtPaymentReceived", u"0.00"_s);
    lblChange = label(u"Change :"_s, "lblChange");
    txtChange = box("txtChange", u"0.00"_s);
    dpContractStart = named(new QDateEdit(framePayment), "dpContractStart");
    dpContractEnd = named(new QDateEdit(framePayment), "dpContractEnd");
    for (QDateEdit* d : {dpContractStart, dpContractEnd})
        d->setCalendarPopup(true);
    fraMonths = named(new QGroupBox(framePayment), "fraMonths");
    txtDuration = box("txtDuration", u"1"_s);
    chkIsCustomDuration = named(new QCheckBox(u"Use Custom Value"_s, fraMonths), "chkIsCustomDuration");
    lblMonths = label(u"Months"_s, "lblMonths");
    {
        auto* g = new QGridLayout(fraMonths);
        g->addWidget(lblMonths, 0, 0);
        g->addWidget(txtDuration, 0, 1);
        g->addWidget(chkIsCustomDuration, 1, 0, 1, 2);
    }
    {
        // The customer on the left; the period, duration, discount and total on the right.
        auto* g = new QGridLayout(framePayment);
        g->addWidget(lblPaymentType, 0, 0);
        g->addWidget(cboPaymentType, 0, 1);
        g->addWidget(lblPaymentNumber1, 1, 0);
        // The code box, its browse button and the hidden card list share one grid cell; the
        // stretch at the end keeps them to the left at their own width.
        auto* code = new QHBoxLayout;
        code->addWidget(txtPaymentNumber1);
        code->addWidget(btnBrowse);
        code->addWidget(cboCreditCardType);
        code->addStretch(1);
        g->addLayout(code, 1, 1);
        g->addWidget(lblPaymentNumber2, 2, 0);
        g->addWidget(txtPaymentNumber2, 2, 1);
        g->addWidget(cboBankType, 2, 2);
        g->addWidget(label(u"Phone Number :"_s, "lblTelephone"), 3, 0);
        g->addWidget(txtTelephone, 3, 1);
        g->addWidget(lblAgentCode, 4, 0);
        auto* agent = new QHBoxLayout;
        agent->addWidget(txtAgentCode);
        agent->addWidget(txtAgentDescription, 1);
        agent->addWidget(btnSearchAgents);
        g->addLayout(agent, 4, 1);
        g->addWidget(lblOrderNum, 5, 0);
        g->addWidget(txtOrderNum, 5, 1);
        g->addWidget(lblPaymentReceived, 6, 0);
        g->addWidget(txtPaymentReceived, 6, 1);
        g->addWidget(lblChange, 7, 0);
        g->addWidget(txtChange, 7, 1);
        g->addWidget(label(u"Date Start"_s, "lblContractStart"), 0, 4);
        g->addWidget(dpContractStart, 0, 5);
        g->addWidget(label(u"Date End"_s, "lblContractEnd"), 1, 4);
        g->addWidget(dpContractEnd, 1, 5);
        g->addWidget(fraMonths, 2, 4, 2, 2, Qt::AlignTop);
        g->addWidget(lblDiscount, 4, 4);
        auto* discount = new QHBoxLayout;
        // The point is a label between two boxes: the whole per cent and the part after it are
        // edited apart and have arrows of their own.
        for (QWidget* w : std::initializer_list<QWidget*>{txtDiscount, udDiscountPerc, label(u"."_s, "lblDiscountPoint"),
                                                          txtDiscountPart, udDiscountPart})
            discount->addWidget(w);
        discount->addStretch(1);
        g->addLayout(discount, 4, 5);
        auto* total = label(u"QUOTATION TOTAL"_s, "lblPaymentDue");
        QFont bold = total->font();
        bold.setBold(true);
        total->setFont(bold);
        txtPaymentDue->setFont(bold);
        g->addWidget(total, 5, 4);
        g->addWidget(txtPaymentDue, 5, 5);
        g->setColumnMinimumWidth(3, 16);
        g->setColumnStretch(1, 1);
        g->setRowStretch(8, 1);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{txtPaymentNumber2, txtTelephone, txtOrderNum, cboPaymentType})
        w->setMinimumWidth(180);
    txtPaymentDue->setMaximumWidth(120);
    dpContractStart->setMaximumWidth(130);
    dpContractEnd->setMaximumWidth(130);
    for (TextBox* b : {txtDiscount, txtDiscountPart, txtDuration, txtPaymentNumber1})
        b->setMaximumWidth(80);

    // Command group: the buttons of the quotation documents stay hidden until those documents come.
    FrameSales = named(new QGroupBox(this), "FrameSales");
    FrameSales->setFlat(true);
    // A group of buttons beside the window's own, drawn without a box of its own.
    FrameSales->setStyleSheet(u"QGroupBox#FrameSales { border: 0; margin: 0; padding: 0; }"_s);
    btnRemarks = button(u"Remarks"_s, "btnRemarks");
    btnEmail = button(u"Email Quote"_s, "btnEmail");
    btnMoveToContract = button(u"Make Contract"_s, "btnMoveToContract");
    btnCheckAvailability = button(u"Check Availability"_s, "btnCheckAvailability");
    btnQuotationA4 = button(u"Quotation (A4)"_s, "btnQuotationA4");
    btnDisplayQuotation = button(u"Quotation (Slip)"_s, "btnDisplayQuotation");
    cboPOSPrinter = named(new QComboBox(FrameSales), "cboPOSPrinter");
    cboReportPrinter = named(new QComboBox(FrameSales), "cboReportPrinter");
    btnQuotations = button(u"<F5> - Quotations"_s, "btnQuotations");
    {
        auto* g = new QGridLayout(FrameSales);
        g->addWidget(btnRemarks, 0, 0);
        g->addWidget(btnEmail, 0, 1);
        g->addWidget(btnMoveToContract, 0, 2);
        g->addWidget(btnCheckAvailability, 1, 0);
        g->addWidget(btnQuotationA4, 1, 1);
        g->addWidget(btnDisplayQuotation, 1, 2);
        g->addWidget(label(u"POS Print to :"_s, "lblPOSPrinter"), 2, 0);
        g->addWidget(cboPOSPrinter, 2, 1, 1, 2);
        g->addWidget(label(u"Reports to :"_s, "lblReportPrinter"), 3, 0);
        g->addWidget(cboReportPrinter, 3, 1, 1, 2);
        g->addWidget(btnQuotations, 4, 0);
        g->setContentsMargins(0, 0, 0, 0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{btnEmail, btnMoveToContract})
        w->hide();
    // In no layout either; Form_Load gives it a fixed place and size over the window.
    txtRemarks = named(new QPlainTextEdit(this), "txtRemarks");
    txtRemarks->hide();

    // Window buttons and status.
    btnNew = button(u"<F3> - New"_s, "btnNew");
    btnAccept = button(u"<F2> - Accept"_s, "btnAccept");
    btnClose = button(u"Close"_s, "btnClose");
    lblUserName = label({}, "lblUserName");
    lblShiftNum = label({}, "lblShiftNum");
    imgLogo = label({}, "imgLogo");

    // The quantity frame, laid over the window while an item is picked.
    FrameQty = named(new QGroupBox(u"Item Details :"_s, this), "FrameQty");
    frameDate = named(new QGroupBox(FrameQty), "frameDate");
    dpDateStart = named(new QDateEdit(frameDate), "dpDateStart");
    dpDateEnd = named(new QDateEdit(frameDate), "dpDateEnd");
    for (QDateEdit* d : {dpDateStart, dpDateEnd})
        d->setCalendarPopup(true);
    {
        auto* g = new QGridLayout(frameDate);
        g->addWidget(named(new QLabel(u"Date Out"_s, frameDate), "lblDateStart"), 0, 0);
        g->addWidget(dpDateStart, 0, 1);
        g->addWidget(named(new QLabel(u"Date In"_s, frameDate), "lblDateEnd"), 1, 0);
        g->addWidget(dpDateEnd, 1, 1);
    }
    lblDaysHours = named(new QLabel(u"Days/Hours :"_s, FrameQty), "lblDaysHours");
    txtDaysHours = named(new TextBox(FrameQty), "txtDaysHours");
    txtDaysHours->setText(u"0.00"_s);
    // The 99 limits the arrows alone; a larger number can still be typed into the box.
    udDaysHours = named(new UpDownButtons(txtDaysHours, 99, FrameQty), "udDaysHours");
    txtItemQty = named(new TextBox(FrameQty), "txtItemQty");
    udItemQty = named(new UpDownButtons(txtItemQty, 99, FrameQty), "udItemQty");
    lblItemDiscount = named(new QLabel(u"Discount :"_s, FrameQty), "lblItemDiscount");
    txtItemDiscount = named(new TextBox(FrameQty), "txtItemDiscount");
    txtItemDiscount->setText(u"0"_s);
    udItemDiscount = named(new UpDownButtons(txtItemDiscount, 0, FrameQty), "udItemDiscount");
    txtItemDiscountPart = named(new TextBox(FrameQty), "txtItemDiscountPart");
    txtItemDiscountPart->setText(u"0"_s);
    udtemDiscountPart = named(new UpDownButtons(txtItemDiscountPart, 99, FrameQty), "udtemDiscountPart");
    btnQtyAccept = named(new QPushButton(u"Accept"_s, FrameQty), "btnQtyAccept");
    btnQtyCancel = named(new QPushButton(u"Cancel"_s, FrameQty), "btnQtyCancel");
    {
        auto* g = new QGridLayout(FrameQty);
        g->addWidget(frameDate, 0, 0, 1, 5);
        g->addWidget(lblDaysHours, 1, 0);
        g->addWidget(txtDaysHours, 1, 1);
        g->addWidget(udDaysHours, 1, 2);
        g->addWidget(named(new QLabel(u"Quantity :"_s, FrameQty), "lblItemQty"), 2, 0);
        g->addWidget(txtItemQty, 2, 1);
        g->addWidget(udItemQty, 2, 2);
        g->addWidget(lblItemDiscount, 3, 0);
        g->addWidget(txtItemDiscount, 3, 1);
        g->addWidget(udItemDiscount, 3, 2);
        g->addWidget(named(new QLabel(u"."_s, FrameQty), "lblItemDiscountPoint"), 3, 3);
        auto* part = new QHBoxLayout;
        part->addWidget(txtItemDiscountPart);
        part->addWidget(udtemDiscountPart);
        g->addLayout(part, 3, 4);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(btnQtyAccept);
        buttons->addWidget(btnQtyCancel);
        g->addLayout(buttons, 4, 0, 1, 5);
    }
    for (TextBox* b : {txtDaysHours, txtItemQty, txtItemDiscount, txtItemDiscountPart})
        b->setMaximumWidth(90);
    FrameQty->setAutoFillBackground(true);
    // Laid over the lists, it needs an edge of its own to stand apart from them.
    FrameQty->setStyleSheet(u"QGroupBox#FrameQty { border: 1px solid palette(dark); border-radius: 3px; "
                            u"margin-top: 0; padding-top: 1.6em; background: palette(window); } "
                            u"QGroupBox#FrameQty::title { subcontrol-origin: padding; subcontrol-position: top left; "
                            u"left: 8px; top: 5px; }"_s);
    // No layout sizes this frame, so it is fitted to its contents here and again each time it is
    // centred.
    FrameQty->adjustSize();
    FrameQty->hide();

    auto* arrows = new QHBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(btnBack);
    arrows->addWidget(btnForward);
    arrows->addStretch(1);
    auto* status = new QHBoxLayout;
    status->addWidget(imgLogo);
    status->addWidget(lblUserName);
    status->addSpacing(12);
    status->addWidget(label(u"Shift #:"_s, "lblShiftNumH"));
    status->addWidget(lblShiftNum);
    status->addStretch(1);
    status->addWidget(FrameSales);
    status->addWidget(btnNew);
    status->addWidget(btnAccept);
    status->addWidget(btnClose);
    // The item list across the window; the lines below it beside the customer and the commands.
    auto* main = new QGridLayout(this);
    main->addWidget(frameSearch, 0, 0, 1, 2);
    main->addLayout(arrows, 1, 0, 1, 2);
    main->addWidget(frameSelectedItem, 2, 0);
    main->addWidget(framePayment, 2, 1);
    main->addLayout(status, 3, 0, 1, 2);
    main->setContentsMargins(6, 6, 6, 6);
    main->setRowStretch(0, 1);
    main->setRowStretch(2, 1);
    main->setColumnStretch(0, 1);

    // Events.
    connect(cboSearch, &QComboBox::activated, this, [this] { cboSearch_Click(); });
    // activated reports the user's choices and not those made by code, so code that sets the
    // filter has to call the handler itself, as FillFilterList does. Loading reads the database,
    // hence the guard.
    connect(cboFilter, &QComboBox::activated, this, [this] { runGuarded([this] { cboFilter_Click(); }); });
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    txtSearch->onGotFocus = [this] { SelectAllText(*txtSearch); };
    // The cancel flag is left alone, so validation never holds the user in the search box; it just
    // empties it.
    txtSearch->onValidate = [this](bool&) { txtSearch->clear(); };
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });
    connect(btnForward, &QPushButton::clicked, this, [this] { btnForward_Click(); });
    // A double-click acts only on a row: one on the lists' empty area is not an item's.
    connect(lvAvailableItems, &QTreeWidget::itemDoubleClicked, this, [this] { lvAvailableItems_DblClick(); });
    connect(lvSelectedItems, &QTreeWidget::itemDoubleClicked, this, [this] { lvSelectedItems_DblClick(); });
    connect(btnQtyAccept, &QPushButton::clicked, this, [this] { btnQtyAccept_Click(); });
    connect(btnQtyCancel, &QPushButton::clicked, this, [this] { btnQtyCancel_Click(); });
    // dateChanged is emitted for dates set by code as well as by the user, which is why code that
    // moves the contract dates raises m_settingPeriod around the change.
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    connect(dpContractStart, &QDateEdit::dateChanged, this, [this] { dpContractStart_Change(); });
    connect(dpContractEnd, &QDateEdit::dateChanged, this, [this] { dpContractEnd_Change(); });
    connect(chkIsCustomDuration, &QCheckBox::toggled, this, [this] { chkIsCustomDuration_Click(); });
    connect(txtDuration, &QLineEdit::textChanged, this, [this] { txtDuration_Change(); });
    txtDuration->onGotFocus = [this] { SelectAllText(*txtDuration); };
    // The quantity box is left out of the refill because it has a validation of its own. The other
    // three turn an emptied box into 0; setText emits textChanged once more, and that second call
    // finds text and stops.
    for (TextBox* b : {txtDaysHours, txtItemQty, txtItemDiscount, txtItemDiscountPart}) {
        b->onGotFocus = [b] { SelectAllText(*b); };
        if (b != txtItemQty) {
            connect(b, &QLineEdit::textChanged, this, [b] {
                if (b->text().isEmpty())
                    b->setText(u"0"_s);
            });
        }
    }
    // The flag is set both ways, so a corrected amount clears an earlier refusal; the box is held
    // while ValidateAmountBox returns false.
    txtItemQty->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtItemQty); };
    txtItemDiscount->onKeyPress = digitsOnly;
    txtItemDiscountPart->onKeyPress = digitsOnly;
    txtDiscount->onKeyPress = digitsOnly;
    txtDiscountPart->onKeyPress = digitsOnly;
    txtDiscountPart->onGotFocus = [this] { SelectAllText(*txtDiscountPart); };
    // One handler serves both discount boxes and is told which of them changed.
    connect(txtDiscount, &QLineEdit::textChanged, this, [this] { discount_Change(txtDiscount); });
    connect(txtDiscountPart, &QLineEdit::textChanged, this, [this] { discount_Change(txtDiscountPart); });
    txtInclAmount->onGotFocus = [this] { SelectAllText(*txtInclAmount); };
    txtInclAmount->onValidate = [this](bool& cancel) { cancel = !txtInclAmount_Validate(); };
    txtPaymentReceived->onGotFocus = [this] { SelectAllText(*txtPaymentReceived); };
    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { txtPaymentReceived_Change(); });
    // Formats the amount once the entry is finished, 12.5 becoming 12.50. eventFilter takes Enter
    // before the box sees it, so this happens when the focus leaves. An empty or non-numeric text
    // is left as typed.
    connect(txtPaymentReceived, &QLineEdit::editingFinished, this, [this] {
        const Variant v(txtPaymentReceived->text());
        if (v.isNumeric() && !txtPaymentReceived->text().trimmed().isEmpty())
            txtPaymentReceived->setText(v.toCurrency().toFixed(2));
    });
    // The total changes through code alone, for example when a stored quotation is loaded, and the
    // change due has to follow it.
    connect(txtPaymentDue, &QLineEdit::textChanged, this, [this] { UpdateChange(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { runGuarded([this] { btnBrowse_Click(); }); });
    connect(btnRemarks, &QPushButton::clicked, this, [this] { btnRemarks_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnDisplayQuotation, &QPushButton::clicked, this, [this] { runGuarded([this] { btnDisplayQuotation_Click(); }); });
    connect(btnCheckAvailability, &QPushButton::clicked, this, [this] { runGuarded([this] { btnCheckAvailability_Click(); }); });
    connect(btnQuotationA4, &QPushButton::clicked, this, [this] { runGuarded([this] { btnQuotationA4_Click(); }); });
    connect(btnQuotations, &QPushButton::clicked, this, [this] { runGuarded([this] { btnQuotations_Click(); }); });
    // The shortcut calls the handler directly and does not go through the button, so the button's
    // enabled state must be tested here. Without the test F5 would work while the button is greyed
    // out.
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] {
        if (btnQuotations->isEnabled())
            runGuarded([this] { btnQuotations_Click(); });
    });
    // The same test as for F5: F2 must not accept a quotation while Accept is disabled.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, [this] {
        if (btnAccept->isEnabled())
            btnAccept_Click();
    });
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, [this] { btnNew_Click(); });
    // These are the widgets whose Enter, Delete or Esc eventFilter handles; a new branch there has
    // no effect until its widget is added to this list.
    for (QWidget* w : std::initializer_list<QWidget*>{txtSearch, lvAvailableItems, lvSelectedItems, txtInclAmount,
                                                      txtItemQty, txtDaysHours, txtItemDiscount, txtItemDiscountPart,
                                                      txtPaymentReceived})
        w->installEventFilter(this);
}

// Missing parameters count as the image layout being off.
bool frmHireQuotation::imageLayout() const { return Parameters() && Parameters()->UseQuoteImageLayout(); }

// Daily hire without the image layout: hire lines carry their own dates and days.
bool frmHireQuotation::dailyLines() const { return QuoteMode != 1 && QuoteMode != 2 && !imageLayout(); }

namespace {
bool quickScan() { return POSParameter() && POSParameter()->QuickScan(); }
} // namespace

// Qt does not support exceptions passing through its event loop, so an Error has to be caught
// before a slot or event handler returns. Other exception types are not caught here. After an
// error the rest of the action is skipped and the window stays open.
void frmHireQuotation::runGuarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

// Runs once, after QuoteMode is set and before the window is shown. Errors are not caught here:
// they go to ShowHireQuotation, which reports them and does not show the window.
void frmHireQuotation::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    QString title = u"Hire Quotation"_s;
    fraMonths->hide();
    txtDuration->setEnabled(false);
    // Weekly and monthly quotations always show the duration group. A daily one shows it just with
    // the image layout, labelled Days; without that layout the hire lines carry their own dates.
    if (QuoteMode == 0) {
        title += u" (Daily)"_s;
        if (imageLayout()) {
            lblMonths->setText(u"Days"_s);
            fraMonths->show();
        }
    } else if (QuoteMode == 1) {
        title += u" (Weekly)"_s;
        lblMonths->setText(u"Weeks"_s);
        fraMonths->show();
    } else if (QuoteMode == 2) {
        title += u" (Monthly)"_s;
        lblMonths->setText(u"Months"_s);
        fraMonths->show();
    }
    setWindowTitle(title);

    m_priceMatrices = std::make_unique<clsPriceMatricesMaster>();
    m_priceMatrices->Load();
    // The tax object is shared, so one that already exists is kept and used.
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();

    const std::shared_ptr<clsUser> user = CurrentUser();
    // Any one of the three rights is enough to sign the user out when the window closes. Without a
    // user the flag stays false.
    m_signOutOnClose = user && (userHolds(*user, u"Profile B"_s) || userHolds(*user, u"Shop"_s) ||
                                userHolds(*user, u"Supervisor Cashup"_s));
    btnBrowse->setIcon(Picture(u"Search"_s));
    const QIcon logo = Picture(u"Logo"_s);
    if (!logo.isNull())
        imgLogo->setPixmap(logo.pixmap(24, 24));
    // The shift number is shared state: Form_Activate reads it and closes the window when it is
    // empty, which is also the case without a user.
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();
    lblUserName->setText(user ? user->UserName() : QString());
    lblShiftNum->setText(CurrentShiftNumber());

    FillSearchByList();
    FillPaymentTypeList();
    SetUpSelectedItemsColumns();
    SetUpAvailableItemsColumns();
    // This also loads the rows, since the filter handler is called from it. A failing query
    // therefore ends Form_Load here, before the printers and the discount limits are set.
    FillFilterList();
    LoadSlipPrinterChoices();
    LoadReportPrinterChoices();

    const bool discounts = POSParameter() && POSParameter()->Discount();
    // Disabling an up-down also stops its step method, which tests isEnabled, so the arrows cannot
    // change a disabled discount box.
    for (QWidget* w : std::initializer_list<QWidget*>{lblItemDiscount, txtItemDiscount, udItemDiscount, txtItemDiscountPart,
                                                      udtemDiscountPart, lblDiscount, txtDiscount, udDiscountPerc,
                                                      txtDiscountPart, udDiscountPart})
        w->setEnabled(discounts);
    // Without POS parameters the maximum is 0 and the arrows cannot leave 0. With a maximum of 15,
    // a step up from 15 stays at 15.
    const int maxDiscount = POSParameter() ? POSParameter()->MaxDiscountPerc() : 0;
    udItemDiscount->setMax(maxDiscount);
    udDiscountPerc->setMax(maxDiscount);

    CentreItemDetailsFrame();
    FrameQty->hide();
    ResetQuotation();

    btnRemarks->show();
    // The order reference belongs to the image layout, so its label and box are shown or hidden
    // together.
    lblOrderNum->setVisible(imageLayout());
    txtOrderNum->setVisible(imageLayout());
    txtRemarks->hide();
    // The divisions leave no remainder: the box lies at 344, 328 and is 505 wide and 97 high.
    txtRemarks->setGeometry(5160 / 15, 4920 / 15, 7575 / 15, 1455 / 15);
    SetFirstSize(*this);
}

// Runs each time the window becomes the active one, not just when it opens, so whatever stands
// here must bear repeating.
void frmHireQuotation::Form_Activate()
{
    // The agent boxes are used with interface type 1 alone; their label goes with them.
    const bool package = TPInterfaceType() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{txtAgentCode, txtAgentDescription, lblAgentCode})
        w->setVisible(package);
    // Only the first showing forgets the customer: later activations are returns from this
    // window's own dialogs (the customer browser among them), which must not drop the pick.
    if (!m_activated) {
        m_priceCustomerCode.clear();
        m_priceCustomerCategory.clear();
    }
    m_activated = true;
    if (CurrentShiftNumber().isEmpty()) {
        const std::shared_ptr<clsUser> user = CurrentUser();
        ui::prompts().msgBox(u"'"_s + (user ? user->UserName() : QString()) + u"' , no shift has been opened yet."_s +
                                 u"\n\n"_s + u"Please consult your supervisor for further information."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        // The close is queued, so it happens once this activation event is finished. It calls done
        // directly because reject is overridden here and may do nothing.
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
        return;
    }
    // With quick scanning the cursor goes back to the search box on each activation, so the next
    // scan lands there after a dialog closes.
    if (quickScan() && txtSearch->isEnabled() && txtSearch->isVisible())
        txtSearch->setFocus(Qt::OtherFocusReason);
    setWindowIcon(MainWindowIcon());
}

// Does its work once however often it is called; without the flag a second call could sign out
// again. The flag also keeps changeEvent from activating a window that is already unloaded.
void frmHireQuotation::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_priceMatrices.reset();
    if (m_signOutOnClose)
        SignOut();
}

void frmHireQuotation::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses activation;
    // isActiveWindow lets through just the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_unloaded)
        Form_Activate();
}

void frmHireQuotation::closeEvent(QCloseEvent* event)
{
    // The close box asks as Close does; Close ends the window itself.
    event->ignore();
    btnClose_Click();
}

// QDialog calls this for Esc. The base method is not called, so with the frame closed and
// m_closeIsCancel still false the key does nothing and no entered lines are lost.
void frmHireQuotation::reject()
{
    // Esc: the frame's Cancel while it is open; Close once the frame has been closed once.
    if (FrameQty->isVisible())
        btnQtyCancel_Click();
    else if (m_closeIsCancel)
        btnClose_Click();
}

void frmHireQuotation::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event->key())) {
        event->accept();   // Enter belongs to the boxes, never to a default button
        return;
    }
    QDialog::keyPressEvent(event);
}

// Sees the keys of the watched controls before the controls do. Returning true consumes the key;
// whatever is not handled goes on to QDialog. Both Enter keys are passed on as 13 and Delete as
// 46, the numbers the handlers compare with.
bool frmHireQuotation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // This cast is valid because events other than key presses have already returned above.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = isEnter(key);
    if (watched == txtSearch && enter) {
        runGuarded([this] { txtSearch_KeyDown(13); });
        return true;
    }
    if (watched == lvAvailableItems && enter) {
        lvAvailableItems_KeyPress(13);
        return true;
    }
    // Enter opens the amount of the selected line and Delete removes lines, by way of the same
    // handler.
    if (watched == lvSelectedItems && (enter || key == Qt::Key_Delete)) {
        lvSelectedItems_KeyDown(enter ? 13 : 46);
        return true;
    }
    if (watched == txtInclAmount && enter) {
        runGuarded([this] { txtInclAmount_KeyDown(13); });
        return true;
    }
    // Enter after the amount received stands for Accept. It is consumed even while Accept is
    // disabled, so the key has no other effect.
    if (watched == txtPaymentReceived && enter) {
        if (btnAccept->isEnabled())
            btnAccept_Click();
        return true;
    }
    auto* box = qobject_cast<TextBox*>(watched);
    const bool frameBox = box && (box == txtItemQty || box == txtDaysHours || box == txtItemDiscount ||
                                  box == txtItemDiscountPart);
    // Consumed here, so one Esc closes the frame and does not also reach reject, which could go on
    // to close the window.
    if (frameBox && key == Qt::Key_Escape) {
        btnQtyCancel_Click();
        return true;
    }
    if (frameBox && enter) {
        const bool discountBox = box == txtItemDiscount || box == txtItemDiscountPart;
        // Typing in the discount boxes passes through digitsOnly, so there Enter just needs Accept
        // to be enabled. The quantity and the days can hold free text and are tested for a number.
        // Enter is consumed even when the test fails.
        const bool ready = discountBox ? btnQtyAccept->isEnabled() : Variant(box->text()).isNumeric();
        if (ready)
            btnQtyAccept_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Lists ----

void frmHireQuotation::FillSearchByList()
{
    cboSearch->clear();
    cboSearch->addItems({u"Code"_s, u"Description"_s, u"Barcode"_s});
    // A field without a name still gets an entry, though a blank one. The position must hold,
    // since choice 3 stands for the first user field and choice 7 for the fifth.
    for (std::int16_t i = 0; i < 5; ++i)
        cboSearch->addItem(Parameters() ? Parameters()->RatesUDFDesc(i) : QString());
}

// The one payment type, at index 0, which btnQuotations_Click selects again. The list is not
// cleared first, so a second call would add a second entry.
void frmHireQuotation::FillPaymentTypeList() { cboPaymentType->addItem(u"Quotation"_s); }

void frmHireQuotation::FillFilterList()
{
    cboFilter->clear();
    cboFilter->addItems({u"Hire Items"_s, u"POS Items"_s});
    cboFilter->setCurrentIndex(0);
    // Called directly because setCurrentIndex does not emit activated; without it the list would
    // stay empty until the user changed the filter.
    cboFilter_Click();
}

void frmHireQuotation::cboFilter_Click() { LoadAvailableItems(cboFilter->currentIndex() == 0 ? 0 : 1); }

// Fits the frame before moving it, as the place depends on its size: a window 1000 wide and a
// frame 300 wide give x = 350. Resizing the window does not move the frame, so it has to be called
// again.
void frmHireQuotation::CentreItemDetailsFrame()
{
    FrameQty->adjustSize();
    FrameQty->move((width() - FrameQty->width()) / 2, (height() - FrameQty->height()) / 2);
}

void frmHireQuotation::SetUpSelectedItemsColumns()
{
    ListView& l = *lvSelectedItems;
    l.AddColumnHeader(u"Qty"_s, 500);
    l.AddColumnHeader(u"Code"_s, 800);
    l.AddColumnHeader(u"Description"_s, 1050);
    l.AddColumnHeader(u"Price Incl"_s, 1000, ListView::ColumnRight);
    // These columns are never seen, but the line's tax and service charge details have their
    // places in them.
    for (const QString& hidden : {u"AllowTax"_s, u"TaxCode"_s, u"ServiceCharge"_s, u"ServiceChargeItem"_s})
        l.AddColumnHeader(hidden, 0);
    if (QuoteMode == 1)
        l.AddColumnHeader(u"Weeks"_s, 1000);
    else if (QuoteMode == 2)
        l.AddColumnHeader(u"Months"_s, 1000);
    else
        l.AddColumnHeader(u"Days/Hours"_s, 1200);
    l.AddColumnHeader(u"Start Date"_s, 1500);
    l.AddColumnHeader(u"End Date"_s, 1500);
    l.AddColumnHeader(u"IsItem"_s, 0);
    l.AddColumnHeader(u"Type"_s, 0);
    // The numbers count columns from 1 while setColumnHidden counts from 0, hence c - 1: 5 to 8
    // are the tax and service charge columns, 12 and 13 are IsItem and Type.
    for (int c : {5, 6, 7, 8, 12, 13})
        l.setColumnHidden(c - 1, true);
}

// Appends columns, so the list must have none when this is called again. The order is the
// numbering other methods rely on: logical 3 is the barcode, 4 to 8 the user fields, 9 to 13 the
// hidden details. A column put in between would shift them all.
void frmHireQuotation::SetUpAvailableItemsColumns()
{
    ListView& l = *lvAvailableItems;
    l.AddColumnHeader(u"Code"_s, 900);
    l.AddColumnHeader(u"Description"_s, 4000);
    const QString rate = QuoteMode == 1 ? u"Rate Incl (PW)"_s : QuoteMode == 2 ? u"Rate Incl (PM)"_s : u"Rate Incl (PD)"_s;
    l.AddColumnHeader(rate, 1400, ListView::ColumnRight);
    l.AddColumnHeader(u"Barcode"_s, 1400);
    for (std::int16_t i = 0; i < 5; ++i) {
        const QString caption = Parameters() ? Parameters()->RatesUDFDesc(i) : QString();
        l.AddColumnHeader(caption, 2000);
        // A field the company has not named holds nothing to read.
        l.setColumnHidden(l.ColumnHeaderCount() - 1, caption.trimmed().isEmpty());
    }
    for (const QString& hidden : {u"AllowTax"_s, u"PastelCode"_s, u"TaxCode"_s, u"ServiceChargeItem"_s, u"Type"_s}) {
        l.AddColumnHeader(hidden, 0);
        l.setColumnHidden(l.ColumnHeaderCount() - 1, true);
    }
}

// Rebuilds the columns and rows from the Item table for kind 0 and from Rates otherwise. Both
// queries end in the same 14 cells per row, so the search and the picks need not know which one
// was read.
void frmHireQuotation::LoadAvailableItems(int kind)
{
    const std::shared_ptr<clsUser> user = CurrentUser();
    const std::int32_t branch = user ? user->BranchID() : 0;
    // Stays 0 when the user's branch is not in BranchTable. It is used just for the POS query, and
    // there just when the selection goes by inventory category.
    std::int32_t inventoryCategory = 0;
    for (const BranchEntry& entry : BranchTable()) {
        if (entry.Id == branch) {
            inventoryCategory = entry.InventoryCategoryCode;
            break;
        }
    }
    // Filled unsorted in the query's code order: a row is placed by the sort before its cells are filled.
    lvAvailableItems->setSorted(false);
    lvAvailableItems->ClearListItems();
    // Removed from the last column down, as RemoveColumnHeader counts from 1 and the count shrinks
    // with each call. SetUpAvailableItemsColumns would otherwise append a second set.
    while (lvAvailableItems->ColumnHeaderCount() > 0)
        lvAvailableItems->RemoveColumnHeader(lvAvailableItems->ColumnHeaderCount());
    SetUpAvailableItemsColumns();

    QString sql;
    if (kind == 0) {
        // All the price columns are read because the choice among them is made row by row. Link
        // codes and codes that start with ZGR are left out.
        sql = u"SELECT Code, Description, Type, Price1, Price2, Price3, PricePerQty, UserDefined1, "_s
              u"UserDefined2, UserDefined3, UserDefined4, UserDefined5, AllowTax, TaxCode, PastelCode FROM Item"_s
              u" WHERE Branch = "_s + SqlNumber(branch) +
              u" AND Code NOT LIKE 'ZGR%' AND IsLinkCode = False ORDER BY Code"_s;
    } else {
        sql = u"SELECT Code,Description,Rate,Barcode,UserDefined1,UserDefined2,UserDefined3, "_s
              u"UserDefined4,UserDefined5,AllowTax,TaxCode,PastelCode,ServiceChargeItem FROM Rates"_s;
        const QString rest = u" AND POSItem = True AND Blocked = False AND Item = False ORDER BY Code"_s;
        // The inventory category wins when both settings are on. With neither, the POS rates are
        // listed whatever their branch.
        if (POSParameter() && POSParameter()->UseInventCatForSelect())
            sql += u" WHERE InventoryCategoryCode = "_s + SqlNumber(inventoryCategory) + rest;
        else if (POSParameter() && POSParameter()->UseBranchForSelect())
            sql += u" WHERE Branch = "_s + SqlNumber(branch) + rest;
        else
            sql += u" WHERE POSItem = True AND Blocked = False "_s u"AND Item = False ORDER BY Code"_s;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        ListItem* row = lvAvailableItems->AddListItem(rs->value(u"Code"_s).toString());
        row->setSubItems(1, rs->value(u"Description"_s).toString());
        QString type;
        if (kind == 0) {
            type = rowText(rs->value(u"Type"_s));
            // Plant is priced from PricePerQty in any mode. Other types follow the mode: weekly
            // reads Price2, monthly Price3, and the rest Price1.
            const QString priceColumn = type == u"Plant"_s      ? u"PricePerQty"_s
                                        : QuoteMode == 1         ? u"Price2"_s
                                        : QuoteMode == 2         ? u"Price3"_s
                                                                 : u"Price1"_s;
            row->setSubItems(2, moneyText(rs->value(priceColumn)));
            // The hire query reads neither a barcode nor a service charge flag. The cells are
            // filled all the same, so that both kinds of row have the same positions.
            row->setSubItems(3, QString());
            row->setSubItems(12, u"False"_s);
        } else {
            row->setSubItems(2, moneyText(rs->value(u"Rate"_s)));
            row->setSubItems(3, rowText(rs->value(u"Barcode"_s)));
            row->setSubItems(12, NzTyped(rs->value(u"ServiceChargeItem"_s), u"BOOLEAN"_s).toBool() ? u"True"_s : u"False"_s);
            type = u"POS"_s;
        }
        for (int i = 1; i <= 5; ++i)
            row->setSubItems(3 + i, rowText(rs->value(u"UserDefined"_s + QString::number(i))));
        // Flags are kept as the words True and False, since a row holds text and availableRow
        // passes that text on.
        row->setSubItems(9, rs->value(u"AllowTax"_s).toBool() ? u"True"_s : u"False"_s);
        row->setSubItems(10, rowText(rs->value(u"PastelCode"_s)));
        row->setSubItems(11, QString::number(NzTyped(rs->value(u"TaxCode"_s), u"LONG"_s).toInt32()));
        row->setSubItems(13, type);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        rs->moveNext();
    }
    rs->close();
    // New columns in their own places, sorted by code, as the search choice then arranges them.
    QHeaderView* header = lvAvailableItems->header();
    // Puts the sections back from left to right: by the time one is moved, those before it are in
    // place. With the barcode in front the order 3, 0, 1, 2 becomes 0, 3, 1, 2, then 0, 1, 3, 2,
    // then 0, 1, 2, 3.
    for (int logical = 0; logical < header->count(); ++logical)
        header->moveSection(header->visualIndex(logical), logical);
    lvAvailableItems->setSortKey(0);
    lvAvailableItems->setSorted(true);
}

// The current item is cleared as well as the selection, so no row keeps the keyboard focus mark of
// an earlier pick.
void frmHireQuotation::ClearAvailableSelection()
{
    for (int i = 1; i <= lvAvailableItems->ListItemCount(); ++i)
        lvAvailableItems->ListItems(i)->setSelected(false);
    lvAvailableItems->setCurrentItem(nullptr);
}

// Undoes what cboSearch_Click moved and sorts by code again. The list is hidden meanwhile, so the
// single moves are not seen.
void frmHireQuotation::ResetAvailableColumnOrder()
{
    lvAvailableItems->hide();
    QHeaderView* header = lvAvailableItems->header();
    for (int logical = 0; logical < header->count(); ++logical)
        header->moveSection(header->visualIndex(logical), logical);
    lvAvailableItems->setSortKey(0);
    lvAvailableItems->show();
}

// Gives the text that the chosen search field compares for one row, counted from 1. A row that
// does not exist gives an empty text.
QString frmHireQuotation::GetAvailableSearchKey(int row) const
{
    const ListItem* item = lvAvailableItems->ListItems(row);
    if (!item)
        return {};
    // With nothing chosen the index is -1, and the code is searched as for index 0.
    const int index = cboSearch->currentIndex();
    if (index <= 0)
        return item->Text();
    if (index == 1)
        return item->SubItems(1);
    if (index == 2)
        return item->SubItems(3);
    // Choices 3 to 7 are the user fields in sub-items 4 to 8, hence index + 1.
    return item->SubItems(index + 1);
}

// Stops at the first selected row; an empty list gives false.
bool frmHireQuotation::HasSelectedRow(const ListView& list)
{
    for (int i = 1; i <= list.ListItemCount(); ++i) {
        if (list.ListItems(i)->Selected())
            return true;
    }
    return false;
}

// Reads the cells in the order LoadAvailableItems writes them, so the two must be changed
// together. The user fields are sub-items 4 to 8 and land in elements 0 to 4.
QuotationAvailableRow frmHireQuotation::availableRow(const ListItem& item) const
{
    QuotationAvailableRow r;
    r.Code = item.Text();
    r.Description = item.SubItems(1);
    r.Rate = item.SubItems(2);
    r.Barcode = item.SubItems(3);
    for (int i = 0; i < 5; ++i)
        r.UserDefined[static_cast<std::size_t>(i)] = item.SubItems(4 + i);
    r.AllowTax = item.SubItems(9);
    r.PastelCode = item.SubItems(10);
    r.TaxCode = item.SubItems(11);
    r.ServiceChargeItem = item.SubItems(12);
    r.Type = item.SubItems(13);
    return r;
}

// ---- Search and picks ----

void frmHireQuotation::cboSearch_Click()
{
    // The last choice may have moved a column to the front, so the order is reset before another
    // is moved.
    ResetAvailableColumnOrder();
    txtSearch->clear();
    txtSearch->setMaxLength(0);
    const int index = cboSearch->currentIndex();
    // Moves the column on screen alone. Its logical number stays the same, so sub-item numbers and
    // sort keys still hold. The argument counts from 1.
    const auto toFront = [this](int column) {
        QHeaderView* header = lvAvailableItems->header();
        header->moveSection(header->visualIndex(column - 1), 0);
    };
    if (index == 1 || index >= 3) {
        // Columns count from 1 here: the description is 2, and choice 3, the first user field, is
        // column 5 with sort key 4.
        const int column = index == 1 ? 2 : index + 2;
        toFront(column);
        lvAvailableItems->setSortKey(column - 1);
        lvAvailableItems->SortNow();
    } else if (index == 2) {
        // For barcodes the column comes to the front but the rows stay in code order. The cursor
        // goes straight to the search box, ready for the scanner.
        toFront(4);
        txtSearch->setMaxLength(15);
        if (isVisible())
            txtSearch->setFocus(Qt::OtherFocusReason);
    }
}

// Collects the search text of the rows in list order, so that the number found is also the row
// number for ListItems. The caller takes 0 as no match.
int frmHireQuotation::FindBestPrefixMatch(const QString& text) const
{
    QStringList keys;
    for (int i = 1; i <= lvAvailableItems->ListItemCount(); ++i)
        keys << GetAvailableSearchKey(i);
    return quotation_search::FindBestPrefixMatch(keys, text);
}

int frmHireQuotation::FindRowByColumn(const QString& text, int column) const
{
    QStringList values;
    for (int i = 1; i <= lvAvailableItems->ListItemCount(); ++i) {
        const ListItem* item = lvAvailableItems->ListItems(i);
        // Column 1 is the row's own text and the sub-items start at column 2, so column 4, the
        // barcode, is sub-item 3.
        values << (column == 1 ? item->Text() : item->SubItems(column - 1));
    }
    return quotation_search::FindRowByColumn(values, text);
}

void frmHireQuotation::txtSearch_KeyDown(int keyCode)
{
    if (keyCode != 13)
        return;
    const QString text = txtSearch->text().trimmed();
    // The old selection goes first, or the list would keep earlier picks beside the new one.
    // NoUpdate lets the row become current without changing the selection just made.
    const auto pick = [this](int row) {
        ClearAvailableSelection();
        ListItem* item = lvAvailableItems->ListItems(row);
        item->setSelected(true);
        lvAvailableItems->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        lvAvailableItems->scrollToItem(item);
    };
    if (cboSearch->currentIndex() == 2) {
        Currency quantity = Currency::fromInt(1);
        // The whole text is first looked up as a barcode, with a quantity of 1. If that fails, an
        // item code is taken out of it and the quantity is worked out from the barcode and the
        // row's rate. If no row fits, the text stays in the box.
        int row = FindRowByColumn(text, 4);
        if (row == 0) {
            row = FindRowByColumn(quotation_search::BarcodeItemCode(text), 1);
            if (row == 0)
                return;
            const std::optional<Currency> scanned =
                quotation_search::BarcodeQuantity(text, Variant(lvAvailableItems->ListItems(row)->SubItems(2)).toCurrency());
            // An item without a rate cannot turn a price into a quantity: the code stays to be corrected.
            if (!scanned)
                return;
            quantity = *scanned;
        }
        pick(row);
        // Takes the selected row, so the pick has to come first. The box is cleared after it,
        // ready for the next scan.
        BeginLineEntry(quantity);
        txtSearch->clear();
        return;
    }
    // Outside the barcode search Enter just moves to the best match and keeps the text; adding the
    // item takes a further step.
    if (const int row = FindBestPrefixMatch(text))
        pick(row);
}

// The button, a double-click and Enter in the list all start with a quantity of 1; a scanned
// barcode alone can bring another.
void frmHireQuotation::btnBack_Click() { BeginLineEntry(Currency::fromInt(1)); }

void frmHireQuotation::lvAvailableItems_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        BeginLineEntry(Currency::fromInt(1));
}

void frmHireQuotation::lvAvailableItems_DblClick() { BeginLineEntry(Currency::fromInt(1)); }

void frmHireQuotation::lvSelectedItems_KeyDown(int keyCode)
{
    if (keyCode == 46) {
        // Delete does the same as the remove button, so both ways follow the same rules.
        btnForward_Click();
        return;
    }
    if (keyCode == 13)
        lvSelectedItems_DblClick();
}

void frmHireQuotation::lvSelectedItems_DblClick()
{
    // Amounts are edited one line at a time, so the first selected line from the top is taken.
    // With no line selected nothing happens.
    for (int i = 1; i <= lvSelectedItems->ListItemCount(); ++i) {
        if (lvSelectedItems->ListItems(i)->Selected()) {
            ShowLineAmountEditor(i);
            return;
        }
    }
}

// ---- Opening ----

void ShowHireQuotation(std::int32_t quoteMode)
{
    // The window lives on the stack and is gone when this returns. The mode is set between
    // construction and Form_Load, as the latter reads it.
    frmHireQuotation window(ProgramMainWindow());
    window.QuoteMode = quoteMode;
    // A window that failed to load is not shown, but it is still unloaded, so a sign-out already
    // decided on in Form_Load takes place.
    try {
        window.Form_Load();
    } catch (const Error& e) {
        ShowErrorMessage(e);
        window.Form_Unload();
        return;
    }
    // Returns when the window is closed. The unload after it does nothing if the window was
    // already unloaded.
    showModal(window);
    window.Form_Unload();
}

// The main window opens the quotation through this function pointer and so need not know the
// class; it must be installed before the target is used.
void InstallHireQuotationWindow() { mainWindowTargets().hireQuotation = &ShowHireQuotation; }

} // namespace qb
