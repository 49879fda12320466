#pragma once
// Every customer for the customer lists, reports and bulk runs, always from the company's own
// CustomerMaster, whatever accounting package the workstation is linked to.

#include "core/KesResInterfaces.h"
#include "customers/OwnCustomers.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class collCustomers {
public:
    collCustomers();
    void Add(std::shared_ptr<ICustomer> customer);
    void Clear();
    // The customer whose code is exactly the text, or none (also before any load).
    std::shared_ptr<ICustomer> GetCustomer(const QString& code) const;
    // Every customer of CustomerMaster, in code order.
    void LoadAllCustomers();
    // Adds the customers of CustomerMaster not yet held.
    void LoadNewCustomers();
    void Remove(const Variant& index);
    // Both ascending.
    void SortByDescription();
    void SortById();
    std::int32_t Count() const;
    // A position from 1 to Count, or a code; another is the subscript error.
    std::shared_ptr<ICustomer> Item(const Variant& index) const;

protected:
    explicit collCustomers(std::unique_ptr<ICollCustomers> inner) : m_inner(std::move(inner)) {}

private:
    std::unique_ptr<ICollCustomers> m_inner;
};

} // namespace qb
