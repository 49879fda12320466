/*
 * Checks the arithmetic behind bulk hire charges on plain values, with no database.
 * BulkMovementChargeOf prices a single issue, return or correction, BulkLineDuration counts the
 * days a line is charged for, and ItemLinePriceOf chooses the unit price and works out the line
 * total. The billing value passed first decides which rule applies: monthly, fixed term, or daily
 * when neither flag is set.
 */
#include "contracts/BulkCharges.h"

#include "core/modGeneral/TaxArithmetic.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

BulkBilling daily() { return {}; }
BulkBilling monthly() { return {true, false, false, 0}; }
// The unit picks which of the item's prices is the rate for the term. In the tests below unit 1
// takes the second price and unit 3 yields a total of zero.
BulkBilling fixedTerm(std::int16_t unit) { return {false, false, true, unit}; }

// The cases are filled by position, so a new member belongs at the end with a default, or the
// existing rows shift.
struct MovementCase {
    const char* name;
    BulkBilling billing;
    double returnQty;
    std::int16_t daysBetween;
    double price;
    double balanceAfter;
    double expectQty;
    double expectDays;
    double expectPrice;
    double expectTotal;
    bool gas = false;
    bool monthEnd = false;
    double returnFixed = 0;
    double fixedTermRate = 0;
    double duration = 0;
};

TEST(BulkMovementCharge, ReturnsAndCorrectionsByBillingKind)
{
    // A return has a negative quantity but a positive total: 4 x 7 x 2.50 = 70. A correction turns
    // both signs and the days, giving -30. Monthly billing counts both end days, 7 + 1 = 8, at 30
    // / 30 = 1.00 a day. Gas is charged at month end without the days, 4 x 2 = 8. A fixed term
    // with everything back is 4 x 40 = 160; with some still out it is 50 / 20 x 10 = 25 each. With
    // no charged days there is nothing to divide by, so the rate of 35 stands.
    const MovementCase cases[] = {
        // 10 out on the 1st, 4 back on the 8th.
        {"daily return", daily(), 4, 7, 2.50, 6, -4, 7, 2.50, 70.00},
        // The 8 days of a 31-day month price the item per day of the line's 30-day start month.
        {"monthly part month", monthly(), 4, 7, 30.00, 6, -4, 8, 1.00, 32.00},
        {"daily correction", daily(), -3, 5, 2.00, 6, 3, -5, 2.00, -30.00},
        {"gas before month end", daily(), 4, 29, 2.00, 6, -4, 29, 2.00, 0, true, false},
        {"gas on month end", daily(), 4, 30, 2.00, 6, -4, 30, 2.00, 8.00, true, true},
        // Everything back: the dialog's rate when it differs from the line's, no day factor.
        {"fixed term, own rate", fixedTerm(1), 4, 9, 50.00, 0, -4, 10, 40.00, 160.00, false, false, 40.00, 50.00, 20},
        {"fixed term, line rate", fixedTerm(1), 4, 9, 50.00, 0, -4, 10, 50.00, 200.00, false, false, 50.00, 50.00, 20},
        // Some still out: the rate spread over the line's 20 charged days.
        {"fixed term part", fixedTerm(1), 4, 9, 50.00, 2, -4, 10, 25.00, 100.00, false, false, 50.00, 50.00, 20},
        {"fixed term no days", fixedTerm(1), 4, 9, 50.00, 2, -4, 10, 35.00, 140.00, false, false, 35.00, 50.00, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BulkLineRates line;
        line.PricePerItem = cur(c.price);
        line.FixedTermRate = cur(c.fixedTermRate);
        line.DurationCharged = cur(c.duration);
        // The arrival month has 30 days and the movement month 31, so the monthly case can show
        // that the day rate is divided by the arrival month: 30 / 30 gives 1.00, where 30 / 31
        // would not.
        line.daysInArrivalMonth = 30;
        BulkMovementInput in;
        in.returnQty = cur(c.returnQty);
        in.balanceAfter = cur(c.balanceAfter);
        in.period.daysBetween = c.daysBetween;
        in.daysInMovementMonth = 31;
        in.gasCylinders = c.gas;
        in.isMonthEnd = c.monthEnd;
        in.returnFixed = cur(c.returnFixed);
        in.returnEntered = true;
        const BulkMovementCharge t = BulkMovementChargeOf(c.billing, line, in);
        EXPECT_EQ(t.TransQty, cur(c.expectQty));
        EXPECT_EQ(t.HireDays, cur(c.expectDays));
        EXPECT_EQ(t.ItemPrice, cur(c.expectPrice));
        EXPECT_EQ(t.TotalAmount, cur(c.expectTotal));
        EXPECT_TRUE(t.Processed);
    }
}

TEST(BulkMovementCharge, DailyDaysLeaveOutUnchargedDaysAndAddAdjustments)
{
    BulkLineRates line;
    line.PricePerItem = cur(1);
    BulkMovementInput in;
    in.returnQty = cur(1);
    // The 10 days lose 1, 2, 0.5 and 1, then gain the adjustments of 1 and 0.5, which leaves 7.
    // With supplier pricing the last value, 3, replaces the 1 before it and leaves 5.
    in.period = {10, cur(1), 2, cur(0.5), cur(1), cur(3)};
    in.adjust = cur(1);
    in.adjustTime = cur(0.5);
    EXPECT_EQ(BulkMovementChargeOf(daily(), line, in).HireDays, cur(10 - 1 - 2 - 0.5 - 1 + 1.5));
    in.useSupplierPricing = true; // the other off-hire days count instead
    EXPECT_EQ(BulkMovementChargeOf(daily(), line, in).HireDays, cur(10 - 1 - 2 - 0.5 - 3 + 1.5));
    // A monthly contract charges whole calendar days, and the whole month at the monthly amount.
    line.MonthlyFixedAmount = cur(99);
    // 30 days between dates make 31 calendar days, the full month, so the fixed 99 is charged in
    // place of 31 x 1. The exclusions and adjustments set above are still present and must have no
    // effect.
    in.period.daysBetween = 30;
    in.daysInMovementMonth = 31;
    const BulkMovementCharge m = BulkMovementChargeOf(monthly(), line, in);
    EXPECT_EQ(m.Holiday, Currency());
    EXPECT_EQ(m.Sunday, 0);
    EXPECT_EQ(m.HireDays, cur(31));
    EXPECT_EQ(m.TotalAmount, cur(99));
}

// The line has prices and the period has days, so the zeros show that an issue ignores them and
// does not merely lack input.
TEST(BulkMovementCharge, AnIssueCarriesItsQuantityAndNoCharge)
{
    BulkLineRates line;
    line.PricePerItem = cur(5);
    line.SupplierPrice = cur(3);
    BulkMovementInput in;
    in.issuedQty = cur(10);
    in.period.daysBetween = 4;
    const BulkMovementCharge t = BulkMovementChargeOf(daily(), line, in);
    EXPECT_EQ(t.TransQty, cur(10));
    EXPECT_EQ(t.HireDays, Currency());
    EXPECT_EQ(t.ItemPrice, Currency());
    EXPECT_EQ(t.SupplierPrice, Currency());
    EXPECT_EQ(t.TotalAmount, Currency());
    EXPECT_TRUE(t.Processed);
}

TEST(BulkLinePrice, DurationByBillingKind)
{
    // Monthly and fixed-term lines count 30 + 1 = 31 days and ignore the exclusions. The daily
    // line has 30 - 1 - 5 - 5 = 19, and the 1 passed last brings it to 18. When the exclusions
    // exceed the period, as with 2 days less 3, the result stops at zero.
    BulkPeriodDays march{30, cur(1), 5, cur(5), cur(0), cur(0)}; // 1 to 31 March
    EXPECT_EQ(BulkLineDuration(monthly(), march, cur(0), cur(0), cur(0)), cur(31));
    EXPECT_EQ(BulkLineDuration(fixedTerm(1), march, cur(2), cur(0), cur(0)), cur(31));
    EXPECT_EQ(BulkLineDuration(daily(), BulkPeriodDays{30}, cur(0), cur(0), cur(0)), cur(30));
    EXPECT_EQ(BulkLineDuration(daily(), march, cur(0), cur(0), cur(1)), cur(18));
    EXPECT_EQ(BulkLineDuration(daily(), BulkPeriodDays{2, cur(0), 3}, cur(0), cur(0), cur(0)), Currency());
}

TEST(BulkLinePrice, UnitPriceAndTotalByBillingKind)
{
    const BulkItemPrices prices{cur(10), cur(20), cur(310), cur(40), cur(1.5)};
    const DayLimitRates none;
    BulkLineInput in{cur(31), cur(2), 31};
    BulkLinePricing p = ItemLinePriceOf(monthly(), prices, none, in);
    EXPECT_EQ(p.PricePerItem, cur(310));
    EXPECT_EQ(p.MonthlyFixedAmount, cur(310));
    EXPECT_EQ(p.total, cur(620));
    EXPECT_EQ(p.PricePerService, cur(1.5));

    // A part month falls back to a day rate of 10, which is both the first price and 310 / 31. The
    // total is 22 x 10 x 2 = 440. The full month above was 2 x 310, without the days.
    in.durationCharged = cur(22); // 10 to 31 March
    p = ItemLinePriceOf(monthly(), prices, none, in);
    EXPECT_EQ(p.PricePerItem, cur(10));
    EXPECT_EQ(p.total, cur(440));

    p = ItemLinePriceOf(fixedTerm(1), prices, none, in);
    EXPECT_EQ(p.PricePerItem, cur(20));
    EXPECT_EQ(p.FixedTermRate, cur(20));
    EXPECT_EQ(p.total, cur(40));
    EXPECT_EQ(ItemLinePriceOf(fixedTerm(3), prices, none, in).total, Currency());

    p = ItemLinePriceOf(daily(), prices, none, in);
    EXPECT_EQ(p.PricePerItem, cur(10));
    EXPECT_EQ(p.total, cur(440));
}

TEST(BulkLinePrice, DayLimitRanges)
{
    const BulkItemPrices prices{cur(1), cur(2), cur(3), cur(4)};
    // The bounds split the days into 1 to 6, 7 to 27, 28 to 60 and from 61 on, each taking the
    // next price. Zero days lies below the first range and still gets the first price.
    DayLimitRates limits{true, false, 0, 1, 6, 7, 27, 28, 60, 61};
    const struct {
        double days;
        double price;
    } cases[] = {{6, 1}, {7, 2}, {28, 3}, {61, 4}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(ItemLinePriceOf(daily(), prices, limits, {cur(c.days), cur(1)}).PricePerItem, cur(c.price));
    }
    // A limit set on the contract overrides the range: 6 days would take price 1 but now takes
    // price 3.
    limits.contractDayLimit = 3;
    EXPECT_EQ(ItemLinePriceOf(daily(), prices, limits, {cur(6), cur(1)}).PricePerItem, cur(3));
}

// The 115 includes 15 percent tax, so the discount applies to 100, and 90 with tax is 103.50. Two
// days for three items make 621. The contract's own 10 percent then comes off the discounted
// price: 103.50 x 0.9 = 93.15. The price before the matrix discount is kept at 115.
TEST(BulkLinePrice, MatrixDiscountWorksOnThePriceWithoutTax)
{
    TaxTypes()[1].TaxPercentage = QStringLiteral("15");
    const BulkItemPrices prices{cur(115)};
    BulkLineInput in{cur(2), cur(3)};
    in.matrixPercent = cur(10);
    in.taxCode = 1;
    BulkLinePricing p = ItemLinePriceOf(daily(), prices, {}, in);
    EXPECT_EQ(p.PricePerItem, cur(103.50));
    EXPECT_EQ(p.PricePerItemMX, cur(115));
    EXPECT_EQ(p.DiscountPercMX, cur(10));
    EXPECT_EQ(p.total, cur(621));
    in.contractDiscount = cur(10); // then the contract's own discount
    EXPECT_EQ(ItemLinePriceOf(daily(), prices, {}, in).PricePerItem, cur(93.15));
}

} // namespace
} // namespace qb
