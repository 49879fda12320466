#pragma once
// Every customer from the linked accounting package on a workstation linked to one, otherwise
// from the company's own CustomerMaster: the customer twin of the supplier collection. The
// source is chosen once, when the collection is made.

#include "core/KesResInterfaces.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class collCustomersPastel {
public:
    // Creating the package's collection may fail with the component-missing error.
    collCustomersPastel();
    void Add(std::shared_ptr<ICustomer> customer);
    void Clear();
    // None when no loaded customer has the code.
    std::shared_ptr<ICustomer> GetCustomer(const QString& code) const;
    void LoadAllCustomers();
    // Adds the customers of the source not yet held.
    void LoadNewCustomers();
    void Remove(const Variant& index);
    // Both ascending.
    void SortByDescription();
    void SortById();
    std::int32_t Count() const;
    // A position from 1 to Count, or a code; what an index naming no customer gives is the source's.
    std::shared_ptr<ICustomer> Item(const Variant& index) const;

private:
    std::unique_ptr<ICollCustomers> m_inner;
};

} // namespace qb
