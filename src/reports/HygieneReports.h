#pragma once
// The hygiene lists of the list window: the re-schedule audit log and the service document
// numbers of a period.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

#include <optional>

namespace qb {

// The entries logged within the period, by log date and time; cancelled ones yellow. Nothing
// when there is none.
std::optional<ReportPage> HygieneRescheduleLogPage(const ListReportOptions& options);

// The services dated within the period, site by site; a service whose item or site is gone is
// listed with those cells empty. Nothing when there is none.
std::optional<ReportPage> HygieneDocumentNumbersPage(const ListReportOptions& options);

} // namespace qb
