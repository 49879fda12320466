// The hire item booking window's rules: the line price, the day offset between the dates and the
// duration charged, the two price boxes, the deposit percentage and the total costs summary.

#include "contracts/ItemBookingRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double value) { return Currency::fromDouble(value); }

TEST(ItemBookingRules, LinePriceByItemAndByPerson)
{
    // An empty price stands for input that cannot be priced, which is kept apart from a price of
    // zero.
    struct Case {
        const char* duration;
        const char* persons;
        bool perPerson;
        std::optional<Currency> price;
    };
    // 2.5 days become 2 and cost 200, while 3.5 become 4 and cost 400. Rounding halves upwards
    // would charge 300 for the first.
    const Case cases[] = {
        {"2.5", "1", false, money(200)},   // halves round to the even day count
        {"3.5", "1", false, money(400)},
        {"2", "3", true, money(60)},       // 2 days x 3 persons x 10.00
        {"", "1", false, std::nullopt},
        {"2", "x", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " / " + c.persons);
        // The item price of 100 and the person price of 10 differ so that a mix-up shows: two days
        // for three persons must give 60, with no part of the 100 in it.
        EXPECT_EQ(ItemLinePrice(QString::fromLatin1(c.duration), QString::fromLatin1(c.persons), c.perPerson, money(100),
                                money(10)),
                  c.price);
    }
}

TEST(ItemBookingRules, DurationFollowsTheDatesByTheDayOffset)
{
    // The figures follow one relation: duration = days between the dates + 1 - offset. From the
    // 10th to the 12th is two days, so offset 1 gives back 2.
    const QDate tenth(2026, 3, 10), twelfth(2026, 3, 12);
    // A new booking starts with offset 1: the days between the dates.
    EXPECT_EQ(DurationForDates(tenth, twelfth, Currency::fromInt(1)), Currency::fromInt(2));
    EXPECT_EQ(DurationForDates(QDate(2026, 3, 15), QDate(2026, 3, 16), Currency::fromInt(1)), Currency::fromInt(1));
    // Duration 5 typed against 10 to 12 March: offset -2, kept when the end moves to the 14th.
    const Currency offset = DayOffsetFor(tenth, twelfth, Currency::fromInt(5));
    // The same relation turned round: 2 + 1 - 5 = -2. Moving the end to the 14th then gives 4 + 1
    // + 2 = 7, so the typed surplus of three days is kept.
    EXPECT_EQ(offset, Currency::fromInt(-2));
    EXPECT_EQ(DurationForDates(tenth, QDate(2026, 3, 14), offset), Currency::fromInt(7));
    // One day short stays one day short when both dates move.
    const Currency shorter = DayOffsetFor(tenth, twelfth, Currency::fromInt(1));
    // A typed duration of 1 over two days makes the offset 2, and the April dates give 2 + 1 - 2 =
    // 1.
    EXPECT_EQ(DurationForDates(QDate(2026, 4, 1), QDate(2026, 4, 3), shorter), Currency::fromInt(1));
}

TEST(ItemBookingRules, PriceBoxesAndTheirTax)
{
    struct Case {
        double incl, rate, excl, tax;
    };
    // 100 / 1.15 is 86.956..., rounded to 86.96, and the tax of 13.04 is what remains. The two
    // parts must add up to the inclusive price again, and a zero rate leaves the price whole.
    for (const Case& c : {Case{114, 14, 100, 14}, Case{100, 15, 86.96, 13.04}, Case{100, 0, 100, 0}}) {
        SCOPED_TRACE(c.incl);
        const PriceSplit split = SplitInclusivePrice(money(c.incl), c.rate);
        EXPECT_EQ(split.excl, money(c.excl));
        EXPECT_EQ(split.tax, money(c.tax));
    }
    EXPECT_EQ(InclusiveFromExclusive(money(100), 15), money(115));
    EXPECT_EQ(InclusiveFromExclusive(money(100), 0), money(100));
}

TEST(ItemBookingRules, DepositPercentageBothWays)
{
    EXPECT_EQ(DepositFromPercentageText(10, u"250.00"_s), u"25.00"_s);
    // The percentage has no ceiling at 100: 998 percent of 250.00 is 2495.00.
    EXPECT_EQ(DepositFromPercentageText(998, u"250.00"_s), u"2495.00"_s);
    EXPECT_EQ(DepositFromPercentageText(10, u"abc"_s), u"0.00"_s);
    // Amount x 100 / price excl; nothing without a price or a duration.
    EXPECT_EQ(DepositPercentageShown(money(25), u"250.00"_s, u"2"_s), u"10"_s);
    // 31.25 x 100 / 250 = 12.5. The percentage is shown without padding zeros, unlike the amounts,
    // which keep two decimals.
    EXPECT_EQ(DepositPercentageShown(money(31.25), u"250.00"_s, u"2"_s), u"12.5"_s);
    // The price is the divisor, so a price of zero needs its own answer of 0. A duration of zero
    // gives 0 too, although the division would work.
    EXPECT_EQ(DepositPercentageShown(money(25), u"0.00"_s, u"2"_s), u"0"_s);
    EXPECT_EQ(DepositPercentageShown(money(25), u"250.00"_s, u"0"_s), u"0"_s);
}

TEST(ItemBookingRules, RatePeriodsAndChargeFlags)
{
    EXPECT_EQ(RatePeriodText(0, QString()), u"Hourly"_s);
    EXPECT_EQ(RatePeriodText(3, QString()), u"Weekly"_s);
    // A name made of blanks counts as no name, so period 4 falls back to its general text; a real
    // name replaces it.
    EXPECT_EQ(RatePeriodText(4, u"  "_s), u"User Defined"_s);
    EXPECT_EQ(RatePeriodText(4, u"Fortnightly"_s), u"Fortnightly"_s);
    EXPECT_TRUE(ChargeFlagFromText(u"True"_s));
    EXPECT_FALSE(ChargeFlagFromText(u"False"_s));
    // Text that is neither of the two words reads as no charge.
    EXPECT_FALSE(ChargeFlagFromText(u"4111 1111"_s));
}

TEST(ItemBookingRules, SummaryWithACostLineAndAPaidDeposit)
{
    ItemSummaryInput in;
    in.itemDescription = u"Box trailer"_s;
    in.duration = u"4"_s;
    in.taxText = u"130.43"_s;
    in.priceExclText = u"869.57"_s;
    in.priceInclText = u"1000.00"_s;
    in.costs.push_back({false, u"DEL"_s, u"Delivery"_s, Currency::fromInt(1), money(26.09), money(173.91), money(200)});
    // The leading true marks a line of text alone: its row shows the description without a code
    // and dash in front, and it adds nothing to the totals.
    in.costs.push_back({true, QString(), u"Gate code 1234"_s, {}, {}, {}, {}});
    in.costsTotalTax = money(26.09);
    in.invoiceTotal = u"1200.00"_s;
    const std::vector<ItemSummaryRow> unpaid = ItemSummary(in);
    ASSERT_EQ(unpaid.size(), 6u);
    // The item's own row shows 1 here and not the duration of 4.
    EXPECT_EQ(unpaid[0].cells[1], u"1"_s);
    EXPECT_EQ(unpaid[1].cells[0], u"DEL - Delivery"_s);
    EXPECT_EQ(unpaid[2].cells[0], u"Gate code 1234"_s);
    EXPECT_EQ(unpaid[4].cells[0], u"TOTAL DUE"_s);
    // The totals add the cost line to the item: tax 130.43 + 26.09 = 156.52, exclusive 869.57 +
    // 173.91 = 1043.48, inclusive 1000.00 + 200.00 = 1200.00.
    EXPECT_EQ(unpaid[4].cells[3], u"156.52"_s);
    EXPECT_EQ(unpaid[4].cells[4], u"1043.48"_s);
    EXPECT_EQ(unpaid[4].cells[5], u"1200.00"_s);
    EXPECT_TRUE(unpaid[4].highlighted);

    in.depositPaid = true;
    in.depositPaidDate = QDate(2025, 3, 3);
    in.depositAmount = u"500.00"_s;
    const std::vector<ItemSummaryRow> paid = ItemSummary(in);
    // A paid deposit adds four rows after the six that stand without it. The amount still due is
    // 1200.00 - 500.00 = 700.00.
    ASSERT_EQ(paid.size(), 10u);
    EXPECT_EQ(paid[6].cells[0], u"- Deposit Paid on 03 March 2025"_s);
    EXPECT_EQ(paid[6].cells[5], u"500.00"_s);
    EXPECT_EQ(paid[8].cells[0], u"CURRENT DUE"_s);
    EXPECT_EQ(paid[8].cells[5], u"700.00"_s);
}

} // namespace
} // namespace qb
