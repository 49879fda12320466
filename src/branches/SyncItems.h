#pragma once
// The hire items of one branch between the company database and head office, with each item's
// vehicle details and fixed additional costs. Each item travels whole: an item taken in is written
// with its details and costs in one company transaction, and an item sent is marked sent only once
// its central rows are saved, so a run ended at any point is completed by the next without a row
// written twice. Deposit containers ("ZGR...") belong to one database and never travel.

#include "branches/SyncRun.h"
#include "platform/db/Recordset.h"

namespace qb {

// The branch's items changed centrally since its previous synchronisation (all on a first one).
// An added item starts with nothing on rent and its stock available; an existing one keeps its own
// on-rent count. An item with a local change still unsent is left alone unless a transfer from a
// linked branch has just brought it here. Details and costs are only added, never refreshed.
void SyncItemsIn(const SyncRunState& state);

// Prices the saved non-serial item's link item like the item itself; nothing without one.
void UpdateLinkItem(db::Recordset& itemRow);

// The branch's items changed locally and not yet sent, overwriting head office's rows with their
// details and costs, stamped with the time of sending; sets ItemsSent when one went.
void SyncItemsOut(SyncRunState& state);

} // namespace qb
