#pragma once
// Installs the customer windows behind the main window's seams: the customer list stands in as
// the customer browser that the toolbar's customer commands show.

namespace qb {

void InstallCustomerWindows();

} // namespace qb
