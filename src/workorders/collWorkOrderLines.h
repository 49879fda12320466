#pragma once
// The lines of one work order, optionally of one job card, in the order the database gives
// them. Every load appends; positions count from 1.

#include "workorders/clsWorkOrderLines.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class collWorkOrderLines {
public:
    using LinePtr = std::shared_ptr<clsWorkOrderLines>;

    // Callers make their lines themselves: always empty, and the collection stays as it is.
    LinePtr AddNew();
    // Appends the lines of the work order; job number 0 means the lines of every job card.
    void GetWorkOrderLines(std::int32_t plngWorkOrderCode, std::int32_t plngJobNumber);
    // Inserts the line, which need not stand in the collection.
    void Save(clsWorkOrderLines& pobjWorkOrderLines);
    std::int32_t Count() const;
    // Subscript out of range outside 1 to Count.
    const LinePtr& Item(std::int32_t index) const;
    std::vector<LinePtr>::const_iterator begin() const { return m_items.begin(); }
    std::vector<LinePtr>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<LinePtr> m_items;
};

} // namespace qb
