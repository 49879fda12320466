// The order window's line buttons and line scroll indicator.

#include "restaurant/RestaurantOrder.h"
#include "restaurant/TouchColours.h"

#include <gtest/gtest.h>

namespace qb::test {
namespace {

TEST(RestaurantOrderTest, LineButtonsFollowSelectionModeAndNoChargeOption)
{
    RestaurantOrder order;
    auto s = order.RefreshLineButtons(1, 0, false);
    EXPECT_EQ(s.Delete, true);
    EXPECT_EQ(s.PrintGroup, true);
    EXPECT_EQ(s.NoCharge, false);
    EXPECT_EQ(s.NoChargeAll, false);
    EXPECT_EQ(s.BrowseComponent, false); // a group without a selected line
    s = order.RefreshLineButtons(1, 2, true);
    EXPECT_EQ(s.NoCharge, true);
    EXPECT_FALSE(s.NoChargeAll.has_value());
    EXPECT_EQ(s.BrowseComponent, true);
    EXPECT_EQ(s.BrowseComponentColour, touch::LightGreen);
    s = order.RefreshLineButtons(0, 0, true);
    EXPECT_EQ(s.Delete, false);
    EXPECT_EQ(s.NoCharge, false);
    EXPECT_EQ(s.PrintGroup, false);
    order.EntryMode = 1;
    s = order.RefreshLineButtons(1, 1, true);
    EXPECT_EQ(s.Delete, false);
    EXPECT_EQ(s.NoCharge, false);
    EXPECT_FALSE(s.PrintGroup.has_value());
    order.SelectedPreparation = 2;
    EXPECT_EQ(order.RefreshLineButtons(1, 1, true).Delete, true);
}

TEST(RestaurantOrderTest, ScrollIndicatorShowsTheLineAmongItsGroup)
{
    struct Case {
        double width;
        int lines;
        int selected;
        int left;
        int barWidth;
        const char* caption;
    };
    const Case cases[] = {
        {300.4, 3, 2, 100, 100, "2 of 3"},
        {100, 3, 3, 66, 33, "3 of 3"},
        {300, 0, 0, 0, 0, "0 of 0"}, // a group without lines
        {300, 3, 0, 0, 0, "0 of 0"}, // no line selected
    };
    for (const auto& c : cases) {
        const auto s = RestaurantOrder::RefreshScrollIndicator(c.width, c.lines, c.selected);
        EXPECT_EQ(s.Left, c.left) << c.caption;
        EXPECT_EQ(s.Width, c.barWidth) << c.caption;
        EXPECT_EQ(s.Caption, QString::fromLatin1(c.caption));
    }
}

} // namespace
} // namespace qb::test
