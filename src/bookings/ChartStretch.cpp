/*
 * Stateless rules for dragging a bar's right edge: whether it may move, how many days the new
 * width covers, whether those days are free and which dates follow. A bar's status is recognised
 * by its colour, matched against chosen entries of StatusTable, so changing a colour there changes
 * the answers here. Widths arrive in twips and become days through the column width, which is
 * tested before each division.
 */
#include "bookings/ChartStretch.h"

#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"

namespace qb {

namespace {
bool hasStatusColour(std::int32_t colour, std::initializer_list<int> entries)
{
    for (const int e : entries)
        if (colour == StatusTable()[static_cast<std::size_t>(e)].Colour)
            return true;
    return false;
}
} // namespace

bool MayStretch(const QString& invoiceNum, std::int32_t groupNumber, std::int32_t businessType, std::int32_t colour)
{
    return (invoiceNum.isEmpty() && groupNumber == 0) || (businessType == business::SelfStorage && hasStatusColour(colour, {2}));
}

bool ShowsStretchPointer(std::int32_t x, std::int32_t barWidth, std::int32_t colour)
{
    return x > barWidth - StretchZoneTwips && hasStatusColour(colour, {1, 2, 3, 5});
}

std::int16_t SnapBarToGrid(std::int32_t widthTwips, std::int32_t columnWidth)
{
    if (columnWidth <= 0 || widthTwips <= 80)
        return 1;
    // Rounds up to whole columns: with columns of 300, a width of 601 gives 900 / 300 = 3 days,
    // while 600 gives 899 / 300 = 2.
    return static_cast<std::int16_t>(std::max<std::int32_t>(1, (widthTwips + columnWidth - 1) / columnWidth));
}

bool WithinChartRange(std::int32_t startColumn, std::int32_t widthTwips, std::int32_t columnWidth,
                      std::int16_t totalDays)
{
    if (columnWidth <= 0)
        return false;
    // The last day index is TotalDays - 1, the day before LastAvailableDate.
    const double p = startColumn + static_cast<double>(widthTwips) / columnWidth;
    // The fraction counts: in a chart of 30 days, column 27 plus 2 columns gives 29 and passes,
    // plus 2.5 gives 29.5 and fails.
    return p <= totalDays - 1;
}

bool IsPlaceFree(const ChartBars& bars, std::int32_t current, const QString& itemCode, std::int32_t startColumn,
                 std::int32_t days, std::int16_t overlapDays, std::int32_t cancelledColour)
{
    const std::int32_t right = startColumn + days;
    for (std::int32_t j = 1; j <= bars.Count(); ++j) {
        if (j == current)
            continue;
        const ChartBookingBar& b = bars.Bar(j);
        // With an overlap of 1, a bar at column 5 showing 4 days blocks only [6, 8), so a stretch
        // may end on its first day.
        const std::int32_t l = b.StartColumn + overlapDays;
        const std::int32_t r = l + b.DaysShown - 2 * overlapDays;
        if (startColumn < r && l < right && b.ItemCode == itemCode && b.Colour != cancelledColour)
            return false;
    }
    return true;
}

StretchedDates StretchDates(const DateTime& arrival, const DateTime& departure, Currency durationCharged,
                            const DateTime& newDeparture)
{
    const auto days = [](const DateTime& from, const DateTime& to) {
        return static_cast<std::int64_t>(from.date().daysTo(to.date())) + 1;
    };
    // Days held but not charged: the 1st to the 10th is 10 days, so 8 charged keeps 2, and a
    // departure on the 12th then charges 10.
    const Currency kept = Currency::fromInt(days(arrival, departure)) - durationCharged;
    return {newDeparture, Currency::fromInt(days(arrival, newDeparture)) - kept};
}

} // namespace qb
