/*
 * Checks the arithmetic that places days, rows, bars and icons on a scrolling booking chart. Each
 * test feeds fixed sizes and dates to a fresh ChartGeometry or to free functions and compares
 * exact integers, so no window is needed. The ChartGeometry tests set the grid width or row counts
 * first, because the scroll limits checked afterwards depend on them.
 */
#include "bookings/ChartGeometry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(ChartGeometryTest, RangeAndDateScrollOfMay2024)
{
    ChartGeometry g;
    g.setGridWidth(28);
    g.ScrollToDate(QDate(2024, 5, 15), 8415);
    EXPECT_EQ(g.Range().FirstAvailableDate, QDate(2022, 5, 1));
    EXPECT_EQ(g.Range().LastAvailableDate, QDate(2026, 5, 1));
    // Both end dates count: 1461 days lie between them, plus one. The scroll limit is then 1462 -
    // 28 - 1 = 1433.
    EXPECT_EQ(g.TotalDays(), 1462);
    EXPECT_EQ(g.DateScrollMax(), 1433);
    EXPECT_EQ(g.ColumnWidth(), 300);
    // Today is the 21st column at load.
    EXPECT_EQ(g.DayAt(0), QDate(2024, 4, 25));
    EXPECT_EQ(g.DayAt(20), QDate(2024, 5, 15));
    // A position past the end is clamped to the limit, so column 27 shows day index 1433 + 27 =
    // 1460.
    g.setFirstDay(5000);
    EXPECT_EQ(g.FirstDay(), 1433);
    EXPECT_EQ(g.DayAt(27), QDate(2026, 4, 30));
    // ColumnLeft takes a day index in the whole range, not a visible column, and goes negative
    // left of the first visible day.
    EXPECT_EQ(g.ColumnLeft(1433), 0);
    EXPECT_EQ(g.ColumnLeft(1432), -300);
}

TEST(ChartGeometryTest, VisibleDaysAndColumnWidths)
{
    EXPECT_EQ(ClampVisibleDays(5), 7);
    EXPECT_EQ(ClampVisibleDays(150), 100);
    EXPECT_EQ(ClampVisibleDays(28), 28);
    EXPECT_EQ(ColumnWidthFor(8415, 28), 300);
    // 9800 / 28 * 15 = 5250 exactly; 9800 / 30 * 15 = 4900.
    EXPECT_EQ(ColumnWidthFor(9800, 28), 350);
    // 9800 / 30 is 326.67, and the fraction is dropped.
    EXPECT_EQ(ColumnWidthFor(9800, 30), 326);
    // The property write sizes the panel to whole columns.
    EXPECT_EQ(GridPanelWidthFor(11000, 1485, 28), 28 * ((11000 - 1485 - 615) / 28) + 15);
    ChartGeometry g;
    g.setGridWidth(28);
    g.ScrollToDate(QDate(2024, 5, 15), 8415);
    const std::int32_t width = g.SetGridWidth(31, 11000, 1485);
    // 8900 / 31 gives columns of 287, so the width is 31 * 287 + 15 = 8912, which leaves remainder
    // 15.
    EXPECT_EQ(width % 31, 15 % 31);
    EXPECT_EQ(g.DateScrollMax(), 1462 - 31 - 1);
}

TEST(ChartGeometryTest, RowScrollAndScrollToRow)
{
    ChartGeometry g;
    g.setRows(40, 12);
    EXPECT_EQ(g.RowScrollMax(), 28);
    // Row 35 exceeds the limit of 40 - 12 = 28, so the scroll stops there.
    g.ScrollToRow(35);
    EXPECT_EQ(g.FirstRow(), 28);
    g.ScrollToRow(10);
    EXPECT_EQ(g.FirstRow(), 10);
    g.ScrollToRow(40);   // not a row: unchanged
    EXPECT_EQ(g.FirstRow(), 10);
    // Tops are relative to the first visible row, here 10.
    EXPECT_EQ(g.RowTop(12), 2 * 345);
    EXPECT_EQ(g.BarTop(12), 2 * 345 + 30);
    // A parked bar stays above the panel at every position.
    EXPECT_EQ(g.BarTop(-1), -10 * 345 - 1000);
    g.setFirstRow(0);
    EXPECT_EQ(g.BarTop(-1), -1000);

    g.setRows(12, 12);
    EXPECT_EQ(g.RowScrollMax(), 0);
    EXPECT_EQ(g.FirstRow(), 0);
    g.setRows(0, 12);
    EXPECT_EQ(g.RowsShown(), 0);
    // The height keeps a base of 15 even with no rows.
    EXPECT_EQ(g.GridHeight(), 15);
}

TEST(ChartGeometryTest, DayHeadersAndWeekends)
{
    EXPECT_EQ(DayHeaderCaption(QDate(2024, 1, 5)), u"05 \r\nJan\r\n2024\r\nFri"_s);
    EXPECT_FALSE(IsWeekendDay(QDate(2024, 1, 5)));
    EXPECT_TRUE(IsWeekendDay(QDate(2024, 1, 6)));
    EXPECT_TRUE(IsWeekendDay(QDate(2024, 1, 7)));
    EXPECT_FALSE(IsWeekendDay(QDate(2024, 1, 8)));
}

TEST(ChartGeometryTest, WarningIconsStepLeftWithoutGaps)
{
    const auto only = MarkIconLefts({false, false, false, false, true}, 1125);
    EXPECT_EQ(only[4], 1125);
    // An unset flag yields -1 instead of a position.
    EXPECT_EQ(only[0], -1);
    const auto all = MarkIconLefts({true, true, true, true, true}, 1125);
    EXPECT_EQ(all, (std::array<std::int32_t, 5>{1125, 985, 845, 705, 565}));
    const auto some = MarkIconLefts({false, true, false, true, false}, 1125);
    EXPECT_EQ(some[1], 1125);
    // Flag 3 takes the second slot, 1125 - 140, because unset flags use no space.
    EXPECT_EQ(some[3], 985);
}

} // namespace
} // namespace qb
