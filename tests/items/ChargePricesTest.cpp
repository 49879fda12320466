/*
 * Checks the arithmetic between cost, markup and charge price with tax, and the list of item types
 * offered per business type. The price functions look their rate up in the global tax table, which
 * the fixture refills before each of its tests; the price without tax takes the rate as text
 * instead. Where no sensible price or markup exists, the functions return no value and raise no
 * error.
 */
#include "items/ChargePrices.h"

#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Regional.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// Amounts are parsed from text, so 10.135 is exact and not the nearest double. The text must be a
// valid amount, as the result is dereferenced unchecked.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

class ChargePricesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the whole table first, since it is global and another test may have changed it.
        // Then type 0 is exempt at 0 percent and type 1 is VAT at 15 percent.
        for (int i = 0; i < TaxTypeCount; ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[0] = {u"0"_s, u"Exempt"_s, u"0"_s, u"0"_s};
        TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
    }
};

TEST_F(ChargePricesTest, PriceTableAtFifteenPercent)
{
    // 100 plus 50 percent is 150, and 15 percent tax on that gives 172.5. The next line takes the
    // tax off again and returns to 150.
    EXPECT_EQ(ChargePriceFromCostAndMarkup(money("100"), money("50"), 1), money("172.5"));
    EXPECT_EQ(ChargePriceExcl(money("172.5"), u"15"_s), money("150"));
    // 230 / 1.15 is 200 without tax, which is 100 percent above the cost of 100.
    EXPECT_EQ(ChargeMarkupFromPrice(money("230"), money("100"), 1), money("100"));
    EXPECT_EQ(ChargePriceExcl(money("230"), u"15"_s), money("200"));
    EXPECT_EQ(ChargePriceFromCostAndMarkup(money("99.99"), money("0"), 0), money("99.99"));
}

TEST_F(ChargePricesTest, ZeroCostOrPriceChangesNothing)
{
    EXPECT_FALSE(ChargePriceFromCostAndMarkup(money("0"), money("50"), 1));
    // A markup of -100 percent brings the price to zero, which counts as no price.
    EXPECT_FALSE(ChargePriceFromCostAndMarkup(money("100"), money("-100"), 1));
    EXPECT_FALSE(ChargeMarkupFromPrice(money("230"), money("0"), 1));
    EXPECT_FALSE(ChargeMarkupFromPrice(money("0"), money("100"), 1));
}

TEST_F(ChargePricesTest, ExcludingPriceRoundsHalvesToEven)
{
    struct Case {
        const char* price;
        const char* rate;
        const char* excl;
    };
    // Halves go to the even cent: 10.125 becomes 10.12 but 10.135 becomes 10.14, and the negative
    // amount mirrors this. An empty rate counts as 0 percent. 100 / 1.15 is 86.9565, no half, and
    // rounds up as usual.
    for (const Case& c : {Case{"10.125", "0", "10.12"}, Case{"10.135", "0", "10.14"}, Case{"0.005", "", "0"},
                          Case{"100", "15", "86.96"}, Case{"-10.125", "0", "-10.12"}}) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(ChargePriceExcl(money(c.price), QString::fromLatin1(c.rate)), money(c.excl));
    }
}

TEST_F(ChargePricesTest, ItemTypesOfferedByBusinessType)
{
    // Collects the captions of the visible types in their order. Some captions end in a space,
    // which the comparisons keep.
    auto offered = [](std::int32_t type, bool bom) {
        QStringList captions;
        for (const ChargeItemType& t : ChargeItemTypesFor(type, bom))
            if (t.Visible)
                captions << t.Caption;
        return captions;
    };
    EXPECT_EQ(offered(2, true), (QStringList{u"POS Item"_s, u"Shop Item"_s, u"Payout Item"_s, u"Refundable Charge Item"_s,
                                             u"Recipe Item "_s, u"Maintenance Item "_s}));
    // Without the second argument's flag the recipe item is gone. The flag alone is not enough,
    // though: type 4 offers no recipe item even with it set.
    EXPECT_FALSE(offered(2, false).contains(u"Recipe Item "_s));
    EXPECT_EQ(offered(4, true), (QStringList{u"POS Item"_s, u"Shop Item"_s, u"Payout Item"_s}));
    EXPECT_EQ(offered(32, false),
              (QStringList{u"POS Item"_s, u"Shop Item"_s, u"Payout Item"_s, u"Municipal / Admin Item"_s, u"Scale Item"_s,
                           u"Deduct Before Comm Item"_s, u"Refundable Charge Item"_s}));
    EXPECT_EQ(offered(256, true), (QStringList{u"POS Item"_s, u"Shop Item"_s, u"Multiple Item"_s, u"Payout Item"_s,
                                               u"Scale Item"_s, u"Recipe Item "_s, u"Maintenance Item "_s}));
    EXPECT_EQ(offered(8, true).size(), 7);
}

} // namespace

// A tax table that was never filled gives no rate: the prices are left alone, never an error.
TEST(ChargePricesUnfilled, AnEmptyTaxTableGivesNoPrice)
{
    // This test runs without the fixture, so it blanks the table itself instead of relying on a
    // fresh start.
    for (auto& entry : TaxTypes())
        entry = TaxType{};
    EXPECT_FALSE(KnownTaxRate(0));
    // A tax type without an entry gives no rate, just like the blank entry 0.
    EXPECT_FALSE(KnownTaxRate(100));
    EXPECT_FALSE(ChargePriceFromCostAndMarkup(money("100"), money("50"), 0));
    EXPECT_FALSE(ChargeMarkupFromPrice(money("230"), money("100"), 0));
    TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
    EXPECT_EQ(KnownTaxRate(1), 15.0);
}

// The tax table holds its percentages in one fixed form: a decimal comma on the workstation must
// not read "12.5" as 125.
TEST_F(ChargePricesTest, TheTableRateIsReadInItsFixedFormUnderADecimalComma)
{
    // The settings are global, so they are put back before the check, leaving later tests
    // unaffected whatever its outcome.
    const RegionalSettings before = regional();
    RegionalSettings r = before;
    r.decimalSeparator = u',';
    r.thousandsSeparator = u'.';
    setRegional(r);
    // 112.5 / 1.125 is 100. Had the point been taken as a thousands separator, the rate would be
    // 125 and the result 112.5 / 2.25 = 50.
    const Currency excl = ChargePriceExcl(money("112.5"), u"12.5"_s);
    setRegional(before);
    EXPECT_EQ(excl, money("100"));
}
