#include "contracts/ContractBookingRules.h"

namespace qb {

std::int32_t ChargedPeriods(std::int32_t rateUnit, const QDate& dateOut, const QTime& timeOut, const QDate& dateIn,
                            const QTime& timeIn, std::int32_t graceHours)
{
    const auto days = static_cast<std::int32_t>(dateOut.daysTo(dateIn));
    switch (rateUnit) {
    case rateunit::Daily: {
        const std::int32_t minutes = (timeIn.msecsSinceStartOfDay() - timeOut.msecsSinceStartOfDay()) / 60000;
        return days + (minutes - graceHours * 60 > 0 ? 1 : 0);
    }
    case rateunit::Weekly:
        return (days + 1) / 7;
    case rateunit::Monthly: {
        const QDate end = dateIn.day() == dateIn.daysInMonth() ? dateIn.addDays(1) : dateIn;
        if (end.year() == dateOut.year() && end.month() == dateOut.month())
            return 0;
        const std::int32_t months = 12 * (end.year() - dateOut.year()) + (end.month() - dateOut.month());
        return dateOut.day() > end.day() ? months - 1 : months;
    }
    case rateunit::UserDefined:
        return 1;
    default:
        return 0;
    }
}

} // namespace qb
