#pragma once
// The item store of the library's collections: members in positions 1 to Count in the order
// they were added, each with an optional text key that is unique without regard to case. A
// missing key fails with error 5, a position outside the store with error 9 and a key that is
// already there with error 457, the store then unchanged.

#include "platform/types/Error.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace qb::ledgerlink::lib {

template <class T>
class KeyedCollection {
public:
    using Item = std::shared_ptr<T>;

    std::int32_t Count() const { return static_cast<std::int32_t>(m_items.size()); }

    // A key of "" adds the member without one.
    void Add(Item item, const QString& key = QString())
    {
        if (!key.isEmpty()) {
            // One look-up: a key already there is found, not changed.
            const qsizetype before = m_keys.size();
            Item& slot = m_keys[key.toCaseFolded()];
            if (m_keys.size() == before)
                throw Error(err::DuplicateKey, QStringLiteral("This key is already associated with an element of this collection"));
            slot = item;
        }
        m_items.emplace_back(key, std::move(item));
    }

    // Room for `count` members, keyed, without growing on the way.
    void reserve(std::size_t count)
    {
        m_items.reserve(count);
        m_keys.reserve(static_cast<qsizetype>(count));
    }

    const Item& at(std::int32_t position) const { return m_items.at(index(position)).second; }
    const Item& byKey(const QString& key) const
    {
        const auto it = m_keys.constFind(key.toCaseFolded());
        if (it == m_keys.constEnd())
            throw invalidArgument();
        return it.value();
    }
    // Null when the key is not there.
    Item find(const QString& key) const { return m_keys.value(key.toCaseFolded()); }
    bool contains(const QString& key) const { return m_keys.contains(key.toCaseFolded()); }

    void removeAt(std::int32_t position)
    {
        const std::size_t i = index(position);
        if (!m_items[i].first.isEmpty())
            m_keys.remove(m_items[i].first.toCaseFolded());
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void removeKey(const QString& key)
    {
        const QString folded = key.toCaseFolded();
        if (!m_keys.contains(folded))
            throw invalidArgument();
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (!m_items[i].first.isEmpty() && m_items[i].first.toCaseFolded() == folded) {
                removeAt(static_cast<std::int32_t>(i + 1));
                return;
            }
        }
    }
    // From the last position to the first.
    void Clear()
    {
        while (!m_items.empty())
            m_items.pop_back();
        m_keys.clear();
    }
    // Exchanges the members of two positions; each keeps its key.
    void exchange(std::int32_t a, std::int32_t b) { std::swap(m_items.at(index(a)), m_items.at(index(b))); }

    // The members in position order with the keys they were added under.
    const std::vector<std::pair<QString, Item>>& entries() const { return m_items; }
    // The members in position order.
    std::vector<Item> items() const
    {
        std::vector<Item> out;
        out.reserve(m_items.size());
        for (const auto& entry : m_items)
            out.push_back(entry.second);
        return out;
    }

private:
    static Error invalidArgument() { return Error(err::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument")); }
    std::size_t index(std::int32_t position) const
    {
        if (position < 1 || position > Count())
            throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return static_cast<std::size_t>(position - 1);
    }

    std::vector<std::pair<QString, Item>> m_items;
    QHash<QString, Item> m_keys;
};

// The comb sort of the collections over positions 1 to n: the gap shrinks by 1.3 from n - 1, a
// gap of 9 or 10 becomes 11, and passes of gap 1 repeat until one exchanges nothing.
// `outOfOrder(i, j)` says whether position i must come after position j.
template <class OutOfOrder, class Exchange>
void CombSort(std::int32_t n, OutOfOrder outOfOrder, Exchange exchange)
{
    if (n < 2)
        return;
    std::int32_t gap = n - 1;
    bool exchanged = true;
    while (exchanged || gap > 1) {
        if (gap > 1)
            gap = static_cast<std::int32_t>(gap / 1.3);
        if (gap == 0)
            gap = 1;
        if (gap == 9 || gap == 10)
            gap = 11;
        exchanged = false;
        for (std::int32_t i = 1; i <= n - gap; ++i) {
            if (outOfOrder(i, i + gap)) {
                exchange(i, i + gap);
                exchanged = true;
            }
        }
    }
}

} // namespace qb::ledgerlink::lib
