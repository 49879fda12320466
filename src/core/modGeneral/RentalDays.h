#pragma once
// The day counts of a hire period and the parts of it that are not charged, under the company's
// weekend and holiday settings and, where those say so, the booking line's or contract's flags.
// Weekdays are numbered Sunday 1 to Saturday 7 whatever the regional first day of the week.
//
// Nothing here writes. The booking line's flags are read only when an item-level setting applies
// and the contract's only when a contract-level setting applies; a missing one is then the
// object-variable-not-set error (91). Database errors reach the caller.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <cstdint>

namespace qb {

// The four charge flags of a booking line or a contract that the item-level and contract-level
// settings read.
struct HireDayFlags {
    bool chargeSunday = false;
    bool chargeSaturday = false;
    bool saturdayHalfDay = false;
    bool chargeHoliday = false;
};

// Calendar days from the first date to the second, times of day ignored; negative when the
// second is earlier. Beyond the 16-bit range it is the overflow error.
std::int16_t DaysBetween(const DateTime& fromDate, const DateTime& toDate);

// Every counter walks the days from the start to the end, both included, and gives 0 when the
// end is earlier. Whole weekend days are never counted on the start day of a longer period; a
// period whose start equals its end exactly counts its one day only with singleDay set.
std::int16_t UnchargedSundays(const HireDayFlags* booking, const HireDayFlags* contract,
                              const DateTime& startDate, const DateTime& endDate, bool singleDay);
// Uncharged Saturdays as 1 each, half-day Saturdays as 0.5 each (on the start day too).
Currency UnchargedSaturdays(const HireDayFlags* booking, const HireDayFlags* contract,
                            const DateTime& startDate, const DateTime& endDate, bool singleDay);
// 0.5 for every Saturday of the period when Saturdays are half days, else 0.
Currency SaturdayHalfDayDeduction(const HireDayFlags* booking, const HireDayFlags* contract,
                                  const DateTime& startDate, const DateTime& endDate, bool singleDay);
// Public holidays of the period not already uncharged as weekend days: 1 a day, 0.5 on a
// half-day Saturday; 0 when holidays are charged.
Currency UnchargedHolidays(const HireDayFlags* booking, const HireDayFlags* contract,
                           const DateTime& startDate, const DateTime& endDate);

// The sums of the booking's rain-day quantities (status 1) and of its other off-hire quantities
// (every other status) dated from the first to the last calendar date, both included.
// While one is held, the holiday counters answer from the company's public holidays read once,
// when the outermost scope begins, instead of a query per day. Scopes nest. A long run (the month
// end) holds one; holidays saved meanwhile count only after it ends.
class PublicHolidayScope {
public:
    PublicHolidayScope();
    ~PublicHolidayScope();
    PublicHolidayScope(const PublicHolidayScope&) = delete;
    PublicHolidayScope& operator=(const PublicHolidayScope&) = delete;
};

Currency RainDaysInPeriod(std::int32_t bookingNumber, const DateTime& fromDate, const DateTime& toDate);
Currency OffHireDaysInPeriod(std::int32_t bookingNumber, const DateTime& fromDate, const DateTime& toDate);

} // namespace qb
