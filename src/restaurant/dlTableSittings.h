#pragma once
// The data layer of table sittings: the sittings that still have an open order, each with all its
// bills, and the save of one sitting with its bills and their orders. Shows nothing; every error
// reaches the caller.

#include "transactions/collTableSittings.h"

#include "platform/types/Error.h"

#include <memory>

namespace qb {

// The sitting's table is held by another sitting with an open order.
class TableNotFreeError : public Error {
public:
    TableNotFreeError();
};

class dlTableSittings {
public:
    // Every sitting with at least one open order, by Id, its bills by order Id.
    std::shared_ptr<collTableSittings> FindActiveTableSittings();
    // Writes the sitting, its orders and its links in one write transaction. A new or moved
    // sitting whose table another sitting with an open order holds is refused, and so is an order
    // to be written that another workstation changed or settled since it was read here, or whose
    // shift has been closed (OrderRefusedError). On any failure
    // nothing is stored and the sitting, its bills and its orders are put back as they were.
    void SaveTableSitting(clsTableSitting& pobjTableSitting);
};

} // namespace qb
