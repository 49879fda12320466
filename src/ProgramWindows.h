#pragma once
// Installs every window library's windows behind the seams of the logic below them: the one place
// that knows them all, so no library has to reach above itself.

namespace qb {

void InstallProgramWindows();

} // namespace qb
