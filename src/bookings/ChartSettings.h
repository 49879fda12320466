#pragma once
// The booking chart's settings in section ItemGrid of the settings file, the program-wide values
// kept there, the chart's date range as other windows read it, and the automatic refresh count.

#include <QDate>
#include <QString>

#include <cstdint>

namespace qb {

class clsINIFiler;

// The options of the "View Items By" frame.
enum class ViewOption { Code, Registration, Rate, RoomRate, Available, InShop, Transfer, Maintenance };

struct GridSettings {
    std::int16_t RowsShown = 12;
    std::int16_t GridWidth = 28;
    std::int16_t WindowState = 0;   // 0 normal, 1 minimised, 2 maximised
    ViewOption View = ViewOption::Code;
};

// Reads ItemGrid; a missing or non-numeric value gives its default, one that does not fit 16 bits
// leaves it. Reads AutoRefresh only while the interval is 0 (below 30 but not 0 gives 30), and
// the two invoice layout choices.
GridSettings ReadGridSettings(const clsINIFiler& ini, std::int32_t businessType);
// The option a stored ViewBy chooses for the business type, and the value an option is stored as.
ViewOption ViewOptionFor(const QString& viewBy, std::int32_t businessType);
QString ViewByValue(ViewOption option);
// The rows shown as the window loads: NumberOfRows within 1 to 30, 12 when not a number.
std::int16_t RowCountAtLoad(const QString& numberOfRows);
// Writes ItemGrid at the window's unload.
void WriteGridSettings(clsINIFiler& ini, std::int16_t gridWidth, ViewOption view, std::int32_t top, std::int32_t left);

// The invoice layout choices of the documents set-up, held for the run of the program.
std::int16_t& InvoiceLayout();
std::int16_t& InvoicePreprint();

// The chart's range as the booking windows read it; the date serial 2000 while no chart is loaded.
QDate& ChartFirstDate();
QDate& ChartLastDate();
QDate NoChartDate();

// One tick of the automatic refresh (once a second while the main window is active).
enum class RefreshTick { Stop, Wait, Refresh };
// Counts the tick; Refresh once the interval is reached and there are bars, unless the last bar
// is a new booking still being drawn ("New Reservation" or "0 New"). Stop when no interval is set.
RefreshTick CountRefreshTick(std::int16_t& ticks, std::int16_t interval, std::int32_t barCount,
                             const QString& lastBarClient);

} // namespace qb
