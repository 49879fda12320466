#pragma once

namespace qb {

// The chart's report windows of the work orders: the maintenance listings' options and the
// filtered work-order list.
void InstallWorkOrderReportWindows();

} // namespace qb
