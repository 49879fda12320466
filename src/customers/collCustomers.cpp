/*
 * Forwards each call to the collection held in m_inner, so the source is settled by whichever
 * constructor ran and the members need not know it.
 */
#include "customers/collCustomers.h"

namespace qb {

// The public constructor delegates to the protected one, through which a derived class supplies
// another source.
collCustomers::collCustomers() : collCustomers(std::make_unique<kessdk::Customers>()) {}

void collCustomers::Add(std::shared_ptr<ICustomer> customer) { m_inner->Add(std::move(customer)); }
void collCustomers::Clear() { m_inner->Clear(); }
std::shared_ptr<ICustomer> collCustomers::GetCustomer(const QString& code) const { return m_inner->GetCustomer(code); }
void collCustomers::LoadAllCustomers() { m_inner->LoadAllCustomers(); }
void collCustomers::LoadNewCustomers() { m_inner->LoadNewCustomers(); }
void collCustomers::Remove(const Variant& index) { m_inner->Remove(index); }
void collCustomers::SortByDescription() { m_inner->SortByDescription(false); }
void collCustomers::SortById() { m_inner->SortById(false); }
std::int32_t collCustomers::Count() const { return m_inner->Count(); }
std::shared_ptr<ICustomer> collCustomers::Item(const Variant& index) const { return m_inner->Item(index); }

} // namespace qb
