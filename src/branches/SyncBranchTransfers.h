#pragma once
// A branch transfer between two branch databases exists as up to three TransferHistory rows: the
// sending copy, head office's central copy and the receiving copy, tied together by
// TransferFromID, TransferSyncID and TransferToID (0 not yet known, -1 outside the exchange), with
// the maintenance work order copied alongside (WONumberFrom, WONumberSync, WONumberTo). Rows are
// copied column by column by position, never the ID. No transaction spans the two databases: each
// side's writes for one transfer are one transaction, and a copy is looked for before one is
// added, so a run ended between the two saves adds no second copy at the next run.

#include "branches/SyncRun.h"

namespace qb {

// The central copies stamped since the branch's previous synchronisation: a transfer to the
// branch gets its receiving copy (and work order) or brings its changes to it; a transfer from
// the branch brings the receiving side's numbers and changes to the sending copy. A copy with a
// change of its own still unsent is left alone. Each added receiving copy flags the other
// branches at once.
void SyncBranchTransfersIn(SyncRun& run);

// The branch's changed transfers: a new or changed one it sends ("On Transfer"), one it received
// and completed ("Completed"), one it sent and cancelled ("Cancelled"). Any other changed row
// keeps its mark. Sets TransfersSent when a new, completed or cancelled transfer went.
void SyncBranchTransfersOut(SyncRunState& state);

} // namespace qb
