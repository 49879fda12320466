/*
 * Checks the rules applied when a hired item comes back: dates, notes, charges, stock counts, hour
 * readings, the service meter and the container. The functions under test take plain values and
 * return their decision, so no database or clock is needed and today is passed in where it
 * matters. Tables of named cases cover the rules with several inputs, and the case name is put in
 * the trace to identify a failing row.
 */
#include "contracts/ReturnRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }
DateTime day(int d) { return DateTime::fromDate(QDate(2026, 12, d)); }

// The container is neither delivered nor collected as a line of its own, so its code gives no text
// in either direction.
TEST(ReturnRulesTest, DeliverCollectAndTheContainer)
{
    EXPECT_EQ(DeliverCollectIssued(u"TRL1"_s, true), u"Deliver"_s);
    EXPECT_EQ(DeliverCollectIssued(u"TRL1"_s, false), u"Collect"_s);
    EXPECT_EQ(DeliverCollectIssued(u"ZGR00001"_s, true), QString());
    EXPECT_EQ(DeliverCollectIssued(u"ZGR00001"_s, false), QString());
    // Only the capital prefix marks the container.
    EXPECT_FALSE(IsContainerItemCode(u"zgr00001"_s));
}

TEST(ReturnRulesTest, ReturnDatesReachAFutureIncrementDate)
{
    const QDate today(2026, 12, 20);
    // The earliest date is today less the days allowed back, 20 - 3 = 17. The latest is the later
    // of today and the increment date, here the 27th.
    ReturnDateLimits r = ReturnDateRange(today, 3, day(27));
    EXPECT_EQ(r.minDate.date(), QDate(2026, 12, 17));
    EXPECT_EQ(r.maxDate.date(), QDate(2026, 12, 27));
    // An increment date already past does not pull the limit back, and with no days allowed back
    // today is the one date left.
    r = ReturnDateRange(today, 0, day(10));
    EXPECT_EQ(r.minDate.date(), today);
    EXPECT_EQ(r.maxDate.date(), today);
}

TEST(ReturnRulesTest, TheLateReturnRemarkExtendsTheNotes)
{
    EXPECT_EQ(NotesWithReturnRemark(QString(), u"20/12/2026"_s, u"dented"_s), u"HR- 20/12/2026- dented"_s);
    EXPECT_EQ(NotesWithReturnRemark(u"Deliver to gate"_s, u"20/12/2026"_s, u"dented"_s),
              u"Deliver to gate, HR- 20/12/2026- dented"_s);
    // Without a remark nothing is added, not even the date.
    EXPECT_EQ(NotesWithReturnRemark(u"kept"_s, u"20/12/2026"_s, QString()), u"kept"_s);
}

// A return yields audit actions and fees independently. ED, NC and EF each record their own
// action, but EF alone adds the late fee. An hour adjustment other than zero records 15 in either
// direction, a repair above zero adds a fee, and a replacement is charged by quantity.
TEST(ReturnRulesTest, ChargesOfAReturnedLine)
{
    struct Case {
        const char* name;
        ReturnChargeInput in;
        std::vector<std::int32_t> audit;
        std::vector<QString> remarks;
    };
    // Cost price and late fee are the same in each case, so a replacement fee of 900 counts as
    // cost price and 750 does not.
    const auto input = [](QString action, double adjust, double repair, std::int16_t qty, double fee) {
        ReturnChargeInput in;
        in.itemCode = u"TRL1"_s;
        in.lateReturnAction = std::move(action);
        in.hireDayAdjustment = money(adjust);
        in.repairFee = money(repair);
        in.replaceQty = qty;
        in.replaceFee = money(fee);
        in.itemCostPrice = money(900);
        in.lateReturnRateIncl = money(57.5);
        return in;
    };
    // The order within both lists is part of the expectation. The last case runs through it: late
    // return 20, adjustment 15, then 18 because 750 differs from the cost price of 900, with the
    // fees in the order late, repair, replacement.
    const std::vector<Case> cases{
        {"extra days: audit only", input(u"ED"_s, 0, 0, 0, 0), {19}, {}},
        {"no charge: audit only", input(u"NC"_s, 0, 0, 0, 0), {21}, {}},
        {"extra fee", input(u"EF"_s, 0, 0, 0, 0), {20}, {u"Late Return TRL1 @ 57.50"_s}},
        {"no late return, a repair of 0.00", input(QString(), 0, 0, 0, 0), {}, {}},
        {"hire-day adjustment and a repair", input(u"XX"_s, 1, 120, 0, 0), {15}, {u"Repair TRL1 @ 120.00"_s}},
        {"replacement at cost price", input(QString(), 0, 0, 2, 900), {}, {u"Replace TRL1 X2 @ 900.00"_s}},
        {"replacement off cost price", input(u"EF"_s, -1, 10, 1, 750), {20, 15, 18},
         {u"Late Return TRL1 @ 57.50"_s, u"Repair TRL1 @ 10.00"_s, u"Replace TRL1 X1 @ 750.00"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReturnLineCharges r = ReturnCharges(c.in);
        EXPECT_EQ(r.auditActions, c.audit);
        std::vector<QString> remarks;
        for (const ReturnChargeStep& s : r.fees)
            remarks.push_back(s.remark);
        EXPECT_EQ(remarks, c.remarks);
    }
}

// The full quantity leaves the rented count, but replaced pieces do not become available and are
// also taken out of stock: available is quantity less replaced, on rent is minus the quantity, in
// stock is minus the replaced.
TEST(ReturnRulesTest, StockCountsOfAReturn)
{
    StockChange s = ReturnStockChange(Currency::fromInt(1), 0);
    EXPECT_EQ(s.available, Currency::fromInt(1));
    EXPECT_EQ(s.onRent, Currency::fromInt(-1));
    EXPECT_EQ(s.inStock, Currency());
    // The whole quantity replaced: nothing comes back to the shelf.
    s = ReturnStockChange(Currency::fromInt(2), 2);
    EXPECT_EQ(s.available, Currency());
    EXPECT_EQ(s.inStock, Currency::fromInt(-2));
    EXPECT_EQ(s.onRent, Currency::fromInt(-2));
}

// The customer reading is asked for plant items alone, the supplier reading for items charged by
// the hour whether plant or not. One side is returned at a time, so when both are missing the
// customer comes first and the supplier can be asked once that reading exists.
TEST(ReturnRulesTest, MissingReadingQuestions)
{
    struct Case {
        const char* name;
        ReadingCheckFacts f;
        ReadingSide side;
    };
    const auto facts = [](QString code, bool plant, bool forced, bool kit, bool custReading, bool byHour,
                          bool suppReading) {
        // The fields are filled by position and six of them are flags, so reordering the struct
        // would compile and silently change the meaning of the cases.
        return ReadingCheckFacts{std::move(code), plant, forced, kit, custReading, byHour, suppReading};
    };
    const std::vector<Case> cases{
        {"forced, none yet", facts(u"EX1"_s, true, true, false, false, false, false), ReadingSide::Customer},
        {"equipment hire asks no customer reading", facts(u"EX1"_s, false, true, false, false, false, false),
         ReadingSide::None},
        {"equipment hire still asks the supplier", facts(u"EX1"_s, false, true, false, false, true, false),
         ReadingSide::Supplier},
        {"kit master never", facts(u"EX1"_s, true, true, true, false, true, false), ReadingSide::None},
        {"container never", facts(u"ZGR00001"_s, true, true, false, false, true, false), ReadingSide::None},
        {"both present", facts(u"EX1"_s, true, true, false, true, true, true), ReadingSide::None},
        {"customer first", facts(u"EX1"_s, true, true, false, false, true, false), ReadingSide::Customer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MissingReadingSide(c.f), c.side);
    }
    EXPECT_EQ(MissingReadingsQuestion(ReadingSide::Supplier, u"EX1"_s),
              u"No Supplier Hour Readings have been entered for item 'EX1'\r\nWould you like to enter Readings now?"_s);
}

TEST(ReturnRulesTest, OutdatedReadings)
{
    // A reading is outdated when it was taken before the return date; one from the same day still
    // counts.
    EXPECT_TRUE(ReadingOutdated(day(18), day(20), false));
    EXPECT_FALSE(ReadingOutdated(day(20), day(20), false));
    EXPECT_FALSE(ReadingOutdated(day(22), day(20), false));   // after the return date
    EXPECT_FALSE(ReadingOutdated(day(18), day(20), true));    // a kit master
    EXPECT_EQ(OutdatedReadingsQuestion(ReadingSide::Customer, u"EX1"_s, u"18/12/2026"_s, u"12"_s),
              u"Outdated Hour Readings Detected for Item 'EX1'\r\nLast Date Captured:  18/12/2026\r\n"
              u"Total Hours on file:  12\r\nAre you sure you want to continue with these readings?"_s);
}

// One input is changed step by step, so each expectation includes the settings made before it.
TEST(ReturnRulesTest, PlantHoursFromReadingsOrTheDialog)
{
    PlantHoursInput in;
    in.plantBusiness = true;
    in.plantType = true;
    in.dialogHours = Currency::fromInt(7);
    in.pricePerHour = money(12.5);
    in.customerTotals = ReadingTotals{Currency::fromInt(10), Currency::fromInt(8)};
    PlantHours h = ReturnPlantHours(in);
    EXPECT_TRUE(h.applies);
    EXPECT_EQ(h.plantHour, Currency::fromInt(7));
    // 7 typed hours at 12.50; the stored readings of 10 and 8 are left aside while readings are
    // not forced.
    EXPECT_EQ(h.hourTotalAmount, money(87.5));

    in.forcedReadings = true;   // the typed hours are ignored
    h = ReturnPlantHours(in);
    EXPECT_EQ(h.plantHour, Currency::fromInt(8));
    EXPECT_EQ(h.totalHours, Currency::fromInt(10));
    // The amount follows the second figure of the readings, 8 x 12.50 = 100, while the first is
    // only reported as the total hours.
    EXPECT_EQ(h.hourTotalAmount, Currency::fromInt(100));
    in.customerTotals.reset();
    // Forced readings that are missing give zero hours; the 7 typed hours do not step in.
    EXPECT_EQ(ReturnPlantHours(in).plantHour, Currency());

    in.kitMaster = true;
    EXPECT_FALSE(ReturnPlantHours(in).applies);
    in.kitMaster = false;
    in.plantBusiness = false;
    EXPECT_FALSE(ReturnPlantHours(in).applies);
}

TEST(ReturnRulesTest, TheHourMeterReachesItsServicePoint)
{
    // The meter stands at 90 with a service due at 100, repeated after another 250.
    const HourMeter meter{Currency::fromInt(90), Currency::fromInt(100), Currency::fromInt(250), true};
    MeterAdvance a = AdvanceHourMeter(meter, false, u"KIT1"_s, Currency::fromInt(10));
    EXPECT_TRUE(a.applies);
    EXPECT_TRUE(a.serviceDue);   // exactly at the point
    EXPECT_EQ(a.meter.currentKM, Currency::fromInt(100));
    // Reaching the point moves it on by the interval, 100 + 250 = 350. With 9 hours the meter
    // stops at 99 and the point stays.
    EXPECT_EQ(a.meter.nextServiceKM, Currency::fromInt(350));

    a = AdvanceHourMeter(meter, false, u"KIT1"_s, Currency::fromInt(9));
    EXPECT_FALSE(a.serviceDue);
    EXPECT_EQ(a.meter.nextServiceKM, Currency::fromInt(100));

    HourMeter once = meter;
    once.recurring = false;
    EXPECT_FALSE(AdvanceHourMeter(once, false, u"KIT1"_s, Currency::fromInt(10)).applies);
    // The second argument lets a meter advance although its service does not recur, but the call
    // below shows that it does not replace a missing code.
    EXPECT_TRUE(AdvanceHourMeter(once, true, u"KIT1"_s, Currency::fromInt(10)).applies);
    EXPECT_FALSE(AdvanceHourMeter(meter, true, QString(), Currency::fromInt(10)).applies);
}

// The result has three states: true or false is the value to hand to the container return, and no
// value means that it is not called. Mixing up false and no value would either skip a return or
// start one.
TEST(ReturnRulesTest, WhenTheContainerReturnIsCalled)
{
    // On request only: the container line's tick is passed.
    EXPECT_EQ(ContainerReturnArgument(true, true, true, true, true), std::optional<bool>(true));
    EXPECT_EQ(ContainerReturnArgument(true, true, true, false, false), std::optional<bool>(false));
    EXPECT_EQ(ContainerReturnArgument(true, false, true, false, false), std::nullopt);
    // Otherwise whenever everything else is back.
    EXPECT_EQ(ContainerReturnArgument(false, true, true, false, true), std::optional<bool>(true));
    // The fourth argument is false in this call and the one before, so the last argument decides
    // the value passed on here.
    EXPECT_EQ(ContainerReturnArgument(false, true, true, false, false), std::optional<bool>(false));
    // The third argument alone blocks the call, although the last two are both true.
    EXPECT_EQ(ContainerReturnArgument(false, true, false, true, true), std::nullopt);
}

} // namespace
} // namespace qb
