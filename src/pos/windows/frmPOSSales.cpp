/*
 * Runs a till sale from the charge list to the printed document. Charges that are picked or
 * scanned pass through the quantity step into m_lines, and the line list, the amount due and the
 * Accept button are then worked out again from there. Accept checks credit and serial numbers,
 * saves under the invoice lock, prints, and freezes the sale on screen for reprints until New
 * clears it. Form_Load has to run before the window is shown, since Form_Activate closes the
 * window when the shift number it set is empty. The quantity and remark frames float over the sale
 * and disable it while they are open.
 */
#include "pos/windows/frmPOSSales.h"

#include "controls/NamedControls.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/frmPOSDialogBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/BranchDetails.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsPastelTax.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "items/clsPriceMatricesMaster.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "pos/SaleCompletion.h"
#include "pos/windows/TenderPanel.h"
#include "pos/SaleTotals.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

using controls::named;

// A maxLength of 0 leaves the box at its default limit.
TextBox* box(QWidget* parent, const QString& name, const QString& text = {}, int maxLength = 0)
{
    auto* b = named(new TextBox(parent), name);
    b->setText(text);
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    return b;
}

// Push buttons in a QDialog are auto-default, so Return in a text box would press one of them.
// That is switched off here because Return has its own meaning in the search, quantity and amount
// boxes.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption)
{
    return named(new QLabel(caption, parent), name);
}

QGroupBox* group(QWidget* parent, const QString& name, const QString& title = {})
{
    return named(new QGroupBox(title, parent), name);
}

// Fixed at 18 pixels wide so that little more than the arrows shows; the text box beside it
// carries the number. The link runs one way: valueChanged writes the text box, and typing there
// does not move the spin box.
QSpinBox* upDown(QWidget* parent, const QString& name, int maximum)
{
    auto* s = named(new QSpinBox(parent), name);
    s->setRange(0, maximum);
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    s->setFixedWidth(18);
    return s;
}

// Empty or blank text gives no value, just as text that is no amount does. Each caller decides
// what that means: the quantity turns into zero, while Return in the quantity box is ignored.
std::optional<Currency> amountOf(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return Currency::parse(text.trimmed());
}

// The program's own Error carries a description to show; other exceptions give their what() text,
// read as UTF-8.
QString errorText(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->description();
    return QString::fromUtf8(e.what());
}

// The row brought into view without scrolling the list sideways.
void scrollChargeIntoView(QTreeWidget& list, QTreeWidgetItem* item)
{
    list.scrollToItem(item);
    list.horizontalScrollBar()->setValue(0);
}

void message(const QString& text, std::int32_t icon) { ui::prompts().msgBox(text, icon, Title); }

// A digit typed into a discount box, or Backspace; any other character is dropped.
void digitsOnly(std::int16_t& key)
{
    if (key != 8 && (key < '0' || key > '9'))
        key = 0;
}

} // namespace

// Builds and wires the controls but loads no data. Lists, shift and options arrive with Form_Load,
// which the caller runs on its own.
frmPOSSales::frmPOSSales(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPOSSales"_s);
    setWindowTitle(u" Sales"_s);
    setModal(true);
    buildControls();
}

frmPOSSales::~frmPOSSales() = default;

// Creates the controls from the charge list to the overlay frames and connects the handlers last,
// so the starting texts set on the way trigger none of them. The overlay frames are children of
// the window but belong to no layout, so the methods that open them size and place them by hand.
void frmPOSSales::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    FrameSales = named(new QFrame(this), u"FrameSales"_s);
    outer->addWidget(FrameSales, 1);
    auto* sales = new QHBoxLayout(FrameSales);
    sales->setContentsMargins(0, 0, 0, 0);

    // The charge list and its search.
    frameSearch = group(FrameSales, u"frameSearch"_s);
    auto* search = new QGridLayout(frameSearch);
    search->addWidget(label(frameSearch, u"lblSearchBy"_s, u"Search by :"_s), 0, 0);
    cboSearch = named(new QComboBox(frameSearch), u"cboSearch"_s);
    search->addWidget(cboSearch, 0, 1);
    search->addWidget(label(frameSearch, u"lblSearchFor"_s, u"Search for :"_s), 1, 0);
    txtSearch = box(frameSearch, u"txtSearch"_s);
    search->addWidget(txtSearch, 1, 1);
    search->addWidget(label(frameSearch, u"lblSelectItems"_s, u"Select Item(s) :"_s), 2, 0, 1, 2);
    lvAvailableItems = named(new ListView(frameSearch), u"lvAvailableItems"_s);
    lvAvailableItems->setRootIsDecorated(false);
    lvAvailableItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvAvailableItems->setAllColumnsShowFocus(true);
    search->addWidget(lvAvailableItems, 3, 0, 1, 2);
    search->setRowStretch(3, 1);

    FramePastelInvDetails = group(frameSearch, u"FramePastelInvDetails"_s, u"Pastel Inventory Details"_s);
    auto* stock = new QGridLayout(FramePastelInvDetails);
    // Pairs the address of each member with its caption, so one loop can create the box and store
    // it in the right field. figureNames has to keep the same order.
    const std::pair<TextBox**, const char16_t*> figures[] = {
        {&txtOnHand, u"On Hand:"}, {&txtOnOrder, u"On Order:"}, {&txtSold, u"Sold:"}, {&txtBalance, u"Balance:"}};
    const char16_t* figureNames[] = {u"txtOnHand", u"txtOnOrder", u"txtSold", u"txtBalance"};
    for (int i = 0; i < 4; ++i) {
        // Each figure takes two columns, caption then box: the third one, with i at 2, sits in
        // columns 4 and 5.
        stock->addWidget(new QLabel(QString::fromUtf16(figures[i].second), FramePastelInvDetails), 0, i * 2);
        *figures[i].first = box(FramePastelInvDetails, QString::fromUtf16(figureNames[i]), u"-"_s);
        (*figures[i].first)->setLocked(true);
        stock->addWidget(*figures[i].first, 0, i * 2 + 1);
    }
    btnOrders = button(FramePastelInvDetails, u"btnOrders"_s, u"Orders"_s);
    btnSummary = button(FramePastelInvDetails, u"btnSummary"_s, u"Stores"_s);
    btnSummary->setToolTip(u"Complete summary for the Item in all the Stores."_s);
    btnLastPrice = button(FramePastelInvDetails, u"btnLastPrice"_s, u"Price Lookup"_s);
    btnLastPrice->setToolTip(u"Last Selling Price inclusive"_s);
    chkLastStorePrice = named(new QCheckBox(u"All Stores"_s, FramePastelInvDetails), u"chkLastStorePrice"_s);
    stock->addWidget(btnOrders, 1, 0, 1, 2);
    stock->addWidget(btnSummary, 1, 2, 1, 2);
    stock->addWidget(btnLastPrice, 1, 4, 1, 2);
    stock->addWidget(chkLastStorePrice, 1, 6, 1, 2);
    lblLastPriceDesc = label(FramePastelInvDetails, u"lblLastPriceDesc"_s, {});
    lblLastPrice = label(FramePastelInvDetails, u"lblLastPrice"_s, {});
    lblLastDate = label(FramePastelInvDetails, u"lblLastDate"_s, {});
    stock->addWidget(lblLastPriceDesc, 2, 0, 1, 4);
    stock->addWidget(lblLastPrice, 2, 4, 1, 2);
    stock->addWidget(lblLastDate, 2, 6, 1, 2);
    search->addWidget(FramePastelInvDetails, 4, 0, 1, 2);
    sales->addWidget(frameSearch, 7);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    btnForward = button(FrameSales, u"btnForward"_s, u">"_s);
    btnBack = button(FrameSales, u"btnBack"_s, u"<"_s);
    arrows->addWidget(btnForward);
    arrows->addWidget(btnBack);
    arrows->addStretch();
    sales->addLayout(arrows);

    // The sale lines, the totals and the tender.
    auto* right = new QVBoxLayout;
    frameSelectedItem = group(FrameSales, u"frameSelectedItem"_s);
    auto* selected = new QGridLayout(frameSelectedItem);
    selected->addWidget(label(frameSelectedItem, u"lblSelectedItems"_s, u"Selected Item(s) :"_s), 0, 0);
    btnRemarks = button(frameSelectedItem, u"btnRemarks"_s, u"Remarks"_s);
    selected->addWidget(btnRemarks, 0, 3);
    lvSelectedItems = named(new ListView(frameSelectedItem), u"lvSelectedItems"_s);
    lvSelectedItems->setRootIsDecorated(false);
    lvSelectedItems->setAllColumnsShowFocus(true);
    selected->addWidget(lvSelectedItems, 1, 0, 1, 4);
    // The two line buttons and the amount editor are children of the list's viewport, so positions
    // from visualItemRect apply to them directly. They are not list items, so rebuilding the lines
    // does not delete them; it does not move or hide them either.
    btnRemark = button(lvSelectedItems->viewport(), u"btnRemark"_s, u"R/S"_s);
    btnRemark->setFixedSize(27, 15);
    btnRemark->hide();
    btnSearchLineCostCode = button(lvSelectedItems->viewport(), u"btnSearchLineCostCode"_s, u"..."_s);
    btnSearchLineCostCode->setFixedSize(17, 15);
    btnSearchLineCostCode->hide();
    txtInclAmount = box(lvSelectedItems->viewport(), u"txtInclAmount"_s);
    txtInclAmount->setAlignment(Qt::AlignRight);
    txtInclAmount->hide();

    lblDiscount = label(frameSelectedItem, u"lblDiscount"_s, u"Overall Discount :"_s);
    // The discount is typed in two boxes of up to two digits, whole percent and decimals. 12 and
    // 50 read as 12 . 50 % on the row, and DiscountPercentage joins the two texts.
    txtDiscount = box(frameSelectedItem, u"txtDiscount"_s, u"0"_s, 2);
    txtDiscountPart = box(frameSelectedItem, u"txtDiscountPart"_s, u"0"_s, 2);
    udDiscountPerc = upDown(frameSelectedItem, u"udDiscountPerc"_s, 99);
    udDiscountPart = upDown(frameSelectedItem, u"udDiscountPart"_s, 99);
    for (TextBox* b : {txtDiscount, txtDiscountPart})
        b->setFixedWidth(32);
    auto* discount = new QHBoxLayout;
    discount->addWidget(lblDiscount);
    discount->addWidget(txtDiscount);
    discount->addWidget(udDiscountPerc);
    discount->addWidget(new QLabel(u"."_s, frameSelectedItem));
    discount->addWidget(txtDiscountPart);
    discount->addWidget(udDiscountPart);
    discount->addWidget(new QLabel(u"%"_s, frameSelectedItem));
    discount->addStretch(1);
    lblServiceCharge = label(frameSelectedItem, u"lblServiceCharge"_s, u"Service Charge :"_s);
    txtServiceChargeDue = box(frameSelectedItem, u"txtServiceChargeDue"_s, u"0.00"_s);
    txtServiceChargeDue->setLocked(true);
    txtServiceChargeDue->setFixedWidth(70);
    chkApplyServiceCharge = named(new QCheckBox(u"Apply Service Charge"_s, frameSelectedItem), u"chkApplyServiceCharge"_s);
    discount->addWidget(lblServiceCharge);
    discount->addWidget(txtServiceChargeDue);
    discount->addWidget(chkApplyServiceCharge);
    selected->addLayout(discount, 2, 0, 1, 4);
    right->addWidget(frameSelectedItem, 3);

    framePayment = group(FrameSales, u"framePayment"_s);
    auto* pay = new QGridLayout(framePayment);
    pay->addWidget(label(framePayment, u"lblPaymentType"_s, u"Payment Type :"_s), 0, 0);
    cboPaymentType = named(new QComboBox(framePayment), u"cboPaymentType"_s);
    pay->addWidget(cboPaymentType, 0, 1);
    lblPaymentNumber1 = label(framePayment, u"lblPaymentNumber1"_s, {});
    txtPaymentNumber1 = box(framePayment, u"txtPaymentNumber1"_s, {}, 20);
    btnBrowse = button(framePayment, u"btnBrowse"_s, u"..."_s);
    btnBrowse->setFixedWidth(28);
    txtPaymentNumber1->setMinimumWidth(130);
    pay->addWidget(lblPaymentNumber1, 1, 0);
    auto* number1 = new QHBoxLayout;
    number1->addWidget(txtPaymentNumber1);
    number1->addWidget(btnBrowse);
    number1->addStretch(1);
    pay->addLayout(number1, 1, 1);
    lblPaymentNumber2 = label(framePayment, u"lblPaymentNumber2"_s, {});
    txtPaymentNumber2 = box(framePayment, u"txtPaymentNumber2"_s);
    txtPaymentNumber2->setMinimumWidth(210);
    cboCreditCardType = named(new QComboBox(framePayment), u"cboCreditCardType"_s);
    cboCreditCardType->setEditable(true);
    cboBankType = named(new QComboBox(framePayment), u"cboBankType"_s);
    cboBankType->setEditable(true);
    pay->addWidget(lblPaymentNumber2, 2, 0);
    auto* number2 = new QHBoxLayout;
    // Customer name, card list and bank list share this row; showTenderFields sets which of them
    // fit the chosen tender.
    number2->addWidget(txtPaymentNumber2);
    number2->addWidget(cboCreditCardType);
    number2->addWidget(cboBankType);
    number2->addStretch(1);
    pay->addLayout(number2, 2, 1);
    lblOvertype = label(framePayment, u"lblOvertype"_s, u"Overtype Customer Description :"_s);
    txtCustomerDescription2 = box(framePayment, u"txtCustomerDescription2"_s, u"Cash Customer"_s, 40);
    btnCustAdditional = button(framePayment, u"btnCustAdditional"_s, u"Customer Details"_s);
    txtCustomerDescription2->setMinimumWidth(200);
    pay->addWidget(lblOvertype, 3, 0);
    pay->addWidget(txtCustomerDescription2, 3, 1);
    pay->addWidget(btnCustAdditional, 4, 1, Qt::AlignLeft);
    pay->addWidget(label(framePayment, u"lblOrderNumber"_s, u"Order Number :"_s), 5, 0);
    txtOrderNumber = box(framePayment, u"txtOrderNumber"_s);
    pay->addWidget(txtOrderNumber, 5, 1);
    lblSearchNumber2 = label(framePayment, u"lblSearchNumber2"_s, u"Reservation Number :"_s);
    txtSearchNumber2 = box(framePayment, u"txtSearchNumber2"_s);
    btnSearchBrowse2 = button(framePayment, u"btnSearchBrowse2"_s, u"..."_s);
    pay->addWidget(lblSearchNumber2, 6, 0);
    auto* reservation = new QHBoxLayout;
    reservation->addWidget(txtSearchNumber2);
    reservation->addWidget(btnSearchBrowse2);
    pay->addLayout(reservation, 6, 1);

    auto* amounts = new QGridLayout;
    auto* due = label(framePayment, u"lblPaymentDue"_s, u"PAYMENT DUE"_s);
    QFont big = due->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    due->setFont(big);
    txtPaymentDue = box(framePayment, u"txtPaymentDue"_s, u"0.00"_s);
    txtPaymentDue->setLocked(true);
    txtPaymentDue->setFont(big);
    txtPaymentDue->setAlignment(Qt::AlignRight);
    txtPaymentDue->setFixedWidth(150);
    lblPaymentReceived = label(framePayment, u"lblPaymentReceived"_s, u"Payment Received :"_s);
    txtPaymentReceived = box(framePayment, u"txtPaymentReceived"_s, u"0.00"_s);
    txtPaymentReceived->setAlignment(Qt::AlignRight);
    lblChange = label(framePayment, u"lblChange"_s, u"Change :"_s);
    txtChange = box(framePayment, u"txtChange"_s, u"0.00"_s);
    txtChange->setLocked(true);
    txtChange->setAlignment(Qt::AlignRight);
    txtPaymentReceived->setFixedWidth(150);
    txtChange->setFixedWidth(150);
    amounts->addWidget(due, 0, 0);
    amounts->addWidget(txtPaymentDue, 0, 1);
    amounts->addWidget(lblPaymentReceived, 1, 0);
    amounts->addWidget(txtPaymentReceived, 1, 1);
    amounts->addWidget(lblChange, 2, 0);
    amounts->addWidget(txtChange, 2, 1);
    pay->addLayout(amounts, 0, 2, 4, 1);
    pay->setColumnStretch(1, 1);

    frameCashbook = group(framePayment, u"frameCashbook"_s);
    auto* cashbook = new QGridLayout(frameCashbook);
    cashbook->addWidget(label(frameCashbook, u"lblCBETH"_s, u"Cashbook :"_s), 0, 0);
    lblCBET = label(frameCashbook, u"lblCBET"_s, u"0"_s);
    lblCBDescription = label(frameCashbook, u"lblCBDescription"_s, {});
    cashbook->addWidget(lblCBET, 0, 1);
    cashbook->addWidget(lblCBDescription, 0, 2);
    cashbook->addWidget(label(frameCashbook, u"lblCBGLAccH"_s, u"GL Account :"_s), 1, 0);
    lblCBAccount = label(frameCashbook, u"lblCBAccount"_s, {});
    cashbook->addWidget(lblCBAccount, 1, 1, 1, 2);
    btnCBETSelect = button(framePayment, u"btnCBETSelect"_s, u"Payment Acc"_s);
    pay->addWidget(frameCashbook, 4, 2, 3, 1);
    pay->addWidget(btnCBETSelect, 7, 2);

    FrameAgentCode = group(framePayment, u"FrameAgentCode"_s, u"Sales Code :"_s);
    auto* agent = new QHBoxLayout(FrameAgentCode);
    txtAgentCode = box(FrameAgentCode, u"txtAgentCode"_s);
    btnCostCodeZoom = button(FrameAgentCode, u"btnCostCodeZoom"_s, u"..."_s);
    agent->addWidget(txtAgentCode);
    agent->addWidget(btnCostCodeZoom);
    FrameCostCode = group(framePayment, u"FrameCostCode"_s, u"Cost Code :"_s);
    auto* costCode = new QHBoxLayout(FrameCostCode);
    txtHeaderCostCode = box(FrameCostCode, u"txtHeaderCostCode"_s);
    btnHeaderCostCode = button(FrameCostCode, u"btnHeaderCostCode"_s, u"..."_s);
    costCode->addWidget(txtHeaderCostCode);
    costCode->addWidget(btnHeaderCostCode);
    for (QGroupBox* frame : {FrameAgentCode, FrameCostCode})
        frame->setStyleSheet(u"QGroupBox { background-color: rgb(159, 177, 204); }"_s);
    pay->addWidget(FrameAgentCode, 7, 0);
    pay->addWidget(FrameCostCode, 7, 1);
    right->addWidget(framePayment, 2);
    sales->addLayout(right, 5);

    // The commands and printers.
    auto* bottom = new QHBoxLayout;
    lblUserName = label(this, u"lblUserName"_s, {});
    lblShiftNum = label(this, u"lblShiftNum"_s, {});
    lblMultiStore = label(this, u"lblMultiStore"_s, u"Store:"_s);
    bottom->addWidget(lblUserName);
    bottom->addWidget(lblShiftNum);
    bottom->addWidget(lblMultiStore);
    bottom->addWidget(label(this, u"lblReportPrint"_s, u"Reports to :"_s));
    cboReportPrinter = named(new QComboBox(this), u"cboReportPrinter"_s);
    bottom->addWidget(cboReportPrinter);
    bottom->addWidget(label(this, u"lblPOSPrint"_s, u"POS Print to :"_s));
    cboPOSPrinter = named(new QComboBox(this), u"cboPOSPrinter"_s);
    bottom->addWidget(cboPOSPrinter);
    bottom->addStretch();
    outer->addLayout(bottom);
    auto* commands = new QHBoxLayout;
    btnCashUp = button(this, u"btnCashUp"_s, u"Cash Up"_s);
    btnPayout = button(this, u"btnPayout"_s, u"Payout"_s);
    btnACCCreditNote = button(this, u"btnACCCreditNote"_s, u"ACC Credit Note"_s);
    btnACCPayment = button(this, u"btnACCPayment"_s, u"ACC Payment"_s);
    btnAccept = button(this, u"btnAccept"_s, u"<F2> - Accept"_s);
    btnNew = button(this, u"btnNew"_s, u"<F3> - New"_s);
    btnReprintReceipt = button(this, u"btnReprintReceipt"_s, u"<F4> - Reprint"_s);
    btnClose = button(this, u"btnClose"_s, u"Close"_s);
    for (QPushButton* b : {btnCashUp, btnPayout, btnACCCreditNote, btnACCPayment})
        commands->addWidget(b);
    commands->addStretch();
    for (QPushButton* b : {btnAccept, btnNew, btnReprintReceipt, btnClose})
        commands->addWidget(b);
    outer->addLayout(commands);

    // The frames laid over the sale.
    FrameQty = group(this, u"FrameQty"_s);
    auto* qty = new QGridLayout(FrameQty);
    qty->addWidget(label(FrameQty, u"lblItemQty"_s, u"Quantity :"_s), 0, 0);
    txtItemQty = box(FrameQty, u"txtItemQty"_s, u"0.00"_s, 6);
    udItemQty = upDown(FrameQty, u"udItemQty"_s, 99);
    qty->addWidget(txtItemQty, 0, 1);
    qty->addWidget(udItemQty, 0, 2);
    lblItemDiscount = label(FrameQty, u"lblItemDiscount"_s, u"Discount :"_s);
    txtItemDiscount = box(FrameQty, u"txtItemDiscount"_s, u"0"_s, 2);
    udItemDiscount = upDown(FrameQty, u"udItemDiscount"_s, 99);
    txtItemDiscountPart = box(FrameQty, u"txtItemDiscountPart"_s, u"0"_s, 2);
    udtemDiscountPart = upDown(FrameQty, u"udtemDiscountPart"_s, 99);
    qty->addWidget(lblItemDiscount, 1, 0);
    for (TextBox* b : {txtItemDiscount, txtItemDiscountPart})
        b->setFixedWidth(32);
    txtItemQty->setFixedWidth(80);
    auto* itemDiscount = new QHBoxLayout;
    itemDiscount->addWidget(txtItemDiscount);
    itemDiscount->addWidget(udItemDiscount);
    itemDiscount->addWidget(new QLabel(u"."_s, FrameQty));
    itemDiscount->addWidget(txtItemDiscountPart);
    itemDiscount->addWidget(udtemDiscountPart);
    itemDiscount->addWidget(new QLabel(u"%"_s, FrameQty));
    qty->addLayout(itemDiscount, 1, 1, 1, 2);
    btnQtyAccept = button(FrameQty, u"btnQtyAccept"_s, u"Accept"_s);
    btnQtyCancel = button(FrameQty, u"btnQtyCancel"_s, u"Cancel"_s);
    qty->addWidget(btnQtyAccept, 2, 1);
    qty->addWidget(btnQtyCancel, 2, 2);
    // The frame lies over the sale, so it paints its own background; without it the controls below
    // would show through. The other overlay frames do the same.
    FrameQty->setAutoFillBackground(true);
    FrameQty->hide();

    frameRemarkSerial = group(this, u"frameRemarkSerial"_s);
    auto* remark = new QGridLayout(frameRemarkSerial);
    remark->addWidget(label(frameRemarkSerial, u"lblRemarkSerial"_s, u"Remark/Serial Number"_s), 0, 0, 1, 2);
    lblRSDescription = label(frameRemarkSerial, u"lblRSDescription"_s, {});
    remark->addWidget(lblRSDescription, 1, 0, 1, 2);
    txtRemarkSerial = box(frameRemarkSerial, u"txtRemarkSerial"_s);
    remark->addWidget(txtRemarkSerial, 2, 0, 1, 2);
    btnRemarkSerialAccept = button(frameRemarkSerial, u"btnRemarkSerialAccept"_s, u"Accept"_s);
    btnRemarkSerialCancel = button(frameRemarkSerial, u"btnRemarkSerialCancel"_s, u"Cancel"_s);
    remark->addWidget(btnRemarkSerialAccept, 3, 0);
    remark->addWidget(btnRemarkSerialCancel, 3, 1);
    frameRemarkSerial->setAutoFillBackground(true);
    frameRemarkSerial->hide();

    frameRemarks = group(this, u"frameRemarks"_s, u"Remarks"_s);
    auto* remarks = new QVBoxLayout(frameRemarks);
    txtRemarks = named(new QTextEdit(frameRemarks), u"txtRemarks"_s);
    btnCloseRemarks = button(frameRemarks, u"btnCloseRemarks"_s, u"Close"_s);
    remarks->addWidget(txtRemarks);
    remarks->addWidget(btnCloseRemarks);
    frameRemarks->setAutoFillBackground(true);
    frameRemarks->hide();

    frameCustAdditional = group(this, u"frameCustAdditional"_s);
    auto* details = new QGridLayout(frameCustAdditional);
    details->addWidget(new QLabel(u"Customer/Company :"_s, frameCustAdditional), 0, 0);
    txtCustCompany = box(frameCustAdditional, u"txtCustCompany"_s, {}, 40);
    details->addWidget(txtCustCompany, 0, 1);
    details->addWidget(new QLabel(u"Address :"_s, frameCustAdditional), 1, 0);
    for (int i = 0; i < 5; ++i) {
        // Object names count from 1 and the array from 0, so txtCustAddress[0] is named
        // txtCustAddress1.
        txtCustAddress[i] = box(frameCustAdditional, u"txtCustAddress"_s + QString::number(i + 1), {}, 30);
        details->addWidget(txtCustAddress[i], 1 + i, 1);
    }
    details->addWidget(new QLabel(u"TaxReference :"_s, frameCustAdditional), 6, 0);
    txtCustTaxCode = box(frameCustAdditional, u"txtCustTaxCode"_s, {}, 16);
    details->addWidget(txtCustTaxCode, 6, 1);
    btnCustAdditionalAccept = button(frameCustAdditional, u"btnCustAdditionalAccept"_s, u"Accept"_s);
    btnCustAdditionalCancel = button(frameCustAdditional, u"btnCustAdditionalCancel"_s, u"Cancel"_s);
    details->addWidget(btnCustAdditionalAccept, 7, 0);
    details->addWidget(btnCustAdditionalCancel, 7, 1);
    frameCustAdditional->setAutoFillBackground(true);
    frameCustAdditional->hide();

    FrameOrders = group(this, u"FrameOrders"_s);
    auto* orders = new QGridLayout(FrameOrders);
    orders->addWidget(new QLabel(u"On Sales Order:"_s, FrameOrders), 0, 0);
    txtOnSalesOrder = box(FrameOrders, u"txtOnSalesOrder"_s, u"-"_s);
    orders->addWidget(txtOnSalesOrder, 0, 1);
    orders->addWidget(new QLabel(u"On Purchase Order:"_s, FrameOrders), 1, 0);
    txtOnPurchaseOrder = box(FrameOrders, u"txtOnPurchaseOrder"_s, u"-"_s);
    orders->addWidget(txtOnPurchaseOrder, 1, 1);
    FrameOrders->setAutoFillBackground(true);
    FrameOrders->hide();
    FrameStore = group(this, u"FrameStore"_s);
    auto* store = new QVBoxLayout(FrameStore);
    lblItem = label(FrameStore, u"lblItem"_s, {});
    fgStoreSummary = named(new QTableWidget(FrameStore), u"fgStoreSummary"_s);
    store->addWidget(lblItem);
    store->addWidget(fgStoreSummary);
    FrameStore->setAutoFillBackground(true);
    FrameStore->hide();

    // Handlers.
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnReprintReceipt, &QPushButton::clicked, this, [this] { btnReprintReceipt_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnCashUp, &QPushButton::clicked, this, [this] { btnCashUp_Click(); });
    connect(btnPayout, &QPushButton::clicked, this, [this] { btnPayout_Click(); });
    connect(btnACCCreditNote, &QPushButton::clicked, this, [this] { btnACCCreditNote_Click(); });
    connect(btnACCPayment, &QPushButton::clicked, this, [this] { btnACCPayment_Click(); });
    connect(cboSearch, &QComboBox::activated, this, [this] { cboSearch_Click(); });
    txtSearch->onGotFocus = [this] { SelectAllText(*txtSearch); };
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { txtSearch_KeyDown(); });
    // The search runs on Return, so text left behind has no further use and is wiped when the
    // focus goes. The cancel flag is left alone, so the user can always leave the box.
    txtSearch->onValidate = [this](bool&) { txtSearch->clear(); };
    connect(lvAvailableItems, &QTreeWidget::itemClicked, this, [this] { lvAvailableItems_Click(); });
    connect(lvAvailableItems, &QTreeWidget::itemDoubleClicked, this, [this] { lvAvailableItems_DblClick(); });
    connect(lvAvailableItems, &QTreeWidget::itemActivated, this, [this] { btnForward_Click(); });
    connect(btnForward, &QPushButton::clicked, this, [this] { btnForward_Click(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });

    connect(btnQtyAccept, &QPushButton::clicked, this, [this] { btnQtyAccept_Click(); });
    connect(btnQtyCancel, &QPushButton::clicked, this, [this] { btnQtyCancel_Click(); });
    txtItemQty->onGotFocus = [this] { SelectAllText(*txtItemQty); };
    // Return accepts the quantity when the text is an amount; otherwise the key does nothing and
    // the frame stays open.
    connect(txtItemQty, &QLineEdit::returnPressed, this, [this] {
        if (amountOf(txtItemQty->text()))
            btnQtyAccept_Click();
    });
    txtItemQty->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtItemQty); };
    for (TextBox* b : {txtItemDiscount, txtItemDiscountPart}) {
        b->onGotFocus = [b] { SelectAllText(*b); };
        b->onKeyPress = [](std::int16_t& key) { digitsOnly(key); };
        connect(b, &QLineEdit::returnPressed, this, [this] {
            if (btnQtyAccept->isEnabled())
                btnQtyAccept_Click();
        });
        // An emptied box turns into 0 at once, so the discount texts always hold a digit to work
        // out.
        connect(b, &QLineEdit::textChanged, this, [b](const QString& text) {
            if (text.isEmpty())
                b->setText(u"0"_s);
        });
    }
    // The arrows step in whole units and overwrite a typed fraction: 3 becomes 3.00.
    connect(udItemQty, &QSpinBox::valueChanged, this, [this](int v) { txtItemQty->setText(Currency::fromInt(v).toFixed(2)); });
    connect(udItemDiscount, &QSpinBox::valueChanged, this, [this](int v) { txtItemDiscount->setText(QString::number(v)); });
    connect(udtemDiscountPart, &QSpinBox::valueChanged, this,
            [this](int v) { txtItemDiscountPart->setText(QString::number(v)); });

    connect(btnRemark, &QPushButton::clicked, this, [this] { btnRemark_Click(); });
    connect(btnRemarkSerialAccept, &QPushButton::clicked, this, [this] { btnRemarkSerialAccept_Click(); });
    connect(btnRemarkSerialCancel, &QPushButton::clicked, this, [this] { btnRemarkSerialCancel_Click(); });
    connect(btnSearchLineCostCode, &QPushButton::clicked, this, [this] { btnSearchLineCostCode_Click(); });
    connect(btnRemarks, &QPushButton::clicked, this, [this] { btnRemarks_Click(); });
    connect(btnCloseRemarks, &QPushButton::clicked, this, [this] { btnCloseRemarks_Click(); });
    connect(lvSelectedItems, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const auto line = static_cast<std::int16_t>(lvSelectedItems->indexOfTopLevelItem(item) + 1);
        if (costCodePerLine())
            ShowLineCostCodeButton(line);
        ShowLineRemarkButton(line);
    });
    connect(lvSelectedItems, &QTreeWidget::itemDoubleClicked, this, [this] { lvSelectedItems_DblClick(); });
    txtInclAmount->onGotFocus = [this] { SelectAllText(*txtInclAmount); };
    connect(txtInclAmount, &QLineEdit::returnPressed, this, [this] {
        if (txtInclAmount_KeyDown())
            lvSelectedItems->setFocus();
    });
    // txtInclAmount_KeyDown hides the editor once it has applied the amount, so a hidden editor
    // has nothing left to apply and is skipped. A refused amount sets cancel and keeps the focus
    // in the box.
    txtInclAmount->onValidate = [this](bool& cancel) {
        if (txtInclAmount->isVisible())
            cancel = !txtInclAmount_KeyDown();
    };

    for (TextBox* b : {txtDiscount, txtDiscountPart}) {
        b->onGotFocus = [b] { SelectAllText(*b); };
        b->onKeyPress = [](std::int16_t& key) { digitsOnly(key); };
        connect(b, &QLineEdit::textChanged, this, [this, b](const QString& text) {
            if (text.isEmpty()) {
                // Setting 0 raises textChanged again, and that inner call does the recalculation.
                // Returning here keeps it from running twice for one change.
                b->setText(u"0"_s);
                return;
            }
            txtDiscount_Change();
        });
    }
    connect(udDiscountPerc, &QSpinBox::valueChanged, this, [this](int v) { txtDiscount->setText(QString::number(v)); });
    connect(udDiscountPart, &QSpinBox::valueChanged, this, [this](int v) { txtDiscountPart->setText(QString::number(v)); });
    connect(chkApplyServiceCharge, &QCheckBox::toggled, this, [this] { chkApplyServiceCharge_Click(); });
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    txtPaymentReceived->onGotFocus = [this] { SelectAllText(*txtPaymentReceived); };
    connect(txtPaymentReceived, &QLineEdit::returnPressed, this, [this] {
        if (btnAccept->isEnabled())
            btnAccept_Click();
    });
    // An amount is rewritten with two decimals on leaving, so 50 becomes 50.00. An empty box may
    // be left as it is; other text that does not parse keeps the focus here.
    txtPaymentReceived->onValidate = [this](bool& cancel) {
        if (const auto v = amountOf(txtPaymentReceived->text()))
            txtPaymentReceived->setText(v->toFixed(2));
        else if (!txtPaymentReceived->text().trimmed().isEmpty())
            cancel = !ValidateAmountBox(*txtPaymentReceived);   // says the text is no amount
    };
    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { txtPaymentReceived_Change(); });
    // Change depends on both the amount due and the amount received, so both boxes lead to
    // UpdateChange. Totals, discounts and the service charge reach it through the text of the due
    // box.
    connect(txtPaymentDue, &QLineEdit::textChanged, this, [this] { UpdateChange(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });
    connect(btnCBETSelect, &QPushButton::clicked, this, [this] { btnCBETSelect_Click(); });
    connect(btnCustAdditional, &QPushButton::clicked, this, [this] { btnCustAdditional_Click(); });
    connect(btnCustAdditionalAccept, &QPushButton::clicked, this, [this] { btnCustAdditionalAccept_Click(); });
    connect(btnCustAdditionalCancel, &QPushButton::clicked, this, [this] { btnCustAdditionalCancel_Click(); });
    for (TextBox* b : {txtCustCompany, txtCustAddress[0], txtCustAddress[1], txtCustAddress[2], txtCustAddress[3],
                       txtCustAddress[4], txtCustTaxCode})
        b->onGotFocus = [b] { SelectAllText(*b); };
    // Listens to typing and not to setText, so clearing the sale does not start a sales code
    // lookup. Code that fills the box itself calls txtAgentCode_Change afterwards, as
    // btnCostCodeZoom_Click does.
    connect(txtAgentCode, &QLineEdit::textEdited, this, [this] { txtAgentCode_Change(); });
    connect(btnCostCodeZoom, &QPushButton::clicked, this, [this] { btnCostCodeZoom_Click(); });
    connect(btnHeaderCostCode, &QPushButton::clicked, this, [this] { btnHeaderCostCode_Click(); });
    connect(txtSearchNumber2, &QLineEdit::textChanged, this, [this] { btnAccept->setEnabled(CanAcceptSale()); });
    connect(btnSummary, &QPushButton::clicked, this, [this] { btnSummary_Click(); });
    connect(btnOrders, &QPushButton::clicked, this, [this] { btnOrders_Click(); });
    connect(btnLastPrice, &QPushButton::clicked, this, [this] { btnLastPrice_Click(); });
    connect(chkLastStorePrice, &QCheckBox::clicked, this, [this] { btnLastPrice_Click(); });

    // Both lists send their key events through eventFilter, which gives Delete, Return and the
    // arrow keys their meaning in this window.
    lvAvailableItems->installEventFilter(this);
    lvSelectedItems->installEventFilter(this);
    resize(1240, 760);
}

namespace {
// A line tool at the right end of the line's cell in the column.
void placeOnCell(QTreeWidget& list, QWidget& tool, int line, int column)
{
    const QRect rect = list.visualItemRect(list.topLevelItem(line - 1));
    tool.hide();
    // Lines the tool up with the right edge of the column. With cost codes per line, the starting
    // widths and no sideways scroll, column 8 begins at 33 + 67 + 113 + 67 = 280 and is 113 wide,
    // so the 27-pixel remark button goes to 280 + 113 - 27 = 366.
    tool.move(list.header()->sectionViewportPosition(column) + list.columnWidth(column) - tool.width(), rect.top() + 1);
    tool.raise();
    tool.show();
}
} // namespace

void frmPOSSales::ShowLineRemarkButton(std::int16_t line) { placeOnCell(*lvSelectedItems, *btnRemark, line, 8); }

void frmPOSSales::ShowLineCostCodeButton(std::int16_t line)
{
    placeOnCell(*lvSelectedItems, *btnSearchLineCostCode, line, 10);
}

// Returning true swallows a key and returning through QDialog lets the list handle it as usual.
// The arrow keys are watched on release, when the list has already moved, and are passed on.
bool frmPOSSales::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && watched == lvAvailableItems) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Moving with the arrows does not refresh the stock figures; a click does.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // The figures belong to the charge that was left behind, so dashes take their place
            // until a click fetches the new ones.
            m_inventory.ClearFigures();
            for (TextBox* b : {txtOnHand, txtOnOrder, txtSold, txtBalance})
                b->setText(u"-"_s);
        }
    }
    if (event->type() == QEvent::KeyPress && watched == lvSelectedItems) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            btnSearchLineCostCode->hide();
            btnRemark->hide();
            btnBack_Click();
            return true;
        }
        // Opens the amount editor on the current line. Consuming the key also keeps it from
        // travelling on to the dialog.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selectedLine() > 0) {
            lvSelectedItems_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Opening, state and hand-overs ----

bool frmPOSSales::costCodePerLine() const { return POSParameter() && POSParameter()->CostCodeStatus() == 2; }

// Conditions for reading stock from the accounting package: the user works with it, the interface
// type is 1, the interface is on, its database engine answers and the other interface is not in
// use. The stock panel is shown and filled on this answer.
bool frmPOSSales::packageLinkLive() const
{
    return CurrentUser() && CurrentUser()->UsePastel() && TPInterfaceType() == 1 && UsePastelInterface() &&
           PervasiveEngineAvailable() && !XeroInterface();
}

// A rate of zero means the business levies no service charge, and the service charge controls are
// then hidden.
bool frmPOSSales::serviceChargeOn() const { return ServiceCharge() > Currency(); }

// The position in the list is the Tender value, so the order in which SaleTender::PaymentTypes
// fills the list has to match the enum.
Tender frmPOSSales::tender() const { return static_cast<Tender>(cboPaymentType->currentIndex()); }

// Texts that make no percentage count as no discount, so the totals can be worked out while the
// user is still typing.
Currency frmPOSSales::overallPercentage() const
{
    return DiscountPercentage(txtDiscount->text(), txtDiscountPart->text()).value_or(Currency());
}

// Sets up the sale in order: prices and tax, the rules held by m_lines, the lists, the columns,
// then the charges. ClearSale comes after these because it selects list entries and the first
// charge. The service charge and tender settings follow it, so the first sale begins in the same
// state New leaves behind.
void frmPOSSales::Form_Load()
{
    mobjPriceMatrices = std::make_shared<clsPriceMatricesMaster>();
    mobjPriceMatrices->Load();
    // The tax object is shared by the program, so one that is already there is kept.
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    // The callback reads the customer code and category when it is called, so a line added after a
    // customer is picked is priced for that customer. Once Form_Unload has released the price
    // matrices it answers -1 instead of reaching into them.
    m_lines.setBestPrice([this](const QString& code) {
        return mobjPriceMatrices ? mobjPriceMatrices->GetBestPrice(code, mstrMatrixCustomerCode, mstrMatrixCustomerCategory)
                                 : Currency::fromInt(-1);
    });
    const std::shared_ptr<clsParameters> p = Parameters();
    const std::shared_ptr<clsRate> serviceCharge = p ? p->ServiceCharge() : nullptr;
    // The rate, its tax switch and its tax code are handed to m_lines here at load. Without
    // parameters the tax is off and the code is 0.
    m_lines.setServiceChargeRule({ServiceCharge(), p && p->TaxOnServiceCharge(),
                                  serviceCharge ? serviceCharge->TaxCode() : std::int16_t(0)});

    const clsUser* user = CurrentUser().get();
    m_role = TillRoleOf(user);

    // This is the program's shared shift number, not a copy held by the window. btnAccept_Click
    // may replace it for a corporate account sale, and btnNew_Click sets it back to the user's
    // own.
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();
    lblUserName->setText(user ? user->UserName() : QString());
    lblShiftNum->setText(CurrentShiftNumber());
    if (!XeroInterface() && CurrentUser()) {
        const bool package = CurrentUser()->UsePastel() && UsePastelInterface() && PervasiveEngineAvailable();
        lblMultiStore->setText(u"Store: "_s + (package ? CurrentUser()->MultiStoreDesc() : CurrentUser()->MultiStoreCode()));
    }

    FillSearchByList();
    FillPaymentTypes();
    FillCreditCardTypes();
    FillBankTypes();
    // The columns have to exist before LoadCharges fills rows, since showCharges moves header
    // sections about.
    SetupSaleLineColumns();
    SetupChargeColumns();
    LoadCharges();

    const clsPOSParameter* options = POSParameter().get();
    const bool discounts = options && options->Discount();
    // When the options have discounts off, or there are no options, both the line discount and the
    // overall discount are greyed out together with their captions and arrows.
    for (QWidget* w : std::initializer_list<QWidget*>{lblItemDiscount, txtItemDiscount, udItemDiscount, txtItemDiscountPart,
                                                      udtemDiscountPart, lblDiscount, txtDiscount, udDiscountPerc,
                                                      txtDiscountPart, udDiscountPart})
        w->setEnabled(discounts);
    txtItemDiscount->setText(u"0"_s);
    txtItemDiscountPart->setText(u"0"_s);
    const int maxDiscount = options ? options->MaxDiscountPerc() : 0;
    udItemDiscount->setMaximum(maxDiscount);
    udDiscountPerc->setMaximum(maxDiscount);
    FrameQty->hide();

    ClearSale();
    FrameCostCode->setVisible(options && options->CostCodeStatus() == 1);
    FrameAgentCode->setVisible(options && options->AgentCode());
    ShowReservationSearch(false);
    FillPOSPrinterList();
    FillReportPrinterList();
    const bool cashbook = PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface();
    frameCashbook->setVisible(cashbook);
    btnCBETSelect->setVisible(cashbook);
    btnReprintReceipt->setEnabled(false);
    const bool on = serviceChargeOn();
    lblServiceCharge->setVisible(on);
    txtServiceChargeDue->setVisible(on);
    chkApplyServiceCharge->setVisible(on);
    // A first sale starts as every later one does after New.
    ServiceChargeSwitch() = on;
    // The toggled signal is raised when the tick really changes, so a box that already stands
    // right would not run its handler. That is why the shared switch is set directly above.
    chkApplyServiceCharge->setChecked(on);
    cboPaymentType_Click();
    // Marks that loading got to its end. Form_Unload signs a user out on this condition, so a load
    // that threw halfway leaves the sign-in alone.
    m_loaded = true;
}

namespace {
void fillPrinterList(QComboBox& combo, const PrinterChoices& choices)
{
    combo.clear();
    combo.addItems(choices.Entries);
    combo.setCurrentIndex(choices.Selected);
}
} // namespace

void frmPOSSales::FillPOSPrinterList() { fillPrinterList(*cboPOSPrinter, POSPrinterChoices(WorkstationPrinters())); }

void frmPOSSales::FillReportPrinterList()
{
    fillPrinterList(*cboReportPrinter, ReportPrinterChoices(WorkstationPrinters()));
}

void frmPOSSales::FillSearchByList()
{
    const std::shared_ptr<clsParameters> p = Parameters();
    QStringList captions;
    // The five user-defined rate fields can be searched by their own captions. Without parameters
    // the captions are blank but keep their places, so the later kinds do not shift.
    for (std::int16_t i = 0; i < 5; ++i)
        captions.append(p ? p->RatesUDFDesc(i) : QString());
    cboSearch->clear();
    cboSearch->addItems(ChargeList::SearchKindEntries(captions));
}

void frmPOSSales::FillPaymentTypes()
{
    FillTenderList(*cboPaymentType, SaleTender::PaymentTypes());
}

void frmPOSSales::FillCreditCardTypes()
{
    FillTenderList(*cboCreditCardType, SaleTender::CreditCardTypes());
}

void frmPOSSales::FillBankTypes()
{
    FillTenderList(*cboBankType, SaleTender::BankTypes());
}

// The till role decides which charges are loaded. The stock panel is settled afterwards, because
// an empty charge list leaves it no charge to show figures for.
void frmPOSSales::LoadCharges()
{
    m_charges.LoadCharges(m_role);
    showCharges();
    if (packageLinkLive())
        ArrangeInventoryPanel(m_charges.count() == 0);
    else
        FramePastelInvDetails->hide();
}

void frmPOSSales::ArrangeInventoryPanel(bool emptyList)
{
    if (!InventoryDetails::ShowsInventoryDetails() || !packageLinkLive()) {
        // The layout gives the panel's room to the charge list.
        FramePastelInvDetails->hide();
        return;
    }
    FramePastelInvDetails->show();
    if (!emptyList)
        ShowInventoryDetails();
}

void frmPOSSales::CentreQuantityFrame()
{
    // The size is settled first, as the centring on the next line is worked out from it.
    FrameQty->adjustSize();
    FrameQty->move((width() - FrameQty->width()) / 2, (height() - FrameQty->height()) / 2);
}

void frmPOSSales::ClearChargeSelection()
{
    // Clearing the selection alone would leave the old current item in place, and
    // selectedChargeRow starts from the current item. NoUpdate drops it without selecting anything
    // in its stead.
    lvAvailableItems->clearSelection();
    lvAvailableItems->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
}

bool frmPOSSales::HasSelectedRow(const QTreeWidget& list) { return !list.selectedItems().isEmpty(); }

// Four fixed columns, five user-defined ones and six working ones make 15. The first nine are
// shown with the widths below; the rest stay hidden and hold data carried with the row. The
// headers have to follow the order of the cells in ChargeRow, because rows are filled by position.
void frmPOSSales::SetupChargeColumns()
{
    QStringList headers{u"Code"_s, u"Description"_s, u"Rate Incl"_s, u"Barcode"_s};
    const std::shared_ptr<clsParameters> p = Parameters();
    for (std::int16_t i = 0; i < 5; ++i)
        headers.append(p ? p->RatesUDFDesc(i) : QString());
    headers.append({u"AllowTax"_s, u"PastelCode"_s, u"TaxCode"_s, u"ServiceChargeItem"_s, u"Excl"_s,
                    u"ForceSerialNumber"_s});
    lvAvailableItems->setColumnCount(headers.size());
    lvAvailableItems->setHeaderLabels(headers);
    const int widths[] = {60, 247, 73, 60, 133, 133, 133, 133, 133};
    for (int i = 0; i < headers.size(); ++i) {
        if (i < 9)
            lvAvailableItems->setColumnWidth(i, widths[i]);
        else
            lvAvailableItems->setColumnHidden(i, true);
    }
}

// The first four columns are shown, then column 8, and column 10 when cost codes are kept per
// line. The two line buttons are placed on columns 8 and 10, so those numbers have to change
// together with ShowLineRemarkButton and ShowLineCostCodeButton.
void frmPOSSales::SetupSaleLineColumns()
{
    const QStringList headers = SaleLine::Headers(costCodePerLine());
    lvSelectedItems->setColumnCount(headers.size());
    lvSelectedItems->setHeaderLabels(headers);
    const int widths[] = {33, 67, 113, 67};
    for (int i = 0; i < headers.size(); ++i) {
        if (i < 4)
            lvSelectedItems->setColumnWidth(i, widths[i]);
        else
            lvSelectedItems->setColumnHidden(i, true);
    }
    lvSelectedItems->setColumnHidden(8, false);
    lvSelectedItems->setColumnWidth(8, 113);
    if (costCodePerLine()) {
        lvSelectedItems->setColumnHidden(10, false);
        lvSelectedItems->setColumnWidth(10, 53);
    }
}

void frmPOSSales::showCharges()
{
    // The list is rebuilt in the order of m_charges, which is what lets the window turn the item
    // at index i into charge row i + 1. Sorting the widget by itself would break that link.
    lvAvailableItems->clear();
    for (const ChargeRow& row : m_charges.rows()) {
        auto* item = new QTreeWidgetItem(lvAvailableItems, QStringList(row.cells.begin(), row.cells.end()));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The searched column comes first.
    auto* header = lvAvailableItems->header();
    // Undoes an earlier move before making the new one. If column 3 stood first, as 3 0 1 2, the
    // passes give 0 3 1 2, then 0 1 3 2, then 0 1 2 3.
    for (int i = 0; i < ChargeRow::ColumnCount; ++i)
        header->moveSection(header->visualIndex(i), i);
    // Kind 0 keeps the plain order. SearchColumn counts from 1 and the header from 0, hence the
    // minus one.
    if (m_charges.searchKind() != 0)
        header->moveSection(header->visualIndex(ChargeList::SearchColumn(m_charges.searchKind()) - 1), 0);
}

// Redraws the whole list from m_lines, the lines' real home. The current line is lost on the way,
// so a caller that needs it reads selectedLine first or selects the line again afterwards.
void frmPOSSales::showLines()
{
    lvSelectedItems->clear();
    for (const SaleLine& line : m_lines.lines()) {
        auto* item = new QTreeWidgetItem(lvSelectedItems, line.cells(costCodePerLine()));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Gives the row from 1, or 0 for none. An item can be current without being selected, so both are
// tested. The cast is there because indexOfTopLevelItem takes a non-const pointer, and the item is
// not changed.
int frmPOSSales::selectedChargeRow() const
{
    const QTreeWidgetItem* item = lvAvailableItems->currentItem();
    if (!item || !item->isSelected())
        return 0;
    return lvAvailableItems->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1;
}

// Unlike selectedChargeRow, this takes the current line whether or not it is selected; 0 means
// there is none.
int frmPOSSales::selectedLine() const
{
    const QTreeWidgetItem* item = lvSelectedItems->currentItem();
    return item ? lvSelectedItems->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1 : 0;
}

// Empties the sale and its entry boxes but leaves the visible tender fields to the caller:
// Form_Load and btnNew_Click both run cboPaymentType_Click afterwards.
void frmPOSSales::ClearSale()
{
    m_lines.clear();
    showLines();
    const bool quickScan = POSParameter() && POSParameter()->QuickScan();
    cboSearch->setCurrentIndex(quickScan ? ChargeList::BarcodeKind : 0);
    // Setting the index raises no activated signal, so the handler is called directly. It rebuilds
    // the charge list, which is why this comes before the first charge is selected further down.
    cboSearch_Click();
    txtSearch->clear();
    cboPaymentType->setCurrentIndex(0);
    cboCreditCardType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    txtOrderNumber->clear();
    txtPaymentDue->setText(u"0.00"_s);
    txtPaymentReceived->setText(u"0.00"_s);
    txtChange->setText(u"0.00"_s);
    for (TextBox* b : {txtDiscount, txtDiscountPart, txtItemDiscount, txtItemDiscountPart})
        b->setText(u"0"_s);
    txtRemarkSerial->clear();
    txtCustCompany->clear();
    for (TextBox* b : txtCustAddress)
        b->clear();
    txtCustTaxCode->clear();
    txtRemarks->clear();
    if (lvAvailableItems->topLevelItemCount() > 0) {
        ClearChargeSelection();
        lvAvailableItems->setCurrentItem(lvAvailableItems->topLevelItem(0));
        if (packageLinkLive() && POSParameter() && POSParameter()->PastelInvDetails())
            ShowInventoryDetails();
        scrollChargeIntoView(*lvAvailableItems, lvAvailableItems->topLevelItem(0));
    }
    txtAgentCode->clear();
    // The price matrix customer goes with the sale, so the next customer's lines are not priced by
    // the previous one's code or category.
    mstrMatrixCustomerCode.clear();
    mstrMatrixCustomerCategory.clear();
    // Comes last because resetting the amounts and discounts above raises change handlers that
    // work out Accept for themselves. An empty sale has to end with it off.
    btnAccept->setEnabled(false);
}

void frmPOSSales::ShowReservationSearch(bool visible)
{
    txtSearchNumber2->setVisible(visible);
    btnSearchBrowse2->setVisible(visible);
    lblSearchNumber2->setVisible(visible);
    btnSearchBrowse2->setEnabled(visible);
}

void frmPOSSales::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued, so that Form_Activate can show a message or close the window from the event loop and
    // not from inside the show event.
    QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

// Returns false when it has closed the window: there is no user, the user's branch does not fit,
// or no shift is open. The branch is tested before the shift, and the shift message names the
// user, so the user test has to come first.
bool frmPOSSales::Form_Activate()
{
    const clsUser* user = CurrentUser().get();
    if (!user || !IsUserBranch(user->BranchID(), false)) {
        closeWindow();
        return false;
    }
    if (CurrentShiftNumber().isEmpty()) {
        message(u"'"_s + user->UserName() + u"' , no shift has been opened yet.\r\n\r\n"
                u"Please consult your supervisor for further information."_s,
                ui::vbExclamation);
        closeWindow();
        return false;
    }
    if (POSParameter() && POSParameter()->QuickScan() && txtSearch->isEnabled())
        txtSearch->setFocus();
    return true;
}

// F2 and F4 follow the enabled state of their buttons, so a key cannot accept or reprint when a
// click could not; F3 starts a new sale at any time. Return is swallowed here so the dialog does
// not treat it as pressing a default button.
void frmPOSSales::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        if (btnAccept->isEnabled())
            btnAccept_Click();
        return;
    case Qt::Key_F3:
        btnNew_Click();
        return;
    case Qt::Key_F4:
        if (btnReprintReceipt->isEnabled())
            btnReprintReceipt_Click();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// QDialog calls this for Esc. The base version is not called, so Esc cannot close the window past
// Form_Unload; closing goes through closeWindow, which uses done.
void frmPOSSales::reject()
{
    // Esc in the quantity frame cancels it; elsewhere it presses Close once the frame has closed
    // for the first time, never while an entry frame is open.
    if (FrameQty->isVisible()) {
        btnQtyCancel_Click();
        return;
    }
    if (m_closeIsCancel && !frameRemarkSerial->isVisible())
        btnClose_Click();
}

// Accepts the event without calling the QDialog version, which would go through reject and with it
// the Esc rules above. The window's own close button therefore works even with the quantity frame
// open.
void frmPOSSales::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded)
        Form_Unload();
    event->accept();
}

// Cleans up before ending the dialog. Form_Unload marks itself as done, so a close event that
// follows does not repeat it.
bool frmPOSSales::closeWindow()
{
    if (!m_unloaded)
        Form_Unload();
    QDialog::done(QDialog::Rejected);
    return true;
}

// Runs its work once, however many ways of closing lead here. A user whose till role is not the
// front desk is signed out with the window, while a front desk user stays signed in.
void frmPOSSales::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    mobjPriceMatrices.reset();
    if (m_role != TillRole::FrontDesk && m_loaded)
        SignOut();
}

// Undoes freezeCompletedSale and starts again. The frames are enabled before ClearSale because its
// search handler puts the focus in the search box when that box is enabled. The user and the shift
// are read afresh, so a change since the last sale is picked up.
void frmPOSSales::btnNew_Click()
{
    ShowReservationSearch(false);
    for (QWidget* w : std::initializer_list<QWidget*>{frameSelectedItem, frameSearch, framePayment})
        w->setEnabled(true);
    ClearSale();
    cboPaymentType_Click();
    txtCustomerDescription2->setText(u"Cash Customer"_s);
    btnReprintReceipt->setEnabled(false);
    btnBack->show();
    btnForward->show();
    btnCustAdditional->show();
    frameCustAdditional->hide();
    CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    lblUserName->setText(CurrentUser() ? CurrentUser()->UserName() : QString());
    lblShiftNum->setText(CurrentShiftNumber());
    lblLastPriceDesc->clear();
    lblLastPrice->clear();
    lblLastDate->clear();
    const bool on = serviceChargeOn();
    lblServiceCharge->setVisible(on);
    txtServiceChargeDue->setVisible(on);
    chkApplyServiceCharge->setVisible(on);
    // freezeCompletedSale switched this off while the tick stayed in the box. Ticking a box that
    // is already ticked raises no signal, so the switch is set here directly.
    ServiceChargeSwitch() = on;
    chkApplyServiceCharge->setChecked(on);
    txtServiceChargeDue->setText(u"0.00"_s);
    if (POSParameter() && POSParameter()->QuickScan() && txtSearch->isEnabled())
        txtSearch->setFocus();
}

void frmPOSSales::btnClose_Click() { closeWindow(); }

void frmPOSSales::btnCashUp_Click()
{
    // The main window supplies the action; when it has set none, the press opens nothing. The
    // shift test below runs either way.
    if (const auto& open = mainWindowTargets().posCashUp)
        open();
    // The cash-up may have closed the shift, and a sale cannot be made without one, so the window
    // closes as well.
    if (!IsShiftOpen(CurrentShiftNumber()))
        closeWindow();
}

void frmPOSSales::btnPayout_Click()
{
    if (const auto& open = mainWindowTargets().posPayouts)
        open();
}

void frmPOSSales::btnACCCreditNote_Click()
{
    if (const auto& open = mainWindowTargets().posCreditNote)
        open();
}

// Opens the customer browser in payment mode. The window reads nothing back from it, so the sale
// on screen is not touched.
void frmPOSSales::btnACCPayment_Click()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.NewContract = false;
    browser.IsCashContract = false;
    browser.Payment = true;
    browser.Search = true;
    browser.EnableIsInactive = false;
    browser.EnableEdit = false;
    browser.DisplayActive = true;
    show(browser);
}

// ---- Charge list and search ----

void frmPOSSales::cboSearch_Click()
{
    // An empty list has index -1, which is treated as the first search kind.
    const int kind = std::max(0, cboSearch->currentIndex());
    m_charges.SetSearchKind(kind);
    showCharges();
    txtSearch->clear();
    txtSearch->setMaxLength(kind == ChargeList::BarcodeKind ? ChargeList::BarcodeTextLimit : 0);
    // While Form_Load is running the window is not visible yet, so the focus is left alone;
    // Form_Activate sets it for quick scanning.
    if (kind == ChargeList::BarcodeKind && isVisible() && txtSearch->isEnabled())
        txtSearch->setFocus();
}

// Runs when Return is pressed in the search box. A barcode search has to find its charge and goes
// straight on to the quantity step; any other search moves to the closest match and leaves it
// selected for the user to take over.
void frmPOSSales::txtSearch_KeyDown()
{
    const QString text = txtSearch->text().trimmed();
    if (m_charges.searchKind() == ChargeList::BarcodeKind) {
        // A barcode that is not found leaves its text in the box and adds nothing.
        const auto scan = m_charges.FindScannedCharge(text);
        if (!scan)
            return;
        // The list allows several selected rows and AddSelectedCharges takes each of them, so the
        // old selection has to go before the scanned charge is selected.
        ClearChargeSelection();
        QTreeWidgetItem* item = lvAvailableItems->topLevelItem(scan->row - 1);
        lvAvailableItems->setCurrentItem(item);
        scrollChargeIntoView(*lvAvailableItems, item);
        // The scan result brings its own quantity, which replaces the 1 used by the forward
        // button.
        StartQuantityEntry(scan->quantity);
        txtSearch->clear();
        return;
    }
    const int row = m_charges.FindClosestCharge(text);
    if (row == 0)
        return;
    ClearChargeSelection();
    QTreeWidgetItem* item = lvAvailableItems->topLevelItem(row - 1);
    lvAvailableItems->setCurrentItem(item);
    scrollChargeIntoView(*lvAvailableItems, item);
}

void frmPOSSales::lvAvailableItems_Click()
{
    if (packageLinkLive() && POSParameter() && POSParameter()->PastelInvDetails())
        ShowInventoryDetails();
    // The last price shown belongs to the charge looked up before, so it is cleared when another
    // one is clicked.
    lblLastPriceDesc->clear();
    lblLastPrice->clear();
    lblLastDate->clear();
}

void frmPOSSales::lvAvailableItems_DblClick() { btnForward_Click(); }

void frmPOSSales::btnForward_Click() { StartQuantityEntry(Currency::fromInt(1)); }

// Common start for the arrow button, a double-click and a scan. With quick scan on, the charge
// goes straight into the sale; otherwise the quantity frame opens over the disabled sale, and
// btnQtyCancel_Click later undoes both that and the change to Esc.
void frmPOSSales::StartQuantityEntry(Currency quantity)
{
    if (!HasSelectedRow(*lvAvailableItems))
        return;
    // Filled even when the frame will not be shown, because AddSelectedCharges reads the quantity
    // from this box. A quantity of 1 becomes 1.0000, the six characters the box allows.
    txtItemQty->setText(vbFormat(Variant(quantity), u"0.0000"_s));
    if (POSParameter() && POSParameter()->QuickScan()) {
        btnQtyAccept_Click();
        return;
    }
    m_closeIsCancel = false;
    FrameSales->setEnabled(false);
    CentreQuantityFrame();
    FrameQty->show();
    FrameQty->raise();
    const int row = selectedChargeRow();
    // A charge that demands a serial number has its quantity locked along with the arrows, so the
    // focus goes to Accept instead of the box.
    const bool serial = row > 0 && m_charges.row(row).forcesSerialNumber();
    txtItemQty->setLocked(serial);
    udItemQty->setEnabled(!serial);
    if (serial)
        btnQtyAccept->setFocus();
    else
        txtItemQty->setFocus();
}

// ---- Sale lines ----

void frmPOSSales::refreshTotals()
{
    // The order matters: setting the amount due also refreshes the change, and CanAcceptSale reads
    // the text of the due box, so Accept is worked out last.
    txtPaymentDue->setText(vbFormat(Variant(CalculatePaymentDue()), u"#0.00"_s));
    txtServiceChargeDue->setText(vbFormat(Variant(CalculateServiceChargeDue()), u"#0.00"_s));
    btnAccept->setEnabled(CanAcceptSale());
}

Currency frmPOSSales::CalculateServiceChargeDue() const { return m_lines.CalculateServiceChargeDue(overallPercentage()); }

void frmPOSSales::AddSelectedCharges()
{
    // The boxes are read again for each charge: only the first gets the line discount.
    for (int i = 0; i < lvAvailableItems->topLevelItemCount(); ++i) {
        if (!lvAvailableItems->topLevelItem(i)->isSelected())
            continue;
        const Currency quantity = amountOf(txtItemQty->text()).value_or(Currency());
        const Currency perc = DiscountPercentage(txtItemDiscount->text(), txtItemDiscountPart->text()).value_or(Currency());
        // List items count from 0 and charge rows from 1. The two keep step because showCharges
        // builds the list in the order of m_charges.
        m_lines.AddSaleLine(m_charges.row(i + 1), quantity, perc);
        txtItemDiscount->setText(u"0"_s);
        txtItemDiscountPart->setText(u"0"_s);
    }
}

// Adds the charges and then either ends the entry or goes on to the serial number. The lines and
// totals are redrawn after an error too, since charges added before the failing one stay in the
// sale.
void frmPOSSales::btnQtyAccept_Click()
{
    try {
        AddSelectedCharges();
    } catch (const std::exception& e) {
        message(errorText(e), ui::vbCritical);
    }
    showLines();
    refreshTotals();
    const int row = selectedChargeRow();
    if (row > 0 && m_charges.row(row).forcesSerialNumber() && m_lines.count() > 0) {
        // showLines has just dropped the current line, and btnRemark_Click works on the current
        // one. Selecting the last line points the remark frame at the charge that was added last.
        lvSelectedItems->setCurrentItem(lvSelectedItems->topLevelItem(m_lines.count() - 1));
        FrameQty->hide();
        btnRemark_Click();
        return;
    }
    btnQtyCancel_Click();
}

// Common end of an entry, called after accepting and after the remark frame as well as on Cancel.
// It removes no lines: it gives the sale back, restores Esc and returns the focus to the search
// box or the charge list.
void frmPOSSales::btnQtyCancel_Click()
{
    m_closeIsCancel = true;
    FrameSales->setEnabled(true);
    FrameQty->hide();
    if (cboSearch->currentIndex() == ChargeList::BarcodeKind && txtSearch->isEnabled())
        txtSearch->setFocus();
    else if (lvAvailableItems->isEnabled())
        lvAvailableItems->setFocus();
}

void frmPOSSales::btnRemark_Click()
{
    if (m_lines.count() == 0) {
        btnRemark->hide();
        return;
    }
    // With no current line the frame opens on the first one.
    const int line = std::max(1, selectedLine());
    const SaleLine& l = m_lines.lines().at(line - 1);
    frameRemarkSerial->adjustSize();
    frameRemarkSerial->move((width() - frameRemarkSerial->width()) / 2, (height() - frameRemarkSerial->height()) / 2);
    frameRemarkSerial->show();
    frameRemarkSerial->raise();
    FrameSales->setEnabled(false);
    lblRSDescription->setText(l.code + u" - "_s + l.description);
    txtRemarkSerial->setText(l.remark);
    txtRemarkSerial->selectAll();
    txtRemarkSerial->setFocus();
}

void frmPOSSales::btnRemarkSerialAccept_Click()
{
    frameRemarkSerial->hide();
    btnRemark->hide();
    FrameSales->setEnabled(true);
    // Has to be read before showLines, which rebuilds the list and loses the current line.
    const int line = selectedLine();
    if (line > 0)
        m_lines.lines()[line - 1].remark = txtRemarkSerial->text();
    showLines();
    btnQtyCancel_Click();
}

// The typed text is dropped and the line keeps the remark it had. A line that still lacks its
// serial number stays in the sale, and SerialNumberMissing is asked about it when the sale is
// accepted.
void frmPOSSales::btnRemarkSerialCancel_Click()
{
    frameRemarkSerial->hide();
    btnRemark->hide();
    FrameSales->setEnabled(true);
    btnQtyCancel_Click();
}

void frmPOSSales::lvSelectedItems_DblClick()
{
    const int line = selectedLine();
    // The amount of a line may be edited when the options allow it; otherwise a double-click or
    // Return on the line does nothing.
    if (!POSParameter() || !POSParameter()->LineAmountChange() || line == 0)
        return;
    ShowLineAmountBox(static_cast<std::int16_t>(line));
}

void frmPOSSales::ShowLineAmountBox(std::int16_t line)
{
    QTreeWidgetItem* item = lvSelectedItems->topLevelItem(line - 1);
    const QRect rect = lvSelectedItems->visualItemRect(item);
    // The editor covers the price cell exactly: column 3 at the line's own height. It is placed
    // for this moment and does not follow later scrolling.
    txtInclAmount->setGeometry(lvSelectedItems->header()->sectionViewportPosition(3), rect.top(),
                               lvSelectedItems->columnWidth(3), rect.height());
    txtInclAmount->setText(m_lines.lines().at(line - 1).priceIncl);
    txtInclAmount->show();
    txtInclAmount->raise();
    txtInclAmount->setFocus();
}

// Applies the edited price. False means the text is no amount and the editor stays open; true
// means the editor has closed, even when SetLineAmount failed, in which case the message appears
// and the redraw shows the price the line still has.
bool frmPOSSales::txtInclAmount_KeyDown()
{
    if (!ValidateAmountBox(*txtInclAmount))
        return false;
    const int line = selectedLine();
    if (line > 0) {
        try {
            m_lines.SetLineAmount(line, amountOf(txtInclAmount->text()).value_or(Currency()));
        } catch (const std::exception& e) {
            message(errorText(e), ui::vbCritical);
        }
    }
    txtInclAmount->hide();
    showLines();
    // Puts the current line back after the rebuild, so a following Delete or Return acts on the
    // line just edited.
    if (line > 0)
        lvSelectedItems->setCurrentItem(lvSelectedItems->topLevelItem(line - 1));
    refreshTotals();
    return true;
}

void frmPOSSales::btnSearchLineCostCode_Click()
{
    const int line = selectedLine();
    if (line == 0)
        return;
    frmSelectAgent list(this);
    list.Form_Load();
    list.ItemType = u"CostCode"_s;
    list.ShowModal();
    m_lines.lines()[line - 1].costCode = list.Code;
    showLines();
}

// Looks from the bottom up and stops at the first match, so one call removes one line. The index
// is turned into a line number from 1 for RemoveLine.
void frmPOSSales::RemoveSelectedLine()
{
    const QList<QTreeWidgetItem*> selected = lvSelectedItems->selectedItems();
    for (int i = lvSelectedItems->topLevelItemCount() - 1; i >= 0; --i) {
        if (selected.contains(lvSelectedItems->topLevelItem(i))) {
            m_lines.RemoveLine(i + 1);
            return;
        }
    }
}

void frmPOSSales::btnBack_Click()
{
    RemoveSelectedLine();
    showLines();
    refreshTotals();
    // The two buttons were placed against a row that has moved or gone, so they are hidden until
    // another line is clicked.
    btnRemark->hide();
    btnSearchLineCostCode->hide();
}

void frmPOSSales::btnRemarks_Click()
{
    // The same button closes the remarks again. The text stays in its box and is read from there
    // when the sale is printed.
    if (frameRemarks->isVisible()) {
        frameRemarks->hide();
        return;
    }
    frameRemarks->resize(320, 180);
    frameRemarks->move(width() - frameRemarks->width() - 20, 60);
    frameRemarks->show();
    frameRemarks->raise();
    txtRemarks->setFocus();
}

void frmPOSSales::btnCloseRemarks_Click() { frameRemarks->hide(); }

// ---- Totals, tender, customer and sales code ----

Currency frmPOSSales::CalculatePaymentDue() const
{
    try {
        // The qb:: prefix is needed: inside the class the plain name means this member, which
        // takes no arguments, and not the function that does the sum.
        return qb::CalculatePaymentDue(m_lines, {.overallPerc = overallPercentage(),
                                                 .serviceChargePerc = ServiceCharge(),
                                                 .applyServiceCharge = chkApplyServiceCharge->isChecked(),
                                                 .ghanaVat = Parameters() && Parameters()->UseGhanaVAT()});
    } catch (const std::exception&) {
        // A total that cannot be worked out counts as zero, so the caller always has an amount to
        // show.
        return Currency();
    }
}

// The overall discount is not stored in the lines; it is read from its boxes each time. A change
// therefore needs new totals but no redraw of the line list.
void frmPOSSales::txtDiscount_Change()
{
    txtPaymentDue->setText(vbFormat(Variant(CalculatePaymentDue()), u"#0.00"_s));
    if (serviceChargeOn() && chkApplyServiceCharge->isChecked())
        txtServiceChargeDue->setText(vbFormat(Variant(CalculateServiceChargeDue()), u"#0.00"_s));
    btnAccept->setEnabled(CanAcceptSale());
}

void frmPOSSales::chkApplyServiceCharge_Click()
{
    if (!serviceChargeOn())
        return;
    if (chkApplyServiceCharge->isChecked()) {
        txtServiceChargeDue->setText(vbFormat(Variant(CalculateServiceChargeDue()), u"#0.00"_s));
        // The tick drives the totals on screen, while this shared switch is what btnAccept_Click
        // looks at before it adds service charge lines. The two have to change together.
        ServiceChargeSwitch() = true;
    } else {
        txtServiceChargeDue->setText(u"0.00"_s);
        ServiceChargeSwitch() = false;
    }
    txtPaymentDue->setText(vbFormat(Variant(CalculatePaymentDue()), u"#0.00"_s));
}

// Starts from the fields common to the tills and then adjusts them for a sale. On account, the
// customer comes from the browser, so the code and name are locked and the received, change and
// customer detail fields are hidden. For the other tenders these return, with the description set
// back to Cash Customer and open for typing.
void frmPOSSales::showTenderFields(Tender t)
{
    const bool account = t == Tender::Account;
    ShowTenderFields(t, {lblPaymentNumber1, txtPaymentNumber1, lblPaymentNumber2, cboCreditCardType, cboBankType});
    txtPaymentNumber1->setLocked(account);
    btnBrowse->setVisible(account);
    txtPaymentNumber2->setVisible(account);
    txtPaymentNumber2->setLocked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPaymentReceived, txtPaymentReceived, lblOvertype,
                                                      btnCustAdditional, lblChange, txtChange, txtCustomerDescription2})
        w->setVisible(!account);
    if (!account) {
        txtCustomerDescription2->setLocked(false);
        txtCustomerDescription2->setText(u"Cash Customer"_s);
    }
    txtPaymentReceived->setText(SaleTender::ReceivedOnChoosing(t, txtPaymentDue->text()));
}

void frmPOSSales::cboPaymentType_Click()
{
    lblCBET->setText(u"0"_s);
    lblCBAccount->clear();
    lblCBDescription->clear();
    ShowReservationSearch(false);
    // Locked before showTenderFields, which unlocks it again for tenders other than account. The
    // other way round it would stay locked for a cash customer.
    txtCustomerDescription2->setLocked(true);
    const Tender t = tender();
    showTenderFields(t);
    if (PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface())
        ShowDefaultCashbookEntryType(t);
    // Numbers typed for the previous tender are dropped, since the same box holds a customer code
    // for an account sale. Accept is worked out after this because it depends on that box.
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cboCreditCardType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
    btnAccept->setEnabled(CanAcceptSale());
}

// Proposes the cashbook entry type that the branch has set for this tender; btnCBETSelect_Click
// lets the user pick another, except on account. If its texts cannot be read, the number stays in
// place and is the one the sale is saved with.
void frmPOSSales::ShowDefaultCashbookEntryType(Tender t)
{
    btnCBETSelect->setEnabled(t != Tender::Account);
    const std::int16_t entryType = SaleTender::DefaultCashbookEntryType(t, CurrentBranchDetails());
    lblCBET->setText(QString::number(entryType));
    try {
        const CashbookEntryTexts texts = SaleTender::CashbookEntryTypeTexts(entryType);
        lblCBDescription->setText(texts.description);
        lblCBAccount->setText(texts.account);
    } catch (const std::exception& e) {
        message(errorText(e), ui::vbCritical);
    }
}

void frmPOSSales::btnCBETSelect_Click()
{
    // Leaving the picker without a choice gives no value, so the entry type already shown stays.
    if (const std::optional<CashbookEntryChoice> chosen = PickReceiptCashbookEntryType(this)) {
        lblCBET->setText(chosen->code);
        lblCBAccount->setText(chosen->account);
        lblCBDescription->setText(chosen->description);
    }
}

void frmPOSSales::UpdateChange()
{
    // When the two texts give no change to work out, the box keeps what it shows.
    if (const auto change = SaleTender::UpdateChange(txtPaymentDue->text(), txtPaymentReceived->text()))
        txtChange->setText(*change);
}

void frmPOSSales::txtPaymentReceived_Change()
{
    UpdateChange();
    btnAccept->setEnabled(CanAcceptSale());
}

// Decides whether Accept is available, from the texts on screen rather than from the line amounts,
// so the boxes have to be up to date before it is called. It is not a silent test: it can show the
// sales code message or a lookup error.
bool frmPOSSales::CanAcceptSale()
{
    const bool required = POSParameter() && POSParameter()->AgentCode();
    bool exists = false;
    // The lookup is made when a sales code is required and the sale has lines, so an empty sale
    // does not search for one each time a box changes. A lookup that fails counts as a code that
    // does not exist.
    if (required && m_lines.count() > 0) {
        try {
            exists = SaleTender::SalesCodeExists(txtAgentCode->text());
        } catch (const std::exception& e) {
            message(errorText(e), ui::vbCritical);
        }
    }
    const auto answer = SaleTender::CanAcceptSale({.lineCount = m_lines.count(),
                                                   .tender = tender(),
                                                   .paymentDue = txtPaymentDue->text(),
                                                   .paymentReceived = txtPaymentReceived->text(),
                                                   .customerCode = txtPaymentNumber1->text(),
                                                   .salesCodeRequired = required,
                                                   .salesCodeExists = exists});
    if (answer.salesCodeMissing)
        ui::prompts().msgBox(SaleTender::SalesCodeRequiredMessage(), ui::vbOKOnly, Title);
    return answer.accept;
}

// Picks the customer for an account sale. What belonged to the previous customer, such as the
// price matrix keys, the last price and the reservation number, is cleared before the browser
// opens, so none of it can be mixed with the new choice.
void frmPOSSales::btnBrowse_Click()
{
    txtSearchNumber2->clear();
    txtCustomerDescription2->clear();
    txtCustomerDescription2->setLocked(true);
    lblLastPriceDesc->clear();
    lblLastPrice->clear();
    lblLastDate->clear();
    mstrMatrixCustomerCode.clear();
    mstrMatrixCustomerCategory.clear();
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.EnableIsInactive = false;
    browser.FromPOS = true;
    show(browser);
    if (!browser.Number.isEmpty()) {
        if (browser.IsInactive) {
            message(SaleTender::InactiveCustomerMessage(), ui::vbInformation);
            return;
        }
        txtPaymentNumber1->setText(browser.Number);
        txtPaymentNumber2->setText(browser.Description);
        // The code and category feed the best-price callback set in Form_Load, so they govern the
        // lines added from here on.
        mstrMatrixCustomerCode = browser.Number;
        try {
            // If the category cannot be read, the error is shown and the customer stays chosen
            // with an empty category.
            mstrMatrixCustomerCategory = GetCustomerCategory(browser.Number);
        } catch (const std::exception& e) {
            message(errorText(e), ui::vbCritical);
        }
    }
    btnAccept->setEnabled(CanAcceptSale());
}

void frmPOSSales::btnCustAdditional_Click()
{
    frameCustAdditional->adjustSize();
    frameCustAdditional->move(512, (height() - frameCustAdditional->height()) / 2);
    frameCustAdditional->show();
    frameCustAdditional->raise();
    // The details start from the name shown on the sale, and accepting them writes the name back.
    // The address and tax reference stay in their own boxes, where documentTexts reads them.
    txtCustCompany->setText(txtCustomerDescription2->text());
    if (txtCustCompany->isEnabled())
        txtCustCompany->setFocus();
}

void frmPOSSales::btnCustAdditionalAccept_Click()
{
    frameCustAdditional->hide();
    txtCustomerDescription2->setText(txtCustCompany->text());
}

void frmPOSSales::btnCustAdditionalCancel_Click() { frameCustAdditional->hide(); }

void frmPOSSales::txtAgentCode_Change() { btnAccept->setEnabled(CanAcceptSale()); }

void frmPOSSales::btnCostCodeZoom_Click()
{
    frmSelectAgent list(this);
    list.Form_Load();
    list.ItemType = u"SalesMan"_s;
    list.ShowModal();
    if (!list.Code.isEmpty()) {
        txtAgentCode->setText(list.Code);
        // Filling the box from code does not count as typing, so the handler is called to work out
        // Accept with the new code.
        txtAgentCode_Change();
    }
}

void frmPOSSales::btnHeaderCostCode_Click()
{
    frmSelectAgent list(this);
    list.Form_Load();
    list.ItemType = u"CostCode"_s;
    list.ShowModal();
    if (!list.Code.isEmpty())
        txtHeaderCostCode->setText(list.Code);
}

// ---- Completing the sale, the slip and the reprint ----

SaleSlip frmPOSSales::saleSlip() const
{
    // The slip asks for a charge's own rate through this callback. It loads the rate by code on
    // each call, so it gives the rate as stored now, not the price on the line.
    SaleSlip slip(m_lines, overallPercentage(), [](const QString& code) {
        clsRate rate;
        rate.LoadFromId(code);
        return rate.RateIncl();
    });
    slip.setServiceCharge(Parameters() ? Parameters()->ServiceChargeCode() : QString(), ServiceCharge());
    return slip;
}

// Copies the texts straight from the boxes each time. A reprint therefore relies on
// freezeCompletedSale having left them untouched since the sale was saved.
SaleDocumentTexts frmPOSSales::documentTexts() const
{
    SaleDocumentTexts t;
    t.tender = tender();
    t.paymentTypeText = cboPaymentType->currentText();
    t.cashbookDescription = lblCBDescription->text();
    t.paymentNumber1 = txtPaymentNumber1->text();
    t.paymentNumber2 = txtPaymentNumber2->text();
    t.creditCardType = cboCreditCardType->currentText();
    t.bankType = cboBankType->currentText();
    t.customerDescription = txtCustomerDescription2->text();
    for (int i = 0; i < 5; ++i)
        t.custAddress[i] = txtCustAddress[i]->text();
    t.custTaxCode = txtCustTaxCode->text();
    t.paymentDue = txtPaymentDue->text();
    t.paymentReceived = txtPaymentReceived->text();
    t.change = txtChange->text();
    t.orderNumber = txtOrderNumber->text();
    t.remarks = txtRemarks->toPlainText();
    t.shiftNumber = CurrentShiftNumber();
    return t;
}

// Prints on the slip printer or as an A4 invoice, as the options say, for a new sale and for a
// reprint. It uses the numbers kept from the last save, so it must not run before a sale has been
// saved.
void frmPOSSales::printDocuments(bool reprint)
{
    const bool account = tender() == Tender::Account;
    const SaleSlip slip = saleSlip();
    const SaleDocumentTexts texts = documentTexts();
    const std::int16_t copies = SaleSlip::Copies(account, reprint);
    // A printing fault neither undoes nor reports anything: the sale stays saved.
    try {
        if (POSParameter() && POSParameter()->POSToSlipPrinter()) {
            // The slip is sent once for each copy, while the invoice below is sent once with the
            // number of copies passed along.
            for (int i = 0; i < copies; ++i)
                slip.PrintSaleSlip(texts, SaleSlip::SlipNumber(account, mstrLastInvoiceNum, mstrLastDocumentNum),
                                   cboPOSPrinter->currentText());
            return;
        }
        const auto& print = POSConsolidatedInvoicePrinter();
        if (print)
            print(slip.InvoiceParameters(texts, mstrLastInvoiceNum, mstrLastDocumentNum, mlngLastTransactionId),
                  cboReportPrinter->currentText(), copies);
    } catch (const std::exception&) {
    }
}

// Checks, locks, saves, prints and freezes the sale, in that order. The checks for order number,
// credit and serial numbers come before the lock, so other tills are not kept waiting while the
// user answers questions. An early return during the checks leaves the sale open for correction.
void frmPOSSales::btnAccept_Click()
{
    // The messages shown on the way let events run, so a second press could arrive while a save is
    // in progress; it is ignored.
    if (m_saving)
        return;
    const Tender t = tender();
    try {
        if (GetCustomerOrderNumberRequired(txtPaymentNumber1->text()) && txtOrderNumber->text().isEmpty()) {
            message(u"Order Number Required."_s, ui::vbInformation);
            return;
        }
        if (t == Tender::Account) {
            const QString code = txtPaymentNumber1->text();
            // What the customer owes is the booked balance plus what has not been invoiced yet, so
            // open work counts against the limit as well.
            const Currency owed = GetCustomerBalance(code) + GetCustomerUninvoicedTotal(code);
            const auto rs = OpenCompanyRecordset(u"SELECT CreditLimit FROM CustomerMaster WHERE Number = ?"_s,
                                                 {Variant(code)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            const Currency limit = rs->eof() ? Currency() : NzTyped(rs->value(u"CreditLimit"_s), u"INTEGER"_s).toCurrency();
            rs->close();
            const Currency due = amountOf(txtPaymentDue->text()).value_or(Currency());
            const bool overrideOn = Parameters() && Parameters()->AllowChangeCashToAccount();
            // The question shows the room left before this sale: a limit of 1000 with 800 owed
            // gives 200. After a Yes a supervisor still has to sign in; without that the sale is
            // not saved.
            if (SaleCompletion::CreditLimitExceeded(limit, owed, due, overrideOn)) {
                if (ui::prompts().msgBox(SaleCompletion::CreditLimitQuestion(limit - owed),
                                         ui::vbYesNo | ui::vbExclamation, Title) != ui::vbYes)
                    return;
                if (!clsUser::AuthoriseSupervisor(clsUser::signInDialog())) {
                    message(u"Invalid supervisor password."_s, ui::vbOKOnly);
                    return;
                }
            }
        }
    } catch (const std::exception& e) {
        message(errorText(e), ui::vbCritical);
        return;
    }
    const QString missing = SaleCompletion::SerialNumberMissing(m_lines);
    if (!missing.isEmpty()) {
        message(missing, ui::vbExclamation);
        return;
    }
    btnAccept->setEnabled(false);
    if (const auto received = amountOf(txtPaymentReceived->text()))
        txtPaymentReceived->setText(received->toFixed(2));
    // Rewriting the received amount above raises its change handler, and that can switch Accept on
    // again. So it is switched off a second time.
    btnAccept->setEnabled(false);

    const clsUser* user = CurrentUser().get();
    const std::int32_t userId = user ? user->Id() : 0;
    m_saving = true;
    SavedSale saved;
    {
        // The lock lives in this block, so it is held over the save and let go before printing and
        // the change message, which may take their time.
        std::unique_ptr<InvoiceLockHold> lock;
        try {
            lock = std::make_unique<InvoiceLockHold>(userId);
        } catch (const std::exception& e) {
            m_saving = false;
            message(errorText(e), ui::vbCritical);
            btnAccept->setEnabled(true);
            return;
        }
        // Another user holds the lock. Their name is looked up for the message, and a failed
        // lookup leaves the name empty without hiding the message itself.
        if (!lock->held()) {
            QString holder;
            try {
                holder = GetUserNameById(lock->holder());
            } catch (const std::exception&) {
            }
            m_saving = false;
            POSMessageBox(SaleCompletion::LockedMessage(holder), 1, 0);
            btnAccept->setEnabled(true);
            return;
        }
        const std::shared_ptr<clsParameters> p = Parameters();
        SaleCompletion completion(m_lines, {.serviceChargePerc = ServiceCharge(),
                                            .serviceChargeCode = p ? p->ServiceChargeCode() : QString(),
                                            .costCodePerLine = costCodePerLine(),
                                            .costCodePerDocument = POSParameter() && POSParameter()->CostCodeStatus() == 1,
                                            .salesCodeOption = POSParameter() && POSParameter()->AgentCode()});
        // Remembers how many lines the user entered, because the service charge is appended to the
        // same list.
        const int linesBefore = m_lines.count();
        SaleDocumentInput in;
        try {
            if (serviceChargeOn() && ServiceChargeSwitch())
                completion.AddServiceChargeLines(amountOf(txtServiceChargeDue->text()).value_or(Currency()),
                                                 amountOf(txtPaymentDue->text()).value_or(Currency()),
                                                 p && p->UseGhanaVAT());
            // Worked out after the service charge lines are in, so it is based on the lines as
            // they are about to be saved.
            mcurLastDiscountPerc = saleSlip().CalculateDiscountIncluded().percentage;
            if (t == Tender::Account) {
                mblnCorporateCustomer = GetCustomerIsCorporate(txtPaymentNumber1->text());
                // A corporate account sale at such a branch may go to the invoice user's shift.
                // The shared shift number is replaced before it is copied into the input below, so
                // both the save and the printed texts carry the resolved shift.
                if (UserBranchIsInvoiceUser() && mblnCorporateCustomer) {
                    const auto shift =
                        SaleCompletion::ResolveInvoiceUserShift(CurrentShiftNumber(), GetOpenInvoiceUserShift());
                    if (!shift.message.isEmpty())
                        message(shift.message, ui::vbInformation);
                    CurrentShiftNumber() = shift.shiftNumber;
                }
            }
            in.tender = t;
            in.paymentDue = txtPaymentDue->text();
            in.change = txtChange->text();
            in.orderNumber = txtOrderNumber->text();
            in.paymentNumber1 = txtPaymentNumber1->text();
            in.creditCardType = cboCreditCardType->currentText();
            in.bankType = cboBankType->currentText();
            in.cbEntryType = static_cast<std::int16_t>(lblCBET->text().toInt());
            in.overallPerc = overallPercentage();
            in.discountPerc = mcurLastDiscountPerc;
            in.agentCode = txtAgentCode->text();
            in.headerCostCode = txtHeaderCostCode->text();
            in.shiftNumber = CurrentShiftNumber();
            in.matrixCustomerCode = mstrMatrixCustomerCode;
            saved = completion.SaveSaleTransaction(in);
        } catch (const std::exception& e) {
            while (m_lines.count() > linesBefore)
                m_lines.RemoveLine(m_lines.count());
            // Released before the message, which waits for the user; otherwise the other tills
            // would wait too.
            lock->release();
            m_saving = false;
            message(errorText(e), ui::vbCritical);
            btnAccept->setEnabled(true);
            return;
        }
    }
    m_saving = false;
    // Kept in the window because printDocuments reads them now and again for each reprint.
    mstrLastDocumentNum = saved.documentNum;
    mstrLastInvoiceNum = saved.invoiceNum;
    mlngLastTransactionId = saved.transactionId;
    // Redraws the list so the service charge lines added during the save are seen on the finished
    // sale.
    showLines();

    // The sale is already saved, so a failure here must not make it look as if it were not.
    try {
        if (user)
            user->Kick();
    } catch (const std::exception&) {
    }
    printDocuments(false);
    if (!POSFromContract)
        message(u"Customer change : "_s + txtChange->text(), ui::vbInformation);
    freezeCompletedSale();
    // A sale opened from a contract shows no change message and is hidden, not closed, so
    // Form_Unload does not run here.
    if (POSFromContract)
        hide();
}

// Locks the entry frames but leaves their contents, because a reprint reads them again. The shared
// service charge switch goes off with the finished sale; btnNew_Click sets it for the next.
void frmPOSSales::freezeCompletedSale()
{
    for (QWidget* w : std::initializer_list<QWidget*>{frameSelectedItem, frameSearch, framePayment})
        w->setEnabled(false);
    btnReprintReceipt->setEnabled(true);
    btnBack->hide();
    btnForward->hide();
    btnAccept->setEnabled(false);
    ServiceChargeSwitch() = false;
}

void frmPOSSales::btnReprintReceipt_Click() { printDocuments(true); }

// ---- The stock panel ----

void frmPOSSales::ShowInventoryDetails()
{
    // Uses the selected charge. If there is a current item that is not selected, the first charge
    // is taken; without a current item nothing is shown.
    const int row = selectedChargeRow() > 0 ? selectedChargeRow() : (lvAvailableItems->currentItem() ? 1 : 0);
    if (row == 0)
        return;
    const ChargeRow& charge = m_charges.row(row);
    // The charge has to be set first, as the lookup that follows takes no arguments and works on
    // the one selected here.
    m_inventory.SelectCharge(charge.text(ChargeRow::Code), charge.text(ChargeRow::Description),
                             charge.text(ChargeRow::PastelCode));
    try {
        m_inventory.ShowInventoryDetails();
    } catch (const std::exception& e) {
        message(errorText(e), ui::vbCritical);
        return;
    }
    txtOnHand->setText(m_inventory.OnHand());
    txtOnOrder->setText(m_inventory.OnOrder());
    txtSold->setText(m_inventory.Sold());
    txtBalance->setText(m_inventory.Balance());
    // The order figures are filled along with the others even while their frame is hidden, so
    // btnOrders_Click can open it without another lookup.
    txtOnSalesOrder->setText(m_inventory.Stock().OnSalesOrder());
    txtOnPurchaseOrder->setText(m_inventory.Stock().OnPurchaseOrder());
}

// Copies the summary held by m_inventory into the grid, cell by cell. setItem hands each cell to
// the table, which deletes the one it replaces, so the grid can be refilled without clearing it
// first.
void frmPOSSales::FillStoreSummary()
{
    const StoreStockSummary& s = m_inventory.Stock();
    fgStoreSummary->setColumnCount(StoreStockSummary::GridColumns);
    fgStoreSummary->setRowCount(s.GridRows());
    fgStoreSummary->horizontalHeader()->hide();
    fgStoreSummary->verticalHeader()->hide();
    fgStoreSummary->setColumnWidth(0, StoreStockSummary::FirstColumnWidth / 15);
    for (int r = 0; r < s.GridRows(); ++r) {
        for (int c = 0; c < StoreStockSummary::GridColumns; ++c) {
            auto* cell = new QTableWidgetItem(s.GridText(r, c));
            const auto style = s.GridCellStyle(r, c);
            QFont f = cell->font();
            f.setBold(style.bold);
            cell->setFont(f);
            cell->setTextAlignment(style.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
            fgStoreSummary->setItem(r, c, cell);
        }
    }
    lblItem->setText(s.ItemCaption());
}

// m_inventory keeps track of whether the panel is open, so the same button opens and closes it. On
// an error the frame is left as it was.
void frmPOSSales::btnSummary_Click()
{
    try {
        m_inventory.btnSummary_Click();
    } catch (const std::exception& e) {
        message(errorText(e), ui::vbCritical);
        return;
    }
    if (!m_inventory.Stock().StorePanelVisible()) {
        FrameStore->hide();
        return;
    }
    FillStoreSummary();
    FrameStore->resize(520, 220);
    // The button sits inside nested frames, so its position is first mapped to the window. The
    // frame ends 4 pixels above it: with the button at 600 and a height of 220, the top is 600 -
    // 220 - 4 = 376.
    FrameStore->move(frameSearch->x() + 3, btnSummary->mapTo(this, QPoint(0, 0)).y() - FrameStore->height() - 4);
    FrameStore->show();
    FrameStore->raise();
}

void frmPOSSales::btnOrders_Click()
{
    m_inventory.ToggleOrdersFrame();
    if (!m_inventory.Stock().OrdersPanelVisible()) {
        FrameOrders->hide();
        return;
    }
    FrameOrders->adjustSize();
    const QPoint at = btnOrders->mapTo(this, QPoint(0, 0));
    // Placed to the upper left of the button but never beyond the window's left edge: a button at
    // 100 and a frame 240 wide would give -140, which becomes 0.
    FrameOrders->move(std::max(0, at.x() - FrameOrders->width()), at.y() - FrameOrders->height());
    FrameOrders->show();
    FrameOrders->raise();
}

// Looks up the last price of the selected charge, for this store or for all stores as ticked. The
// customer is whatever stands in the payment number box at that moment. Clicking the tick box also
// comes here, so the price shown follows it at once.
void frmPOSSales::btnLastPrice_Click()
{
    const int row = selectedChargeRow();
    if (row == 0)
        return;
    const ChargeRow& charge = m_charges.row(row);
    m_inventory.SelectCharge(charge.text(ChargeRow::Code), charge.text(ChargeRow::Description),
                             charge.text(ChargeRow::PastelCode));
    try {
        const auto last = m_inventory.ShowLastPrice(txtPaymentNumber1->text(), chkLastStorePrice->isChecked());
        lblLastPrice->setText(last.price);
        lblLastPriceDesc->setText(last.description);
        lblLastDate->setText(last.date);
    } catch (const std::exception& e) {
        message(errorText(e), ui::vbCritical);
    }
}

} // namespace qb
