#pragma once
// The item categories in memory, by description as read, with new ones appended.

#include "core/RecordList.h"
#include "items/clsItemCategory.h"

namespace qb {

class collItemCategory : public RecordList<clsItemCategory> {
public:
    // Appends every stored category by description; the list is not emptied first.
    void GetItemCategory();
    // Appends a new category with its cleared values and returns it; nothing is written.
    Member AddNew() { return appendNew(&clsItemCategory::CreateItemCategory); }
    // Deletes the category's row and drops it from the list, unless items use it: then nothing
    // happens at all.
    void Remove(std::int16_t position)
    {
        removeUnlessInUse(position, &clsItemCategory::ItemCategoryLinkedToItem, &clsItemCategory::Delete);
    }
    void Save(clsItemCategory& pobjItemCategory) { pobjItemCategory.Save(); }
};

} // namespace qb
