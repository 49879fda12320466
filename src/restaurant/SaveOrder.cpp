/*
 * Writes an order to the database by one of two routes. An order with a table transaction goes to
 * the sittings store with its whole sitting; any other order is checked and written in a
 * transaction opened here.
 */
#include "restaurant/SaveOrder.h"

#include "platform/types/Error.h"
#include "restaurant/OrderWriteChecks.h"
#include "restaurant/dlTableSittings.h"
#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"
#include "transactions/TransactionSnapshot.h"
#include "transactions/clsTableSitting.h"
#include "transactions/clsTableTransaction.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

namespace qb {

void SaveOrder(clsTransaction& order)
{
    if (order.TableTransaction()) {
        SaveOrderSitting(order);
        return;
    }
    // Taken before anything is written. The guard is destroyed before the catch block runs, so the
    // order object is put back only after the uncommitted transaction has ended.
    TransactionSnapshot before(order);
    try {
        db::TransactionGuard guard(CompanyConnection());
        // The checks share the transaction with the write they protect, and must pass before it
        // starts.
        if (OrderWriteChecks::HasWrites(order)) {
            OrderWriteChecks::RequireAsHeld(order);
            OrderWriteChecks::RequireOpenShift(order.ShiftNumber());
        }
        SavePOSTransaction(order);
        guard.commit();
    } catch (...) {
        before.restore();
        throw;
    }
}

void SaveOrderSitting(clsTransaction& order)
{
    const auto link = order.TableTransaction();
    const auto sitting = link ? link->TableSitting() : nullptr;
    if (!sitting)
        throw Error(91, QStringLiteral("Object variable or With block variable not set"), QStringLiteral("SaveOrderSitting"));
    dlTableSittings store;
    store.SaveTableSitting(*sitting);
}

} // namespace qb
