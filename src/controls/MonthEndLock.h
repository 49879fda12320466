#pragma once
// The workstation-wide month-end lock: the rows 'RB' of WaitingLock (a database that came up the
// update ladder may hold two; together they are the lock). The month-end window releases it.
//
// The lock records its holder: the workstation, the process with its start mark (the file
// database lies on this machine, so every holder is a process here) and since when. On SQL Server
// the holding run also keeps an application lock owned by its server session, which the server
// drops when that session ends, however the program ended. A run whose program has ended without
// releasing the lock is so told from one that still runs: the lock is taken over from it, and the
// contract edit locks it left are released (only a month-end run holding this lock sets them). A
// lock without a recorded holder (set by an older program) counts as held by a running program.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

namespace db {
class Connection;
}

struct MonthEndLockHolder {
    QString Workstation;
    std::int64_t Process = 0;     // the process id; on SQL Server the server session's
    QString Mark;                 // what tells that process from a later one with the same id
    DateTime Since;
};

// Takes the lock when none of its rows is set, in one write transaction so that two workstations
// cannot both take it; a missing row is added, taken. A lock held by a run whose program has ended
// is taken over: its edit locks are released and, when `takenOver` is given, it receives that
// run's holder. True when this workstation now holds the lock.
bool TakeMonthEndLock(db::Connection& connection, std::optional<MonthEndLockHolder>* takenOver = nullptr);

// Releases it: only a run that took it calls this.
void ReleaseMonthEndLock(db::Connection& connection);

// For a window that finds a contract edit-locked: when the lock is held by a run whose program has
// ended, frees the lock and every contract edit lock and gives that run's holder; nothing when the
// lock is free or its holder still runs.
std::optional<MonthEndLockHolder> ReleaseEndedMonthEndRun(db::Connection& connection);

// What is said once an ended run's locks are freed: by a run that took the lock over, or by the
// contract window.
QString EndedMonthEndRunText(const MonthEndLockHolder& holder, bool takenOver);

} // namespace qb
