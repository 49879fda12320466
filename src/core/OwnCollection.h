#pragma once
// The items of a customer or supplier collection read from the company's own tables: positions
// count from 1, a text index is the item's code, and a position or code naming no item is the
// subscript error.

#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

// Line 1 to 5 of an item's address or user-defined fields; another line is the subscript error.
template <class Lines>
auto& OwnCollectionLine(Lines& lines, std::int16_t line)
{
    if (line < 1 || line > static_cast<std::int16_t>(lines.size()))
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return lines[static_cast<std::size_t>(line - 1)];
}

template <class Item>
class OwnCollectionItems {
public:
    using Ptr = std::shared_ptr<Item>;

    void add(Ptr item) { m_items.push_back(std::move(item)); }
    void clear() { m_items.clear(); }
    std::int32_t count() const { return static_cast<std::int32_t>(m_items.size()); }
    const std::vector<Ptr>& items() const { return m_items; }

    Ptr find(const QString& code) const
    {
        const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Ptr& p) { return p->Id() == code; });
        return it == m_items.end() ? nullptr : *it;
    }
    Ptr item(const Variant& index) const { return m_items[at(index)]; }
    void remove(const Variant& index) { m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(at(index))); }

    template <class Key>
    void sortBy(Key key, bool descending)
    {
        std::stable_sort(m_items.begin(), m_items.end(), [&](const Ptr& a, const Ptr& b) {
            const int c = QString::compare(key(*a), key(*b), Qt::CaseInsensitive);
            return descending ? c > 0 : c < 0;
        });
    }

private:
    std::size_t at(const Variant& index) const
    {
        if (index.isString()) {
            const QString code = index.toString();
            for (std::size_t i = 0; i < m_items.size(); ++i)
                if (m_items[i]->Id() == code)
                    return i;
        } else if (index.isNumberType()) {
            const std::int32_t position = index.toInt32();
            if (position >= 1 && position <= count())
                return static_cast<std::size_t>(position - 1);
        } else {
            throw Error::typeMismatch();
        }
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    }

    std::vector<Ptr> m_items;
};

} // namespace qb
