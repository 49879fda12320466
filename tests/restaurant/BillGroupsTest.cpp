#include "restaurant/collGroupTrnLines.h"

#include "BillFixture.h"

#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::billLine;
using test::menuCharge;

// The charge codes of each group's lines, group by group.
QStringList codesOf(const collGroupTrnLines& groups)
{
    QStringList shown;
    for (const TransactionLinesPtr& group : groups) {
        QString codes;
        for (const TransactionLinePtr& line : *group)
            codes += line->Rate()->Code();
        shown << codes;
    }
    return shown;
}

TEST(BillGroups, LinesGroupByChargeInTheOrderChargesArrive)
{
    const auto a = menuCharge(u"A"_s), b = menuCharge(u"B"_s), c = menuCharge(u"C"_s);
    collTransactionLines order;
    for (const auto& charge : {a, b, a, c, b})
        order.AddLine(billLine(charge, 100));
    collGroupTrnLines groups;
    groups.GroupTransactionLines(order);
    EXPECT_EQ(codesOf(groups), (QStringList{u"AA"_s, u"BB"_s, u"C"_s}));
    EXPECT_EQ(groups.Item(1)->Item(2), order.Item(3));
    EXPECT_EQ(groups.GetGroupIndex(u"C"_s), 3);
    // Codes are keys: a code in another case names the same charge.
    EXPECT_EQ(groups.GetGroupIndex(u"b"_s), 2);
    EXPECT_EQ(groups.GetGroup(u"c"_s), groups.Item(3));
    EXPECT_EQ(groups.GetGroupIndex(u"D"_s), 0);
    EXPECT_EQ(groups.GetGroup(u"D"_s), nullptr);
    EXPECT_EQ(groups.GetInclTotal(), Currency::fromInt(5));

    // Twice: every line again, into the same groups.
    groups.GroupTransactionLines(order);
    EXPECT_EQ(codesOf(groups), (QStringList{u"AAAA"_s, u"BBBB"_s, u"CC"_s}));
    groups.GroupTransactionLines(collTransactionLines());
    EXPECT_EQ(groups.Count(), 3);
    // A list grouped into one of its own groups ends.
    groups.GroupTransactionLines(*groups.Item(3));
    EXPECT_EQ(groups.Item(3)->Count(), 4);
}

TEST(BillGroups, AnEmptiedGroupNoLongerMatches)
{
    collGroupTrnLines groups;
    EXPECT_EQ(groups.GetGroupIndex(u"A"_s), 0);
    const auto a = menuCharge(u"A"_s);
    groups.AddTransactionLine(billLine(a, 100));
    groups.Item(1)->Remove(1);
    groups.AddTransactionLine(billLine(a, 100));
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.Item(1)->Count(), 0);
    EXPECT_EQ(groups.GetGroupIndex(u"A"_s), 2);
    EXPECT_TRUE(groups.IsGroupPrinted(1));   // no lines: counts as sent
    groups.Remove(1);
    EXPECT_EQ(groups.GetGroupIndex(u"A"_s), 1);
}

TEST(BillGroups, ItemsPrintedGroupsAndErrors)
{
    const auto soup = menuCharge(u"SOUP"_s);
    collGroupTrnLines groups;
    EXPECT_EQ(groups.Item(0), nullptr);
    groups.AddTransactionLine(billLine(soup, 500, true));
    groups.AddTransactionLine(billLine(soup, 500, true));
    EXPECT_EQ(groups.Item(0), nullptr);
    EXPECT_TRUE(groups.IsGroupPrinted(1));
    groups.AddTransactionLine(billLine(soup, 500, false));
    EXPECT_FALSE(groups.IsGroupPrinted(1));
    EXPECT_THROW(groups.Item(2), Error);
    EXPECT_THROW(groups.IsGroupPrinted(2), Error);
    EXPECT_THROW(groups.Remove(0), Error);

    // Added with Add: taken as it is, in a list of its own.
    auto unsent = std::make_shared<collTransactionLines>();
    groups.Add(unsent);
    EXPECT_EQ(groups.Item(2), unsent);

    auto noCharge = std::make_shared<clsTransactionLine>();
    EXPECT_THROW(groups.AddTransactionLine(noCharge), Error);
    auto broken = std::make_shared<collTransactionLines>();
    broken->AddLine(noCharge);
    groups.Add(broken);
    EXPECT_EQ(groups.GetGroupIndex(u"SOUP"_s), 1);   // found before the search reaches it
    EXPECT_THROW(groups.GetGroupIndex(u"TEA"_s), Error);
}

} // namespace
} // namespace qb
