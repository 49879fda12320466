#pragma once
// The booking chart's arithmetic: its date range, the day columns and item rows on screen, and
// where a day, a row or a bar lies on the grid panel. Everything is in twips; no widget.

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

// The chart's range: from the first day of this month two years back to the first day of this
// month two years ahead (the last day shown is the day before).
struct ChartDateRange {
    QDate FirstAvailableDate;
    QDate LastAvailableDate;
    std::int16_t TotalDays = 0;   // Last - First + 1
};
ChartDateRange ChartRangeFor(const QDate& today);

// The number of day columns the chart keeps within reach: 7 to 100.
std::int16_t ClampVisibleDays(std::int32_t requested);

// A panel of this width holds columns of the width returned: width / days * 15, to the nearest
// whole number (halves to even), integer-divided by 15.
std::int16_t ColumnWidthFor(std::int32_t panelWidth, std::int32_t days);

// The grid panel's width for so many days, so that it holds whole columns: days * (w \ days) + 15,
// w being the holder's width less the panel's left and 615.
std::int32_t GridPanelWidthFor(std::int32_t holderWidth, std::int32_t gridLeft, std::int32_t days);

// The four lines of a day header: "05 ", "Jan", "2024", "Fri", joined by CR LF; the names in the
// workstation's language.
QString DayHeaderCaption(const QDate& day);
bool IsWeekendDay(const QDate& day);

// Header colours, as Windows colour values.
inline constexpr std::int32_t WeekdayHeaderText = 0;
inline constexpr std::int32_t WeekdayHeaderBack = static_cast<std::int32_t>(0x8000000F);
inline constexpr std::int32_t WeekendHeaderText = static_cast<std::int32_t>(0x8000000A);
inline constexpr std::int32_t WeekendHeaderBack = 0x400000;
inline constexpr std::int32_t GridBackColour = 0x400000;
inline constexpr std::int32_t GridLineColour = 0xFFC0C0;   // RGB(192, 192, 255)

// The warning marks of a row, in the order their icons are placed from the right.
enum class RowMark { Service, OnSiteMaintenance, Reminder1, Reminder2, Inspection };
inline constexpr int RowMarkCount = 5;
// The left of each set mark's icon: the first at serviceLeft, each next one 140 further left.
// Marks that are not set get -1 and leave no gap.
std::array<std::int32_t, RowMarkCount> MarkIconLefts(const std::array<bool, RowMarkCount>& set,
                                                    std::int32_t serviceLeft);

// The view: which days and rows are on screen and how large they are.
class ChartGeometry {
public:
    static constexpr std::int16_t DesignRowHeight = 345;
    static constexpr std::int32_t BarOffset = 30;      // a bar lies this far below its row's top
    static constexpr std::int32_t ParkedOffset = 1000; // a bar without a row lies this far above row 0
    static constexpr std::int16_t MaxHeaderColumns = 100;

    // The range for today, GridWidth days shown, today the 21st column from the left.
    void ScrollToDate(const QDate& today, std::int32_t panelWidth);
    // Clamps to 7..100 and recomputes the column width for the panel.
    void SetVisibleDays(std::int32_t requested, std::int32_t panelWidth);
    // The GridWidth property write: no range enforced; the panel is sized to whole columns.
    // Gives the panel's new width.
    std::int32_t SetGridWidth(std::int16_t days, std::int32_t holderWidth, std::int32_t gridLeft);

    const ChartDateRange& Range() const { return m_range; }
    std::int16_t TotalDays() const { return m_range.TotalDays; }
    std::int16_t GridWidth() const { return m_gridWidth; }
    void setGridWidth(std::int16_t days) { m_gridWidth = days; }
    std::int16_t ColumnWidth() const { return m_columnWidth; }
    void setColumnWidth(std::int16_t width) { m_columnWidth = width; }
    std::int16_t RowHeight() const { return m_rowHeight; }
    std::int32_t PanelWidth() const { return m_panelWidth; }

    // The date scroll: first day shown, 0 to DateScrollMax.
    std::int32_t FirstDay() const { return m_firstDay; }
    std::int32_t DateScrollMax() const;
    // Clamped to the scroll range.
    void setFirstDay(std::int32_t day);
    QDate DayAt(std::int32_t column) const { return m_range.FirstAvailableDate.addDays(m_firstDay + column); }
    // Day index of a date (may lie outside the range).
    std::int32_t DayIndex(const QDate& date) const;

    // The row scroll: first row shown, 0 to RowScrollMax.
    std::int32_t FirstRow() const { return m_firstRow; }
    std::int32_t RowScrollMax() const;
    // Clamped to the scroll range.
    void setFirstRow(std::int32_t row);
    // The rows: how many are loaded and how many are shown (never more than loaded).
    void setRows(std::int32_t itemRowCount, std::int32_t rowsShown);
    std::int32_t ItemRowCount() const { return m_itemRowCount; }
    std::int32_t RowsShown() const { return m_rowsShown; }
    // Makes the row the top row as far as the scroll range allows; another value changes nothing.
    void ScrollToRow(std::int32_t row);

    std::int32_t ColumnLeft(std::int32_t day) const { return (day - m_firstDay) * m_columnWidth; }
    std::int32_t RowTop(std::int32_t row) const { return (row - m_firstRow) * m_rowHeight; }
    // A bar's top on the row given; a bar with no row (-1) is parked above row 0.
    std::int32_t BarTop(std::int32_t row) const;
    // RowsShown * RowHeight + 15.
    std::int32_t GridHeight() const { return m_rowsShown * m_rowHeight + 15; }

    // The day headers and lines laid out: 100 once the row count was read, 0 before.
    std::int16_t HeaderColumns() const { return m_headerColumns; }
    void setHeaderColumns(std::int16_t columns) { m_headerColumns = columns; }

    // Resets everything to 0, as the chart's unload does.
    void Reset();

private:
    ChartDateRange m_range;
    std::int16_t m_gridWidth = 0;
    std::int16_t m_columnWidth = 0;
    std::int16_t m_rowHeight = DesignRowHeight;
    std::int16_t m_headerColumns = 0;
    std::int32_t m_panelWidth = 0;
    std::int32_t m_firstDay = 0;
    std::int32_t m_firstRow = 0;
    std::int32_t m_itemRowCount = 0;
    std::int32_t m_rowsShown = 0;
};

} // namespace qb
