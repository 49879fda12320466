/*
 * Receives one inbound transfer by first claiming its history row with a conditional UPDATE, then
 * marking a linked work order, and last moving the whole item or a bulk quantity between two stock
 * lines. The commit is the final step, so an early return or an exception leaves before it.
 */
#include "branches/AcceptTransfers.h"

#include "branches/ConfirmTransfers.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/RecordFields.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace fields;

// The comparison ignores case. A type that is neither listed here nor bulk skips the completion
// step in AcceptTransfer.
bool movesWhole(const QString& type)
{
    for (const char* t : {"Serial", "Hygiene", "Plant", "Container"}) {
        if (type.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isBulk(const QString& type) { return type.compare(u"Non-Serial"_s, Qt::CaseInsensitive) == 0; }

// The time stamp is renewed on each call, but the sync mark is only ever raised here, not cleared.
void markChanged(clsItem& item, bool syncSlave)
{
    item.setChangeTimeStamp(now());
    if (syncSlave)
        item.setToSyncMaster(true);
}

// The quantity is signed, and Available is worked out from the new stock, so the order matters.
// With 10 in stock, 3 on rent and a quantity of -4, InStock becomes 6 and Available 3.
void changeStock(clsItem& item, Currency qty, bool syncSlave)
{
    item.setInStock(item.InStock() + qty);
    item.setAvailable(item.InStock() - item.OnRent());
    markChanged(item, syncSlave);
}

} // namespace

// Temporary transfers stay in process for every item type, maintenance ones for all but bulk
// items; any other transfer type gives false.
bool CompletedTransferInProcess(const QString& itemType, const QString& transferType)
{
    if (transferType == TemporaryTransfer)
        return true;
    return transferType == MaintenanceTransfer && !isBulk(itemType);
}

bool AcceptTransfer(const TransferRow& row, const AcceptScope& scope)
{
    const QString id = SqlNumber(Variant(row.id));
    db::TransactionGuard guard(CompanyConnection());
    // Only a transfer not yet received moves, so that two workstations accepting it move it once.
    const std::int32_t received = ExecuteCompanySql(
        u"UPDATE TransferHistory SET RecDate = "_s + SqlDate(today()) + u", RecUser = "_s + SqlNumber(scope.userId) +
        u", Recieved = True, ToSyncMaster = "_s + SqlBoolean(row.syncTransfer && scope.syncSlave) +
        u", ChangeTimeStamp = "_s + SqlDateTime(now()) + u" WHERE ID = "_s + id + u" AND Recieved = False"_s);
    if (received == 0)
        return false;
    if (row.woNumber != 0)
        ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Transferred = True WHERE [Number] = "_s + SqlNumber(row.woNumber));

    clsItem item;
    item.LoadFromId(row.itemCode);
    const QString type = item.ItemType();
    if (movesWhole(type) || isBulk(type)) {
        ExecuteCompanySql(u"UPDATE TransferHistory SET CompletedDate = "_s + SqlDate(today()) +
                          u", Status = 'Completed', InProcess = "_s +
                          SqlBoolean(CompletedTransferInProcess(type, row.transferType)) + u" WHERE ID = "_s + id);
        if (isBulk(type)) {
            const Currency qty = Variant(row.qty).toCurrency();
            // The quantity leaves the sending line here and is added to the line of branchToCode
            // below: a quantity of 4 is -4 here and +4 there.
            changeStock(item, -qty, scope.syncSlave);
            item.setTransferBranch(0);
            item.Save(item.Code());
            // Without its stock line at the receiving branch the quantity would vanish.
            if (!clsItem::ItemExist(row.branchToCode))
                throw Error(5, u"The receiving stock line "_s + row.branchToCode + u" of item "_s + row.itemCode +
                                   u" was not found. The transfer was not accepted."_s);
            clsItem line;
            line.LoadFromId(row.branchToCode);
            changeStock(line, qty, scope.syncSlave);
            line.Save(line.Code());
        } else {
            // TransferBranch holds the destination, so it must be read before it is set to 0. A
            // permanent transfer changes the home branch too; the others change only the current
            // branch.
            if (row.transferType == PermanentTransfer)
                item.setHomeBranch(item.TransferBranch());
            item.setBranch(item.TransferBranch());
            item.setTransferBranch(0);
            markChanged(item, scope.syncSlave);
            item.Save(item.Code());
        }
    }
    guard.commit();
    return true;
}

} // namespace qb
