#include "customers/collCustomers.h"

#include "core/modDataAccess.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

void collCustomers::LoadAllCustomers()
{
    m_items.clear();
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Number, Description, Category FROM CustomerMaster ORDER BY Number"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant category = rs->field(2).value();
        m_items.push_back(std::make_shared<ListedCustomer>(ListedCustomerEntry{
            rs->field(0).value().toString().trimmed(), rs->field(1).value().toString().trimmed(),
            static_cast<std::int16_t>(!category.isNull() && category.isNumeric() ? category.toInt32() : 0)}));
    }
    rs->close();
}

const ListedCustomerEntry& collCustomers::Item(std::int32_t position) const
{
    if (position < 1 || position > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_items[static_cast<std::size_t>(position - 1)]->Entry();
}

const std::shared_ptr<ListedCustomer>* collCustomers::find(const QString& code) const
{
    for (const auto& c : m_items)
        if (c->Entry().Id == code)
            return &c;
    return nullptr;
}

const ListedCustomerEntry* collCustomers::GetCustomer(const QString& code) const
{
    const auto* found = find(code);
    return found ? &(*found)->Entry() : nullptr;
}

std::shared_ptr<ICustomer> collCustomers::Customer(const QString& code) const
{
    const auto* found = find(code);
    return found ? *found : nullptr;
}

} // namespace qb
