// The chart's layout, scrolling and painting: the grid panel with its lines and bars, the day
// headers and the row labels, drawn for what is on screen only.
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "bookings/windows/frmGridItem/ChartPanels.h"
#include "controls/Twips.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QMenuBar>
#include <QDateEdit>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Lays out, scrolls and paints the booking chart, keeping its geometry in twips in m_geo and
// turning it into pixels where widgets are placed or painted. The two scroll bars drive it: their
// change handlers copy the bar's value into m_geo, bring the date pickers or current item text
// into line, and call RedrawBookingBars. That call collects the bars in view in m_drawn and asks
// for a repaint, so painting reads m_geo, m_rows, m_bars and m_drawn and changes none of them. The
// geometry therefore has to be up to date before frames are arranged or bars collected.
constexpr int GridLeft = 1485;
constexpr int BarHeight = 255;
constexpr int LabelLeft = 300;
constexpr int LabelWidth = 1140;
constexpr int ServiceIconLeft = 1125;
constexpr int IconSize = 285;

// Position and size are converted separately, so the right edge is px(x) + px(w), which need not
// equal px(x + w) when px rounds.
QRect pxRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
    return {px(x), px(y), px(w), px(h)};
}

// In pixels, unlike the constants above, which are twips.
constexpr int OpenCloseSize = 20;

} // namespace

std::int32_t frmGridItem::panelWidthTwips() const { return m_geo.PanelWidth(); }

void frmGridItem::setScrollValue(QScrollBar* bar, int value)
{
    // Setting the value raises the change handler, as the chart relies on.
    bar->setValue(value);
}

// Takes a fresh date range around today from the geometry, publishes its ends through
// ChartFirstDate and ChartLastDate, then moves the bar to the first day the geometry chose.
void frmGridItem::ScrollToDate()
{
    // The width is taken as at least 200 pixels, so that a very narrow window still gives the
    // geometry a workable panel.
    const std::int32_t holder = std::max(width(), 200) * TwipsPerPixel;
    const std::int32_t panel = GridPanelWidthFor(holder, GridLeft, ClampVisibleDays(m_geo.GridWidth()));
    m_geo.ScrollToDate(clock::today(), panel);
    ChartFirstDate() = m_geo.Range().FirstAvailableDate;
    ChartLastDate() = m_geo.Range().LastAvailableDate;
    SetVisibleDays(m_geo.GridWidth());
    {
        // Changing the maximum can clamp the value and raise the handler with a passing day. With
        // signals blocked, the direct call below runs it once with the final day, even when the
        // bar's value has not changed.
        const QSignalBlocker block(hScroll1);
        hScroll1->setMaximum(m_geo.DateScrollMax());
        hScroll1->setValue(m_geo.FirstDay());
    }
    // Today's column is the 21st from the left.
    hScroll1_Change();
}

void frmGridItem::SetVisibleDays(std::int16_t days)
{
    m_geo.SetVisibleDays(days, panelWidthTwips());
    setDatePickers();
    const QSignalBlocker block(hScroll1);
    hScroll1->setMaximum(m_geo.DateScrollMax());
    RedrawBookingBars(true);
}

// Fits the given number of days into the present window width. The frames are arranged after the
// geometry has its new panel width, and the bars collected last, because their column range
// depends on that width.
void frmGridItem::setGridWidth(std::int16_t days)
{
    m_geo.SetGridWidth(days, std::max(width(), 200) * TwipsPerPixel, GridLeft);
    setDatePickers();
    hScroll1->setMaximum(m_geo.DateScrollMax());
    ArrangeGridFrames();
    RedrawBookingBars(true);
}

void frmGridItem::setDatePickers()
{
    const ChartDateRange& r = m_geo.Range();
    // Without a loaded range there are no dates to offer, and the pickers keep what they have.
    if (!r.FirstAvailableDate.isValid())
        return;
    const int n = m_geo.GridWidth();
    // Both setDateRange, by clamping, and setDate can raise the pickers' change handlers, which
    // would move the scroll bar while the second picker is still out of date. The flag makes those
    // handlers return at once.
    m_syncingPickers = true;
    // The latest start is n days before LastAvailableDate, so the last column then shows the day
    // before it. With n = 21 and a range ending on 31 January, the latest start is 10 January and
    // the last column 30 January.
    dpDateStart->setDateRange(r.FirstAvailableDate, r.LastAvailableDate.addDays(-n));
    dpDateEnd->setDateRange(r.FirstAvailableDate.addDays(n - 1), r.LastAvailableDate);
    const QString shortDate = regional().shortDateFormat;
    dpDateStart->setToolTip(r.FirstAvailableDate.toString(shortDate) + u" is the first available date."_s);
    dpDateEnd->setToolTip(r.LastAvailableDate.addDays(-1).toString(shortDate) + u" is the last available date."_s);
    dpDateStart->setDate(m_geo.DayAt(0));
    dpDateEnd->setDate(m_geo.DayAt(n - 1));
    m_syncingPickers = false;
}

QString frmGridItem::DateStartTip() const { return dpDateStart->toolTip(); }
QString frmGridItem::DateEndTip() const { return dpDateEnd->toolTip(); }

void frmGridItem::hScroll1_Change()
{
    HideTooltip();
    // Comes before the pickers are set, since DayAt counts from the first day stored here.
    m_geo.setFirstDay(hScroll1->value());
    // A picker moves the bar, and the bar moves the pickers; the flag ends that circle here.
    m_syncingPickers = true;
    dpDateStart->setDate(m_geo.DayAt(0));
    dpDateEnd->setDate(m_geo.DayAt(m_geo.GridWidth() - 1));
    m_syncingPickers = false;
    frameAcross->update();
    RedrawBookingBars(true);
}

void frmGridItem::dpDateStart_Change()
{
    if (m_syncingPickers)
        return;
    // A date already in the first column leaves the bar's value unchanged, so no handler runs and
    // nothing is redrawn.
    setScrollValue(hScroll1, m_geo.DayIndex(dpDateStart->date()));
}

// With a grid 21 days wide, an end date of 31 March adds -20 days and scrolls to 11 March, which
// puts the chosen day in the 21st column.
void frmGridItem::dpDateEnd_Change()
{
    if (m_syncingPickers)
        return;
    // The start settles GridWidth - 1 days before the end.
    setScrollValue(hScroll1, m_geo.DayIndex(dpDateEnd->date().addDays(1 - m_geo.GridWidth())));
}

void frmGridItem::JumpToDate(const QDate& date)
{
    setScrollValue(hScroll1, m_geo.DayIndex(date));
}

// Fits the frames and the row bar to the loaded rows, then puts the item named in txtCurrentItem
// back at the top if it is among them. The item is looked up by its text, so it is found even when
// a reload has moved it to another row.
void frmGridItem::DrawGrid()
{
    ArrangeGridFrames();
    if (m_geo.RowsShown() < m_geo.ItemRowCount()) {
        vScroll1->setMaximum(m_geo.RowScrollMax());
        vScroll1->show();
    } else {
        vScroll1->setMaximum(0);
        vScroll1->hide();
    }
    m_geo.setFirstRow(vScroll1->value());
    const QString current = txtCurrentItem->text();
    const bool plant = labelMode() == ViewOption::Registration;
    for (std::int32_t j = 0; j < m_rows.ItemRowCount(); ++j) {
        const ChartItemRow& r = m_rows.Row(j);
        // Must compare the same form that vScroll1_Change writes: the trimmed plant number in
        // registration mode, the code otherwise. A difference between the two would lose the
        // user's place.
        if ((plant ? r.PlantNumber.trimmed() : r.Code) == current) {
            ScrollToRow(j);
            return;
        }
    }
    // No current item starts the chart at its first row. A current item that is no longer listed
    // leaves the bar where it stands, and the handler takes the row now at the top as the current
    // one.
    if (current.isEmpty() && m_rows.ItemRowCount() > 0)
        ScrollToRow(0);
    else
        vScroll1_Change();
}

// Places each frame from the sizes in m_geo, from the top down, then fits the window's height to
// the result. It also closes the description panel, so a resize or a redraw ends with that panel
// shut.
void frmGridItem::ArrangeGridFrames()
{
    // In the main window's frame the chart's menus stand in the frame's menu bar, its own hidden.
    const int menuHeight = menuBar->isHidden() ? 0 : menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuBar->sizeHint().height());
    const int gridWidth = px(m_geo.PanelWidth());
    const int gridHeight = px(m_geo.GridHeight());
    const int gridTop = px(840);
    // The 780 and 75 twips reach 855, against a grid top of 840, which leaves about 15 twips and 4
    // pixels below the 17-pixel day scroll bar.
    frameHolderTop->setGeometry(0, menuHeight, width(), px(780) + gridHeight + 17 + px(75) + 4);
    frameAcross->setGeometry(px(GridLeft), px(30), gridWidth, px(780) - 4);
    frameDown->setGeometry(0, gridTop, px(1440), gridHeight);
    frameGrid->setGeometry(px(GridLeft), gridTop, gridWidth, gridHeight);
    vScroll1->setGeometry(px(GridLeft) + gridWidth, gridTop, 17, gridHeight);
    hScroll1->setGeometry(px(GridLeft), gridTop + gridHeight, gridWidth, 17);
    // The description panel slides over the header strip as well as the grid, so that the dates
    // left in view stay over their own day columns.
    const int acrossTop = frameAcross->y();
    // Zero width is the closed state, from which the panel slides open.
    frameItemDesc->setGeometry(px(1440) + 4, acrossTop, 0, gridTop + gridHeight - acrossTop);
    // The top margin pushes the painted strip down to the grid's top, so that each description
    // stays level with its row. The layout comes from SetUpChartPanels, which has to run before
    // this.
    frameItemDesc->layout()->setContentsMargins(0, gridTop - acrossTop, 0, 0);
    frameItemDesc->hide();
    m_itemDescClosing = false;
    // The open/close button of the description panel, centred under the first row label.
    if (imgAniOpenClose->parentWidget() != frameHolderTop)
        imgAniOpenClose->setParent(frameHolderTop);
    // The centre lies at 300 + 1140 / 2 = 870 twips, less half the button's 20 pixels.
    imgAniOpenClose->setGeometry(px(LabelLeft) + px(LabelWidth) / 2 - OpenCloseSize / 2, gridTop + gridHeight + px(20),
                                 OpenCloseSize, OpenCloseSize);
    // Needed after setParent, which hides the widget it moves.
    imgAniOpenClose->show();
    // Picture and Tag are both reset to the closed state, matching the panel hidden above.
    imgAniOpenClose->setIcon(OpenClosePicture(2));
    imgAniOpenClose->setProperty("Tag", u"False"_s);
    // Has to come before the window's height is worked out below, which reads the position and
    // height this gives the bottom panel.
    ArrangeBottomPanel(*this, frameHolderTop->y() + frameHolderTop->height() + px(50));
    // In the normal state the window follows its content; in the main window, the state is its
    // frame's (maximised there, it fills the work area).
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // While its frame is being maximised the frame is resized before it is flagged maximised.
    const Qt::WindowStates state =
        sub ? sub->windowState() | (m_fillsWorkArea ? Qt::WindowMaximized : Qt::WindowNoState) : windowState();
    if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // Resizing leads back here through resizeEvent and relayOut. The circle ends once the
        // height equals the wanted one, because a resize to the same size raises no event.
        const int wanted = frameHolderBottom->y() + frameHolderBottom->height() + px(400);
        // The frame is taller than the chart by its title and borders, so it grows by the
        // difference only: with a frame of 640, a chart of 600 and 700 wanted, it becomes 740.
        if (sub)
            sub->resize(sub->width(), sub->height() + wanted - height());
        else if (wanted != height())
            resize(width(), wanted);
    }
    frameRefreshing->move(width() / 2 - frameRefreshing->width() / 2, height() / 2 - frameRefreshing->height() / 2);
    frameAcross->update();
    frameDown->update();
    frameGrid->update();
}

// The wheel over the chart scrolls the rows, with Shift the days: handed to that scroll bar as if
// turned over it, so that it moves as far as the bar's own wheel and through the same change
// handlers as a drag of the bar.
void frmGridItem::wheelEvent(QWheelEvent* event)
{
    const bool days = event->modifiers() & Qt::ShiftModifier;
    QScrollBar* bar = days ? hScroll1 : vScroll1;
    // With all rows on screen the row bar is hidden, and the event is left for the parent widget
    // to use.
    if (!bar->isVisible() && !days) {
        event->ignore();
        return;
    }
    // Turned as a plain vertical wheel: Shift on the bar itself would page it.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    // The pixel delta is left empty, so the bar goes by the angle alone. A wheel that reports only
    // sideways movement, as some platforms do with a modifier held, has already had its x angle
    // taken as the delta.
    QWheelEvent plain(bar->mapFromGlobal(event->globalPosition()), event->globalPosition(), QPoint(0, 0),
                      QPoint(0, delta), event->buttons(), event->modifiers() & ~Qt::ShiftModifier, event->phase(),
                      event->inverted());
    QCoreApplication::sendEvent(bar, &plain);
    event->accept();
}

void frmGridItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayOut();
}

// Keeps the number of days and recomputes the column width for the new window size. While the
// window is loading or already unloaded, resize events are passed over.
void frmGridItem::relayOut()
{
    if (m_loading || m_unloaded)
        return;
    setGridWidth(m_geo.GridWidth());
    RedrawBookingBars(false);
}

void frmGridItem::ScrollToRow(std::int32_t row)
{
    m_geo.ScrollToRow(row);
    // The geometry settles which row comes first, and the bar follows it.
    if (vScroll1->value() != m_geo.FirstRow())
        setScrollValue(vScroll1, m_geo.FirstRow());
    // Called directly because setValue raises nothing when the bar already stands at that row.
    // When it did move, the handler runs a second time with the same result.
    vScroll1_Change();
}

void frmGridItem::vScroll1_Change()
{
    HideTooltip();
    // Bars are numbered from 1, so 0 means none selected. Scrolling the rows drops the selection,
    // while scrolling the days keeps it.
    m_selectedBar = 0;
    m_geo.setFirstRow(vScroll1->value());
    const std::int32_t v = m_geo.FirstRow();
    // On an empty chart there is no top row to read, and the current item text stays as it was.
    if (v < m_rows.ItemRowCount()) {
        const ChartItemRow& r = m_rows.Row(v);
        txtCurrentItem->setText(labelMode() == ViewOption::Registration ? r.PlantNumber.trimmed() : r.Code);
    }
    frameDown->update();
    RedrawBookingBars(true);
}

// Finds the bars that touch the visible rows and days and makes them the new m_drawn. With unload
// true, the bars of the previous list first lose their HasLabel flag; with false, bars that
// dropped out of view keep it, which is why BarShown also looks in m_drawn.
void frmGridItem::RedrawBookingBars(bool unload)
{
    std::vector<std::int32_t> drawn;
    // At least 1, so that the division below cannot be by zero.
    const std::int32_t columnWidth = std::max<std::int32_t>(1, m_geo.ColumnWidth());
    const std::int32_t firstDay = m_geo.FirstDay();
    // Rounded up so that a partly visible last column counts: a panel of 10000 twips with columns
    // of 480 gives (10000 + 479) / 480 = 21, where plain division would give 20.
    const std::int32_t lastDay = firstDay + (m_geo.PanelWidth() + columnWidth - 1) / columnWidth;
    const std::int32_t firstRow = m_geo.FirstRow();
    for (std::int32_t i = 0; i < m_geo.RowsShown(); ++i)
        for (const std::int32_t bar : m_bars.BarsInView(firstRow + i, firstDay, lastDay))
            drawn.push_back(bar);
    // The old flags are cleared before the new ones are set. In the other order, a bar present in
    // both lists would end up without its flag.
    if (unload)
        for (const std::int32_t bar : m_drawn)
            UnloadBarLabel(bar);
    for (const std::int32_t bar : drawn)
        m_bars.Bar(bar).HasLabel = true;
    // Limited to the bars about to be painted, and done before the repaint, whose captions use
    // what is read here.
    m_bars.ReadLateColumnsForCaptions(drawn, m_reminders.get());
    m_drawn = std::move(drawn);
    frameGrid->update();
}

bool frmGridItem::IsBarInView(std::int32_t bar) const
{
    // The range test comes first, so that 0 or a number past the last bar never reaches Bar.
    return bar > 0 && bar <= m_bars.Count() && m_bars.Bar(bar).HasLabel;
}

void frmGridItem::UnloadBarLabel(std::int32_t bar)
{
    // The previous list may hold numbers past the present count once fewer bars are loaded.
    if (bar > 0 && bar <= m_bars.Count())
        m_bars.Bar(bar).HasLabel = false;
}

bool frmGridItem::BarShown(std::int32_t bar) const
{
    if (!IsBarInView(bar))
        return false;
    return std::find(m_drawn.begin(), m_drawn.end(), bar) != m_drawn.end() && m_legend.Shows(m_bars.Bar(bar).Colour);
}

// The result is in twips relative to the grid panel, and DrawBookingBar converts it. The bar being
// stretched takes its passing width from m_stretchWidth, the others their days times the column
// width: 3 days at 480 twips make 1440.
QRect frmGridItem::BarRect(std::int32_t bar) const
{
    const ChartBookingBar& b = m_bars.Bar(bar);
    const std::int32_t width = bar == m_stretchBar ? m_stretchWidth : b.DaysShown * m_geo.ColumnWidth();
    return {m_geo.ColumnLeft(b.StartColumn), m_geo.BarTop(b.Row), width, BarHeight};
}

BarCaption frmGridItem::BarCaptionOf(std::int32_t bar) const
{
    return CaptionOf(m_bars.Bar(bar), m_reminders.get(), clock::today());
}

void frmGridItem::HighlightBooking(std::int32_t bar)
{
    m_selectedBar = bar;
    frameGrid->update();
}

void frmGridItem::chkLegend_Click(int index)
{
    // The same index serves the check boxes and the legend entries, so both must stay in one
    // order. Bars of an unticked entry remain in m_drawn and are passed over when painted.
    m_legend.Entries[static_cast<std::size_t>(index)].Ticked = chkLegend[static_cast<std::size_t>(index)]->isChecked();
    RedrawBookingBars(true);
}

// m_view holds row filters as well as label choices. The filters have no label of their own, so
// they fall back to the item code.
ViewOption frmGridItem::labelMode() const
{
    switch (m_view) {
    case ViewOption::Registration:
    case ViewOption::Rate:
    case ViewOption::RoomRate:
        return m_view;
    default:
        return ViewOption::Code;
    }
}

// The options fall into two kinds. Filters set both m_view and m_filterOption and may reload the
// rows; Registration, Rate and RoomRate set m_view alone, so the rows stay and only their labels
// change.
void frmGridItem::viewOption_Click(ViewOption option)
{
    // No current user counts as not having the LoadGrid right.
    const bool loadGrid = CurrentUser() && CurrentUser()->LoadGrid();
    const auto fromTop = [this](std::int16_t filter) {
        // The bar returns to the top while the old rows are still loaded, so that a shorter new
        // list is not entered at an old offset.
        setScrollValue(vScroll1, 0);
        LoadItems(filter);
    };
    switch (option) {
    case ViewOption::Available:
        m_view = m_filterOption = option;
        fromTop(AvailableItems);
        break;
    case ViewOption::InShop:
        if (!loadGrid)
            return;
        m_view = m_filterOption = option;
        fromTop(OnRentItems);
        break;
    case ViewOption::Transfer:
        m_view = m_filterOption = option;
        fromTop(InTransferItems);
        break;
    case ViewOption::Maintenance:
        m_view = m_filterOption = option;
        fromTop(MaintenanceItems);
        break;
    case ViewOption::Code:
        if (!loadGrid)
            return;
        m_view = m_filterOption = option;
        // For other business types, this choice changes the labels without reloading the rows.
        if (BusinessType() == business::EquipmentHire || BusinessType() == business::PropertyManagement)
            LoadItems(AllItems);
        break;
    case ViewOption::Registration:
        if (!loadGrid)
            return;
        m_view = option;
        break;
    case ViewOption::Rate:
    case ViewOption::RoomRate:
        m_view = option;
        break;
    }
    // The option's value is the index, so m_viewButtons has to follow the order of ViewOption.
    m_viewButtons[static_cast<std::size_t>(option)]->setChecked(true);
    // Rewrites the current item text in the new label form, which DrawGrid later compares with the
    // rows.
    vScroll1_Change();
}

QString frmGridItem::CurrentItemText() const { return txtCurrentItem->text(); }

// Here i counts rows on screen from 0, not rows of the list; a position without a row gives an
// empty text.
QString frmGridItem::RowLabel(std::int32_t i) const
{
    const std::int32_t row = m_geo.FirstRow() + i;
    if (i < 0 || i >= m_geo.RowsShown() || row >= m_rows.ItemRowCount())
        return QString();
    const ChartItemRow& r = m_rows.Row(row);
    switch (labelMode()) {
    case ViewOption::Registration:
        return r.PlantNumber.trimmed();
    case ViewOption::Rate:
        return vbFormat(Variant(r.PricePerQty), u"0.00"_s);
    case ViewOption::RoomRate:
        return vbFormat(Variant(r.Price1), u"0.00"_s);
    default:
        return r.Code;
    }
}

namespace {
// Returns null for a position that is off screen or past the last row. The row still belongs to
// ChartRows, so the pointer must not be kept across a reload.
const ChartItemRow* rowOnScreen(const ChartGeometry& geo, const ChartRows& rows, std::int32_t i)
{
    const std::int32_t row = geo.FirstRow() + i;
    if (i < 0 || i >= geo.RowsShown() || row < 0 || row >= rows.ItemRowCount())
        return nullptr;
    return &rows.Row(row);
}
} // namespace

QString frmGridItem::ItemDescCaption(std::int32_t i) const
{
    const ChartItemRow* r = rowOnScreen(m_geo, m_rows, i);
    // Escaped for use as a label's text; the painted strip and the tip take the description as it
    // is.
    return r ? EscapeAmpersand(r->Description.trimmed()) : QString();
}

// Takes a row on screen and an x in twips. A mark icon under the pointer wins over the label
// behind it, and beside both there is no tip.
QString frmGridItem::RowLabelTip(std::int32_t i, std::int32_t x) const
{
    const ChartItemRow* r = rowOnScreen(m_geo, m_rows, i);
    if (!r)
        return QString();
    // The order of these flags is the index for the positions, for the tips below and for the
    // colours in paintRowLabels, so all of them have to change together.
    const auto lefts = MarkIconLefts({r->ServiceDue, r->OnSiteMaintenance, r->Reminder1Due, r->Reminder2Due,
                                      r->InspectionDue},
                                     ServiceIconLeft);
    const std::shared_ptr<clsParameters>& p = Parameters();
    const std::array<QString, RowMarkCount> tips{
        u"Service Due"_s, u"On-Site Maintenance"_s,
        (p ? p->ItemUDFReminderDesc(0) : QString()) + u" Due"_s,
        (p ? p->ItemUDFReminderDesc(1) : QString()) + u" Due"_s, u"Scheduled Inspection Due"_s};
    // The leftmost icon lies in front.
    int front = -1;
    for (int m = 0; m < RowMarkCount; ++m) {
        const std::int32_t left = lefts[static_cast<std::size_t>(m)];
        // A negative left means the mark is not set. If icons started at 1125 and 975, x = 1200
        // would lie in both, as the second reaches to 1260, and the one at 975 would win.
        if (left >= 0 && x >= left && x < left + IconSize &&
            (front < 0 || left < lefts[static_cast<std::size_t>(front)]))
            front = m;
    }
    if (front >= 0)
        return tips[static_cast<std::size_t>(front)];
    if (x >= LabelLeft && x < LabelLeft + LabelWidth)
        return r->Description.trimmed();
    return QString();
}

// The text colour that reads on a row label's branch colour: black on a light colour, white on a
// dark one (a branch may have any colour, black among them).
QColor LabelTextColour(const QColor& fill)
{
    // The weights follow the eye's sensitivity: pure blue gives 0.114 and so white text, pure
    // yellow 0.886 and so black. Exactly 0.5 gets black.
    const double luminance = 0.299 * fill.redF() + 0.587 * fill.greenF() + 0.114 * fill.blueF();
    return luminance < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

void PaintItemDescriptions(const frmGridItem& chart, QWidget& strip)
{
    QPainter p(&strip);
    // The strip is flagged as painting itself opaquely, so Qt does not clear it beforehand and the
    // whole area has to be filled, including any space below the last row.
    p.fillRect(strip.rect(), vbColourToQColor(vbcolour::ButtonFace));
    const ChartGeometry& geo = chart.Geometry();
    const int rowHeight = geo.RowHeight();
    for (int i = 0; i < geo.RowsShown(); ++i) {
        const ChartItemRow* r = rowOnScreen(geo, chart.ItemRows(), i);
        // Rows follow one another without gaps, so the first missing one ends the list.
        if (!r)
            break;
        // Uses the same 15-twip offset and row height as paintRowLabels, which keeps each
        // description beside its own label.
        const QRect label(0, px(rowHeight * i + 15), strip.width(), px(rowHeight));
        const QColor fill = vbColourToQColor(r->Branch);
        p.fillRect(label, fill);
        p.setPen(LabelTextColour(fill));
        p.drawText(label.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   r->Description.trimmed());
    }
}

QString frmGridItem::HeaderCaption(std::int32_t k) const { return DayHeaderCaption(m_geo.DayAt(k)); }

std::pair<std::int32_t, std::int32_t> frmGridItem::HeaderColours(std::int32_t k) const
{
    // Counts from the start picker's date while the captions count from m_geo, so the picker has
    // to be in step before the headers are painted; hScroll1_Change sees to that.
    if (IsWeekendDay(dpDateStart->date().addDays(k)))
        return {WeekendHeaderText, WeekendHeaderBack};
    return {WeekdayHeaderText, WeekdayHeaderBack};
}

void frmGridItem::paintGrid(QWidget& panel)
{
    QPainter p(&panel);
    p.fillRect(panel.rect(), vbColourToQColor(GridBackColour));
    p.setPen(vbColourToQColor(GridLineColour));
    const int rowHeight = m_geo.RowHeight();
    // Runs one past the last row to draw the closing line. Multiplying in twips before converting
    // keeps rounding from adding up over the rows.
    for (int i = 0; i <= m_geo.RowsShown(); ++i)
        p.drawLine(0, px(rowHeight * i), panel.width(), px(rowHeight * i));
    // One column more than the grid's days at most, for a part column at the right edge.
    const int columns = std::min<int>(m_geo.HeaderColumns(), m_geo.GridWidth() + 1);
    for (int k = 0; k < columns; ++k)
        p.drawLine(px(m_geo.ColumnWidth() * k), 0, px(m_geo.ColumnWidth() * k), panel.height());

    QFont font(u"Arial"_s);
    font.setPointSizeF(8.25);
    font.setBold(true);
    p.setFont(font);
    // Bars come after the lines so that they cover them. A later bar in m_drawn lies over an
    // earlier one where the two overlap.
    for (const std::int32_t bar : m_drawn)
        DrawBookingBar(p, bar);
}

// One bar in its status colour with its caption, when its legend entry is ticked; the selected
// bar framed.
void frmGridItem::DrawBookingBar(QPainter& p, std::int32_t bar)
{
    const ChartBookingBar& b = m_bars.Bar(bar);
    if (!m_legend.Shows(b.Colour))
        return;
    const QRect twips = BarRect(bar);
    const QRect r = pxRect(twips.x(), twips.y(), twips.width(), twips.height());
    p.fillRect(r, vbColourToQColor(b.Colour));
    const BarCaption caption = CaptionOf(b, m_reminders.get(), clock::today());
    p.setPen(caption.OverdueDeposit ? Qt::white : Qt::black);
    // The caption doubles its ampersands for a label; painted text shows each once.
    p.drawText(r.adjusted(2, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               QString(caption.Text).replace(u"&&"_s, u"&"_s));
    if (bar == m_selectedBar) {
        p.setPen(QPen(Qt::yellow, 2));
        // drawRect puts its right and bottom lines one pixel beyond the given size, hence the
        // shrinking, and it comes last so that neither fill nor caption covers it.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void frmGridItem::paintHeaders(QWidget& panel)
{
    QPainter p(&panel);
    p.fillRect(panel.rect(), vbColourToQColor(WeekdayHeaderBack));
    QFont font = p.font();
    font.setPointSizeF(7);
    p.setFont(font);
    // Before a date range is loaded, the strip shows its background alone.
    if (!m_geo.Range().FirstAvailableDate.isValid())
        return;
    const int columns = std::min<int>(m_geo.HeaderColumns(), m_geo.GridWidth() + 1);
    for (int k = 0; k < columns; ++k) {
        const auto [text, back] = HeaderColours(k);
        const QRect r(px(m_geo.ColumnWidth() * k), 0, px(m_geo.ColumnWidth()), panel.height());
        p.fillRect(r, vbColourToQColor(back));
        p.setPen(vbColourToQColor(text));
        p.drawText(r, Qt::AlignCenter, HeaderCaption(k).replace(u"\r\n"_s, u"\n"_s));
    }
}

void frmGridItem::paintRowLabels(QWidget& panel)
{
    QPainter p(&panel);
    p.fillRect(panel.rect(), vbColourToQColor(vbcolour::ButtonFace));
    const int rowHeight = m_geo.RowHeight();
    const std::int32_t v = m_geo.FirstRow();
    // Stops at the end of the screen or of the list, whichever comes first.
    for (int i = 0; i < m_geo.RowsShown() && v + i < m_rows.ItemRowCount(); ++i) {
        const ChartItemRow& r = m_rows.Row(v + i);
        const int top = rowHeight * i;
        const QRect label = pxRect(LabelLeft, top + 15, LabelWidth, rowHeight);
        const QColor fill = vbColourToQColor(r.Branch);
        p.fillRect(label, fill);
        p.setPen(LabelTextColour(fill));
        const Qt::Alignment align = labelMode() == ViewOption::Registration ? Qt::AlignRight : Qt::AlignLeft;
        p.drawText(label.adjusted(2, 0, -2, 0), align | Qt::AlignVCenter, RowLabel(i));
        if (r.MonthlyBilledItem && r.MonthlyCustomerOnHire) {
            const QRect mark = pxRect(15, top + 45, 270, 300);
            p.fillRect(mark, Qt::red);
            p.setPen(vbColourToQColor(0xFFFF));
            p.drawText(mark, Qt::AlignCenter, u"M"_s);
        }
        const auto lefts = MarkIconLefts({r.ServiceDue, r.OnSiteMaintenance, r.Reminder1Due, r.Reminder2Due,
                                          r.InspectionDue},
                                         ServiceIconLeft);
        static const std::array<QColor, RowMarkCount> colours{Qt::white, Qt::yellow, QColor(255, 128, 0),
                                                              QColor(255, 128, 0), QColor(0, 200, 255)};
        // Drawn right to left, so the leftmost is in front.
        for (int m = 0; m < RowMarkCount; ++m) {
            // A negative position marks a flag that is not set, as in RowLabelTip.
            if (lefts[static_cast<std::size_t>(m)] < 0)
                continue;
            const QRect icon = pxRect(lefts[static_cast<std::size_t>(m)], top + 30, IconSize, IconSize);
            p.setBrush(colours[static_cast<std::size_t>(m)]);
            p.setPen(Qt::black);
            p.drawEllipse(icon);
            p.drawText(icon, Qt::AlignCenter, u"!"_s);
        }
    }
}

} // namespace qb
