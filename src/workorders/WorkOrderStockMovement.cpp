/*
 * Turns a job card into stock movement rows in one transaction: the store code and date are read
 * once for the whole call, each line becomes one insert, and the commit comes only after the last
 * line.
 */
#include "workorders/WorkOrderStockMovement.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "workorders/JobCardLines.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

void WriteStockMovements(const clsWorkOrder& workOrder, const JobCardLines& lines)
{
    const QString store = GetBranchMultiStoreCode2(workOrder.BranchID());
    const DateTime today = DateTime::fromDate(clock::today());
    db::TransactionGuard guard(CompanyConnection());
    for (int i = 0; i < lines.count(); ++i) {
        const std::optional<Currency> qty = lines.LineQuantity(i);
        // Throwing here leaves the guard uncommitted, so rows already inserted for earlier lines
        // are dropped with it.
        if (!qty)
            throw Error::typeMismatch(u"WriteStockMovements"_s);
        const JobCardLine& line = lines.lines().at(i);
        // The sign is carried in QtyOut while QtyIn stays 0: a line quantity of 3 is stored as
        // QtyOut -3.
        ExecuteCompanySql(u"INSERT INTO WorkOrderStockMovement (UserID, TransDate, WONumber, CustCode, RateCode, QtyOut, "_s
                          u"QtyIn, CostCode, MultiStoreCode, ExportNumber) VALUES (-1, ?, ?, ?, ?, ?, 0, ?, ?, 0)"_s,
                          {Variant(today), Variant(workOrder.WONumber()), Variant(workOrder.SupplierID()),
                           Variant(line.code), Variant(-*qty), Variant(line.costCode), Variant(store)});
    }
    guard.commit();
}

} // namespace qb
