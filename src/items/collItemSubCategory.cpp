#include "items/collItemSubCategory.h"

#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void collItemSubCategory::GetItemSubCategory()
{
    appendRows(u"SELECT * FROM ItemSubCategory ORDER BY Description"_s, &clsItemSubCategory::GetItemSubCategory);
}

void collItemSubCategory::GetItemSubCategoryOneItemCategory(std::int32_t pItemCategoryCode)
{
    appendRows(u"SELECT * FROM ItemSubCategory WHERE ItemCategoryCode = "_s + SqlNumber(pItemCategoryCode) +
                   u" ORDER BY Description"_s,
               &clsItemSubCategory::GetItemSubCategory);
}

collItemSubCategory::Member collItemSubCategory::AddNew()
{
    auto subCategory = std::make_shared<clsItemSubCategory>();
    subCategory->CreateItemSubCategory();
    m_members.push_back(subCategory);
    return subCategory;
}

void collItemSubCategory::Remove(std::int16_t position)
{
    const Member subCategory = Item(position);
    if (subCategory->ItemSubCategoryLinkedToItem())
        return;
    subCategory->Delete();
    removeAt(position);
}

} // namespace qb
