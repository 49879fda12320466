/*
 * Passes each call on to one inner supplier collection, so callers need not know whether the
 * linked package or the company's own table supplies the data.
 */
#include "statements/collSuppliers.h"

#include "core/PackageCollection.h"
#include "statements/OwnSuppliers.h"

namespace qb {

collSuppliers::collSuppliers() : m_inner(PackageCollection(&ledgerlink::NewSuppliers))
{
    // A null result from PackageCollection selects the company's own suppliers. The forwarding
    // methods use m_inner without a test, so it must be set once construction ends.
    if (!m_inner)
        m_inner = std::make_unique<kessdk::Suppliers>();
}

void collSuppliers::Add(std::shared_ptr<ISupplier> supplier) { m_inner->Add(std::move(supplier)); }
void collSuppliers::Clear() { m_inner->Clear(); }
std::shared_ptr<ISupplier> collSuppliers::GetSupplier(const QString& code) const { return m_inner->GetSupplier(code); }
void collSuppliers::LoadAllSuppliers() { m_inner->LoadAllSuppliers(); }
void collSuppliers::LoadNewSuppliers() { m_inner->LoadNewSuppliers(); }
void collSuppliers::Remove(const Variant& index) { m_inner->Remove(index); }
void collSuppliers::SortByDescription() { m_inner->SortByDescription(false); }
void collSuppliers::SortById() { m_inner->SortById(false); }
std::int32_t collSuppliers::Count() const { return m_inner->Count(); }
std::shared_ptr<ISupplier> collSuppliers::Item(const Variant& index) const { return m_inner->Item(index); }

} // namespace qb
