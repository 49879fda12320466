#pragma once
// Table sittings in the order added, positions from 1, each with an optional text key.

#include "transactions/clsTableSitting.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace qb {

class collTableSittings {
public:
    // A new sitting (state 0) with those values, appended without a key.
    TableSittingPtr Add(std::int16_t pintNumberOfPersons, std::int16_t pintTableNumber);
    void AddLine(TableSittingPtr pobjTableSitting, const QString& key = QString());
    void Clear();
    // By 1-based position or by key; anything that names no element is an invalid argument.
    void Remove(int pvarIndex);
    void Remove(const QString& pvarIndex);
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    const TableSittingPtr& Item(int pvarIndex) const;
    const TableSittingPtr& Item(const QString& pvarIndex) const;

    auto begin() const { return Iterator{m_items.begin()}; }
    auto end() const { return Iterator{m_items.end()}; }

private:
    using Entry = std::pair<QString, TableSittingPtr>;
    struct Iterator {
        std::vector<Entry>::const_iterator at;
        const TableSittingPtr& operator*() const { return at->second; }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at != other.at; }
    };
    int keyIndex(const QString& key) const;

    std::vector<Entry> m_items;
};

} // namespace qb
