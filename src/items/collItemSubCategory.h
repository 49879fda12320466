#pragma once
// Item sub-categories in memory, by description as read, with new ones appended.

#include "core/RecordList.h"
#include "items/clsItemSubCategory.h"

namespace qb {

class collItemSubCategory : public RecordList<clsItemSubCategory> {
public:
    // Append every stored sub-category, or those of one item category, by description; the list
    // is not emptied first.
    void GetItemSubCategory();
    void GetItemSubCategoryOneItemCategory(std::int32_t pItemCategoryCode);
    // Appends a new sub-category with its cleared values and returns it; nothing is written.
    Member AddNew() { return appendNew(&clsItemSubCategory::CreateItemSubCategory); }
    // Deletes the sub-category's row and drops it from the list, unless an item tariff uses it:
    // then nothing happens at all.
    void Remove(std::int16_t position)
    {
        removeUnlessInUse(position, &clsItemSubCategory::ItemSubCategoryLinkedToItem, &clsItemSubCategory::Delete);
    }
    void Save(clsItemSubCategory& pobjItemSubCategory) { pobjItemSubCategory.Save(); }
};

} // namespace qb
