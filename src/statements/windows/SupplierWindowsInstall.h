#pragma once
// Puts the supplier list behind the main window's seam, so that every caller of the shared
// supplier list opens it, and installs the contract statement among the contract documents.

namespace qb {

void InstallSupplierWindows();

} // namespace qb
