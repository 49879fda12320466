#pragma once
// The restaurant menu's categories for editing, in code order; a category a charge names is never
// removed.

#include "core/clsMenuCategory.h"

#include <memory>
#include <vector>

namespace qb {

class collMenuCategories {
public:
    // A new, empty category at the end of the list.
    clsMenuCategory& AddNew();
    // Adds every stored category, ascending by code. A database failure reaches the caller.
    void GetMenuCategories();
    // Deletes and drops the category at the 1-based position unless a charge names it; false
    // then, with table and list as they were.
    bool Remove(int pintIndex);
    void Save(clsMenuCategory& pobjMenuCategory) { pobjMenuCategory.Save(); }

    int Count() const { return static_cast<int>(m_items.size()); }
    // Counted from 1; a position outside the entries is the subscript-out-of-range error.
    clsMenuCategory& Item(int pvarIndex) const { return *Shared(pvarIndex); }
    // The same element, for a dialog that keeps it while it is open.
    std::shared_ptr<clsMenuCategory> Shared(int pvarIndex) const;

private:
    std::vector<std::shared_ptr<clsMenuCategory>> m_items;
};

} // namespace qb
