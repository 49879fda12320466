#pragma once
// The landlord statement as the report selection window drives it.

#include "reports/ReportDesigners.h"

namespace qb {

std::unique_ptr<ReportDesigner> MakeSupplierStatementDesigner();

} // namespace qb
