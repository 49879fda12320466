#pragma once
// The provisional customer statement as the report selection window drives it.

#include "reports/ReportDesigners.h"

namespace qb {

std::unique_ptr<ReportDesigner> MakeCustProvisStatementDesigner();

} // namespace qb
