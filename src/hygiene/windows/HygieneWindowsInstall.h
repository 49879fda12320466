#pragma once
// Puts the hygiene windows behind the chart's seams: Edit > "Service Agents" and
// "Hygiene Consumables".

namespace qb {

void HygieneWindowsInstall();

} // namespace qb
