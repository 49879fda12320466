#include "controls/TabbedDialog.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(TabbedDialog, HiddenTabsKeepTheirIndexesAndAChangeCanBeRefused)
{
    TabbedDialog tabs;
    for (const char* caption : {"General", "Details", "Financial", "Kit Items"})
        tabs.AddTab(QString::fromLatin1(caption));
    EXPECT_EQ(tabs.TabsPerRow(), 4);
    tabs.HideTab(1);
    EXPECT_EQ(tabs.TabsPerRow(), 3);
    EXPECT_FALSE(tabs.TabVisible(1));
    EXPECT_EQ(tabs.TabCaption(3), QStringLiteral("Kit Items"));

    int clicks = 0;
    int previous = -1;
    tabs.onClick = [&](int before) {
        ++clicks;
        previous = before;
    };
    tabs.setTab(3);
    EXPECT_EQ(tabs.Tab(), 3);
    EXPECT_EQ(previous, 0);

    tabs.onBeforeClick = [](int newTab, bool& cancel) { cancel = newTab == 2; };
    tabs.setTab(2);
    EXPECT_EQ(tabs.Tab(), 3);
    EXPECT_EQ(clicks, 1);
}
