/*
 * Holds pure date, rounding and odometer arithmetic; only Odometer keeps state between calls.
 */
#include "reports/OccupancyFigures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb::OccupancyFigures {

std::int32_t PeriodDays(const QDate& from, const QDate& to) { return static_cast<std::int32_t>(from.daysTo(to)) + 1; }

// Starts from the full stay and cuts off what lies outside. For June, 28 May to 5 June is 8 nights
// less 4, so 4.
std::int32_t NightsInPeriod(const QDate& from, const QDate& to, const QDate& arrival, const QDate& departure)
{
    std::int64_t nights = arrival.daysTo(departure);
    if (arrival < from)
        nights -= arrival.daysTo(from);
    // The departure day is no night: 28 June to 3 July is 5 nights less 2, so 3.
    if (departure > to)
        nights -= to.daysTo(departure.addDays(-1));
    return static_cast<std::int32_t>(std::max<std::int64_t>(nights, 0));
}

std::int32_t DaysInPeriod(const QDate& from, const QDate& to, const QDate& arrival, const QDate& departure)
{
    std::int64_t days = arrival.daysTo(departure) + 1;
    if (departure > to)
        days -= to.daysTo(departure);
    if (arrival < from)
        days -= arrival.daysTo(from);
    return static_cast<std::int32_t>(std::max<std::int64_t>(days, 0));
}

// Rounds half to even: 2.5 gives 2, 3.5 gives 4.
std::int32_t AddBednights(std::int32_t booked, std::int32_t nights, Currency qtyMain)
{
    const std::int64_t scaled = (Currency::fromInt(booked) + qtyMain * nights).scaled();
    std::int64_t whole = scaled / Currency::Scale;
    std::int64_t rest = scaled % Currency::Scale;
    // C++ remainders take the dividend's sign; this turns truncation into floor, so -1.5 becomes
    // -2 and a half.
    if (rest < 0) {
        rest += Currency::Scale;
        --whole;
    }
    if (rest * 2 > Currency::Scale || (rest * 2 == Currency::Scale && whole % 2 != 0))
        ++whole;
    return static_cast<std::int32_t>(whole);
}

Currency Percentage(std::int64_t part, std::int64_t whole)
{
    if (whole == 0)
        return Currency();
    return (Currency::fromInt(part) * 100 / Currency::fromInt(whole)).roundedAwayFromZero(2);
}

QString OccupiedDesc(std::int32_t nights, std::int32_t periodDays)
{
    return QString::number(nights) + u"/"_s + QString::number(periodDays) + u" ("_s + PercentText(nights, periodDays) + u")"_s;
}

QString PercentText(std::int64_t part, std::int64_t whole) { return Percentage(part, whole).toFixed(2) + u"%"_s; }

// Trips must come in order: 100 to 150, then 160 to 200, gives 90 used and 10 lost.
void Odometer::AddTrip(std::int64_t out, std::int64_t in)
{
    if (KMStart == 0)
        KMStart = out;
    KMEnd = in;
    KMUsed += in - out;
}

} // namespace qb::OccupancyFigures
