#pragma once
// The look the category and sub-category lists share: rows of at least 315 twips, flat, no border,
// the button-face background, a vertical scroll bar, no fixed column, left-aligned headed columns.

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace qb {

class ctlFlexGrid;

void SetupCategoryGrid(ctlFlexGrid& grid, const std::vector<std::pair<QString, std::int32_t>>& columns);

} // namespace qb
