#pragma once
// The activity of one hire item over a range: every line of it overlapping the range that is not
// cancelled, with its contracts, customer, dates, invoice and amount, and the item's total. A
// non-serial item's lines are those booked under its link code.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

namespace qb {

// The item is options.code.
ReportPage HireItemActivityReportPage(const ListReportOptions& options);

} // namespace qb
