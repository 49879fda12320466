/*
 * Checks the single steps of the month-end run one by one: item prices, contract costs, service
 * dates, upkeep readings, the first day's charge, sub-hire copies, the failure page and returned
 * volumes. A test puts rows into the fixture's database or fills record objects in memory, calls
 * the step directly and compares its return value, the changed object or the stored rows. The
 * steps that depend on dates read them from the shared state, so PeriodDate or PeriodEndDate has
 * to be set before the call. Switches on POSParameter() and Parameters() must likewise be set
 * first.
 */
#include "MonthEndDatabase.h"
#include "bookings/clsAddCost.h"
#include "contracts/clsSubhire.h"
#include "contracts/MonthEnd/MonthEndFailures.h"
#include "contracts/MonthEnd/MonthEndFirstDay.h"
#include "contracts/MonthEnd/MonthEndPrices.h"
#include "contracts/MonthEnd/MonthEndServices.h"
#include "contracts/MonthEnd/MonthEndSubhires.h"
#include "contracts/MonthEnd/MonthEndVolumes.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::cur;
using test::day;

class MonthEndPartsTest : public test::MonthEndDatabase {
protected:
    // New for each test, because GoogleTest builds a fixture object per test; no dates or failures
    // carry over from one test to the next.
    MonthEndState state;
};

// With a day limit of 0 the days charged choose the column, and the first range that holds them
// wins: 6 lies in 1 to 7 and in 5 to 30 and takes Price1. A day limit of 2 picks Price2 whatever
// the days are, even 31.
TEST_F(MonthEndPartsTest, TheDayLimitRangesPickThePriceColumnFirstRangeFirst)
{
    POSParameter()->setDayLimitRate(true);
    POSParameter()->setRental1Start(1);
    POSParameter()->setRental1End(7);
    POSParameter()->setRental2Start(9);
    POSParameter()->setRental2End(27);
    // The third range overlaps the first two and alone covers day 8, the gap between 7 and 9. So 8
    // days cost 3, while 12 days, also inside this range, stop at the second and cost 2.
    POSParameter()->setRental3Start(5);
    POSParameter()->setRental3End(30);
    POSParameter()->setRental4Start(31);
    sql(u"UPDATE Item SET Price1 = 1, Price2 = 2, Price3 = 3, PricePerQty = 4 WHERE Code = 'TRL1'"_s);
    // The edges: 31 days reach the open-ended fourth range and take PricePerQty, 0 days fit no
    // range and fall back to Price1, and so does a day limit of 5, which matches none of the four
    // columns.
    const struct {
        int dayLimit;
        double charged;
        double price;
    } cases[] = {{0, 8, 3}, {0, 6, 1}, {0, 31, 4}, {0, 0, 1}, {0, 12, 2}, {2, 31, 2}, {5, 31, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.charged);
        clsGroupReservation g;
        g.setNumber(0);
        g.setDayLimit(static_cast<std::int16_t>(k.dayLimit));
        clsReservation l;
        l.setItemCode(u"TRL1"_s);
        l.setDurationCharged(cur(k.charged));
        ApplyItemPrices(l, g, false);
        EXPECT_EQ(l.PricePerItem(), cur(k.price));
    }
}

TEST_F(MonthEndPartsTest, TheContractDiscountAppliesOnlyWhereAllowed)
{
    sql(u"UPDATE Item SET Price1 = 99.99 WHERE Code = 'TRL1'"_s);
    for (const bool allowed : {true, false}) {
        // Set before the prices are applied, since the same contract discount of 10 must turn
        // 99.99 into 89.99 under one setting and leave it alone under the other.
        POSParameter()->setAllowContractDiscount(allowed);
        clsGroupReservation g;
        g.setNumber(0);
        g.setDiscount(cur(10));
        clsReservation l;
        l.setItemCode(u"TRL1"_s);
        ApplyItemPrices(l, g, false);
        EXPECT_EQ(l.PricePerItem(), allowed ? cur(89.99) : cur(99.99));
        EXPECT_EQ(l.PricePerItemMX(), Currency());
    }
    // A code that no item has: the three prices 0.
    clsGroupReservation g;
    g.setNumber(0);
    clsReservation none;
    none.setItemCode(u"NOPE"_s);
    // A price left over from before, so that the 0 below proves it was overwritten and not merely
    // never set.
    none.setPricePerItem(cur(5));
    ApplyItemPrices(none, g, false);
    EXPECT_EQ(none.PricePerItem(), Currency());
}

// Both functions look for an existing cost line of the same rate and raise its quantity instead of
// adding a second. Two calls with quantity 2 give 4, and 4 x 11.5 = 46.
TEST_F(MonthEndPartsTest, RecurringCostsAndChargesAddUpOnOneCostLinePerCharge)
{
    sql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES ('INS', 'Insurance', 11.5, 1, True)"_s);
    sql(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty, IsRecurring) VALUES ('TRL1', 'INS', 2, True)"_s);
    // No Rates row has the code GONE, so this cost must be passed over without a line; the count
    // of 1 below depends on it.
    sql(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty, IsRecurring) VALUES ('TRL1', 'GONE', 1, True)"_s);
    clsGroupReservation g;
    g.setNumber(0);
    AddRecurringFixedCosts(g, u"TRL1"_s);
    AddRecurringFixedCosts(g, u"TRL1"_s);
    ASSERT_EQ(g.AddCosts().Count(), 1);
    EXPECT_EQ(g.AddCosts().Item(0).Qty(), cur(4));
    EXPECT_EQ(g.AddCosts().Item(0).Amount(), cur(46));

    clsGroupReservation h;
    h.setNumber(0);
    // The return value is the rate for one unit, 11.5, not the 34.5 that three units come to.
    EXPECT_EQ(AddChargeToContractCosts(h, cur(3), u"INS"_s), cur(11.5));
    AddChargeToContractCosts(h, cur(2), u"INS"_s);
    ASSERT_EQ(h.AddCosts().Count(), 1);
    EXPECT_EQ(h.AddCosts().Item(0).Qty(), cur(5));
    EXPECT_EQ(h.AddCosts().Item(0).Amount(), cur(57.5));
    // The rate includes tax: 5 x 11.5 = 57.5, and 57.5 / 1.15 = 50 without it.
    EXPECT_EQ(h.AddCosts().Item(0).Excl(), cur(50));
}

// The date is worked out from the weekday flags and the interval flags together. For the fortnight
// case, Wednesday 3 April leads to Monday 8 April and then one week further, to the 15th. A
// schedule that yields no date gives back the line's arrival date.
TEST_F(MonthEndPartsTest, TheNextServiceDateFollowsTheScheduleFromTheDayAfterTheRun)
{
    // Builds the stored form of a schedule, twelve letters parted by commas, from positions
    // counted from 1. flags({2, 8}) gives F,T,F,F,F,F,F,T,F,F,F,F, where position 2 acts as Monday
    // and position 5 as Thursday.
    const auto flags = [](std::initializer_list<int> set) {
        QStringList parts(12, u"F"_s);
        for (const int i : set)
            parts[i - 1] = u"T"_s;
        return parts.join(u',');
    };
    clsReservation l;
    // Earlier than every run day below, so a result of 1 March can only be the fallback and not a
    // calculated date.
    l.setArrivalDate(day(2024, 3, 1));
    const struct {
        QString schedule;
        DateTime d1;
        DateTime expected;
    } cases[] = {
        {flags({2, 8}), day(2024, 4, 1), day(2024, 4, 8)},            // Monday, only Monday: a week on
        {flags({2, 8}), day(2024, 3, 31), day(2024, 4, 1)},           // Sunday: the next day
        {flags({2, 5, 8}), day(2024, 4, 3), day(2024, 4, 4)},         // Wednesday: Thursday
        {flags({2, 5, 8}), day(2024, 4, 5), day(2024, 4, 8)},         // Friday: wraps to Monday
        {flags({2, 10}), day(2024, 4, 3), day(2024, 4, 15)},          // fortnight
        {flags({9}), day(2024, 4, 2), day(2024, 4, 6)},               // week, no weekday
        {flags({2, 12}), day(2024, 4, 2), day(2024, 3, 1)},           // none: the arrival
        {QString(), day(2024, 4, 2), day(2024, 3, 1)},                // empty
        {u"T,T"_s, day(2024, 4, 2), day(2024, 3, 1)},                 // short: the rest reads unset
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.schedule.toStdString());
        // The calculation starts on the day after PeriodDate, so the run day is one less than d1.
        // The schedule has to be loaded into the state before the date is asked for, and again for
        // each case.
        state.PeriodDate = k.d1.addDays(-1);
        LoadServiceSchedule(state, k.schedule);
        EXPECT_EQ(CalculateNextServiceDate(state, l), k.expected);
    }
}

// The days are added to the reading first and the sum is then compared: 99 + 1 reaches 100 and is
// due, 50 + 1 is not. The next service counts from the new reading, so 100.5 + 30 gives 130.5 and
// not 130. A next service of 0 means none is planned and never makes the item due.
TEST_F(MonthEndPartsTest, SerialUpkeepIsDueOnceTheReadingReachesTheServiceAndWritesOnlyItsColumns)
{
    const struct {
        double current, next, days;
        const char* expected; // CurrentKM:NextServiceKM:MaintenanceDue
    } cases[] = {{99, 100, 1, "100:130:True"}, {99.5, 100, 1, "100.5:130.5:True"}, {50, 100, 1, "51:100:False"},
                 {50, 0, 1, "51:0:False"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.expected);
        sql(u"DELETE FROM ItemDetailsVehicle"_s);
        // The description is read back at the end; a save of the whole item record from a partly
        // filled object would have lost it.
        sql(u"UPDATE Item SET MaintenanceDue = False, Description = 'Trailer' WHERE Code = 'TRL1'"_s);
        sql(u"INSERT INTO ItemDetailsVehicle (Code, CurrentKM, NextServiceKM, RecurringMaintenanceValue, "_s
            u"IsRecurringMaintenance) VALUES ('TRL1', "_s +
            SqlNumber(k.current) + u", "_s + SqlNumber(k.next) + u", 30, True)"_s);
        clsReservation l;
        l.setItemCode(u"TRL1"_s);
        AdvanceSerialMaintenance(l, cur(k.days));
        EXPECT_EQ(rows(u"SELECT CurrentKM, NextServiceKM, Item.MaintenanceDue FROM ItemDetailsVehicle, Item "_s
                       u"WHERE Item.Code = 'TRL1' AND ItemDetailsVehicle.Code = 'TRL1'"_s),
                  QStringList{QString::fromLatin1(k.expected)});
        EXPECT_EQ(text(u"SELECT Description FROM Item WHERE Code = 'TRL1'"_s), u"Trailer"_s);
    }
}

TEST_F(MonthEndPartsTest, TheFirstDayIsAnOffHireDayUnderSupplierPricingUnlessAWeekendTakesIt)
{
    Parameters()->setUseSupplierPricing(true);
    clsGroupReservation g;
    g.setNumber(0);
    // 1 April 2024 is a Monday: an automatic off-hire day with its history row.
    state.PeriodDate = day(2024, 3, 31);
    clsReservation l;
    l.setItemCode(u"TRL1"_s);
    l.setOHDStatus(0);
    // The apostrophe would end the SQL text early if it were not doubled, so the history row must
    // show the name whole.
    l.setClientCode(u"O'Neil"_s);
    // The charge is 0 because the day is booked as an off-hire day instead, counted on the line
    // and written to the history.
    EXPECT_EQ(ChargeFirstDay(state, l, l, g, cur(1), FirstDayForm::Extension), Currency());
    EXPECT_EQ(l.NumberOfRainDay(), cur(1));
    EXPECT_EQ(rows(u"SELECT RDDate, QTY, ClientCode FROM RainDayHistory"_s), QStringList{u"01/04/2024:1:O'Neil"_s});

    // A Sunday not charged takes the day first: no off-hire day.
    Parameters()->setIncrementSunday(false);
    // The run is on Saturday, which makes the first day Sunday 31 March.
    state.PeriodDate = day(2024, 3, 30);
    clsReservation m;
    m.setItemCode(u"TRL1"_s);
    m.setOHDStatus(0);
    EXPECT_EQ(ChargeFirstDay(state, m, m, g, cur(1), FirstDayForm::Extension), Currency());
    EXPECT_EQ(m.Sunday(), 1);
    // Still the one row from the Monday case, so the Sunday wrote no history.
    EXPECT_EQ(count(u"RainDayHistory"_s), 1);

    // Without supplier pricing two recorded rain days take the day below 0.
    Parameters()->setUseSupplierPricing(false);
    sql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, QTY, OHDStatus) VALUES (#1 April 2024#, 55, 1, 1)"_s);
    sql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, QTY, OHDStatus) VALUES (#1 April 2024#, 55, 1, 1)"_s);
    // Back to the 31st, so that the first day is 1 April, the date of both history rows. Each row
    // takes off its quantity: 1 - 1 - 1 = -1, with no floor at 0.
    state.PeriodDate = day(2024, 3, 31);
    line(55, 0, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
    EXPECT_EQ(ChargeFirstDay(state, *booking(55), *booking(55), g, cur(1), FirstDayForm::Extension), cur(-1));
}

TEST_F(MonthEndPartsTest, ASubhireCopyTakesTheNextNumberEveryValueAndClearsItsInvoice)
{
    // Forty rows, so that the copy of number 7 shows it takes the highest number plus one, 41, and
    // not the one after its source.
    for (int n = 1; n <= 40; ++n)
        sql(u"INSERT INTO Subhires ([Number], SupplierCode, Price, Invoiced, InvoiceNum, GroupNum) VALUES ("_s +
            SqlNumber(n) + u", 'SUP', 75, True, 'INV', 3)"_s);
    state.PeriodEndDate = day(2024, 3, 31);
    // The supplier and price come from the source, the invoice mark and number are cleared, and 99
    // replaces the old group. The copy starts on the period's end date and runs one day.
    EXPECT_EQ(CopySubhireForNextPeriod(state, 7, 99), 41);
    EXPECT_EQ(rows(u"SELECT SupplierCode, Price, Invoiced, InvoiceNum, GroupNum, DateStart, DateEnd, DurationCharged "_s
                   u"FROM Subhires WHERE [Number] = 41"_s),
              QStringList{u"SUP:75:False::99:31/03/2024:01/04/2024:1"_s});
    // A source number that does not exist returns 0 and inserts nothing, which the unchanged count
    // confirms.
    EXPECT_EQ(CopySubhireForNextPeriod(state, 500, 99), 0);
    EXPECT_EQ(count(u"Subhires"_s), 41);
    EXPECT_FALSE(OverlapsOtherBooking(1, day(2024, 3, 31), day(2024, 4, 2), u"ZGR01"_s));
}

// Contract 87 is added after 120 but listed ahead of it, while the two failures of 120 keep the
// order in which they were added.
TEST_F(MonthEndPartsTest, TheFailurePageListsByContractEscapedAndTheSubhiresBelow)
{
    clsReservation a;
    a.setGroupNumber(120);
    clsReservation b;
    b.setGroupNumber(87);
    AddIncrementFailure(state, a, u"first"_s);
    AddIncrementFailure(state, b, u"<b>late</b>"_s);
    AddIncrementFailure(state, a, u"second"_s);
    const QStringList page = IncrementFailurePage(state);
    const QString html = page.join(u'\n');
    EXPECT_LT(html.indexOf(u">87<"_s), html.indexOf(u">first<"_s));
    EXPECT_LT(html.indexOf(u">first<"_s), html.indexOf(u">second<"_s));
    EXPECT_TRUE(html.contains(u"&lt;b&gt;late&lt;/b&gt;"_s));
    // Counts whole lines of the page: one such heading per failure, not per contract, hence 3 for
    // two contracts. The sub-hire section is left out until it has an entry.
    EXPECT_EQ(page.count(u"<td width = 75><font size = 2>Volume</font></td>"_s), 3);
    EXPECT_FALSE(html.contains(u"failed to import"_s));

    clsSubhire s;
    AddSubhireImportFailure(state, s, u"no invoice"_s);
    EXPECT_TRUE(IncrementFailurePage(state).join(u'\n').contains(u"The following supplier invoices failed to import"_s));
}

// A return is a movement with a negative quantity. Only the one dated on the run date is booked,
// moving 3 from InProcess to Returned; the 5 of the next day stay open.
TEST_F(MonthEndPartsTest, TheRunDatesReturnsAreBookedOnceAndCountBackIntoTheAmount)
{
    state.PeriodDate = day(2024, 3, 31);
    line(9, 0, u"BLK1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 20, 2);
    sql(u"INSERT INTO LCHVMain (MainID, BookingNum, LinkCode, InProcess, Returned) VALUES (1, 9, 'BLK1', 3, 0)"_s);
    sql(u"INSERT INTO LCHVTransactions (MainID, BookingNum, TransDate, TransQty, Processed) VALUES "_s
        u"(1, 9, #31 March 2024#, -3, False)"_s);
    sql(u"INSERT INTO LCHVTransactions (MainID, BookingNum, TransDate, TransQty, Processed) VALUES "_s
        u"(1, 9, #1 April 2024#, -5, False)"_s);
    const auto l = booking(9);
    // Taken before the booking below: 20 + 5 = 25 at a price of 2 makes 50. The 3 returned on the
    // run date itself are not added back.
    EXPECT_EQ(LineAmountForPeriod(state, *l, cur(1)), cur(50));   // 20 + 5 returned after the run
    EXPECT_EQ(ProcessVolumeMovedOnRunDate(state, *l), cur(3));
    // The first call has already booked the movement, so a repeat finds nothing and cannot count
    // it twice.
    EXPECT_EQ(ProcessVolumeMovedOnRunDate(state, *l), Currency());
    EXPECT_EQ(rows(u"SELECT InProcess, Returned FROM LCHVMain WHERE MainID = 1"_s), QStringList{u"0:3"_s});
}

} // namespace
} // namespace qb
