#include "statements/StatementFields.h"

#include "platform/types/VbFormat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A statement's money is its "#0.00" text: halves away from zero, the same for a Currency and a
// Variant holding one, and a double rounded as its text is.
TEST(StatementMoneyRounding, RoundsAsTheTwoPlaceTextReads)
{
    const struct {
        const char* amount;
        const char* rounded;
    } cases[] = {{"1.005", "1.01"},   {"-1.005", "-1.01"}, {"2.3449", "2.34"}, {"-2.3451", "-2.35"},
                 {"0.0049", "0.00"},  {"-0.0049", "0.00"}, {"0.005", "0.01"},  {"123456789.9950", "123456790.00"},
                 {"-0.0050", "-0.01"}, {"17.5", "17.50"},  {"0", "0.00"}};
    for (const auto& c : cases) {
        const Currency amount = Variant(QString::fromLatin1(c.amount)).toCurrency();
        const Currency want = Variant(QString::fromLatin1(c.rounded)).toCurrency();
        EXPECT_EQ(statement::RoundMoney(amount), want) << c.amount;
        EXPECT_EQ(statement::RoundMoney(Variant(amount)), want) << c.amount;
        EXPECT_EQ(statement::RoundMoney(amount), Variant(vbFormat(Variant(amount), u"#0.00"_s)).toCurrency()) << c.amount;
    }
    EXPECT_EQ(statement::RoundMoney(Variant(2.675)), Variant(vbFormat(Variant(2.675), u"#0.00"_s)).toCurrency());
    EXPECT_EQ(statement::RoundMoney(Variant()), Currency());
    EXPECT_EQ(statement::RoundMoney(Variant(Variant::NullTag{})), Currency());
}

} // namespace
} // namespace qb
