#pragma once
// Puts the long-term contract window behind the contract list's Add New and Edit.

namespace qb {

void InstallLongTermContractWindow();

} // namespace qb
