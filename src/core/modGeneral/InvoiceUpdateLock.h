#pragma once
// The lock that serialises the saving of money documents between workstations: a row of
// InvoiceUpdateLocked names the user who holds it and, where the update tool has given the table
// the columns, the holding workstation and process with its start mark; an empty table means the
// lock is free.

#include "platform/types/DateTime.h"

#include <cstdint>

namespace qb {

// The extra attempts a writer makes after the first one fails, one straight after another.
constexpr int InvoiceLockRetries = 2000;

// -1 when this call has taken the lock for the user; otherwise the UserId of the holder. A lock
// whose holder is a process of this machine that has ended is taken over at once. A lock more
// than one minute old is taken to be abandoned: its rows are removed and the holder is still
// returned, so that the caller's next attempt can take it. The check and the insert run in one
// write transaction, so two workstations cannot both take a free lock.
std::int32_t LockInvoiceUpdate(std::int32_t userId);
// Removes the user's rows; a user without one changes nothing.
void UnlockInvoiceUpdate(std::int32_t userId);
// At sign-in: empties the table when its lock is more than one minute old.
void ClearStaleInvoiceLock();

// The first attempt and up to InvoiceLockRetries more, stopping at the first that takes the lock:
// -1 when one did, otherwise the holder the last attempt returned.
std::int32_t LockInvoiceUpdateWithRetries(std::int32_t userId);

// Minute boundaries crossed from one time to another (both truncated to the minute); negative
// when `to` lies before `from`.
std::int64_t MinutesBetween(const DateTime& from, const DateTime& to);
// More than one minute boundary has passed since the lock was taken.
bool InvoiceLockIsAbandoned(const DateTime& timeLog, const DateTime& now);

} // namespace qb
