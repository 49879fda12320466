#pragma once
// Where the editor boxes of a document list lie over its grid, in twips in the coordinates of the
// frame that holds the grid, and which grid row lies under a point.

#include <cstdint>
#include <vector>

namespace qb {

// A grid row's band as the grid reports it, from the grid's own top.
struct GridRowBand {
    double Top = 0;
    double Height = 0;
};

// The row whose band holds y, both ends inside (a point on the line between two rows gives the
// upper one); 0 for the heading row and for no row at all.
std::int16_t GridRowAtY(const std::vector<GridRowBand>& rows, float y);

struct ListGridGeometry {
    double GridLeft = 0, GridTop = 0, GridWidth = 0, GridHeight = 0;
    bool RowInView = false;
    double RowTop = 0, RowHeight = 0;                 // from the grid's top
    bool FirstColumnInView = false;
    double Column0Left = 0, Column0Width = 0;         // from the grid's left
    double Column1Left = 0, Column1Width = 0;
    double ButtonWidth = 0;
    double TotalRowsHeight = 0;                       // heading included
};

struct TwipRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TwipRect&) const = default;
};

struct ListEditorPlacement {
    bool ShowBoxes = false;
    bool ShowButton = false;
    TwipRect Description, Path, Button;
};

// The description and path boxes over the row's two cells, the browse button at the row's right
// end (clear of the vertical scroll bar when the rows are taller than the grid); nothing shown
// while the row is out of view, and no boxes while the first column is.
ListEditorPlacement PlaceListEditorsAt(const ListGridGeometry& g);

} // namespace qb
