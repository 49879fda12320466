#pragma once
// The contract booking window's rules without widgets: the periods a booking's dates charge in
// its category's rate unit.

#include <QDate>
#include <QTime>

#include <cstdint>

namespace qb {

// Rate units of a contract booking's category.
namespace rateunit {
inline constexpr std::int32_t Daily = 0;
inline constexpr std::int32_t Weekly = 1;
inline constexpr std::int32_t Monthly = 3;
inline constexpr std::int32_t UserDefined = 5;
} // namespace rateunit

// Periods charged from Date Out to Date In. Daily: the days, plus one when Time In less the grace
// hours is after Time Out; weekly: whole weeks of the inclusive days; monthly: whole calendar
// months, a Date In on its month's last day counting as the next day; user defined: 1; any other
// unit 0. No weekend or holiday is deducted.
std::int32_t ChargedPeriods(std::int32_t rateUnit, const QDate& dateOut, const QTime& timeOut, const QDate& dateIn,
                            const QTime& timeIn, std::int32_t graceHours);

} // namespace qb
