#pragma once
// Puts the repair update window behind the chart's Reports > "Works Orders" entries (value 1
// lists the active work orders, 0 the completed ones).

namespace qb {

void InstallMaintenanceUpdateWindow();

} // namespace qb
