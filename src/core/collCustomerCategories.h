#pragma once
// The customer categories of a list: "0" "No category" first, then every category in the order
// of its list index.

#include "core/clsCustomerCategoryInfo.h"

#include <vector>

namespace qb {

class collCustomerCategories {
public:
    // Refills the collection from CustomerCategories. A database failure reaches the caller.
    void GetCustomerCategoryList();

    int Count() const { return static_cast<int>(m_items.size()); }
    // Counted from 1; a position outside the entries is the subscript-out-of-range error.
    const clsCustomerCategoryInfo& Item(int position) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<clsCustomerCategoryInfo> m_items;
};

} // namespace qb
