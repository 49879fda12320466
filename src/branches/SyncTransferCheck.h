#pragma once
// The branch transfers head office holds that changed since the branch's previous synchronisation
// and have been through the exchange, and the test the items pull asks of an item with a change of
// its own still unsent: whether such a transfer, from a linked branch, moved it here.

#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <QString>

namespace qb {

// The central transfer copies stamped at or after the branch's previous synchronisation (on a
// first one too) whose sending and central numbers are both set; a null number is not set.
db::RecordsetPtr OpenSyncTransferSelection(const DateTime& lastSyncStamp);

// True when a selected copy names the code, exactly and in the same letter case, as its item or
// as the receiving branch's bulk item, and was sent from a branch linked to the synchronisation.
bool IsItemInSyncTransfer(const QString& itemCode, const DateTime& lastSyncStamp);

} // namespace qb
