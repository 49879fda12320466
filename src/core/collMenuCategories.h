#pragma once
// The restaurant menu's categories for editing, in code order; a category a charge names is never
// removed.

#include "core/clsMenuCategory.h"

#include <memory>
#include <vector>

namespace qb {

class collMenuCategories {
public:
    using Member = std::shared_ptr<clsMenuCategory>;

    // A new, empty category at the end of the list.
    Member AddNew();
    // Adds every stored category, ascending by code. A database failure reaches the caller.
    void GetMenuCategories();
    // Deletes and drops the category at the 1-based position unless a charge names it; false
    // then, with table and list as they were.
    bool Remove(int pintIndex);
    void Save(clsMenuCategory& pobjMenuCategory) { pobjMenuCategory.Save(); }

    int Count() const { return static_cast<int>(m_items.size()); }
    // Counted from 1; a position outside the entries is the subscript-out-of-range error.
    Member Item(int pvarIndex) const;

    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

private:
    std::vector<Member> m_items;
};

} // namespace qb
