#pragma once
// Making an open order durable: a table's order is written with its sitting (and the sitting's
// other orders); any other order is written on its own. An order that another workstation has
// changed or settled since it was read here, or whose shift has been closed, is refused
// (OrderRefusedError) and nothing is written.

namespace qb {

class clsTransaction;

void SaveOrder(clsTransaction& order);
// The sitting of the order's table transaction, through the sittings store.
void SaveOrderSitting(clsTransaction& order);

} // namespace qb
