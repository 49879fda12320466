/*
 * Walks a deposit's period day by day, carrying a running balance from the opening amount, and
 * returns a new entry holding the summed interest. Rates come from the caller's rate table and
 * receipts from the caller's transactions.
 */
#include "contracts/clsInterestCalculator.h"

#include "contracts/collInterestRates.h"
#include "core/modGeneral/Calendar.h"
#include "transactions/clsTransaction.h"

namespace qb {

DepositInterestEntryPtr clsInterestCalculator::CalculateInterestAccrued(const DateTime& firstDay,
                                                                        const DateTime& lastDay,
                                                                        std::int32_t depositId,
                                                                        const collTransactions& transactions,
                                                                        const collInterestRates& rates,
                                                                        Currency openingBalance) const
{
    auto entry = std::make_shared<clsDepositInterestEntry>();
    entry->dateFrom = firstDay;
    entry->dateTo = lastDay;
    entry->ContractDepositId = depositId;
    Currency balance = openingBalance;
    const qint64 days = firstDay.date().daysTo(lastDay.date());
    // Both end days count: equal dates give one pass, and a last day before the first gives none.
    for (qint64 i = 0; i <= days; ++i) {
        const DateTime day = DateTime::fromDate(firstDay.date().addDays(i));
        const double rate = GetDailyRate(static_cast<std::int16_t>(day.date().year()),
                                         rates.GetInterestRateForDate(day));
        // For example, 10000 at 7.3 a year over 365 days is 0.02 percent a day: 2.00 on the first
        // day, then 2.0004 on 10002.
        const Currency interest = Currency::fromDouble(balance.toDouble() * (rate / 100.0));
        balance += interest + GetReceiptsOnDate(day, transactions);
        entry->InterestAccrued += interest;
    }
    return entry;
}

double clsInterestCalculator::GetDailyRate(std::int16_t year, double yearlyPercentage)
{
    return yearlyPercentage / (IsLeapYear(year) ? 366.0 : 365.0);
}

// Adds up Price1 whatever the transaction type, so the caller must pass only transactions that
// belong to the deposit.
Currency clsInterestCalculator::GetReceiptsOnDate(const DateTime& day, const collTransactions& transactions)
{
    Currency total;
    for (const TransactionPtr& t : transactions)
        if (t->PaymentDate() == day)
            total += t->Price1();
    return total;
}

} // namespace qb
