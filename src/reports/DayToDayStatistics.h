#pragma once
// The day-by-day rental statistics of one month: own units, bookings out, utilisation and, on the
// day a booking ends, its turnover without tax, rental days and count. The facility variant counts
// a booking's whole invoice and the contract costs of container lines; the hire variant the hire
// alone. Self storage has a shorter occupancy layout.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct DayStatistics {
    std::int32_t units = 0;
    std::int32_t onRent = 0;
    std::int32_t noticed = 0;
    std::int32_t booked = 0;
    Currency turnover;
    std::int32_t rentalDays = 0;
    std::int32_t bookingsEnding = 0;
};

struct DayToDayOptions {
    bool facility = true;
    QString monthText;        // a full month name
    QString yearText;
    int subhireOption = 0;    // 0 own items, 1 sub-hired items, 2 all
    DateTime printed;
};

// One entry per day of the month. A year or month that forms no date raises the type-mismatch error.
std::vector<DayStatistics> GatherDayStatistics(const DayToDayOptions& options);
QStringList DayToDayStatisticsPage(const std::vector<DayStatistics>& days, const DayToDayOptions& options);

} // namespace qb
