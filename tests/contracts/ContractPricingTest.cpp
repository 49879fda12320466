/*
 * Prices contract lines against a small item table and checks both the returned charge and caption
 * and the prices written back to the line. PriceContractLine handles ordinary lines, with a flag
 * that tells a repricing from a new line; PriceNonSerialLine takes its prices from a linked item,
 * and GetCategoryLinePrice from a category. Global parameters and the fixture's options steer the
 * choice between day limits, monthly billing, fixed terms and daily rates. Tests change these
 * before each call, so a setting stays in force for the cases after it.
 */
#include "contracts/ContractPricing/LinePricing.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "core/clsPOSParameter.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class ContractPricingTest : public test::BookingFixture {
protected:
    // A new parameter object for each test keeps day limits and discount switches from carrying
    // over. The prices of DRL all differ, so a result tells which column it came from: 10, 60 and
    // 300 are Price1 to Price3, and 5 is PricePerQty.
    void SetUp() override
    {
        BookingFixture::SetUp();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Price1, Price2, Price3, PricePerQty, PricePerService, "
                          u"DayLimitRateItem, LinkCode) VALUES "
                          u"('DRL', 'Serial', 10, 60, 300, 5, 2.5, False, ''), "
                          u"('BULK', 'Non-Serial', 0, 0, 0, 0, 0, False, 'MASTER'), "
                          u"('MASTER', 'Non-Serial', 10, 60, 300, 5, 0, False, ''), "
                          u"('LOOSE', 'Non-Serial', 0, 0, 0, 0, 0, False, '')"_s);
        options.billingMonth = 2;
        options.billingYear = 2024; // 29 days
    }
    // The default status P makes a provisional line. Tax code 1 matters only where a price is
    // taken through the tax and back.
    static std::unique_ptr<clsReservation> line(const QString& item, double days, double qty, const char* status = "P")
    {
        auto r = std::make_unique<clsReservation>();
        r->setItemCode(item);
        r->setStatus(QString::fromLatin1(status));
        r->setDurationCharged(cur(days));
        r->setQtyMain(cur(qty));
        r->setTaxCode(1);
        r->setClientCode(u"C1"_s);
        return r;
    }
    static void dayLimits()
    {
        clsPOSParameter& pos = *POSParameter();
        pos.setDayLimitRate(true);
        pos.setRental1Start(1);
        pos.setRental1End(6);
        pos.setRental2Start(8); // 7 falls in a gap
        pos.setRental2End(27);
        pos.setRental3Start(28);
        pos.setRental3End(89);
        pos.setRental4Start(90);
    }
    ContractPricingOptions options;
};

// Index 0 picks the price by the number of days, and 7 days, in the gap, fall back to Price1.
// Indexes 2 to 4 override the range: 10 days would give 60, but index 3 gives 300. Index 7 matches
// no list and gives Price1, not the price of the range.
TEST_F(ContractPricingTest, DayLimitRatesChooseThePriceByRangeOrList)
{
    dayLimits();
    struct Case {
        double days;
        std::int16_t index;
        double unit;
    } cases[] = {{6, 0, 10}, {7, 0, 10}, {8, 0, 60}, {89, 0, 300}, {90, 0, 5}, {120, 0, 5},
                 {10, 2, 60}, {10, 3, 300}, {10, 4, 5},  {10, 7, 10}};
    for (const Case& c : cases) {
        options.dayLimitIndex = c.index;
        auto r = line(u"DRL"_s, c.days, 2);
        const LineCharge out = PriceContractLine(*r, false, options);
        // For 8 days at quantity 2 the charge is 60 * 8 * 2 = 960.
        EXPECT_EQ(out.charge, cur(c.unit * c.days * 2)) << c.days << " index " << c.index;
        EXPECT_EQ(r->PricePerItem(), cur(c.unit));
        // A daily line under the limits leaves the rate column as it is.
        EXPECT_TRUE(out.rateCaption.isEmpty());
        // The hour and service prices come from PricePerQty and PricePerService whichever range
        // was chosen.
        EXPECT_EQ(r->PricePerHour(), cur(5));
        EXPECT_EQ(r->PricePerService(), cur(2.5));
    }
}

// DRL starts with its own DayLimitRateItem off, so list index 2 is ignored and the recovery option
// alone picks between 10 and 300. Once the item is flagged the index counts again: 60 * 10 days =
// 600.
TEST_F(ContractPricingTest, ItemLevelLimitsGiveAnUnflaggedItemPrice3OnRecoveryElsePrice1)
{
    dayLimits();
    POSParameter()->setDayLimitRateItem(true);
    options.dayLimitIndex = 2;
    struct Case {
        std::int16_t recovery;
        double unit;
    } cases[] = {{0, 10}, {1, 300}, {2, 300}}; // a greyed box counts too
    for (const Case& c : cases) {
        options.monthlyRecovery = c.recovery;
        auto r = line(u"DRL"_s, 10, 1, "D");
        EXPECT_EQ(PriceContractLine(*r, true, options).charge, cur(c.unit * 10)) << c.recovery;
        EXPECT_EQ(r->PricePerItem(), cur(c.unit));
    }
    ExecuteCompanySql(u"UPDATE Item SET DayLimitRateItem = True WHERE Code = 'DRL'"_s);
    options.monthlyRecovery = 0;
    auto flagged = line(u"DRL"_s, 10, 1, "D");
    EXPECT_EQ(PriceContractLine(*flagged, true, options).charge, cur(600));
}

// The contract discount of 10 % reaches only the per-day row, where 10 becomes 9 and three days
// cost 27. Weekly and monthly fixed terms charge the bare rate once, so quantity 3 does not
// multiply the 60 or the 300.
TEST_F(ContractPricingTest, MonthlyAndFixedContractsWithoutLimits)
{
    struct Case {
        const char* what;
        std::int16_t month;
        std::int16_t monthlyBilled, monthlyRecovery, fixedTerm, unit;
        double days, qty;
        double charge, pricePerItem, fixedTermRate;
        const char* caption;
    } cases[] = {
        {"whole leap February", 2, 1, 0, 0, 0, 29, 2, 600, 300, 1, "Rate PM"},
        {"28 of 29 days", 2, 1, 0, 0, 0, 28, 2, 579.31, 10.34, 1, "Rate PD"},   // 300 / 29 = 10.3448 a day
        {"recovery rounds the day rate", 2, 0, 1, 0, 0, 28, 2, 579.04, 10.34, 1, "Rate PD"},
        {"15 of 30 days", 4, 1, 0, 0, 0, 15, 1, 150, 10, 1, "Rate PD"},
        {"per week whatever the dates", 2, 0, 0, 1, 1, 45, 3, 60, 60, 60, "RatePW"},
        {"per month whatever the dates", 2, 0, 0, 1, 2, 3, 3, 300, 300, 300, "Rate PM"},
        {"per day is daily", 2, 0, 0, 1, 0, 3, 1, 27, 9, 0, "Rate PD"},
    };
    POSParameter()->setAllowContractDiscount(true);
    options.discount = cur(10);
    for (const Case& c : cases) {
        // The month sets the divisor of the day rate: 29 for February 2024, and 30 for April,
        // where 300 / 30 * 15 = 150. Recovery rounds the day rate to 10.34 before multiplying, so
        // 10.34 * 28 * 2 = 579.04 and not 579.31.
        options.billingMonth = c.month;
        options.monthlyBilled = c.monthlyBilled;
        options.monthlyRecovery = c.monthlyRecovery;
        options.fixedTerm = c.fixedTerm;
        options.fixedTermUnit = c.unit;
        auto r = line(u"DRL"_s, c.days, c.qty);
        // The value 1 is a marker. Weekly and monthly fixed terms overwrite it with their rate,
        // and a per-day term clears it to 0.
        r->setFixedTermRate(cur(1)); // a monthly line leaves it
        const LineCharge out = PriceContractLine(*r, false, options);
        EXPECT_EQ(out.charge, cur(c.charge)) << c.what;
        EXPECT_EQ(r->PricePerItem(), cur(c.pricePerItem)) << c.what;
        EXPECT_EQ(r->FixedTermRate(), cur(c.fixedTermRate)) << c.what;
        EXPECT_EQ(out.rateCaption, QString::fromLatin1(c.caption)) << c.what;
    }
}

// A discount of -10 is a surcharge: when allowed, 10 becomes 11 and three days cost 33. When not
// allowed it is dropped, and the line costs the full 30.
TEST_F(ContractPricingTest, ContractDiscountsAndNegativeOnes)
{
    POSParameter()->setAllowContractDiscount(true);
    struct Case {
        double discount;
        bool negativeAllowed;
        double charge;
    } cases[] = {{10, false, 27}, {0, false, 30}, {-10, false, 30}, {-10, true, 33}};
    for (const Case& c : cases) {
        Parameters()->setAllowNegativeDiscount(c.negativeAllowed);
        options.discount = cur(c.discount);
        auto r = line(u"DRL"_s, 3, 1);
        EXPECT_EQ(PriceContractLine(*r, false, options).charge, cur(c.charge)) << c.discount;
        // The contract discount goes into the price itself; the MX fields stay at zero.
        EXPECT_EQ(r->DiscountPercMX(), Currency());
        EXPECT_EQ(r->PricePerItemMX(), Currency());
    }
}

TEST_F(ContractPricingTest, AMatrixValueOfNoneStillPassesThroughTheTaxWhenNegativesAreAllowed)
{
    Parameters()->setAllowNegativeDiscount(true);
    // 10 without 15 % tax is 8.6957; with it again 10.0001, which a thousand days show.
    auto r = line(u"DRL"_s, 100, 10);
    EXPECT_EQ(PriceContractLine(*r, false, options).charge, cur(10000.10));
    // The line's price is held to two decimals, which hides the extra 0.0001. It shows only in the
    // charge, over 100 days times 10 pieces.
    EXPECT_EQ(r->PricePerItem(), cur(10));
    Parameters()->setAllowNegativeDiscount(false);
    auto plain = line(u"DRL"_s, 100, 10);
    EXPECT_EQ(PriceContractLine(*plain, false, options).charge, cur(10000));
}

// Status L together with the repricing flag makes the line's own prices count: 12.5 * 4 * 2 = 100,
// with neither the item's 10 nor the discount applied.
TEST_F(ContractPricingTest, ARepricedLineOnHireKeepsItsUnitPrices)
{
    POSParameter()->setAllowContractDiscount(true);
    options.discount = cur(10);
    auto r = line(u"DRL"_s, 4, 2, "L");
    r->setPricePerItem(cur(12.5));
    r->setPricePerHour(cur(3.456));
    r->setPricePerService(cur(1));
    const LineCharge out = PriceContractLine(*r, true, options);
    EXPECT_EQ(out.charge, cur(100));
    EXPECT_EQ(out.rateCaption, u"Rate PD"_s);
    EXPECT_EQ(r->PricePerItem(), cur(12.5));
    // Kept prices are still rounded to two decimals, so 3.456 becomes 3.46.
    EXPECT_EQ(r->PricePerHour(), cur(3.46));
    EXPECT_EQ(r->PricePerService(), cur(1));

    // Repriced while provisional, the day rate is kept at four decimals and the charge unrounded.
    options.discount = Currency();
    options.monthlyBilled = 1;
    auto p = line(u"DRL"_s, 28, 2, "P");
    // The charge is 579.3088 here, where a new line with the same figures gives 579.31.
    EXPECT_EQ(PriceContractLine(*p, true, options).charge, cur(10.3448 * 28 * 2));
    EXPECT_EQ(p->PricePerItem(), cur(10.34));
}

// Unlike a daily line under limits, these lines do get a caption. The list index still picks the
// price, but the monthly or fixed-term rule decides how it is charged.
TEST_F(ContractPricingTest, ANewLineUnderLimitsOnAMonthlyOrFixedContractIsPricedAsARepricing)
{
    dayLimits();
    options.dayLimitIndex = 3;
    options.monthlyBilled = 1;
    auto whole = line(u"DRL"_s, 29, 2);
    const LineCharge monthly = PriceContractLine(*whole, false, options);
    EXPECT_EQ(monthly.charge, cur(600));
    EXPECT_EQ(monthly.rateCaption, u"Rate PM"_s);
    EXPECT_EQ(whole->PricePerItem(), cur(300));

    options.monthlyBilled = 0;
    options.fixedTerm = 1;
    options.fixedTermUnit = 1;
    options.dayLimitIndex = 1;
    auto week = line(u"DRL"_s, 12, 2);
    const LineCharge fixed = PriceContractLine(*week, false, options);
    // Index 1 makes the weekly rate 10 instead of the 60 used without limits. It is charged once,
    // whatever the 12 days and the quantity of 2.
    EXPECT_EQ(fixed.charge, cur(10));
    EXPECT_EQ(fixed.rateCaption, u"RatePW"_s);
    EXPECT_EQ(week->FixedTermRate(), cur(10));
}

TEST_F(ContractPricingTest, AMissingItemOrTariffPricesTheLineAtNothing)
{
    // The prices are preset to 4 so that the zeros below prove they were cleared, on a new line
    // and on a repriced one alike.
    for (const bool repricing : {false, true}) {
        auto r = line(u"GONE"_s, 3, 1);
        r->setPricePerItem(cur(4));
        r->setPricePerHour(cur(4));
        r->setPricePerService(cur(4));
        r->setFixedTermRate(cur(4));
        EXPECT_EQ(PriceContractLine(*r, repricing, options).charge, Currency());
        EXPECT_EQ(r->PricePerItem() + r->PricePerHour() + r->PricePerService() + r->FixedTermRate(), Currency());
    }
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, BuyingPrice1, BuyingPrice2, HygieneFee) VALUES "
                      u"('Summer', 4.5, 1, 2)"_s);
    auto t = line(u"DRL"_s, 3, 2);
    t->setCategory(u"Summer"_s);
    // BuyingPrice1 is the day price: 4.5 * 3 days * 2 pieces = 27. BuyingPrice2 becomes the hour
    // price.
    EXPECT_EQ(GetCategoryLinePrice(*t), cur(27));
    EXPECT_EQ(t->PricePerHour(), cur(1));
    t->setCategory(u"Winter"_s);
    // Winter has no row, so the prices left from Summer must be cleared and not kept.
    EXPECT_EQ(GetCategoryLinePrice(*t), Currency());
    EXPECT_EQ(t->PricePerItem() + t->PricePerHour() + t->PricePerService(), Currency());
}

// BULK has no prices of its own and takes those of MASTER. Status L keeps the 12.5 on the line,
// giving 12.5 * 4 * 2 = 100, unless ProvisionalAction is set, which prices it afresh at 9. Here
// the quantity does multiply a weekly rate: 60 * 2 = 120.
TEST_F(ContractPricingTest, NonSerialLinesArePricedFromTheLinkedItem)
{
    POSParameter()->setAllowContractDiscount(true);
    options.discount = cur(10);
    struct Case {
        const char* what;
        const char* status;
        std::int16_t action, monthlyBilled, fixedTerm, unit;
        double days, charge, pricePerItem, fixedTermRate;
        const char* caption;
    } cases[] = {
        {"daily, discounted", "D", 0, 0, 0, 0, 4, 72, 9, 0, "Rate PD"},
        {"on rent keeps its price", "L", 0, 0, 0, 0, 4, 100, 12.5, 0, "Rate PD"},
        {"on rent made provisional", "L", ProvisionalAction, 0, 0, 0, 4, 72, 9, 0, "Rate PD"},
        {"a whole month", "P", 0, 1, 0, 0, 29, 600, 300, 7, "Rate PM"},
        {"a day short", "P", 0, 1, 0, 0, 28, 579.31, 10.34, 7, "Rate PD"},
        {"per week", "P", 0, 0, 1, 1, 40, 120, 60, 60, "RatePW"},
        {"no unit chosen", "P", 0, 0, 1, -1, 40, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        options.itemAction = c.action;
        options.monthlyBilled = c.monthlyBilled;
        options.fixedTerm = c.fixedTerm;
        options.fixedTermUnit = c.unit;
        auto r = line(u"BULK"_s, c.days, 2, c.status);
        r->setPricePerItem(cur(12.5));
        // The 7 survives on monthly lines only; daily and fixed-term lines overwrite it, and a
        // fixed term with unit -1 sets it to 0 and leaves the caption empty.
        r->setFixedTermRate(cur(7));
        const LineCharge out = PriceNonSerialLine(*r, options);
        EXPECT_EQ(out.charge, cur(c.charge)) << c.what;
        EXPECT_EQ(r->PricePerItem(), cur(c.pricePerItem)) << c.what;
        EXPECT_EQ(r->FixedTermRate(), cur(c.fixedTermRate)) << c.what;
        EXPECT_EQ(out.rateCaption, QString::fromLatin1(c.caption)) << c.what;
    }

    auto loose = line(u"LOOSE"_s, 4, 2);
    loose->setPricePerItem(cur(3));
    loose->setDiscountPercMX(cur(5));
    EXPECT_EQ(PriceNonSerialLine(*loose, options).charge, Currency());
    EXPECT_EQ(loose->PricePerItem(), Currency());
    // Clearing the price does not touch the line's own discount percentage.
    EXPECT_EQ(loose->DiscountPercMX(), cur(5));
}

} // namespace
} // namespace qb
