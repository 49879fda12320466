#pragma once
// "Deposit Interest Statement": the paid deposits of the chosen customers' contracts with the
// interest stored for them up to the first day of a month, and its total.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>

#include <cstdint>

namespace qb {

class collCustomers;

// The interest entries of the deposit whose period starts on or before the cut-off day.
Currency GetAccruedDepositInterest(std::int32_t depositId, const DateTime& cutOff);

struct DepositInterestRequest {
    int Month = 1;             // 1 to 12: the cut-off is its first day
    int Year = 2000;
    QString MonthText;         // as the month list shows it
    QString YearText;
    int SortIndex = 0;         // 0 contract number, 1 customer code, 2 start date
    QString CustomerWord = QStringLiteral("Customer");
    DateTime PrintedAt;
};

// The page, one row per deposit with interest; the total row only when there is interest.
ReportPage DepositInterestStatement(const collCustomers& customers, const DepositInterestRequest& request);

} // namespace qb
