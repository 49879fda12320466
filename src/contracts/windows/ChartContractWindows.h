#pragma once
// Installs the contract windows behind the booking chart's menu openers.

namespace qb {

void InstallChartContractWindows();

} // namespace qb
