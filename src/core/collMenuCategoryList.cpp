#include "core/collMenuCategoryList.h"

#include "core/modDataAccess.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void collMenuCategoryList::GetMenuCategoryList() { read(false); }

void collMenuCategoryList::GetExtraMenuCategoryList() { read(true); }

void collMenuCategoryList::read(bool extras)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM MenuCategories WHERE IsExtra = "_s + (extras ? u"True"_s : u"False"_s) +
                                 u" ORDER BY Code"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant code = rs->value(u"Code"_s);
        const Variant description = rs->value(u"Description"_s);
        m_items.push_back({code.isNull() ? QString() : code.toString(),
                           description.isNull() ? QString() : description.toString()});
    }
    rs->close();
}

const clsMenuCategoryInfo& collMenuCategoryList::Item(int position) const
{
    if (position < 1 || position > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"collMenuCategoryList"_s);
    return m_items[static_cast<std::size_t>(position - 1)];
}

} // namespace qb
