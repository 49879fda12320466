#pragma once
// Recounting the charged days of contract lines by item type and the contract's charging
// options, and pricing them again: every line of the contract moved to a period, or one line.

#include "contracts/ContractPricing/PricingOptions.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <functional>

namespace qb {

class clsGroupReservation;
class clsReservation;
class clsSubhire;

// Every line moved to the period (or kept on its own dates), recounted and priced, with the
// charge days of the sub-hires that supply them and the date of each bulk line's uncharged
// movement. Those writes and the caller's store of the contract run in one transaction: a failure
// anywhere leaves every sub-hire and movement as it was, the flag for a charging option still set.
// Returns the rate column's caption left by the last line that set one.
QString RepriceContractLines(clsGroupReservation& contract, const DateTime& start, const DateTime& end, bool ownDates,
                             ContractPricingOptions& options, const std::function<void()>& store);

// One line recounted over the period and priced, nothing saved; the rate caption as above.
QString CalculateLineCharge(clsReservation& line, clsGroupReservation& contract, const DateTime& start,
                            const DateTime& end, const ContractPricingOptions& options);

// The days a sub-hire charges over the period under its own weekend and holiday flags; never below 0.
Currency RepricedSubhireChargeDays(const clsSubhire& subhire, const DateTime& start, const DateTime& end);

} // namespace qb
