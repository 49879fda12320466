/*
 * Checks sorting a list column by number, date or text, and the sort built into ListView.
 * SortListViewColumn takes the column counted from 1, a direction (0 rising, 1 falling) and a
 * kind, and returns false when the sort fails. Most tests use a list whose first column records
 * the order of adding, so a moved row can be recognised.
 */
#include "controls/ListView.h"
#include "controls/modShortlvw.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace qb;

namespace {

// A list of three columns; the cells of column 2 (sub-item 1) are given, the row texts number
// the rows in the order added.
struct List {
    ListView list;

    explicit List(const QStringList& cells)
    {
        list.AddColumnHeader(QStringLiteral("Row"), 1000);
        list.AddColumnHeader(QStringLiteral("Value"), 1500, ListView::ColumnRight);
        list.AddColumnHeader(QStringLiteral("Other"), 1500);
        int n = 0;
        for (const QString& cell : cells) {
            ListItem* item = list.AddListItem(QStringLiteral("r%1").arg(++n));
            item->setSubItems(1, cell);
            item->setSubItems(2, QStringLiteral("x"));
        }
    }
    QStringList column(int k) const
    {
        QStringList texts;
        for (int i = 1; i <= list.ListItemCount(); ++i)
            texts << list.ListItems(i)->SubItems(k);
        return texts;
    }
};

} // namespace

TEST(SortListView, NumbersSortByValueAndKeepTheirTexts)
{
    List l({"100", "5", "12.50", "", "0", "-3.25"});
    EXPECT_TRUE(SortListViewColumn(l.list, 2, 0, sortkind::Number));
    EXPECT_EQ(l.column(1), (QStringList{"-3.25", "", "0", "5", "12.50", "100"}));
    // r2 was added with the 5, so the whole row moved and not just the sorted cell.
    EXPECT_EQ(l.list.ListItems(4)->Text(), QStringLiteral("r2"));
    EXPECT_TRUE(l.list.Sorted());
    // The sort key counts from 0, so column 2 of the call is key 1, the same number as its
    // sub-item.
    EXPECT_EQ(l.list.SortKey(), 1);

    EXPECT_TRUE(SortListViewColumn(l.list, 2, 1, sortkind::Number));
    // The blank cell stays just ahead of 0 in both directions. It counts as equal to 0 and ties
    // aren't reversed; ranked below 0, it would come after it here.
    EXPECT_EQ(l.column(1), (QStringList{"100", "12.50", "5", "", "0", "-3.25"}));
    // Any other direction keeps the current one.
    EXPECT_TRUE(SortListViewColumn(l.list, 2, 2, sortkind::Number));
    EXPECT_EQ(l.list.SortOrder(), ListView::SortDescending);
    EXPECT_EQ(l.column(1).first(), QStringLiteral("100"));
}

TEST(SortListView, DatesSortByDateAndTimeAndKeepTheirTexts)
{
    List l({"2024/03/05 14:30:00", "not a date", "2024/03/05 09:15:00", "2023/12/31 08:00:00"});
    // Chooses the 09:15 row, which ends up second: the two rows of 5 March differ by time alone,
    // and the text that is no date goes last.
    l.list.setSelectedItem(l.list.ListItems(3));
    EXPECT_TRUE(SortListViewColumn(l.list, 2, 0, sortkind::DateTime));
    EXPECT_EQ(l.column(1),
              (QStringList{"2023/12/31 08:00:00", "2024/03/05 09:15:00", "2024/03/05 14:30:00", "not a date"}));
    // The chosen row moved with its place and stays chosen.
    EXPECT_EQ(l.list.SelectedItem(), l.list.ListItems(2));
    EXPECT_TRUE(l.list.ListItems(2)->isSelected());
}

TEST(SortListView, TextUsesTheListsOwnSortAndLeavesTheCells)
{
    List l({"pear", "Apple", "banana"});
    EXPECT_TRUE(SortListViewColumn(l.list, 2, 0, sortkind::Text));
    EXPECT_EQ(l.column(1), (QStringList{"Apple", "banana", "pear"}));
    EXPECT_TRUE(SortListViewColumn(l.list, 1, 1, sortkind::Text));
    // Falling by row text gives r3, r2, r1.
    EXPECT_EQ(l.list.ListItems(1)->Text(), QStringLiteral("r3"));
    // Another kind changes nothing.
    EXPECT_TRUE(SortListViewColumn(l.list, 2, 0, 3));
    // Had kind 3 sorted column 2, Apple would lead and the first row would be r2.
    EXPECT_EQ(l.list.ListItems(1)->Text(), QStringLiteral("r3"));
}

TEST(SortListView, ANumberColumnWithTextReportsTheError)
{
    List l({"10", "abc"});
    // Scripted before the call, since the message appears during the sort. It carries the error
    // number, a tab and the description.
    test::prompts().expectMsgBox(ui::TextMatch::exact(QStringLiteral("ERROR IN SORT ROUTINE:\r\n13\tType mismatch")))
        .answer(ui::vbOK)
        .withTitle(ui::TextMatch::exact(QStringLiteral("Quellbay")));
    EXPECT_FALSE(SortListViewColumn(l.list, 2, 0, sortkind::Number));
    // A failed sort must leave repainting on, or the list would stay frozen on screen, and must
    // leave the cells as they were.
    EXPECT_TRUE(l.list.updatesEnabled());
    EXPECT_EQ(l.column(1), (QStringList{"10", "abc"}));
}

TEST(ListView, AddedRowsTakeTheirPlaceWhileSortingIsOn)
{
    ListView list;
    list.AddColumnHeader(QStringLiteral("Code"), 1500);
    EXPECT_EQ(list.ColumnHeaderWidth(1), 1500.0f);
    // Turned on while the list is empty, so every row is placed as it is added. The result a, B,
    // m, z ignores case; by character code B would come first.
    list.setSorted(true);
    for (const char* code : {"m", "B", "z", "a"})
        list.AddListItem(QString::fromLatin1(code));
    QStringList order;
    for (int i = 1; i <= list.ListItemCount(); ++i)
        order << list.ListItems(i)->Text();
    EXPECT_EQ(order, (QStringList{"a", "B", "m", "z"}));
    // Changing the direction sorts again at once, and Index follows a row's new place.
    list.setSortOrder(ListView::SortDescending);
    EXPECT_EQ(list.ListItems(1)->Text(), QStringLiteral("z"));
    EXPECT_EQ(list.ListItems(4)->Index(), 4);
    EXPECT_EQ(list.SelectedItem(), nullptr);
}

TEST(SortListView, APlainTreeSortsByValueToo)
{
    QTreeWidget tree;
    tree.setColumnCount(2);
    // Starts with sorting on to show that the call turns it off. The tree's own sort goes by text
    // and would put the values back as 100, 12.5, 5.
    tree.setSortingEnabled(true);
    for (const char* value : {"100", "5", "12.5"}) {
        // Giving the tree as parent adds the item as a top-level row and makes the tree its owner.
        auto* item = new QTreeWidgetItem(&tree);
        item->setText(1, QString::fromLatin1(value));
    }
    EXPECT_TRUE(SortListViewColumn(tree, 2, 0, sortkind::Number));
    EXPECT_EQ(tree.topLevelItem(0)->text(1), QStringLiteral("5"));
    EXPECT_EQ(tree.topLevelItem(1)->text(1), QStringLiteral("12.5"));
    EXPECT_FALSE(tree.isSortingEnabled());
    EXPECT_EQ(tree.topLevelItem(2)->text(1), QStringLiteral("100"));
}
