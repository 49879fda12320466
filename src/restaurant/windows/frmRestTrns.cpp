/*
 * Shows a waiter's tables, takeaways, deliveries and bar sales as four views on one button grid.
 * m_summary holds the state the methods share: the current view, the table and order lists, and
 * the transfer and waiter modes. The grid is positional: a button's index is also its place in the
 * list behind the view, so list and grid have to change together. A press goes through
 * bgTSGrid_ItemClick to a table or order window, and the status left behind by that window decides
 * whether the entry stays listed. Form_Load prepares the lists before the first view is filled,
 * and Form_Unload drops them.
 */
#include "restaurant/windows/frmRestTrns.h"

#include "restaurant/windows/RestaurantOpeners.h"
#include "restaurant/windows/TouchLook.h"
#include "restaurant/windows/frmRestSelectTransferToUser.h"
#include "restaurant/windows/frmRestTableSitting.h"

#include "restaurant/dlTableSittings.h"
#include "shifts/windows/frmMoneyCount.h"
#include "transactions/clsTransactionShift.h"
#include "transactions/dlTransactions.h"
#include "transactions/windows/modPOSWindows.h"

#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/Twips.h"
#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The top band has to hold the user panel, which starts at 62 and is 28 high, so it ends at 90
// inside TopHeight. In the bottom band a button 60 high placed at 10 ends at 70 and leaves an
// equal gap below it.
constexpr int TopHeight = 91;
constexpr int BottomHeight = 80;
constexpr int ViewButtonHeight = 80;
constexpr int MarginX = 12;
constexpr int MarginY = 10;

// The question put to the waiter for a new order and the text the answer starts with. NewOrder
// converts both with fromLatin1, so they must stay within Latin-1.
struct NewOrderKind {
    const char* prompt;
    const char* prefix;
};

// Bar sales are the default branch, so a view added later would get the bar sale wording until it
// has a case of its own.
NewOrderKind kindOf(std::int32_t view)
{
    switch (view) {
    case TableSummary::TakeAways: return {"Enter Takeaway transaction description :", "T- "};
    case TableSummary::Deliveries: return {"Enter Delivery transaction description :", "D- "};
    default: return {"Enter Bar Sale transaction description :", "B- "};
    }
}

// Drawn at 250 by 60, the size the constructor gives imgKestraLogo; change both together or the
// picture is cut off or leaves a gap. The icon covers 4 to 52 across, so the text starting at 60
// clears it. The background stays transparent to let the band's colour through.
QPixmap logoPicture()
{
    QPixmap pixmap(250, 60);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(4, 6, ProgramIcon().pixmap(48, 48));
    p.setPen(Qt::white);
    p.setFont(QFont(u"Arial"_s, 22, QFont::Bold));
    p.drawText(QRect(60, 0, 190, 60), Qt::AlignVCenter | Qt::AlignLeft, u"Quellbay"_s);
    return pixmap;
}

// Empty when nobody is logged in or the user has no active shift, so callers need no null checks
// of their own.
QString ownShiftNumber()
{
    const auto& user = CurrentUser();
    return user && user->ActiveShift() ? user->ActiveShift()->ShiftNumber() : QString();
}

QWidget* panel(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// Builds the controls once and gives each its object name; colours, pictures and most positions
// come later from InitialiseAppearance and ArrangeControls. The panels and labels are children of
// their frames, so Qt deletes them with the window.
frmRestTrns::frmRestTrns(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRestTrns"_s);
    setWindowTitle(u"Table Summary"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    frameMain = panel(this, "frameMain");
    frameTop = panel(frameMain, "frameTop");
    btnTableSittings = TouchButton(frameTop, "btnTableSittings", u"Table Sittings"_s, touch::Grey, touch::Black,
                                   false, 186, ViewButtonHeight);
    btnTakeAways =
        TouchButton(frameTop, "btnTakeAways", u"Take Aways"_s, touch::Grey, touch::Black, false, 186, ViewButtonHeight);
    btnDeliveries =
        TouchButton(frameTop, "btnDeliveries", u"Deliveries"_s, touch::Grey, touch::Black, false, 186, ViewButtonHeight);
    btnBarSales =
        TouchButton(frameTop, "btnBarSales", u"Bar Sales"_s, touch::Grey, touch::Black, false, 186, ViewButtonHeight);
    imgKestraLogo = new QLabel(frameTop);
    imgKestraLogo->setObjectName(u"imgKestraLogo"_s);
    imgKestraLogo->resize(250, 60);
    frameUserDetails = panel(frameTop, "frameUserDetails");
    frameUserDetails->setGeometry(0, 62, 250, 28);
    lblUserName = new QLabel(frameUserDetails);
    lblUserName->setObjectName(u"lblUserName"_s);
    lblUserName->setFont(QFont(u"Arial"_s, 10));
    lblUserName->setGeometry(4, 2, 244, 24);
    frameMiddle = panel(frameMain, "frameMiddle");
    frameSittings = panel(frameMiddle, "frameSittings");
    bgTSGrid = new ctlTSButtonGrid(frameSittings);
    bgTSGrid->setObjectName(u"bgTSGrid"_s);
    frameBottom = panel(frameMain, "frameBottom");
    frameBottom->resize(frameBottom->width(), BottomHeight);
    btnCashUp = TouchButton(frameBottom, "btnCashUp", u"Shift Cash Up"_s, touch::Green, touch::White, true, 111, 80);
    btnShiftReport =
        TouchButton(frameBottom, "btnShiftReport", u"Shift Report"_s, touch::Green, touch::White, true, 111, 80);
    btnNewTakeaway =
        TouchButton(frameBottom, "btnNewTakeaway", u"New Takeaway"_s, touch::Green, touch::White, true, 91, 60);
    btnNewDelivery =
        TouchButton(frameBottom, "btnNewDelivery", u"New Delivery"_s, touch::Green, touch::White, true, 91, 60);
    btnNewBarSale =
        TouchButton(frameBottom, "btnNewBarSale", u"New Bar Sale"_s, touch::Green, touch::White, true, 91, 60);
    btnViewToggle =
        TouchButton(frameBottom, "btnViewToggle", u"View Toggle"_s, touch::Grey, touch::Black, true, 91, 60);
    btnTableTransfer =
        TouchButton(frameBottom, "btnTableTransfer", u"Table Transfer"_s, touch::Grey, touch::Black, true, 91, 60);
    btnLogout = TouchButton(frameBottom, "btnLogout", u"Logout"_s, touch::Red, touch::White, true, 91, 60);
    // These keys have to match the names TableSummary::ViewPicture returns. A lookup with any
    // other key gives an empty pixmap, and the button then simply has no picture.
    for (const char* key : {"TableSittings", "TableSittingsSelected", "TakeAways", "TakeAwaysSelected", "Deliveries",
                            "DeliveriesSelected", "BarNonSeated", "BarNonSeatedSelected", "Logout"})
        imgPOSImages.insert(QString::fromLatin1(key), TouchPicture(QString::fromLatin1(key)));

    connect(btnTableSittings, &ctlTSButton::Click, this, &frmRestTrns::btnTableSittings_Click);
    connect(btnTakeAways, &ctlTSButton::Click, this, &frmRestTrns::btnTakeAways_Click);
    connect(btnDeliveries, &ctlTSButton::Click, this, &frmRestTrns::btnDeliveries_Click);
    connect(btnBarSales, &ctlTSButton::Click, this, &frmRestTrns::btnBarSales_Click);
    connect(btnViewToggle, &ctlTSButton::Click, this, &frmRestTrns::btnViewToggle_Click);
    connect(bgTSGrid, &ctlTSButtonGrid::ItemClick, this, &frmRestTrns::bgTSGrid_ItemClick);
    connect(btnNewTakeaway, &ctlTSButton::Click, this, &frmRestTrns::btnNewTakeaway_Click);
    connect(btnNewDelivery, &ctlTSButton::Click, this, &frmRestTrns::btnNewDelivery_Click);
    connect(btnNewBarSale, &ctlTSButton::Click, this, &frmRestTrns::btnNewBarSale_Click);
    connect(btnTableTransfer, &ctlTSButton::Click, this, &frmRestTrns::btnTableTransfer_Click);
    connect(btnShiftReport, &ctlTSButton::Click, this, &frmRestTrns::btnShiftReport_Click);
    connect(btnCashUp, &ctlTSButton::Click, this, &frmRestTrns::btnCashUp_Click);
    connect(btnLogout, &ctlTSButton::Click, this, &frmRestTrns::btnLogout_Click);
}

frmRestTrns::~frmRestTrns() = default;

// The order matters. NoView makes the first ShowView do its work instead of returning early, the
// shift number is set before sittings are sorted into own and others', and the sittings and table
// list must exist before the table view is filled from them.
void frmRestTrns::Form_Load()
{
    m_summary.CurrentView = TableSummary::NoView;
    m_summary.TransferMode = false;
    m_summary.OwnShiftNumber = ownShiftNumber();
    InitialiseAppearance();
    LoadActiveSittings();
    ReloadTables();
    btnTableSittings_Click();
}

void frmRestTrns::InitialiseAppearance()
{
    // Shown again on activation, so that the controls are never seen while being arranged.
    frameMain->hide();
    for (QWidget* w : {static_cast<QWidget*>(this), frameMain, frameTop, frameMiddle, frameBottom, frameUserDetails,
                       frameSittings})
        FillBack(w, touch::BandBlue);
    frameTop->move(0, 0);
    frameTop->resize(frameTop->width(), TopHeight);
    frameMiddle->move(0, frameMiddle->y());
    frameBottom->move(0, frameBottom->y());
    frameSittings->move(0, 0);
    frameSittings->show();
    // All four view buttons start unselected; ShowView then marks the one that is opened.
    for (std::int32_t view = TableSummary::Tables; view <= TableSummary::BarSales; ++view) {
        ctlTSButton* b = viewButton(view);
        b->setBackColor(touch::Grey);
        b->setForeColor(touch::Black);
        b->setPicture(imgPOSImages.value(TableSummary::ViewPicture(view, false)));
    }
    btnLogout->setPicture(imgPOSImages.value(u"Logout"_s));
    imgKestraLogo->setPixmap(logoPicture());
    QPalette white = lblUserName->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblUserName->setPalette(white);
    lblUserName->setText(u"Username : "_s + (CurrentUser() ? CurrentUser()->UserName() : QString()));
    bgTSGrid->move(0, 0);
    bgTSGrid->setPadding(0);
    bgTSGrid->setBackColor(touch::BandBlue);
    bgTSGrid->setForeColor(touch::White);
    bgTSGrid->setScrollBars(true);
    bgTSGrid->show();
    btnTableSittings->move(0, 0);
    btnCashUp->move(0, 0);
    btnShiftReport->move(btnCashUp->x() + btnCashUp->width(), 0);
    // The three New buttons share one place to the right of the shift report button. ShowView
    // decides which of them is visible, and showing two at once would stack them.
    btnNewDelivery->move(btnShiftReport->x() + btnShiftReport->width(), 10);
    btnNewTakeaway->move(btnNewDelivery->pos());
    btnNewBarSale->move(btnNewDelivery->pos());
    ArrangeControls();
}

// Lays everything out from the window's current size, so it can run again on each resize. In a
// 1024 by 768 window frameMain becomes 1000 by 748, the bottom band starts at 748 - 80 = 668, and
// the middle gets 668 - 91 = 577 in height. The logo then sits at 1000 - 250 = 750. Parents are
// sized before the children that are measured from them.
void frmRestTrns::ArrangeControls()
{
    frameMain->setGeometry(MarginX, MarginY, width() - 2 * MarginX, height() - 2 * MarginY);
    frameTop->resize(frameMain->width(), TopHeight);
    frameBottom->setGeometry(0, frameMain->height() - BottomHeight, frameMain->width(), BottomHeight);
    frameMiddle->setGeometry(0, TopHeight, frameMain->width(), frameBottom->y() - TopHeight);
    frameSittings->resize(frameMiddle->size());
    bgTSGrid->resize(frameSittings->size());
    imgKestraLogo->move(frameTop->width() - imgKestraLogo->width(), 0);
    frameUserDetails->move(imgKestraLogo->x(), frameUserDetails->y());
    btnLogout->move(frameBottom->width() - btnLogout->width(), 10);
    // The right-hand buttons are chained from the edge inwards, each placed from the one before
    // it, so Logout has to be moved first.
    btnTableTransfer->move(btnLogout->x() - btnTableTransfer->width(), 10);
    btnViewToggle->move(btnTableTransfer->x() - btnViewToggle->width(), 10);
    const QSize item = TableSummary::GridItemSize(GetScreenLayoutType());
    // The grid takes the item size as it comes, while the view buttons below need it converted
    // with px. Each view button is made as wide as one grid item, so the buttons line up with the
    // columns under them.
    bgTSGrid->setItemWidth(static_cast<std::int16_t>(item.width()));
    bgTSGrid->setItemHeight(static_cast<std::int16_t>(item.height()));
    for (std::int32_t view = TableSummary::Tables; view <= TableSummary::BarSales; ++view) {
        ctlTSButton* b = viewButton(view);
        b->setGeometry(px(item.width()) * (view - 1), 0, px(item.width()), ViewButtonHeight);
    }
}

void frmRestTrns::Form_Activate() { frameMain->show(); }

// Replacing m_summary drops the sittings, order lists and modes, and resetting m_activeUsers drops
// the cached waiters, so the next Form_Load reads them afresh.
void frmRestTrns::Form_Unload()
{
    bgTSGrid->Clear();
    m_summary = TableSummary();
    m_activeUsers.reset();
}

void frmRestTrns::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ArrangeControls();
}

void frmRestTrns::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// Closing ends the dialog with Rejected, while btnLogout_Click ends it with Accepted, so the
// result tells a caller which of the two happened.
void frmRestTrns::closeEvent(QCloseEvent* event)
{
    event->accept();
    hide();
    done(QDialog::Rejected);
}

ctlTSButton* frmRestTrns::viewButton(std::int32_t view) const
{
    switch (view) {
    case TableSummary::Tables: return btnTableSittings;
    case TableSummary::TakeAways: return btnTakeAways;
    case TableSummary::Deliveries: return btnDeliveries;
    default: return btnBarSales;
    }
}

// Form_Load reads the sittings here. After that TableButtonPressed keeps the list current by
// adding and removing single sittings.
void frmRestTrns::LoadActiveSittings() { m_summary.ActiveSittings = dlTableSittings().FindActiveTableSittings(); }

// The parameters are refreshed first, so a table count changed since the last look is taken up.
void frmRestTrns::LoadTableNumbers()
{
    Parameters()->Refresh();
    m_summary.LoadTableNumbers(Parameters()->TableCount());
}

void frmRestTrns::BuildTableList() { m_summary.BuildTableList(); }

// FillTableButtons and TableButtonPressed read the table numbers and the table list with the same
// index, so the two are always rebuilt as a pair, numbers first.
void frmRestTrns::ReloadTables()
{
    LoadTableNumbers();
    BuildTableList();
}

std::shared_ptr<collTransactions> frmRestTrns::LoadShiftOrders(std::int32_t orderType)
{
    return dlTransactions().FindShiftActiveTransactions(ownShiftNumber(), orderType);
}

// Switches the grid to another view. Choosing the view already shown does nothing, which means
// this cannot be used to refresh it; TableButtonPressed calls FillTableButtons directly for that.
void frmRestTrns::ShowView(std::int32_t view)
{
    if (view == m_summary.CurrentView)
        return;
    for (std::int32_t v = TableSummary::Tables; v <= TableSummary::BarSales; ++v) {
        viewButton(v)->setPicture(imgPOSImages.value(TableSummary::ViewPicture(v, v == view)));
        viewButton(v)->setBackColor(v == view ? touch::LightGreen : touch::Grey);
    }
    const TableSummary::BottomButtons shown = TableSummary::ButtonsOfView(view);
    btnNewTakeaway->setVisible(shown.newTakeaway);
    btnNewDelivery->setVisible(shown.newDelivery);
    btnNewBarSale->setVisible(shown.newBarSale);
    btnTableTransfer->setVisible(shown.tableTransfer);
    btnViewToggle->setVisible(shown.viewToggle);
    const bool filled = RunRestaurantCommand(u"Showing the view"_s, [&] {
        if (view == TableSummary::Tables) {
            FillTableButtons();
        } else {
            // Orders are read the first time their view is opened and the list is then reused.
            // NewOrder and OrderButtonPressed keep it in step, so going back to a view costs no
            // new query.
            if (!m_summary.OrderList(view))
                m_summary.OrderList(view) = LoadShiftOrders(TableSummary::OrderTypeOfView(view));
            FillOrderButtons(view);
        }
    });
    // The view becomes current only if its buttons could be filled. Otherwise a second press on
    // the same view button would be stopped by the check at the top and could not try again.
    if (filled)
        m_summary.ShowView(view);
}

// Adds one button per table, in list order and without gaps, because the button's index is later
// used to find the table. A null entry in the list means the table is free, and its number then
// comes from TableNumbers at the same index.
void frmRestTrns::FillTableButtons()
{
    bgTSGrid->hide();
    bgTSGrid->Clear();
    const auto& list = m_summary.TableList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto button = std::make_shared<clsButton>();
        if (!list[i])
            FormatFreeTableButton(m_summary.TableNumbers()[i], *button);
        else if (m_summary.IsOwnSitting(list[i].get()))
            FormatOwnTableButton(*list[i], *button);
        else
            FormatOtherTableButton(*list[i], *button);
        bgTSGrid->AddButton(button);
    }
    // The new buttons know nothing of a transfer in progress, so the free tables have to be
    // disabled again after each refill.
    if (m_summary.TransferMode)
        SetFreeTablesEnabled(false);
    bgTSGrid->show();
}

void frmRestTrns::FillOrderButtons(std::int32_t view)
{
    bgTSGrid->hide();
    bgTSGrid->Clear();
    if (const auto& list = m_summary.OrderList(view)) {
        for (const TransactionPtr& order : *list)
            AddOrderButton(*order);
    }
    bgTSGrid->show();
}

void frmRestTrns::AddOrderButton(const clsTransaction& order)
{
    bgTSGrid->AddButton(LookButton(TableSummary::OrderLook(order)));
}

void frmRestTrns::FormatFreeTableButton(std::int16_t table, clsButton& button)
{
    ApplyLook(button, TableSummary::FreeTableLook(table));
}

void frmRestTrns::FormatOwnTableButton(const clsTableSitting& sitting, clsButton& button)
{
    ApplyLook(button, TableSummary::OwnTableLook(sitting));
}

void frmRestTrns::FormatOtherTableButton(const clsTableSitting& sitting, clsButton& button)
{
    // The waiters are passed as a callback rather than a list, so they are loaded only if the look
    // asks for them.
    ApplyLook(button, m_summary.OtherTableLook(sitting, [this]() -> const collActiveUsers& { return GetActiveUsers(); }));
}

// Loads the waiters under the current supervisor's shift on first use and keeps them until
// Form_Unload. Someone who starts a shift in the meantime does not appear before the window is
// loaded again.
const collActiveUsers& frmRestTrns::GetActiveUsers()
{
    if (!m_activeUsers) {
        auto users = std::make_shared<collActiveUsers>();
        const auto& user = CurrentUser();
        users->GetRestaurantActiveUsers(user && user->ActiveShift() ? user->ActiveShift()->SuperVisorShiftNumber()
                                                                    : QString(),
                                        false);
        m_activeUsers = users;
    }
    return *m_activeUsers;
}

void frmRestTrns::btnViewToggle_Click()
{
    m_summary.WaiterView = !m_summary.WaiterView;
    btnViewToggle->setBackColor(m_summary.WaiterView ? touch::LightGreen : touch::Grey);
    btnViewToggle->setForeColor(touch::Black);
    RunRestaurantCommand(u"Showing the waiters"_s, [this] { RefreshOtherTableCaptions(); });
}

// Rewrites the captions in place instead of refilling the grid, since only other waiters' tables
// depend on WaiterView. The loop stops at the shorter of list and grid, so an index never runs
// past either.
void frmRestTrns::RefreshOtherTableCaptions()
{
    bgTSGrid->hide();
    const auto& list = m_summary.TableList();
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(bgTSGrid->Count()); ++i) {
        if (m_summary.IsOtherTable(i))
            FormatOtherTableButton(*list[i], *bgTSGrid->Item(static_cast<std::int16_t>(i)));
    }
    bgTSGrid->show();
}

// The same index means a table or an order depending on the current view. With no view open the
// press is ignored.
void frmRestTrns::bgTSGrid_ItemClick(std::int16_t index)
{
    switch (m_summary.CurrentView) {
    case TableSummary::Tables:
        RunRestaurantCommand(u"Opening the table"_s, [&] { TableButtonPressed(index); });
        break;
    case TableSummary::TakeAways:
    case TableSummary::Deliveries:
    case TableSummary::BarSales:
        RunRestaurantCommand(u"Opening the order"_s, [&] { OrderButtonPressed(m_summary.CurrentView, index); });
        break;
    default:
        break;
    }
}

// Prepares an order for the own shift, asks for its name and opens it. ShowOrder has to return
// only when the order window is finished, because the check after it judges the order by what the
// waiter did there. An order that is not kept gets no button; one that is kept goes to the end of
// both list and grid, so their positions still agree.
void frmRestTrns::NewOrder(std::int32_t view)
{
    RunRestaurantCommand(u"Starting the order"_s, [&] {
        auto order = std::make_shared<clsTransaction>();
        order->setOrderType(TableSummary::OrderTypeOfView(view));
        order->setShiftNumber(ownShiftNumber());
        order->setPaymentType(0);
        order->setCustCode(PastelParameters() ? PastelParameters()->CashSalesAcc() : QString());
        const NewOrderKind kind = kindOf(view);
        const QString answer = POSInputPrompt(QString::fromLatin1(kind.prompt), QString::fromLatin1(kind.prefix));
        order->setTransactionName(TableSummary::OrderName(answer));
        ShowOrder(order);
        if (!TableSummary::KeepsOrderListed(*order))
            return;
        auto& list = m_summary.OrderList(view);
        if (!list)
            list = std::make_shared<collTransactions>();
        list->Add(order);
        AddOrderButton(*order);
    });
}

void frmRestTrns::OrderButtonPressed(std::int32_t view, std::int16_t index)
{
    const auto& list = m_summary.OrderList(view);
    if (!list || index < 0 || index >= list->Count())
        return;
    // The order list counts from 1 and the grid from 0, so button 0 is Item(1). The pointer is
    // copied because the list may drop its own reference below.
    const TransactionPtr order = list->Item(index + 1);
    ShowOrder(order);
    if (!order->Status()) {
        list->Remove(index + 1);
        bgTSGrid->Remove(index);
    }
}

// In transfer mode a press hands the table to another waiter; otherwise it opens the table's
// sitting, or a new one if the table is free.
void frmRestTrns::TableButtonPressed(std::int16_t index)
{
    const auto& tables = m_summary.TableList();
    if (index < 0 || static_cast<std::size_t>(index) >= tables.size())
        return;
    // Copied, not referenced: RemoveActiveSitting and ReloadTables change the lists while the
    // sitting is still in use.
    const TableSittingPtr sitting = tables[static_cast<std::size_t>(index)];
    if (m_summary.TransferMode) {
        if (!sitting)
            return;
        const ActiveUserPtr user = SelectTransferUser();
        if (!user)
            return;
        // If the save throws, the two steps after it are skipped: the button keeps its look and
        // transfer mode stays on. After a successful transfer the mode is switched off, so each
        // transfer has to be started anew.
        TransferSitting(*sitting, user->ShiftNumber);
        FormatOtherTableButton(*sitting, *bgTSGrid->Item(index));
        btnTableTransfer_Click();
        return;
    }
    if (!sitting) {
        auto fresh = std::make_shared<clsTableSitting>();
        fresh->setTableNumber(m_summary.TableNumbers()[static_cast<std::size_t>(index)]);
        ShowTableSitting(fresh);
        // A new sitting joins the active ones only if it has at least one bill and its status is
        // still set. Opening a free table and leaving it without an order therefore leaves the
        // table free.
        if (fresh->TableTransactions().Count() > 0 && fresh->Status())
            m_summary.ActiveSittings->AddLine(fresh);
    } else {
        ShowTableSitting(sitting);
        if (!sitting->Status())
            RemoveActiveSitting(sitting->TableNumber());
    }
    ReloadTables();
    FillTableButtons();
}

// The order window is reached through a registered opener; with none registered the call does
// nothing and the order comes back unchanged.
void frmRestTrns::ShowOrder(const TransactionPtr& order)
{
    if (restaurantOpeners().showOrder)
        restaurantOpeners().showOrder(order);
}

// The sitting is handed over before the window loads. TableButtonPressed reads the sitting's
// status right after this returns, so the window has to stay modal.
void frmRestTrns::ShowTableSitting(const TableSittingPtr& sitting)
{
    frmRestTableSitting window(this);
    window.TableSitting = sitting;
    window.Form_Load();
    showModal(window);
}

void frmRestTrns::ShowShiftCashUp(bool cashUp)
{
    if (restaurantOpeners().showShiftCashUp)
        restaurantOpeners().showShiftCashUp(cashUp);
}

ActiveUserPtr frmRestTrns::SelectTransferUser()
{
    frmRestSelectTransferToUser window(this);
    // Called for its side effect: it fills m_activeUsers, which is shared with the window on the
    // next line and would otherwise be null if no caption had needed it yet.
    GetActiveUsers();
    window.RestaurantActiveUsers = m_activeUsers;
    window.Form_Load();
    showModal(window);
    return window.SelectedUser;
}

// Moves all bills of a sitting to another shift, or none. Each order's shift and state are noted
// before the change; if saving fails they are put back and the exception goes on to the caller.
// Bills without an order are skipped.
void frmRestTrns::TransferSitting(clsTableSitting& sitting, const QString& shiftNumber)
{
    std::vector<std::tuple<TransactionPtr, QString, std::int32_t>> before;
    for (const TableTransactionPtr& bill : sitting.TableTransactions()) {
        if (const TransactionPtr& order = bill->Transaction()) {
            before.emplace_back(order, order->ShiftNumber(), order->State());
            order->setShiftNumber(shiftNumber);
        }
    }
    try {
        dlTableSittings().SaveTableSitting(sitting);
    } catch (...) {
        // Nothing was stored, so the table stays with this shift, all its bills together.
        for (const auto& [order, shift, state] : before) {
            order->setShiftNumber(shift);
            order->setState(state);
        }
        throw;
    }
}

void frmRestTrns::SetFreeTablesEnabled(bool enabled)
{
    const auto& list = m_summary.TableList();
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(bgTSGrid->Count()); ++i) {
        if (!list[i])
            bgTSGrid->Item(static_cast<std::int16_t>(i))->setEnabled(enabled);
    }
}

void frmRestTrns::btnTableTransfer_Click()
{
    // The colour is chosen before the mode is toggled, so it reads the old value: a mode that is
    // on now is about to go off and turns the button grey. The toggle's result is the enabled
    // state for the free tables.
    btnTableTransfer->setBackColor(m_summary.TransferMode ? touch::Grey : touch::LightGreen);
    btnTableTransfer->setForeColor(touch::Black);
    SetFreeTablesEnabled(m_summary.ToggleTransferMode());
}

void frmRestTrns::btnShiftReport_Click()
{
    RunRestaurantCommand(u"Printing the shift report"_s, [this] { ShowShiftCashUp(false); });
}

void frmRestTrns::btnCashUp_Click()
{
    RunRestaurantCommand(u"Cashing up the shift"_s, [this] {
        ShowShiftCashUp(true);
        const auto& user = CurrentUser();
        // The waiter is logged out only if the cash-up really closed the shift. While the shift's
        // status is still set, for instance after backing out, the window stays open.
        if (!user || !user->ActiveShift() || user->ActiveShift()->Status())
            return;
        UnloadMoneyCountWindow();
        btnLogout_Click();
    });
}

void frmRestTrns::btnLogout_Click()
{
    RunRestaurantCommand(u"Logging out"_s, [] {
        if (CurrentUser()) {
            CurrentUser()->setActive(false);
            CurrentUser()->Save();
        }
    });
    // Placed after the command rather than inside it, so closing the window does not depend on a
    // user being logged in.
    hide();
    done(QDialog::Accepted);
}

} // namespace qb
