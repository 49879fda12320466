#pragma once
// AllHourReadings.html, the daily-duration run's optional report of every plant hour reading of
// its list: the hours billed on the lines whose items take readings, with their totals, then the
// sub-hire suppliers' readings.

#include <QStringList>

#include <cstdint>

namespace qb {

class MonthEndState;

// The page's lines over state.FixedListBookings as loaded. The plant rows and their totals come
// only for business types 0 and 2; the suppliers' part always.
QStringList AllHourReadingsPage(const MonthEndState& state, const QString& monthName, std::int32_t businessType);

} // namespace qb
