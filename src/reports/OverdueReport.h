#pragma once
// The overdue report: the company's own chart items with a line whose departure has passed that
// is neither invoiced nor on rent, each with the start of its next booking after the period.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

namespace qb {

// The period's end is the day after which the next booking is looked for; now is options.printed.
ReportPage OverdueReportPage(const ListReportOptions& options);

} // namespace qb
