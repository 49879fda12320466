#include "contracts/KitLineBuffer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

KitLineBuffer buffer(int lines, const QString& type = u"Serial"_s)
{
    KitLineBuffer b;
    for (int i = 0; i < lines; ++i) {
        KitLine l;
        l.ItemCode = u"I%1"_s.arg(i);
        l.ItemType = type;
        b.Append(l);
    }
    return b;
}

struct PagingCase {
    int lines;
    KitPage first;
    std::optional<KitPage> next;   // from the first page
    std::optional<KitPage> nextAgain;
    std::optional<KitPage> last;
};

TEST(KitLineBufferTest, PagesRunElevenLinesAPage)
{
    const PagingCase cases[] = {
        {11, {0, 10}, KitPage{0, 10}, KitPage{0, 10}, std::nullopt},
        {12, {0, 10}, KitPage{11, 11}, std::nullopt, KitPage{11, 11}},   // a page not full has no Next
        {22, {0, 10}, KitPage{11, 21}, KitPage{11, 21}, KitPage{11, 21}},
        {23, {0, 10}, KitPage{11, 21}, KitPage{22, 22}, KitPage{22, 22}},
        {3, {0, 2}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.lines);
        const KitLineBuffer b = buffer(c.lines);
        const KitPage first = b.Shown(0, 0);
        EXPECT_EQ(first, c.first);
        const auto row10 = [](const KitPage& p) {
            return p.Last - p.First == KitPageRows - 1 ? std::optional<int>(p.Last) : std::nullopt;
        };
        const std::optional<KitPage> next = b.NextPage(first.First, row10(first));
        EXPECT_EQ(next, c.next);
        if (next) {
            EXPECT_EQ(b.NextPage(next->First, row10(*next)), c.nextAgain);
        }
        EXPECT_EQ(b.LastPage(), c.last);
        // Previous on the first page shows the first page again.
        EXPECT_EQ(b.PreviousPage(0), first);
        if (next) {
            EXPECT_EQ(b.PreviousPage(next->First), first);
        }
    }
    // An empty list pages nowhere.
    const KitLineBuffer empty;
    EXPECT_FALSE(empty.FirstPage(std::nullopt));
    EXPECT_FALSE(empty.NextPage(std::nullopt, std::nullopt));
    EXPECT_FALSE(empty.LastPage());
}

TEST(KitLineBufferTest, OnlyABulkLineKeepsATypedQuantity)
{
    KitLineBuffer b = buffer(1, u"Non-Serial"_s);
    KitLine serial;
    serial.ItemCode = u"S1"_s;
    serial.ItemType = u"Serial"_s;
    serial.Qty = Currency::fromInt(1);
    b.Append(serial);

    EXPECT_TRUE(b.TypeQuantity(0, u"2.5"_s));
    EXPECT_EQ(b.at(0).Qty, Currency::parse(u"2.5").value());
    EXPECT_TRUE(b.Changed);

    QString reset;
    EXPECT_TRUE(b.TypeQuantity(1, u"4"_s, &reset));
    EXPECT_EQ(reset, u"1"_s);
    EXPECT_EQ(b.at(1).Qty, Currency::fromInt(1));

    // An emptied box or a word is refused and the line keeps its quantity.
    for (const QString& text : {QString(), u"abc"_s}) {
        EXPECT_FALSE(b.TypeQuantity(0, text));
        EXPECT_EQ(b.at(0).Qty, Currency::parse(u"2.5").value());
    }
}

TEST(KitLineBufferTest, PickedItemsAreAddedInTheirOrderAndReplaceCarriesTheQuotationLine)
{
    const auto facts = [](const QString& code) {
        return KitItemFacts{u"Item "_s + code, 5, code.startsWith(u'B') ? u"Non-Serial"_s : u"Serial"_s,
                            Currency::fromInt(7)};
    };
    KitLineBuffer b;
    KitLineBuffer::Picked picked = b.AddPicked({u"S2"_s, u"B1"_s, u"ZGR00001"_s}, facts, std::nullopt, false);
    EXPECT_EQ(picked.Existing, QStringList{u"ZGR00001"_s});
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b.at(0).ItemCode, u"S2"_s);
    EXPECT_EQ(b.at(0).Qty, Currency::fromInt(1));
    EXPECT_EQ(b.at(1).ItemCode, u"B1"_s);
    EXPECT_EQ(b.at(1).Nbr, 1);
    EXPECT_EQ(b.at(1).Qty, Currency());   // a bulk item added takes no quantity
    EXPECT_EQ(b.at(1).QtyInStock, Currency::fromInt(7));

    // A live line's item is refused; a removed line's item may be taken again.
    picked = b.AddPicked({u"S2"_s}, facts, std::nullopt, false);
    EXPECT_EQ(picked.Existing, QStringList{u"S2"_s});
    b.at(0).Removed = true;
    picked = b.AddPicked({u"S2"_s}, facts, std::nullopt, false);
    EXPECT_TRUE(picked.Existing.isEmpty());
    EXPECT_EQ(b.Count(), 3);
    EXPECT_FALSE(b.IsKitLineItem(u"s2"_s));   // case counts
    EXPECT_TRUE(b.IsKitLineItem(u"S2"_s));

    // Replacing a quotation's bulk line: the new bulk line takes its quantity and price.
    b.at(1).Qty = Currency::fromInt(4);
    b.at(1).QuotationPrice = Currency::fromInt(90);
    b.at(1).Allocate = true;
    picked = b.AddPicked({u"B2"_s}, facts, 1, true);
    EXPECT_TRUE(picked.Added);
    EXPECT_TRUE(b.at(1).Removed);
    EXPECT_FALSE(b.at(1).Allocate);
    EXPECT_EQ(b.at(3).Qty, Currency::fromInt(4));
    EXPECT_EQ(b.at(3).QuotationPrice, Currency::fromInt(90));
    // Outside quotation mode the price is not carried; a serial item takes quantity 1.
    picked = b.AddPicked({u"S9"_s}, facts, 3, false);
    EXPECT_EQ(b.at(4).Qty, Currency::fromInt(1));
    EXPECT_EQ(b.at(4).QuotationPrice, Currency());

    // A replace that adds nothing leaves the line live.
    picked = b.AddPicked({u"S9"_s}, facts, 4, true);
    EXPECT_FALSE(picked.Added);
    EXPECT_FALSE(b.at(4).Removed);
}

} // namespace
} // namespace qb
