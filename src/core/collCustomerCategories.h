#pragma once
// The customer categories of a list: "0" "No category" first, then every category in the order
// of its list index.

#include "core/clsCustomerCategoryInfo.h"

#include <cstdint>
#include <vector>

namespace qb {

class collCustomerCategories {
public:
    // Refills the collection from CustomerCategories. A database failure reaches the caller.
    void GetCustomerCategoryList();

    int Count() const { return static_cast<int>(m_items.size()); }
    // Counted from 1; a position outside the entries is the subscript-out-of-range error.
    const clsCustomerCategoryInfo& Item(int position) const;
    // The position (from 1) of the first entry whose code equals the text exactly; -1 when none.
    std::int16_t GetItemIndex(const QString& code) const;
    // The entry that GetItemIndex finds; null when none.
    const clsCustomerCategoryInfo* GetItem(const QString& code) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<clsCustomerCategoryInfo> m_items;
};

} // namespace qb
