/*
 * Gives a grid the fixed look of the category lists, then heads and sizes its columns from pairs
 * of caption and width.
 */
#include "items/windows/CategoryGrids.h"

#include "controls/ctlFlexGrid.h"

namespace qb {

void SetupCategoryGrid(ctlFlexGrid& grid, const std::vector<std::pair<QString, std::int32_t>>& columns)
{
    grid.setRowHeightMin(315);
    grid.setAppearance(0);
    grid.setBorderStyle(0);
    grid.setBackColorBkg(static_cast<std::int32_t>(0x8000000F));
    grid.setScrollBars(2);
    // The columns must exist before the loop addresses them by index; the captions go into row 0.
    grid.setCols(static_cast<std::int32_t>(columns.size()));
    grid.setFixedCols(0);
    for (std::int32_t c = 0; c < static_cast<std::int32_t>(columns.size()); ++c) {
        grid.setColAlignment(c, 1);
        grid.setColWidth(c, columns[static_cast<std::size_t>(c)].second);
        grid.setTextMatrix(0, c, columns[static_cast<std::size_t>(c)].first);
    }
}

} // namespace qb
