/*
 * Checks which rows a candidate list offers for an item, how an item code splits into two numbers,
 * and when work goes on after a fill. The functions are called directly on values built in the
 * tests. Row kinds are folded into a short string, so one comparison covers both content and
 * order.
 */
#include "contracts/ConfirmItem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(ConfirmItemTest, CandidatesAreOnHandOrOnQuoteByTheirKind)
{
    const std::vector<ItemQuoteLine> quotes = {{u"7"_s, u"01/05/2024"_s, u"31/05/2024"_s, u"1"_s},
                                               {u"8"_s, u"01/09/2024"_s, u"30/09/2024"_s, u"2"_s}};
    struct Case {
        bool nonSerial;
        bool quoted;
        bool onHand, onQuote;
        const char* rows;  // h on hand, q on quote
    };
    // With nonSerial off, quotes replace the on-hand row, so turning onQuote off leaves nothing
    // even though onHand is on. With nonSerial on, the on-hand row comes before the quotes.
    for (const Case& c : {Case{false, false, true, true, "h"}, Case{false, true, true, true, "qq"},
                          Case{false, true, true, false, ""}, Case{true, true, true, true, "hqq"},
                          Case{true, true, false, true, "qq"}, Case{true, false, true, true, "h"},
                          Case{true, true, false, false, ""}, Case{false, false, false, true, ""}}) {
        QString kinds;
        for (const AvailableItemRow& r :
             CandidateRows(u"01001B"_s, u"3"_s, c.nonSerial, c.quoted ? quotes : std::vector<ItemQuoteLine>{}, c.onHand,
                           c.onQuote))
            kinds += r.OnQuote ? u'q' : u'h';
        EXPECT_EQ(kinds.toStdString(), c.rows) << c.nonSerial << c.quoted << c.onHand << c.onQuote;
    }
    const auto rows = CandidateRows(u"01001B"_s, u"3"_s, true, quotes, true, true);
    EXPECT_EQ(rows[0].Qty, u"3"_s);
    EXPECT_EQ(rows[2].QuoteID, u"8"_s);
    EXPECT_EQ(rows[2].Qty, u"2"_s);
}

TEST(ConfirmItemTest, CategoryNumbersAndContinueRules)
{
    // The first two digits are the category and the digits after them the subcategory, so 1207Z
    // gives 7; a code without digits gives 0.
    EXPECT_EQ(ItemCodeCategory(u"12345X"_s), 12);
    EXPECT_EQ(ItemCodeSubCategory(u"12345X"_s), 345);
    EXPECT_EQ(ItemCodeSubCategory(u"1207Z"_s), 7);
    EXPECT_EQ(ItemCodeCategory(u"AB"_s), 0);
    const ItemStatusRow booked{true, {}}, quoted{false, {}};
    EXPECT_TRUE(ContinueAfterFill({}, false));
    // The same two rows in the other order give the opposite answer, so order matters.
    EXPECT_FALSE(ContinueAfterFill({booked, quoted}, true));
    EXPECT_TRUE(ContinueAfterFill({quoted, booked}, true));
    EXPECT_FALSE(ContinueAfterFill({quoted}, false));
}

} // namespace
} // namespace qb
