/*
 * Runs the restaurant order window: it builds the widgets once, then loads, edits, prints and
 * closes the order held in mobjTransaction, which must be set before Form_Load. The order's lines
 * are grouped into mobjGroupTrnLines, which the grid reads through a pointer, while m_state keeps
 * the entry mode and the selected preparation. Changes to lines go through Actions(), which is
 * handed this window as well as the order and its groups. Accepting or closing hides the window
 * and ends the dialog, and Form_Unload then lets go of the order and detaches the grid.
 */
#include "restaurant/windows/frmRestTrn/frmRestTrn.h"

#include "restaurant/windows/RestaurantOpeners.h"
#include "restaurant/windows/TouchLook.h"
#include "restaurant/windows/ctlTSFlexGrid.h"

#include "restaurant/BillGridRows.h"
#include "restaurant/OrderSlips.h"
#include "restaurant/OrderWriteChecks.h"
#include "restaurant/SaveOrder.h"
#include "restaurant/TouchColours.h"
#include "transactions/dlTransactions.h"

#include "controls/ctlFlexGrid.h"
#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "core/clsPOSParameter.h"
#include "core/clsRate.h"
#include "core/collMenuCategoryList.h"
#include "customers/clsCustomer.h"
#include "items/collRates.h"

#include <QCloseEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The Qt parent owns the widget, so the plain pointers kept by the window need no deleting. The
// same holds for the helpers below.
QWidget* panel(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

ctlTSButton* button(QWidget* parent, const char* name, const QString& caption, int width, int height)
{
    return TouchButton(parent, name, caption, touch::Grey, touch::Black, true, width, height);
}

// The caption is a letter that the named font draws as a symbol. Without that font on the machine,
// the letter itself would appear.
ctlTSButton* symbolButton(QWidget* parent, const char* name, const QString& font, const QString& glyph, int width,
                          int height)
{
    ctlTSButton* b = button(parent, name, glyph, width, height);
    b->setFontName(font);
    b->setFontsize(18);
    return b;
}

// Missing parameters count as "not allowed".
bool allowNoCharge() { return POSParameter() && POSParameter()->AllowNoCharge(); }

} // namespace

// Builds each container before its contents, since a widget needs its parent at creation. Nothing
// here reads the order, which is only used from Form_Load on.
frmRestTrn::frmRestTrn(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRestTrn"_s);
    setWindowTitle(u"Order"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Everything else lies inside this one panel, so hiding or showing it covers the whole
    // contents at once.
    picMain = panel(this, "picMain");
    picTop = panel(picMain, "picTop");
    picBottom = panel(picMain, "picBottom");
    picCenterLeft = panel(picMain, "picCenterLeft");
    picCenterCenter = panel(picMain, "picCenterCenter");
    picCenterRight = panel(picMain, "picCenterRight");

    frameOrderType = panel(picTop, "frameOrderType");
    imgOrder = label(frameOrderType, "imgOrder", QString());
    lblOrderDescription = label(frameOrderType, "lblOrderDescription", u"Take Away :"_s);
    lblOrderNumber = label(frameOrderType, "lblOrderNumber", QString());
    btnAddItem = button(picTop, "btnAddItem", u"Items"_s, 173, 60);
    btnBrowseComponent = button(picTop, "btnBrowseComponent", u"Extras"_s, 173, 60);
    btnAddComponent = button(picTop, "btnAddComponent", u"+"_s, 173, 60);
    btnSubComponent = button(picTop, "btnSubComponent", u"-"_s, 173, 60);
    for (ctlTSButton* b : {btnAddComponent, btnSubComponent})
        b->setFontsize(20);

    bgItems = new ctlTSButtonGrid(picCenterLeft);
    bgItems->setObjectName(u"bgItems"_s);

    picTransactionLines = panel(picCenterRight, "picTransactionLines");
    fgGroups = new ctlTSFlexGrid(picTransactionLines);
    fgGroups->setObjectName(u"fgGroups"_s);
    // The grid keeps the address of this member. The member must therefore be refilled in place,
    // with the grid detached or redrawn around the change.
    fgGroups->setGroups(&mobjGroupTrnLines);

    picTransactionLine = panel(picCenterRight, "picTransactionLine");
    picTransactionLineHeader = panel(picTransactionLine, "picTransactionLineHeader");
    lblTransactionLineDescription = label(picTransactionLineHeader, "lblTransactionLineDescription", QString());
    lblTransactionLineInclAmount = label(picTransactionLineHeader, "lblTransactionLineInclAmount", QString());
    lblTransactionLineInclAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fgPreparations = new ctlFlexGrid(picTransactionLine);
    fgPreparations->setObjectName(u"fgPreparations"_s);
    picTransactionLineFooter = panel(picTransactionLine, "picTransactionLineFooter");
    btnPreviousTransactionLine =
        symbolButton(picTransactionLineFooter, "btnPreviousTransactionLine", u"Marlett"_s, u"3"_s, 60, 50);
    btnNextTransactionLine =
        symbolButton(picTransactionLineFooter, "btnNextTransactionLine", u"Marlett"_s, u"4"_s, 60, 50);
    picTransactionLinesScroll = panel(picTransactionLineFooter, "picTransactionLinesScroll");
    // Created before the text label, so the label is stacked above the bar.
    lblTransactionLinesScrollProgress = label(picTransactionLinesScroll, "lblTransactionLinesScrollProgress", QString());
    lblTransactionLinesScroll = label(picTransactionLinesScroll, "lblTransactionLinesScroll", u"1 of 1"_s);
    lblTransactionLinesScroll->setAlignment(Qt::AlignCenter);

    btnScrollUp = symbolButton(picCenterRight, "btnScrollUp", u"Marlett"_s, u"5"_s, 76, 60);
    btnScrollDown = symbolButton(picCenterRight, "btnScrollDown", u"Marlett"_s, u"6"_s, 76, 60);
    btnDelete = symbolButton(picCenterRight, "btnDelete", u"Marlett"_s, u"r"_s, 76, 60);
    btnNoCharge = button(picCenterRight, "btnNoCharge", u"NC"_s, 76, 60);
    btnNoChargeAll = button(picCenterRight, "btnNoChargeAll", u"NC ALL"_s, 76, 60);
    lblTotal = label(picCenterRight, "lblTotal", u"0.00"_s);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    btnCashUp = button(picBottom, "btnCashUp", u"Sale Cash Up"_s, 110, 70);
    btnPrintBill = button(picBottom, "btnPrintBill", u"Print Bill"_s, 110, 70);
    btnPrintGroup = button(picBottom, "btnPrintGroup", u"Print Group"_s, 110, 70);
    // The font here has no cocktail-glass picture; the caption says it.
    btnPrintBar = button(picBottom, "btnPrintBar", u"Print Bar"_s, 110, 70);
    btnPrintKitchen = button(picBottom, "btnPrintKitchen", u"Print Kitchen"_s, 110, 70);
    btnAccept = button(picBottom, "btnAccept", u"Accept"_s, 110, 70);
    btnDrawer = button(picBottom, "btnDrawer", u"Drawer"_s, 110, 70);
    // Only a starting text; ShowTenderCaption replaces it as soon as an order is loaded.
    btnPaymentMethod = button(picBottom, "btnPaymentMethod", u"TENDER - CASH"_s, 150, 70);
    btnDiscount = button(picBottom, "btnDiscount", u"Discount"_s, 110, 70);
    // The keys under which ShowOrderHeader looks up the picture for the order's type.
    for (const char* key : {"TableSittingsBase", "TakeAwaysBase", "DeliveriesBase", "BarSaleBase"})
        imgPOSImages.insert(QString::fromLatin1(key), TouchPicture(QString::fromLatin1(key)));

    connect(fgGroups, &ctlTSFlexGrid::SelectionChanged, this, &frmRestTrn::fgGroups_SelectionChanged);
    // Only the height of the press matters, because a whole row is selected.
    connect(fgPreparations, &ctlFlexGrid::MouseDown, this,
            [this](int, int, float, float y) { fgPreparations_MouseDown(y); });
    connect(bgItems, &ctlTSButtonGrid::ItemClick, this, &frmRestTrn::bgItems_ItemClick);
    // Ties a button to a handler without arguments. A new button of that kind needs only one more
    // line below.
    const auto onClick = [this](ctlTSButton* b, void (frmRestTrn::*handler)()) {
        connect(b, &ctlTSButton::Click, this, handler);
    };
    onClick(btnScrollUp, &frmRestTrn::btnScrollUp_Click);
    onClick(btnScrollDown, &frmRestTrn::btnScrollDown_Click);
    onClick(btnAddItem, &frmRestTrn::btnAddItem_Click);
    onClick(btnBrowseComponent, &frmRestTrn::btnBrowseComponent_Click);
    onClick(btnAddComponent, &frmRestTrn::btnAddComponent_Click);
    onClick(btnSubComponent, &frmRestTrn::btnSubComponent_Click);
    onClick(btnNextTransactionLine, &frmRestTrn::btnNextTransactionLine_Click);
    onClick(btnPreviousTransactionLine, &frmRestTrn::btnPreviousTransactionLine_Click);
    onClick(btnDelete, &frmRestTrn::btnDelete_Click);
    onClick(btnNoCharge, &frmRestTrn::btnNoCharge_Click);
    onClick(btnNoChargeAll, &frmRestTrn::btnNoChargeAll_Click);
    onClick(btnDiscount, &frmRestTrn::btnDiscount_Click);
    onClick(btnPrintBill, &frmRestTrn::btnPrintBill_Click);
    onClick(btnAccept, &frmRestTrn::btnAccept_Click);
    onClick(btnPrintKitchen, &frmRestTrn::btnPrintKitchen_Click);
    onClick(btnPrintBar, &frmRestTrn::btnPrintBar_Click);
    onClick(btnPrintGroup, &frmRestTrn::btnPrintGroup_Click);
    onClick(btnDrawer, &frmRestTrn::btnDrawer_Click);
    onClick(btnPaymentMethod, &frmRestTrn::btnPaymentMethod_Click);
    onClick(btnCashUp, &frmRestTrn::btnCashUp_Click);
    // Resizing leads to LayoutOrderWindow, which places nearly every widget without a null check,
    // so it comes after all of them have been created.
    resize(1024, 740);
}

frmRestTrn::~frmRestTrn() = default;

void frmRestTrn::PrintBillAndReceipt(std::int32_t transactionId)
{
    OrderSlips::PrintBillAndReceipt(transactionId, *mobjTransaction);
}

// Prepares the window for the order in mobjTransaction. The steps depend on each other: the order
// is brought up to date first, the state is renewed before the styling reads it, and the lines
// must exist before they are grouped and shown.
void frmRestTrn::Form_Load()
{
    // Comes first because it may throw, and then nothing of the window has been changed yet.
    ReadChangedOrder();
    mobjGroupTrnLines = collGroupTrnLines();
    m_state = RestaurantOrder();
    m_state.EntryMode = 1;
    ApplyWindowStyle();
    // Lines already held are kept. Otherwise LoadOrderLines makes sure there is a collection, if
    // only an empty one, which the next step dereferences.
    if (!mobjTransaction->Lines())
        LoadOrderLines();
    mobjGroupTrnLines.GroupTransactionLines(*mobjTransaction->Lines());
    fgGroups->setGroups(&mobjGroupTrnLines);
    RefreshOrderDisplay();
    EnterItemMode();
}

// Shows the panel that ApplyWindowStyle hid, so the contents appear only once they are styled.
void frmRestTrn::Form_Activate() { picMain->show(); }

// Lets go of all that belongs to the order. Because mobjTransaction is emptied too, a new order
// must be set before the next Form_Load.
void frmRestTrn::Form_Unload()
{
    bgItems->Clear();
    // Detached before the groups are replaced, so that the grid does not go on reading a
    // collection that is being emptied.
    fgGroups->setGroups(nullptr);
    mobjCustomer.reset();
    mobjGroupTrnLines = collGroupTrnLines();
    mobjTransaction.reset();
    mobjMenuItems.reset();
    mobjMenuCategoryList.reset();
}

// Leaves an unchanged order alone and reloads a changed one into the same object, so whoever
// shares that object sees the new values too. An order found settled after the reload ends
// Form_Load with an exception.
void frmRestTrn::ReadChangedOrder()
{
    // The copy held here may be one that another workstation has since changed or settled.
    if (OrderWriteChecks::Compare(*mobjTransaction) == OrderWriteChecks::Stored::AsHeld)
        return;
    OrderWriteChecks::Reload(*mobjTransaction);
    if (!mobjTransaction->Status())
        throw OrderRefusedError(u"This bill has already been settled on another workstation."_s);
}

void frmRestTrn::LoadOrderLines()
{
    // An Id of 0 means the order has not been stored, so there are no lines to look for.
    if (mobjTransaction->Id() != 0) {
        dlTransactions store;
        store.FindTransactionLines(*mobjTransaction, u"Id"_s);
    }
    // Also covers a search that set no collection; after this method Lines() is never null.
    if (!mobjTransaction->Lines())
        mobjTransaction->setLines(std::make_shared<collTransactionLines>());
}

// Makes a new customer object each time, so a raw pointer taken from mobjCustomer earlier is no
// longer valid afterwards.
void frmRestTrn::LoadCustomer()
{
    mobjCustomer = std::make_shared<clsCustomer>();
    mobjCustomer->LoadFromId(mobjTransaction->CustCode());
}

// Made afresh for each use and not meant to be kept: it works on the order, the groups and the
// customer held at this moment, and LoadCustomer or Form_Unload replaces some of these.
OrderLineActions frmRestTrn::Actions()
{
    OrderLineActions actions(*mobjTransaction, mobjGroupTrnLines, *this, mobjCustomer.get());
    // Copied at this moment, so pressing + or - takes effect from the next call of Actions().
    actions.setComponentOperator(m_state.ComponentOperator);
    return actions;
}

void frmRestTrn::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutOrderWindow();
}

void frmRestTrn::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// Closing by the title bar ends the dialog as rejected and saves nothing here, unlike Accept.
void frmRestTrn::closeEvent(QCloseEvent* event)
{
    event->accept();
    hide();
    done(QDialog::Rejected);
}

// These four pass changes in the groups on to the grid, which numbers its groups in 16 bits.
void frmRestTrn::AddGroup(int group) { fgGroups->AddGroup(static_cast<std::int16_t>(group)); }
void frmRestTrn::RefreshGroup(int group) { fgGroups->RefreshGroup(static_cast<std::int16_t>(group)); }
void frmRestTrn::RemoveGroup(int group) { fgGroups->RemoveGroup(static_cast<std::int16_t>(group)); }
void frmRestTrn::RemoveTransactionLine(int group)
{
    fgGroups->RemoveTransactionLine(static_cast<std::int16_t>(group));
}

void frmRestTrn::fgGroups_SelectionChanged() { RefreshLineButtons(); }

void frmRestTrn::fgPreparations_MouseDown(float y)
{
    const std::int16_t row = GetPreparationRowAt(y);
    // -1 means that the press fell on no row; the present selection then stays.
    if (row != -1)
        SelectPreparationRow(row);
}

void frmRestTrn::btnScrollUp_Click()
{
    // The mode decides which grid moves: the preparations when it is not 0, the groups when it is
    // 0.
    if (m_state.EntryMode != 0)
        fgPreparations->setTopRow(RestaurantOrder::ScrollUp(fgPreparations->TopRow()));
    else
        fgGroups->setTopRow(static_cast<std::int16_t>(RestaurantOrder::ScrollUp(fgGroups->TopRow())));
}

void frmRestTrn::btnScrollDown_Click()
{
    if (m_state.EntryMode != 0) {
        const auto line = GetSelectedTransactionLine();
        // The last row to scroll to is the number of preparations, or 0 when no line is selected.
        const int last = line ? line->Preparations().Count() : 0;
        fgPreparations->setTopRow(RestaurantOrder::ScrollDown(fgPreparations->TopRow(), last));
    } else {
        // Rows count from 0, so the last one is Rows() - 1.
        fgGroups->setTopRow(
            static_cast<std::int16_t>(RestaurantOrder::ScrollDown(fgGroups->TopRow(), fgGroups->Rows() - 1)));
    }
}

void frmRestTrn::btnAddItem_Click()
{
    RunRestaurantCommand(u"Items"_s, [this] { EnterItemMode(); });
}

void frmRestTrn::btnBrowseComponent_Click()
{
    RunRestaurantCommand(u"Extras"_s, [this] { EnterComponentMode(); });
}

// Operator 0 adds the extras chosen after it and operator 1 takes them off. Extras already on the
// line are not touched.
void frmRestTrn::btnAddComponent_Click()
{
    m_state.ComponentOperator = 0;
    showComponentOperator();
}

void frmRestTrn::btnSubComponent_Click()
{
    m_state.ComponentOperator = 1;
    showComponentOperator();
}

// Both buttons are repainted together, because choosing one operator also changes how the other
// must look.
void frmRestTrn::showComponentOperator()
{
    btnAddComponent->setBackColor(m_state.OperatorColour(0));
    btnSubComponent->setBackColor(m_state.OperatorColour(1));
    btnAddComponent->setForeColor(touch::Black);
    btnSubComponent->setForeColor(touch::Black);
}

void frmRestTrn::btnNextTransactionLine_Click()
{
    const auto group = GetSelectedGroup();
    if (group && fgGroups->SelectedTransactionLine() < group->Count())
        SelectGroupLine(static_cast<std::int16_t>(fgGroups->SelectedTransactionLine() + 1));
}

void frmRestTrn::btnPreviousTransactionLine_Click()
{
    if (fgGroups->SelectedTransactionLine() > 1)
        SelectGroupLine(static_cast<std::int16_t>(fgGroups->SelectedTransactionLine() - 1));
}

// One grid of buttons serves for categories, items and extras, and m_state decides what a press
// means. It is told whether a line is selected, because an extra needs a line to go on.
void frmRestTrn::bgItems_ItemClick(std::int16_t index)
{
    RunRestaurantCommand(u"Menu"_s, [&] {
        const auto line = GetSelectedTransactionLine();
        switch (m_state.PressMenuButton(line != nullptr)) {
        case MenuPress::OpenCategory:
            // The grid counts its buttons from 0 and the collections count from 1, so button 4
            // stands for entry 5. Opening a category leaves the order unchanged, hence the return
            // without a new total.
            LoadMenuItemButtons(mobjMenuCategoryList->Item(index + 1).Code);
            return;
        case MenuPress::AddLine: {
            const auto rate = mobjMenuItems->Item(index + 1);
            // The price is worked out for the order's customer, as last loaded by
            // ShowTenderCaption.
            Actions().AddOrderLine(rate, GetMenuItemPrice(*rate, mobjCustomer.get()));
            break;
        }
        case MenuPress::AddComponent:
            // Dereferences the line, so PressMenuButton must answer AddComponent only when it was
            // told that a line is selected.
            Actions().AddComponentToLine(*line, mobjMenuItems->Item(index + 1));
            // The line panel is updated by hand here, both the list of extras and the line's
            // amount; the order's total follows below.
            FillPreparationGrid(line->Preparations());
            lblTransactionLineInclAmount->setText(BillGridRows::AmountText(line->InclAmount()));
            break;
        case MenuPress::Nothing:
            break;
        }
        RefreshOrderTotal();
    });
}

void frmRestTrn::SaveOrder()
{
    // Read before saving, since saving can change the state. A new order may receive its number
    // then, so its header is shown again.
    const bool isNew = mobjTransaction->State() == 0;
    // The qb:: prefix is needed: inside the class the plain name means this method, which takes no
    // order.
    qb::SaveOrder(*mobjTransaction);
    if (isNew)
        ShowOrderHeader();
}

void frmRestTrn::btnAccept_Click()
{
    const bool saved = RunRestaurantCommand(u"Accept"_s, [&] {
        const auto& lines = mobjTransaction->Lines();
        // A new order without lines is not stored, so opening the window and accepting at once
        // leaves nothing behind. An order already saved is stored again even when its lines are
        // gone.
        if (mobjTransaction->State() != 0 || (lines && lines->Count() > 0))
            qb::SaveOrder(*mobjTransaction);
    });
    // The window closes only if the command succeeded; after a failed save it stays open with the
    // order still in it.
    if (saved) {
        hide();
        done(QDialog::Accepted);
    }
}

void frmRestTrn::SendToKitchenOrBar(bool bar)
{
    RunRestaurantCommand(bar ? u"Print Bar"_s : u"Print Kitchen"_s, [&] {
        // The saving is handed over as a callback, so the order can be stored as part of the
        // sending and the header follows a new number.
        const collGroupTrnLines sent =
            OrderSlips::SendUnprintedGroups(mobjTransaction, mobjGroupTrnLines, bar, [this] { SaveOrder(); });
        if (sent.Count() == 0)
            return;
        // Only the groups that were really sent are marked, and only after the sending has
        // returned, so a failure by exception leaves the lines unmarked.
        MarkGroupsPrinted(sent);
        fgGroups->RefreshGroupsPrintStatus();
    });
}

// Sets the mark on the lines in memory; nothing is saved here.
void frmRestTrn::MarkGroupsPrinted(const collGroupTrnLines& groups)
{
    for (const auto& group : groups)
        for (const auto& line : *group)
            line->setReprintKitchen(true);
}

void frmRestTrn::btnPrintGroup_Click()
{
    RunRestaurantCommand(u"Print Group"_s, [&] {
        // Unlike SendToKitchenOrBar, this leaves the lines' printed marks as they are.
        OrderSlips::PrintSelectedGroup(mobjTransaction, GetSelectedGroup(), [this] { SaveOrder(); });
    });
}

void frmRestTrn::btnDrawer_Click()
{
    RunRestaurantCommand(u"Drawer"_s, [] { OrderSlips::OpenCashDrawer(); });
}

// Asks m_state for the button states that fit the present selection and applies them. It runs
// after each change of group or preparation, so the rules themselves stay out of the window.
void frmRestTrn::RefreshLineButtons()
{
    const LineButtonStates s =
        m_state.RefreshLineButtons(fgGroups->SelectedGroup(), fgGroups->SelectedTransactionLine(), allowNoCharge());
    const auto apply = [](ctlTSButton* b, const std::optional<bool>& on) {
        // An empty value means "leave the button as it is", which is different from switching it
        // off.
        if (on)
            b->setEnabled(*on);
    };
    apply(btnDelete, s.Delete);
    apply(btnNoCharge, s.NoCharge);
    apply(btnNoChargeAll, s.NoChargeAll);
    apply(btnBrowseComponent, s.BrowseComponent);
    apply(btnPrintGroup, s.PrintGroup);
    if (s.BrowseComponentColour)
        btnBrowseComponent->setBackColor(*s.BrowseComponentColour);
}

// Shows which line of the group is selected, as a text and as a bar scaled to the panel's width.
// It must run again after a new selection or a new width; without a group the count is 0.
void frmRestTrn::RefreshScrollIndicator()
{
    const auto group = GetSelectedGroup();
    const ScrollIndicator s = RestaurantOrder::RefreshScrollIndicator(
        picTransactionLinesScroll->width(), group ? group->Count() : 0, fgGroups->SelectedTransactionLine());
    lblTransactionLinesScrollProgress->setGeometry(s.Left, 0, s.Width, picTransactionLinesScroll->height());
    lblTransactionLinesScroll->setText(s.Caption);
}

} // namespace qb
