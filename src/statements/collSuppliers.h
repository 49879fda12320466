#pragma once
// Every supplier for the supplier lists and reports: those of the linked accounting package on a
// workstation linked to one, otherwise those of the company's own SupplierMaster. The source is
// chosen once, when the collection is made.

#include "core/KesResInterfaces.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class collSuppliers {
public:
    // Creating the package's collection may fail with the component-missing error.
    collSuppliers();
    void Add(std::shared_ptr<ISupplier> supplier);
    void Clear();
    // None when no loaded supplier has the code.
    std::shared_ptr<ISupplier> GetSupplier(const QString& code) const;
    void LoadAllSuppliers();
    // Adds the suppliers of the source not yet held.
    void LoadNewSuppliers();
    void Remove(const Variant& index);
    // Both ascending.
    void SortByDescription();
    void SortById();
    std::int32_t Count() const;
    // A position from 1 to Count, or a code; what an index naming no supplier gives is the source's.
    std::shared_ptr<ISupplier> Item(const Variant& index) const;

private:
    std::unique_ptr<ICollSuppliers> m_inner;
};

} // namespace qb
