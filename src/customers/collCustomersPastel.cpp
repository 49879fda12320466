#include "customers/collCustomersPastel.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"
#include "customers/OwnCustomers.h"

namespace qb {

collCustomersPastel::collCustomersPastel()
{
    if (TPInterfaceType() == 1) {
        auto link = ledgerlink::NewCustomers();
        link->SetDataPath(PastelPath());
        if (XeroInterface())
            link->SetXeroInfo(ActiveXeroInfo());
        m_inner = std::move(link);
    } else {
        m_inner = std::make_unique<kessdk::Customers>();
    }
}

void collCustomersPastel::Add(std::shared_ptr<ICustomer> customer) { m_inner->Add(std::move(customer)); }
void collCustomersPastel::Clear() { m_inner->Clear(); }
std::shared_ptr<ICustomer> collCustomersPastel::GetCustomer(const QString& code) const
{
    return m_inner->GetCustomer(code);
}
void collCustomersPastel::LoadAllCustomers() { m_inner->LoadAllCustomers(); }
void collCustomersPastel::LoadNewCustomers() { m_inner->LoadNewCustomers(); }
void collCustomersPastel::Remove(const Variant& index) { m_inner->Remove(index); }
void collCustomersPastel::SortByDescription() { m_inner->SortByDescription(false); }
void collCustomersPastel::SortById() { m_inner->SortById(false); }
std::int32_t collCustomersPastel::Count() const { return m_inner->Count(); }
std::shared_ptr<ICustomer> collCustomersPastel::Item(const Variant& index) const { return m_inner->Item(index); }

} // namespace qb
