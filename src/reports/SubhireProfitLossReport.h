#pragma once
// The profit or loss of each sub-hired booking line of a period: what the supplier is owed
// against what the customer is charged, both with and without tax.

#include "reports/ListReportOptions.h"

#include <QStringList>

#include <optional>

namespace qb {

// Nothing when no sub-hire of the period is on rent, returned or paid.
std::optional<QStringList> SubhireProfitLossReportPage(const ListReportOptions& options);
// "No items were subhired within the specified period", with the plural item word.
QString NoSubhiresInPeriodMessage();

} // namespace qb
