/*
 * Splits a control into button area and navigator strip, then fits equal cells into an area. The
 * struct that compute returns carries the counts and margins that the page and slot queries work
 * from, so it must be filled first. Division is in whole numbers, so space too small for another
 * cell becomes margin.
 */
#include "controls/ButtonGridLayout.h"

#include <cstdlib>

namespace qb {

ButtonGridLayout::Sections ButtonGridLayout::sections(int innerWidth, int innerHeight, bool scrollBars, int backWidth,
                                                      int backHeight, int nextWidth)
{
    Sections s;
    if (!scrollBars) {
        s.areaHeight = innerHeight;
        s.navigatorTop = innerHeight;
    } else {
        // A control lower than the navigator still gets an area, of the shortfall's size.
        s.areaHeight = std::abs(innerHeight - backHeight);
        s.navigatorTop = s.areaHeight;
    }
    s.stripWidth = std::abs(innerWidth - backWidth - nextWidth);
    s.nextLeft = innerWidth - nextWidth;
    return s;
}

ButtonGridLayout ButtonGridLayout::compute(int areaWidth, int areaHeight, int itemWidth, int itemHeight, int padding)
{
    ButtonGridLayout g;
    g.itemWidth = itemWidth;
    g.itemHeight = itemHeight;
    g.padding = padding;
    g.cellWidth = itemWidth + 2 * padding;
    g.cellHeight = itemHeight + 2 * padding;
    // Guards the divisions below; returning here leaves columns and slotsPerPage at 0, which the
    // queries test before dividing.
    if (g.cellWidth <= 0 || g.cellHeight <= 0 || areaWidth < 0 || areaHeight < 0)
        return g;
    g.columns = areaWidth / g.cellWidth;
    g.rows = areaHeight / g.cellHeight;
    g.slotsPerPage = g.columns * g.rows;
    // Half the leftover goes on each side: width 1000 with cells of 300 gives 3 columns and a
    // margin of 50.
    g.marginX = (areaWidth % g.cellWidth) / 2;
    g.marginY = (areaHeight % g.cellHeight) / 2;
    return g;
}

int ButtonGridLayout::pageCount(int count) const
{
    if (count <= 0 || slotsPerPage <= 0)
        return 1;
    // Rounds up: with 12 slots, 12 items need 1 page and 13 need 2.
    return (count - 1) / slotsPerPage + 1;
}

int ButtonGridLayout::pageOfItem(int index, int count) const
{
    if (index < 0 || index >= count || slotsPerPage <= 0)
        return -1;
    return index / slotsPerPage;
}

int ButtonGridLayout::slotLeft(int slot) const
{
    return columns > 0 ? marginX + padding + (slot % columns) * cellWidth : 0;
}

int ButtonGridLayout::slotTop(int slot) const
{
    return columns > 0 ? marginY + padding + (slot / columns) * cellHeight : 0;
}

int ButtonGridLayout::segmentWidth(int stripWidth, int pageCount) { return pageCount > 0 ? stripWidth / pageCount : 0; }

} // namespace qb
