#pragma once
// Stretching a bar's right edge on the booking chart: who may be stretched and where, the whole
// days a released stretch covers, the chart's own overlap test, and the booking's new departure
// and charged days. Days are day indexes of the chart's range; widths are twips.

#include "bookings/ChartBars.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <cstdint>

namespace qb {

// The stretch zone is a bar's last 50 twips.
inline constexpr std::int32_t StretchZoneTwips = 50;

// A booking that is neither invoiced nor in a contract may be stretched; for self storage also a
// confirmed one.
bool MayStretch(const QString& invoiceNum, std::int32_t groupNumber, std::int32_t businessType, std::int32_t colour);
// The stretch pointer shows in the zone of a provisional, confirmed, on-rent or non-revenue bar.
bool ShowsStretchPointer(std::int32_t x, std::int32_t barWidth, std::int32_t colour);

// Snapping a released bar to the grid: the whole days it covers at this width, up to the end of
// the column holding its right edge, one day at least. A bar keeps its first day and its row.
std::int16_t SnapBarToGrid(std::int32_t widthTwips, std::int32_t columnWidth);
// Whether a right edge this far into the bar stays inside the chart's range.
bool WithinChartRange(std::int32_t startColumn, std::int32_t widthTwips, std::int32_t columnWidth,
                      std::int16_t totalDays);

// True when no other bar of the item, not cancelled, shares a day with days [startColumn,
// startColumn + days), each existing bar narrowed by the overlap days at both ends.
bool IsPlaceFree(const ChartBars& bars, std::int32_t current, const QString& itemCode, std::int32_t startColumn,
                 std::int32_t days, std::int16_t overlapDays, std::int32_t cancelledColour);

struct StretchedDates {
    DateTime Departure;
    Currency DurationCharged;
};
// The new departure on the bar's last day; the days not charged before stay uncharged.
StretchedDates StretchDates(const DateTime& arrival, const DateTime& departure, Currency durationCharged,
                            const DateTime& newDeparture);

} // namespace qb
