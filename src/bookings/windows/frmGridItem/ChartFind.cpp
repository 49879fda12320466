// Finding a booking or an item on the chart, and refreshing and reloading it.
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "bookings/windows/frmGridItem/ChartPanels.h"

#include "controls/ModalHook.h"
#include "controls/frmFind.h"
#include "bookings/clsReservation.h"
#include "core/AccountingObjects.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/windows/frmClientHistory.h"
#include "core/windows/frmSelect.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Gate for the chart's buttons. With no user logged in it is false, so callers may use CurrentUser
// without a further null check once it has passed.
bool userLoadsGrid() { return CurrentUser() && CurrentUser()->LoadGrid(); }

QString reservationWord() { return CaptionWord(&clsCaptions::ReservationCaption); }
QString itemWord() { return CaptionWord(&clsCaptions::ItemCaption); }

} // namespace

namespace {
} // namespace


// Connects the find dialog to the customer windows through hooks. It has to run before the dialog
// uses them.
void InstallFindDialogSeams()
{
    FindDialogSeams& seams = findDialogSeams();
    // The customer browser, once its window is installed.
    seams.BrowseCustomers = []() -> QString {
        // Looked up at each call and not when the hooks are installed, so a browser window
        // installed later is still found. Until then the answer is an empty number.
        const auto& show = mainWindowTargets().showCustomerBrowser;
        if (!show)
            return QString();
        frmCustomersKestra browser;
        // The browser is set up before it is shown, and the chosen customer number is read from
        // the same object afterwards.
        browser.Search = true;
        browser.EnableIsInactive = false;
        show(browser);
        return browser.Number;
    };
    seams.ShowCustomerHistory = [](const QString& clientCode) {
        frmClientHistory history;
        // Booking number and client are set before the window opens. The result is read once it
        // has closed, while the object still exists.
        history.SetCurrentBookingNum(0);
        history.SetClientCode(clientCode);
        showModal(history);
        return history.GetBookingNumber();
    };
}

void frmGridItem::FindBookingOnGrid(std::int32_t plngResNum)
{
    const std::int32_t index = m_bars.IndexOf(plngResNum);
    // Bars are numbered from 1, so index 0 means that no bar has this booking.
    if (index == 0) {
        ui::prompts().msgBox(reservationWord() + u" not found. Invalid number entered or "_s +
                                 reservationWord().toLower() + u" out of date."_s,
                             ui::vbExclamation, u"Not Found"_s);
        return;
    }
    const ChartBookingBar& bar = m_bars.Bar(index);
    // The booking is loaded, but its bar has no row on the chart, so there is nowhere to scroll
    // to.
    if (bar.Row < 0) {
        ui::prompts().msgBox(u"The specified "_s + reservationWord().toLower() + u" "_s + u"was made on a "_s +
                                 itemWord().toLower() + u" that is not "_s + u"currently displayed on the grid."_s,
                             ui::vbOKOnly);
        return;
    }
    // Scrolling comes first, because the test for a visible bar below depends on the new position.
    setScrollValue(hScroll1, bar.StartColumn);
    ScrollToRow(bar.Row);
    // Only a bar whose caption begins with its number is made current, with its hover display.
    if (IsBarInView(index) &&
        Variant(TextBefore(BarCaptionOf(index).Text, u" "_s).trimmed()).toInt32() == plngResNum) {
        lblButton_MouseMove(index, Qt::NoButton, 0, 0);
        m_currentButton = index;
        HighlightBooking(index);
    }
}

void frmGridItem::btnFindBooking_Click()
{
    if (!userLoadsGrid())
        return;
    frmFind find(this);
    // These callbacks let the dialog refresh the chart and jump to a booking while it is still
    // open.
    find.RefreshChart = [this] { RefreshGrid(); };
    find.FindOnGrid = [this](std::int32_t number) { FindBookingOnGrid(number); };
    showModal(find);
    const QString found = find.SearchForNumber();
    if (found.isEmpty())
        return;
    // Numeric text is taken as a booking number; anything else is compared with the item codes of
    // the rows. So 1042 looks for a booking and CAR-07 for a row.
    if (Variant(found).isNumeric()) {
        FindBookingOnGrid(Variant(found).toInt32());
        if (find.ShowReservationDetails())
            ShowBookingDetails();
        return;
    }
    for (std::int32_t j = 0; j < m_rows.ItemRowCount(); ++j)
        if (m_rows.Row(j).Code == found) {
            ScrollToRow(j);
            return;
        }
}

void frmGridItem::btnRefresh_Click()
{
    if (userLoadsGrid())
        ReloadGrid();
}

void frmGridItem::btnNewReservation_Click()
{
    if (!userLoadsGrid())
        return;
    // A new booking is refused while the user is logged in for all branches; one branch must be
    // selected first.
    if (CurrentUser()->BranchID() == AllBranchesId) {
        ui::prompts().msgBox(u"Option only allowed when Branch selected. Please Login with a selected Branch."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    if (const auto& contract = mainWindowTargets().contract)
        contract(false, true);
}

// Full rebuild: settings, items and bars are read anew and the selection is lost. RefreshGrid is
// the lighter way, which keeps the bars and the selection.
void frmGridItem::ReloadGrid()
{
    if (m_fullLoadRunning)
        return;
    if (const std::shared_ptr<clsParameters>& p = Parameters())
        p->Refresh();
    if (const std::unique_ptr<clsDepositParameter>& d = DepositParameters())
        d->Refresh();
    HideTooltip();
    btnRefresh->setEnabled(false);
    // Centres the panel: in a window 1000 wide, a panel of 300 starts at 500 - 150 = 350.
    frameRefreshing->move(width() / 2 - frameRefreshing->width() / 2, height() / 2 - frameRefreshing->height() / 2);
    frameRefreshing->show();
    frameRefreshing->raise();
    // Blocks input while the bar list is empty or half built.
    setEnabled(false);
    m_bars.Clear();
    m_drawn.clear();
    // Both fields are indexes into the bar list just cleared, so they go back to 0, which means no
    // bar.
    m_currentButton = 0;
    m_selectedBar = 0;
    // Paints at once. The loading below does not return to the event loop, so a queued update
    // would appear too late.
    frameRefreshing->repaint();
    m_refreshTicks = 0;
    // Shared by the normal and the failing way out, so that an exception cannot leave the window
    // disabled. The exception itself is passed on.
    const auto restore = [this] {
        setEnabled(true);
        frameRefreshing->hide();
        btnRefresh->setEnabled(true);
    };
    try {
        LoadItems(-1);
        DrawBookings();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    // Reached only after a successful load, and puts the view back to item codes.
    viewOption_Click(ViewOption::Code);
}

void frmGridItem::RefreshGrid()
{
    HideTooltip();
    btnRefresh->setEnabled(false);
    m_refreshTicks = 0;
    try {
        LoadItems(-1);
        // Must follow LoadItems, so that changed bookings are placed on the current rows.
        RefreshChangedBookings();
    } catch (...) {
        btnRefresh->setEnabled(true);
        throw;
    }
    btnRefresh->setEnabled(true);
}

void frmGridItem::RefreshChangedBookings()
{
    if (!userLoadsGrid() || m_fullLoadRunning)
        return;
    // Bars may move in the list: the current and selected bars are found again by booking.
    const std::int32_t current = m_currentButton > 0 ? m_bars.Bar(m_currentButton).BookingNumber : -1;
    const std::int32_t selected = m_selectedBar > 0 ? m_bars.Bar(m_selectedBar).BookingNumber : -1;
    m_bars.RefreshChanged(barContext());
    RedrawBookingBars(true);
    // If booking 1042 moved from bar 5 to bar 7, the current bar becomes 7, provided it is in
    // view. A booking that is gone gives 0, and the current bar is cleared. This needs the bars to
    // be redrawn first.
    const std::int32_t b = current >= 0 ? m_bars.IndexOf(current) : 0;
    m_currentButton = IsBarInView(b) ? b : 0;
    const std::int32_t s = selected >= 0 ? m_bars.IndexOf(selected) : 0;
    HighlightBooking(IsBarInView(s) ? s : 0);
}

void frmGridItem::LoadBookingBar(std::int32_t bookingNumber)
{
    if (m_fullLoadRunning)
        return;
    // Loads just this booking, redraws the bars and highlights its bar, or clears the highlight
    // when the bar is out of view.
    const std::int32_t index = m_bars.LoadBar(bookingNumber, barContext());
    RedrawBookingBars(true);
    HighlightBooking(IsBarInView(index) ? index : 0);
}

void frmGridItem::ShowItemSearch()
{
    frmSelect select(this);
    const QString item = itemWord();
    select.AddColumnHeader(item + u" Code"_s, 1500, 1, 1, QString());
    select.AddColumnHeader(item + u" Description"_s, 3435, 1, 1, QString());
    select.AddColumnHeader(u"Plant Number"_s, 1500, 1, 1, QString());
    for (std::int32_t j = 0; j < m_rows.ItemRowCount(); ++j) {
        const ChartItemRow& r = m_rows.Row(j);
        select.AddItem();
        // The row just added is the last one, so its index is the row count less one.
        const auto row = static_cast<std::int16_t>(select.Rows() - 1);
        select.setTextMatrix(row, 0, r.Code);
        select.setTextMatrix(row, 1, r.Description);
        select.setTextMatrix(row, 2, r.PlantNumber);
    }
    select.SetFormWidth(7000);
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    // The saved sort field must be set before the list is refreshed.
    select.SetOrderByField(ini.ReadValue(u"SearchItems"_s, u"OrderByField"_s));
    select.RefreshGrid();
    select.ShowModal();
    const std::int16_t chosen = select.SelectedRow();
    // A negative row means nothing was chosen. The code is taken instead of the row number,
    // because the sorted list need not follow the order of the chart.
    const QString code = chosen >= 0 ? select.TextMatrix(chosen, 0) : QString();
    // Saved before the check for an empty code, so the sort order is remembered even when nothing
    // is chosen.
    ini.WriteValue(u"SearchItems"_s, u"OrderByField"_s, select.OrderByField());
    if (code.isEmpty())
        return;
    const std::int32_t row = m_rows.RowOf(code);
    if (row >= 0)
        ScrollToRow(row);
}

} // namespace qb
