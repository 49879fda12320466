/*
 * Checks the price arithmetic for sub-hired items and properties: charged days, tax pairs, totals,
 * profit, commission and journal splits. Most tests call functions directly with texts or amounts
 * and compare the formatted result, so rounding and the treatment of unreadable input are part of
 * what they fix. The SubhireDurationTest fixture adds a fresh company database with one item and
 * one supplier price row, from which the charge rules are looked up. The quick view test also sets
 * the shared tax percentages before it builds its rows.
 */
#include "contracts/PropertySubhirePricing.h"
#include "contracts/SubhirePricing.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
QDate march(int day) { return QDate(2024, 3, day); }   // Friday 1 March 2024

TEST(SubhirePricing, SupplierChargeDays)
{
    struct Case {
        int start, end;
        SupplierChargeRules rules;
        int holiday;   // day of March that is a public holiday, 0 none
        double days;
    };
    const SupplierChargeRules none{};
    // From Friday 1 to Monday 4 March is 3 days. With no rules the Saturday and Sunday come off,
    // leaving 1. Charging Saturdays gives 1.5, and 2 when saturdayHalfDay is set too; that flag
    // alone changes nothing. With charged holidays and a holiday on the Saturday only the Sunday
    // comes off, leaving 2.
    const Case cases[] = {
        {1, 4, none, 0, 1.0},
        {1, 4, {.chargeSaturdays = true}, 0, 1.5},
        {1, 4, {.chargeSaturdays = true, .saturdayHalfDay = true}, 0, 2.0},
        {1, 4, {.saturdayHalfDay = true}, 0, 1.0},
        // A charged holiday on the Saturday: not a weekend day, nothing taken off for it.
        {1, 4, {.chargeHolidays = true}, 2, 2.0},
        {1, 1, none, 0, 0.0},
        {2, 2, none, 0, 0.0},
        // An uncharged holiday alone: -1 becomes 1.
        {1, 1, none, 1, 1.0},
    };
    for (const Case& c : cases) {
        // The test for 0 comes first because march(0) is not a valid date.
        const auto holiday = [&c](const QDate& d) { return c.holiday != 0 && d == march(c.holiday); };
        EXPECT_EQ(SupplierChargeDays(march(c.start), march(c.end), c.rules, holiday), cur(c.days))
            << c.start << "-" << c.end << " holiday " << c.holiday;
    }
}

TEST(SubhirePricing, TaxCodesAndRateCodes)
{
    // The code is the text before the dash and may have more than one digit. An entry without that
    // form returns the second argument, even when that is empty.
    EXPECT_EQ(TaxCodeOfEntry(u"1 - Standard (15%)"_s, u"9"_s), u"1"_s);
    EXPECT_EQ(TaxCodeOfEntry(u"12 - Zero (0%)"_s, u"9"_s), u"12"_s);
    EXPECT_EQ(TaxCodeOfEntry(u"Nothing"_s, u"9"_s), u"9"_s);
    EXPECT_EQ(TaxCodeOfEntry(QString(), QString()), QString());
    // The category is padded to two digits and the subcategory to three, so 5 and 12 give "05"
    // followed by "012".
    EXPECT_EQ(SubhireRateCode(5, 12), u"05012"_s);
    EXPECT_EQ(SubhireRateCode(4, 17), u"04017"_s);
}

TEST(SubhirePricing, PricePairs)
{
    EXPECT_EQ(ExclFromIncl(u"115"_s, 15), u"100.00"_s);
    EXPECT_EQ(InclFromExcl(u"100"_s, 15), u"115.00"_s);
    EXPECT_EQ(TaxBetween(u"115.00"_s, u"100.00"_s), u"15.00"_s);
    // Text that is empty or not a number gives "0.00" instead of an error, also when only one of
    // the two amounts is unreadable.
    EXPECT_EQ(ExclFromIncl(u"abc"_s, 15), u"0.00"_s);
    EXPECT_EQ(InclFromExcl(QString(), 15), u"0.00"_s);
    EXPECT_EQ(TaxBetween(u"x"_s, u"100"_s), u"0.00"_s);
}

TEST(SubhirePricing, Totals)
{
    // The supplier's hourly total is 8 hours x 10 x 3 days x 2 pieces = 480.
    SubhireTotalsInput perHour{.duration = u"3"_s, .averageHours = u"8"_s, .quantity = 2, .buyPerHour = true,
                               .dailyBuyingExcl = u"50"_s, .hourlyBuyingExcl = u"10.00"_s,
                               .dailySellingExcl = u"100"_s, .hourlySellingExcl = u"20"_s};
    auto t = CalculateSubhireTotals(perHour);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->supplierTotal, u"480.00"_s);
    EXPECT_EQ(t->customerExclTotal, u"1560.00"_s);   // 8 x 20 x 3 x 2 + 100 x 6

    // By the day the supplier gets 50 x 3 x 2 = 300. The customer's hourly price is still added,
    // but once per day and not per hour: (100 + 20) x 3 x 2 = 720.
    SubhireTotalsInput perDay = perHour;
    perDay.buyPerHour = false;
    t = CalculateSubhireTotals(perDay);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->supplierTotal, u"300.00"_s);
    EXPECT_EQ(t->customerExclTotal, u"720.00"_s);

    // An empty or unreadable duration, or unreadable hours, gives no result at all. The hours are
    // checked even though the price here is by the day.
    for (const auto& [duration, hours] : {std::pair{u""_s, u"8"_s}, {u"x"_s, u"8"_s}, {u"3"_s, u"x"_s}}) {
        perDay.duration = duration;
        perDay.averageHours = hours;
        EXPECT_FALSE(CalculateSubhireTotals(perDay));
    }
}

TEST(SubhirePricing, GrossProfit)
{
    // The flag adds "Excl" to the heading, and a negative amount turns profit into loss. An amount
    // of exactly zero has a colour of its own, 0.
    const GrossProfitView loss = ShowGrossProfit(cur(-5), true);
    EXPECT_EQ(loss.header, u"Gross Excl Loss"_s);
    EXPECT_EQ(loss.amount, u"-5.00"_s);
    EXPECT_EQ(loss.colour, 0x0000FFu);
    const GrossProfitView profit = ShowGrossProfit(cur(10.5), false);
    EXPECT_EQ(profit.header, u"Gross Profit"_s);
    EXPECT_EQ(profit.colour, 0x00FF00u);
    EXPECT_EQ(ShowGrossProfit(Currency(), false).colour, 0u);
}

class SubhireDurationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        // The apostrophes in OWN'1 and O'K make a lookup fail if it puts a code into SQL without
        // doubling them. Category 5 and subcategory 12 belong to rate code 05012 in the price row
        // below.
        ExecuteCompanySql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode) VALUES ('OWN''1', 5, 12)"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierItemPrices (SupplierCode, RateCode, ChargeSaturdays, ChargeSundays, "
                          u"ChargeHolidays, ChargeRainDays, BuyPerHour, SaturdayHalfDay, TaxCode) VALUES ('O''K', "
                          u"'05012', True, False, False, False, False, False, '1')"_s);
    }
};

TEST_F(SubhireDurationTest, ExistingSubhireFollowsTheSuppliersRow)
{
    // The row charges Saturdays without the half-day flag, so the 3 days lose the Sunday and half
    // of the Saturday.
    EXPECT_EQ(ExistingSubhireDuration(u"O'K"_s, u"OWN'1"_s, u"05012"_s, march(1), march(4)), cur(1.5));
    // No price list, or no row for the supplier: the plain day count.
    EXPECT_EQ(ExistingSubhireDuration(u"O'K"_s, u"OWN'1"_s, QString(), march(1), march(8)), cur(7));
    // The weekend of 2 and 3 March lies in this span, yet all 7 days count because no charge rules
    // were found.
    EXPECT_EQ(ExistingSubhireDuration(u"OTHER"_s, u"OWN'1"_s, u"05012"_s, march(1), march(8)), cur(7));
    // The holiday falls on the charged Saturday. As the supplier does not charge holidays, the
    // whole day now comes off, and 1.5 drops to 1.
    ExecuteCompanySql(u"INSERT INTO PublicHolidays (ID, HolidayDate, Description) VALUES (1, #2 March 2024#, 'H')"_s);
    EXPECT_EQ(ExistingSubhireDuration(u"O'K"_s, u"OWN'1"_s, u"05012"_s, march(1), march(4)), cur(1));
}

TEST_F(SubhireDurationTest, QuickViewRows)
{
    // The tax types are shared by the whole process, so all are cleared before code 1 gets 15%.
    // That keeps percentages left by another test out of the sums.
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    collSubhireAddCosts costs;
    costs.setSubhireNumber(0);
    auto remark = std::make_shared<clsAddCost>();
    remark->setAddCostType(RemarkLine);
    remark->setRemarks(u"Deliver by noon"_s);
    costs.Add(remark);
    auto fee = std::make_shared<clsAddCost>();
    fee->setAddCostType(InHouseChargeLine);
    fee->setAmount(cur(23));
    fee->setExcl(cur(20));
    costs.Add(fee);
    const SubhireTotalsInput in{.duration = u"3.00"_s, .averageHours = u"8"_s, .quantity = 2, .buyPerHour = true,
                                .hourlyBuyingExcl = u"10.00"_s};
    const std::vector<QStringList> rows = SubhireQuickView(in, u"Crane"_s, u"2"_s, 1, costs);
    ASSERT_EQ(rows.size(), 6u);
    // The item row is 8 hours x 10 x 3 days x 2 = 480, with 15% tax of 72 and a total of 552.
    EXPECT_EQ(rows[0], (QStringList{u"Crane"_s, u"3.00"_s, u"2"_s, u"72.00"_s, u"480.00"_s, u"552.00"_s}));
    EXPECT_EQ(rows[1][0], u"Deliver by noon"_s);
    EXPECT_EQ(rows[1][4], QString());
    // The tax of 3 is the difference between the fee's two stored amounts, 23 and 20.
    EXPECT_EQ(rows[2].mid(3), (QStringList{u"3.00"_s, u"20.00"_s, u"23.00"_s}));
    EXPECT_EQ(rows[3][3], u"----------------------"_s);
    // The totals add the item and the fee: 72 + 3, 480 + 20 and 552 + 23. The remark contributes
    // nothing.
    EXPECT_EQ(rows[4], (QStringList{u"Total"_s, {}, {}, u"75.00"_s, u"500.00"_s, u"575.00"_s}));
}

TEST(PropertySubhirePricing, PricePairs)
{
    // A rate of 0, or tax not allowed, returns the price unchanged in both directions. Otherwise
    // 1150 / 1.15 gives 1000 and back.
    EXPECT_EQ(PropertyExclFromIncl(u"1150"_s, 0, true), u"1150.00"_s);
    EXPECT_EQ(PropertyExclFromIncl(u"1150"_s, 15, true), u"1000.00"_s);
    EXPECT_EQ(PropertyInclFromExcl(u"1000"_s, 15, true), u"1150.00"_s);
    EXPECT_EQ(PropertyExclFromIncl(u"1150"_s, 15, false), u"1150.00"_s);
    EXPECT_EQ(PropertyInclFromExcl(u"1000"_s, 15, false), u"1000.00"_s);
    EXPECT_EQ(TaxBetween(u"1150.00"_s, u"1000.00"_s), u"150.00"_s);
}

TEST(PropertySubhirePricing, TotalsAndCommission)
{
    // Twelve periods at 1000 make 12000, with 1800 tax. The proprietor's total adds the extra
    // costs and takes off the maintenance: 12000 + 250 - 400 = 11850.
    PropertyTotalsInput in{.duration = u"12"_s, .buyingExcl = u"1000.00"_s, .buyingIncl = u"1150.00"_s,
                           .buyingTax = u"150.00"_s, .addCostsExcl = cur(250), .maintenanceExcl = cur(400)};
    auto t = CalculatePropertyTotals(in);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rentalTotalExcl, u"12000.00"_s);
    EXPECT_EQ(t->rentalTotalTax, u"1800.00"_s);
    EXPECT_EQ(t->rentalTotalIncl, u"13800.00"_s);
    EXPECT_EQ(t->supplierInvTotal, u"11850.00"_s);
    // Without tax the rent in the proprietor's total is the including price.
    in.taxAllow = false;
    // 13800 + 250 - 400 = 13650.
    EXPECT_EQ(CalculatePropertyTotals(in)->supplierInvTotal, u"13650.00"_s);
    // A duration of 0 is valid and leaves only 250 - 400 = -150, while an empty one gives no
    // result.
    in.duration = u"0"_s;
    EXPECT_EQ(CalculatePropertyTotals(in)->supplierInvTotal, u"-150.00"_s);
    in.duration = QString();
    EXPECT_FALSE(CalculatePropertyTotals(in));

    // The commission is the first amount less the second times the third: 9000 - 800 x 12 = -600,
    // and 9000 - 700 x 12 = 600. Only the negative one is coloured.
    const CommissionView loss = CalculateCommission(cur(9000), cur(800), cur(12));
    EXPECT_EQ(loss.amount, u"-600.00"_s);
    EXPECT_EQ(loss.colour, 255u);
    const CommissionView gain = CalculateCommission(cur(9000), cur(700), cur(12));
    EXPECT_EQ(gain.amount, u"600.00"_s);
    EXPECT_EQ(gain.colour, 0u);

    // Counts the days between the dates, so the end day is not included and equal dates give 0.
    EXPECT_EQ(DurationFromDates(DateTime::fromDate(march(1)), DateTime::fromDate(march(31))), u"30"_s);
    EXPECT_EQ(DurationFromDates(DateTime::fromDate(march(1)), DateTime::fromDate(march(1))), u"0"_s);
}

TEST(SubhirePricing, BuyingBasisAndSellingPrice)
{
    // The two list prices compare as numbers: 9.00 is below 10.00.
    const struct {
        const char16_t* daily;
        const char16_t* hourly;
        bool perHour;
    } cases[] = {{u"0.00", u"50.00", true}, {u"0.00", u"0.00", false}, {u"9.00", u"10.00", true},
                 {u"10.00", u"9.00", false}, {u"", u"5", true}};
    // Per hour is chosen only when the hourly price is the higher one, so two zero prices give
    // false. An empty daily price counts as lower than 5. Compared as text, "9.00" would come
    // after "10.00" and the third and fourth cases would turn round.
    for (const auto& c : cases)
        EXPECT_EQ(BuyPerHourByPrices(QString::fromUtf16(c.daily), QString::fromUtf16(c.hourly)), c.perHour)
            << QString::fromUtf16(c.daily).toStdString() << " / " << QString::fromUtf16(c.hourly).toStdString();
    // Both prices are added before multiplying: (230 + 0) x 3 x 2 = 1380 and (100 + 10) x 1.5 x 1
    // = 165.
    EXPECT_EQ(SubhireSellingPrice(u"3"_s, u"230.00"_s, u"0.00"_s, 2), cur(1380));
    EXPECT_EQ(SubhireSellingPrice(u"1.5"_s, u"100"_s, u"10"_s, 1), cur(165));
}

TEST(PropertySubhirePricing, WholeDurationsMaintenanceAndJournals)
{
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The result must fit in 16
    // bits: 32767 and -32768 are the last values accepted, and anything beyond them, like text
    // that is no number, gives nullopt.
    const struct {
        const char16_t* text;
        std::optional<std::int16_t> whole;
    } durations[] = {{u"2.5", 2}, {u"3.5", 4}, {u"12", 12}, {u"32767", 32767}, {u"-32768", -32768},
                     {u"32768", std::nullopt}, {u"40000", std::nullopt}, {u"abc", std::nullopt}};
    for (const auto& d : durations)
        EXPECT_EQ(WholeDuration(QString::fromUtf16(d.text)), d.whole) << QString::fromUtf16(d.text).toStdString();

    // 500 / 1.15 is kept to four decimals. With the flag off or a tax rate of 0 the amount stays
    // as it was.
    EXPECT_EQ(MaintenanceExclTax(cur(500), true, cur(15)), cur(434.7826));
    EXPECT_EQ(MaintenanceExclTax(cur(500), false, cur(15)), cur(500));
    EXPECT_EQ(MaintenanceExclTax(cur(500), true, Currency()), cur(500));

    // At 15% the 1150 splits into 1000 and 150, and the excluding amount is shown with a thousands
    // separator. Code 00 yields no tax even though a rate of 15 is passed in.
    const JournalSplit split = SplitJournalAmount(cur(1150), u"01"_s, 15);
    EXPECT_EQ(split.tax, u"150.00"_s);
    EXPECT_EQ(split.excl, u"1,000.00"_s);
    EXPECT_EQ(SplitJournalAmount(cur(1150), u"00"_s, 15).tax, u"0.00"_s);
    EXPECT_EQ(SplitJournalAmount(cur(1150), u"02"_s, 0).excl, u"0.00"_s);
}

} // namespace
} // namespace qb
