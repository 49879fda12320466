/*
 * Checks the money and calendar arithmetic of contracts: line prices from an item or a tariff,
 * commission and its tax, the buying price a sub-hire is left with, and month lengths. Rates,
 * tariffs and the tax setting are written to the company database first, as the calculations look
 * them up there. The tax percentage is program-wide state instead, so the tests that change it put
 * it back to zero at the end, or later tests would calculate with it.
 */
#include "contracts/modCalculations.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/clsRate.h"
#include "core/modStartUp.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using CalculationsTest = test::BookingFixture;

// The last argument picks the basis. When true the price is quantity times the full price, 3 * 100
// = 300; when false it is quantity times the price per quantity times the argument before it, 3 *
// 30 * 2 = 180.
TEST_F(CalculationsTest, PriceOfALineBySetting)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Price1, PricePerQty) VALUES ('I1', 'Item', 100, 30)"_s);
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Code, BuyingPrice1, BuyingPrice2) VALUES ('Week', 'Week', 70, 20)"_s);
    const DateTime arrival = DateTime::fromDate(QDate(2024, 3, 1));
    std::int32_t setting = 1;
    // A tariff price without a tariff is the item's price, and the caller learns it.
    EXPECT_EQ(CalculateReservationPrice(u"I1"_s, QString(), arrival, Currency::fromInt(3), setting, 0, 2, true),
              Currency::fromInt(300));
    EXPECT_EQ(setting, 2);
    EXPECT_EQ(CalculateReservationPrice(u"I1"_s, QString(), arrival, Currency::fromInt(3), setting, 0, 2, false),
              Currency::fromInt(180));
    // Set again because the first call changed the variable to 2 through its reference.
    setting = 1;
    // Tariff names match whatever their case: "WEEK" finds "Week", giving 2 * 70 = 140. The next
    // call uses the second tariff price, 2 * 20 * 3 = 120.
    EXPECT_EQ(CalculateReservationPrice(u"I1"_s, u"WEEK"_s, arrival, Currency::fromInt(2), setting, 0, 2, true),
              Currency::fromInt(140));
    EXPECT_EQ(CalculateReservationPrice(u"I1"_s, u"Week"_s, arrival, Currency::fromInt(2), setting, 0, 3, false),
              Currency::fromInt(120));
    // A named tariff that is not on file gives zero and does not fall back to the item's price,
    // unlike an empty name.
    EXPECT_EQ(CalculateReservationPrice(u"I1"_s, u"Month"_s, arrival, Currency::fromInt(2), setting, 0, 2, true),
              Currency());
    // A setting outside the known ones prices at zero and raises no error.
    setting = 7;
    EXPECT_EQ(CalculateReservationPrice(u"I1"_s, QString(), arrival, Currency::fromInt(2), setting, 0, 2, true),
              Currency());
}

// Only costs whose rate is marked DeductBeforeComm reduce the base. The cleaning cost comes off
// and the keys do not, so the commission is 10 % of 1000 - 100, which is 90.
TEST_F(CalculationsTest, FixedCommissionSetsTheSubhiresBuyingPrice)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, DeductBeforeComm) VALUES ('CLN', 'Cleaning', True)"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, DeductBeforeComm) VALUES ('KEY', 'Keys', False)"_s);
    GlobalTaxPercentage() = Currency();
    clsReservation line;
    line.setItemPrice(Currency::fromInt(1000));
    line.setCommissionType(2);
    line.setFixedCommPerc(Currency::fromInt(10));
    line.AddCosts().AddAddCost(0, u"CLN"_s, Currency::fromInt(1), Currency::fromInt(100), QString());
    line.AddCosts().AddAddCost(0, u"KEY"_s, Currency::fromInt(1), Currency::fromInt(50), QString());
    clsSubhire s;
    EXPECT_EQ(CalculateCommission(line, s).Excl, Currency::fromInt(90));
    EXPECT_EQ(CalculateCommission(line, s).Tax, Currency());

    // Nothing charged yet counts as one period.
    line.setDurationCharged(Currency());
    // The owner's share is what remains after commission, divided by the charged periods. Zero
    // periods would leave nothing to divide by, so one is used: (1000 - 90) / 1 = 910.
    CalculateSubHire(s, line);
    EXPECT_EQ(s.DurationCharged(), Currency::fromInt(1));
    EXPECT_EQ(s.Price(), Currency::fromInt(910));

    // With 15 % exclusive tax on commission the tax comes off the buying price too.
    ExecuteCompanySql(u"INSERT INTO PastelParameter (TaxOnCommission) VALUES (2)"_s);
    GlobalTaxPercentage() = Currency::fromInt(15);
    line.setCommissionType(1);
    line.setFixedCommAmount(Currency::fromInt(100));
    line.setDurationCharged(Currency::fromInt(4));
    // A fixed amount of 100 carries 15 tax on top, so (1000 - 100 - 15) / 4 = 221.25.
    CalculateSubHire(s, line);
    EXPECT_EQ(s.Price(), Currency::fromDouble(221.25));
    GlobalTaxPercentage() = Currency();
}

// The commission tax split by the accounting setting: 0 no tax, 1 inclusive, 2 exclusive; with the
// program's tax percentage at 0 every tax part is 0 whatever the setting.
TEST_F(CalculationsTest, CommissionTaxBySetting)
{
    struct Case {
        int setting;
        int percentage;
        int commission;
        double excl, tax;
    };
    const Case cases[] = {
        {0, 0, 100, 100, 0},     {1, 0, 100, 100, 0},      {2, 0, 100, 100, 0},
        {0, 15, 115, 115, 0},    {1, 15, 115, 100, 15},    {2, 15, 100, 100, 15},
    };
    // The loop only updates, so a row has to exist before it starts.
    ExecuteCompanySql(u"INSERT INTO PastelParameter (TaxOnCommission) VALUES (0)"_s);
    clsReservation line;
    line.setCommissionType(1);
    clsSubhire s;
    for (const Case& c : cases) {
        // The new setting applies to the very next calculation, with no reload in between.
        ExecuteCompanySql(u"UPDATE PastelParameter SET TaxOnCommission = ?"_s, {Variant(c.setting)});
        GlobalTaxPercentage() = Currency::fromInt(c.percentage);
        line.setFixedCommAmount(Currency::fromInt(c.commission));
        const CommissionParts parts = CalculateCommission(line, s);
        EXPECT_EQ(parts.Excl, Currency::fromDouble(c.excl)) << c.setting << " at " << c.percentage;
        EXPECT_EQ(parts.Tax, Currency::fromDouble(c.tax)) << c.setting << " at " << c.percentage;
    }
    GlobalTaxPercentage() = Currency();
}

// Margin commission deducts the costs taken off before commission and is always split as
// inclusive, even under exclusive tax on commission.
TEST_F(CalculationsTest, MarginCommissionIsAlwaysInclusive)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, DeductBeforeComm) VALUES ('CLN', 'Cleaning', True)"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, DeductBeforeComm) VALUES ('KEY', 'Keys', False)"_s);
    ExecuteCompanySql(u"INSERT INTO PastelParameter (TaxOnCommission) VALUES (2)"_s);
    GlobalTaxPercentage() = Currency::fromInt(15);
    clsReservation line;
    line.setItemPrice(Currency::fromInt(1470));
    line.AddCosts().AddAddCost(0, u"CLN"_s, Currency::fromInt(1), Currency::fromInt(100), QString());
    line.AddCosts().AddAddCost(0, u"KEY"_s, Currency::fromInt(1), Currency::fromInt(50), QString());
    clsSubhire s;
    s.setPrice(Currency::fromInt(285));
    s.setDurationCharged(Currency::fromInt(4));
    Currency excl, tax;
    CalculateMarginCommission(line, s, excl, tax);
    EXPECT_EQ(excl, Currency::fromInt(200));
    EXPECT_EQ(tax, Currency::fromInt(30));
    GlobalTaxPercentage() = Currency();
}

// Covers leap and common Februaries, the turn of the year, and 2100, which is divisible by four
// and still has no 29 February. Month ends are compared by their date part.
TEST_F(CalculationsTest, MonthLengthsAndEnds)
{
    const auto on = [](int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); };
    EXPECT_EQ(DaysInMonth(on(2024, 2, 10)), 29);
    EXPECT_EQ(DaysInMonth(on(2023, 2, 28)), 28);
    EXPECT_EQ(DaysInMonth(on(2023, 4, 1)), 30);
    EXPECT_EQ(LastDayOfMonth(on(2023, 12, 15)).toDate(), on(2023, 12, 31));
    EXPECT_EQ(LastDayOfMonth(on(2024, 2, 1)).toDate(), on(2024, 2, 29));
    EXPECT_EQ(LastDayOfMonth(on(2100, 2, 1)).toDate(), on(2100, 2, 28));
}

} // namespace
} // namespace qb
