#pragma once
// The rental agreement list: every booking line with a rental agreement number that runs during
// the period, of every branch and status, by agreement number.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

namespace qb {

// Without a line the page still holds its headings.
ReportPage RentalAgreementListPage(const ListReportOptions& options);

} // namespace qb
