/*
 * Drives the booking chart window against a fresh company database and checks what it shows,
 * stores and refuses. A test writes items and bookings as table rows, opens the chart, runs its
 * first fill by hand and calls the window's event handlers directly. Results are read from the
 * chart's accessors or back from the tables. Message boxes, input boxes and modal dialogs are
 * answered by scripted prompts and hooks, which must be in place before the call that opens them.
 * Rows and columns count from zero and bars from one, so bar 0 means none.
 */
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"

#include "bookings/ChartSummary.h"
#include "bookings/clsReservation.h"

#include "controls/ModalHook.h"
#include "controls/frmFind.h"
#include "items/windows/frmAddItem.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/BookingChartSettings.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/clsReminderParameter.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmLoading.h"
#include "core/windows/frmMDIMain.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modStartUp.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/ui/widgets/MenuArray.h"
#include "platform/ui/widgets/VbColour.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The clock is pinned at Friday 15 March 2024.
const QDate Today(2024, 3, 15);

// Turns a date into the literal that is pasted into the SQL text of the statements below.
QString day(const QDate& d) { return SqlDate(DateTime::fromDate(d)); }

// Writes a value to the chart's section of the default INI file. Call it before opening a chart,
// since the value is read while the chart opens and loads.
void setting(const QString& key, const QString& value)
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    ini.WriteValue(u"ItemGrid"_s, key, value);
}

// Prepares the database, the captions, the parameters and the signed-in user that the chart reads,
// and supplies the helpers that write items and bookings. There is no TearDown, so a test that
// sets a hook or command holding its own local variables clears it itself.
class ChartWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        // These are the three rights the menu tests look at. With all of them the set-up entries
        // 0, 3 and 10 are offered; taking one away disables what depends on it.
        signIn(AllBranchesId, (1 << 5) | (1 << 6) | (1 << 7));
    }

    // Replaces the current user by a new object. A test may also call it while a chart is open,
    // and commands chosen afterwards are judged by the new permissions. With loadGrid false a
    // chart opened next stays without rows and bars.
    static void signIn(std::int32_t branch, std::int32_t permission, bool loadGrid = true)
    {
        auto user = std::make_shared<clsUser>();
        user->setUserName(u"Anna"_s);
        user->setLoadGrid(loadGrid);
        user->setBranchID(branch);
        user->setPermission(permission);
        CurrentUser() = user;
    }

    // Adds items I001 up to the count. The three digits keep the order by text equal to the order
    // by number, so row 0 shows I001 and row 14 shows I015. A count of 0 adds nothing.
    static void items(int count)
    {
        for (int i = 1; i <= count; ++i)
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, ShowOnGrid) VALUES ('I%1', 'Item %1 & co', "
                              u"5, True)"_s.arg(i, 3, 10, QLatin1Char('0')));
    }

    // Takes the item as its number, so 15 means I015. The departure day is covered by the bar as
    // well: 13 to 18 March gives a bar of six columns. The client text is appended after the
    // placeholders have been filled, so a percent sign in a name is not taken for one.
    static void booking(int number, int item, const QDate& arrival, const QDate& departure,
                        const QString& status = u"D"_s, const QString& client = u"J Smith"_s)
    {
        // With every column a booking record needs to load.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ArrivalDate, DepartureDate, Status, "
                          u"ClientDescription, ItemPrice, ClientCode, ArrivalTime, DepartureTime, CreationTimestamp, "
                          u"Invoiced, DurationCharged, WebCreationTimeStamp) VALUES (%1, 'I%2', "_s.arg(number).arg(item, 3, 10, QLatin1Char('0')) +
                          day(arrival) + u", "_s + day(departure) + u", '"_s + status + u"', "_s + SqlString(client) +
                          u", 0, 'C1', #08:00:00#, #08:00:00#, #1 March 2024#, False, 0, #1 March 2024#)"_s);
    }

    // Opens the chart and runs its first fill, as the loading window's timer does.
    static std::unique_ptr<frmGridItem> open()
    {
        // The size is fixed because the tests count on it, for instance on the 12 rows that fit by
        // default. The timer handler is called directly, so the fill is finished when this
        // returns.
        auto chart = std::make_unique<frmGridItem>();
        chart->resize(1100, 560);
        chart->setGridWidth(chart->GridWidth());
        chart->tmrFirstPopulate_Timer();
        return chart;
    }
};

// Walks through the chart as it opens and then through a legend click, a scroll and a date jump. A
// bar can be in view without being shown: HasLabel tells the first, BarShown also takes the legend
// into account.
TEST_F(ChartWindowTest, OpensOnTodayWithRowsHeadersAndBars)
{
    items(20);
    booking(1, 1, Today.addDays(-2), Today.addDays(3), u"D"_s, u"A & B"_s);
    booking(2, 2, Today, Today.addDays(1), u"C"_s);
    // Item 15 is row 14, and the 12 rows in view are 0 to 11.
    booking(3, 15, Today, Today.addDays(1));   // below the rows shown
    auto chart = open();
    const ChartGeometry& g = chart->Geometry();
    EXPECT_EQ(g.GridWidth(), 28);
    // Today stands in column 20 of 28, so the first date shown is 20 days back and the last one 7
    // days ahead.
    EXPECT_EQ(g.DayAt(20), Today);
    EXPECT_EQ(g.TotalDays(), ChartRangeFor(Today).TotalDays);
    EXPECT_EQ(ChartFirstDate(), QDate(2022, 3, 1));
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), 20);
    EXPECT_EQ(g.RowsShown(), 12);
    EXPECT_EQ(chart->CurrentItemText(), u"I001"_s);
    EXPECT_EQ(chart->RowLabel(0), u"I001"_s);
    EXPECT_TRUE(chart->vScroll1->isVisibleTo(chart.get()));
    // The last possible first row is 8, which is 20 rows less the 12 shown.
    EXPECT_EQ(chart->vScroll1->maximum(), 8);
    EXPECT_EQ(chart->dpDateStart->date(), Today.addDays(-20));
    EXPECT_EQ(chart->dpDateEnd->date(), Today.addDays(7));

    // Headers: Friday 15 March 2024 is column 20; Saturday 16 a weekend.
    EXPECT_EQ(chart->HeaderCaption(20), u"15 \r\nMar\r\n2024\r\nFri"_s);
    EXPECT_EQ(chart->HeaderColours(20), std::make_pair(WeekdayHeaderText, WeekdayHeaderBack));
    EXPECT_EQ(chart->HeaderColours(21), std::make_pair(WeekendHeaderText, WeekendHeaderBack));

    // Booking 1 is drawn; the cancelled one is in view but not shown until its legend entry is ticked.
    const ChartBars& bars = chart->BookingBars();
    ASSERT_EQ(bars.Count(), 3);
    const std::int32_t one = bars.IndexOf(1);
    EXPECT_TRUE(chart->BarShown(one));
    EXPECT_EQ(chart->BarCaptionOf(one).Text, u"1 A && B"_s);
    const int cw = g.ColumnWidth();
    // Arrival two days before today is column 20 - 2 = 18, and the six days up to the departure
    // make the width. The bar sits 30 twips below the top of its row and is 255 high.
    EXPECT_EQ(chart->BarRect(one), QRect(18 * cw, 30, 6 * cw, 255));
    const std::int32_t two = bars.IndexOf(2);
    EXPECT_FALSE(chart->BarShown(two));
    EXPECT_TRUE(bars.Bar(two).HasLabel);
    chart->chkLegend[0]->setChecked(true);
    // Setting a check box from code does not emit clicked, so the handler is called as well.
    chart->chkLegend_Click(0);
    EXPECT_TRUE(chart->BarShown(two));
    EXPECT_FALSE(bars.Bar(bars.IndexOf(3)).HasLabel);

    // Scrolling the rows brings booking 3 into view; the bar follows its row.
    chart->ScrollToRow(10);
    // Row 10 was asked for, but the first row stops at 8, where the last row is in view.
    EXPECT_EQ(g.FirstRow(), 8);
    EXPECT_TRUE(chart->BarShown(bars.IndexOf(3)));
    // Row 14 less the first row 8 is the seventh label, index 6, so with 345 twips to a row the
    // bar starts at 2100.
    EXPECT_EQ(chart->BarRect(bars.IndexOf(3)).y(), 6 * 345 + 30);
    EXPECT_FALSE(bars.Bar(one).HasLabel);

    // A later date brings none of them.
    chart->JumpToDate(Today.addDays(100));
    // A jump puts the date in the first column, unlike the opening, which leaves 20 days before
    // today.
    EXPECT_EQ(g.DayAt(0), Today.addDays(100));
    EXPECT_EQ(chart->dpDateStart->date(), Today.addDays(100));
    EXPECT_TRUE(chart->DrawnBars().empty());
}

// Rows and bars are painted and not built as child widgets. The count of widgets taken with 5
// items and no bookings must therefore be the same with 60 items and 400 bookings.
TEST_F(ChartWindowTest, GridChildrenDoNotGrowWithBarsOrRows)
{
    items(5);
    auto chart = open();
    const auto widgets = [&chart] {
        return chart->findChildren<QWidget*>().size();
    };
    const auto before = widgets();
    items(0);
    for (int i = 6; i <= 60; ++i)
        ExecuteCompanySql(u"INSERT INTO Item (Code, Branch, ShowOnGrid) VALUES ('I%1', 5, True)"_s.arg(i, 3, 10, QLatin1Char('0')));
    // Spreads the bookings over all 60 items. Arrivals run from 15 days before today to 14 days
    // after it, and each departure is three days later, so part of the bars lie in the columns
    // shown.
    for (int b = 1; b <= 400; ++b)
        booking(b, 1 + b % 60, Today.addDays(b % 30 - 15), Today.addDays(b % 30 - 12));
    chart->ReloadGrid();
    EXPECT_EQ(chart->BookingBars().Count(), 400);
    EXPECT_FALSE(chart->DrawnBars().empty());
    EXPECT_EQ(widgets(), before);
    // The grid frame itself has no children at all, which also rules out widgets being swapped for
    // others in equal number.
    EXPECT_TRUE(chart->frameGrid->children().isEmpty());
}

// Opens three charts in turn: with 45 rows set, with 0 rows set, and for a user whose grid is not
// loaded. Each reads the setting or the user while it opens, so both are written first.
TEST_F(ChartWindowTest, RowCountSettingsAndLoadGridOff)
{
    items(50);
    setting(u"NumberOfRows"_s, u"45"_s);
    {
        auto chart = open();
        // The load-time reading keeps 30; the first load, finding 50 rows, reads 45 again.
        EXPECT_EQ(chart->Geometry().RowsShown(), 45);
    }
    // Zero is taken literally by the load, so no row is shown, although RowCountAtLoad makes 1 of
    // the same text.
    setting(u"NumberOfRows"_s, u"0"_s);
    {
        auto chart = open();
        EXPECT_EQ(chart->Geometry().RowsShown(), 0);
    }
    // With the grid switched off for the user, the 50 items stay in the table but none becomes a
    // row, and the row scroll bar has nothing to do.
    signIn(AllBranchesId, 0, false);
    auto chart = open();
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), 0);
    EXPECT_EQ(chart->BookingBars().Count(), 0);
    EXPECT_FALSE(chart->vScroll1->isVisibleTo(chart.get()));
}

// Covers the settings from both ends: first the functions that turn stored texts into values, then
// a chart that opens with such texts and writes its own state back when it is unloaded.
TEST_F(ChartWindowTest, SettingsReadAndWritten)
{
    {
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    const struct {
        const char* autoRefresh;
        std::int16_t expected;
    } refresh[] = {{"10", 30}, {"abc", 60}, {"0", 0}, {"45", 45}};
    for (const auto& c : refresh) {
        // Set to zero before each case, since a reading leaves an interval that is already set
        // alone. In the table 10 is raised to 30, a text that is no number gives 60, and 0 and 45
        // stay as they are.
        AutoRefreshInterval() = 0;
        ini.WriteValue(u"ItemGrid"_s, u"AutoRefresh"_s, QString::fromLatin1(c.autoRefresh));
        ReadGridSettings(ini, 2);
        EXPECT_EQ(AutoRefreshInterval(), c.expected) << c.autoRefresh;
    }
    // Read once per run: a set interval is kept.
    ini.WriteValue(u"ItemGrid"_s, u"AutoRefresh"_s, u"90"_s);
    ReadGridSettings(ini, 2);
    EXPECT_EQ(AutoRefreshInterval(), 45);

    // The stored name is checked against the business type. InShop opens as Available, an unknown
    // name falls back to Code, and so does a view the type does not have, such as Available for 8
    // or Registration for 4.
    EXPECT_EQ(ViewOptionFor(u"InShop"_s, 2), ViewOption::Available);
    EXPECT_EQ(ViewOptionFor(u"Rate"_s, 2), ViewOption::Code);
    EXPECT_EQ(ViewOptionFor(u"Available"_s, 8), ViewOption::Code);
    EXPECT_EQ(ViewOptionFor(u"Available"_s, 32), ViewOption::Available);
    EXPECT_EQ(ViewOptionFor(u"Registration"_s, 2), ViewOption::Registration);
    EXPECT_EQ(ViewOptionFor(u"Registration"_s, 4), ViewOption::Code);
    // The load-time reading cuts 45 down to 30, raises 0 to 1 and takes 12 for a text that is no
    // number.
    EXPECT_EQ(RowCountAtLoad(u"45"_s), 30);
    EXPECT_EQ(RowCountAtLoad(u"0"_s), 1);
    EXPECT_EQ(RowCountAtLoad(u"x"_s), 12);

    // The refresh count: every tick while the main window is in front.
    std::int16_t ticks = 0;
    // An interval of 0 stops the counting. With an interval of 2 the first tick waits, the next
    // one waits because New Reservation is given as the caption, and the third asks for the
    // refresh.
    EXPECT_EQ(CountRefreshTick(ticks, 0, 5, u"x"_s), RefreshTick::Stop);
    EXPECT_EQ(CountRefreshTick(ticks, 2, 5, u"x"_s), RefreshTick::Wait);
    EXPECT_EQ(CountRefreshTick(ticks, 2, 5, u"New Reservation"_s), RefreshTick::Wait);
    EXPECT_EQ(CountRefreshTick(ticks, 2, 5, u"x"_s), RefreshTick::Refresh);
    // Five ticks are more than the interval of 2, yet with 0 as the third argument the answer is
    // still to wait.
    ticks = 5;
    EXPECT_EQ(CountRefreshTick(ticks, 2, 0, u""_s), RefreshTick::Wait);

    items(3);
    ini.WriteValue(u"ItemGrid"_s, u"ViewBy"_s, u"Registration"_s);
    ini.WriteValue(u"ItemGrid"_s, u"NumberOfColumns"_s, u"31"_s);
    ini.WriteValue(u"ItemGrid"_s, u"NumberOfRows"_s, u"12"_s);
    ini.WriteValue(u"ItemGrid"_s, u"WindowState"_s, u"0"_s);
    }
    {
        auto chart = open();
        EXPECT_EQ(chart->View(), ViewOption::Registration);
        EXPECT_EQ(chart->GridWidth(), 31);
        // Unloading is what writes the settings, so it must come before the file is opened again
        // and read below.
        chart->Unload();
    }
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    EXPECT_EQ(ini.ReadValue(u"ItemGrid"_s, u"ViewBy"_s), u"Registration"_s);
    // The state 0 stored before is not carried over; the unloaded chart has written 2.
    EXPECT_EQ(ini.ReadValue(u"ItemGrid"_s, u"WindowState"_s), u"2"_s);
    EXPECT_EQ(ini.ReadValue(u"ItemGrid"_s, u"NumberOfColumns"_s), u"31"_s);
    // The number of columns is kept in the registry as well as in the INI file.
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"GridWidth"_s).toString(), u"31"_s);
    // The first date belongs to a loaded chart, and after the unload the accessor gives its value
    // for no chart.
    EXPECT_EQ(ChartFirstDate(), NoChartDate());
}

// Switches one chart through its view options. Some of them filter the rows and others change what
// the row labels say, and the row count has to come back in full after a filter.
TEST_F(ChartWindowTest, RowFilterOptions)
{
    items(4);
    booking(1, 2, Today, Today.addDays(2), u"L"_s);
    booking(2, 2, Today.addDays(-1), Today, u"L"_s);
    // Arrives and departs on the same day, which is the shortest stay a booking can have.
    booking(3, 3, Today, Today, u"P"_s);
    auto chart = open();
    chart->viewOption_Click(ViewOption::InShop);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), 2);
    EXPECT_EQ(chart->RowLabel(1), u"I002"_s);
    chart->viewOption_Click(ViewOption::Available);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), 2);
    // I004 as the second of two rows means that two of the first three items have been filtered
    // out.
    EXPECT_EQ(chart->RowLabel(1), u"I004"_s);
    // A reload keeps only the Available filter.
    chart->LoadItems(-1);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), 2);
    chart->viewOption_Click(ViewOption::RoomRate);
    // This view labels the rows with the rate instead of the code; the items were written without
    // one, hence zero.
    EXPECT_EQ(chart->RowLabel(0), u"0.00"_s);
    chart->viewOption_Click(ViewOption::Code);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), 4);
    // Bars of items without a row stay parked and undrawn after the filter.
    chart->viewOption_Click(ViewOption::Transfer);
    EXPECT_EQ(chart->ItemRows().ItemRowCount(), 0);
    EXPECT_TRUE(chart->DrawnBars().empty());
}

// Goes to a booking by its number: the chart jumps to the arrival day, scrolls to the item's row
// and makes the bar both selected and current.
TEST_F(ChartWindowTest, FindBookingOnGrid)
{
    items(30);
    booking(7, 25, Today.addDays(40), Today.addDays(42));
    // ZGR1 has no row in the Item table, so booking 8 exists but has no place on the chart. Number
    // 99 does not exist at all, and the two cases get different messages.
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ArrivalDate, DepartureDate, Status) VALUES "
                      u"(8, 'ZGR1', "_s + day(Today) + u", "_s + day(Today) + u", 'D')"_s);
    auto chart = open();
    chart->FindBookingOnGrid(7);
    EXPECT_EQ(chart->Geometry().DayAt(0), Today.addDays(40));
    EXPECT_EQ(chart->Geometry().FirstRow(), 18);   // row 24 lies on the last page
    EXPECT_EQ(chart->SelectedBar(), chart->BookingBars().IndexOf(7));
    EXPECT_EQ(chart->CurrentButton(), chart->BookingBars().IndexOf(7));

    test::prompts().expectMsgBox(u"Hire not found. Invalid number entered or hire out of date."_s);
    chart->FindBookingOnGrid(99);
    test::prompts()
        .expectMsgBox(u"The specified hire was made on a item that is not currently displayed on the grid."_s);
    chart->FindBookingOnGrid(8);
}

// The same button leads to two kinds of search. A booking number takes the chart to its bar; a
// serial number takes it to the row of the item that carries it.
TEST_F(ChartWindowTest, FindDialogByNumberAndByCode)
{
    items(30);
    booking(7, 25, Today.addDays(3), Today.addDays(4));
    ExecuteCompanySql(u"UPDATE Item SET Registration = 'CA 123' WHERE Code = 'I020'"_s);
    auto chart = open();
    // The hook acts on the dialog the button opens, filling in the number and pressing search in
    // place of a user.
    modalHook<frmFind>() = [](frmFind& find) {
        find.txtSearchNumber->setText(u"7"_s);
        find.btnSearch_Click();
    };
    chart->btnFindBooking_Click();
    EXPECT_EQ(chart->Geometry().FirstRow(), 18);

    // The captions are built again after the change of type, since the dialog's kinds and texts
    // come from them.
    BusinessType() = 1;
    Captions() = std::make_unique<clsCaptions>();
    modalHook<frmFind>() = [](frmFind& find) {
        ASSERT_TRUE(find.selectKind(Captions()->serialNumber()));
        find.txtSearchNumber->setText(u"CA%"_s);   // the user's wildcard is kept
        find.btnSearch_Click();
        // In this kind the result is the item's code and not a booking number.
        EXPECT_EQ(find.SearchForNumber(), u"I020"_s);
    };
    chart->btnFindBooking_Click();
    // I020 is row 19, beyond the highest first row of 30 - 12 = 18, so the scroll ends there.
    EXPECT_EQ(chart->Geometry().FirstRow(), 18);
    chart->ScrollToRow(0);
    // The fixture has no TearDown, so the hook is removed here before another test opens a find
    // dialog.
    modalHook<frmFind>() = nullptr;
}

// Looks at the dialog on its own, without a chart: which kinds each business type gets, when the
// search button is usable and how each failure leaves the window.
TEST_F(ChartWindowTest, FindDialogKindsAndMessages)
{
    frmFind find;
    const clsCaptions& c = *Captions();
    EXPECT_EQ(find.Kinds().first(), c.ReservationCaption() + u" Number"_s);
    EXPECT_EQ(find.Kinds().size(), 8);
    EXPECT_TRUE(find.selectKind(c.SubhireCaption() + u" Number"_s));
    EXPECT_EQ(find.lblDesc->text(), c.SubhireCaption() + u" Number"_s);
    // The button waits for some text. It becomes usable with any text, and whether that is a
    // number is checked when the search runs.
    EXPECT_FALSE(find.btnSearch->isEnabled());
    find.txtSearchNumber->setText(u"abc"_s);
    EXPECT_TRUE(find.btnSearch->isEnabled());
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s);
    find.btnSearch_Click();
    // A text that is no number leaves the dialog open for another try, whereas a number without a
    // match closes it with an empty result.
    EXPECT_FALSE(find.Hidden());
    find.txtSearchNumber->setText(u"12"_s);
    test::prompts().expectMsgBox(c.SubhireCaption() + u" Number not found"_s);
    find.btnSearch_Click();
    EXPECT_TRUE(find.Hidden());
    EXPECT_TRUE(find.SearchForNumber().isEmpty());

    BusinessType() = 8;
    Captions() = std::make_unique<clsCaptions>();
    frmFind vehicles;
    EXPECT_EQ(vehicles.Kinds().at(1), u"Rental Agreement Number"_s);
    BusinessType() = 4;
    Captions() = std::make_unique<clsCaptions>();
    frmFind storage;
    EXPECT_EQ(storage.Kinds().at(1), Captions()->TagCaption() + u" Number"_s);

    // A booking on an item not shown on the chart: the user may put it back.
    ExecuteCompanySql(u"INSERT INTO Item (Code, ShowOnGrid) VALUES ('H1', False)"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode) VALUES (5, 'H1')"_s);
    frmFind hidden;
    int refreshed = 0;
    // Stands in for the chart and counts how often it is asked to refresh.
    hidden.RefreshChart = [&refreshed] { ++refreshed; };
    hidden.txtSearchNumber->setText(u"5"_s);
    // Yes puts the item back on the chart. The dialog writes ShowOnGrid, has the chart refreshed
    // once and then returns the booking as found.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"that is not shown on the grid."_s)).answer(ui::vbYes);
    hidden.btnSearch_Click();
    EXPECT_EQ(hidden.SearchForNumber(), u"5"_s);
    EXPECT_TRUE(hidden.ShowReservationDetails());
    EXPECT_EQ(refreshed, 1);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ShowOnGrid FROM Item WHERE Code = 'H1'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_TRUE(rs->value(u"ShowOnGrid"_s).toBool());
}

TEST_F(ChartWindowTest, FindDialogShowsItsBottomRowWhole)
{
    frmFind find;
    test::checkFirstSize(find, u"frmFind"_s);
}

// Changes two bookings behind the chart's back, one moved to another item and one deleted, and
// lets RefreshGrid bring the bars up to date without a full reload.
TEST_F(ChartWindowTest, RefreshFromTheChangeLog)
{
    items(5);
    booking(1, 1, Today, Today.addDays(2));
    booking(2, 2, Today, Today.addDays(2));
    auto chart = open();
    ExecuteCompanySql(u"UPDATE Bookings SET ItemCode = 'I003' WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 2"_s);
    // The log rows name the bookings that have changed. A deleted booking is logged like a changed
    // one, and its bar goes because the number no longer leads to a row.
    ExecuteCompanySql(u"INSERT INTO UpdateLog (ResNum) VALUES (1)"_s);
    ExecuteCompanySql(u"INSERT INTO UpdateLog (ResNum) VALUES (2)"_s);
    chart->RefreshGrid();
    const ChartBars& bars = chart->BookingBars();
    ASSERT_EQ(bars.Count(), 1);
    // I003 is row 2, so the moved bar starts at 2 * 345 + 30 = 720. It is now bar 1 because it is
    // the only one left.
    EXPECT_EQ(chart->BarRect(1).y(), 2 * 345 + 30);
    EXPECT_TRUE(chart->BarShown(1));
    // A refresh starts the count of ticks afresh, so the next automatic one is a full interval
    // away.
    EXPECT_EQ(chart->RefreshTicks(), 0);
}

// Opens a chart for each combination of type, interface and rights, because the tests read the
// menus right after the opening. An entry can be hidden or merely disabled, and the two are
// checked apart.
TEST_F(ChartWindowTest, MenusByBusinessTypeInterfaceAndRights)
{
    {
        auto chart = open();
        MenuArray& setup = chart->Menu(u"mnuSetup"_s);
        EXPECT_TRUE(setup.offered(0));
        EXPECT_TRUE(setup.offered(3));
        EXPECT_TRUE(setup.offered(10));
        EXPECT_FALSE(setup.isVisible(9));   // equipment hire has no areas
        EXPECT_FALSE(chart->Menu(u"mnuFile"_s).isEnabled(0));
        EXPECT_TRUE(chart->Menu(u"mnuSetupInterfaces"_s).isChecked(0));
        EXPECT_FALSE(chart->Menu(u"mnuSetupInterfaces"_s).isChecked(1));
    }
    BusinessType() = 32;
    Captions() = std::make_unique<clsCaptions>();
    UsePastelInterface() = true;
    XeroInterface() = true;
    // Right 6 alone: entry 0 needs no more, while entry 3 asks for right 7 and entry 10 for right
    // 5 as well.
    signIn(AllBranchesId, 1 << 6);
    {
        auto chart = open();
        MenuArray& setup = chart->Menu(u"mnuSetup"_s);
        EXPECT_TRUE(setup.isVisible(9));
        EXPECT_FALSE(setup.isEnabled(3));   // no right 7
        EXPECT_FALSE(setup.isEnabled(10));  // needs rights 5 and 6
        EXPECT_TRUE(setup.isEnabled(0));
        // With both interface switches on, the tick stands at entry 4; without them it stood at
        // entry 0.
        EXPECT_TRUE(chart->Menu(u"mnuSetupInterfaces"_s).isChecked(4));
    }
    // Counter staff: no database commands, no set-up.
    signIn(AllBranchesId, (1 << 6) | (1 << 17));
    auto chart = open();
    EXPECT_FALSE(chart->Menu(u"mnuFile"_s).isVisible(1));
    // Bit 17 marks counter staff and outweighs right 6, which was enough for this entry above.
    EXPECT_FALSE(chart->Menu(u"mnuSetup"_s).isEnabled(0));
}

TEST_F(ChartWindowTest, TheCountersSetUpEntriesAreHiddenForBusinessTypeOne)
{
    // Entries without a command are not offered. Empty commands are installed first, so that a
    // hidden entry can be put down to the business type.
    chartWindows().setupMenuCategories = [] {};
    chartWindows().setupCashDrawer = [] {};
    chartWindows().setupTagReader = [] {};
    for (const std::int32_t type : {2, 1}) {
        BusinessType() = type;
        Captions() = std::make_unique<clsCaptions>();
        auto chart = open();
        const bool shown = type != 1;
        EXPECT_EQ(chart->Menu(u"mnuEdit"_s).isVisible(6), shown) << type;   // Menu Categories
        EXPECT_EQ(chart->Menu(u"mnuSetup"_s).isVisible(6), shown) << type;  // Cash Drawer
        EXPECT_EQ(chart->Menu(u"mnuSetup"_s).isVisible(12), shown) << type; // Tag Reader
    }
}

// SetUp signs the user in for all branches, so no single branch is selected and the button answers
// with the message instead of a new booking.
TEST_F(ChartWindowTest, EditContractNeedsABranch)
{
    auto chart = open();
    test::prompts().expectMsgBox(
        u"Option only allowed when Branch selected. Please Login with a selected Branch."_s);
    chart->btnNewReservation_Click();
}

// Paints a chart with many kinds of bars and saves the picture for a person to look at. The checks
// themselves go no further than the file being written and the picture having a width.
TEST_F(ChartWindowTest, ScreenshotWithBars)
{
    items(14);
    ExecuteCompanySql(u"UPDATE Item SET Branch = 12648384"_s);   // a light green branch
    ExecuteCompanySql(u"UPDATE Item SET MonthlyBilledItem = True WHERE Code = 'I002'"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('M1')"_s);
    const char* statuses = "PDLAR";
    // The status letters are taken in turn by the remainder: booking 101 gets index 1, which is D,
    // and booking 105 gets index 0, which is P. The arrivals move on by one day each, which gives
    // a staircase over 12 rows.
    for (int b = 1; b <= 20; ++b)
        booking(100 + b, 1 + b % 12, Today.addDays(b - 18), Today.addDays(b - 14), QString(QLatin1Char(statuses[b % 5])),
                u"Client "_s + QString::number(b));
    booking(200, 2, Today.addDays(-1), Today.addDays(1), u"D"_s, u"Monthly"_s);
    // Makes this the case of a monthly customer on a monthly billed item: M1 has a row among the
    // monthly billing details, and I002 carries the flag.
    ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = 'M1' WHERE BookingNumber = 200"_s);
    auto chart = open();
    chart->show();
    const QPixmap shot = chart->grab();
    const QString folder = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(shot.save(folder + u"/frmGridItem.png"_s));
    EXPECT_GT(shot.width(), 0);
}

} // namespace
} // namespace qb

namespace qb {
namespace {

// Opens the chart the way the program does, as a window inside the main window, and follows it
// through its first fill, a resize, the toolbar's commands and the unloading.
TEST_F(ChartWindowTest, TheProgramOpensTheChartInTheMainWindow)
{
    items(3);
    booking(1, 1, Today, Today.addDays(1));
    POSParameter() = std::make_unique<clsPOSParameter>();
    frmMDIMain main;
    // Hands the command that opens the chart to the sign-in, which the test then calls in place of
    // a real sign-in.
    InstallBookingChart();
    ASSERT_TRUE(signInWindows().bookingChart);
    main.show();
    signInWindows().bookingChart();
    frmGridItem* chart = BookingChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(chart->BookingBars().Count() == 0);   // the first fill waits for the loading window
    // The accessor returns a callable, and the second pair of brackets runs it. The fill itself
    // follows when the timer handler is called.
    LoadingFirstFill()();
    chart->tmrFirstPopulate_Timer();
    EXPECT_EQ(chart->BookingBars().Count(), 1);
    EXPECT_TRUE(main.ProgramLoadComplete);
    // It fills the main window's work area and follows its resizing, its day columns widening.
    QCoreApplication::processEvents();
    auto* sub = main.mdiArea()->subWindowList().first();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->size(), main.mdiArea()->viewport()->size());
    test::saveScreenshot(main, u"frmMDIMain-chart"_s);
    // Taken before the resize, as the comparison below needs the column panel's width at the first
    // size.
    const std::int32_t panel = chart->Geometry().PanelWidth();
    main.showNormal();
    main.resize(900, 700);
    QCoreApplication::processEvents();
    main.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(sub->size(), main.mdiArea()->viewport()->size());
    // The chart fills the inside of its sub-window, not the sub-window's outer frame.
    EXPECT_EQ(chart->width(), sub->contentsRect().width());
    EXPECT_LT(chart->Geometry().PanelWidth(), panel);
    // The toolbar's chart command and the item list's reload reach it.
    chart->JumpToDate(Today.addDays(50));
    mainWindowTargets().chartJumpToToday();
    // The toolbar's command puts today in the first column, whereas a newly opened chart has it in
    // column 20.
    EXPECT_EQ(chart->Geometry().DayAt(0), Today);
    EXPECT_EQ(BookingChartGridWidth(), chart->GridWidth());
    // Unloading from code goes ahead.
    main.unloadWindow(u"frmGridItem"_s);
    // Deferred deletions wait for an event loop, which the test does not run. They are carried out
    // here by hand, so that the chart is really gone when its accessor is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BookingChart(), nullptr);
}

} // namespace
} // namespace qb

namespace qb {
namespace {

// The menu of an item row must describe the row that was clicked. Its ticks are set on the right
// click from the row's own flag and branch.
TEST_F(ChartWindowTest, ItemRowMenuShowsTheRowsState)
{
    items(15);
    ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('Durban', 'South Africa', 5)"_s);
    ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('Cape Town', '', 7)"_s);
    ExecuteCompanySql(u"UPDATE Item SET MonthlyBilledItem = True WHERE Code = 'I005'"_s);
    auto chart = open();
    MenuArray& branches = chart->Menu(u"mnuItemContextBranchBranches"_s);
    // The branches are listed by city, not in the order they were added, and a branch without a
    // country gets no comma.
    EXPECT_EQ(branches.caption(0), u"Cape Town"_s);
    EXPECT_EQ(branches.caption(1), u"Durban, South Africa"_s);
    chart->ScrollToRow(2);
    // The label index counts from the first row shown: after scrolling by 2, label 2 is row 4, the
    // monthly billed I005. A left click does not move the current row, which stays 0.
    chart->lblDown_MouseDown(2, Qt::LeftButton);
    EXPECT_EQ(chart->CurrentItemRow(), 0);
    chart->lblDown_MouseDown(2, Qt::RightButton);
    EXPECT_EQ(chart->CurrentItemRow(), 4);
    EXPECT_TRUE(chart->Menu(u"mnuItemContext"_s).isChecked(1));
    // An item refers to its branch by the branch's Colour value. The items are written with 5,
    // which is Durban's.
    EXPECT_TRUE(branches.isChecked(1));
    EXPECT_FALSE(branches.isChecked(0));
    // The right click popped the menu up, so it is put away before the test goes on.
    chart->Menu(u"mnuItemContext"_s).menu()->hide();
    EXPECT_EQ(chart->cboTooltipInfo->currentText(), u"Customer Info"_s);
}

} // namespace
} // namespace qb

namespace qb {
namespace {

// Runs the slide by calling the timer handler until the timer has stopped itself, once for opening
// and once for closing.
TEST_F(ChartWindowTest, ItemDescriptionPanelSlidesOpenAndClosed)
{
    items(3);
    auto chart = open();
    EXPECT_FALSE(chart->ItemDescClosing());
    chart->imgAniOpenClose_Click();
    int ticks = 0;
    // The limit of 50 keeps a slide that never ends from hanging the test.
    while (chart->tmrItemDesc->isActive() && ticks < 50) {
        chart->tmrItemDesc_Timer();
        ++ticks;
    }
    // Seven ticks make 1750 twips, which is still below 1900; the eighth makes 2000 and ends the
    // slide.
    EXPECT_EQ(ticks, 8);   // 250 twips a tick until wider than 1900
    EXPECT_TRUE(chart->ItemDescClosing());
    EXPECT_TRUE(chart->frameItemDesc->isVisibleTo(chart.get()));
    chart->imgAniOpenClose_Click();
    // The counter is not advanced here, so this loop ends when the handler stops the timer.
    while (chart->tmrItemDesc->isActive() && ticks < 50)
        chart->tmrItemDesc_Timer();
    EXPECT_FALSE(chart->ItemDescClosing());
    EXPECT_FALSE(chart->frameItemDesc->isVisibleTo(chart.get()));
}

// The hover is what loads a booking: the bar under the pointer becomes current, and the summary
// panel and the tip are filled from its record.
TEST_F(ChartWindowTest, HoverMakesTheBarCurrentWithItsPanelAndTip)
{
    items(3);
    booking(1, 1, Today.addDays(-2), Today.addDays(3), u"D"_s, u"J Smith"_s);
    booking(2, 2, Today, Today.addDays(1), u"P"_s, u"K Jones"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 60, InvoiceNum = 'INV7' WHERE BookingNumber = 1"_s);
    auto chart = open();
    const ChartBars& bars = chart->BookingBars();
    const std::int32_t one = bars.IndexOf(1);
    chart->lblButton_MouseMove(one, Qt::NoButton, 100, 50);
    EXPECT_EQ(chart->CurrentButton(), one);
    EXPECT_EQ(chart->CurrentReservation().BookingNumber(), 1);
    const QString word = Captions()->ReservationCaption();
    // Customer C1 is named in the booking but has no record of its own, so the panel says so below
    // the number.
    EXPECT_EQ(chart->txtCurrentButton->toPlainText(),
              word + u" Number 1\nNo "_s + Captions()->CustomerCaption().toLower() + u" selected or "_s +
                  Captions()->CustomerCaption().toLower() + u" does not exist."_s);
    EXPECT_EQ(chart->lblMoney[BalanceRow]->text(), u"Reservation Balance"_s);
    EXPECT_EQ(chart->txtMoney[ReceiptRow]->text(), u"60.00"_s);
    // The price is 0 and 60.00 has been received, which leaves a balance of -60.00.
    EXPECT_EQ(chart->txtMoney[BalanceRow]->text(), u"-60.00"_s);
    EXPECT_FALSE(chart->frameLocked->isVisibleTo(chart.get()));
    EXPECT_TRUE(chart->frameTooltip->isVisibleTo(chart.get()));
    EXPECT_EQ(chart->lblToolTipText->text(), u"J Smith   Res No : 1"_s);
    EXPECT_EQ(chart->lblCustInv->text(), u"Customer Invoice : INV7"_s);

    // Moving within the bar keeps it; over the empty grid the tip goes and the panel stays.
    chart->lblButton_MouseMove(one, Qt::NoButton, 200, 50);
    EXPECT_EQ(chart->CurrentButton(), one);
    chart->frameGrid_MouseMove(Qt::NoButton, 10, 10);
    EXPECT_FALSE(chart->frameTooltip->isVisibleTo(chart.get()));
    EXPECT_EQ(chart->CurrentButton(), one);

    // A bar whose booking was deleted elsewhere goes; no bar is current.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 2"_s);
    // The chart still holds bar 2, but loading its booking fails, so the bar is removed. IndexOf
    // then gives 0, and so does the current bar.
    chart->lblButton_MouseMove(bars.IndexOf(2), Qt::NoButton, 10, 10);
    EXPECT_EQ(bars.IndexOf(2), 0);
    EXPECT_EQ(chart->CurrentButton(), 0);
}

// The tip's choice is captioned beside it; once Driver Info is chosen, the next tip over a bar
// shows that booking's driver, not its customer.
TEST_F(ChartWindowTest, DriverInfoChosenShowsTheDriverInTheNextTip)
{
    items(2);
    booking(1, 1, Today.addDays(-2), Today.addDays(3), u"D"_s, u"J Smith"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Driver1Desc = 'Piet Botha', Driver1Licence = 'L-77' WHERE BookingNumber = 1"_s);
    auto chart = open();
    // The window is shown so that the caption and the combo box have their real positions when
    // they are compared.
    chart->show();
    const auto* caption = chart->findChild<QLabel*>(u"lblTooltipDisplay"_s);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), u"Tooltip Display"_s);
    // The caption is tied to the box as its buddy, and it must end before the box begins.
    EXPECT_EQ(caption->buddy(), chart->cboTooltipInfo);
    EXPECT_LE(caption->geometry().right(), chart->cboTooltipInfo->x());
    EXPECT_TRUE(test::geometryFindings(*chart->frameHolderBottom).filter(u"cboTooltipInfo"_s).isEmpty());

    chart->cboTooltipInfo->setCurrentIndex(1);
    // Choosing an index from code does not count as a user's choice, so the handler is called as
    // well.
    chart->cboTooltipInfo_Click();
    chart->lblButton_MouseMove(chart->BookingBars().IndexOf(1), Qt::NoButton, 100, 50);
    EXPECT_TRUE(chart->frameTooltipDriver->isVisibleTo(chart.get()));
    EXPECT_FALSE(chart->frameTooltipCustomer->isVisibleTo(chart.get()));
    EXPECT_EQ(chart->lblTooltipDriver1->text(), u"Piet Botha"_s);
    EXPECT_EQ(chart->lblTooltipDriverLic1->text(), u"L-77"_s);
}

// The company's own captions of the five user-defined values, however long, are shown whole
// (or, beyond the widest column, shortened with their full text as the tip), never under the
// values' box or the money figures.
TEST_F(ChartWindowTest, UserFieldCaptionsAreNeverCutOrCovered)
{
    auto chart = open();
    chart->show();
    // Two captions of ordinary length, a single letter, an empty one and one wider than any
    // column, which makes the five cases the layout has to cope with.
    const QStringList captions{u"User Defined Field 1"_s, u"Contact Person Email"_s, u"X"_s, QString(),
                               u"A caption far too long for any column of the summary panel"_s};
    for (std::int16_t i = 0; i < 5; ++i)
        Parameters()->setUDFDesc(i, captions[i]);
    // The captions were changed after the chart was built, so it has to be told to lay them out
    // again.
    chart->SetUserFieldCaptions();
    const QStringList findings = test::geometryFindings(*chart->frameCurrentDetails);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    EXPECT_EQ(chart->lblUDF[0]->text(), u"User Defined Field 1"_s);
    EXPECT_LE(chart->lblUDF[0]->geometry().right(), chart->txtUDF->x());
    // The shortened caption ends in the single ellipsis character, not in three dots.
    EXPECT_TRUE(chart->lblUDF[4]->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(chart->lblUDF[4]->toolTip(), captions[4]);
    EXPECT_LE(chart->frameCurrentDetails->geometry().right(), chart->width());
    // Shorter captions again take the designed column back.
    for (std::int16_t i = 0; i < 5; ++i)
        Parameters()->setUDFDesc(i, u"UDF"_s);
    chart->SetUserFieldCaptions();
    EXPECT_EQ(chart->lblUDF[4]->text(), u"UDF"_s);
    // The designed place of the values' box is pixel 560: the column starts at 466, is 90 wide and
    // leaves a gap of 4. The column must shrink back to it and not keep the width of the long
    // captions.
    EXPECT_EQ(chart->txtUDF->x(), 466 + 90 + 4);
    test::saveScreenshot(*chart, u"frmGridItem-user-fields"_s);
}

// Open, the description panel lies over the dates of the days it covers as well as over their
// cells: the first date left in view stands over the first day column left in view.
TEST_F(ChartWindowTest, DescriptionPanelCoversTheHeaderOfTheDaysItCovers)
{
    items(3);
    auto chart = open();
    chart->show();
    chart->imgAniOpenClose_Click();
    while (chart->tmrItemDesc->isActive())
        chart->tmrItemDesc_Timer();
    // The three frames have different parents, so their rectangles are brought into the chart's
    // coordinates before they are compared.
    const QRect panel(chart->frameItemDesc->mapTo(chart.get(), QPoint(0, 0)), chart->frameItemDesc->size());
    const QRect header(chart->frameAcross->mapTo(chart.get(), QPoint(0, 0)), chart->frameAcross->size());
    const QRect grid(chart->frameGrid->mapTo(chart.get(), QPoint(0, 0)), chart->frameGrid->size());
    EXPECT_LE(panel.top(), header.top());
    EXPECT_GE(panel.bottom(), grid.bottom());
    // The header's picture right of the panel lines up with the grid's lines right of it.
    const QImage picture = chart->grab().toImage();
    // Samples the painted picture just inside the panel's right edge, at the height of the header.
    // Button face there means that the panel is painted over the dates and not under them.
    const QRgb headerUnderPanel = picture.pixel(panel.right() - 2, header.center().y());
    EXPECT_EQ(QColor(headerUnderPanel), QColor(vbColourToQColor(vbcolour::ButtonFace)));
    test::saveScreenshot(*chart, u"frmGridItem-description-open"_s);
}

// The columns the chart's bar read leaves out still reach what shows them: the tip's change-over
// line, the bar menu's statuses of a contract line carrying its tariff, and the overdue-deposit
// caption of a provisional bar.
TEST_F(ChartWindowTest, TheBarsLaterColumnsShowInItsTipMenuAndCaption)
{
    {
        clsReminderParameter reminders;
        reminders.setWarnForInspection(true);
        reminders.setDaysWarningForInspection(5);
        reminders.Save();
    }
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status) VALUES (9, 'C1', 'D')"_s);
    items(4);
    booking(1, 1, Today.addDays(-2), Today.addDays(3));
    booking(2, 2, Today, Today.addDays(1));
    booking(3, 3, Today, Today.addDays(1));
    booking(4, 4, Today, Today.addDays(2), u"P"_s, u"K Jones"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ReplacedBy = 3 WHERE BookingNumber = 1"_s);
    // Bookings 2 and 3 belong to the same contract, and 2 alone carries the tariff. That is the
    // single difference between the two menus compared below.
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 9, TariffToReservation = True WHERE BookingNumber = 2"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 9 WHERE BookingNumber = 3"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Raised = True, DepositPaid = 0, DepDateDue = "_s + day(Today.addDays(2)) +
                      u" WHERE BookingNumber = 4"_s);
    auto chart = open();
    const ChartBars& bars = chart->BookingBars();

    // The deposit has been raised, is unpaid and falls due on 17 March, two days ahead. The bar
    // already gives the warning, and it takes the place of the client's name.
    EXPECT_EQ(chart->BarCaptionOf(bars.IndexOf(4)).Text, u"4 OVERDUE DEPOSIT "_s);
    EXPECT_TRUE(chart->BarCaptionOf(bars.IndexOf(4)).OverdueDeposit);

    chart->lblButton_MouseMove(bars.IndexOf(1), Qt::NoButton, 100, 50);
    EXPECT_TRUE(chart->lblChangeOver->isVisibleTo(chart.get()));
    // The tip names booking 3, which has replaced booking 1. Booking 3 has no replacement itself,
    // and its tip leaves the line out.
    EXPECT_EQ(chart->lblChangeOver->text(), u"3"_s);
    chart->lblButton_MouseMove(bars.IndexOf(3), Qt::NoButton, 100, 50);
    EXPECT_FALSE(chart->lblChangeOver->isVisibleTo(chart.get()));

    // A contract line's own statuses are offered only when it carries its tariff or costs.
    chart->setBarMenuHeld(true);
    MenuArray& status = chart->Menu(u"mnuButtonContextStatus"_s);
    // Counts the entries that can be chosen, so the test does not depend on which ones they are.
    // It must be called after the right click that sets them.
    const auto enabled = [&status] {
        int n = 0;
        for (int i = 0; i < status.count(); ++i)
            n += status.isEnabled(i) ? 1 : 0;
        return n;
    };
    chart->lblButton_MouseDown(bars.IndexOf(3), Qt::RightButton, 10, 10);
    const int plain = enabled();
    chart->lblButton_MouseDown(bars.IndexOf(2), Qt::RightButton, 10, 10);
    EXPECT_GT(enabled(), plain);
}

// Adds an opened chart with two bookings on the same item: the first from 15 to 24 March, the
// second from 28 to 30 March. The tests drag the first one's right edge towards the second.
// Overlap is set to 1, which lets two bookings share one day.
class ChartStretchWindowTest : public ChartWindowTest {
protected:
    void SetUp() override
    {
        // The base comes first, as it connects the database that the items and bookings below are
        // written to.
        ChartWindowTest::SetUp();
        Overlap() = 1;
        items(2);
        // Ten days, eight of them charged.
        booking(1, 1, Today, Today.addDays(9));
        ExecuteCompanySql(u"UPDATE Bookings SET DurationCharged = 8 WHERE BookingNumber = 1"_s);
        booking(2, 1, Today.addDays(13), Today.addDays(15));
        chart = open();
        bar = chart->BookingBars().IndexOf(1);
        cw = chart->Geometry().ColumnWidth();
    }
    // Drags the bar's right edge by so many twips and lets go.
    void stretchBy(std::int32_t twips)
    {
        // The width is read again on each call, because an earlier drag may have changed it.
        const std::int32_t width = chart->BarRect(bar).width();
        // The pointer positions count from the bar's left edge. Ten twips inside the right edge is
        // where the pointer turns into the stretch pointer, and the press must follow there to
        // start a stretch.
        chart->lblButton_MouseMove(bar, Qt::NoButton, width - 10, 50);
        // A failed check leaves this helper but not the test that called it.
        ASSERT_TRUE(chart->ShowsStretchPointer());
        chart->lblButton_MouseDown(bar, Qt::LeftButton, width - 10, 50);
        chart->lblButton_MouseMove(bar, Qt::LeftButton, width - 10 + twips, 50);
        chart->lblButton_MouseUp(bar, Qt::LeftButton, width - 10 + twips, 50);
    }
    // Reads the table and not the chart, so a test can tell a stored change from one that is
    // merely shown. The column name goes into the SQL text as it is and must be a real one.
    QString stored(const QString& column) const
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + column + u" FROM Bookings WHERE BookingNumber = 1"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(column).toString();
    }
    std::unique_ptr<frmGridItem> chart;
    // Index and column width are taken once in SetUp. The index holds as long as the bars are not
    // rebuilt; where that may happen, the test looks it up again by booking number.
    std::int32_t bar = 0;
    std::int32_t cw = 0;
};

// The charged duration moves by as many days as the bar does, so the gap between days booked and
// days charged survives a stretch.
TEST_F(ChartStretchWindowTest, ThreeDaysMoreKeepTheUnchargedDays)
{
    stretchBy(3 * cw);
    // Ten days and three more make 13, which moves the departure from 24 to 27 March. The charge
    // goes from 8 to 11, so two days stay uncharged.
    EXPECT_EQ(chart->BookingBars().Bar(bar).DaysShown, 13);
    EXPECT_EQ(chart->CurrentReservation().DepartureDate().date(), Today.addDays(12));
    EXPECT_EQ(chart->CurrentReservation().DurationCharged(), Currency::fromInt(11));
    EXPECT_EQ(stored(u"DurationCharged"_s).toDouble(), 11.0);
    // Zero means that no bar is being stretched any more once the button is released.
    EXPECT_EQ(chart->StretchLabel(), 0);
    // Dragged back before its first day it keeps one.
    stretchBy(-20 * cw);
    // Thirteen days less twenty would be negative, so the bar stops at one day and the departure
    // falls on the arrival day.
    EXPECT_EQ(chart->BookingBars().Bar(bar).DaysShown, 1);
    EXPECT_EQ(chart->CurrentReservation().DepartureDate().date(), Today);
}

// Tries the limit from both sides: a shared day is accepted, a second one is refused.
TEST_F(ChartStretchWindowTest, TouchingTheNextBookingIsTheOverlapLimit)
{
    stretchBy(4 * cw);   // ends on booking 2's first day: allowed with one overlap day
    EXPECT_EQ(chart->CurrentReservation().DepartureDate().date(), Today.addDays(13));
    test::prompts().expectMsgBox(Captions()->ReservationCaptionPlural() + u" may not overlap."_s);
    stretchBy(cw);
    // The refused drag leaves the bar at 10 + 4 = 14 days, as the first one made it, and the
    // departure on 28 March.
    EXPECT_EQ(chart->BookingBars().Bar(bar).DaysShown, 14);
    EXPECT_EQ(chart->CurrentReservation().DepartureDate().date(), Today.addDays(13));
}

TEST_F(ChartStretchWindowTest, ABookingSavedElsewhereMeanwhileRefusesTheStretch)
{
    // The hover loads the booking into the chart before the other user's change is written.
    // Without it the chart would read the changed record and see no conflict.
    chart->lblButton_MouseMove(bar, Qt::NoButton, 10, 50);
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #2024-03-15 09:30:00# WHERE BookingNumber = 1"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"that has recently been added or altered."_s)).answer(ui::vbNo);
    stretchBy(2 * cw);
    // The answer was No, so the bar is back at its ten days. The index is looked up again in case
    // the bars were rebuilt.
    EXPECT_EQ(chart->BookingBars().Bar(chart->BookingBars().IndexOf(1)).DaysShown, 10);
    // Asks for a booking that departs on the old day, 24 March, which shows that the table was not
    // touched either.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT BookingNumber FROM Bookings WHERE DepartureDate = "_s +
                                                         day(Today.addDays(9)),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_FALSE(rs->eof());
}

// The status entries follow the booking that was right-clicked, and choosing one goes through the
// same checks as any other change of status.
TEST_F(ChartWindowTest, BarMenuOffersTheStatusesOfTheBooking)
{
    BusinessType() = 32;
    Captions() = std::make_unique<clsCaptions>();
    items(2);
    booking(1, 1, Today.addDays(-2), Today.addDays(1), u"L"_s);
    auto chart = open();
    chart->setBarMenuHeld(true);
    const std::int32_t bar = chart->BookingBars().IndexOf(1);
    chart->lblButton_MouseDown(bar, Qt::RightButton, 10, 10);
    MenuArray& menu = chart->Menu(u"mnuButtonContext"_s);
    MenuArray& status = chart->Menu(u"mnuButtonContextStatus"_s);
    EXPECT_TRUE(menu.isVisible(5));
    // Status L stands at entry 3; entry 4, chosen below, sets A.
    EXPECT_TRUE(status.isChecked(3));
    EXPECT_FALSE(status.isChecked(2));
    // Entries whose commands do not exist yet are not offered.
    for (const int absent : {1, 2, 3, 4, 6, 7, 9, 10, 11})
        EXPECT_FALSE(menu.isVisible(absent)) << absent;

    // Termed for a booking departing tomorrow: refused outside demo mode.
    test::prompts().expectMsgBox(u"Current date before Departure date."_s);
    status.choose(4);
    // The refusal leaves the status as it was, both here and for the next attempt.
    EXPECT_EQ(chart->CurrentReservation().Status(), u"L"_s);
    ExecuteCompanySql(u"UPDATE Parameter SET DemoMode = True"_s);
    // The flag is written straight to the table, so the loaded parameters have to be read again
    // before they know of it.
    Parameters()->Refresh();
    status.choose(4);
    EXPECT_EQ(chart->CurrentReservation().Status(), u"A"_s);
    // The bar takes the new status's colour at once, without a reload of the chart.
    EXPECT_EQ(chart->BookingBars().Bar(bar).Colour, StatusColour(u"A"_s));
}

// A replacement is recorded twice, as ReplacedBy on the old booking and as a row in ChangeOvers.
// Cancelling the new booking has to undo both, or the old one would go on pointing at a cancelled
// booking.
TEST_F(ChartWindowTest, CancellingAReplacementReleasesTheBookingItReplaced)
{
    BusinessType() = 8;
    Captions() = std::make_unique<clsCaptions>();
    items(2);
    booking(1, 1, Today.addDays(-5), Today.addDays(-1), u"A"_s);
    booking(2, 2, Today, Today.addDays(2), u"D"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ReplacedBy = 2 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"INSERT INTO ChangeOvers (ResNum, ReplacementResNum) VALUES (1, 2)"_s);
    auto chart = open();
    chart->setBarMenuHeld(true);
    const std::int32_t bar = chart->BookingBars().IndexOf(2);
    chart->lblButton_MouseDown(bar, Qt::RightButton, 10, 10);
    // Cancelling asks for a reason, and an answer has to be waiting before the entry is chosen.
    test::prompts().expectInputBox(u"Reason for cancellation ?"_s).answer("customer left");
    chart->Menu(u"mnuButtonContextStatus"_s).choose(0);
    // Reads a single number under the alias n. It gives -1 when there is no row, so a missing
    // booking cannot pass for the expected 0.
    const auto number = [](const QString& sql) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->eof() ? -1 : rs->value(u"n"_s).toInt32();
    };
    EXPECT_EQ(number(u"SELECT ReplacedBy AS n FROM Bookings WHERE BookingNumber = 1"_s), 0);
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM ChangeOvers"_s), 0);
    EXPECT_EQ(chart->CurrentReservation().Status(), u"C"_s);

    // Odometer: in below out refuses the paid status.
    ExecuteCompanySql(u"UPDATE Bookings SET KMOut = 15200, KMIn = 15100 WHERE BookingNumber = 1"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u" Out cannot be greater than the "_s));
    // The car is said to have come back at 15100 after leaving at 15200, which is refused. Equal
    // readings are accepted below, so the limit itself is allowed.
    EXPECT_FALSE(chart->CheckOdometerReadings(1));
    ExecuteCompanySql(u"UPDATE Bookings SET KMIn = 15200 WHERE BookingNumber = 1"_s);
    EXPECT_TRUE(chart->CheckOdometerReadings(1));
}

// The item's code contains a quote, so each statement the menu builds from it must double the
// quote to find the row.
TEST_F(ChartWindowTest, ItemRowMenuWritesTheFlagAndBranchThenShowsThem)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, ShowOnGrid) VALUES ('O''K', 'Odd', 5, True)"_s);
    ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('Durban', '', 5)"_s);
    ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('Cape Town', '', 7)"_s);
    auto chart = open();
    chart->lblDown_MouseDown(0, Qt::RightButton);
    chart->Menu(u"mnuItemContext"_s).menu()->hide();
    chart->Menu(u"mnuItemContext"_s).choose(1);
    EXPECT_TRUE(chart->ItemRows().Row(0).MonthlyBilledItem);
    chart->Menu(u"mnuItemContextBranchBranches"_s).choose(0);   // Cape Town
    // Cape Town is entry 0 because the list goes by city, and its Colour value 7 is what the item
    // stores as its branch.
    EXPECT_EQ(chart->ItemRows().Row(0).Branch, 7);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MonthlyBilledItem, Branch FROM Item WHERE Code = 'O''K'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_TRUE(rs->value(u"MonthlyBilledItem"_s).toBool());
    EXPECT_EQ(rs->value(u"Branch"_s).toInt32(), 7);
    // Closed before the table it reads from is dropped.
    rs->close();

    // A failed write leaves the row as it was.
    ExecuteCompanySql(u"DROP TABLE Item"_s);
    // The flag is True by now, so the command would turn it off. The write throws first, and the
    // row in memory must still say True, which shows that it is changed after the table and not
    // before.
    EXPECT_ANY_THROW(chart->Menu(u"mnuItemContext"_s).choose(1));
    EXPECT_TRUE(chart->ItemRows().Row(0).MonthlyBilledItem);

    // No images folder: refused with the item word.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u" images path. Please select a valid "_s));
    chart->Menu(u"mnuItemContext"_s).choose(5);
}

// The right is checked when the command is chosen, so the same open chart answers differently
// after another user has signed in.
TEST_F(ChartWindowTest, EditItemOpensTheItemWindowOnlyForUsersWhoMayEdit)
{
    items(2);
    auto chart = open();
    int opened = 0;
    // Counts the openings and cancels the window at once, as nobody is there to close it.
    modalHook<frmAddItem>() = [&opened](frmAddItem& w) {
        ++opened;
        w.reject();
    };
    chart->lblDown_MouseDown(1, Qt::RightButton);
    chart->Menu(u"mnuItemContext"_s).menu()->hide();
    signIn(AllBranchesId, 1 << 17);   // counter staff only
    chart->Menu(u"mnuItemContext"_s).choose(0);
    // For counter staff the command does nothing, and no message is expected either.
    EXPECT_EQ(opened, 0);
    signIn(AllBranchesId, 0);
    chart->Menu(u"mnuItemContext"_s).choose(0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(chart->ItemRows().Row(1).Code, u"I002"_s);   // cancelled: the row stays
    // The hook refers to the local counter and must not outlive it.
    modalHook<frmAddItem>() = nullptr;
}

} // namespace
} // namespace qb

namespace qb {
namespace {

// One notch of the wheel turned over a widget, optionally with Shift held.
void turnWheel(QWidget* over, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(0, 0), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(over, &wheel);
}

// The chart must move as far as its scroll bars do. Their step is measured first and not written
// down as a number, because it depends on the system's wheel setting.
TEST_F(ChartWindowTest, TheWheelScrollsRowsAndWithShiftDaysAsFarAsTheScrollBars)
{
    items(20);
    auto chart = open();
    chart->show();
    // How far the bars themselves move for one notch down.
    turnWheel(chart->vScroll1, -120);
    const int rowsByBar = chart->vScroll1->value();
    ASSERT_GT(rowsByBar, 0);
    // Both bars go back to their starting values, so the turns over the chart begin from the same
    // place.
    chart->vScroll1->setValue(0);
    const int firstDay = chart->hScroll1->value();
    turnWheel(chart->hScroll1, -120);
    const int daysByBar = chart->hScroll1->value() - firstDay;
    ASSERT_GT(daysByBar, 0);
    chart->hScroll1->setValue(firstDay);

    // Over the chart's rows: the same rows, shown through the row scroll's own change.
    turnWheel(chart->frameGrid, -120);
    EXPECT_EQ(chart->vScroll1->value(), rowsByBar);
    // The first label follows the bar: with three rows to a notch, for example, row 3 comes to the
    // top and shows I004.
    EXPECT_EQ(chart->RowLabel(0), u"I%1"_s.arg(1 + rowsByBar, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(chart->hScroll1->value(), firstDay);
    turnWheel(chart->frameGrid, 120);
    EXPECT_EQ(chart->vScroll1->value(), 0);
    EXPECT_EQ(chart->RowLabel(0), u"I001"_s);

    // With Shift: the days, and the date pickers follow.
    turnWheel(chart->frameGrid, -120, Qt::ShiftModifier);
    EXPECT_EQ(chart->hScroll1->value(), firstDay + daysByBar);
    EXPECT_EQ(chart->vScroll1->value(), 0);
    // The chart starts 20 days before today, and each step of the day scroll bar moves that date
    // by one day.
    EXPECT_EQ(chart->dpDateStart->date(), Today.addDays(-20 + daysByBar));
}

// The export entry appears when a command for it is installed. It is installed before the second
// chart opens, as the first one, opened without it, hides the entry.
TEST_F(ChartWindowTest, ExportToExcelOfferedWhenInstalledAndGivenTheShownPeriod)
{
    {
        auto chart = open();
        EXPECT_FALSE(chart->Menu(u"mnuFile"_s).isVisible(3));
    }
    std::pair<QDate, QDate> period;
    chartWindows().exportToExcel = [&period](const QDate& start, const QDate& end) { period = {start, end}; };
    auto chart = open();
    EXPECT_TRUE(chart->Menu(u"mnuFile"_s).isVisible(3));
    chart->mnuFile_Click(3);
    EXPECT_EQ(period, std::make_pair(chart->dpDateStart->date(), chart->dpDateEnd->date()));
    // Two invalid dates would also compare equal above, so the period is checked to be a real one.
    EXPECT_TRUE(period.first.isValid());
    // The command refers to the local period, so it is removed before that goes out of scope.
    chartWindows().exportToExcel = nullptr;
}

} // namespace
} // namespace qb
