#pragma once
// The suspended lines of the month-end lists: shown in red with the status text as their tip.

#include <QString>

namespace qb {

class ListItem;

// Status S, or status N under self storage (where N means suspended as well).
bool IsSuspendedLine(const QString& status);
// The row text and its sub-items 1 to lastSubItem in red, the tip on the row; the tip is the
// status text of the status table's position given.
void MarkSuspendedRow(ListItem* row, int lastSubItem, int tipStatusPosition);

} // namespace qb
