#pragma once
// The contract details report: the contracts of the signed-in user's branch that start and end
// within the period and carry a ticked status, each with its invoice total, and the grand total.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

#include <optional>

namespace qb {

// The ordering column of a "Sort By" entry; "Number" for any other text.
QString ContractDetailsSortColumn(const QString& sortText);

// Nothing when no contract qualifies. The statuses must hold a tick (the window checks).
std::optional<ReportPage> ContractDetailsReportPage(const ListReportOptions& options, std::int32_t userBranch);

} // namespace qb
