#pragma once
// Puts the shop sale window behind the sign-in's and toolbar's opener and the contract window's
// "Issue Consumables"; the account receipt window behind the customer browser's payment mode, and
// the POS preferences behind the chart's Setup menu.

namespace qb {

void InstallPosWindows();

} // namespace qb
