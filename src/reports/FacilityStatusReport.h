#pragma once
// The current facility status: every item of the company, free today or with the customer who
// holds it, from when (the start of the uninterrupted holding) and until when ("Indef" when it
// runs on). Self storage lists units with the package's tenant and the tenancy's access tags.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

namespace qb {

// The order is options.sortText; today is options.printed's date.
ReportPage FacilityStatusReportPage(const ListReportOptions& options);
ReportPage StorageFacilityStatusReportPage(const ListReportOptions& options);

} // namespace qb
