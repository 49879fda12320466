#pragma once
// The stock an internal work order's job card used: one WorkOrderStockMovement row per job card
// line, written new (export number 0, user -1) for the stock export to pick up later.

namespace qb {

class JobCardLines;
class clsWorkOrder;

// One row per line, first to last, service charges included: the quantity negated, the line's
// charge and cost code, the second store code of the work order's branch. Runs in the caller's
// write transaction when there is one. A quantity that does not convert is a type mismatch and
// nothing of this call is kept.
void WriteStockMovements(const clsWorkOrder& workOrder, const JobCardLines& lines);

} // namespace qb
