#pragma once
// The chart's openers of the package import windows: each loads its window, shows it modally
// and unloads it.

namespace qb {

void ShowCustomerFromPastel();
void ShowCustomersFromPastelCustom();
void ShowSuppliersFromPastel();

} // namespace qb
