/*
 * Checks the setup for a maintenance work order and writes a confirmed outbound transfer.
 * PrepareMaintenanceWorkOrder returns either a refusal text or a filled request.
 * WriteConfirmedTransfer takes the work order number as an argument, looks at the item again
 * inside its transaction, then inserts the history row and sets the item's destination branch.
 * TransferTakenElsewhereMessage words the reason when that second look finds the item taken.
 */
#include "branches/ConfirmTransfers.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/RecordFields.h"
#include "items/ItemReadScope.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "branches/TransferLists.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace fields;

} // namespace

// The first failed check returns with its refusal and leaves the request unfilled, so a caller has
// to look at the refusal first. The internal supplier comes from the sending branch, the external
// one from the user's branch, and the external code stays empty unless UserBranchSuppMaintOnly()
// holds.
MaintenanceWorkOrderSetup PrepareMaintenanceWorkOrder(const ChosenTransfer& row, const ConfirmScope& scope)
{
    MaintenanceWorkOrderSetup setup;
    const QString internal = GetBranchCustomerCode(scope.branchFrom).trimmed();
    if (internal.isEmpty()) {
        setup.refusal = u"The Internal Maintenance Supplier (Used For All Internal Maintenance) must first be setup at Branches"_s;
        return setup;
    }
    if (!SupplierExists(internal)) {
        setup.refusal =
            u"Maintenance Supplier (Used For All Internal Maintenance) must be changed at Branches from a Customer to a Supplier"_s;
        return setup;
    }
    QString external;
    if (UserBranchSuppMaintOnly()) {
        external = GetBranchMaintSupplierCode(scope.userBranch).trimmed();
        if (external.isEmpty()) {
            setup.refusal = u"The Maintenance Supplier must first be setup at Branches"_s;
            return setup;
        }
    }
    // Without a code for the receiving branch, the item's own code takes that last place.
    setup.request = {external, internal, scope.branchFrom, row.itemCode, row.qty,
                     row.branchToCode.isEmpty() ? row.itemCode : row.branchToCode};
    return setup;
}

// A Serial item with TransferBranch 3 counts as taken; a Non-Serial one with the same value does
// not, and neither does a code without a row. The eof test must stay first, since it keeps the
// fields from being read when there is no row.
bool ItemPutOnTransferElsewhere(const QString& itemCode)
{
    const auto rs = OpenCompanyRecordset(u"SELECT Type, TransferBranch FROM Item WHERE Code = "_s + SqlString(itemCode),
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool taken = !rs->eof() && readInt32(rs->value(u"TransferBranch"_s)) != 0 &&
                       readText(rs->value(u"Type"_s)).compare(u"Non-Serial"_s, Qt::CaseInsensitive) != 0;
    rs->close();
    return taken;
}

QString TransferTakenElsewhereMessage(const QString& itemCode)
{
    return u"Item "_s + itemCode + u" has been put on transfer at another workstation since it was chosen. "
                                   u"It is left off this transfer."_s;
}

bool WriteConfirmedTransfer(const ChosenTransfer& row, const ConfirmScope& scope, std::int32_t woNumber)
{
    const bool sync = scope.syncTransfer();
    const bool temporary = row.transferType == TemporaryTransfer;
    // Taken once, so that the history row and the item carry the same time stamp.
    const QString stamp = SqlDateTime(now());
    const QString noLink = u"-1"_s;
    // Columns and values are matched by position, 21 of each, so an entry added to one list needs
    // its partner at the same place in the other.
    QStringList columns{u"TransferDate"_s, u"ItemCode"_s,     u"BranchFrom"_s,   u"BranchTo"_s,
                        u"Status"_s,       u"CompletedDate"_s, u"TransferQTY"_s, u"TransferType"_s,
                        u"ReturnDate"_s,   u"BranchToLCHV"_s, u"UserID"_s,       u"WONumber"_s,
                        u"ToSyncMaster"_s, u"ChangeTimeStamp"_s, u"TransferFromID"_s, u"TransferSyncID"_s,
                        u"TransferToID"_s, u"WONumberFrom"_s, u"WONumberSync"_s, u"WONumberTo"_s,
                        u"SyncTransfer"_s};
    // For work order 57 with sync on, WONumberFrom gets 57, while WONumberSync and WONumberTo get
    // 0, or -1 if the transfer is temporary. With sync off all three are -1.
    const QString woSync = sync && !temporary ? u"0"_s : noLink;
    QStringList values{SqlDate(today()),
                       SqlString(row.itemCode),
                       SqlNumber(scope.branchFrom),
                       SqlNumber(scope.branchTo),
                       u"'On Transfer'"_s,
                       SqlDate(EmptyTransferDate()),
                       SqlNumber(Variant(row.qty)),
                       SqlString(row.transferType),
                       SqlDate(temporary ? row.returnDate : EmptyTransferDate()),
                       SqlString(row.branchToCode),
                       SqlNumber(scope.userId),
                       SqlNumber(woNumber),
                       SqlBoolean(sync),
                       stamp,
                       sync ? u"0"_s : noLink,
                       sync ? u"0"_s : noLink,
                       sync ? u"0"_s : noLink,
                       sync ? SqlNumber(woNumber) : noLink,
                       woSync,
                       woSync,
                       SqlBoolean(sync)};
    // Appended to both lists together to keep them paired; for other transfer types the INSERT
    // does not name the column.
    if (temporary) {
        columns << u"InProcess"_s;
        values << u"True"_s;
    }
    // The check runs inside the transaction and before the first write, so a false result leaves
    // neither a history row nor a changed item.
    db::TransactionGuard guard(CompanyConnection());
    if (ItemPutOnTransferElsewhere(row.itemCode))
        return false;
    ExecuteCompanySql(insertInto(u"TransferHistory"_s, columns, values));
    ForgetHeldItem(row.itemCode);
    QString item = u"UPDATE Item SET TransferBranch = "_s + SqlNumber(scope.branchTo);
    // The item's sync mark follows syncSlave, while the history row above follows syncTransfer();
    // the two conditions are separate.
    if (scope.syncSlave)
        item += u", ToSyncMaster = True, ChangeTimeStamp = "_s + stamp;
    ExecuteCompanySql(item + u" WHERE Code = "_s + SqlString(row.itemCode));
    guard.commit();
    return true;
}

} // namespace qb
