/*
 * Places the editors over one grid row by adding grid-relative offsets to the grid's own position,
 * and finds the row under a point by scanning the bands from the top.
 */
#include "documents/DocumentListGeometry.h"

#include <algorithm>
#include <cmath>

namespace qb {

namespace {
constexpr double Edge = 15;          // one pixel: the grid's lines
constexpr double ScrollBar = 220;
} // namespace

std::int16_t GridRowAtY(const std::vector<GridRowBand>& rows, float y)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (y >= rows[i].Top && y <= rows[i].Top + rows[i].Height)
            return static_cast<std::int16_t>(i);
    return 0;
}

ListEditorPlacement PlaceListEditorsAt(const ListGridGeometry& g)
{
    ListEditorPlacement p;
    if (!g.RowInView)
        return p;
    const double top = g.GridTop + g.RowTop;
    const double height = g.RowHeight - Edge;
    if (g.FirstColumnInView) {
        p.ShowBoxes = true;
        p.Description = {g.GridLeft + g.Column0Left, top, g.Column0Width - Edge, height};
        p.Path = {g.GridLeft + g.Column1Left, top, g.Column1Width - g.ButtonWidth, height};
    }
    double edge = g.GridLeft + g.GridWidth - g.ButtonWidth - Edge;
    if (g.TotalRowsHeight > g.GridHeight)
        edge -= ScrollBar;
    // The smaller edge wins, so the button follows a narrow second column. With GridLeft 0,
    // GridWidth 5000 and ButtonWidth 300, edge is 4685, or 4465 beside a scroll bar; a column
    // ending at 4000 gives 3700.
    const double column = g.GridLeft + g.Column1Left + g.Column1Width - g.ButtonWidth;
    p.Button = {std::min(std::round(edge), std::round(column)), top, g.ButtonWidth, height};
    p.ShowButton = true;
    return p;
}

} // namespace qb
