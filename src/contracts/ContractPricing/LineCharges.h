#pragma once
// The charge of a line after rain or off-hire days and when it goes on rent, and the charged days
// and price of a returned line. All on the line object; the calling action saves the contract.

#include "contracts/ContractPricing/PricingOptions.h"
#include "platform/types/Currency.h"

#include <QString>

namespace qb {

class clsGroupReservation;
class clsReservation;

enum class RecomputeForm { RainDay, OnRent };

// The line's charged days and price over its dates, its rain or off-hire days deducted. The
// rain-day form clears the pending rain day first and, while rental-day limits are active on a
// provisional or confirmed contract, prices the line over the header's dates; it returns the rate
// caption that sets (empty otherwise).
QString RecomputeLineCharge(clsReservation& line, clsGroupReservation& contract, RecomputeForm form,
                            const ContractPricingOptions& options);

// The price of a monthly or fixed-date contract's line going on rent, from the rates the on-rent
// dialog confirmed; false for an ordinary contract, the line untouched.
bool ApplyOnRentBillingPrice(clsReservation& line, const ContractPricingOptions& options, Currency containerFixedRate,
                             Currency fixedTermRate);

// The charged days of a returned line from its start to its return date; never below 0.
void ReturnedLineChargedDays(clsReservation& line, const clsGroupReservation& contract);

// The returned line's price by the way it is billed, from the return dialog's fixed-term rate and
// total hours; returns the rate caption it sets (empty when none).
QString ReturnedLinePrice(clsReservation& line, const clsGroupReservation& contract, Currency fixedTermRate,
                          Currency totalHours);

} // namespace qb
