/*
 * Keeps pairs of key and sitting in a vector and turns 1-based positions or text keys into
 * offsets. Every lookup and removal passes through collectionArgumentIndex; the key versions first
 * ask keyIndex for the offset and add 1 to make it a position.
 */
#include "transactions/collTableSittings.h"

#include "transactions/CollectionIndex.h"

namespace qb {

TableSittingPtr collTableSittings::Add(std::int16_t pintNumberOfPersons, std::int16_t pintTableNumber)
{
    auto sitting = std::make_shared<clsTableSitting>();
    sitting->setNumberOfPersons(pintNumberOfPersons);
    sitting->setTableNumber(pintTableNumber);
    AddLine(sitting);
    return sitting;
}

void collTableSittings::AddLine(TableSittingPtr pobjTableSitting, const QString& key)
{
    // An empty key skips the check, so many sittings may be stored without one. "A1" and "a1"
    // count as the same key.
    if (!key.isEmpty() && keyIndex(key) >= 0)
        throw Error(457, QStringLiteral("This key is already associated with an element of this collection"));
    m_items.emplace_back(key, std::move(pobjTableSitting));
}

void collTableSittings::Clear()
{
    while (!m_items.empty())
        m_items.pop_back();
}

int collTableSittings::keyIndex(const QString& key) const
{
    // Keys compare without regard to case, as a VB collection's do.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!m_items[i].first.isEmpty() && m_items[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void collTableSittings::Remove(int pvarIndex)
{
    m_items.erase(m_items.begin() + collectionArgumentIndex(pvarIndex, Count()));
}

void collTableSittings::Remove(const QString& pvarIndex)
{
    // An unknown or empty key gives -1 + 1 = 0, a position below the first element; the key
    // version of Item relies on the same sum.
    m_items.erase(m_items.begin() + collectionArgumentIndex(keyIndex(pvarIndex) + 1, Count()));
}

const TableSittingPtr& collTableSittings::Item(int pvarIndex) const
{
    return m_items[static_cast<std::size_t>(collectionArgumentIndex(pvarIndex, Count()))].second;
}

const TableSittingPtr& collTableSittings::Item(const QString& pvarIndex) const
{
    return m_items[static_cast<std::size_t>(collectionArgumentIndex(keyIndex(pvarIndex) + 1, Count()))].second;
}

} // namespace qb
