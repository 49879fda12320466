#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "platform/types/Error.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// 3960 x 1320 twips of buttons (three 1200-twip buttons with 60 padding) above the navigator.
constexpr int Width = 3960 / 15;
constexpr int Height = (1320 + 735) / 15;

struct Shown {
    ctlTSButtonGrid grid;
    std::vector<int> clicks;

    explicit Shown(int items)
    {
        grid.setScrollBars(true);
        for (int i = 0; i < items; ++i)
            grid.AddItem(QStringLiteral("Item %1").arg(i));
        QObject::connect(&grid, &ctlTSButtonGrid::ItemClick, [this](std::int16_t i) { clicks.push_back(i); });
        grid.resize(Width, Height);
        grid.show();
        QApplication::processEvents();
    }
    // The captions of the slots of the page, "_" for a hidden slot.
    QStringList page() const
    {
        QStringList shown;
        for (int s = 0; s < grid.Layout().slotsPerPage; ++s) {
            ctlTSButton* slot = grid.btnTSButton[static_cast<std::size_t>(s)];
            shown << (slot->isHidden() ? QStringLiteral("_") : slot->Caption());
        }
        return shown;
    }
    QString label() const { return grid.lblPages->text(); }
    void press(int slot) { QTest::mouseClick(grid.btnTSButton[static_cast<std::size_t>(slot)]->chkTSButton, Qt::LeftButton); }
};

QStringList items(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* n : names)
        list << QString::fromLatin1(n);
    return list;
}

} // namespace

TEST(TouchButtonGrid, PagesTheItemsAndReportsTheirPositions)
{
    Shown g(7);
    ASSERT_EQ(g.grid.Layout().slotsPerPage, 3);
    EXPECT_EQ(g.label(), QStringLiteral("1 of 3"));
    EXPECT_EQ(g.page(), items({"Item 0", "Item 1", "Item 2"}));
    // Slot 1 stands one cell to the right of slot 0, inside its padding.
    EXPECT_EQ(g.grid.btnTSButton[1]->geometry(), QRect((60 + 1320) / 15, 60 / 15, 80, 80));

    g.grid.setPage(3);
    EXPECT_EQ(g.page(), items({"Item 6", "_", "_"}));
    EXPECT_EQ(g.label(), QStringLiteral("3 of 3"));
    EXPECT_EQ(g.grid.lblScrollProgress->x(), 2 * (g.grid.picScroll->width() / 3));
    g.press(0);
    EXPECT_EQ(g.clicks, std::vector<int>{6});

    for (std::int16_t ignored : {0, 4, -1}) {
        g.grid.setPage(ignored);
        EXPECT_EQ(g.grid.Page(), 3);
    }
    g.grid.btnNext_Click();   // at the end a press does nothing
    EXPECT_EQ(g.grid.Page(), 3);
    QTest::mouseClick(g.grid.btnBack->chkTSButton, Qt::LeftButton);
    EXPECT_EQ(g.grid.Page(), 2);
    EXPECT_EQ(g.page(), items({"Item 3", "Item 4", "Item 5"}));
    g.grid.btnBack_Click();
    g.grid.btnBack_Click();
    EXPECT_EQ(g.grid.Page(), 1);
}

TEST(TouchButtonGrid, AddingToAShownGridAddsAPageInPlace)
{
    Shown g(3);
    EXPECT_EQ(g.label(), QStringLiteral("1 of 1"));
    g.grid.AddItem(QStringLiteral("Item 3"));
    EXPECT_EQ(g.label(), QStringLiteral("1 of 2"));
    EXPECT_EQ(g.grid.Page(), 1);
    EXPECT_EQ(g.page(), items({"Item 0", "Item 1", "Item 2"}));
    EXPECT_FALSE(g.grid.IsVisible(3));
    g.grid.EnsureVisible(3);
    EXPECT_EQ(g.grid.Page(), 2);
    EXPECT_TRUE(g.grid.IsVisible(3));
    EXPECT_EQ(g.page(), items({"Item 3", "_", "_"}));
    g.grid.AddItem(QStringLiteral("Item 4"));   // on the page shown: drawn at once
    EXPECT_EQ(g.page(), items({"Item 3", "Item 4", "_"}));
    g.grid.EnsureVisible(9);                    // outside the list: nothing
    g.grid.EnsureVisible(-1);
    EXPECT_EQ(g.grid.Page(), 2);
    // Three slots made once; a smaller area keeps them.
    EXPECT_EQ(g.grid.btnTSButton.size(), 3u);
    g.grid.resize(Width / 3, Height);
    QApplication::processEvents();
    EXPECT_EQ(g.grid.btnTSButton.size(), 3u);
    EXPECT_EQ(g.grid.Layout().slotsPerPage, 1);
}

TEST(TouchButtonGrid, RemovingMovesTheItemsAndThePage)
{
    {
        Shown g(7);
        g.grid.setPage(3);
        g.grid.Remove(6);   // the only item of the last page, shown
        EXPECT_EQ(g.label(), QStringLiteral("2 of 2"));
        EXPECT_EQ(g.page(), items({"Item 3", "Item 4", "Item 5"}));
    }
    {
        Shown g(7);
        g.grid.setPage(2);
        g.grid.Remove(0);   // an earlier page's item: the page shown redraws, the count shrinks
        EXPECT_EQ(g.label(), QStringLiteral("2 of 2"));
        EXPECT_EQ(g.page(), items({"Item 4", "Item 5", "Item 6"}));
        for (std::int16_t i = 0; i < g.grid.Count(); ++i)
            EXPECT_EQ(g.grid.Item(i)->Index(), i);
        g.grid.Remove(5);   // a later item of the page shown
        EXPECT_EQ(g.page(), items({"Item 4", "Item 5", "_"}));
    }
    {
        Shown g(7);
        g.grid.Remove(6);   // a later page's item: only the navigator follows
        EXPECT_EQ(g.label(), QStringLiteral("1 of 2"));
        EXPECT_EQ(g.page(), items({"Item 0", "Item 1", "Item 2"}));
        g.grid.Remove(6);   // outside the list: nothing
        g.grid.Remove(-1);
        EXPECT_EQ(g.grid.Count(), 6);
    }
}

TEST(TouchButtonGrid, ChangedItemsRedrawWhenShown)
{
    Shown g(5);
    g.grid.Item(4)->setCaption(QStringLiteral("Soup"));   // on page 2: nothing drawn now
    EXPECT_EQ(g.page(), items({"Item 0", "Item 1", "Item 2"}));
    g.grid.Item(1)->setVisible(false);                    // a gap; the others keep their places
    g.grid.Item(2)->setEnabled(false);
    EXPECT_EQ(g.page(), items({"Item 0", "_", "Item 2"}));
    EXPECT_FALSE(g.grid.btnTSButton[2]->Enabled());
    g.grid.Item(0)->setBackColor(0x8EDB8E);
    EXPECT_EQ(g.grid.btnTSButton[0]->BackColor(), 0x8EDB8E);
    g.grid.setPage(2);
    EXPECT_EQ(g.page(), items({"Item 3", "Soup", "_"}));
    g.press(1);
    EXPECT_EQ(g.clicks, std::vector<int>{4});
}

TEST(TouchButtonGrid, ClearItemsAndBounds)
{
    Shown g(7);
    g.grid.setPage(3);
    ButtonPtr kept = g.grid.Item(6);
    EXPECT_THROW(g.grid.Item(7), Error);
    g.grid.Clear();
    EXPECT_EQ(g.label(), QStringLiteral("1 of 1"));
    EXPECT_EQ(g.grid.Page(), 1);
    EXPECT_EQ(g.page(), items({"_", "_", "_"}));
    EXPECT_EQ(g.grid.Item(0), nullptr);
    EXPECT_THROW(g.grid.Item(1), Error);
    kept->setCaption(QStringLiteral("gone"));   // an item cleared away redraws nothing
    EXPECT_EQ(g.page(), items({"_", "_", "_"}));

    // Added before the grid is shown: stored, and shown by the first layout.
    ctlTSButtonGrid hidden;
    auto item = std::make_shared<clsButton>();
    item->setCaption(QStringLiteral("Table 1"));
    hidden.AddButton(item);
    EXPECT_EQ(item->Index(), 0);
    EXPECT_EQ(hidden.Count(), 1);
}

TEST(TouchButtonGrid, ScrollBarsAndSizesWhileShown)
{
    Shown g(4);
    EXPECT_TRUE(g.grid.picNavigator->isVisible());
    EXPECT_EQ(g.grid.picTSButtons->height(), 1320 / 15);
    g.grid.setScrollBars(false);
    EXPECT_EQ(g.grid.picTSButtons->height(), Height);
    EXPECT_FALSE(g.grid.picNavigator->isVisible());
    g.grid.setScrollBars(true);
    EXPECT_TRUE(g.grid.picNavigator->isVisible());

    // A cell of no size: one page, no button, no failure.
    g.grid.setPadding(0);
    g.grid.setItemWidth(0);
    EXPECT_EQ(g.grid.Layout().slotsPerPage, 0);
    EXPECT_EQ(g.label(), QStringLiteral("1 of 1"));
    for (ctlTSButton* slot : g.grid.btnTSButton)
        EXPECT_TRUE(slot->isHidden());
    g.grid.setItemWidth(600);   // six narrow buttons across, one row down
    EXPECT_EQ(g.grid.Layout().columns, 6);
    EXPECT_EQ(g.page(), items({"Item 0", "Item 1", "Item 2", "Item 3", "_", "_"}));
}

TEST(TouchButtonGrid, ItemsOutliveTheirGrid)
{
    ButtonPtr item;
    {
        Shown g(2);
        item = g.grid.Item(1);
    }
    item->setCaption(QStringLiteral("still here"));
    EXPECT_EQ(item->Caption(), QStringLiteral("still here"));
}
