#pragma once
// What other windows set and read of the booking chart before the chart itself is built here:
// the automatic refresh interval held for the run of the program, the chart's day columns, and
// the chart's reapplying of its grid settings after they changed.

#include <cstdint>
#include <functional>

namespace qb {

// Seconds between automatic refreshes; 0 none. Held until the program ends.
std::int16_t& AutoRefreshInterval();

// The chart's number of day columns (its GridWidth). Answered by the chart once it installs its
// source; until then the settings file's ItemGrid / NumberOfColumns when that is a whole number,
// else the least the chart shows, 14.
std::int16_t BookingChartGridWidth();
void setBookingChartGridWidthSource(std::function<std::int16_t()> source);

// Re-reads ItemGrid / NumberOfRows and NumberOfColumns into the chart and reloads its rows;
// nothing while no chart has installed it.
void ApplyBookingChartGridSettings();
void setBookingChartGridSettingsReload(std::function<void()> reload);

} // namespace qb
