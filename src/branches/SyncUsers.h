#pragma once
// Users are kept by head office and taken over by each branch; the one change a branch sends back
// is a user's new password. Passwords travel in their stored form, column by column.

#include "branches/SyncRun.h"

namespace qb {

// Head office's users changed since the branch's previous synchronisation (all on a first one),
// by UserID. A user added here takes head office's UserID, its LinkToSync, no mark and the time
// of the pull and is not signed in; an existing user keeps its own link, mark, stamp and signed-in
// mark, and keeps its password (and the date of its change) while a change of it waits to be
// sent. The signed-in user, when pulled, is loaded again.
void SyncUsersIn(const SyncRunState& state);

// The users whose password changed here, each written centrally with its password, the date of
// its change and the time of sending, then unmarked here (the signed-in user object too); sets
// UsersSent when one went.
void SyncUsersOut(SyncRunState& state);

} // namespace qb
