#include "core/HireSettingsRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(HireSettingsRules, NumberTextsAsTheyAreSaved)
{
    struct Case {
        const char* text;
        std::optional<std::int16_t> whole;
        std::optional<double> money;
    };
    for (const Case& c : {Case{"", 0, 0.0}, Case{"  ", 0, 0.0}, Case{"3", 3, 3.0}, Case{"2.5", 2, 2.5},
                          Case{"3.5", 4, 3.5}, Case{"0.55", 1, 0.55}, Case{"-1", -1, -1.0},
                          Case{"40000", std::nullopt, 40000.0}, Case{"x", std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WholeNumberText(QString::fromLatin1(c.text)), c.whole);
        const std::optional<Currency> money = MoneyText(QString::fromLatin1(c.text));
        ASSERT_EQ(money.has_value(), c.money.has_value());
        if (money) {
            EXPECT_EQ(*money, Currency::fromDouble(*c.money));
        }
    }
}

TEST(HireSettingsRules, BoundedBoxesTakeNumbersFromZeroToTheirLimit)
{
    const QString refusal = u"Only numeric values between 0 and 5 can be entered into this field"_s;
    for (const char* accepted : {"0", "5", "", "4.5"})
        EXPECT_EQ(RangeRefusal(QString::fromLatin1(accepted), 5), std::nullopt) << accepted;
    for (const char* refused : {"6", "-1", "5.5", "99999"})
        EXPECT_EQ(RangeRefusal(QString::fromLatin1(refused), 5), refusal) << refused;
}

} // namespace
} // namespace qb
