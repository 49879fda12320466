#pragma once
// Copying the linked package's suppliers into the own SupplierMaster, and removing the supplier
// links whose supplier is gone. Widget free: the window drives it and shows its progress.

#include <cstdint>
#include <functional>

namespace qb {

class SupplierImport {
public:
    // StepProgress(count) with count >= 1 sets the bar's range; -1 steps it.
    std::function<void(std::int32_t)> StepProgress;

    // Every package supplier of at most six characters; a longer number is passed over.
    void CopySuppliersFromPastel();
    // Deletes the SupplierDetails rows whose Code names no SupplierMaster row.
    static void RemoveUnmatchedSupplierLinks();
    // Empties SupplierMaster, suppliers of the own counter included.
    static void Clear();
};

} // namespace qb
