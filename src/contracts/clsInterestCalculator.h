#pragma once
// Daily-compounded interest of a deposit over one period.

#include "contracts/clsDepositInterestEntry.h"

#include <cstdint>

namespace qb {

class collInterestRates;
class collTransactions;

class clsInterestCalculator {
public:
    // Each day from first to last earns the balance times that day's rate (the yearly rate over
    // 365, or 366 in a leap year), rounded to four decimals; the day's receipts join the balance
    // after it, so a payment earns from the next day. The entry is not saved.
    DepositInterestEntryPtr CalculateInterestAccrued(const DateTime& firstDay, const DateTime& lastDay,
                                                     std::int32_t depositId, const collTransactions& transactions,
                                                     const collInterestRates& rates, Currency openingBalance) const;

private:
    static double GetDailyRate(std::int16_t year, double yearlyPercentage);
    static Currency GetReceiptsOnDate(const DateTime& day, const collTransactions& transactions);
};

} // namespace qb
