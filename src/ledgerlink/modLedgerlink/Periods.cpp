/*
 * Places a date in the accounting periods of a company. PeriodOfDate and LastYearPeriodOfDate run
 * the same search and differ only in how many years the period dates are moved back.
 * BalancePeriodsOfDate combines the two results, so it loads the ledger parameters twice.
 */
#include "ledgerlink/modLedgerlink/Periods.h"

namespace qb::ledgerlink::lib {

namespace {

std::int16_t periodHolding(const QString& folder, const DateTime& date, int yearsBack)
{
    const std::unique_ptr<LedgerParameters> ledger = LoadLedgerParameters(folder);
    for (std::int16_t n = 1; n <= 13; ++n) {
        // addYears takes 29 February to 28 February.
        const DateTime start = DateTime::fromDate(ledger->PeriodDateStart(n).addYears(-yearsBack));
        const DateTime end = DateTime::fromDate(ledger->PeriodDateEnd(n).addYears(-yearsBack));
        if (start <= date && date <= end)
            return n;
    }
    return 0;
}

} // namespace

std::unique_ptr<LedgerParameters> LoadLedgerParameters(const QString& folder)
{
    auto ledger = std::make_unique<LedgerParameters>();
    ledger->SetDataPath(folder);
    ledger->Load();
    return ledger;
}

QDate PeriodStartDate(const QString& folder, std::int16_t n)
{
    return LoadLedgerParameters(folder)->PeriodDateStart(n);
}

std::int16_t PeriodOfDate(const QString& folder, const DateTime& date)
{
    return periodHolding(folder, date, 0);
}

std::int16_t LastYearPeriodOfDate(const QString& folder, const DateTime& date)
{
    return periodHolding(folder, date, 1);
}

BalancePeriods BalancePeriodsOfDate(const QString& folder, const DateTime& date, std::int16_t periods)
{
    BalancePeriods n{LastYearPeriodOfDate(folder, date), PeriodOfDate(folder, date)};
    // With 12 periods, a date in neither year gives 12 and 12, and one in period 3 of this year
    // gives 12 for last year and 3 for this. A date only in last year's period 5 stays at 5 and 0.
    if (n.ThisYear == 0 && n.LastYear == 0)
        n.ThisYear = n.LastYear = periods;
    else if (n.ThisYear > 0 && n.LastYear == 0)
        n.LastYear = periods;
    return n;
}

} // namespace qb::ledgerlink::lib
