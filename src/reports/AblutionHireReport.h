#pragma once
// The ablution hire details report: the lines of long-term contracts with events, each line once
// per event of its contract, contract by contract, within the period and the ticked statuses.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

#include <optional>

namespace qb {

// Nothing when no line qualifies. The statuses must hold a tick (the window checks).
std::optional<ReportPage> AblutionHireReportPage(const ListReportOptions& options);

} // namespace qb
