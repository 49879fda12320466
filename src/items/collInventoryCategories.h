#pragma once
// The inventory categories for drop-down lists: "No category" (code 0) first, then the rows of
// InventoryCategories as the database returns them.

#include "core/RecordList.h"
#include "items/clsInventoryCategory.h"

namespace qb {

class collInventoryCategories : public RecordList<clsInventoryCategory> {
public:
    // Replaces the list.
    void GetInventoryCategoryList();
    // The position (from 1) of the first entry with the code; -1 when none has it.
    std::int16_t GetItemIndex(std::int16_t pintCode) const;
    // That entry; none when no entry has the code.
    Member GetItem(std::int16_t pintCode) const;
};

} // namespace qb
