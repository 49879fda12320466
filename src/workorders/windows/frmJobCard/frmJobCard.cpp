/*
 * Builds the job card window and takes it from opening to closing. setWorkOrder must come first,
 * because Form_Load and Form_Activate use the work order and the m_save it sets. Form_Load fills
 * the combo boxes; Form_Activate, queued by the first show, loads the charges, clears the entry
 * and lets applyMode load the stored lines and set the buttons. The data lives in m_search,
 * m_lines and m_stock, and the lists are redrawn from them. Closing by button, title bar or Esc
 * sets CancelTrans, which the opener returns.
 */
#include "workorders/windows/frmJobCard/frmJobCard.h"

#include "controls/NamedControls.h"
#include "contracts/ContractPrintChoices.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/AccountingWorkstation.h"
#include "core/clsRate.h"
#include "core/modGeneral/Workstation.h"
#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "controls/frmSelectAgent.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/collWorkOrderLines.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

using controls::named;

// The parent owns the box, so the member pointers are plain references that the window does not
// delete.
TextBox* box(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* b = named(new TextBox(parent), name);
    b->setText(text);
    return b;
}

QGroupBox* group(QWidget* parent, const QString& name, const QString& title = {})
{
    return named(new QGroupBox(title, parent), name);
}

// Text of a stored amount without trailing zeros, as the lines list keeps it.
QString plain(Currency value) { return value.toString(); }

// Two fixed decimals, as amounts are shown: 12.5 becomes 12.50.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

void showError(const QString& message) { ui::prompts().msgBox(message, ui::vbCritical, Title); }

// A stored job card or quotation line as the lines list holds it, with its charge's description
// and flags.
template <class Qty, class TaxCode>
JobCardLine storedLine(const QString& code, Qty qty, Currency amount, TaxCode taxCode, Currency serviceCharge,
                       const QString& remark, const QString& costCode, Currency discountPerc, Currency customAmount)
{
    // The stored row is passed in without the description and the two flags, so the charge is read
    // for each line. An Error thrown here ends the loop of the loader that called it, whose catch
    // shows it. The quantity and tax code types are template parameters so that work order and
    // quotation rows can share this function.
    clsRate rate;
    rate.LoadFromId(code);
    JobCardLine line;
    line.qty = JobCardLines::QuantityText(qty);
    line.code = code;
    line.description = rate.Description();
    line.amount = money(amount);
    line.allowTax = rate.AllowTax() ? u"True"_s : u"False"_s;
    line.taxCode = QString::number(taxCode);
    line.serviceCharge = plain(serviceCharge);
    line.serviceChargeItem = rate.ServiceChargeItem() ? u"True"_s : u"False"_s;
    line.remark = remark;
    line.costCode = costCode;
    line.discountPerc = plain(discountPerc);
    line.customPrice = plain(customAmount);
    return line;
}

// The order must match the texts showLines puts into a row, since BuildLineListColumns goes by
// index: 8 is the remark.
const QStringList LineColumns = {u"Qty"_s,     u"Code"_s,          u"Description"_s, u"Amount"_s,
                                 u"AllowTax"_s, u"TaxCode"_s,      u"ServiceCharge"_s, u"ServiceChargeItem"_s,
                                 u"Remark"_s,  u"Cost Code"_s,     u"Discount %"_s,  u"Custom price"_s};

} // namespace

// Leaves the window without data; a work order is needed from Form_Load on.
frmJobCard::frmJobCard(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmJobCard"_s);
    setModal(true);
    setWindowTitle(u"Job Card"_s);
    buildControls();
}

frmJobCard::~frmJobCard() = default;

void frmJobCard::setWorkOrder(clsWorkOrder& workOrder)
{
    // The address is kept, not a copy, so the work order must outlive the window. A new
    // JobCardSave starts without the service charge that Form_Load gives it, so this belongs
    // before Form_Load.
    m_workOrder = &workOrder;
    m_save = std::make_unique<JobCardSave>(workOrder, m_lines);
}

// Creates the controls as children of the window or its frames, which own them, and connects their
// signals at the end, so the texts set while building call no handler.
void frmJobCard::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    // Holds the search, the lines, the discount and the completion row, so that disabling this one
    // frame locks them together while a quantity is entered.
    FrameSales = named(new QFrame(this), u"FrameSales"_s);
    auto* sales = new QGridLayout(FrameSales);
    sales->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FrameSales);

    frameSearch = group(FrameSales, u"frameSearch"_s);
    auto* search = new QGridLayout(frameSearch);
    search->addWidget(named(new QLabel(u"Search by :"_s, frameSearch), u"lblSearchBy"_s), 0, 0);
    cboSearch = named(new QComboBox(frameSearch), u"cboSearch"_s);
    search->addWidget(cboSearch, 0, 1);
    search->addWidget(named(new QLabel(u"Search for :"_s, frameSearch), u"lblSearchFor"_s), 1, 0);
    txtSearch = box(frameSearch, u"txtSearch"_s);
    search->addWidget(txtSearch, 1, 1);
    search->addWidget(named(new QLabel(u"Select Item(s) :"_s, frameSearch), u"lblSelectItems"_s), 2, 0, 1, 2);
    lvAvailableItems = named(new QTreeWidget(frameSearch), u"lvAvailableItems"_s);
    lvAvailableItems->setRootIsDecorated(false);
    // Several charges can be picked and added in one go with the same quantity and discount.
    lvAvailableItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvAvailableItems->setMinimumSize(420, 130);
    search->addWidget(lvAvailableItems, 3, 0, 1, 2);

    FramePastelInvDetails = group(frameSearch, u"FramePastelInvDetails"_s);
    auto* inv = new QGridLayout(FramePastelInvDetails);
    inv->addWidget(named(new QLabel(u"Pastel Inventory Details"_s, FramePastelInvDetails), u"lblInventory"_s), 0, 0, 1,
                   4);
    txtOnHand = box(FramePastelInvDetails, u"txtOnHand"_s);
    txtOnOrder = box(FramePastelInvDetails, u"txtOnOrder"_s);
    txtSold = box(FramePastelInvDetails, u"txtSold"_s);
    txtBalance = box(FramePastelInvDetails, u"txtBalance"_s);
    const struct {
        const char16_t* name;
        const char16_t* caption;
        TextBox* box;
    } figures[] = {{u"lblOnHand", u"On Hand:", txtOnHand},
                   {u"lblOnOrder", u"On Order:", txtOnOrder},
                   {u"lblSold", u"Sold:", txtSold},
                   {u"lblBalance", u"Balance:", txtBalance}};
    // Two figures a row: on hand and on order, sold and balance.
    int figure = 0;
    for (const auto& f : figures) {
        // The index gives the place: figures 0 to 3 go to rows 1, 1, 2, 2 and columns 0, 3, 0, 3,
        // with the box one column after its label. Row 0 holds the caption.
        const int row = 1 + figure / 2, column = (figure % 2) * 3;
        inv->addWidget(named(new QLabel(QString::fromUtf16(f.caption), FramePastelInvDetails),
                             QString::fromUtf16(f.name)),
                       row, column);
        f.box->setReadOnly(true);
        inv->addWidget(f.box, row, column + 1);
        ++figure;
    }
    btnOrders = named(new QPushButton(FramePastelInvDetails), u"btnOrders"_s);
    btnSummary = named(new QPushButton(FramePastelInvDetails), u"btnSummary"_s);
    btnSummary->setToolTip(u"Complete summary for the Item in all the Stores."_s);
    inv->addWidget(btnOrders, 1, 5);
    inv->addWidget(btnSummary, 2, 5);
    search->addWidget(FramePastelInvDetails, 4, 0, 1, 2);
    sales->addWidget(frameSearch, 0, 0, 2, 1);

    auto* moveButtons = new QVBoxLayout;
    btnForward = named(new QPushButton(FrameSales), u"btnForward"_s);
    btnBack = named(new QPushButton(FrameSales), u"btnBack"_s);
    btnForward->setIcon(Picture(u"Right"_s));
    btnBack->setIcon(Picture(u"Left"_s));
    moveButtons->addStretch();
    moveButtons->addWidget(btnForward);
    moveButtons->addWidget(btnBack);
    moveButtons->addStretch();
    sales->addLayout(moveButtons, 0, 1, 2, 1);

    frameSelectedItem = group(FrameSales, u"frameSelectedItem"_s);
    auto* selected = new QGridLayout(frameSelectedItem);
    selected->addWidget(named(new QLabel(u"Selected Item(s) :"_s, frameSelectedItem), u"lblSelectedItems"_s), 0, 0);
    lblMultiStore = named(new QLabel(u"Store:"_s, frameSelectedItem), u"lblMultiStore"_s);
    selected->addWidget(lblMultiStore, 0, 1);
    lvSelectedItems = named(new QTreeWidget(frameSelectedItem), u"lvSelectedItems"_s);
    lvSelectedItems->setRootIsDecorated(false);
    lvSelectedItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvSelectedItems->setMinimumSize(460, 160);
    selected->addWidget(lvSelectedItems, 1, 0, 1, 2);
    auto* editors = new QHBoxLayout;
    editors->addWidget(new QLabel(u"Amount :"_s, frameSelectedItem));
    txtInclAmount = box(frameSelectedItem, u"txtInclAmount"_s);
    editors->addWidget(txtInclAmount);
    editors->addWidget(new QLabel(u"Remark :"_s, frameSelectedItem));
    txtRemark = box(frameSelectedItem, u"txtRemark"_s);
    editors->addWidget(txtRemark);
    selected->addLayout(editors, 2, 0, 1, 2);
    lblPaymentDue = named(new QLabel(u"Job Card Total"_s, frameSelectedItem), u"lblPaymentDue"_s);
    txtPaymentDue = box(frameSelectedItem, u"txtPaymentDue"_s, u"0.00"_s);
    // showTotal writes it, and the invoicing run reads its total back from this text, so it must
    // not be typed into.
    txtPaymentDue->setReadOnly(true);
    txtPaymentDue->setAlignment(Qt::AlignRight);
    selected->addWidget(lblPaymentDue, 3, 0, Qt::AlignRight);
    selected->addWidget(txtPaymentDue, 3, 1);
    sales->addWidget(frameSelectedItem, 0, 2);

    frameDiscount = group(FrameSales, u"frameDiscount"_s);
    auto* discount = new QHBoxLayout(frameDiscount);
    discount->addWidget(named(new QLabel(u"Overall Discount :"_s, frameDiscount), u"lblDiscount"_s));
    txtDiscount = box(frameDiscount, u"txtDiscount"_s, u"0"_s);
    txtDiscountPart = box(frameDiscount, u"txtDiscountPart"_s, u"0"_s);
    txtDiscount->setMaximumWidth(50);
    txtDiscountPart->setMaximumWidth(40);
    discount->addWidget(txtDiscount);
    discount->addWidget(new QLabel(u"."_s, frameDiscount));
    discount->addWidget(txtDiscountPart);
    discount->addWidget(new QLabel(u"%"_s, frameDiscount));
    discount->addStretch();
    FrameAgentCode = group(frameDiscount, u"FrameAgentCode"_s);
    auto* agent = new QHBoxLayout(FrameAgentCode);
    agent->addWidget(named(new QLabel(u"Sales Code :"_s, FrameAgentCode), u"lblCostCode"_s));
    txtAgentCode = box(FrameAgentCode, u"txtAgentCode"_s);
    agent->addWidget(txtAgentCode);
    btnCostCodeZoom = named(new QPushButton(FrameAgentCode), u"btnCostCodeZoom"_s);
    agent->addWidget(btnCostCodeZoom);
    discount->addWidget(FrameAgentCode);
    sales->addWidget(frameDiscount, 1, 2);

    frameInOut = group(FrameSales, u"frameInOut"_s);
    auto* inOut = new QGridLayout(frameInOut);
    inOut->addWidget(named(new QLabel(u"Date Completed"_s, frameInOut), u"lblDepartureDate"_s), 0, 0);
    dpDateEnd = named(new QDateEdit(frameInOut), u"dpDateEnd"_s);
    inOut->addWidget(dpDateEnd, 0, 1);
    inOut->addWidget(named(new QLabel(u"Time Completed"_s, frameInOut), u"lblTimeDeparture"_s), 0, 2);
    dpTimeEnd = named(new QTimeEdit(frameInOut), u"dpTimeEnd"_s);
    inOut->addWidget(dpTimeEnd, 0, 3);
    inOut->addWidget(named(new QLabel(u"Service Interval"_s, frameInOut), u"lblServiceInterval"_s), 1, 0);
    txtServiceInterval = box(frameInOut, u"txtServiceInterval"_s, u"0"_s);
    inOut->addWidget(txtServiceInterval, 1, 1);
    inOut->addWidget(named(new QLabel(u"Unit"_s, frameInOut), u"lblUnitH"_s), 1, 2);
    cboUnit = named(new QComboBox(frameInOut), u"cboUnit"_s);
    inOut->addWidget(cboUnit, 1, 3);
    lblUnit = named(new QLabel(frameInOut), u"lblUnit"_s);
    inOut->addWidget(lblUnit, 1, 4);
    chkServiced = named(new QCheckBox(u"Serviced"_s, frameInOut), u"chkServiced"_s);
    inOut->addWidget(chkServiced, 1, 5);
    auto* hint = named(new QLabel(u"Change the Time Completed Once The Job is Completed. This Will Allow Invoicing."_s,
                                  frameInOut),
                       u"lblChangeTimeH"_s);
    hint->setWordWrap(true);
    inOut->addWidget(hint, 2, 0, 1, 5);
    btnUpdateJobCard = named(new QPushButton(u"Update Multiple Job Card"_s, frameInOut), u"btnUpdateJobCard"_s);
    inOut->addWidget(btnUpdateJobCard, 2, 5);
    inOut->setColumnStretch(1, 1);
    sales->addWidget(frameInOut, 2, 0, 1, 3);

    // Payments are taken in the work-order window; both panels stay hidden here.
    framePayment = group(FrameSales, u"framePayment"_s);
    // Hidden is not unused: Accept formats txtPaymentReceived and the invoicing reads txtChange,
    // so the boxes must exist.
    auto* payment = new QHBoxLayout(framePayment);
    lblPaymentReceived = named(new QLabel(u"Payment Received :"_s, framePayment), u"lblPaymentReceived"_s);
    payment->addWidget(lblPaymentReceived);
    txtPaymentReceived = box(framePayment, u"txtPaymentReceived"_s, u"0.00"_s);
    payment->addWidget(txtPaymentReceived);
    lblChange = named(new QLabel(u"Change :"_s, framePayment), u"lblChange"_s);
    payment->addWidget(lblChange);
    txtChange = box(framePayment, u"txtChange"_s, u"0.00"_s);
    payment->addWidget(txtChange);
    sales->addWidget(framePayment, 3, 0, 1, 3);

    framePaymentDetails = group(FrameSales, u"framePaymentDetails"_s);
    auto* details = new QGridLayout(framePaymentDetails);
    details->addWidget(new QLabel(u"Payment Type :"_s, framePaymentDetails), 0, 0);
    cboPaymentType = named(new QComboBox(framePaymentDetails), u"cboPaymentType"_s);
    details->addWidget(cboPaymentType, 0, 1);
    lblPaymentNumber1 = named(new QLabel(u"Payment Number 1 :"_s, framePaymentDetails), u"lblPaymentNumber1"_s);
    details->addWidget(lblPaymentNumber1, 1, 0);
    txtPaymentNumber1 = box(framePaymentDetails, u"txtPaymentNumber1"_s);
    details->addWidget(txtPaymentNumber1, 1, 1);
    btnBrowse = named(new QPushButton(framePaymentDetails), u"btnBrowse"_s);
    details->addWidget(btnBrowse, 1, 2);
    lblPaymentNumber2 = named(new QLabel(u"Payment Number 2 :"_s, framePaymentDetails), u"lblPaymentNumber2"_s);
    details->addWidget(lblPaymentNumber2, 2, 0);
    txtPaymentNumber2 = box(framePaymentDetails, u"txtPaymentNumber2"_s);
    details->addWidget(txtPaymentNumber2, 2, 1);
    cboCreditCardType = named(new QComboBox(framePaymentDetails), u"cboCreditCardType"_s);
    cboBankType = named(new QComboBox(framePaymentDetails), u"cboBankType"_s);
    // These two lists and txtPaymentNumber2 share one cell, so no more than one of them can be
    // shown at a time without overlapping.
    details->addWidget(cboCreditCardType, 2, 1);
    details->addWidget(cboBankType, 2, 1);
    btnPayDetailAccept = named(new QPushButton(u"Accept"_s, framePaymentDetails), u"btnPayDetailAccept"_s);
    btnPayDetailCancel = named(new QPushButton(u"Cancel"_s, framePaymentDetails), u"btnPayDetailCancel"_s);
    details->addWidget(btnPayDetailAccept, 3, 1);
    details->addWidget(btnPayDetailCancel, 3, 2);
    sales->addWidget(framePaymentDetails, 4, 0, 1, 3);

    FrameStore = group(this, u"FrameStore"_s);
    auto* store = new QVBoxLayout(FrameStore);
    lblItem = named(new QLabel(u"Item :"_s, FrameStore), u"lblItem"_s);
    store->addWidget(lblItem);
    fgStoreSummary = named(new QTableWidget(FrameStore), u"fgStoreSummary"_s);
    // showStoreSummary sets the rows, but the column count is fixed here and has to equal the one
    // its loop uses.
    fgStoreSummary->setColumnCount(StoreStockSummary::GridColumns);
    fgStoreSummary->horizontalHeader()->hide();
    fgStoreSummary->verticalHeader()->hide();
    fgStoreSummary->verticalHeader()->setDefaultSectionSize(22);
    fgStoreSummary->setMinimumHeight(100);
    fgStoreSummary->setMaximumHeight(120);
    store->addWidget(fgStoreSummary);
    // The store and order panels share a row below the job card.
    auto* panels = new QHBoxLayout;
    panels->addWidget(FrameStore, 1);
    FrameStore->hide();

    FrameOrders = group(this, u"FrameOrders"_s);
    auto* orders = new QGridLayout(FrameOrders);
    orders->addWidget(new QLabel(u"On Sales Order:"_s, FrameOrders), 0, 0);
    txtOnSalesOrder = box(FrameOrders, u"txtOnSalesOrder"_s);
    orders->addWidget(txtOnSalesOrder, 0, 1);
    orders->addWidget(new QLabel(u"On Purchase Order:"_s, FrameOrders), 1, 0);
    txtOnPurchaseOrder = box(FrameOrders, u"txtOnPurchaseOrder"_s);
    orders->addWidget(txtOnPurchaseOrder, 1, 1);
    panels->addWidget(FrameOrders, 0, Qt::AlignTop);
    FrameOrders->hide();
    layout->addLayout(panels);

    // A child of the window and not of FrameSales, because OfferSelectedCharge disables FrameSales
    // while this frame is open and would lock it too. It is in no layout, so CentreQuantityFrame
    // has to size and place it.
    FrameQty = group(this, u"FrameQty"_s);
    auto* qty = new QGridLayout(FrameQty);
    qty->addWidget(named(new QLabel(u"Quantity :"_s, FrameQty), u"lblItemQty"_s), 0, 0);
    txtItemQty = box(FrameQty, u"txtItemQty"_s, u"1"_s);
    // Six characters just hold the offered quantity of one, 1.0000.
    txtItemQty->setMaxLength(6);
    qty->addWidget(txtItemQty, 0, 1, 1, 3);
    qty->addWidget(named(new QLabel(u"Discount :"_s, FrameQty), u"lblItemDiscount"_s), 1, 0);
    txtItemDiscount = box(FrameQty, u"txtItemDiscount"_s, u"0"_s);
    txtItemDiscountPart = box(FrameQty, u"txtItemDiscountPart"_s, u"0"_s);
    qty->addWidget(txtItemDiscount, 1, 1);
    qty->addWidget(new QLabel(u"."_s, FrameQty), 1, 2);
    qty->addWidget(txtItemDiscountPart, 1, 3);
    btnQtyAccept = named(new QPushButton(u"Accept"_s, FrameQty), u"btnQtyAccept"_s);
    btnQtyCancel = named(new QPushButton(u"Cancel"_s, FrameQty), u"btnQtyCancel"_s);
    qty->addWidget(btnQtyAccept, 2, 1);
    qty->addWidget(btnQtyCancel, 2, 3);
    // The quantity frame lies over the window, in its middle, while it is open.
    FrameQty->setAutoFillBackground(true);
    FrameQty->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(named(new QLabel(u"Shift #:"_s, this), u"lblShift"_s));
    lblShiftNum = named(new QLabel(this), u"lblShiftNum"_s);
    bottom->addWidget(lblShiftNum);
    bottom->addSpacing(16);
    framePOSPrint = group(this, u"framePOSPrint"_s);
    auto* posPrint = new QHBoxLayout(framePOSPrint);
    posPrint->addWidget(new QLabel(u"POS Print to :"_s, framePOSPrint));
    cboPOSPrinter = named(new QComboBox(framePOSPrint), u"cboPOSPrinter"_s);
    posPrint->addWidget(cboPOSPrinter);
    bottom->addWidget(framePOSPrint);
    frameReportPrint = group(this, u"frameReportPrint"_s);
    auto* reportPrint = new QHBoxLayout(frameReportPrint);
    reportPrint->addWidget(new QLabel(u"Reports to :"_s, frameReportPrint));
    cboReportPrinter = named(new QComboBox(frameReportPrint), u"cboReportPrinter"_s);
    reportPrint->addWidget(cboReportPrinter);
    bottom->addWidget(frameReportPrint);
    bottom->addStretch();
    btnAccept = named(new QPushButton(u"<F2> - Accept"_s, this), u"btnAccept"_s);
    btnUpdate = named(new QPushButton(u"Update Invoice"_s, this), u"btnUpdate"_s);
    btnClose = named(new QPushButton(u"Close"_s, this), u"btnClose"_s);
    for (QPushButton* b : {btnAccept, btnUpdate, btnClose}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    layout->addLayout(bottom);
    BuildChargeListColumns();
    BuildLineListColumns();

    // Enter belongs to the box it is pressed in, never to a default button.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // activated fires for the user's choice and not for setCurrentIndex, so code that changes a
    // list calls the handler itself when it needs it.
    connect(cboSearch, &QComboBox::activated, this, [this] { cboSearch_Click(); });
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { txtSearch_KeyDown(); });
    connect(lvAvailableItems, &QTreeWidget::itemSelectionChanged, this, [this] { lvAvailableItems_Click(); });
    connect(lvAvailableItems, &QTreeWidget::itemDoubleClicked, this, [this] { btnForward_Click(); });
    connect(btnForward, &QPushButton::clicked, this, [this] { btnForward_Click(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });
    connect(btnQtyAccept, &QPushButton::clicked, this, [this] { btnQtyAccept_Click(); });
    connect(btnQtyCancel, &QPushButton::clicked, this, [this] { btnQtyCancel_Click(); });
    connect(txtItemQty, &QLineEdit::returnPressed, this, [this] { btnQtyAccept_Click(); });
    // textEdited leaves out texts set by code. txtDiscount_Change writes the ceiling back into
    // these boxes and would otherwise call itself.
    connect(txtDiscount, &QLineEdit::textEdited, this, [this] { txtDiscount_Change(); });
    connect(txtDiscountPart, &QLineEdit::textEdited, this, [this] { txtDiscount_Change(); });
    connect(txtInclAmount, &QLineEdit::returnPressed, this, [this] { txtInclAmount_KeyDown(); });
    // Leaving the amount editor changes the amount alone; Enter (the focus stays) is handled above.
    connect(txtInclAmount, &QLineEdit::editingFinished, this, [this] {
        // Enter emits editingFinished as well as returnPressed, and the focus test leaves that
        // case to txtInclAmount_KeyDown. An unchanged text is left out too: with 50.00 on the line
        // and in the box, nothing is entered or redrawn.
        const int i = lvSelectedItems->currentIndex().row();
        if (txtInclAmount->hasFocus() || i < 0 || i >= m_lines.count() || m_lines.lines()[i].amount == txtInclAmount->text())
            return;
        if (!m_lines.LeaveLineAmount(i, txtInclAmount->text())) {
            ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation,
                                 u"Invalid Input"_s);
            return;
        }
        showLines();
        showTotal();
    });
    connect(txtRemark, &QLineEdit::editingFinished, this, [this] {
        // Here Enter and leaving the box do the same, so there is no focus test.
        const int i = lvSelectedItems->currentIndex().row();
        if (i < 0 || i >= m_lines.count())
            return;
        m_lines.SetLineRemark(i, txtRemark->text());
        showLines();
    });
    connect(lvSelectedItems, &QTreeWidget::currentItemChanged, this, [this] {
        const int i = lvSelectedItems->currentIndex().row();
        // Both boxes go blank when the new current row is not a line.
        txtInclAmount->setText(i >= 0 && i < m_lines.count() ? m_lines.lines()[i].amount : QString());
        txtRemark->setText(i >= 0 && i < m_lines.count() ? m_lines.lines()[i].remark : QString());
    });
    connect(lvSelectedItems, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { EditLineAmount(lvSelectedItems->indexOfTopLevelItem(item)); });
    connect(btnSummary, &QPushButton::clicked, this, [this] { btnSummary_Click(); });
    connect(btnOrders, &QPushButton::clicked, this, [this] { btnOrders_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });
    connect(btnUpdateJobCard, &QPushButton::clicked, this, [this] { btnUpdateJobCard_Click(); });
    connect(btnCostCodeZoom, &QPushButton::clicked, this, [this] { btnCostCodeZoom_Click(); });
    connect(cboUnit, &QComboBox::activated, this, [this] { cboUnit_Click(); });
    // The box expects a cancel flag, the opposite of the validator's answer: a good text returns
    // true and cancel becomes false.
    txtServiceInterval->onValidate = [this](bool& cancel) { cancel = !txtServiceInterval_Validate(); };
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    // The change follows both amounts however they are set, since textChanged also fires for texts
    // written by code such as showTotal.
    connect(txtPaymentDue, &QLineEdit::textChanged, this, [this] { CalculateChange(); });
    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { CalculateChange(); });
    connect(txtPaymentReceived, &QLineEdit::editingFinished, this, [this] { txtPaymentReceived_LostFocus(); });
}

// Fills what does not depend on the stored lines. Run it once for a window: addItems appends, so a
// second call would double the lists.
void frmJobCard::Form_Load()
{
    ShiftNumber = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    lblShiftNum->setText(ShiftNumber);
    // Without a user, or with the Xero interface on, the label keeps the bare caption from
    // buildControls.
    if (!XeroInterface() && CurrentUser())
        lblMultiStore->setText(u"Store: "_s + (StoreStockSummary::ReadsPackage() ? CurrentUser()->MultiStoreDesc()
                                                                                   : CurrentUser()->MultiStoreCode()));
    FillSearchModeList();
    cboPaymentType->addItems(JobCardMode::PaymentTypes());
    cboCreditCardType->addItems(JobCardMode::CardTypes());
    cboBankType->addItems(JobCardMode::Banks());
    cboUnit->addItems(JobCardMode::Units());
    cboUnit->setCurrentIndex(0);
    lblUnit->setText(cboUnit->currentText());
    for (QPushButton* b : {btnOrders, btnSummary, btnBrowse, btnCostCodeZoom})
        b->setIcon(Picture(u"Search"_s));
    framePayment->hide();
    framePaymentDetails->hide();
    FillPOSPrinterList();
    FillReportPrinterList();
    const auto& pos = POSParameter();
    // The line discount and the overall discount go by the same rule; without POS parameters the
    // first argument is false.
    const bool discounts = JobCardMode::DiscountEnabled(pos && pos->Discount(), m_workOrder->WOType());
    for (QWidget* w : std::initializer_list<QWidget*>{txtItemDiscount, txtItemDiscountPart, txtDiscount, txtDiscountPart})
        w->setEnabled(discounts);
    FrameAgentCode->setVisible(pos && pos->AgentCode());
    // The charges are not loaded yet, so they are taken as present; Form_Activate decides again
    // when their count is known.
    SetupInventoryDetails(false);
    if (const auto& parameters = Parameters())
        m_save->setServiceCharge(parameters->ServiceChargeCode(), parameters->ServiceChargePerc());
}

void frmJobCard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show counts. The call is queued so that it runs from the event loop, once the
    // show is finished; Form_Activate may ask questions or hide the window, which would get in the
    // way of a show still going on.
    if (!m_activated) {
        m_activated = true;
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
    }
}

// The order matters: the charges come first, then ResetJobCardEntry clears the boxes, then
// applyMode puts the stored agent code, discount and lines in. Resetting after applyMode would
// wipe the agent code and discount just loaded.
void frmJobCard::Form_Activate()
{
    // Set here as well, so a direct call before the first show keeps showEvent from queueing a
    // second one.
    m_activated = true;
    const JobCardOpening opening =
        JobCardMode::Open(ShiftNumber, CurrentUser() ? CurrentUser()->UserName() : QString());
    // Closing through btnClose_Click sets CancelTrans, so the caller gets a cancelled job card.
    if (opening.closes) {
        ui::prompts().msgBox(opening.warning, ui::vbExclamation, Title);
        btnClose_Click();
        return;
    }
    const auto& pos = POSParameter();
    if (pos && pos->QuickScan())
        txtSearch->setFocus();
    try {
        // The flag is true for internal work orders. A failed load is shown and the opening goes
        // on, so the job card can still be looked at.
        m_search.LoadMaintenanceCharges(m_workOrder->WOType() == u"Internal"_s);
    } catch (const Error& e) {
        showError(e.description());
    }
    showCharges();
    SetupInventoryDetails(m_search.count() == 0);
    ResetJobCardEntry();
    // The button is not offered, yet saveAccepted still runs its handler when the user agrees to
    // the invoice update.
    btnUpdate->hide();
    frameInOut->hide();
    // Must be the stored values: saveAccepted and the multiple job card update compare dpTimeEnd
    // with CompletedTime to see whether the user changed it.
    dpDateEnd->setDate(m_workOrder->CompletedDate().toQDateTime().date());
    dpTimeEnd->setTime(m_workOrder->CompletedTime().toQDateTime().time());
    applyMode();

    if (JobCardMode::ShowsServiceReading(m_workOrder->WOType(), m_workOrder->ItemID())) {
        // Stays null for other work orders, and saveAccepted then skips the service readings.
        m_item = std::make_unique<clsItem>();
        try {
            m_item->LoadFromId(m_workOrder->ItemID());
            txtServiceInterval->setText(plain(m_item->Details().RecurringMaintenanceValue()));
            const QString unit = m_item->Details().Unit();
            // An empty unit is looked up as None. A unit the list does not know leaves the first
            // entry chosen in Form_Load.
            if (const auto index = JobCardMode::UnitIndex(unit.isEmpty() ? u"None"_s : unit))
                cboUnit->setCurrentIndex(*index);
            lblUnit->setText(cboUnit->currentText());
        } catch (const Error& e) {
            showError(e.description());
        }
    }
}

// JobCardMode decides and this method applies: status, quote, type and the multiple-invoice
// setting give one mode, which sets the buttons, locks the entry and names the lines to load. An
// empty caption in the mode leaves the button's present text.
void frmJobCard::applyMode()
{
    m_mode = JobCardMode::ModeFor(m_workOrder->Status(), m_workOrder->Quote(), m_workOrder->WOType(),
                                  m_workOrder->MultipleInvoices());
    if (!m_mode.acceptCaption.isEmpty())
        btnAccept->setText(m_mode.acceptCaption);
    btnAccept->setVisible(m_mode.acceptVisible);
    btnAccept->setEnabled(m_mode.acceptEnabled);
    btnUpdateJobCard->setVisible(m_mode.updateJobCardVisible);
    if (!m_mode.updateJobCardCaption.isEmpty())
        btnUpdateJobCard->setText(m_mode.updateJobCardCaption);
    // frameInOut is not among these, so the completion date and time stay open to change when the
    // entry is locked.
    for (QWidget* w : std::initializer_list<QWidget*>{frameSearch, frameSelectedItem, frameDiscount, btnBack, btnForward})
        w->setEnabled(m_mode.entryEnabled);
    switch (m_mode.lines) {
    case JobCardLinesShown::None:
        break;
    case JobCardLinesShown::JobCardLines:
        LoadJobCardLines();
        break;
    case JobCardLinesShown::QuotationLines:
        LoadQuotationLines();
        break;
    case JobCardLinesShown::Conversion: {
        QString error;
        // The question is a callback, so OpenAcceptedQuotation decides whether it is asked. The
        // error and the result are taken separately: a message does not by itself keep the lines
        // from loading.
        const bool shows = m_save->OpenAcceptedQuotation(
            [] {
                return ui::prompts().msgBox(u"Would you like to convert the Quotation to a Job Card?"_s,
                                            ui::vbYesNo | ui::vbQuestion, Title) == ui::vbYes;
            },
            &error);
        if (!error.isEmpty())
            showError(error);
        if (shows)
            LoadJobCardLines();
        break;
    }
    }
    frameInOut->setVisible(m_mode.inOutVisible);
}

void frmJobCard::ResetJobCardEntry()
{
    const auto& pos = POSParameter();
    // The list's position is cast to the search mode, so SearchModes and the enum must keep the
    // same order. The mode is set by hand because setCurrentIndex does not emit activated.
    cboSearch->setCurrentIndex(pos && pos->QuickScan() ? 2 : 0);
    m_search.SetSearchMode(static_cast<ChargeSearchMode>(cboSearch->currentIndex()));
    txtSearch->clear();
    for (TextBox* b : {txtPaymentDue, txtPaymentReceived, txtChange})
        b->setText(u"0.00"_s);
    cboPaymentType->setCurrentIndex(0);
    // Called directly for the same reason; it also clears the payment numbers.
    cboPaymentType_Click();
    txtDiscount->setText(u"0"_s);
    txtDiscountPart->setText(u"0"_s);
    if (m_search.count() > 0) {
        // Starts with the first charge current and none selected, so btnForward does nothing until
        // a charge is picked.
        m_search.ClearChargeSelection();
        m_search.SetCurrentRow(0);
        showCharges();
        if (StoreStockSummary::ShowsChargeStock() && pos && pos->PastelInvDetails())
            showStockFigures();
    }
    txtAgentCode->clear();
    setWindowTitle(JobCardMode::WindowCaption(m_workOrder->WOType(), m_workOrder->WONumber()));
}

// Shows the lines still open on the work order. Clearing m_lines first keeps a second load from
// doubling them.
void frmJobCard::LoadJobCardLines()
{
    txtAgentCode->setText(m_workOrder->PastelAgentCode());
    // The boxes must be filled before showTotal, which reads the overall discount from them;
    // setting them by code does not run txtDiscount_Change.
    const auto [whole, fraction] = JobCardMode::DiscountBoxes(m_workOrder->DiscountPerc());
    txtDiscount->setText(whole);
    txtDiscountPart->setText(fraction);
    m_lines.clear();
    try {
        collWorkOrderLines stored;
        stored.GetWorkOrderLines(m_workOrder->WONumber(), 0);
        for (const auto& row : stored) {
            // A row with an invoice number has been invoiced and must not be charged again. Of
            // three stored rows with one invoiced, two come onto the job card and the total covers
            // those two.
            if (!row->InvNum().isEmpty())
                continue;
            m_lines.lines().append(storedLine(row->RateCode(), row->Qty(), row->PriceIncl(), row->TaxCode(),
                                              row->ServiceCharge(), row->Remark(), row->CostCode(),
                                              row->DiscountPerc(), row->CustomAmount()));
        }
    } catch (const Error& e) {
        showError(e.description());
    }
    // Drawn after an error as well, so the list agrees with whatever m_lines holds.
    showLines();
    showTotal();
}

void frmJobCard::LoadQuotationLines()
{
    m_lines.clear();
    try {
        // For a quotation the agent code and overall discount come from its header, not from the
        // work order.
        clsQuotationHeader header;
        header.LoadFromWONumber(m_workOrder->WONumber());
        txtAgentCode->setText(header.AgentCode());
        const auto [whole, fraction] = JobCardMode::DiscountBoxes(header.DiscountPerc());
        txtDiscount->setText(whole);
        txtDiscountPart->setText(fraction);
        collQuotationLines stored;
        stored.GetQuotationLines(m_workOrder->WONumber(), false);
        // Item counts from 1, unlike m_lines: three lines are read as 1, 2 and 3.
        for (int i = 1; i <= stored.Count(); ++i) {
            clsQuotationLines& row = stored.Item(i);
            m_lines.lines().append(storedLine(row.RateCode(), row.LineQty(), row.AmountInc(), row.TaxCode(),
                                              row.ServiceChargeInc(), row.Remark(), row.LineCostCode(),
                                              row.DiscountPerc(), row.CustomAmount()));
        }
    } catch (const Error& e) {
        showError(e.description());
    }
    showLines();
    showTotal();
}

void frmJobCard::BuildChargeListColumns()
{
    // The order is that of the texts in showCharges, and cboSearch_Click relies on 1 being the
    // description and 3 the barcode.
    lvAvailableItems->setHeaderLabels({u"Code"_s, u"Description"_s, u"Price"_s, u"Barcode"_s});
}

// Of the twelve columns 0 to 3 stay as they are, 4 to 7 and 9 to 11 are hidden and 8 is shown. The
// hidden ones still carry the line's values.
void frmJobCard::BuildLineListColumns()
{
    lvSelectedItems->setHeaderLabels(LineColumns);
    // Of the working columns only the remark is shown beside quantity, code, description and amount.
    for (int c = 4; c < LineColumns.size(); ++c)
        lvSelectedItems->setColumnHidden(c, c != 8);
}

void frmJobCard::CentreQuantityFrame()
{
    // The size has to be settled before the middle is worked out: 300 wide in a window of 900
    // gives a left edge of 300. raise puts the frame above the job card it covers.
    FrameQty->adjustSize();
    FrameQty->move((width() - FrameQty->width()) / 2, (height() - FrameQty->height()) / 2);
    FrameQty->raise();
}

void frmJobCard::ResetChargeListColumns()
{
    QHeaderView* header = lvAvailableItems->header();
    // Goes from left to right, so the places before c are already right and moving column c into
    // place c does not disturb them.
    for (int c = 0; c < header->count(); ++c)
        header->moveSection(header->visualIndex(c), c);
}

void frmJobCard::FillSearchModeList() { cboSearch->addItems(JobCardMode::SearchModes()); }

void frmJobCard::SetupInventoryDetails(bool noCharges)
{
    // Both conditions must hold: there are charges, and stock figures are shown at all.
    FramePastelInvDetails->setVisible(!noCharges && StoreStockSummary::ShowsChargeStock());
}

void frmJobCard::EditLineAmount(int line)
{
    if (line < 0 || line >= m_lines.count())
        return;
    // Making the line current fills the two editors through currentItemChanged, so this comes
    // before selectAll, which would otherwise mark the old text.
    lvSelectedItems->setCurrentItem(lvSelectedItems->topLevelItem(line));
    txtInclAmount->setFocus();
    txtInclAmount->selectAll();
}

// The same path as EditLineAmount, ending in the remark box; an index outside the lines is
// ignored.
void frmJobCard::EditLineRemark(int line)
{
    if (line < 0 || line >= m_lines.count())
        return;
    lvSelectedItems->setCurrentItem(lvSelectedItems->topLevelItem(line));
    txtRemark->setFocus();
    txtRemark->selectAll();
}

void frmJobCard::btnCostCodeZoom_Click()
{
    const QString code = PickAgentCode(this, u"SalesMan"_s);
    // An empty code means nothing was picked; the present code then stays.
    if (!code.isEmpty())
        txtAgentCode->setText(code);
}

void frmJobCard::cboUnit_Click() { lblUnit->setText(cboUnit->currentText()); }

bool frmJobCard::txtServiceInterval_Validate() { return ValidateAmountBox(*txtServiceInterval); }

void frmJobCard::cboPaymentType_Click()
{
    if (cboPaymentType->currentIndex() != 0)
        return;
    // The first payment type takes no numbers, card or bank, so their controls are hidden here and
    // reset below.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPaymentNumber1, txtPaymentNumber1, btnBrowse, lblPaymentNumber2,
                                                      cboCreditCardType, cboBankType, txtPaymentNumber2})
        w->hide();
    txtPaymentNumber1->setLocked(false);
    // Setting this text also recalculates the change, unless it already reads 0.00.
    txtPaymentReceived->setText(u"0.00"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPaymentReceived, txtPaymentReceived, lblChange, txtChange})
        w->setVisible(true);
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cboCreditCardType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
}

void frmJobCard::CalculateChange()
{
    // If the two texts give no result, the last change stays in the box.
    if (const auto change = JobCardSave::CalculateChange(txtPaymentDue->text(), txtPaymentReceived->text()))
        txtChange->setText(*change);
}

void frmJobCard::txtPaymentReceived_LostFocus()
{
    const QString formatted = JobCardSave::FormatPaymentReceived(txtPaymentReceived->text());
    // Written back when different, so that a text already in form keeps its cursor position.
    if (formatted != txtPaymentReceived->text())
        txtPaymentReceived->setText(formatted);
}

namespace {

void fillPrinterList(QComboBox& list, const PrinterChoices& choices)
{
    // Clearing first lets the list be filled again; the index is set last because it needs the
    // entries.
    list.clear();
    list.addItems(choices.Entries);
    list.setCurrentIndex(choices.Selected);
}

} // namespace

void frmJobCard::FillPOSPrinterList() { fillPrinterList(*cboPOSPrinter, POSPrinterChoices(WorkstationPrinters())); }

void frmJobCard::FillReportPrinterList()
{
    fillPrinterList(*cboReportPrinter, ReportPrinterChoices(WorkstationPrinters()));
}

void frmJobCard::btnClose_Click()
{
    // The opener returns this flag after the modal run, so it is set before the window is hidden,
    // which ends that run.
    CancelTrans = true;
    if (isVisible())
        hide();
}

void frmJobCard::closeEvent(QCloseEvent* event)
{
    // The title bar's close takes the same way as the Close button, so it counts as cancelled too.
    btnClose_Click();
    event->accept();
}

// QDialog calls this for Esc. Its own version would end the dialog without setting CancelTrans,
// and the caller would take the job card as accepted.
void frmJobCard::reject()
{
    // Esc belongs to the quantity frame while it is open.
    if (FrameQty->isVisible()) {
        btnQtyCancel_Click();
        return;
    }
    btnClose_Click();
}

void frmJobCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        // Calling the handler directly skips the button's own checks, so a disabled or hidden
        // Accept is tested here. F2 is used up either way.
        if (btnAccept->isEnabled() && btnAccept->isVisible())
            btnAccept_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace qb
