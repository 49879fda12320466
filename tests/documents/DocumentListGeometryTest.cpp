/*
 * Checks the arithmetic that lays the edit boxes and the button over a list's grid, and the search
 * for the row at a given height. The input is plain numbers, so no window is needed.
 */
#include "documents/DocumentListGeometry.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(DocumentListGeometry, RowUnderAPoint)
{
    // Each band is a top and a height. A row's lower edge still belongs to it, so 255 is row 0 and
    // 256 row 1; below the last row, from 976 on, the answer falls back to 0.
    const std::vector<GridRowBand> rows{{0, 255}, {255, 240}, {495, 240}, {735, 240}};
    const struct {
        float y;
        int row;
    } cases[] = {{10, 0}, {255, 0}, {256, 1}, {735, 2}, {736, 3}, {975, 3}, {976, 0}, {5000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GridRowAtY(rows, c.y), c.row) << c.y;
}

// A template grid at (120, 600): 6075 by 3345, columns 2000 and 3705, a 255-twip button.
ListGridGeometry templateGrid(double totalRowsHeight, double rowTop = 480)
{
    ListGridGeometry g;
    g.GridLeft = 120;
    g.GridTop = 600;
    g.GridWidth = 6075;
    g.GridHeight = 3345;
    g.RowInView = true;
    g.RowTop = rowTop;
    g.RowHeight = 240;
    g.FirstColumnInView = true;
    g.Column0Left = 0;
    g.Column0Width = 2000;
    g.Column1Left = 2000;
    g.Column1Width = 3705;
    g.ButtonWidth = 255;
    g.TotalRowsHeight = totalRowsHeight;
    return g;
}

TEST(DocumentListGeometry, BoxesOverTheCellsAndTheButtonClearOfTheScrollBar)
{
    const ListEditorPlacement few = PlaceListEditorsAt(templateGrid(1000));
    EXPECT_TRUE(few.ShowBoxes);
    EXPECT_TRUE(few.ShowButton);
    // The top is 600 + 480. The box is 15 smaller than its cell each way, 2000 - 15 and 240 - 15;
    // the path box gives up the button's width instead, 3705 - 255 = 3450.
    EXPECT_EQ(few.Description, (TwipRect{120, 1080, 1985, 225}));
    EXPECT_EQ(few.Path, (TwipRect{2120, 1080, 3450, 225}));
    // The column's right end (5570) lies left of the grid's edge (5925).
    EXPECT_EQ(few.Button, (TwipRect{5570, 1080, 255, 225}));

    // A wider path column: the edge decides, 220 further left with the scroll bar.
    ListGridGeometry wide = templateGrid(1000);
    wide.Column1Width = 5000;
    EXPECT_EQ(PlaceListEditorsAt(wide).Button.Left, 5925);
    // Rows of 4000 exceed the grid's height of 3345, which brings in the scroll bar.
    wide.TotalRowsHeight = 4000;
    EXPECT_EQ(PlaceListEditorsAt(wide).Button.Left, 5705);
}

TEST(DocumentListGeometry, HiddenOutOfView)
{
    ListGridGeometry g = templateGrid(1000);
    g.RowInView = false;
    const ListEditorPlacement out = PlaceListEditorsAt(g);
    EXPECT_FALSE(out.ShowBoxes);
    EXPECT_FALSE(out.ShowButton);
    g.RowInView = true;
    g.FirstColumnInView = false;
    const ListEditorPlacement scrolled = PlaceListEditorsAt(g);
    // Only the boxes need the first column; the button sits at the second and stays.
    EXPECT_FALSE(scrolled.ShowBoxes);
    EXPECT_TRUE(scrolled.ShowButton);
}

} // namespace
} // namespace qb
