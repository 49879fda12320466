#pragma once
// Customers between the company database and head office, each with its rows in the six related
// tables: contact details, corporate link, monthly billing, tax reference, persons and the lines
// of its settlement discount scale. Only customers kept in the accounting package both ways travel. A
// customer is written with its related rows in one transaction of the receiving side, and is
// marked taken or sent only once that transaction is saved, so a run ended at any point is
// completed by the next. Nothing is ever deleted: a row removed on one side stays on the other.

#include "branches/SyncRun.h"

namespace qb {

// The customers of other branches changed centrally since the branch's previous synchronisation
// (all of them on a first one), and the branch's own customers head office flagged for it,
// whatever their stamp; a flagged customer taken in loses its central flag. A customer taken in
// is not marked as changed here, so it is not sent back.
void SyncCustomersIn(const SyncRunState& state);

// Every customer changed here and not yet sent, whatever its branch, written centrally without
// the central flag and stamped with the time of sending; sets CustomersSent when one went.
void SyncCustomersOut(SyncRunState& state);

} // namespace qb
