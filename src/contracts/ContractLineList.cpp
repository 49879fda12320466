/*
 * Picks the rate column's heading, testing the monthly kinds before the fixed term.
 */
#include "contracts/ContractLineList.h"

using namespace Qt::StringLiterals;

namespace qb {

QString DecideRateHeading(const RateHeadingInputs& in, const QString& current)
{
    // In a 31-day month, 31 charged days read "Rate PM" and 30 read "Rate PD".
    if ((in.MonthlyContainer && in.MonthlyFixedRate) || in.MonthlyBilled || in.MonthlyRecovery)
        return in.DurationCharged == in.DaysInArrivalMonth ? u"Rate PM"_s : u"Rate PD"_s;
    if (!in.FixedTerm || in.FixedTermUnit == 0)
        return u"Rate PD"_s;
    if (in.FixedTermUnit == 1)
        return u"RatePW"_s;
    if (in.FixedTermUnit == 2)
        return u"Rate PM"_s;
    return current;
}

} // namespace qb
