#pragma once
// Which package's records a parameter facade reads when it loads.

#include <cstdint>

namespace qb {

// A forced facade takes the package its code names (0 Pastel Partner, 1 Evolution, 2 Xero); any
// other code keeps the package it had. Otherwise the workstation's link decides.
void ChooseParameterPackage(bool forced, std::int32_t code, bool& evolution, bool& xero);

} // namespace qb
