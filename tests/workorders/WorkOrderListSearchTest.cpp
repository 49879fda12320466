#include "workorders/WorkOrderListSearch.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(WorkOrderListSearch, TheRowMatchingMostLeadingCharactersWinsTheEarlierOnATie)
{
    // The numbers as the list's text sort leaves them.
    const QStringList numbers{u"1"_s, u"10"_s, u"100"_s, u"2"_s};
    const QStringList names{u"Brake pads"_s, u"brake disc"_s, u"Battery"_s, u""_s, u"Axle"_s};
    const struct {
        const QStringList* rows;
        const char* text;
        int row;
    } cases[] = {
        {&numbers, "10", 1},      // 100 matches as many characters but comes later
        {&numbers, "100", 2},
        {&numbers, "1", 0},
        {&numbers, "2", 3},
        {&numbers, "25", 3},      // stops at the first difference
        {&numbers, "3", -1},      // no row starts with it: the selection stays
        {&numbers, "   ", -1},    // spaces only
        {&numbers, "", -1},
        {&numbers, " 10 ", 1},    // trimmed
        {&names, "BRAKE D", 1},   // compared in capitals
        {&names, "bat", 2},
        {&names, "bx", 0},        // a first character alone makes a candidate
        {&names, "x", -1},
        {&names, "a", 4},         // the empty row is never a candidate
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkOrderSearchRow(*c.rows, QString::fromUtf8(c.text)), c.row) << c.text;
}

TEST(WorkOrderListSearch, HeaderClicksSortAscendingFirstThenAlternateAndNumbersByValue)
{
    ColumnHeaderSort sort(8, {1});
    const struct {
        int column;
        std::int32_t direction;
        std::int32_t kind;
    } clicks[] = {
        {1, 0, 1}, {1, 1, 1}, {1, 0, 1},   // the number column alternates
        {4, 0, 0}, {4, 1, 0},              // a text column
        {1, 0, 1},                         // coming back starts ascending again
    };
    for (const auto& c : clicks) {
        const ColumnSort s = sort.Click(c.column);
        EXPECT_EQ(s.column, c.column);
        EXPECT_EQ(s.direction, c.direction) << c.column;
        EXPECT_EQ(s.kind, c.kind) << c.column;
        EXPECT_EQ(s.searchColumn, c.column - 1);
    }
    EXPECT_EQ(sort.Picture(1), u"Down"_s);
    EXPECT_TRUE(sort.Picture(4).isEmpty()) << "another column's picture is cleared";
    sort.Click(1);
    EXPECT_EQ(sort.Picture(1), u"Up"_s);
}

} // namespace
} // namespace qb
