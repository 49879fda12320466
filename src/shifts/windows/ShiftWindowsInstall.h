#pragma once
// Puts the supervisor's Z reading behind the toolbar's "Shift Summary".

namespace qb {

void InstallShiftWindows();

} // namespace qb
