#pragma once
// The deposit interest rate periods, read once when created, in StartDate order. The open-ended
// last period is held as ending on the day it was loaded.

#include "platform/types/DateTime.h"

#include <cstdint>
#include <vector>

namespace qb {

class collInterestRates {
public:
    struct Period {
        std::int32_t Id = 0;
        double Percentage = 0;
        DateTime StartDate;
        DateTime EndDate;
    };

    // Reads DepositInterestRates.
    collInterestRates();
    // The given periods as they are, in StartDate order (for a calculation over known rates).
    explicit collInterestRates(std::vector<Period> periods);

    // The yearly percentage of the first period holding the date; 0 when none does.
    double GetInterestRateForDate(const DateTime& date) const;
    std::int16_t Count() const { return static_cast<std::int16_t>(m_periods.size()); }
    // The zero date when there is no period.
    DateTime FirstInterestRatePeriodStart() const { return m_firstStart; }
    const std::vector<Period>& Periods() const { return m_periods; }

private:
    std::vector<Period> m_periods;
    DateTime m_firstStart;
};

} // namespace qb
