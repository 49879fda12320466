#include "core/collCustomerCategories.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void collCustomerCategories::GetCustomerCategoryList()
{
    m_items.clear();
    m_items.push_back({u"0"_s, u"No category"_s, 0});
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CustomerCategories ORDER BY CatIndex"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        m_items.push_back({NzTyped(rs->value(u"Code"_s), u"STRING"_s).toString(),
                           NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString(),
                           NzTyped(rs->value(u"CatIndex"_s), u"LONG"_s).toInt32()});
        rs->moveNext();
    }
    rs->close();
}

const clsCustomerCategoryInfo& collCustomerCategories::Item(int position) const
{
    if (position < 1 || position > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"collCustomerCategories"_s);
    return m_items[static_cast<std::size_t>(position - 1)];
}

std::int16_t collCustomerCategories::GetItemIndex(const QString& code) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Code == code)
            return static_cast<std::int16_t>(i + 1);
    return -1;
}

const clsCustomerCategoryInfo* collCustomerCategories::GetItem(const QString& code) const
{
    const std::int16_t index = GetItemIndex(code);
    return index == -1 ? nullptr : &Item(index);
}

} // namespace qb
