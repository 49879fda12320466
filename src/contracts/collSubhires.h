#pragma once
// An ordered collection of sub-hires, shared with their holders; finders by filter and number.

#include "platform/db/Recordset.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsSubhire;

class collSubhires {
public:
    using SubhirePtr = std::shared_ptr<clsSubhire>;

    // The key is kept with the member; no caller reaches members by it yet.
    void Add(const SubhirePtr& subhire, const QString& key = {});
    void Clear();
    // From the recordset's current row to its end; the caller closes the recordset.
    void FillFromRS(const db::RecordsetPtr& rs);
    // Appends the Subhires rows matching the Jet condition, in the order given (either may be empty).
    void Find(const QString& filter, const QString& order);
    // The first member with that number; null when none.
    SubhirePtr FindId(std::int32_t number) const;
    // Positions from 1; outside them the invalid-argument error.
    void Remove(std::int16_t index);
    void Remove(const QString& key);
    // Each member saved in order, a new one taking the next free number.
    void Save();
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    const SubhirePtr& Item(std::int16_t index) const;
    const SubhirePtr& Item(const QString& key) const;
    std::vector<SubhirePtr> NewEnum() const;
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::size_t positionOf(const QString& key) const;

    std::vector<SubhirePtr> m_items;
    std::vector<QString> m_keys;
};

} // namespace qb
