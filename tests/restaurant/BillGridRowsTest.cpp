/*
 * Checks how a bill's groups of order lines become the flat rows of the grid, and how a row number
 * is traced back to its group and line. The look-up tests share one constant list of row kinds and
 * need no bill lines at all, since the kinds alone decide every answer. The text tests build real
 * lines with the fixture's charges and compare the finished rows field by field. Group and line
 * numbers count from 1 while rows count from 0, so 0 as a group number means the header or nothing
 * found.
 */
#include "restaurant/BillGridRows.h"

#include "BillFixture.h"

#include "platform/types/Error.h"
#include "transactions/clsPreparation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using K = BillRowKind;
using test::billLine;
using test::menuCharge;

// Header; coffee open with two lines (the first with a preparation, the second with two); soup
// closed; tea open with one line.
const BillGridRows::Kinds Rows{K::Header, K::Group, K::Line, K::Detail, K::Line, K::Detail,
                               K::Detail, K::Group, K::Group, K::Line};

TEST(BillGridRows, LookUpsOverTheRows)
{
    struct Case {
        int row, group, groupRowAbove;
    };
    // Row 6 is the last detail under coffee and still belongs to group 1, whose own row is 1. The
    // header row answers 0 to both questions.
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{3, 1, 1}, Case{6, 1, 1}, Case{7, 2, 7}, Case{8, 3, 8},
                         Case{9, 3, 8}}) {
        EXPECT_EQ(BillGridRows::GroupOfRow(Rows, c.row), c.group) << c.row;
        EXPECT_EQ(BillGridRows::GroupRowAbove(Rows, c.row), c.groupRowAbove) << c.row;
    }
    struct Group {
        int group, row;
    };
    // Group 4 is one past the three groups and gives 0, the header's row, instead of failing.
    for (const Group g : {Group{0, 0}, Group{1, 1}, Group{2, 7}, Group{3, 8}, Group{4, 0}})
        EXPECT_EQ(BillGridRows::RowOfGroup(Rows, g.group), g.row) << g.group;
    struct Line {
        int groupRow, row, line;
    };
    for (const Line l : {Line{1, 2, 1}, Line{1, 3, 1}, Line{1, 4, 2}, Line{1, 6, 2}, Line{8, 9, 1}})
        EXPECT_EQ(BillGridRows::LineOfRow(Rows, l.groupRow, l.row), l.line) << l.row;
    // The end is exclusive: coffee fills rows 1 to 6 and ends at 7, closed soup ends right after
    // its own row, and the last group ends at the row count, 10.
    EXPECT_EQ(BillGridRows::EndOfGroup(Rows, 1), 7);
    EXPECT_EQ(BillGridRows::EndOfGroup(Rows, 7), 8);
    EXPECT_EQ(BillGridRows::EndOfGroup(Rows, 8), 10);
}

TEST(BillGridRows, RowsASelectionPaints)
{
    struct Case {
        int groupRow, line;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {1, 0, {1}}, {1, 1, {2, 3}}, {1, 2, {4, 5, 6}}, {1, 3, {}}, {7, 0, {7}}, {7, 1, {}}, {8, 1, {9}}, {0, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BillGridRows::SelectionRows(Rows, c.groupRow, c.line), c.rows) << c.groupRow << " " << c.line;
}

TEST(BillGridRows, TextsOfTheRows)
{
    const auto coffee = menuCharge(u"COF"_s, u"Coffee"_s);
    const auto sugar = menuCharge(u"SUG"_s, u"Sugar"_s);
    const auto milk = menuCharge(u"MLK"_s, u"Milk"_s);
    collTransactionLines coffees;
    for (int i = 0; i < 3; ++i)
        coffees.AddLine(billLine(coffee, 1850));
    coffees.Item(1)->Preparations().Add(sugar, 1, Currency::fromInt(-1));
    coffees.Item(2)->setQty(Currency::fromDouble(1.5));
    coffees.Item(2)->setInclAmount(Currency::fromInt(27));
    coffees.Item(2)->Lines().AddLine(billLine(milk, 250));

    const BillRow group = BillGridRows::GroupRow(coffees);
    EXPECT_EQ(group.kind, K::Group);
    EXPECT_EQ(group.mark, u"+"_s);
    EXPECT_EQ(group.markFont, u"Arial"_s);
    EXPECT_EQ(group.description, u"Coffee"_s);
    // The number of lines, not the sum of their quantities, which would be 1 + 1.5 + 1 = 3.5.
    EXPECT_EQ(group.qty, u"3"_s);
    EXPECT_EQ(group.price, u"66.50"_s);   // 18.50 + 27 with its 2.50 of milk + 18.50

    // Under the open group: each line (bold), then its preparations, then its components.
    struct Row {
        K kind;
        QString description, qty, price;
        bool bold;
        int height;
    };
    // The second coffee shows 27.00 without its milk, because the milk has a row of its own here;
    // only the closed group's price adds the two.
    const std::vector<Row> expected{
        {K::Line, u"Coffee"_s, u"1"_s, u"18.50"_s, true, 0},
        {K::Detail, u"[- 1 Sugar]"_s, QString(), QString(), false, 270},
        {K::Line, u"Coffee"_s, u"1.5"_s, u"27.00"_s, true, 0},
        {K::Detail, u"Milk"_s, u"1"_s, u"2.50"_s, false, 270},
        {K::Line, u"Coffee"_s, u"1"_s, u"18.50"_s, true, 0},
    };
    const std::vector<BillRow> open = BillGridRows::OpenRows(coffees);
    // Must stop the test on a mismatch, since the loop indexes the expected rows by the size of
    // the actual ones.
    ASSERT_EQ(open.size(), expected.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(open[i].kind, expected[i].kind);
        EXPECT_EQ(open[i].description, expected[i].description);
        EXPECT_EQ(open[i].qty, expected[i].qty);
        EXPECT_EQ(open[i].price, expected[i].price);
        EXPECT_EQ(open[i].bold, expected[i].bold);
        EXPECT_EQ(open[i].height, expected[i].height);
        EXPECT_TRUE(open[i].mark.isEmpty());
    }
}

TEST(BillGridRows, PreparationsBarGroupsAndErrors)
{
    const auto cheese = menuCharge(u"CHS"_s, u"Extra cheese"_s);
    struct Case {
        std::int32_t op;
        double qty;
        const char* text;
    };
    // The sign from Operator; the quantity without sign, halves to even.
    for (const Case c : {Case{0, 2, "[+ 2 Extra cheese]"}, Case{1, -2, "[- 2 Extra cheese]"},
                         Case{0, 2.5, "[+ 2 Extra cheese]"}, Case{0, 3.5, "[+ 4 Extra cheese]"},
                         Case{0, -1, "[+ 1 Extra cheese]"}}) {
        clsPreparation p;
        p.setRate(cheese);
        p.setOperator(c.op);
        p.setQty(Currency::fromDouble(c.qty));
        EXPECT_EQ(BillGridRows::PreparationText(p), QString::fromLatin1(c.text));
    }

    collTransactionLines beers;
    beers.AddLine(billLine(menuCharge(u"BEER"_s, u"Lager"_s, true), 2200));
    const BillRow bar = BillGridRows::GroupRow(beers);
    EXPECT_EQ(bar.mark, BillGridRows::BarMark());
    EXPECT_EQ(bar.markFont, u"Webdings"_s);
    EXPECT_EQ(bar.markSize, 24);
    EXPECT_NE(bar.mark, BillGridRows::ClosedMark());

    // A line without a charge, a group without lines and a preparation without a charge have
    // nothing to take a description from, so each throws rather than giving a blank row.
    collTransactionLines broken;
    broken.AddLine(std::make_shared<clsTransactionLine>());
    EXPECT_THROW(BillGridRows::GroupRow(broken), Error);
    EXPECT_THROW(BillGridRows::GroupRow(collTransactionLines()), Error);
    EXPECT_THROW(BillGridRows::PreparationText(clsPreparation()), Error);
}

} // namespace
} // namespace qb
