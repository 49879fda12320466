#pragma once
// The members the library's public collections share over their keyed store: add under a key,
// clear, find, remove and read by a position (a number, from 1) or a key (a text).

#include "ledgerlink/modLedgerlink/KeyedCollection.h"

#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb::ledgerlink::lib {

template <class T>
class LibraryList {
public:
    using Member = std::shared_ptr<T>;

    // Error 457 when the key is there already.
    void Add(const Member& member, const QString& key) { m_store.Add(member, key); }
    void Clear() { m_store.Clear(); }
    // None when no member has the key.
    Member FindId(const QString& key) const { return m_store.find(key); }
    // Error 9 for a position outside the list, 5 for an absent key.
    void Remove(const Variant& pvarKey)
    {
        if (pvarKey.isString())
            m_store.removeKey(pvarKey.toString());
        else
            m_store.removeAt(pvarKey.toInt32());
    }
    std::int32_t Count() const { return m_store.Count(); }
    Member ItemOrError(const Variant& pvarKey) const
    {
        return pvarKey.isString() ? m_store.byKey(pvarKey.toString()) : m_store.at(pvarKey.toInt32());
    }
    Member ItemOrNone(const Variant& pvarKey) const
    {
        if (pvarKey.isString())
            return m_store.find(pvarKey.toString());
        const std::int32_t position = pvarKey.toInt32();
        return position >= 1 && position <= Count() ? m_store.at(position) : nullptr;
    }
    std::vector<Member> NewEnum() const { return m_store.items(); }

protected:
    KeyedCollection<T> m_store;
};

} // namespace qb::ledgerlink::lib
