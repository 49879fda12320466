/*
 * These tests check the arithmetic behind choosing a return date: the charge for the return time,
 * the count of hire days, typed adjustments, the final rent and the pairing of inclusive and
 * exclusive amounts. The rules read their settings from the global Parameters() and TaxTypes(), so
 * a test sets those first and then calls the rule with plain dates and amounts. Off-hire days are
 * the exception, as they come from rows in the database. Expected values are exact currency
 * amounts, not approximations.
 */
#include "contracts/DateSelectionRules.h"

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

// March 2024: Friday 1, Saturday 2, Sunday 3, Monday 4, Tuesday 5.
DateTime march(int day) { return DateTime::fromDate(QDate(2024, 3, day)); }
// A time of day without a date; ReturnPeriod takes the date and the time of each end separately.
DateTime at(int hour, int minute) { return DateTime::fromTime(QTime(hour, minute)); }
Currency cur(double v) { return Currency::fromDouble(v); }

class DateSelectionRulesTest : public ::testing::Test {
protected:
    // Runs before each test, so settings changed and off-hire rows stored by one test do not reach
    // the next.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
    }
    // Stores an off-hire entry for booking 7, the number the tests pass to CountHireDays. The
    // status decides which pricing counts the entry.
    static void rainDay(int day, double qty, int status)
    {
        ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, QTY, OHDStatus) VALUES (#%1 March "
                          u"2024#, 7, %2, %3)"_s.arg(day).arg(qty).arg(status));
    }
};

TEST_F(DateSelectionRulesTest, TheReturnTimeChargesAShortRentAHalfDayOrAWholeDay)
{
    struct Case {
        const char* name;
        int outDay, outH, outM, inDay, inH, inM;
        double shortCutOff, shortValue, returnCutOff, halfDay;
        int grace;
        double charge, total, timeAdjustment;
        const char* label;
        std::int32_t colour;
    };
    // On the same day only the short rent value can be charged: 2:30 is under the cut-off of 3 and
    // gives 0.55. On a later day the time past the out time is compared with the return cut-off:
    // 1:00 against 2 adds the half day of 0.6, while 3:00 adds a whole day. Coming back earlier
    // deducts nothing. Times are compared as hours.minutes, so 2:30 counts as 2.30 and stays below
    // 2.5, and 1:01 is 1.01 and exceeds a grace of 1.
    const Case cases[] = {
        {"same minute", 4, 8, 0, 4, 8, 0, 3, 0.55, 2, 0.6, 1, 0, 0, 0, "Time Out + 00:00", 0x00FFFF},
        {"short rent", 4, 8, 0, 4, 10, 30, 3, 0.55, 2, 0.6, 1, 0.55, 0.55, 0.55, "Time Out + 02:30", 0x0000FF},
        {"no short rent value", 4, 8, 0, 4, 10, 30, 3, 0, 2, 0.6, 1, 0, 0, 0, "Time Out + 02:30", 0x0000FF},
        {"earlier the same day", 4, 10, 0, 4, 8, 30, 3, 0.55, 2, 0.6, 1, 0, 0, 0, "Time Out - 01:30", 0x00FF00},
        {"half day", 4, 8, 0, 5, 9, 0, 0, 0, 2, 0.6, 0, 0.6, 1.6, 0.6, "Time Out + 01:00", 0x0000FF},
        {"whole day", 4, 8, 0, 5, 11, 0, 0, 0, 2, 0.6, 0, 1, 2, 1, "Time Out + 03:00", 0x0000FF},
        {"earlier next day", 4, 8, 0, 5, 7, 0, 0, 0, 2, 0.6, 0, 0, 1, 0, "Time Out - 01:00", 0x00FF00},
        {"within grace", 4, 8, 0, 5, 9, 0, 0, 0, 2, 0.6, 1, 0, 1, 0, "Grace Period Active", 0x0000FF},
        {"grace is a number: 1.00", 4, 8, 0, 5, 9, 0, 0, 0, 0, 0, 1, 0, 1, 0, "Grace Period Active", 0x0000FF},
        {"grace is a number: 1.01", 4, 8, 0, 5, 9, 1, 0, 0, 0, 0, 1, 1, 2, 1, "Time Out + 01:01", 0x0000FF},
        {"2.30 is below 2.5", 4, 8, 0, 5, 10, 30, 0, 0, 2.5, 0.5, 0, 0.5, 1.5, 0.5, "Time Out + 02:30", 0x0000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsParameters& p = *Parameters();
        p.setShortRentCutOff(cur(c.shortCutOff));
        p.setShortRentValue(cur(c.shortValue));
        p.setReturnCutOff(cur(c.returnCutOff));
        p.setHalfDay(cur(c.halfDay));
        p.setGracePeriod(static_cast<std::int16_t>(c.grace));
        const ReturnPeriod period{march(c.outDay), at(c.outH, c.outM), march(c.inDay), at(c.inH, c.inM)};
        EXPECT_EQ(ReturnTimeCharge(period), cur(c.charge));
        const HireDayFlags flags;
        const HireDayCount count = CountHireDays(&flags, &flags, 7, period);
        // The total is the calendar days between the dates plus the time charge. In the half day
        // row that is 1 + 0.6 = 1.6.
        EXPECT_EQ(count.total, cur(c.total));
        EXPECT_EQ(count.timeAdjustment, cur(c.timeAdjustment));
        const TimeOutLabel label = ReturnTimeLabel(period);
        // The caption follows the clock difference and not the charge: with no short rent value it
        // still reads + 02:30 although nothing is charged. A later-day return within the grace
        // period replaces the difference altogether.
        EXPECT_EQ(label.caption, QString::fromLatin1(c.label));
        EXPECT_EQ(label.backColour, c.colour);
    }
}

TEST_F(DateSelectionRulesTest, HireDaysLeaveOutUnchargedWeekendsAndTheOffHireDaysOfThePricing)
{
    // Two entries with different statuses, of which one pricing counts just one: 0.5 day with
    // status 1, or 1 day with status 3.
    rainDay(1, 0.5, 1);
    rainDay(4, 1, 3);
    const HireDayFlags flags;
    // Friday to Monday at the same time: 3 days less an uncharged Saturday and Sunday.
    const ReturnPeriod period{march(1), at(8, 0), march(4), at(8, 0)};
    // 3 days - 1 Saturday - 1 Sunday - 0.5 off-hire day = 0.5.
    HireDayCount count = CountHireDays(&flags, &flags, 7, period);
    EXPECT_EQ(count.days, 3);
    EXPECT_EQ(count.saturdays, cur(1));
    EXPECT_EQ(count.sundays, 1);
    EXPECT_EQ(count.offHireDays, cur(0.5));
    EXPECT_EQ(count.total, cur(0.5));

    // The stored rows stay the same; the setting alone switches the count to the status 3 entry.
    // It lies on the return date, so that day is within the range searched. The total becomes 3 -
    // 1 - 1 - 1 = 0.
    Parameters()->setUseSupplierPricing(true);
    count = CountHireDays(&flags, &flags, 7, period);
    EXPECT_EQ(count.offHireDays, cur(1));
    EXPECT_EQ(count.total, cur(0));
}

TEST_F(DateSelectionRulesTest, ATypedAdjustmentKeepsTwoDecimalsAndASignOnlyWithAWholePart)
{
    // A third decimal drops the whole fraction, so 1.125 becomes 1 and not 1.13. The sign goes
    // with the whole part: -0.5 has none and becomes 0.5, while -2.25 keeps its sign.
    const std::pair<double, double> cases[] = {{1.125, 1},  {0.125, 0}, {2.25, 2.25}, {-0.5, 0.5},
                                               {-2, -2},    {-1.125, -1}, {3.5, 3.5}, {-2.25, -2.25}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(NormaliseHireDayAdjustment(cur(typed)), cur(kept)) << typed;
}

TEST_F(DateSelectionRulesTest, FinalRentOfMonthlyAndFixedTermLines)
{
    Parameters()->setMonthlyFixedRate(true);
    const HireDayFlags flags;
    FinalRentLine monthly;
    monthly.kind.monthlyContainer = true;
    monthly.arrivalDate = march(10);
    monthly.monthlyFixedAmount = cur(310);
    // Both end days count, so 10 to 20 March is 11 days, at 310 / 31 = 10 a day.
    auto rent = FinalRentOnDate(monthly, &flags, &flags, march(20));
    ASSERT_TRUE(rent);
    EXPECT_EQ(rent->rent, cur(110));
    EXPECT_EQ(rent->hireDays, 11);
    // Ending on the last day of the month gives the full monthly amount, not 22 days at 10 = 220.
    rent = FinalRentOnDate(monthly, &flags, &flags, march(31));
    EXPECT_EQ(rent->rent, cur(310));

    FinalRentLine weekly;
    weekly.kind.fixedTerm = true;
    weekly.kind.fixedTermUnit = 1;
    weekly.arrivalDate = DateTime::fromDate(QDate(2024, 6, 1));
    weekly.departureDate = DateTime::fromDate(QDate(2024, 6, 14));
    weekly.fixedTermRate = cur(140);
    // The rate covers the whole period of 14 days, which makes 140 / 14 = 10 a day. Day 13
    // therefore gives 130; part weeks are not rounded up.
    for (const auto& [day, expected] : {std::pair{7, 70.0}, {14, 140.0}, {13, 130.0}}) {
        rent = FinalRentOnDate(weekly, &flags, &flags, DateTime::fromDate(QDate(2024, 6, day)));
        ASSERT_TRUE(rent);
        EXPECT_EQ(rent->rent, cur(expected)) << day;
        EXPECT_EQ(rent->hireDays, day);
    }

    // Without the fixed monthly rate a container line is priced by its charged days.
    Parameters()->setMonthlyFixedRate(false);
    // The same line is used again and is still marked as a monthly container, so the changed
    // result comes from the parameter. The day count is left empty on this path.
    monthly.pricePerItem = cur(10);
    monthly.qtyMain = cur(2);
    monthly.numberOfRainDay = cur(1);
    monthly.arrivalDate = march(4);
    rent = FinalRentOnDate(monthly, &flags, &flags, march(11));
    ASSERT_TRUE(rent);
    // Monday to Monday: 7 days less Saturday, Sunday and one rain day.
    EXPECT_EQ(rent->rent, cur(80));
    EXPECT_FALSE(rent->hireDays);

    // A line that is neither a monthly container nor fixed term gets no final rent at all, which
    // differs from a rent of zero.
    FinalRentLine ordinary;
    ordinary.kind.itemType = u"Serial"_s;
    EXPECT_FALSE(FinalRentOnDate(ordinary, &flags, &flags, march(11)));
}

TEST_F(DateSelectionRulesTest, AmountPairsConvertTheTypedBoxAndShowInclusiveLessExclusive)
{
    // Clears the rates of all codes first, because the table is global and the fixture does not
    // reset it. Code 1 then is the only one with tax.
    for (std::size_t i = 0; i < TaxTypes().size(); ++i)
        TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
    TaxTypes()[1].TaxPercentage = u"15"_s;
    struct Case {
        const char* typed;
        std::int16_t code;
        bool inclusive;
        const char* partner;
        const char* tax;
    };
    // An inclusive 100 gives 100 / 1.15 = 86.96 exclusive and 13.04 tax. From the exclusive side,
    // 86.96 x 1.15 = 100.004 is shown as 100.00. The typed 8.6957 is used with all four decimals:
    // it gives 10.00 and 1.30. Negative amounts mirror the positive ones.
    const Case cases[] = {
        {"100", 1, true, "86.96", "13.04"},   {"86.96", 1, false, "100.00", "13.04"},
        {"10", 1, true, "8.70", "1.30"},      {"10", 1, false, "11.50", "1.50"},
        {"8.6957", 1, false, "10.00", "1.30"}, {"-100", 1, true, "-86.96", "-13.04"},
        {"10", 0, true, "10.00", "0.00"},
    };
    for (const Case& c : cases) {
        const RentPairTexts texts = RentPairFrom(QString::fromLatin1(c.typed), c.code, c.inclusive);
        EXPECT_EQ(texts.partner, QString::fromLatin1(c.partner)) << c.typed;
        EXPECT_EQ(texts.tax, QString::fromLatin1(c.tax)) << c.typed;
    }
}

} // namespace
} // namespace qb
