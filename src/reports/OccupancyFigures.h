#pragma once
// The arithmetic of the occupancy and fleet reports, apart from any query or widget: nights of a
// booking inside a period, booked bednights, the percentage texts and the odometer figures.

#include "platform/types/Currency.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace qb {

namespace OccupancyFigures {

// Days of the period with both ends counted.
std::int32_t PeriodDays(const QDate& from, const QDate& to);

// Nights from the later of arrival and the period's first day to the earlier of the day before
// departure and its last day, both inclusive; never below 0.
std::int32_t NightsInPeriod(const QDate& from, const QDate& to, const QDate& arrival, const QDate& departure);

// Calendar days of a booking inside the period, both ends included; never below 0.
std::int32_t DaysInPeriod(const QDate& from, const QDate& to, const QDate& arrival, const QDate& departure);

// Booked bednights after one more booking: nights times the booked quantity, rounded to a whole
// number with a half going to the even number.
std::int32_t AddBednights(std::int32_t booked, std::int32_t nights, Currency qtyMain);

// part / whole x 100 rounded to two decimals; 0 when whole is 0.
Currency Percentage(std::int64_t part, std::int64_t whole);

// "u/L (pp.pp%)"
QString OccupiedDesc(std::int32_t nights, std::int32_t periodDays);

// "pp.pp%"; "0.00%" when there is nothing to book.
QString PercentText(std::int64_t part, std::int64_t whole);

// The odometer of one item over its bookings: the first reading out other than 0 starts it, the
// last reading in closes it, and every booking adds its own distance; what is left unaccounted
// between start and end is lost.
struct Odometer {
    std::int64_t KMStart = 0;
    std::int64_t KMEnd = 0;
    std::int64_t KMUsed = 0;
    void AddTrip(std::int64_t out, std::int64_t in);
    std::int64_t KMLost() const { return KMEnd - KMStart - KMUsed; }
};

} // namespace OccupancyFigures

} // namespace qb
