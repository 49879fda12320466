// The letting's charged periods, rent pair, rate kinds, Accept rule and municipal deduction.

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "contracts/PropertyBookingRules.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

struct PeriodCase {
    const char* name;
    std::int32_t mode;
    QDate arrival;
    QTime arrivalTime;
    QDate departure;
    QTime departureTime;
    std::int32_t expected;
};

TEST(PropertyBookingRules, ChargedPeriodsByDurationMode)
{
    const QTime eight(8, 0);
    const PeriodCase cases[] = {
        {"days within the grace", 0, {2026, 3, 10}, eight, {2026, 3, 12}, QTime(10, 0), 2},
        {"days one minute past the grace", 0, {2026, 3, 10}, eight, {2026, 3, 12}, QTime(10, 1), 3},
        {"a full week", 1, {2026, 3, 10}, eight, {2026, 3, 16}, eight, 1},
        {"six days", 1, {2026, 3, 10}, eight, {2026, 3, 15}, eight, 0},
        {"13 nights", 1, {2026, 3, 1}, eight, {2026, 3, 14}, eight, 2},
        {"a whole January", 3, {2026, 1, 1}, eight, {2026, 1, 31}, eight, 1},
        {"15 Jan to 14 Feb", 3, {2026, 1, 15}, eight, {2026, 2, 14}, eight, 0},
        {"15 Jan to 15 Feb", 3, {2026, 1, 15}, eight, {2026, 2, 15}, eight, 1},
        {"within one month", 3, {2026, 1, 10}, eight, {2026, 1, 20}, eight, 0},
        {"across a year", 3, {2025, 11, 1}, eight, {2026, 2, 28}, eight, 4},
        {"one period", 5, {2026, 1, 10}, eight, {2026, 4, 20}, eight, 1},
        {"unknown kind", 7, {2026, 1, 10}, eight, {2026, 4, 20}, eight, 0},
    };
    for (const PeriodCase& c : cases)
        EXPECT_EQ(PropertyChargedPeriods(c.mode, c.arrival, c.arrivalTime, c.departure, c.departureTime, 2), c.expected)
            << c.name;
}

TEST(PropertyBookingRules, RentPairAtFifteenPercent)
{
    const RentPair fromExcl = RentFromExcl(Currency::fromInt(100), true, 15.0);
    EXPECT_EQ(fromExcl.incl, Currency::fromInt(115));
    EXPECT_EQ(fromExcl.tax, Currency::fromInt(15));

    const RentPair fromIncl = RentFromIncl(Currency::fromInt(115), true, 15.0);
    EXPECT_EQ(fromIncl.excl, Currency::fromInt(100));
    EXPECT_EQ(fromIncl.tax, Currency::fromInt(15));

    // An untaxed property: both boxes hold the same amount.
    const RentPair untaxed = RentFromIncl(Currency::fromInt(115), false, 15.0);
    EXPECT_EQ(untaxed.excl, Currency::fromInt(115));
    EXPECT_EQ(untaxed.tax, Currency());
}

TEST(PropertyBookingRules, DurationBelowOneZeroesTheRent)
{
    EXPECT_TRUE(DurationZeroesRent(QStringLiteral("-2")));
    EXPECT_TRUE(DurationZeroesRent(QStringLiteral("0.4")));
    EXPECT_FALSE(DurationZeroesRent(QStringLiteral("0")));
    EXPECT_FALSE(DurationZeroesRent(QStringLiteral("1")));
    EXPECT_FALSE(DurationZeroesRent(QStringLiteral("abc")));
}

TEST(PropertyBookingRules, RateKinds)
{
    EXPECT_EQ(PropertyRateKind(0, QString()).text, QStringLiteral("Daily"));
    EXPECT_EQ(PropertyRateKind(3, QString()).durationMode, 3);
    EXPECT_EQ(PropertyRateKind(4, QStringLiteral("  ")).text, QStringLiteral("User Defined"));
    EXPECT_EQ(PropertyRateKind(4, QStringLiteral("Term")).text, QStringLiteral("Term"));
    EXPECT_EQ(PropertyRateKind(9, QString()).durationMode, -1);
}

TEST(PropertyBookingRules, AcceptNeedsItemStatusCustomerAndAgentWhenRequired)
{
    const QString x = QStringLiteral("x");
    EXPECT_TRUE(PropertyAcceptAllowed(x, x, x, QString(), false));
    EXPECT_FALSE(PropertyAcceptAllowed(x, QString(), x, x, false));
    EXPECT_FALSE(PropertyAcceptAllowed(x, x, x, QString(), true));
    EXPECT_TRUE(PropertyAcceptAllowed(x, x, x, x, true));
}

TEST(PropertyBookingRules, MunicipalLineIsAddedOnceAndUpdatedInPlace)
{
    collSubhireAddCosts costs;
    const QString rate = QStringLiteral("MUN");
    const Currency balance = MunicipalBalancePayable(Currency::fromInt(1000), Currency::fromInt(250));
    DeductMunicipalCosts(costs, rate, balance);
    ASSERT_EQ(costs.Count(), 1);
    DeductMunicipalCosts(costs, rate, Currency::fromInt(600));
    ASSERT_EQ(costs.Count(), 1);
    EXPECT_EQ((*costs.begin())->RateCode(), rate);
    EXPECT_EQ((*costs.begin())->Amount(), Currency::fromInt(-600));
    EXPECT_EQ(balance, Currency::fromInt(750));
}

} // namespace
} // namespace qb
