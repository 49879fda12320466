#pragma once
// The customers of the company database by code and name, in code order.

#include "core/KesResInterfaces.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

struct ListedCustomerEntry {
    QString Id;
    QString Description;
    // The customer category's number; 0 when the customer has none.
    std::int16_t Category = 0;
};

// A listed customer through the shared customer interface.
class ListedCustomer : public ICustomer {
public:
    explicit ListedCustomer(ListedCustomerEntry entry) : m_entry(std::move(entry)) {}
    const ListedCustomerEntry& Entry() const { return m_entry; }
    QString Description() const override { return m_entry.Description; }
    std::int16_t Category() const override { return m_entry.Category; }

private:
    ListedCustomerEntry m_entry;
};

class collCustomers {
public:
    // Every customer of CustomerMaster.
    void LoadAllCustomers();
    std::int32_t Count() const { return static_cast<std::int32_t>(m_items.size()); }
    // Position 1 to Count; another is the subscript error.
    const ListedCustomerEntry& Item(std::int32_t position) const;
    // The customer whose code is exactly the text, or none.
    const ListedCustomerEntry* GetCustomer(const QString& code) const;
    // The same customer as its shared object, or none.
    std::shared_ptr<ICustomer> Customer(const QString& code) const;

private:
    const std::shared_ptr<ListedCustomer>* find(const QString& code) const;

    std::vector<std::shared_ptr<ListedCustomer>> m_items;
};

} // namespace qb
