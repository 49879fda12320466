/*
 * Checks how the lines of a group reservation are recounted and repriced when the hire dates
 * change. The fixture holds one contract in memory, one set of options and a counter of store
 * calls; tests add lines, call RepriceContractLines or CalculateLineCharge and read the results
 * through the line pointers they share with the contract. Expected charges follow from the item
 * prices inserted at setup and from the calendar of March 2024, where the 1st is a Friday and the
 * 4th a Monday. Sub-hire day counts and the effect of a failing store are covered too.
 */
#include "contracts/ContractPricing/BulkMovementRecords.h"
#include "contracts/ContractPricing/LineCharges.h"
#include "contracts/ContractPricing/LineRepricing.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHVTransactions.h"
#include "contracts/clsSubhire.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime day(int month, int d) { return DateTime::fromDate(QDate(2024, month, d)); }

class ContractRepricingTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        POSParameter() = std::make_unique<clsPOSParameter>();
        Parameters()->setMonthlyFixedRate(false);
        Parameters()->setAllowNegativeDiscount(false);
        // BULK has no price of its own and links to MASTER, so a rate of 4 on a BULK line can only
        // have come through LinkCode.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Price1, Price2, Price3, PricePerQty, LinkCode) VALUES "
                          u"('DRL', 'Serial', 10, 60, 300, 5, ''), ('BULK', 'Non-Serial', 0, 0, 0, 0, 'MASTER'), "
                          u"('MASTER', 'Non-Serial', 4, 0, 0, 0, ''), ('CONT', 'Container', 10, 0, 310, 0, ''), "
                          u"('REC', 'Recovery', 10, 0, 0, 0, ''), ('ZGR01', 'Deposit', 0, 0, 0, 0, ''), "
                          u"('ODD', 'Sundry', 10, 0, 0, 0, '')"_s);
        options.billingMonth = 3;
        options.billingYear = 2024;
        options.startDate = day(3, 1);
    }
    // Returns the same object the contract now holds, so a test can alter the line after adding it
    // and see what a run did to it. With a booking number the row on file gets fixed dates,
    // whatever from and to say.
    std::shared_ptr<clsReservation> add(const QString& item, const char* status, const DateTime& from,
                                        const DateTime& to, std::int32_t booking = 0)
    {
        auto r = std::make_shared<clsReservation>();
        if (booking != 0) // a line's number is only kept with its row on file
            insertBooking(booking, item, QString::fromLatin1(status), u"1 March 2024"_s, u"2 March 2024"_s);
        r->setBookingNumber(booking);
        r->setItemCode(item);
        r->setStatus(QString::fromLatin1(status));
        r->setArrivalDate(from);
        r->setDepartureDate(to);
        r->setQtyMain(cur(1));
        r->setTaxCode(1);
        r->setItemPrice(cur(-1)); // shows whether the line was priced
        contract.Reservations().Add(r);
        return r;
    }
    // By default the lines take the run's dates. The store callback only counts, which shows how
    // often the contract would have been written.
    QString reprice(const DateTime& from, const DateTime& to, bool ownDates = false)
    {
        return RepriceContractLines(contract, from, to, ownDates, options, [this] { ++stores; });
    }
    clsGroupReservation contract;
    ContractPricingOptions options;
    int stores = 0;
};

TEST_F(ContractRepricingTest, ChargedDaysByItemTypeAndContract)
{
    // Friday to Monday is three days, less the weekend 1, plus the adjustment 1.5. Monday 4 to
    // Friday 8 March is 4: a rain day makes it 3, an adjustment of -9 stops at 0, and a monthly
    // contract counts both ends, giving 5 without deducting rain. The same day is 0 unless the
    // contract is monthly, has a fixed term or the item is ZGR01; the fixed term also ignores the
    // adjustment of 3.
    struct Case {
        const char* what;
        const char* item;
        bool monthlyBilled;
        std::int16_t fixedTerm;
        DateTime from, to;
        double rain, adjust, days, rainAfter;
    } cases[] = {
        {"Friday to Monday", "DRL", false, 0, day(3, 1), day(3, 4), 0, 0.5, 1.5, 0},
        {"the same day", "DRL", false, 0, day(3, 1), day(3, 1), 0, 0, 0, 0},
        {"the same day, monthly", "DRL", true, 0, day(3, 1), day(3, 1), 0, 0, 1, 0},
        {"the same day, fixed term", "DRL", false, 1, day(3, 1), day(3, 1), 0, 3, 1, 0},
        {"the deposit container", "ZGR01", false, 0, day(3, 1), day(3, 1), 0, 0, 1, 0},
        {"rain days deducted", "DRL", false, 0, day(3, 4), day(3, 8), 1, 0, 3, 1},
        {"monthly serial resets rain", "DRL", true, 0, day(3, 4), day(3, 8), 1, 0, 5, 0},
        {"monthly bulk keeps rain", "BULK", true, 0, day(3, 4), day(3, 8), 1, 0, 5, 1},
        {"recovery has no added day", "REC", false, 0, day(3, 4), day(3, 8), 0, 1, 5, 0},
        {"negative adjustment", "DRL", false, 0, day(3, 4), day(3, 8), 0, -9, 0, 0},
        {"another type is only moved", "ODD", false, 0, day(3, 4), day(3, 8), 0, 0, 7, 0},
    };
    options.fixedTermUnit = 1;
    for (const Case& c : cases) {
        contract.Reservations().Clear();
        contract.setMonthlyBilled(c.monthlyBilled);
        options.fixedTerm = c.fixedTerm;
        // The February dates differ from those of each case, so the date checks prove that the
        // line was moved.
        auto r = add(QString::fromLatin1(c.item), "A", day(2, 1), day(2, 2));
        // No counted case expects 7, so only the ODD line, which is moved but not counted, may
        // still show it.
        r->setDurationCharged(cur(7));
        r->setNumberOfRainDay(cur(c.rain));
        r->setAdjustQTY(cur(c.adjust));
        reprice(c.from, c.to);
        EXPECT_EQ(r->DurationCharged(), cur(c.days)) << c.what;
        EXPECT_EQ(r->NumberOfRainDay(), cur(c.rainAfter)) << c.what;
        EXPECT_EQ(r->ArrivalDate(), c.from) << c.what;
        EXPECT_EQ(r->DepartureDate(), c.to) << c.what;
    }
}

TEST_F(ContractRepricingTest, OpenLinesArePricedAgainAndTheStoreRunsOnce)
{
    // Both lines are counted as 4 days, but only the one with status P is priced, 4 x 10 = 40; the
    // A line keeps its -1.
    auto open = add(u"DRL"_s, "P", day(3, 1), day(3, 1));
    auto returned = add(u"DRL"_s, "A", day(3, 1), day(3, 1));
    options.repriceForChargingOption = false;
    EXPECT_EQ(reprice(day(3, 4), day(3, 8)), u"Rate PD"_s);
    EXPECT_EQ(open->ItemPrice(), cur(40));
    EXPECT_EQ(returned->ItemPrice(), cur(-1));
    EXPECT_EQ(returned->DurationCharged(), cur(4));
    EXPECT_EQ(contract.IncrementDate(), day(3, 8));
    EXPECT_EQ(stores, 1);

    // A tariff contract prices from the tariff until a billing box clears the choice.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, BuyingPrice1) VALUES ('T', 2)"_s);
    // The tariff takes the place of the item's own price: 4 days at BuyingPrice1 of 2 make 8.
    open->setCategory(u"T"_s);
    contract.setUseItemTariff(true);
    reprice(day(3, 4), day(3, 8));
    EXPECT_EQ(open->ItemPrice(), cur(8));
    // The daily rate is held to four decimals, 9.6774, and 4 days of it make 38.7096. The rate
    // shown on the line is rounded to 9.68; multiplying that instead would give 38.72.
    options.monthlyBilled = 1;
    reprice(day(3, 4), day(3, 8));
    EXPECT_FALSE(contract.UseItemTariff());
    EXPECT_EQ(open->ItemPrice(), cur(38.7096)); // 300 / 31 a day, unrounded
    EXPECT_EQ(open->PricePerItem(), cur(9.68));
}

// With the charging option set, the R line is passed over completely and does not even get its
// days counted.
TEST_F(ContractRepricingTest, AChargingOptionRunLeavesReturnedLinesAndOwnDatesStay)
{
    auto returned = add(u"DRL"_s, "R", day(3, 1), day(3, 4));
    auto open = add(u"DRL"_s, "D", day(3, 4), day(3, 8));
    options.repriceForChargingOption = true;
    // The last argument keeps each line's own dates, so the open line is charged for 4 to 8 March,
    // while IncrementDate still takes the end of the run.
    reprice(day(3, 1), day(3, 31), true);
    EXPECT_EQ(returned->DurationCharged(), Currency());
    EXPECT_EQ(returned->ItemPrice(), cur(-1));
    EXPECT_EQ(open->ArrivalDate(), day(3, 4));
    EXPECT_EQ(open->DurationCharged(), cur(4));
    EXPECT_EQ(contract.IncrementDate(), day(3, 31));
    // The run uses up the flag; a caller who wants another such run has to set it again.
    EXPECT_FALSE(options.repriceForChargingOption);
}

TEST_F(ContractRepricingTest, AChangeOverLineIsRepricedOnlyFromAFirstToAMonthEnd)
{
    // The start must be the first of a month and the end the last day of a month at midnight.
    // February 2024 ends on the 29th, a span over two months is accepted, and noon on 30 April is
    // already refused.
    struct Case {
        DateTime from, to;
        bool repriced;
    } cases[] = {{day(4, 1), day(4, 30), true},
                 {day(2, 1), day(2, 29), true},
                 {day(1, 1), day(2, 29), true},
                 {day(4, 2), day(4, 30), false},
                 {day(4, 1), day(4, 29), false},
                 {day(4, 1), DateTime::fromDate(QDate(2024, 4, 30), QTime(12, 0)), false}};
    for (const Case& c : cases) {
        contract.Reservations().Clear();
        auto r = add(u"DRL"_s, "D", c.from, c.to);
        r->setChangeover(true);
        reprice(day(3, 4), day(3, 8));
        // No case starts on 4 March, so finding that arrival date means the line was moved.
        EXPECT_EQ(r->ArrivalDate() == day(3, 4), c.repriced) << c.from.date().toString().toStdString();
        EXPECT_EQ(r->ItemPrice() != cur(-1), c.repriced);
    }
}

TEST_F(ContractRepricingTest, AContainerWithMonthlyFixedRatesTakesTheAddedDayOnlyInTheWholeRun)
{
    Parameters()->setMonthlyFixedRate(true);
    auto r = add(u"CONT"_s, "A", day(3, 1), day(3, 1));
    r->setAdjustQTY(cur(1));
    // 4 days and the adjustment of 1 make 5; the whole run adds one more day.
    reprice(day(3, 4), day(3, 8));
    EXPECT_EQ(r->DurationCharged(), cur(6));
    // The days are counted afresh from the dates, not from the 6 already on the line, so the call
    // for a single line ends at 5.
    CalculateLineCharge(*r, contract, day(3, 4), day(3, 8), options);
    EXPECT_EQ(r->DurationCharged(), cur(5));
    EXPECT_EQ(contract.IncrementDate(), day(3, 8));
}

TEST_F(ContractRepricingTest, GasCylindersCostQuantityTimesPriceWhateverTheStatus)
{
    Parameters()->setThisDatabaseManages(7);
    for (const char* item : {"ZGR01", "DRL", "ODD"}) {
        auto r = add(QString::fromLatin1(item), "A", day(3, 1), day(3, 1));
        r->setQtyMain(cur(3));
        r->setPricePerItem(cur(2.5));
    }
    // An A line is not priced in an ordinary run. Here all three get 3 x 2.5 = 7.5, and the number
    // of days plays no part.
    reprice(day(3, 4), day(3, 8));
    for (const auto& r : contract.Reservations())
        EXPECT_EQ(r->ItemPrice(), cur(7.5)) << r->ItemCode().toStdString();
}

TEST_F(ContractRepricingTest, SubhireChargeDays)
{
    ExecuteCompanySql(u"INSERT INTO PublicHolidays (HolidayDate, Description) VALUES (#29 March 2024#, 'Good Friday')"_s);
    // From Friday 22 to Sunday 31 March there are 9 days after the first: two Saturdays, two
    // Sundays, Good Friday and 4 plain weekdays. ChargeSaturday alone counts a Saturday as half, 4
    // + 2 x 0.5 = 5. With ChargeSaturdayHalf set as well it counts in full, and the holiday brings
    // the sum to 4 + 2 + 1 = 7. Per-hour hire ignores the calendar and takes all 9.
    struct Case {
        const char* what;
        bool perHour, sunday, saturday, saturdayHalf, holiday;
        DateTime from, to;
        double days;
    } cases[] = {
        {"per hour", true, false, false, false, false, day(3, 22), day(3, 31), 9},
        {"weekend and holiday off", false, false, false, false, false, day(3, 22), day(3, 31), 4},
        {"half Saturdays charged", false, false, true, false, false, day(3, 22), day(3, 31), 5},
        {"Saturdays charged", false, false, true, true, true, day(3, 22), day(3, 31), 7},
        {"the same day", false, false, false, false, false, day(3, 23), day(3, 23), 0},
    };
    for (const Case& c : cases) {
        clsSubhire s;
        s.setBuyPerHour(c.perHour);
        s.setChargeSunday(c.sunday);
        s.setChargeSaturday(c.saturday);
        s.setChargeSaturdayHalf(c.saturdayHalf);
        s.setChargeHoliday(c.holiday);
        EXPECT_EQ(RepricedSubhireChargeDays(s, c.from, c.to), cur(c.days)) << c.what;
    }
}

TEST_F(ContractRepricingTest, AFailingStoreLeavesSubhiresAndMovementsAsTheyWere)
{
    clsSubhire s;
    s.setDurationCharged(cur(2));
    s.Save();
    ExecuteCompanySql(u"INSERT INTO LCHVTransactions (BookingNum, HireDays, TransDate) VALUES (70, 0, #5 March 2024#)"_s);
    // The booking number ties the line to the movement row above, and the sub-hire number ties it
    // to the stored sub-hire, so the run has both to update.
    auto line = add(u"BULK"_s, "D", day(3, 1), day(3, 2), 70);
    line->setSubhireNum(s.Number());
    options.repriceForChargingOption = true;
    EXPECT_THROW(RepriceContractLines(contract, day(3, 4), day(3, 8), false, options,
                                      [] { throw Error(3022, u"The contract could not be saved"_s); }),
                 Error);
    clsSubhire stored;
    stored.LoadFromId(s.Number());
    EXPECT_EQ(stored.DurationCharged(), cur(2));
    EXPECT_EQ(fields::firstNumber(u"SELECT COUNT(*) FROM LCHVTransactions WHERE TransDate = #5 March 2024#"_s), 1);
    // The flag survives the failure, so the retry runs under the same option.
    EXPECT_TRUE(options.repriceForChargingOption);

    reprice(day(3, 4), day(3, 8));
    stored.LoadFromId(s.Number());
    // Monday to Friday holds no weekend, so the sub-hire goes from 2 to 4 days.
    EXPECT_EQ(stored.DurationCharged(), cur(4));
    EXPECT_EQ(stored.dateStart(), day(3, 4));
    EXPECT_EQ(fields::firstNumber(u"SELECT COUNT(*) FROM LCHVTransactions WHERE TransDate = #1 March 2024#"_s), 1);
}

TEST_F(ContractRepricingTest, ARecoveryContractCountsABulkLineAgainByTheRecoveryRule)
{
    options.monthlyRecovery = 1;
    auto r = add(u"BULK"_s, "D", day(3, 1), day(3, 1));
    r->setAdjustQTY(cur(1));
    // Friday to Monday: 2 days by the weekday rule, then 4 by the recovery rule.
    CalculateLineCharge(*r, contract, day(3, 1), day(3, 4), options);
    EXPECT_EQ(r->DurationCharged(), cur(4));
    // 4 days at 4, the price found through MASTER.
    EXPECT_EQ(r->ItemPrice(), cur(16));
}

} // namespace
} // namespace qb
