#pragma once
// The identifiers the system hands out itself: running counters kept in DocumentNumberMaster,
// the latest contract number of the user's branch, and the next of a code of letters and digits.

#include <QString>
#include <cstdint>

namespace qb {

// Each takes the next value of its counter ("BookingNumber", "GroupNumber", "LCHVMainID"): a
// missing counter row is added and hands out 1. The value is read and written back in one write
// transaction, so a workstation taking a number at the same moment as another waits for it (up
// to the database's busy timeout, then a database error) and gets the next one. A stored value
// of 2147483647 raises the overflow error before anything is written.
std::int32_t NextBookingNumber();
std::int32_t NextGroupNumber();
std::int32_t NextLCHVMainId();
// The counter of that key, as the three above.
std::int32_t NextDocumentNumber(const QString& documentKey);

// The highest Groups.Number of the signed-in user's branch; 0 when it has none.
std::int32_t LastBranchGroupNumber();

// The code in capitals, incremented from its last character: a digit 0-8 or a letter A-Y steps
// on, 9 and Z wrap to 0 and A with a carry to the left, any other character takes the next
// character code. The length never changes (ZZ wraps to AA). When a number part after the last
// non-digit comes out all zeros it ends in 1 instead ("REC99999" gives "RED00001").
QString NextAlphaNumericCode(const QString& code);

} // namespace qb
