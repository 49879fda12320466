/*
 * Loads the inventory categories and looks them up by code. The load builds a local vector, with
 * the entry of code 0 in front, and hands it to the base class's list at the end. GetItem relies
 * on GetItemIndex, and both count positions from 1.
 */
#include "items/collInventoryCategories.h"

#include "core/RecordFields.h"

using namespace Qt::StringLiterals;

namespace qb {

void collInventoryCategories::GetInventoryCategoryList()
{
    std::vector<Member> list;
    auto none = std::make_shared<clsInventoryCategory>();
    none->GetInventoryCategories(0, u"No category"_s);
    list.push_back(std::move(none));
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, Description FROM InventoryCategories"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto category = std::make_shared<clsInventoryCategory>();
        category->GetInventoryCategories(fields::readInt16(rs->value(u"Code"_s)),
                                         fields::readText(rs->value(u"Description"_s)));
        list.push_back(std::move(category));
    }
    rs->close();
    // Replaced only once every row has been read, so an error during the read leaves the previous
    // list in place.
    m_members = std::move(list);
}

std::int16_t collInventoryCategories::GetItemIndex(std::int16_t pintCode) const
{
    const std::int16_t count = Count();
    for (std::int16_t position = 1; position <= count; ++position) {
        if (Item(position)->Code() == pintCode)
            return position;
    }
    return -1;
}

collInventoryCategories::Member collInventoryCategories::GetItem(std::int16_t pintCode) const
{
    const std::int16_t position = GetItemIndex(pintCode);
    // The -1 has to be caught here, because Item expects a position from 1.
    return position == -1 ? nullptr : Item(position);
}

} // namespace qb
