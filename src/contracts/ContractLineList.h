#pragma once
// What the hire contract window's line list shows beyond each line's cells: the heading of the
// rate column, decided from the contract's billing kind and its first line that is not the
// deposit container.

#include <QString>

#include <cstdint>

namespace qb {

struct RateHeadingInputs {
    bool MonthlyContainer = false;
    bool MonthlyBilled = false;
    bool MonthlyRecovery = false;
    bool MonthlyFixedRate = false;   // the company setting
    bool FixedTerm = false;
    std::int16_t FixedTermUnit = 0;
    double DurationCharged = 0;   // of the deciding line
    std::int32_t DaysInArrivalMonth = 0;
};

// "Rate PM", "Rate PD" or "RatePW"; the current heading when a fixed-term unit is unknown.
QString DecideRateHeading(const RateHeadingInputs& in, const QString& current);

} // namespace qb
