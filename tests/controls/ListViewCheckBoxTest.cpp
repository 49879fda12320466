/*
 * Checks that turning check boxes on reaches rows added before it as well as after it, and that a
 * tick set in code stays silent while a user's raises ItemCheck.
 */
#include "controls/ListView.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(ListViewCheckBoxTest, RowsGetCheckBoxesAndOnlyTheUsersTickRaisesItemCheck)
{
    ListView list;
    list.AddColumnHeader(u"New"_s, 800);
    ListItem* before = list.AddListItem(u"1"_s);
    EXPECT_FALSE(before->flags() & Qt::ItemIsUserCheckable);
    list.setCheckBoxes(true);
    ListItem* after = list.AddListItem(u"2"_s);
    for (ListItem* row : {before, after}) {
        EXPECT_TRUE(row->flags() & Qt::ItemIsUserCheckable);
        EXPECT_FALSE(row->Checked());
    }

    std::vector<int> checked;
    QObject::connect(&list, &ListView::ItemCheck, &list, [&](ListItem* row) { checked.push_back(row->Index()); });
    after->setChecked(true);
    EXPECT_TRUE(after->Checked());
    EXPECT_TRUE(checked.empty());

    // The view's own click sets the check state, as a person's tick does.
    before->setCheckState(0, Qt::Checked);
    before->setCheckState(0, Qt::Checked);
    before->setCheckState(0, Qt::Unchecked);
    // Repeating the same state raises nothing, so one tick and one untick leave two entries. Both
    // are 1 because row indexes start at 1.
    EXPECT_EQ(checked, (std::vector<int>{1, 1}));
    EXPECT_FALSE(before->Checked());
}

} // namespace
} // namespace qb
