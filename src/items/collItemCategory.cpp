#include "items/collItemCategory.h"

using namespace Qt::StringLiterals;

namespace qb {

void collItemCategory::GetItemCategory()
{
    appendRows(u"SELECT * FROM ItemCategory ORDER BY Description"_s, &clsItemCategory::GetItemCategory);
}

collItemCategory::Member collItemCategory::AddNew()
{
    auto category = std::make_shared<clsItemCategory>();
    category->CreateItemCategory();
    m_members.push_back(category);
    return category;
}

void collItemCategory::Remove(std::int16_t position)
{
    const Member category = Item(position);
    if (category->ItemCategoryLinkedToItem())
        return;
    category->Delete();
    removeAt(position);
}

} // namespace qb
