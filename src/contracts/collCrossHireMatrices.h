#pragma once
// The buying prices of one supplier, one member per row of SupplierItemPrices, in the order the
// database gives them.

#include "contracts/clsCrossHireMatrices.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class collCrossHireMatrices {
public:
    // Appends every price stored for the supplier; the collection is not emptied first.
    void GetItemPrices(const QString& supplierCode);
    void Add(const CrossHirePricePtr& price) { m_items.push_back(price); }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    // 1-based; a position outside 1..Count raises "Subscript out of range".
    const CrossHirePricePtr& Item(std::int32_t index) const;
    const std::vector<CrossHirePricePtr>& ItemCollection() const { return m_items; }
    std::vector<CrossHirePricePtr>::const_iterator begin() const { return m_items.begin(); }
    std::vector<CrossHirePricePtr>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<CrossHirePricePtr> m_items;
};

} // namespace qb
