#pragma once
// Puts the shop sale window behind the sign-in's and toolbar's opener and the contract window's
// "Issue Consumables".

namespace qb {

void InstallPosWindows();

} // namespace qb
