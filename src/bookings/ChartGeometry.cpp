/*
 * Turns dates, row numbers and panel widths into positions on the chart. The free functions only
 * compute; the class methods store the results and finish by passing the first day or first row
 * through its clamping setter, so that a new size or row count cannot leave the scroll outside its
 * limits. Those limits are worked out from the range, the grid width and the row counts, which
 * therefore have to be set before the scroll position.
 */
#include "bookings/ChartGeometry.h"

#include "platform/system/Regional.h"

#include <algorithm>
#include <cmath>

namespace qb {

ChartDateRange ChartRangeFor(const QDate& today)
{
    ChartDateRange r;
    r.FirstAvailableDate = QDate(today.year() - 2, today.month(), 1);
    r.LastAvailableDate = QDate(today.year() + 2, today.month(), 1);
    // Both ends count. For 15 March 2024 the range is 1 March 2022 to 1 March 2026, 1461 days
    // apart, so TotalDays is 1462.
    r.TotalDays = static_cast<std::int16_t>(r.FirstAvailableDate.daysTo(r.LastAvailableDate) + 1);
    return r;
}

std::int16_t ClampVisibleDays(std::int32_t requested)
{
    // Clamped before narrowing: a request of 70000 gives 100 instead of wrapping in 16 bits.
    return static_cast<std::int16_t>(std::clamp(requested, 7, 100));
}

std::int16_t ColumnWidthFor(std::int32_t panelWidth, std::int32_t days)
{
    if (days <= 0)
        return 0;
    // Halves go to the even neighbour, as the system rounds.
    const auto scaled = static_cast<std::int64_t>(std::rint(static_cast<double>(panelWidth) / days * 15.0));
    // A width of 2999 over 100 days scales to 449.85, rounds to 450 and gives 30, where plain
    // integer division would give 29.
    return static_cast<std::int16_t>(scaled / 15);
}

std::int32_t GridPanelWidthFor(std::int32_t holderWidth, std::int32_t gridLeft, std::int32_t days)
{
    if (days <= 0)
        return 15;
    const std::int32_t w = holderWidth - gridLeft - 615;
    // With a holder of 12000, a left of 1000 and 30 days, w is 10385, a column gets 346 and the
    // panel 30 * 346 + 15 = 10395.
    return days * (w / days) + 15;
}

QString DayHeaderCaption(const QDate& day)
{
    const QLocale& locale = regional().locale;
    const QString crlf = QStringLiteral("\r\n");
    return locale.toString(day, QStringLiteral("dd ")) + crlf + locale.toString(day, QStringLiteral("MMM")) + crlf +
           locale.toString(day, QStringLiteral("yyyy")) + crlf + locale.toString(day, QStringLiteral("ddd"));
}

bool IsWeekendDay(const QDate& day)
{
    return day.dayOfWeek() == Qt::Saturday || day.dayOfWeek() == Qt::Sunday;
}

std::array<std::int32_t, RowMarkCount> MarkIconLefts(const std::array<bool, RowMarkCount>& set,
                                                    std::int32_t serviceLeft)
{
    std::array<std::int32_t, RowMarkCount> lefts{};
    std::int32_t x = serviceLeft;
    for (int i = 0; i < RowMarkCount; ++i) {
        // With serviceLeft 1000 and only Service and Reminder1 set, the result is 1000, -1, 860,
        // -1, -1.
        lefts[static_cast<std::size_t>(i)] = set[static_cast<std::size_t>(i)] ? x : -1;
        if (set[static_cast<std::size_t>(i)])
            x -= 140;
    }
    return lefts;
}

void ChartGeometry::ScrollToDate(const QDate& today, std::int32_t panelWidth)
{
    m_range = ChartRangeFor(today);
    SetVisibleDays(m_gridWidth, panelWidth);
    m_firstDay = 0;
    // The range and the grid width must be in place by now, as the clamp uses both. On 15 March
    // 2024 today is day 745, so the view starts at day 725.
    setFirstDay(static_cast<std::int32_t>(m_range.FirstAvailableDate.daysTo(today)) - 20);
}

void ChartGeometry::SetVisibleDays(std::int32_t requested, std::int32_t panelWidth)
{
    m_gridWidth = ClampVisibleDays(requested);
    m_panelWidth = panelWidth;
    m_columnWidth = ColumnWidthFor(panelWidth, m_gridWidth);
    setFirstDay(m_firstDay);
}

std::int32_t ChartGeometry::SetGridWidth(std::int16_t days, std::int32_t holderWidth, std::int32_t gridLeft)
{
    m_gridWidth = days;
    m_panelWidth = GridPanelWidthFor(holderWidth, gridLeft, days);
    m_columnWidth = ColumnWidthFor(m_panelWidth, days);
    setFirstDay(m_firstDay);
    return m_panelWidth;
}

std::int32_t ChartGeometry::DateScrollMax() const
{
    // With 1462 days and 30 columns the limit is 1431, whose last column is day 1460, the day
    // before LastAvailableDate. The floor of 0 keeps the clamp in setFirstDay valid while the
    // range is still empty.
    return std::max(0, m_range.TotalDays - m_gridWidth - 1);
}

void ChartGeometry::setFirstDay(std::int32_t day)
{
    m_firstDay = std::clamp(day, 0, DateScrollMax());
}

std::int32_t ChartGeometry::DayIndex(const QDate& date) const
{
    return static_cast<std::int32_t>(m_range.FirstAvailableDate.daysTo(date));
}

std::int32_t ChartGeometry::RowScrollMax() const
{
    return m_rowsShown < m_itemRowCount ? m_itemRowCount - m_rowsShown : 0;
}

void ChartGeometry::setFirstRow(std::int32_t row)
{
    m_firstRow = std::clamp(row, 0, RowScrollMax());
}

void ChartGeometry::setRows(std::int32_t itemRowCount, std::int32_t rowsShown)
{
    m_itemRowCount = std::max(0, itemRowCount);
    // Uses the count just stored as its upper bound, which must not be negative for std::clamp.
    m_rowsShown = std::clamp(rowsShown, 0, m_itemRowCount);
    setFirstRow(m_firstRow);
}

void ChartGeometry::ScrollToRow(std::int32_t row)
{
    if (row < 0 || row >= m_itemRowCount)
        return;
    // The row goes on top unless it lies on the last page, which is then shown whole.
    if (m_itemRowCount - 1 - (m_rowsShown - 1) >= row)
        setFirstRow(row);
    else
        setFirstRow(RowScrollMax());
}

std::int32_t ChartGeometry::BarTop(std::int32_t row) const
{
    // RowTop(0) is 0 or less because the first row is never negative, so a parked bar stays above
    // the panel however far the rows are scrolled.
    return row < 0 ? RowTop(0) - ParkedOffset : RowTop(row) + BarOffset;
}

// Takes the member defaults again, so the row height returns to DesignRowHeight, not to 0.
void ChartGeometry::Reset()
{
    *this = ChartGeometry();
}

} // namespace qb
