#pragma once
// Puts the supervisor's Z reading behind the toolbar's "Shift Summary", and the shift
// pre-import summary behind the shift windows' reports.

namespace qb {

void InstallShiftWindows();

} // namespace qb
