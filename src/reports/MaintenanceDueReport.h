#pragma once
// "Maintenance Due": the items of a branch marked due for maintenance, with their readings.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <cstdint>

namespace qb {

struct MaintenanceDueRequest {
    std::int32_t BranchId = 0;
    std::int32_t DatabaseManages = 0;   // 4: the plant column is headed COLOR
    DateTime PrintedAt;
};

ReportPage MaintenanceDueReport(const MaintenanceDueRequest& request);

} // namespace qb
