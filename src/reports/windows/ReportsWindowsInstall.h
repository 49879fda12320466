#pragma once
// Puts the report windows behind the booking chart's Reports menu.

namespace qb {

void ReportsWindowsInstall();

} // namespace qb
