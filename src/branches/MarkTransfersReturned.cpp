/*
 * Runs one UPDATE of TransferHistory for each transfer and opens no transaction of its own, so
 * unless the caller holds one, the rows before a failing statement stay changed.
 */
#include "branches/MarkTransfersReturned.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/RecordFields.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

void MarkTransfersReturned(const std::vector<ReturnedTransfer>& transfers, bool syncSlave)
{
    for (const ReturnedTransfer& t : transfers) {
        QString set = u"InProcess = False"_s;
        if (syncSlave && t.syncTransfer)
            set += u", ToSyncMaster = True, ChangeTimeStamp = "_s + SqlDateTime(fields::now());
        ExecuteCompanySql(u"UPDATE TransferHistory SET "_s + set + u" WHERE ID = "_s + SqlNumber(Variant(t.id)));
    }
}

} // namespace qb
