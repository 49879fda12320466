/*
 * Prices hire lines against a small company database and checks the steps around the price: season
 * split, price boxes, discount, tax choice, uncharged days and totals. PriceLine takes its rate
 * from the tariff box if that names a tariff, else from the seasons if they are switched on, else
 * from the item. Box contents travel as text, and input that is not a number gives an empty result
 * instead of an error. The tests share the tax table and the connection, both set up and put back
 * by the fixture.
 */
#include "bookings/HireLinePricing.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsSeason.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }

class HireLinePricingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tax table belongs to the whole program, so it is copied here and restored in
        // TearDown.
        savedTaxes = TaxTypes();
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        TaxTypes()[0] = {u"0"_s, u"Tax Type 0"_s, u"0"_s, u"0"_s};
        TaxTypes()[1] = {u"1"_s, u"Standard"_s, u"15"_s, u"1"_s};
        // The first price is charged per day and ignores the quantity; the second is charged by
        // quantity and hour. The categories below follow the same pattern, GOLD with 50 and 4,
        // SILVER with 80 and 6.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Price1, PricePerQty) VALUES ('TENT', 'Tent', 100, 7)"_s);
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, BuyingPrice1, BuyingPrice2) "
                          u"VALUES ('GOLD', 'Gold', 50, 4)"_s);
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, BuyingPrice1, BuyingPrice2) "
                          u"VALUES ('SILVER', 'Silver', 80, 6)"_s);
        jan = season(u"January"_s, day(2024, 1, 1), day(2024, 1, 31));
        feb = season(u"February"_s, day(2024, 2, 1), day(2024, 2, 29));
        // March gets a season but no tariff, so that a test can see the first override insert its
        // row.
        mar = season(u"March"_s, day(2024, 3, 1), day(2024, 3, 31));
        OverrideSeasonTariff(u"TENT"_s, jan, u"GOLD"_s);
        OverrideSeasonTariff(u"TENT"_s, feb, u"SILVER"_s);
    }
    void TearDown() override
    {
        TaxTypes() = savedTaxes;
        CompanyConnection().reset();
    }

    static QString season(const QString& description, const DateTime& start, const DateTime& end)
    {
        clsSeason s;
        // The code is -1 until the season is saved. The caller needs the code it has afterwards,
        // so it is read after SaveSeason.
        s.setCode(u"-1"_s);
        s.setDescription(description);
        s.setdateStart(start);
        s.setdateEnd(end);
        s.SaveSeason();
        return s.Code();
    }

    static std::vector<QString> seasonalCategories(const QString& seasonCode)
    {
        std::vector<QString> out;
        // The season code goes into the statement without quotes, so it must be the text of a
        // number.
        const auto rs = OpenCompanyRecordset(u"SELECT Category FROM SeasonalPrices WHERE Item = 'TENT' AND Season = "_s +
                                                 seasonCode,
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out.push_back(rs->value(u"Category"_s).toString());
        rs->close();
        return out;
    }

    std::array<TaxType, TaxTypeCount> savedTaxes;
    QString jan, feb, mar;
};

// One line to price and what should come of it. The name appears in the trace when a case fails.
struct LineCase {
    const char* name;
    QString tariff;
    bool seasons;
    PriceBasis basis;
    QString duration;
    QDate arrival;
    std::optional<QString> price; // nothing: the price box is left as it is
    bool totals;
};

TEST_F(HireLinePricingTest, DurationRulePricesFromOneSourceByBasis)
{
    // The box holds code, description and price in one text. Building it with the same function
    // the program offers keeps the test independent of the layout.
    const QString gold = TariffBoxText(u"GOLD"_s, u"Gold"_s, cur(50));
    const auto day_ = PriceBasis::PerDay;
    const auto hour = PriceBasis::PerHour;
    const QDate in_jan(2024, 1, 10);
    // With a quantity of 3 the item gives 2 x 100 = 200 per day and 2 x 3 x 7 = 42 per hour. Three
    // days from 30 January cost 50 + 2 x 80 = 210, one day in January and two in February, so
    // counting starts on the day after arrival. A duration of 2.5 becomes 2, which gives 200
    // again.
    const std::vector<LineCase> cases{
        {"item per day: quantity ignored", {}, false, day_, u"2"_s, in_jan, u"200.00"_s, true},
        {"item per hour: quantity counts", {}, false, hour, u"2"_s, in_jan, u"42.00"_s, true},
        {"tariff per day", gold, false, day_, u"2"_s, in_jan, u"100.00"_s, true},
        {"tariff per hour", gold, false, hour, u"2"_s, in_jan, u"24.00"_s, true},
        {"a tariff wins over the seasons", gold, true, day_, u"3"_s, QDate(2024, 1, 30), u"150.00"_s, true},
        {"one season per day", {}, true, day_, u"2"_s, in_jan, u"100.00"_s, true},
        {"one season per hour", {}, true, hour, u"2"_s, in_jan, u"24.00"_s, true},
        {"two seasons per day", {}, true, day_, u"3"_s, QDate(2024, 1, 30), u"210.00"_s, true},
        {"a day in no season keeps the price", {}, true, day_, u"3"_s, QDate(2024, 3, 30), std::nullopt, true},
        {"a half duration rounds to even", {}, false, day_, u"2.5"_s, in_jan, u"200.00"_s, true},
        {"duration 0 from the item", {}, false, day_, u"0"_s, in_jan, u"0.00"_s, false},
        {"duration 0 from the seasons", {}, true, day_, u"0"_s, in_jan, u"0.00"_s, false},
        {"a tariff name with a blank prices nothing", u"NEW GOLD   x   1.00"_s, false, day_, u"2"_s, in_jan,
         std::nullopt, true},
        {"a duration that is no number", {}, false, day_, u"two"_s, in_jan, std::nullopt, false},
    };
    for (const LineCase& k : cases) {
        SCOPED_TRACE(k.name);
        HireLineInputs in;
        in.itemCode = u"TENT"_s;
        in.arrival = DateTime::fromDate(k.arrival);
        in.basis = k.basis;
        in.durationText = k.duration;
        in.qtyText = u"3"_s;
        in.tariffBoxText = k.tariff;
        in.seasonPricing = k.seasons;
        in.taxCode = 1;
        const DurationOutcome out = PriceLine(in);
        EXPECT_EQ(out.priceIncl, k.price);
        // Price and totals are separate answers: a duration of 0 sets the price to 0.00 without
        // showing totals, while a day outside the seasons leaves the price alone and still shows
        // them.
        EXPECT_EQ(out.showTotals, k.totals);
        // A split exists when the seasons were really used: switched on, no tariff in the box and
        // a duration other than 0. It is there even when a day falls in no season and no price
        // results.
        EXPECT_EQ(out.split.has_value(), k.seasons && k.tariff.isEmpty() && k.duration != u"0"_s);
    }
}

TEST_F(HireLinePricingTest, CachedItemPricesAndAMissingItem)
{
    EXPECT_EQ(CachedItemPrice(cur(100), cur(7), PriceBasis::PerDay, u"2"_s, u"3"_s), cur(200));
    EXPECT_EQ(CachedItemPrice(cur(100), cur(7), PriceBasis::PerHour, u"2"_s, u"3"_s), cur(42));
    // Both boxes must hold numbers, even on the per-day basis.
    EXPECT_FALSE(CachedItemPrice(cur(100), cur(7), PriceBasis::PerDay, u"2"_s, u"three"_s));
    // An unknown item gives no price at all, which is not the same as a price of 0.
    EXPECT_FALSE(ItemRowPrice(u"NO SUCH"_s, PriceBasis::PerDay, u"2"_s, u"1"_s));
    // The key is compared exactly, not as a pattern.
    EXPECT_FALSE(ItemRowPrice(u"TEN%"_s, PriceBasis::PerDay, u"2"_s, u"1"_s));
}

TEST_F(HireLinePricingTest, ZeroRateChangeKeepsTheExcludingPriceForATariff)
{
    HireLineInputs in;
    in.itemCode = u"TENT"_s;
    in.tariffBoxText = TariffBoxText(u"GOLD"_s, u"Gold"_s, cur(50));
    in.durationText = u"2"_s;
    // The pair holds a price and a tax rate. With the rate at 0 the price in the excluding box is
    // kept as it stands, and the tariff's 2 x 50 = 100 does not replace it.
    in.zeroRate = {cur(86.96), Currency()};
    in.priceExclText = u"86.96"_s;
    EXPECT_EQ(PriceLine(in).priceIncl, u"86.96"_s);
    // Outside the change (a rate that is not 0) the tariff prices the line again.
    in.zeroRate = {cur(86.96), cur(15)};
    EXPECT_EQ(PriceLine(in).priceIncl, u"100.00"_s);
}

TEST_F(HireLinePricingTest, SeasonSplitColumnsAndTotals)
{
    // The last two arguments are quantity and duration, here 1 and 4. Four days from 10 January
    // stay within January, so there is a single column.
    const std::optional<SeasonSplit> one =
        SeasonSplitDetails(u"TENT"_s, day(2024, 1, 10), PriceBasis::PerDay, 1, u"1"_s, u"4"_s);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->seasons.size(), 1u);
    EXPECT_EQ(one->seasons[0].days, 4);
    EXPECT_EQ(one->totalDays, u"4"_s);

    const std::optional<SeasonSplit> two =
        SeasonSplitDetails(u"TENT"_s, day(2024, 1, 30), PriceBasis::PerHour, 1, u"2"_s, u"3"_s);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->seasons.size(), 2u);
    EXPECT_EQ(two->seasons[0].days + two->seasons[1].days, 3);
    // Hourly rate x quantity x days: 4 x 2 x 1 for January and 6 x 2 x 2 for February, 32
    // together.
    EXPECT_EQ(two->totalIncl, cur(4 * 2 * 1 + 6 * 2 * 2));
    // The three totals must agree to the cent, so rounding may not open a gap between them.
    EXPECT_EQ(two->totalExcl + two->totalTax, two->totalIncl);

    const QStringList rows = SeasonSplit::ColumnRows(two->seasons[1], PriceBasis::PerHour);
    // The rows are found by position, so their order and number are part of the contract. The last
    // one holds the season's code.
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows[0], u"February"_s);
    EXPECT_EQ(rows[3], u"Days: 2"_s);
    EXPECT_EQ(rows[4], u"Category: SILVER"_s);
    EXPECT_EQ(rows[8], u"(Incl)Rate Person: 24.00"_s);
    EXPECT_EQ(rows[15], feb);

    // Without an arrival date there is no split at all. With a date outside the seasons there is
    // one, and noSeason tells the caller so.
    EXPECT_FALSE(SeasonSplitDetails(u"TENT"_s, DateTime(), PriceBasis::PerDay, 1, u"1"_s, u"3"_s));
    EXPECT_TRUE(SeasonSplitDetails(u"TENT"_s, day(2024, 3, 30), PriceBasis::PerDay, 1, u"1"_s, u"3"_s)->noSeason());
}

TEST_F(HireLinePricingTest, SeasonTariffOverrideInsertsThenUpdatesOneRow)
{
    EXPECT_TRUE(seasonalCategories(mar).empty());
    OverrideSeasonTariff(u"TENT"_s, mar, u"GOLD"_s);
    EXPECT_EQ(seasonalCategories(mar), std::vector<QString>{u"GOLD"_s});
    // The second override must change the existing row. Another insert would leave two categories
    // for one item and season.
    OverrideSeasonTariff(u"TENT"_s, mar, u"SILVER"_s);
    EXPECT_EQ(seasonalCategories(mar), std::vector<QString>{u"SILVER"_s});

    // The split prices March from the new tariff at once.
    HireLineInputs in;
    in.itemCode = u"TENT"_s;
    in.arrival = day(2024, 3, 10);
    in.durationText = u"2"_s;
    in.seasonPricing = true;
    in.taxCode = 1;
    // Two days at SILVER's 80 come to 160, which shows that the tariff is read from the table when
    // the line is priced.
    EXPECT_EQ(PriceLine(in).priceIncl, u"160.00"_s);

    // Inside a transaction that rolls back, the override leaves nothing behind.
    {
        // The guard leaves its scope without a commit and rolls back. The override has to take
        // part in this outer transaction; a commit of its own would make GOLD stay.
        db::TransactionGuard outer(CompanyConnection());
        OverrideSeasonTariff(u"TENT"_s, mar, u"GOLD"_s);
    }
    EXPECT_EQ(seasonalCategories(mar), std::vector<QString>{u"SILVER"_s});
    // A season code that is not a number raises an error instead of storing a row.
    EXPECT_THROW(OverrideSeasonTariff(u"TENT"_s, u"not a season"_s, u"GOLD"_s), Error);
}

TEST_F(HireLinePricingTest, PriceBoxesFollowEachOther)
{
    // This direction takes the tax percentage, while PricesFromIncl takes the tax code and looks
    // the rate up.
    const std::optional<PriceBoxes> fromExcl = PricesFromExcl(u"100"_s, cur(15));
    ASSERT_TRUE(fromExcl);
    EXPECT_EQ(fromExcl->priceIncl, u"115.00"_s);
    // The box being typed in keeps its text, 100 and not 100.00, so that the input is not
    // rewritten under the user's hands.
    EXPECT_EQ(fromExcl->priceExcl, u"100"_s);
    EXPECT_EQ(fromExcl->tax, u"15.00"_s);

    // 10 / 1.15 is 8.6957, shown as 8.70. The tax is 1.30, so the two add up to the 10 again.
    const std::optional<PriceBoxes> fromIncl = PricesFromIncl(u"10"_s, 1);
    ASSERT_TRUE(fromIncl);
    EXPECT_EQ(fromIncl->priceExcl, u"8.70"_s);
    EXPECT_EQ(fromIncl->tax, u"1.30"_s);

    // Text that is not a number, or an empty box, gives no new prices, so the caller has nothing
    // to overwrite the other boxes with.
    EXPECT_FALSE(PricesFromExcl(u"abc"_s, cur(15)));
    EXPECT_FALSE(PricesFromIncl(QString(), 1));
}

// The discount is taken off last, the price without tax before the discount; tax is added to what
// remains.
struct DiscountCase {
    const char* name;
    QString percent;
    Currency last;
    QString amount;
    QString excl;
    QString incl;
};

TEST_F(HireLinePricingTest, DiscountByPercentageAndAmount)
{
    // Percentages are rounded to whole numbers with halves going to the even one, so 12.5 gives 12
    // and 13.5 gives 14. Cents follow the same rule: 10 per cent of 0.25 is 0.025, which becomes
    // 0.02. At 101 per cent the amount exceeds the price, 202 against 200, and the price stops at
    // 0.
    const std::vector<DiscountCase> cases{
        {"ten per cent", u"10"_s, cur(200), u"20.00"_s, u"180.00"_s, u"207.00"_s},
        {"12.5 per cent is taken as 12", u"12.5"_s, cur(200), u"24.00"_s, u"176.00"_s, u"202.40"_s},
        {"13.5 per cent is taken as 14", u"13.5"_s, cur(200), u"28.00"_s, u"172.00"_s, u"197.80"_s},
        {"a half cent to the even cent", u"10"_s, cur(0.25), u"0.02"_s, u"0.23"_s, u"0.26"_s},
        {"100 per cent", u"100"_s, cur(200), u"200.00"_s, u"0.00"_s, u"0.00"_s},
        {"101 per cent", u"101"_s, cur(200), u"202.00"_s, u"0.00"_s, u"0.00"_s},
    };
    for (const DiscountCase& k : cases) {
        SCOPED_TRACE(k.name);
        const std::optional<QString> amount = DiscountAmountFromPercent(k.percent, k.last);
        ASSERT_TRUE(amount);
        EXPECT_EQ(*amount, k.amount);
        // The amount passes from the first function to the second as box text, so the price is
        // reduced by the rounded figure.
        const std::optional<PriceBoxes> boxes = PricesAfterDiscount(*amount, k.last, cur(15));
        ASSERT_TRUE(boxes);
        EXPECT_EQ(boxes->priceExcl, k.excl);
        EXPECT_EQ(boxes->priceIncl, k.incl);
    }
    // A negative amount raises the price; a box that is no number changes nothing.
    EXPECT_EQ(PricesAfterDiscount(u"-10"_s, cur(200), cur(15))->priceExcl, u"210.00"_s);
    EXPECT_FALSE(DiscountAmountFromPercent(u"x"_s, cur(200)));
    EXPECT_FALSE(PricesAfterDiscount(u""_s, cur(200), cur(15)));
}

TEST_F(HireLinePricingTest, ZeroRateCodeAndTaxList)
{
    // The price without the item's own tax becomes the price including the zero tax.
    EXPECT_EQ(ZeroRatePrice(cur(115), 1), cur(100));
    EXPECT_EQ(ZeroRatePrice(cur(10), 1), cur(8.70));
    // With a rate of 0 the excluding price becomes the including one, 8.70, and the tax is 0.
    const std::optional<PriceBoxes> zero = PricesFromExcl(ZeroRatePrice(cur(10), 1).toFixed(2), Currency());
    EXPECT_EQ(zero->priceIncl, u"8.70"_s);
    EXPECT_EQ(zero->tax, u"0.00"_s);

    // Codes 12 and 5 test the list: it skips unused places, so a line's position differs from its
    // code.
    TaxTypes()[12] = {u"12"_s, u"Export"_s, u"0"_s, u"12"_s};
    TaxTypes()[5] = {u"5"_s, QString(), u"5"_s, u"5"_s}; // no description: not offered
    const TaxList list = TaxCodeLines(12);
    EXPECT_EQ(list.lines, (QStringList{u"0 - Tax Type 0 (0%)"_s, u"1 - Standard (15%)"_s, u"12 - Export (0%)"_s}));
    // The selection is a position, not a code: code 12 stands on the third line, which is 2
    // counted from 0. A code that is not offered gives -1.
    EXPECT_EQ(list.selected, 2);
    EXPECT_EQ(TaxCodeLines(5).selected, -1);
    EXPECT_EQ(TaxCodeOfLine(list.lines[1]), 1);
    // The whole number before the dash is read back; taking the first digit alone would turn 12
    // into 1.
    EXPECT_EQ(TaxCodeOfLine(list.lines[2]), 12);

    // With true the code and rate come from the chosen line. With false that line is ignored, and
    // code 1 brings its own 15 per cent.
    const TaxCodeChoice picked = ChooseTaxCode(true, list.lines[2], 1);
    EXPECT_EQ(picked.taxCode, 12);
    EXPECT_EQ(picked.taxPercentage, Currency());
    const TaxCodeChoice own = ChooseTaxCode(false, list.lines[2], 1);
    EXPECT_EQ(own.taxCode, 1);
    EXPECT_EQ(own.taxPercentage, cur(15));
}

TEST_F(HireLinePricingTest, UnchargedDaysByCalendarDay)
{
    // Only the dates count. From 18:00 on the 10th to 08:00 on the 14th is less than four full
    // days but touches five calendar days, so charging 3 leaves 2 uncharged.
    const DateTime out = DateTime::fromDate(QDate(2024, 1, 10), QTime(18, 0));
    const DateTime in = DateTime::fromDate(QDate(2024, 1, 14), QTime(8, 0));
    EXPECT_EQ(UnchargedDays(out, in, u"5"_s), cur(0));
    EXPECT_EQ(UnchargedDays(out, in, u"3"_s), cur(2));
    EXPECT_FALSE(UnchargedDays(out, in, u"x"_s));
}

// The flags say whether the line belongs to a contract and whether tariff and costs are charged
// here; the rest is what the totals should show.
struct TotalsCase {
    const char* name;
    bool contract, tariffHere, costsHere;
    Currency invoice, due;
    bool refundShown;
};

TEST_F(HireLinePricingTest, TotalsByWhereTheLineIsCharged)
{
    // Price 100, costs 30, receipts 50, forfeit 5, refund 7.
    const std::vector<TotalsCase> cases{
        {"own booking", false, false, false, cur(130), cur(92), true},
        {"contract line, tariff here", true, true, false, cur(130), cur(92), true},
        {"contract line, charges here", true, false, true, cur(30), cur(-8), true},
        {"contract line, neither here", true, false, false, cur(30), cur(-20), false},
    };
    for (const TotalsCase& k : cases) {
        SCOPED_TRACE(k.name);
        const std::optional<LineTotals> t =
            HireLineTotals({u"100.00"_s, cur(30), cur(50), cur(5), cur(7), k.contract, k.tariffHere, k.costsHere});
        ASSERT_TRUE(t);
        EXPECT_EQ(t->invoiceTotal, k.invoice);
        EXPECT_EQ(t->currentDue, k.due);
        EXPECT_EQ(t->amountRefunded.has_value(), k.refundShown);
        // Either the refund or the receipt total is filled, never both, so the caller can tell
        // from the empty one which to hide.
        EXPECT_EQ(t->receiptTotal.has_value(), !k.refundShown);
        if (k.refundShown) {
            // Refund and forfeit go in as positive amounts and come back negative for display.
            EXPECT_EQ(*t->amountRefunded, cur(-7));
            EXPECT_EQ(*t->amountForfeit, cur(-5));
        }
    }
    // A price that is not a number gives no totals, whatever the other figures are.
    EXPECT_FALSE(HireLineTotals({u"n/a"_s}));
}

} // namespace
} // namespace qb
