#pragma once
// The inspections report: the inspections scheduled within the period, under a heading for each
// month, for every branch.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

#include <optional>

namespace qb {

inline constexpr const char* kNoInspectionsMessage = "No inspections have been scheduled within the specified period.";

// Nothing when no inspection of an existing item falls within the period's days.
std::optional<ReportPage> InspectionsReportPage(const ListReportOptions& options);

} // namespace qb
