#include "core/collMenuCategories.h"

#include "core/modDataAccess.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

collMenuCategories::Member collMenuCategories::AddNew()
{
    auto category = std::make_shared<clsMenuCategory>();
    category->CreateMenuCategory();
    m_items.push_back(category);
    return category;
}

void collMenuCategories::GetMenuCategories()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM MenuCategories ORDER BY Code"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto category = std::make_shared<clsMenuCategory>();
        category->GetMenuCategory(*rs);
        m_items.push_back(std::move(category));
    }
    rs->close();
}

bool collMenuCategories::Remove(int pintIndex)
{
    clsMenuCategory& category = *Item(pintIndex);
    if (category.MenuCategoryLinkedToRate())
        return false;
    category.Delete();
    m_items.erase(m_items.begin() + (pintIndex - 1));
    return true;
}

collMenuCategories::Member collMenuCategories::Item(int pvarIndex) const
{
    if (pvarIndex < 1 || pvarIndex > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"collMenuCategories"_s);
    return m_items[static_cast<std::size_t>(pvarIndex - 1)];
}

} // namespace qb
