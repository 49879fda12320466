#pragma once
// The settlement discount report: the discounted payments of the period, for every customer or
// the one typed, customer by customer with a sub-total after each and a grand total.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

#include <optional>

namespace qb {

// options.code, when not empty, is the one customer's code, compared whole. Nothing when no
// payment qualifies.
std::optional<ReportPage> SettlementDiscountReportPage(const ListReportOptions& options);

} // namespace qb
