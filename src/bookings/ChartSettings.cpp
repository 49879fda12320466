/*
 * Reads the chart's grid settings from the INI section and writes them back, turning stored texts
 * into checked 16-bit numbers and view options. The invoice layout, the preprint setting and the
 * chart's first and last dates live in one shared state, which callers read and change through
 * returned references. The refresh interval is shared too: a read fills it only while it is 0, and
 * a write stores its current value. A separate tick counter, held by the caller, decides when the
 * chart refreshes.
 */
#include "bookings/ChartSettings.h"

#include "core/clsCaptions.h"
#include "core/BookingChartSettings.h"
#include "core/clsINIFiler.h"
#include "platform/system/Globals.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Section = u"ItemGrid"_s;

struct State {
    std::int16_t invoiceLayout = 0;
    std::int16_t invoicePreprint = 0;
    QDate first = NoChartDate();
    QDate last = NoChartDate();
};

State& state()
{
    static State s;
    return s;
}

// Assigns into the same object, so references handed out earlier stay valid and see the starting
// values.
const globals::ResetRegistrar resetChartSettings([] { state() = State{}; });

// A numeric text as a 16-bit value; false when it is not numeric or does not fit.
bool read16(const QString& text, std::int16_t& out)
{
    const Variant v(text);
    if (!v.isNumeric())
        return false;
    // A numeric text such as "40000" passes the check above but does not fit 16 bits; out then
    // keeps its earlier value.
    try {
        out = v.toInt16();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::int16_t& InvoiceLayout() { return state().invoiceLayout; }
std::int16_t& InvoicePreprint() { return state().invoicePreprint; }
QDate& ChartFirstDate() { return state().first; }
QDate& ChartLastDate() { return state().last; }
QDate NoChartDate() { return DateTime::epoch().addDays(2000); }

ViewOption ViewOptionFor(const QString& viewBy, std::int32_t businessType)
{
    if (viewBy == u"Available"_s)
        return businessType == business::EquipmentHire || businessType == business::PropertyManagement ? ViewOption::Available : ViewOption::Code;
    if (viewBy == u"Registration"_s)
        return businessType == business::EquipmentHire ? ViewOption::Registration : ViewOption::Code;
    if (viewBy == u"InShop"_s)
        return ViewOption::Available;
    return ViewOption::Code;
}

QString ViewByValue(ViewOption option)
{
    switch (option) {
    case ViewOption::Available:
        return u"Available"_s;
    case ViewOption::Rate:
        return u"Rate"_s;
    case ViewOption::Registration:
        return u"Registration"_s;
    case ViewOption::InShop:
        return u"InShop"_s;
    default:
        return u"Code"_s;
    }
}

GridSettings ReadGridSettings(const clsINIFiler& ini, std::int32_t businessType)
{
    GridSettings s;
    const auto value = [&ini](const char* key) { return ini.ReadValue(Section, QString::fromLatin1(key)); };
    // Only a non-numeric text takes the fallback; a number too large for 16 bits leaves out as it
    // was.
    const auto numberOr = [](const QString& text, std::int16_t& out, std::int16_t fallback) {
        if (!Variant(text).isNumeric())
            out = fallback;
        else
            read16(text, out);
    };
    numberOr(value("NumberOfRows"), s.RowsShown, 12);
    numberOr(value("NumberOfColumns"), s.GridWidth, 28);
    std::int16_t& interval = AutoRefreshInterval();
    if (interval == 0) {
        std::int16_t seconds = 60;
        if (!read16(value("AutoRefresh"), seconds))
            seconds = 60;
        // 0 stays 0, which CountRefreshTick answers with Stop; other values below 30 are raised,
        // so 10 becomes 30 and 45 stays 45.
        interval = seconds != 0 && seconds < 30 ? std::int16_t{30} : seconds;
    }
    numberOr(value("InvoiceLayout"), InvoiceLayout(), 0);
    numberOr(value("InvoicePreprint"), InvoicePreprint(), 0);
    numberOr(value("WindowState"), s.WindowState, 0);
    s.View = ViewOptionFor(value("ViewBy"), businessType);
    return s;
}

std::int16_t RowCountAtLoad(const QString& numberOfRows)
{
    // Stays 12 when the text is not numeric or does not fit; otherwise "0" gives 1 and "50" gives
    // 30.
    std::int16_t rows = 12;
    if (Variant(numberOfRows).isNumeric() && read16(numberOfRows, rows))
        rows = std::clamp<std::int16_t>(rows, 1, 30);
    return rows;
}

void WriteGridSettings(clsINIFiler& ini, std::int16_t gridWidth, ViewOption view, std::int32_t top, std::int32_t left)
{
    ini.WriteValue(Section, u"NumberOfColumns"_s, QString::number(gridWidth));
    ini.WriteValue(Section, u"AutoRefresh"_s, QString::number(AutoRefreshInterval()));
    ini.WriteValue(Section, u"GridWidth"_s, QString::number(gridWidth));
    ini.WriteValue(Section, u"Top"_s, QString::number(top));
    ini.WriteValue(Section, u"Left"_s, QString::number(left));
    ini.WriteValue(Section, u"WindowState"_s, u"2"_s);
    ini.WriteValue(Section, u"ViewBy"_s, ViewByValue(view));
}

// With an interval of 60 and ticks starting at 0, the first 59 calls wait and the 60th can
// refresh. The count is not cleared on Refresh, so the caller must reset it to begin a new period.
RefreshTick CountRefreshTick(std::int16_t& ticks, std::int16_t interval, std::int32_t barCount,
                             const QString& lastBarClient)
{
    if (interval == 0) {
        ticks = 0;
        return RefreshTick::Stop;
    }
    // Stops at the 16-bit maximum, since the count goes on rising while a refresh is held back.
    if (ticks < 32767)
        ++ticks;
    if (ticks < interval || barCount <= 0)
        return RefreshTick::Wait;
    if (lastBarClient == u"New Reservation"_s || lastBarClient == u"0 New"_s)
        return RefreshTick::Wait;
    return RefreshTick::Refresh;
}

} // namespace qb
