#pragma once
// The workstation-wide month-end lock: the rows 'RB' of WaitingLock (a database that came up the
// update ladder may hold two; together they are the lock). The month-end window releases it.

namespace qb {

namespace db {
class Connection;
}

// Takes the lock when none of its rows is set, in one write transaction so that two workstations
// cannot both take it; a missing row is added, taken. True when this workstation now holds it.
bool TakeMonthEndLock(db::Connection& connection);

// Releases it: only a run that took it calls this.
void ReleaseMonthEndLock(db::Connection& connection);

} // namespace qb
