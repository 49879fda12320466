/*
 * Checks the repricing of contract lines and additional costs against rows inserted into a company
 * database. The line helper stores a booking with a price of 1, the code under test prices it, and
 * the price helper loads the booking again, so a price still at 1 shows that nothing was written
 * to that line. The first tests price one loaded line or call the discount calculation directly,
 * while the later ones run the update and the report over the bookings present.
 */
#include "contracts/ContractLineRepricing.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/TaxArithmetic.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class ContractLineRepricingTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // SetUp runs before each test, so day ranges set in one test do not reach the next.
        POSParameter() = std::make_unique<clsPOSParameter>();
        TaxTypes()[2].TaxPercentage = u"14"_s;
        // SER01 has four different prices, so a result shows which column it came from. NS01 has
        // no price of its own and names BULK in LinkCode.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description, Price1, Price2, Price3, PricePerQty, LinkCode) "
                          u"VALUES ('SER01', 'Serial', 'Drill', 10, 20, 30, 40, ''), ('NS01', 'Non-Serial', 'Props', "
                          u"0, 0, 0, 0, 'BULK'), ('BULK', 'Non-Serial', 'Props stock', 7, 0, 0, 0, '')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Status, ClientCode, UseItemTariff, DayLimit, Discount) VALUES "
                          u"(50, 'D', 'C1', False, 0, 0), (51, 'A', 'C1', False, 0, 0)"_s);
    }
    void line(std::int32_t number, const char* item, double days, double qty, std::int32_t group = 50,
              const char* status = "D")
    {
        insertBooking(number, QString::fromLatin1(item), QString::fromLatin1(status), u"1 April 2024"_s,
                      u"5 April 2024"_s, group);
        // Days and quantity are set directly, so the expected prices do not depend on how days are
        // counted between 1 and 5 April.
        ExecuteCompanySql(u"UPDATE Bookings SET DurationCharged = %1, QtyMain = %2, ItemPrice = 1 WHERE "
                          u"BookingNumber = %3"_s.arg(days).arg(qty).arg(number));
    }
    static Currency price(std::int32_t number)
    {
        clsReservation r;
        r.LoadFromId(number);
        return r.ItemPrice();
    }
};

TEST_F(ContractLineRepricingTest, ATariffContractPricesFromTheTariff)
{
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, BuyingPrice1, BuyingPrice2, HygieneFee) VALUES "
                      u"('T1', 20, 5, 3)"_s);
    ExecuteCompanySql(u"UPDATE Groups SET UseItemTariff = True WHERE Number = 50"_s);
    line(101, "SER01", 4, 2);
    ExecuteCompanySql(u"UPDATE Bookings SET Category = 'T1'"_s);
    clsReservation r;
    r.LoadFromId(101);
    // BuyingPrice1 is the daily price: 20 x 4 days x 2 pieces = 160. The item's own Price1 of 10
    // would have given 80.
    EXPECT_EQ(GetContractLineNewPrice(r), cur(160));
    EXPECT_EQ(r.PricePerItem(), cur(20));
    EXPECT_EQ(r.PricePerHour(), cur(5));
    EXPECT_EQ(r.PricePerService(), cur(3));
}

TEST_F(ContractLineRepricingTest, TheRentalDayRangesAndTheDayLimitChooseThePriceColumn)
{
    POSParameter()->setDayLimitRate(true);
    POSParameter()->setRental1Start(1);
    POSParameter()->setRental1End(6);
    POSParameter()->setRental2Start(7);
    POSParameter()->setRental2End(27);
    POSParameter()->setRental3Start(28);
    POSParameter()->setRental3End(89);
    POSParameter()->setRental4Start(90);
    // Without a day limit the charged days pick the column, and 6.5, which falls between the end
    // of range 1 and the start of range 2, takes the first price. With one, the limit picks it
    // instead of the days: limit 4 gives 40 although 3 days would give 10, and limit 9, beyond the
    // four columns, gives 10 although 30 days would give 30.
    struct Case {
        double days;
        int dayLimit;
        double unit;
    } cases[] = {{3, 0, 10}, {10, 0, 20}, {30, 0, 30}, {95, 0, 40}, {6.5, 0, 10}, {3, 4, 40}, {30, 9, 10}};
    for (const Case& c : cases) {
        // Booking number 101 is used again by each case, so the previous one has to go first.
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        ExecuteCompanySql(u"UPDATE Groups SET DayLimit = %1 WHERE Number = 50"_s.arg(c.dayLimit));
        line(101, "SER01", c.days, 1);
        clsReservation r;
        r.LoadFromId(101);
        EXPECT_EQ(GetContractLineNewPrice(r), cur(c.unit * c.days)) << c.days << " " << c.dayLimit;
        EXPECT_EQ(r.PricePerItem(), cur(c.unit));
    }
}

TEST_F(ContractLineRepricingTest, TheMatrixAndContractDiscountsComeOffTheUnitPrice)
{
    // 10 percent off 114 is 102.60. The contract's 5 percent then comes off that reduced price,
    // 102.60 x 0.95 = 97.47, and is ignored when the last argument is false.
    EXPECT_EQ(DiscountedUnitPrice(cur(114), cur(10), true, 2, Currency(), false), cur(102.6));
    EXPECT_EQ(DiscountedUnitPrice(cur(114), cur(10), true, 2, cur(5), true), cur(97.47));
    EXPECT_EQ(DiscountedUnitPrice(cur(114), cur(10), true, 2, cur(5), false), cur(102.6));
    EXPECT_EQ(DiscountedUnitPrice(cur(114), Currency(), false, 2, Currency(), false), cur(114));
}

TEST_F(ContractLineRepricingTest, TheUpdateWritesOpenLinesAndCostsAndLeavesUnpricedOnesListed)
{
    line(100, "ZGR01", 1, 1);
    line(101, "SER01", 3, 2);
    line(102, "NS01", 2, 3);
    // No Item row exists for GONE, so this line has no price to take and must turn up in
    // unpricedLines with its old price kept.
    line(103, "GONE", 2, 1);
    line(104, "SER01", 3, 1, 51, "A");
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "
                      u"('FUEL', 'Fuel', True, 2, 57)"_s);
    // The first row is repriced to 2 x 57 = 114, or 100 without the 14 percent tax. The row of
    // Type 1 and the row of contract 51, whose status is A, keep their amount of 1, and OLD has no
    // rate, so it is listed and keeps 9.
    ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "
                      u"VALUES (50, 0, 'FUEL', 2, 1, 1, 2), (50, 1, 'FUEL', 2, 1, 1, 2), (51, 0, 'FUEL', 2, 1, 1, 2), "
                      u"(50, 0, 'OLD', 1, 9, 8, 2)"_s);
    std::vector<std::int32_t> steps;
    const ContractRepricing done = UpdateContractLinePrices([&](std::int32_t n) { steps.push_back(n); });
    // The callback first receives the number of open lines, 100 to 103, and is then called once
    // for each of them.
    EXPECT_EQ(steps.front(), 4);
    EXPECT_EQ(steps.size(), 5u);
    EXPECT_EQ(done.linesWritten, 2);
    EXPECT_EQ(done.unpricedLines, (std::vector<std::int32_t>{103}));
    EXPECT_EQ(done.unpricedCosts, (std::vector<QString>{u"50 OLD"_s}));
    EXPECT_EQ(price(100), cur(1));
    EXPECT_EQ(price(101), cur(60));
    // The bulk line takes its link code's price.
    EXPECT_EQ(price(102), cur(42));
    EXPECT_EQ(price(103), cur(1));
    EXPECT_EQ(price(104), cur(1));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM GroupAdditionalCosts WHERE Amount = 114 AND ExclCharge = 100"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM GroupAdditionalCosts WHERE Amount = 1"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM GroupAdditionalCosts WHERE Amount = 9"_s), 1);
}

TEST_F(ContractLineRepricingTest, TheReportShowsEveryOpenLineButTheDepositContainerAndSavesNothing)
{
    line(100, "ZGR01", 1, 1);
    line(101, "SER01", 3, 2);
    const std::vector<QStringList> rows = ReportContractLinePrices([](std::int32_t) {});
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 11);
    EXPECT_EQ(rows[0][0], u"<td align = 'left'><font size = 2>50</font></td>"_s);
    EXPECT_EQ(rows[0][10], u"<td align = 'right'><font size = 2>60.00</font></td>"_s);
    EXPECT_EQ(price(101), cur(1));
    EXPECT_EQ(ContractReportColumns().size(), 11u);
}

} // namespace
} // namespace qb
