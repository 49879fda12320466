#pragma once
// The customers of the company database by code and name, in code order.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct CustomerEntry {
    QString Id;
    QString Description;
};

class collCustomers {
public:
    // Every customer of CustomerMaster.
    void LoadAllCustomers();
    std::int32_t Count() const { return static_cast<std::int32_t>(m_items.size()); }
    // Position 1 to Count; another is the subscript error.
    const CustomerEntry& Item(std::int32_t position) const;
    // The customer whose code is exactly the text, or none.
    const CustomerEntry* GetCustomer(const QString& code) const;

private:
    std::vector<CustomerEntry> m_items;
};

} // namespace qb
