#pragma once
// The branch list of the item windows and the swatch that shows a branch's colour.

#include <cstdint>

class QComboBox;
class QFrame;

namespace qb {

// Entries 1 onward of the branch table, as "City,  Country" (the city alone without a country);
// nothing selected.
void FillBranchChoices(QComboBox& list);
// Selects the entry of the branch unless it is "All Branches" or not listed.
void SelectBranchChoice(QComboBox& list, std::int32_t branchId);
// Fills the swatch with the branch's colour (its id, a VB colour number).
void PaintBranchSwatch(QFrame& swatch, std::int32_t colour);

} // namespace qb
