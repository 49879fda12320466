#pragma once
// Puts the branch transfer windows behind the booking chart's opener and the item window's
// transfer input opener.

namespace qb {

void BranchesWindowsInstall();

} // namespace qb
