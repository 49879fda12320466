#pragma once
// Puts the work-order window behind the opener of the work-order list's Add and Edit.

namespace qb {

void InstallAddWorkOrderWindow();

} // namespace qb
