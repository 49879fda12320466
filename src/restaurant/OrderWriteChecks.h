#pragma once
// What a write of a stored restaurant order relies on, read inside that write: the order is still
// open, nobody else changed it since this workstation read it, and its shift still takes writes.
// Two waiters may hold the same order; the one who writes second is refused instead of writing
// over the other's lines or settling the bill a second time.

#include "platform/types/Error.h"

#include <QString>

namespace qb {

class clsTransaction;

// A write refused because of what another workstation did; its text says what to do.
class OrderRefusedError : public Error {
public:
    explicit OrderRefusedError(const QString& description);
};

namespace OrderWriteChecks {

enum class Stored { AsHeld, Changed, Settled, Gone };

// How the stored order stands against the copy held here. A new order is as held; Settled means
// settled elsewhere while the copy holds it open.
Stored Compare(const clsTransaction& order);
// Whether saving the order would write anything: its header, a line, a preparation or a removal.
bool HasWrites(const clsTransaction& order);

// Run inside the write transaction, first. The order row is claimed before it is read, so that a
// second writer waits for the first to end and then sees what it wrote.
void RequireAsHeld(const clsTransaction& order);
// A shift that has been closed or cashed up takes no more writes.
void RequireOpenShift(const QString& shiftNumber);

// Puts the stored header into the held copy and drops its lines, to be read again.
void Reload(clsTransaction& order);

QString SettledText();
QString ChangedText();

} // namespace OrderWriteChecks

} // namespace qb
