/*
 * Prices hire quotation lines held in memory and checks the search, barcode and period helpers
 * used beside them. Rows keep quantity, duration, price and flags as text, so most expectations
 * compare exact strings, down to the number of decimals. Tax percentages come from the shared
 * table behind TaxTypes(), which the fixture rewrites before each of its tests. The period cases
 * feed two dates and a mode through functions that return corrected dates together with an
 * optional duration text.
 */
#include "contracts/HireQuotationLines.h"

#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }
DateTime day(int m, int d, int y = 2024) { return DateTime::fromDate(QDate(y, m, d)); }

// The defaults give a rate of 100.00 and tax code 1, which SetUp puts at 14 per cent.
QuotationAvailableRow item(const char* code, const char* type, const char* rate = "100.00", const char* tax = "1")
{
    QuotationAvailableRow r;
    r.Code = QString::fromLatin1(code);
    r.Description = u"Item "_s + r.Code;
    r.Rate = QString::fromLatin1(rate);
    r.TaxCode = QString::fromLatin1(tax);
    r.Type = QString::fromLatin1(type);
    return r;
}

// The dates stay at 1 and 3 March whatever the duration is, so an expected price such as 50 x 3 =
// 150 shows that the duration argument multiplies the rate, not the days between the dates.
HireQuotationLines::Entry entry(double qty, double discount, double duration)
{
    return {money(qty), money(discount), money(duration), day(3, 1), day(3, 3)};
}

// Builds a stored row directly, past AddItemLine, with the text forms a row really holds: "X 1"
// for the quantity and "True" for a hire item.
QuotationLineRow line(const char* price, const char* tax = "1", const char* qty = "X 1", const char* days = "1",
                      const char* isItem = "True")
{
    QuotationLineRow r;
    r.PriceIncl = QString::fromLatin1(price);
    r.TaxCode = QString::fromLatin1(tax);
    r.Qty = QString::fromLatin1(qty);
    r.Duration = QString::fromLatin1(days);
    r.IsItem = QString::fromLatin1(isItem);
    return r;
}

class HireQuotationLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table outlives a single test, so each entry is reset to 0 per cent before the codes
        // with a percentage are set.
        for (std::size_t i = 0; i < TaxTypes().size(); ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[1].TaxPercentage = u"14"_s;
        TaxTypes()[2].TaxPercentage = u"15"_s;
    }
    HireQuotationLines lines;
};

TEST_F(HireQuotationLinesTest, QuantityItemsMergeAndUnitItemsAreQuotedOnce)
{
    const auto bulk = item("NS01", "Non-Serial");
    // 3 items x 100.00 x 2 periods is 600.00, and 10 per cent off leaves 540.00.
    EXPECT_EQ(lines.AddItemLine(bulk, money(100), entry(3, 10, 2), true), HireQuotationLines::AddResult::Added);
    EXPECT_EQ(lines.Rows()[0].Qty, u"X 3"_s);
    EXPECT_EQ(lines.Rows()[0].PriceIncl, u"540.00"_s);
    EXPECT_EQ(lines.Rows()[0].IsItem, u"True"_s);
    // The same code in other case merges: the whole quantity at the latest discount.
    auto lower = bulk;
    lower.Code = u"ns01"_s;
    EXPECT_EQ(lines.AddItemLine(lower, money(100), entry(1, 0, 2), true), HireQuotationLines::AddResult::Merged);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Rows()[0].Qty, u"X 4"_s);
    // 4 x 100.00 x 2 at no discount is 800.00. Had the first three kept their 10 per cent, the
    // line would read 540.00 + 200.00 = 740.00.
    EXPECT_EQ(lines.Rows()[0].PriceIncl, u"800.00"_s);

    const auto serial = item("TRL1", "Serial", "50.00");
    // The entered quantity of 5 is dropped to 1 for a serial item, so the price is 50.00 x 3 =
    // 150.00.
    EXPECT_EQ(lines.AddItemLine(serial, money(50), entry(5, 0, 3), true), HireQuotationLines::AddResult::Added);
    EXPECT_EQ(lines.Rows()[1].Qty, u"X 1"_s);
    EXPECT_EQ(lines.Rows()[1].PriceIncl, u"150.00"_s);
    // Refused twice in a row, so that a refusal is seen to leave the list as it was: the same
    // answer comes again and the count and price below do not move.
    EXPECT_EQ(lines.AddItemLine(serial, money(50), entry(1, 0, 3), true), HireQuotationLines::AddResult::Refused);
    EXPECT_EQ(lines.AddItemLine(serial, money(50), entry(1, 0, 3), true), HireQuotationLines::AddResult::Refused);
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Rows()[1].PriceIncl, u"150.00"_s);
}

TEST_F(HireQuotationLinesTest, DurationZeroAndQuantityZeroPriceAsTheySay)
{
    // A duration of 0 prices as one period: 2 x 12.50 = 25.00. A quantity of 0 gets no such
    // treatment and gives 0.00 below. The last argument ends up in IsItem as "False".
    lines.AddItemLine(item("POS1", "POS", "12.50"), money(12.5), entry(2, 0, 0), false);
    EXPECT_EQ(lines.Rows()[0].PriceIncl, u"25.00"_s);
    EXPECT_EQ(lines.Rows()[0].IsItem, u"False"_s);
    lines.AddItemLine(item("POS2", "POS", "12.50"), money(12.5), entry(0, 0, 1), false);
    EXPECT_EQ(lines.Rows()[1].Qty, u"X 0"_s);
    EXPECT_EQ(lines.Rows()[1].PriceIncl, u"0.00"_s);
}

TEST_F(HireQuotationLinesTest, TotalsTaxAndDiscount)
{
    lines.Rows() = {line("100.00"), line("50.00")};
    // The discount applies to the sum of the lines: 150.00 less 10 per cent is 135.00, and the
    // discount itself is the other 15.00.
    EXPECT_EQ(lines.GetQuotationTotal(money(10)), money(135));
    EXPECT_EQ(lines.GetQuotationDiscount(money(10)), money(15));
    EXPECT_EQ(lines.GetQuotationTotal(Currency()), money(150));
    EXPECT_EQ(lines.GetQuotationDiscount(Currency()), Currency());

    lines.Rows() = {line("114.00")};
    // Prices include tax, so the tax is taken out of them: 114.00 x 14 / 114 = 14.00. With 10 per
    // cent off, 102.60 remains and holds 12.60.
    EXPECT_EQ(lines.GetQuotationTax(Currency()), money(14));
    EXPECT_EQ(lines.GetQuotationTax(money(10)), money(12.6));

    lines.Rows() = {line("100.00"), line("100.00")};
    // A percentage with a fraction is used as it stands: 10.5 per cent of 200.00 is 21.00, leaving
    // 179.00.
    EXPECT_EQ(lines.GetQuotationTotal(money(10.5)), money(179));
}

TEST_F(HireQuotationLinesTest, DiscountBoxesReadAsOnePercentage)
{
    // An empty expected value means that the two texts must be refused.
    struct Case { const char* whole; const char* part; std::optional<double> expected; };
    // The second text is the digits after the decimal point, not a number of its own: "5" and "50"
    // both give .5 while "05" gives .05. Two empty texts count as 0. "1." is refused because the
    // point is already supplied between the two, and a minus sign is refused too.
    for (const Case& c : {Case{"12", "5", 12.5}, Case{"12", "05", 12.05}, Case{"12", "50", 12.5}, Case{"", "", 0.0},
                          Case{"7", "25", 7.25}, Case{"1.", "5", std::nullopt}, Case{"-1", "0", std::nullopt}}) {
        const auto got = HireQuotationLines::Percentage(QString::fromLatin1(c.whole), QString::fromLatin1(c.part));
        SCOPED_TRACE(std::string(c.whole) + "|" + c.part);
        // Stops here when only one side has a value, so neither optional is read while empty.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(*got, money(*c.expected));
        }
    }
}

TEST_F(HireQuotationLinesTest, RepricingToANewDurationTouchesOnlyHireItemsThatDiffer)
{
    // Going from 3 to 5 periods, the first line becomes 90 / 3 x 5 = 150. The third is no hire
    // item and the fourth already has 5 periods, so both keep their price text.
    lines.Rows() = {line("90.00", "1", "X 2", "3"), line("100.00", "1", "X 1", "3"), line("80.00", "1", "X 1", "3", "False"),
                    line("40.00", "1", "X 1", "5")};
    EXPECT_TRUE(lines.ApplyDurationToLines(5));
    // A repriced line is written without padding, "150" and not "150.00", unlike the price
    // AddItemLine writes.
    EXPECT_EQ(lines.Rows()[0].PriceIncl, u"150"_s);
    EXPECT_EQ(lines.Rows()[0].Duration, u"5"_s);
    EXPECT_EQ(lines.Rows()[2].PriceIncl, u"80.00"_s);
    EXPECT_EQ(lines.Rows()[3].PriceIncl, u"40.00"_s);

    lines.Rows() = {line("100.00", "1", "X 1", "3")};
    EXPECT_TRUE(lines.ApplyDurationToLines(1));
    // 100 / 3 is kept to four decimals, not rounded to cents.
    EXPECT_EQ(lines.Rows()[0].PriceIncl, u"33.3333"_s);
    // The line now has a duration of 1, so nothing differs and the result says that no line
    // changed.
    EXPECT_FALSE(lines.ApplyDurationToLines(1));
}

TEST_F(HireQuotationLinesTest, UnitPriceServiceChargeAndChange)
{
    // 90 / 3 / 2 = 15. A zero second argument divides like 1 and gives 45, while a zero third
    // argument gives zero instead of dividing by it.
    EXPECT_EQ(HireQuotationLines::UnitAmountInc(money(90), money(3), money(2)), money(15));
    EXPECT_EQ(HireQuotationLines::UnitAmountInc(money(90), money(1), money(2)), money(45));
    EXPECT_EQ(HireQuotationLines::UnitAmountInc(money(90), Currency(), money(2)), money(45));
    EXPECT_EQ(HireQuotationLines::UnitAmountInc(money(90), money(3), Currency()), Currency());

    // The expected 11.50 is 10 per cent of the 115.00 on the line.
    EXPECT_EQ(HireQuotationLines::LineServiceCharge(u"115.00"_s, 2, money(10), 15.0), u"11.50"_s);

    // Change is the second amount less the first, 100 - 80.50 = 19.50. An exact payment still
    // yields a text, "0.00"; only an entry that is no number, or an empty one, yields no value.
    EXPECT_EQ(HireQuotationLines::ChangeText(u"80.50"_s, u"100"_s), u"19.50"_s);
    EXPECT_EQ(HireQuotationLines::ChangeText(u"80.50"_s, u"80.50"_s), u"0.00"_s);
    EXPECT_EQ(HireQuotationLines::ChangeText(u"80.50"_s, u"abc"_s), std::nullopt);
    EXPECT_EQ(HireQuotationLines::ChangeText(u"80.50"_s, QString()), std::nullopt);
}

TEST(QuotationSearchTest, BestPrefixAndExactColumnSearch)
{
    using namespace quotation_search;
    const QStringList codes{u"AB12"_s, u"ABC1"_s};
    // Positions count from 1, and 0 means nothing to select. Of rows that agree equally far the
    // first wins, so "ab" finds AB12 while "abc" goes on to ABC1. Case is ignored.
    EXPECT_EQ(FindBestPrefixMatch(codes, u"ab"_s), 1);
    EXPECT_EQ(FindBestPrefixMatch(codes, u"abc"_s), 2);
    // Text that agrees with no row still selects the first one; only an empty search or an empty
    // list gives 0.
    EXPECT_EQ(FindBestPrefixMatch(codes, u"zz"_s), 1);
    EXPECT_EQ(FindBestPrefixMatch(codes, QString()), 0);
    EXPECT_EQ(FindBestPrefixMatch({}, u"ab"_s), 0);
    EXPECT_EQ(FindBestPrefixMatch({u"Box trailer"_s, u"Car trailer"_s}, u"CAR"_s), 2);

    // Unlike the prefix search this wants the whole text in the same case, and of equal rows the
    // last one wins, here the third.
    EXPECT_EQ(FindRowByColumn({u"6001"_s, u"6002"_s, u"6001"_s}, u"6001"_s), 3);
    EXPECT_EQ(FindRowByColumn({u"abc"_s}, u"ABC"_s), 0);
}

TEST(QuotationSearchTest, ScannedCodesCarryAnItemCodeAndAPrice)
{
    using namespace quotation_search;
    struct Case { const char* scanned; const char* code; double price; };
    // The first six characters are the item code, provided something follows them; six characters
    // alone give no code. In the full form the digits 01250 read as cents give 12.50, and the last
    // digit is left out. A scan that is too short, or has letters among the price digits, keeps
    // its code with a price of 0.
    for (const Case& c : {Case{"TRL1AB012503", "TRL1AB", 12.5}, Case{"TRL1AB0125", "TRL1AB", 0}, Case{"TRL1ABX", "TRL1AB", 0},
                          Case{"TRL1AB", "", 0}, Case{"TRL1ABxx2503", "TRL1AB", 0}}) {
        SCOPED_TRACE(c.scanned);
        EXPECT_EQ(BarcodeItemCode(QString::fromLatin1(c.scanned)), QString::fromLatin1(c.code));
        EXPECT_EQ(BarcodePrice(QString::fromLatin1(c.scanned)), money(c.price));
    }
    // The quantity is the scanned price over the unit price, 12.50 / 5 = 2.5. A scan without a
    // price gives 0, but a unit price of zero gives no value, as there is nothing to divide by.
    EXPECT_EQ(BarcodeQuantity(u"TRL1AB012503"_s, money(5)), money(2.5));
    EXPECT_EQ(BarcodeQuantity(u"TRL1AB0125"_s, money(5)), Currency());
    EXPECT_EQ(BarcodeQuantity(u"TRL1AB012503"_s, Currency()), std::nullopt);
}

TEST(QuotationPeriodTest, DatesSetTheDurationByMode)
{
    using namespace quotation_period;
    // A null duration or daysHours means that the function must leave that value unset, which
    // differs from setting an empty text.
    struct Case {
        const char* name; int mode; bool image; bool startMoved;
        DateTime start, end; DateTime wantStart, wantEnd; const char* duration; const char* daysHours;
    };
    // Modes 0, 1 and 2 are daily, weekly and monthly. Weeks are rounded up and the end date
    // follows: 1 to 10 March is nine days, so 2 weeks ending on 15 March. In monthly mode the date
    // just changed wins and the other is pulled to it. Daily mode reports through Duration when
    // the image flag is set and through DaysHours otherwise, with one day as the least.
    const Case cases[] = {
        {"weekly 1-10 March", 1, false, false, day(3, 1), day(3, 10), day(3, 1), day(3, 15), "2", nullptr},
        {"weekly end before start", 1, false, false, day(3, 10), day(3, 5), day(3, 10), day(3, 17), "1", nullptr},
        {"weekly end equal", 1, false, false, day(3, 10), day(3, 10), day(3, 10), day(3, 10), "1", nullptr},
        {"monthly Jan-Mar", 2, false, false, day(1, 1), day(3, 31), day(1, 1), day(3, 31), "3", nullptr},
        {"monthly 15 Jan-14 Feb", 2, false, false, day(1, 15), day(2, 14), day(1, 15), day(2, 14), "1", nullptr},
        {"monthly 15-20 Jan", 2, false, false, day(1, 15), day(1, 20), day(1, 15), day(1, 20), "1", nullptr},
        {"monthly 31 Jan", 2, false, false, day(1, 31), day(1, 31), day(1, 31), day(1, 31), "1", nullptr},
        {"monthly start past end", 2, false, true, day(3, 9), day(3, 5), day(3, 9), day(3, 9), "1", nullptr},
        {"monthly end before start", 2, false, false, day(3, 9), day(3, 5), day(3, 5), day(3, 5), "1", nullptr},
        {"daily image same day", 0, true, false, day(5, 3), day(5, 3), day(5, 3), day(5, 3), "1", nullptr},
        {"daily image 3-5 May", 0, true, false, day(5, 3), day(5, 5), day(5, 3), day(5, 5), "2", nullptr},
        {"daily lines 1-3", 0, false, true, day(5, 1), day(5, 3), day(5, 1), day(5, 3), nullptr, "2"},
        {"daily start past end", 0, false, true, day(5, 4), day(5, 3), day(5, 4), day(5, 4), nullptr, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same pair of dates can end differently depending on which one was changed, as the
        // two monthly rows for 9 and 5 March show.
        const Period p = c.startMoved ? StartChanged(c.mode, c.image, false, c.start, c.end)
                                      : EndChanged(c.mode, c.image, false, c.start, c.end);
        EXPECT_EQ(p.Start.date(), c.wantStart.date());
        EXPECT_EQ(p.End.date(), c.wantEnd.date());
        EXPECT_EQ(p.Duration, c.duration ? std::optional<QString>(QString::fromLatin1(c.duration)) : std::nullopt);
        EXPECT_EQ(p.DaysHours, c.daysHours ? std::optional<QString>(QString::fromLatin1(c.daysHours)) : std::nullopt);
    }
    // A custom duration is left alone; only the dates are corrected.
    const Period custom = EndChanged(1, false, true, day(3, 10), day(3, 5));
    EXPECT_EQ(custom.End.date(), QDate(2024, 3, 17));
    EXPECT_EQ(custom.Duration, std::nullopt);
    // Clearing the custom flag works the duration out again: nine days make 2 weeks. Daily mode
    // without the image flag has no Duration to give.
    EXPECT_EQ(CustomCleared(1, false, day(3, 1), day(3, 10)).Duration, u"2"_s);
    EXPECT_EQ(CustomCleared(0, false, day(3, 1), day(3, 10)).Duration, std::nullopt);
}

TEST(QuotationPeriodTest, ANewQuotationAndTheDurationText)
{
    using namespace quotation_period;
    // A monthly quotation covers the whole calendar month of the given day, so 15 February 2024
    // gives the 1st to the 29th in a leap year.
    const Period monthly = NewQuotation(2, false, QDate(2024, 2, 15));
    EXPECT_EQ(monthly.Start.date(), QDate(2024, 2, 1));
    EXPECT_EQ(monthly.End.date(), QDate(2024, 2, 29));
    EXPECT_EQ(monthly.Duration, u"1"_s);
    EXPECT_EQ(NewQuotation(1, false, QDate(2024, 2, 12)).End.date(), QDate(2024, 2, 19));
    // In daily mode the starting duration is 0, or 1 when the second argument is set.
    EXPECT_EQ(NewQuotation(0, false, QDate(2024, 2, 12)).Duration, u"0"_s);
    EXPECT_EQ(NewQuotation(0, true, QDate(2024, 2, 12)).Duration, u"1"_s);

    struct Case { const char* text; DurationCheck::Kind kind; int units; };
    // Only a plain whole number passes: a leading zero or a decimal part is refused even where the
    // value would be whole. The upper bound is 32767, the largest signed 16-bit value. Zero gets
    // its own answer, with units left at 0, so that the caller can tell it from bad text.
    for (const Case& c : {Case{"3", DurationCheck::Apply, 3}, Case{"0", DurationCheck::RaiseToOne, 0},
                          Case{"2.5", DurationCheck::Invalid, 0}, Case{"02", DurationCheck::Invalid, 0},
                          Case{"2.0", DurationCheck::Invalid, 0}, Case{"abc", DurationCheck::Invalid, 0},
                          Case{"", DurationCheck::Invalid, 0}, Case{"32767", DurationCheck::Apply, 32767},
                          Case{"32768", DurationCheck::Invalid, 0}}) {
        SCOPED_TRACE(c.text);
        const DurationCheck got = CheckDuration(QString::fromLatin1(c.text));
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.units, c.units);
    }
    EXPECT_EQ(DurationMessage(1), u"Please Enter a Valid Value for Weeks"_s);
}

} // namespace
} // namespace qb
