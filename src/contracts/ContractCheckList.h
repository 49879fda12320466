#pragma once
// A contract's check-list answers: read onto the questions of the set-up list, and written back.

#include "contracts/CheckListReport.h"

#include <cstdint>
#include <vector>

namespace qb {

// One line per question in ID order, the contract's stored answers laid on them in CheckListID
// order (answers beyond the last question are not read).
std::vector<CheckListLine> LoadCheckLines(std::int32_t contractId);

// In one transaction: the lines marked Changed, and every line whose row is missing, are written;
// the other rows keep what is stored, so answers saved by another window meanwhile survive.
// Clears the Changed marks once written.
void SaveCheckLines(std::int32_t contractId, std::vector<CheckListLine>& lines);

} // namespace qb
