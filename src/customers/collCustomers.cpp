#include "customers/collCustomers.h"

#include "core/modDataAccess.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void collCustomers::LoadAllCustomers()
{
    m_items.clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number, Description FROM CustomerMaster ORDER BY Number"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        m_items.push_back({rs->field(0).value().toString().trimmed(), rs->field(1).value().toString().trimmed()});
    rs->close();
}

const CustomerEntry& collCustomers::Item(std::int32_t position) const
{
    if (position < 1 || position > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_items[static_cast<std::size_t>(position - 1)];
}

const CustomerEntry* collCustomers::GetCustomer(const QString& code) const
{
    for (const CustomerEntry& c : m_items)
        if (c.Id == code)
            return &c;
    return nullptr;
}

} // namespace qb
