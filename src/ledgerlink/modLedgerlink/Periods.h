#pragma once
// The company's periods from its ledger parameters, read anew at every call.

#include "ledgerlink/pastel/LedgerParameters.h"

#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

// A LedgerParameters of the folder, loaded.
std::unique_ptr<LedgerParameters> LoadLedgerParameters(const QString& folder);
QDate PeriodStartDate(const QString& folder, std::int16_t n);
// The first period (1 to 13) whose start is not after the moment and whose end is not before it;
// 0 when none. The moment's time of day counts.
std::int16_t PeriodOfDate(const QString& folder, const DateTime& date);
// The same against every period date moved back one calendar year.
std::int16_t LastYearPeriodOfDate(const QString& folder, const DateTime& date);

// How many of last year's and of this year's periods an account's balance on a date adds up: the
// periods holding the date; a date in neither year takes every period of both, one in this year
// only every period of last year.
struct BalancePeriods {
    std::int16_t LastYear = 0;
    std::int16_t ThisYear = 0;
};
BalancePeriods BalancePeriodsOfDate(const QString& folder, const DateTime& date, std::int16_t periods);

} // namespace qb::ledgerlink::lib
