/*
 * Checks the arithmetic that places equal buttons on pages and splits off a navigator bar. compute
 * turns an area and an item size into columns, rows and margins, and the object it returns then
 * maps slots to positions and items to pages. segmentWidth and sections are static and need no
 * computed grid.
 */
#include "controls/ButtonGridLayout.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(ButtonGridLayout, CellsMarginsAndSlots)
{
    struct Case {
        int width, height, itemWidth, itemHeight, padding;
        int columns, rows, marginX, marginY;
        int slot1Left, slot1Top;   // of slot 1 (or of slot 0 when it is the only one)
    };
    // A cell is the item plus padding on both sides, here 1200 + 2 * 60 = 1320. A width of 4000
    // holds 3 cells and leaves 40, so marginX is 20; slot 0 starts at 20 + 60 = 80 and slot 1 one
    // cell further, at 1400.
    const Case cases[] = {
        {4000, 2600, 1200, 1200, 60, 3, 1, 20, 640, 1400, 700},
        {2640, 2640, 1200, 1200, 60, 2, 2, 0, 0, 1380, 60},
        {1320, 1320, 1200, 1200, 60, 1, 1, 0, 0, 60, 60},
        {1319, 4000, 1200, 1200, 60, 0, 3, 659, 20, 0, 0},   // narrower than a cell: no slot
        {4000, 2600, 0, 0, 0, 0, 0, 0, 0, 0, 0},             // a cell of size 0: no slot, no division
        {4000, 2600, 1000, 500, 0, 4, 5, 0, 50, 1000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " items " << c.itemWidth);
        const auto g = ButtonGridLayout::compute(c.width, c.height, c.itemWidth, c.itemHeight, c.padding);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(g.slotsPerPage, c.columns * c.rows);
        // A grid without slots still reports one page but finds no item on it. The margins and
        // positions in such a table row are not compared.
        if (g.slotsPerPage == 0) {
            EXPECT_EQ(g.pageCount(7), 1);
            EXPECT_EQ(g.pageOfItem(0, 7), -1);
            continue;
        }
        EXPECT_EQ(g.marginX, c.marginX);
        EXPECT_EQ(g.marginY, c.marginY);
        const int slot = g.slotsPerPage > 1 ? 1 : 0;
        EXPECT_EQ(g.slotLeft(slot), c.slot1Left);
        EXPECT_EQ(g.slotTop(slot), c.slot1Top);
    }
    const auto g = ButtonGridLayout::compute(4000, 2600, 1200, 1200, 60);
    EXPECT_EQ(g.slotLeft(0), 80);
    EXPECT_EQ(g.slotTop(0), 700);
}

TEST(ButtonGridLayout, PagesItemsAndSegments)
{
    const auto g = ButtonGridLayout::compute(3960, 1320, 1200, 1200, 60);   // 3 slots a page
    ASSERT_EQ(g.slotsPerPage, 3);
    struct Case {
        int count, pages;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{7, 3}, Case{9, 3}})
        EXPECT_EQ(g.pageCount(c.count), c.pages) << c.count;
    // Pages, slots and items count from 0: page 2 of 3 slots starts at item 2 * 3 + 0 = 6. With 7
    // items, 6 is the last valid index, so 7 gives -1.
    EXPECT_EQ(g.itemOfSlot(2, 0), 6);
    EXPECT_EQ(g.pageOfItem(6, 7), 2);
    EXPECT_EQ(g.pageOfItem(7, 7), -1);
    EXPECT_EQ(g.pageOfItem(-1, 7), -1);
    EXPECT_EQ(ButtonGridLayout::segmentWidth(3000, 3), 1000);
    EXPECT_EQ(ButtonGridLayout::segmentWidth(3001, 2), 1500);
}

TEST(ButtonGridLayout, SectionsWithAndWithoutTheNavigator)
{
    // The navigator takes 735 off the height, 3000 - 735 = 2265, and a button of 735 at either end
    // leaves 6000 - 1470 = 4530 for the strip. In the small area below, 500 - 735 and 1000 - 1470
    // turn into 235 and 470.
    const auto on = ButtonGridLayout::sections(6000, 3000, true, 735, 735, 735);
    EXPECT_EQ(on.areaHeight, 2265);
    EXPECT_EQ(on.navigatorTop, 2265);
    EXPECT_EQ(on.stripWidth, 4530);
    EXPECT_EQ(on.nextLeft, 5265);
    EXPECT_EQ(ButtonGridLayout::sections(6000, 3000, false, 735, 735, 735).areaHeight, 3000);
    // Lower than the navigator: the magnitude, never negative.
    EXPECT_EQ(ButtonGridLayout::sections(1000, 500, true, 735, 735, 735).areaHeight, 235);
    EXPECT_EQ(ButtonGridLayout::sections(1000, 500, true, 735, 735, 735).stripWidth, 470);
}
