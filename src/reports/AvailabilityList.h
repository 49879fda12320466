#pragma once
// The list of availability: the branch's own serial items with no booking touching the period,
// in code order, each group of one five-character code prefix closed by a count of its free items.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

namespace qb {

ReportPage AvailabilityListPage(const ListReportOptions& options);

} // namespace qb
