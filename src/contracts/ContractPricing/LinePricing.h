#pragma once
// Pricing one contract line: from its rate category, from its hire item under the contract's
// charging options, or, for a non-serial line, from the item its item links to. Each writes the
// line's unit prices and returns the line charge; none saves the line.

#include "contracts/ContractPricing/PricingOptions.h"
#include "platform/types/Currency.h"

namespace qb {

class clsReservation;

// The tariff's prices; a tariff not on file prices the line at 0.
Currency GetCategoryLinePrice(clsReservation& line);

// A new line (repricing false) or an existing one priced again. An item not on file gives 0 and
// zero prices.
LineCharge PriceContractLine(clsReservation& line, bool repricing, const ContractPricingOptions& options);

// A "Non-Serial" line priced from its item's link item; the total is rounded to cents.
LineCharge PriceNonSerialLine(clsReservation& line, const ContractPricingOptions& options);

} // namespace qb
