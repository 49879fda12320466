#pragma once
// The released work orders (Transferred set) of a status, as the work-order lists show them:
// the branch view gives the signed-in user's own branch, the maintenance view every branch's,
// external ones by branch or by the user's right to see all, the others by their transfer.
// Every load appends; positions count from 1.

#include "workorders/clsWorkOrder.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class collWorkOrder {
public:
    using WorkOrderPtr = std::shared_ptr<clsWorkOrder>;

    // A new work order with its defaults (status "New"), not yet stored, appended and returned.
    WorkOrderPtr AddNew();
    // Appends the selected work orders, in number order. "All" (exactly so) takes every status.
    // Reads the signed-in user and the company parameters.
    void GetWorkorder(const QString& pstrStatus, bool pblnMaintBranch);
    // Deletes the work order's row, then drops it from the collection; a failed delete keeps it.
    void Remove(std::int32_t index);
    // Saves the work order, which need not stand in the collection.
    void Save(clsWorkOrder& pobjWorkOrder);
    std::int32_t Count() const;
    // Subscript out of range outside 1 to Count.
    const WorkOrderPtr& Item(std::int32_t index) const;
    std::vector<WorkOrderPtr>::const_iterator begin() const { return m_items.begin(); }
    std::vector<WorkOrderPtr>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<WorkOrderPtr> m_items;
};

} // namespace qb
