#pragma once
// The arithmetic of the touch button grid, in twips and without widgets: how many buttons fit
// across and down, where the block of buttons stands centred in the button area, how many pages
// the items take, which item a slot shows and where the navigator's progress segment lies.

#include <cstdint>

namespace qb {

struct ButtonGridLayout {
    // The button area and the navigator strip for a control of that inner size.
    struct Sections {
        int areaHeight = 0;       // height of the button area
        int navigatorTop = 0;     // top of the navigator strip (directly below the area)
        int stripWidth = 0;       // width of the progress strip between the two navigator buttons
        int nextLeft = 0;         // left of the forward button
    };
    static Sections sections(int innerWidth, int innerHeight, bool scrollBars, int backWidth, int backHeight,
                             int nextWidth);

    // The cells of a button area of that size; a cell of width or height 0 gives no slot.
    static ButtonGridLayout compute(int areaWidth, int areaHeight, int itemWidth, int itemHeight, int padding);

    // 1 with no items or no slots, else the pages that count items fill.
    int pageCount(int count) const;
    // The page (0-based) that holds item i; -1 when i is not below count or there are no slots.
    int pageOfItem(int index, int count) const;
    // The position in the list of the item that slot s shows on a 0-based page.
    int itemOfSlot(int page, int slot) const { return page * slotsPerPage + slot; }
    // Left and top of slot t.
    int slotLeft(int slot) const;
    int slotTop(int slot) const;
    // Width of one page's segment of a progress strip of that width.
    static int segmentWidth(int stripWidth, int pageCount);

    int itemWidth = 0;
    int itemHeight = 0;
    int padding = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 0;
    int rows = 0;
    int slotsPerPage = 0;
    int marginX = 0;
    int marginY = 0;
};

} // namespace qb
