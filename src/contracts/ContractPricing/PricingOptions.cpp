/*
 * Reduces the header's boxes to one contract kind and counts the days of its billing month.
 */
#include "contracts/ContractPricing/PricingOptions.h"

#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/RentalDays.h"

namespace qb {

ContractKind ContractKindOf(const ContractPricingOptions& options, bool monthlyFixedRate)
{
    // Without the monthly fixed rates the container box is passed over and the tests below still
    // apply.
    if (options.monthlyContainer == 1 && monthlyFixedRate)
        return ContractKind::MonthlyContainer;
    if (options.monthlyBilled == 1)
        return ContractKind::MonthlyHire;
    if (options.monthlyRecovery == 1)
        return ContractKind::MonthlyRecovery;
    if (IsFixedTerm(options))
        return ContractKind::Fixed;
    return ContractKind::Daily;
}

std::int16_t BillingMonthDays(const ContractPricingOptions& options)
{
    const DateTime first = MonthStartDate(options.billingMonth, static_cast<std::int16_t>(options.billingYear));
    const DateTime last = MonthEndDate(options.billingMonth, options.billingYear);
    // February 2024 runs from the 1st to the 29th: 28 + 1 = 29.
    return static_cast<std::int16_t>(DaysBetween(first, last) + 1);
}

} // namespace qb
