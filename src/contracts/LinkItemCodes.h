#pragma once
// The link items of bulk (non-serial) items. A bulk issue is booked on a copy of the master item
// under a code of its own (IsLinkCode True, LinkCode naming the master); the master's LinkCode
// names the copy.

#include <QString>

#include <optional>

namespace qb {

// The ordinal of the Item column that a new link item always has False (Code being 0).
inline constexpr int LinkItemFalseColumn = 28;

// Whether Item, or Rates, has a row of exactly this code; a failed query passes on.
bool ItemCodeInUse(const QString& code);
bool RateCodeInUse(const QString& code);
// Whether Item or Rates has the code. A query that fails counts the code as used, so that a code
// that may be taken is never handed out.
bool LinkItemCodeInUse(const QString& code);

// A master whose link item exists but whose own LinkCode is empty gets that link item's code back.
void RepairMasterLinkCode(const QString& masterCode);

// Makes the master's link item: the next free code of the master's sub-category, the master's
// LinkCode and the link item's row, in one transaction (joining the caller's), so that no other
// workstation takes the code between the test and the insert. The new code; nothing, with nothing
// written, for an empty master code or when no code could be made.
std::optional<QString> WriteLCHVItem(const QString& masterCode);
// ErrorLog row 88 of a master without a link code, and the message that points the user to it.
// A caller that rolls its own transaction back reports after that, so that the row stays.
void ReportLCHVItemFailure(const QString& masterCode);
// WriteLCHVItem reported at once: the new code, or empty (ErrorLog row 88 when a master was given).
QString CreateLCHVItem(const QString& masterCode);

} // namespace qb
