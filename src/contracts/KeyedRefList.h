/*
 * Keeps the references and their keys together in one vector, so order, position and key always
 * refer to the same entry. Additions all pass through insertAt, which refuses a key already held.
 * Key lookups scan the vector with find, and keyIndex turns a miss into an error, while positions
 * for reading and removing go through collectionIndex.
 */
#pragma once
// An ordered list of shared object references, each with an optional text key, reached by a
// 1-based position or by key as VB's collections are.

#include "platform/types/Error.h"
#include "transactions/CollectionIndex.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace qb {

template <class T> class KeyedRefList {
public:
    using Ptr = std::shared_ptr<T>;

    void append(Ptr object, const QString& key = QString()) { insertAt(count() + 1, std::move(object), key); }
    // Inserts so that the object takes the 1-based position.
    void insertAt(int position, Ptr object, const QString& key = QString())
    {
        // Entries without a key are not compared, so there may be many of them. The error comes
        // before the insert and leaves the list as it was.
        if (!key.isEmpty() && find(key) >= 0)
            throw Error(457, QStringLiteral("This key is already associated with an element of this collection"));
        // The position must lie between 1 and count() + 1; 1 puts the object in front.
        m_entries.insert(m_entries.begin() + (position - 1), Entry{key, std::move(object)});
    }
    void clear()
    {
        // Releases the references from last to first, an order that std::vector::clear does not
        // promise.
        while (!m_entries.empty())
            m_entries.pop_back();
    }
    void remove(int position) { m_entries.erase(m_entries.begin() + collectionIndex(position, count())); }
    void remove(const QString& key) { m_entries.erase(m_entries.begin() + keyIndex(key)); }
    int count() const { return static_cast<int>(m_entries.size()); }
    const Ptr& at(int position) const { return m_entries[static_cast<std::size_t>(collectionIndex(position, count()))].object; }
    const Ptr& at(const QString& key) const { return m_entries[static_cast<std::size_t>(keyIndex(key))].object; }

    auto begin() const { return Iterator{m_entries.begin()}; }
    auto end() const { return Iterator{m_entries.end()}; }

private:
    struct Entry {
        QString key;
        Ptr object;
    };
    // Lets a range-for see only the references, not the keys. Adding or removing entries inside
    // such a loop invalidates the iterator.
    struct Iterator {
        typename std::vector<Entry>::const_iterator it;
        const Ptr& operator*() const { return it->object; }
        Iterator& operator++() { ++it; return *this; }
        bool operator!=(const Iterator& o) const { return it != o.it; }
    };

    int find(const QString& key) const
    {
        // Gives a 0-based index, unlike the public positions; "Key" and "KEY" are the same key.
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].key.compare(key, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    }
    int keyIndex(const QString& key) const
    {
        const int i = find(key);
        if (i < 0)
            throw Error(err::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
        return i;
    }

    std::vector<Entry> m_entries;
};

} // namespace qb
