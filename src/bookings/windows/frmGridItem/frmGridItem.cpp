/*
 * Builds and runs the booking chart, a window with painted panels whose bars answer the mouse as
 * if they were controls. The constructor makes the widgets and timers, reads the settings, sets up
 * the menus and loads the item rows; the bookings follow when the first-fill timer fires.
 * LoadItems passes its rows to the shared geometry and to the bars, so both describe the same list
 * before anything is drawn. Unload saves the layout, empties that state and stops the timers,
 * after which openChart builds a new window. InstallBookingChart connects all this to the rest of
 * the program through hooks.
 */
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "bookings/windows/frmGridItem/ChartPanels.h"
#include "controls/Twips.h"

#include "core/AccountingWorkstation.h"
#include "core/BookingChartSettings.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/clsReminderParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/windows/frmLoading.h"
#include "core/windows/frmMDIMain.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Variant.h"
#include "platform/ui/widgets/VbColour.h"
#include "platform/ui/widgets/MenuArray.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/Pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qb {

namespace {


// The pointer turns null by itself when the chart is deleted, so callers test it at each use
// instead of keeping a copy. It can still point to an unloaded chart whose deletion is pending;
// openChart checks Unloaded for that case.
QPointer<frmGridItem>& chart()
{
    static QPointer<frmGridItem> c;
    return c;
}

// Set by openChart and read by the first fill. It becomes null if the loading window is destroyed
// earlier, and the fill then has nothing to close.
QPointer<frmLoading>& loadingWindow()
{
    static QPointer<frmLoading> w;
    return w;
}

// A panel that its window paints.
class PaintedPanel : public QWidget {
public:
    // The paint function is moved in and called for each paint event; the lambdas passed by
    // createControls capture the chart, which owns the panels through their parent frame and so
    // outlives them.
    PaintedPanel(const QString& name, QWidget* parent, std::function<void(QWidget&)> paint)
        : QWidget(parent), m_paint(std::move(paint))
    {
        setObjectName(name);
        // Qt does not clear the background of an opaque-painting widget, so the paint function
        // must cover the whole panel or old pixels stay visible.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { m_paint(*this); }

private:
    std::function<void(QWidget&)> m_paint;
};

} // namespace

frmGridItem* BookingChart() { return chart(); }

// The order matters: the widgets and timers must exist before LoadGridSettings ticks a view
// button, and the settings must be read before LoadItems(-1), which takes its filter from them.
// The bookings are not loaded here but in tmrFirstPopulate_Timer.
frmGridItem::frmGridItem(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"frmGridItem"_s);
    setWindowTitle(u"Item Grid"_s);
    setCursor(Qt::WaitCursor);
    createControls();
    SetUpChartPanels(*this);
    CreateGridTimers();
    LoadGridSettings();
    ScrollToDate();
    createMenus();
    ShowInterfaceMenus();
    SetupMenusAndCaptions();
    ApplyMenuRights();
    FillBranchMenu();
    m_legend.FillFromStatusTable();
    for (int j = 0; j < ChartLegend::EntryCount; ++j) {
        const ChartLegend::Entry& e = m_legend.Entries[static_cast<std::size_t>(j)];
        chkLegend[static_cast<std::size_t>(j)]->setText(e.Text);
        chkLegend[static_cast<std::size_t>(j)]->setChecked(e.Ticked);
        // A negative StatusIndex marks a legend slot with no status behind it; its box and its
        // colour square are hidden together.
        chkLegend[static_cast<std::size_t>(j)]->setVisible(e.StatusIndex >= 0);
        shpLegend[static_cast<std::size_t>(j)]->setVisible(e.StatusIndex >= 0);
        // A negative colour means none was given, and the square keeps its default look.
        if (e.Colour >= 0)
            shpLegend[static_cast<std::size_t>(j)]->setStyleSheet(
                u"background-color: %1; border: 1px solid black;"_s.arg(vbColourToQColor(e.Colour).name()));
    }
    m_reminders = std::make_unique<clsReminderParameter>();
    // Must come before LoadItems, which falls back on m_rowsWanted when the geometry shows no rows
    // yet.
    ReadRowCount();
    LoadItems(-1);
    if (XeroInterface())
        HideMenusForXero();
    m_loading = false;
    installKeyPreview();
}

// Covers a chart deleted without a close. An exception leaving a destructor would end the program,
// so whatever Unload throws is swallowed here.
frmGridItem::~frmGridItem()
{
    if (!m_unloaded) {
        try {
            Unload();
        } catch (...) {
        }
    }
}

// Creates the widgets and connects their signals. Positions inside the bottom frame are fixed
// pixels, and the handlers capture this, with the chart as the connection's context so that they
// end with it.
void frmGridItem::createControls()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menuBar"_s);
    // Keeps the menus inside this window, also on platforms that would move them to a bar shared
    // by the whole desktop.
    menuBar->setNativeMenuBar(false);
    menuBar->installEventFilter(this);

    frameHolderTop = new QFrame(this);
    frameHolderTop->setObjectName(u"frameHolderTop"_s);
    frameAcross = new PaintedPanel(u"frameAcross"_s, frameHolderTop, [this](QWidget& w) { paintHeaders(w); });
    frameDown = new PaintedPanel(u"frameDown"_s, frameHolderTop, [this](QWidget& w) { paintRowLabels(w); });
    frameDown->installEventFilter(this);
    frameGrid = new PaintedPanel(u"frameGrid"_s, frameHolderTop, [this](QWidget& w) { paintGrid(w); });
    // Without tracking, Qt sends move events just while a button is held, and hovering over a bar
    // would go unnoticed.
    frameGrid->setMouseTracking(true);
    // The bars are not widgets of their own: eventFilter takes the grid's mouse events and hands
    // them to the bar under the pointer.
    frameGrid->installEventFilter(this);
    frameItemDesc = new QFrame(frameHolderTop);
    frameItemDesc->setObjectName(u"frameItemDesc"_s);
    frameItemDesc->hide();
    hScroll1 = new QScrollBar(Qt::Horizontal, frameHolderTop);
    hScroll1->setObjectName(u"hScroll1"_s);
    hScroll1->setMinimum(0);
    hScroll1->setPageStep(7);
    vScroll1 = new QScrollBar(Qt::Vertical, frameHolderTop);
    vScroll1->setObjectName(u"vScroll1"_s);
    vScroll1->setMinimum(0);
    vScroll1->setPageStep(3);
    vScroll1->installEventFilter(this);
    connect(hScroll1, &QScrollBar::valueChanged, this, [this] { hScroll1_Change(); });
    connect(vScroll1, &QScrollBar::valueChanged, this, [this] { vScroll1_Change(); });

    frameHolderBottom = new QFrame(this);
    frameHolderBottom->setObjectName(u"frameHolderBottom"_s);
    const auto button = [this](const QString& name, const QString& text, int x, int w) {
        auto* b = new QPushButton(text, frameHolderBottom);
        b->setObjectName(name);
        b->setGeometry(x, 4, w, 24);
        return b;
    };
    btnFindBooking = button(u"btnFindBooking"_s, u"Find"_s, 4, 60);
    btnFindBooking->setToolTip(u"Find a specific reservation"_s);
    btnRefresh = button(u"btnRefresh"_s, u"Refresh"_s, 68, 70);
    btnNewReservation = button(u"btnNewReservation"_s, u"Edit Contract"_s, 142, 100);
    btnSearchItems = button(u"btnSearchItems"_s, u"Search"_s, 246, 60);
    imgAniOpenClose = button(u"imgAniOpenClose"_s, QString(), 310, 24);
    btnSearchItems->setIcon(Picture(u"Search"_s));
    connect(btnFindBooking, &QPushButton::clicked, this, [this] { btnFindBooking_Click(); });
    connect(btnRefresh, &QPushButton::clicked, this, [this] { btnRefresh_Click(); });
    connect(btnNewReservation, &QPushButton::clicked, this, [this] { btnNewReservation_Click(); });
    connect(btnSearchItems, &QPushButton::clicked, this, [this] { ShowItemSearch(); });
    connect(imgAniOpenClose, &QPushButton::clicked, this, [this] { imgAniOpenClose_Click(); });

    // The choice is captioned, so that the user knows it is the hover tip's.
    auto* lblTooltipDisplay = new QLabel(u"Tooltip Display"_s, frameHolderBottom);
    lblTooltipDisplay->setObjectName(u"lblTooltipDisplay"_s);
    lblTooltipDisplay->setGeometry(690, 4, lblTooltipDisplay->sizeHint().width(), 24);
    cboTooltipInfo = new QComboBox(frameHolderBottom);
    cboTooltipInfo->setObjectName(u"cboTooltipInfo"_s);
    lblTooltipDisplay->setBuddy(cboTooltipInfo);
    // Placed after the caption's measured width, so a wider font cannot overlap it: a caption 80
    // pixels wide puts the list at 690 + 80 + 4 = 774.
    cboTooltipInfo->setGeometry(lblTooltipDisplay->x() + lblTooltipDisplay->width() + 4, 4, 120, 24);
    cboTooltipInfo->addItems({u"Customer Info"_s, u"Driver Info"_s});
    cboTooltipInfo->setCurrentIndex(0);
    // activated comes from the user's choice and not from setCurrentIndex, so filling the list
    // does not run the handler.
    connect(cboTooltipInfo, &QComboBox::activated, this, [this] { cboTooltipInfo_Click(); });
    frameTooltip = new QFrame(this);
    frameTooltip->setObjectName(u"frameTooltip"_s);
    frameTooltip->hide();
    createSummaryControls();

    txtCurrentItem = new QLineEdit(frameHolderBottom);
    txtCurrentItem->setObjectName(u"txtCurrentItem"_s);
    txtCurrentItem->setReadOnly(true);
    txtCurrentItem->setGeometry(340, 4, 110, 24);
    dpDateStart = new QDateEdit(frameHolderBottom);
    dpDateStart->setObjectName(u"dpDateStart"_s);
    dpDateStart->setGeometry(456, 4, 110, 24);
    dpDateStart->setCalendarPopup(true);
    dpDateEnd = new QDateEdit(frameHolderBottom);
    dpDateEnd->setObjectName(u"dpDateEnd"_s);
    dpDateEnd->setGeometry(570, 4, 110, 24);
    dpDateEnd->setCalendarPopup(true);
    for (QDateEdit* picker : {dpDateStart, dpDateEnd})
        picker->setDisplayFormat(regional().shortDateFormat);
    // dateChanged also fires when code sets a different date, so these handlers run for changes
    // made by the program as well as by the user.
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });

    auto* frameItemDisplay = new QGroupBox(u"View Items By"_s, frameHolderBottom);
    frameItemDisplay->setObjectName(u"frameItemDisplay"_s);
    frameItemDisplay->setGeometry(4, 32, 420, 64);
    // The order is fixed: LoadGridSettings uses the stored ViewOption's number as the index into
    // m_viewButtons, so each entry must stand at the position of its enum value.
    const std::array<std::tuple<const char*, const char*, ViewOption>, 8> options{{
        {"radItemCode", "Code", ViewOption::Code},
        {"radItemRegistration", "Plant Number", ViewOption::Registration},
        {"radItemRate", "Rate Per Hour", ViewOption::Rate},
        {"radRoomRate", "Rate Per Day", ViewOption::RoomRate},
        {"radItemAvailable", "Available", ViewOption::Available},
        {"radItemInShop", "On Rent", ViewOption::InShop},
        {"radInTransfer", "Transfer", ViewOption::Transfer},
        {"radMaintenance", "Maintenance", ViewOption::Maintenance},
    }};
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& [name, text, option] = options[i];
        auto* r = new QRadioButton(QString::fromLatin1(text), frameItemDisplay);
        r->setObjectName(QString::fromLatin1(name));
        // Four buttons to a row: i = 5 is column 1 of row 1, so x = 6 + 102 = 108 and y = 18 + 22
        // = 40.
        r->setGeometry(6 + static_cast<int>(i % 4) * 102, 18 + static_cast<int>(i / 4) * 22, 100, 20);
        const ViewOption o = option;
        connect(r, &QRadioButton::clicked, this, [this, o] { viewOption_Click(o); });
        m_viewButtons[i] = r;
    }
    m_viewButtons[0]->setChecked(true);

    auto* frameLegend = new QFrame(frameHolderBottom);
    frameLegend->setObjectName(u"frameLegend"_s);
    frameLegend->setGeometry(430, 32, 560, 64);
    for (int j = 0; j < ChartLegend::EntryCount; ++j) {
        auto* shape = new QFrame(frameLegend);
        shape->setObjectName(u"shpLegend_%1"_s.arg(j));
        // Four entries to a row, the square left of its tick box: j = 5 puts the square at x = 4 +
        // 138 = 142, y = 6 + 28 = 34, and the box at x = 160.
        shape->setGeometry(4 + (j % 4) * 138, 6 + (j / 4) * 28, 14, 14);
        auto* check = new QCheckBox(frameLegend);
        check->setObjectName(u"chkLegend_%1"_s.arg(j));
        check->setGeometry(22 + (j % 4) * 138, 2 + (j / 4) * 28, 114, 22);
        // clicked, unlike toggled, is not emitted by setChecked, so the constructor can apply the
        // stored ticks without running chkLegend_Click for each.
        connect(check, &QCheckBox::clicked, this, [this, j] { chkLegend_Click(j); });
        shpLegend[static_cast<std::size_t>(j)] = shape;
        chkLegend[static_cast<std::size_t>(j)] = check;
    }

    frameRefreshing = new QFrame(this);
    frameRefreshing->setObjectName(u"frameRefreshing"_s);
    frameRefreshing->setFrameShape(QFrame::Box);
    auto* lblRefresh = new QLabel(u"Refreshing..."_s, frameRefreshing);
    lblRefresh->setObjectName(u"lblRefresh"_s);
    lblRefresh->setGeometry(10, 10, 120, 20);
    frameRefreshing->resize(140, 40);
    frameRefreshing->hide();

    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, vbColourToQColor(vbcolour::ButtonFace));
    setPalette(p);
    resize(1000, 520);
}

// The timers are created stopped and owned by the chart. LoadingFirstFill starts the first fill,
// imgAniOpenClose_Click the panel's sliding, and Form_Activate the refresh.
void frmGridItem::CreateGridTimers()
{
    const auto timer = [this](const QString& name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(interval);
        return t;
    };
    tmrFirstPopulate = timer(u"tmrFirstPopulate"_s, 30);
    tmrItemDesc = timer(u"tmrItemDesc"_s, 1);
    tmrPause = timer(u"tmrPause"_s, 2);
    tmrRefresh = timer(u"tmrRefresh"_s, 1000);
    connect(tmrFirstPopulate, &QTimer::timeout, this, [this] { tmrFirstPopulate_Timer(); });
    connect(tmrItemDesc, &QTimer::timeout, this, [this] { tmrItemDesc_Timer(); });
    // Stops itself on its first tick, so once started it counts as active for one interval of 2 ms
    // and does no work of its own.
    connect(tmrPause, &QTimer::timeout, tmrPause, &QTimer::stop);
    connect(tmrRefresh, &QTimer::timeout, this, [this] { tmrRefresh_Timer(); });
}

// Applies the stored view, width and window state. A failure while reading is swallowed and the
// values of a default GridSettings are applied, so the chart still opens.
void frmGridItem::LoadGridSettings()
{
    GridSettings s;
    try {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        s = ReadGridSettings(ini, BusinessType());
    } catch (const std::exception&) {
        // Unreadable settings leave the defaults.
    }
    // Passes the item count back unchanged, because the items are not loaded yet and just the
    // number of visible rows is being set.
    m_geo.setRows(m_geo.ItemRowCount(), s.RowsShown);
    m_geo.setGridWidth(s.GridWidth);
    // 1 is minimised and 2 maximised; another value leaves the window state as it is.
    if (s.WindowState == 1)
        setWindowState(Qt::WindowMinimized);
    else if (s.WindowState == 2)
        setWindowState(Qt::WindowMaximized);
    m_view = s.View;
    for (QRadioButton* r : m_viewButtons)
        r->setChecked(false);
    const auto index = static_cast<std::size_t>(s.View);
    // setChecked does not emit clicked, so viewOption_Click does not run while the window is still
    // being built.
    m_viewButtons[index]->setChecked(true);
    // The Available view also narrows the item list: LoadItems(-1) reads m_filterOption and then
    // asks for AvailableItems instead of AllItems.
    if (s.View == ViewOption::Available)
        m_filterOption = ViewOption::Available;
}

void frmGridItem::ReadRowCount()
{
    m_geo.setHeaderColumns(ChartGeometry::MaxHeaderColumns);
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    m_rowsWanted = RowCountAtLoad(ini.ReadValue(u"ItemGrid"_s, u"NumberOfRows"_s));
}

// Writes the position in twips, top before left. It reads the width from m_geo, so Unload has to
// call it before resetting the geometry.
void frmGridItem::SaveGridSettings()
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    WriteGridSettings(ini, m_geo.GridWidth(), m_view, y() * TwipsPerPixel, x() * TwipsPerPixel);
}

// With nobody signed in, or no parameters loaded, the matching fields keep the defaults of
// ChartRowsContext. Reminders is left for the caller to set, as LoadItems does.
ChartRowsContext frmGridItem::rowContext() const
{
    ChartRowsContext c;
    if (const std::shared_ptr<clsUser>& user = CurrentUser()) {
        c.LoadGrid = user->LoadGrid();
        c.UserBranch = user->BranchID();
    }
    if (const std::shared_ptr<clsParameters>& p = Parameters()) {
        c.SubhireBranch = p->BranchID();
        c.CompanyOnSiteMaintenance = p->OnSiteMaintenance();
    }
    c.BusinessType = BusinessType();
    c.Today = clock::today();
    return c;
}

// The context points into this window instead of copying, so it is built for one call and not
// kept. Unload releases the reminders, and a context built after that carries a null pointer for
// them.
ChartBars::Context frmGridItem::barContext() const
{
    ChartBars::Context c;
    c.Range = m_geo.Range();
    c.Rows = &m_rows;
    c.Reminders = m_reminders.get();
    return c;
}

// Reloads the item rows and redraws. A sort of -1 means "as the current view has it"; another
// value is used as the filter directly. The bookings are not read again here, they are just placed
// on the new rows.
void frmGridItem::LoadItems(std::int16_t pintItemSort)
{
    std::int16_t filter = pintItemSort;
    if (filter == -1)
        filter = m_filterOption == ViewOption::Available ? AvailableItems : AllItems;
    // Keeps the number of rows now on the screen; a chart that shows none yet uses the count
    // ReadRowCount stored.
    const std::int32_t before = m_geo.RowsShown() > 0 ? m_geo.RowsShown() : m_rowsWanted;
    // The reminder and service marks follow the stored settings at once, not the window's copy.
    const clsReminderParameter reminders;
    ChartRowsContext context = rowContext();
    // Points at the local object above, so the context must not be used after this function
    // returns.
    context.Reminders = &reminders;
    m_rows.Load(filter, context);
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    const std::int32_t shown =
        RowsShownAfterLoad(m_rows.ItemRowCount(), before, ini.ReadValue(u"ItemGrid"_s, u"NumberOfRows"_s));
    m_geo.setRows(m_rows.ItemRowCount(), shown);
    // Has to follow the row load and come before the drawing: the bars already held still belong
    // to the old list, where an item may have stood on another row.
    m_bars.PlaceOnRows(m_rows);
    DrawGrid();
    RedrawBookingBars(true);
}

// Loads all bookings for the chart's date range and redraws the bars. The flag and the wait cursor
// are put back on failure too, before the error goes on to the caller; otherwise the chart would
// stay marked as loading.
void frmGridItem::DrawBookings()
{
    // The full load yields to nothing, so no refresh or command can change the bars under it.
    m_fullLoadRunning = true;
    setCursor(Qt::WaitCursor);
    try {
        m_bars.LoadAll(barContext());
    } catch (...) {
        m_fullLoadRunning = false;
        unsetCursor();
        throw;
    }
    m_fullLoadRunning = false;
    unsetCursor();
    RedrawBookingBars(true);
}

// Ends the start-up: loads the bookings if the user's LoadGrid setting asks for them, removes the
// loading window, then shows the chart that openChart had kept hidden.
void frmGridItem::tmrFirstPopulate_Timer()
{
    // The timer repeats every 30 ms, and the first fill must run once.
    tmrFirstPopulate->stop();
    if (CurrentUser() && CurrentUser()->LoadGrid())
        DrawBookings();
    // Null when the loading window is already gone. deleteLater leaves the deletion to the event
    // loop, so a handler of that window still running can finish.
    if (frmLoading* loading = loadingWindow()) {
        loading->close();
        loading->deleteLater();
    }
    unsetCursor();
    if (frmMDIMain* main = MainWindow()) {
        main->unsetCursor();
        main->ProgramLoadComplete = true;
    }
    show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The chart fills the main window's work area and follows it; its resize lays out the
        // day columns and panels for each new size.
        m_fillsWorkArea = true;
        sub->showMaximized();
        sub->raise();
        // Called directly so that the refresh timer and the menu visibility do not depend on an
        // activation signal arriving. A second call does no harm: it hides the same entries and
        // restarts the timer.
        Form_Activate();
    }
}

// Slides the item panel by about 250 twips a tick. At 15 twips to the pixel, opening from zero
// adds 16 whole pixels (240 twips) each time and stops after eight ticks at 1920, the first width
// above 1900. Closing goes on until less than 100 twips remain, then hides the panel.
void frmGridItem::tmrItemDesc_Timer()
{
    const int width = frameItemDesc->width() * TwipsPerPixel;
    // Turned round at each end of the movement, so the next start of the timer runs the other way.
    // A start in the middle of a slide continues in the same direction.
    if (m_itemDescClosing) {
        frameItemDesc->resize(std::max(0, width - 250) / TwipsPerPixel, frameItemDesc->height());
        if (frameItemDesc->width() * TwipsPerPixel < 100) {
            m_itemDescClosing = false;
            tmrItemDesc->stop();
            frameItemDesc->hide();
        }
    } else {
        frameItemDesc->show();
        frameItemDesc->resize((width + 250) / TwipsPerPixel, frameItemDesc->height());
        if (frameItemDesc->width() * TwipsPerPixel > 1900) {
            m_itemDescClosing = true;
            tmrItemDesc->stop();
        }
    }
}

void frmGridItem::imgAniOpenClose_Click()
{
    // The picture follows the button's own tag, not the panel's direction.
    if (imgAniOpenClose->property("Tag").toString().isEmpty())
        imgAniOpenClose->setProperty("Tag", u"False"_s);
    tmrItemDesc->start();
    const bool open = imgAniOpenClose->property("Tag").toString() == u"True"_s;
    // On the first click the empty tag has become "False", so picture 1 is set and the tag turns
    // "True"; the second click sets picture 2 and turns it back.
    imgAniOpenClose->setIcon(OpenClosePicture(open ? 2 : 1));
    imgAniOpenClose->setProperty("Tag", open ? u"False"_s : u"True"_s);
}

void frmGridItem::cboTooltipInfo_Click()
{
    // The next hover tip shows the kind chosen.
    frameTooltip->hide();
}

void frmGridItem::tmrRefresh_Timer()
{
    // Only while the main window is the one in front: never under a dialog of the program.
    const frmMDIMain* main = MainWindow();
    if (!main || QApplication::activeWindow() != main)
        return;
    try {
        const std::int32_t count = m_bars.Count();
        // Bars are numbered from 1, so Bar(count) is the last one; with no bars an empty text is
        // passed instead.
        const QString last = count > 0 ? m_bars.Bar(count).ClientDescription.str() : QString();
        // m_refreshTicks carries the count from one tick to the next, and Unload sets it back to
        // zero. The decision is made in CountRefreshTick; this handler just carries it out.
        switch (CountRefreshTick(m_refreshTicks, AutoRefreshInterval(), count, last)) {
        case RefreshTick::Stop:
            // Not final: the next Form_Activate starts the timer again.
            tmrRefresh->stop();
            break;
        case RefreshTick::Refresh:
            RefreshGrid();
            break;
        case RefreshTick::Wait:
            break;
        }
    } catch (const std::exception&) {
        // A failing refresh is tried again on a later tick.
    }
}

// Runs at the end of the first fill and whenever the chart's frame becomes the active one. It
// hides menu entries and does not show any again.
void frmGridItem::Form_Activate()
{
    unsetCursor();
    if (frmMDIMain* main = MainWindow())
        main->unsetCursor();
    // Starting a running timer begins its interval anew, so each activation puts the next tick a
    // full second away.
    tmrRefresh->start();
    const std::shared_ptr<clsParameters>& p = Parameters();
    const std::int32_t manages = p ? p->ThisDatabaseManages() : 0;
    // 0, which also stands for missing parameters, and 2 keep all these entries. 6 loses the two
    // in this block but keeps the three in the next; 3, for example, loses all five.
    if (manages != 0 && manages != 2) {
        Menu(u"mnuReportsReadings"_s).setVisible(0, false);
        Menu(u"mnuProcess"_s).setVisible(11, false);
    }
    if (manages != 0 && manages != 2 && manages != 6) {
        Menu(u"mnuEdit"_s).setVisible(19, false);
        Menu(u"mnuProcess"_s).setVisible(6, false);
        Menu(u"mnuProcess"_s).setVisible(7, false);
    }
}

// Central input routing for the watched widgets. True means the event was dealt with and the
// widget does not see it; what no branch returns for goes on to the base class.
bool frmGridItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        previewKey(watched, *static_cast<QKeyEvent*>(event));
    // The frame took the menus into its own bar, or gave them back: the grid moves up or down.
    if (watched == menuBar && (event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent)) {
        relayOut();
        return false;
    }
    // The wheel over the rows, the grid or the date header scrolls the chart; it is taken here
    // so that it does not depend on the panels passing it on.
    if ((watched == frameGrid || watched == frameDown || watched == frameAcross) && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    // The row scroll bar never keeps the focus, so the window's keys keep working.
    if (watched == vScroll1 && event->type() == QEvent::FocusIn)
        chkLegend[0]->setFocus();
    if (watched == frameGrid && event->type() == QEvent::MouseButtonDblClick) {
        // The chart's geometry is in twips, 15 to the pixel, so mouse positions are converted
        // first. BarAt answers 0 where there is no bar, which fits numbering from 1.
        const std::int32_t bar = BarAt(static_cast<QMouseEvent*>(event)->position().toPoint() * 15);
        if (bar != 0)
            lblButton_DblClick(bar);
        return true;
    }
    if (watched == frameGrid && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
                                 event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint twips = mouse->position().toPoint() * 15;
        const std::int32_t bar = BarAt(twips);
        // Off the bars a move or a press belongs to the grid itself; a release is consumed without
        // a handler.
        if (bar == 0) {
            if (event->type() == QEvent::MouseMove)
                frameGrid_MouseMove(mouse->buttons(), twips.x(), twips.y());
            else if (event->type() == QEvent::MouseButtonPress)
                frameGrid_MouseDown(mouse->button(), twips.x(), twips.y());
            return true;
        }
        // Bar handlers get positions relative to the bar's corner, in twips: a press at pixel (40,
        // 20) is (600, 300), and on a bar whose corner is at (450, 240) it becomes (150, 60).
        const QPoint inBar = twips - BarRect(bar).topLeft();
        if (event->type() == QEvent::MouseMove)
            lblButton_MouseMove(bar, mouse->buttons(), inBar.x(), inBar.y());
        else if (event->type() == QEvent::MouseButtonPress)
            lblButton_MouseDown(bar, mouse->button(), inBar.x(), inBar.y());
        else
            lblButton_MouseUp(bar, mouse->button(), inBar.x(), inBar.y());
        return true;
    }
    if (watched == frameDown && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // At least 1, since the row height may not be set yet and is divided by below. At 20
        // pixels a row, a press at y = 45 gives row 2, counted from 0 at the top of the panel.
        const int rowHeight = std::max<int>(1, m_geo.RowHeight() / TwipsPerPixel);
        lblDown_MouseDown(static_cast<std::int32_t>(press->position().y()) / rowHeight, press->button());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmGridItem::closeEvent(QCloseEvent* event)
{
    // The user's close is refused; an unload from code goes ahead.
    if (!m_unloaded && event->spontaneous()) {
        event->ignore();
        return;
    }
    if (!m_unloaded)
        Unload();
    event->accept();
}

// Ends the chart's working life once; the close event and the destructor may both come here, and
// later calls return at the flag. Saving comes before clearing because the width and view are read
// from the live state.
void frmGridItem::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_reminders.reset();
    // The drawn bars' labels go first, while the bar data they belong to is still there; m_bars is
    // cleared further down.
    for (const std::int32_t bar : m_drawn)
        UnloadBarLabel(bar);
    m_drawn.clear();
    // Each save is tried on its own, so a registry or INI file that cannot be written stops
    // neither the other save nor the clean-up.
    const auto attempt = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception&) {
        }
    };
    attempt([this] { SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"GridWidth"_s, QString::number(m_geo.GridWidth())); });
    attempt([this] { SaveGridSettings(); });
    m_currentButton = 0;
    m_selectedBar = 0;
    m_geo.Reset();
    // The first and last date are shared beyond this window, so they are set to "none" instead of
    // leaving the range of a closed chart.
    ChartFirstDate() = NoChartDate();
    ChartLastDate() = NoChartDate();
    m_refreshTicks = 0;
    m_rows.Clear();
    m_bars.Clear();
    // The window lives on until the event loop deletes it, and a tick in between would work on
    // emptied rows and bars.
    for (QTimer* t : {tmrFirstPopulate, tmrItemDesc, tmrPause, tmrRefresh})
        t->stop();
    hide();
    // Deleted from the event loop, not from a window's loop run inside one of the chart's own
    // handlers (a database reload from a Setup entry unloads the chart under its menu).
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QTimer::singleShot(0, sub, &QObject::deleteLater);
}

void frmGridItem::setLoggedIn(bool loggedIn)
{
    Menu(u"mnuFile"_s).setVisible(4, loggedIn);
}

namespace {

// The chart in the main window's frame, created once.
frmGridItem* openChart()
{
    // An unloaded chart (signed out, database reloaded) waits to be deleted; the next one is new.
    if (frmGridItem* c = chart(); c && !c->Unloaded())
        return c;
    frmMDIMain* main = MainWindow();
    auto* c = new frmGridItem(nullptr);
    // Set after the constructor has finished: code that asks for BookingChart() while the chart is
    // being built does not get the new one.
    chart() = c;
    // Without a main window the chart stays a plain window with no frame around it, and Unload
    // then schedules no deletion.
    if (main) {
        QMdiSubWindow* sub = main->mdiArea()->addSubWindow(c);
        sub->setObjectName(u"frmGridItem"_s);
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowCloseButtonHint);
        sub->resize(c->size());
        // Neither a close box nor a system menu: only code closes the chart's frame.
        sub->setSystemMenu(nullptr);
        // Stays hidden until tmrFirstPopulate_Timer shows it maximised, so the user does not see a
        // chart without bookings.
        sub->hide();
        // With the chart as context the connection ends when it is deleted, so a later activation
        // cannot use the captured pointers. When no subwindow is active the signal carries null,
        // which does not match.
        QObject::connect(main->mdiArea(), &QMdiArea::subWindowActivated, c, [c, sub](QMdiSubWindow* active) {
            if (active == sub)
                c->Form_Activate();
        });
    }
    // The first fill waits for the loading window to be on the screen.
    auto* loading = new frmLoading(main);
    loadingWindow() = loading;
    loading->show();
    loading->tmrWaitOne->start();
    return c;
}

} // namespace

// Fills the hooks through which sign-in, the loading window, the main window and the settings
// reach the chart. They look the chart up at each call, so they go on working after it is deleted
// and replaced; installing them opens no window.
void InstallBookingChart()
{
    signInWindows().bookingChart = [] { openChart(); };
    InstallFindDialogSeams();
    LoadingFirstFill() = [] {
        if (frmGridItem* c = openChart())
            c->tmrFirstPopulate->start();
    };
    MainWindowTargets& targets = mainWindowTargets();
    // Without a chart this opens one instead of jumping.
    targets.chartJumpToToday = [] {
        if (frmGridItem* c = chart())
            c->JumpToDate(clock::today());
        else
            openChart();
    };
    targets.chartReloadItems = [] {
        if (frmGridItem* c = chart())
            c->LoadItems(-1);
    };
    // Answers 0 when there is no chart.
    setBookingChartGridWidthSource([] {
        const frmGridItem* c = chart();
        return c ? c->GridWidth() : std::int16_t{0};
    });
    setBookingChartGridSettingsReload([] {
        frmGridItem* c = chart();
        if (!c)
            return;
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        const Variant rows(ini.ReadValue(u"ItemGrid"_s, u"NumberOfRows"_s));
        // A row count that is missing or not a number becomes 12, while an unreadable column count
        // leaves the present width alone. Both are set before LoadItems draws the chart with them.
        c->setRowsWanted(rows.isNumeric() ? rows.toInt16() : std::int16_t{12});
        const Variant columns(ini.ReadValue(u"ItemGrid"_s, u"NumberOfColumns"_s));
        if (columns.isNumeric())
            c->setGridWidth(columns.toInt16());
        c->CompanySetupAccepted();
        c->LoadItems(-1);
    });
}

} // namespace qb
