#pragma once
// Puts the branch transfer windows behind the booking chart's opener and the item window's
// transfer input opener, and the synchronisation's progress window behind the sign-in.

namespace qb {

void BranchesWindowsInstall();

} // namespace qb
