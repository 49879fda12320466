#include "branches/SyncTransferCheck.h"

#include "branches/RowCopy.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"

using namespace Qt::StringLiterals;

namespace qb {

db::RecordsetPtr OpenSyncTransferSelection(const DateTime& lastSyncStamp)
{
    return OpenSideRecordset(SyncSide::Sync, u"SELECT * FROM TransferHistory"_s + SinceLastSync(false, lastSyncStamp) +
                                                 u" AND TransferFromID > 0 AND TransferSyncID > 0"_s);
}

bool IsItemInSyncTransfer(const QString& itemCode, const DateTime& lastSyncStamp)
{
    const db::RecordsetPtr rs = OpenSyncTransferSelection(lastSyncStamp);
    const auto text = [&](const QString& column) {
        return NzTyped(rs->value(column), NzType::String).toString().trimmed();
    };
    bool found = false;
    for (; !found && !rs->eof(); rs->moveNext()) {
        // The database's text equality ignores case; the item's own code does not.
        if (text(u"ItemCode"_s) != itemCode && text(u"BranchToLCHV"_s) != itemCode)
            continue;
        const Variant from = rs->value(u"BranchFrom"_s);
        found = !from.isNull() && GetBranchLinkToSync(from.toInt32());
    }
    rs->close();
    return found;
}

} // namespace qb
