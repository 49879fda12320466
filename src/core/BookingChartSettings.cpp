/*
 * Lets other windows reach the booking chart through two replaceable functions and one shared
 * interval. Until the chart installs them, the width comes from the settings file and a reload
 * does nothing.
 */
#include "core/BookingChartSettings.h"

#include "core/clsINIFiler.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct ChartState {
    std::int16_t autoRefreshInterval = 0;
    std::function<std::int16_t()> gridWidth;
    std::function<void()> gridReload;
};

ChartState& state()
{
    static ChartState s;
    return s;
}

const globals::ResetRegistrar resetChart([] { state() = ChartState{}; });

constexpr std::int16_t LeastGridWidth = 14;

} // namespace

std::int16_t& AutoRefreshInterval() { return state().autoRefreshInterval; }

std::int16_t BookingChartGridWidth()
{
    // An installed source wins, and the settings file is then not read.
    if (state().gridWidth)
        return state().gridWidth();
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    const Variant stored(ini.ReadValue(u"ItemGrid"_s, u"NumberOfColumns"_s));
    // Missing or non-numeric text gives 14. This is a fallback, not a lower limit: a stored 10 is
    // returned as 10.
    if (!stored.isNumeric())
        return LeastGridWidth;
    try {
        return stored.toInt16();
    } catch (const std::exception&) {
        // Numeric text can still fail to convert to 16 bits; that also gives 14.
        return LeastGridWidth;
    }
}

void setBookingChartGridWidthSource(std::function<std::int16_t()> source) { state().gridWidth = std::move(source); }

void ApplyBookingChartGridSettings()
{
    if (state().gridReload)
        state().gridReload();
}

void setBookingChartGridSettingsReload(std::function<void()> reload) { state().gridReload = std::move(reload); }

} // namespace qb
