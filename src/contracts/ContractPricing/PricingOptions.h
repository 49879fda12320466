#pragma once
// What the contract window's header says about how its lines are charged, filled by the window
// from its boxes and lists, and the contract kinds the pricing reads from it.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

struct ContractPricingOptions {
    std::int16_t billingMonth = 1; // 1 to 12
    std::int32_t billingYear = 2000;
    std::int16_t dayLimitIndex = 0; // 0 "Default", 1 to 4 the rental-day ranges
    // Check box values: ticked at 1 (a greyed box holds 2).
    std::int16_t monthlyContainer = 0;
    std::int16_t monthlyBilled = 0;
    std::int16_t monthlyRecovery = 0;
    std::int16_t fixedTerm = 0;
    std::int16_t fixedTermUnit = 0; // 0 "Per Day", 1 "Per Week", 2 "Per Month"
    Currency discount;              // contract discount in percent
    std::int16_t itemAction = 0;    // position in the item action list
    QString shownStatus;            // code of the contract status shown
    DateTime startDate;             // the header's start date
    DateTime endDate;
    // Set while the lines are repriced for a weekend or public-holiday option; cleared by the run.
    bool repriceForChargingOption = false;
};

// The item action list's "Action - Provisional".
constexpr std::int16_t ProvisionalAction = 5;

enum class ContractKind { MonthlyContainer, MonthlyHire, MonthlyRecovery, Fixed, Daily };

// Tested in this order; a monthly container without the monthly fixed rates is daily.
ContractKind ContractKindOf(const ContractPricingOptions& options, bool monthlyFixedRate);
inline bool IsMonthlyKind(ContractKind kind) { return kind != ContractKind::Fixed && kind != ContractKind::Daily; }
// "Fixed Date Contract" ticked with a unit other than "Per Day".
inline bool IsFixedTerm(const ContractPricingOptions& options)
{
    return options.fixedTerm == 1 && options.fixedTermUnit != 0;
}
// Days of the billing month, first and last included.
std::int16_t BillingMonthDays(const ContractPricingOptions& options);

// A line charge and the rate column's caption it sets; an empty caption leaves the column as it is.
struct LineCharge {
    Currency charge;
    QString rateCaption;
};

} // namespace qb
