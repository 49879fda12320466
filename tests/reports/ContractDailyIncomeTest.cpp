/*
 * Checks the daily projected income of contract lines, first as plain calculations and then as
 * full reports over a seeded database. The calculation tests feed DailyIncomeFigures and
 * PeriodPriceColumn directly with tables of cases. The fixture tests insert booking lines, stock
 * movements and rain days, and follow them through uncharged days, file rates and finished report
 * rows. The same data is run for the day end and the day start, which look at different days.
 * Parameters, POS parameters and the clock are shared state, so the setup gives them known values
 * before each fixture test.
 */
#include "reports/crContractDailyIncome.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/BranchTable.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid amount.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// Saturday 9 March 2024: the next day is a Sunday. Today is 20 March.
const QDate Day(2024, 3, 9);
// Lies after the report date, so most figures are worked out for a past day. The cut-off checks
// set the report date to 21 March to reach the case of a future one.
const QDate Today(2024, 3, 20);

// Offsets count from the report date: at(-1) is Friday 8 March, at(1) Sunday 10 March.
DateTime at(int offset) { return DateTime::fromDate(Day.addDays(offset)); }

TEST(DailyIncomeFiguresTest, DayFactorOfBothMoments)
{
    // Marks the cases where DayFactor must return no value at all. No factor in the table is
    // negative, so -1 cannot be mistaken for a real one.
    constexpr int Skip = -1;
    struct Case {
        DailyIncomeMoment moment;
        bool bulk;
        bool statusL;
        bool fixedTerm;
        int arrival;
        int departure;   // days from the report date
        const char* adjust;
        double factor;
    };
    const auto End = DailyIncomeMoment::DayEnd;
    const auto Start = DailyIncomeMoment::DayStart;
    // The two moments differ most around the departure. A line without status L that arrived and
    // departed on the report date is skipped at the day end but counts 1 at the day start; had it
    // arrived five days earlier, the start would skip it too. An adjustment of 0.5 on a line
    // departing the next day becomes the factor at the day end, while the day start still gives 1.
    const Case cases[] = {
        {End, true, true, true, -5, 0, "0", Skip},    {End, true, true, true, -5, 1, "0", 1},
        {End, true, true, false, -5, -1, "0", 1},     {End, true, false, true, -5, -1, "0", Skip},
        {End, true, false, true, -5, 3, "0", 1},      {End, true, false, false, -5, 0, "0", Skip},
        {End, true, false, false, -5, 1, "0", 1},     {End, false, true, true, -5, 0, "0", Skip},
        {End, false, true, true, -5, 1, "0", 1},      {End, false, true, true, -5, -1, "0", 1},
        {End, false, true, false, -5, 0, "0", 1},     {End, false, false, true, -5, 1, "0.5", 0.5},
        {End, false, false, true, -5, 1, "0", 1},     {End, false, false, true, -5, 0, "0.5", Skip},
        {End, false, false, false, -5, 0, "0", Skip}, {End, false, false, false, 0, 0, "0", Skip},
        {End, false, false, false, -5, 2, "0", 1},
        {Start, false, true, false, -5, 0, "0", 1},   {Start, true, true, false, -5, -1, "0", 1},
        {Start, false, false, false, 0, 0, "0", 1},   {Start, true, false, true, 0, 0, "0", 1},
        {Start, true, false, false, -5, 0, "0", Skip}, {Start, true, true, true, -5, -1, "0", Skip},
        {Start, false, false, false, -5, 0, "0", Skip}, {Start, false, false, false, -5, -1, "0", 1},
        {Start, false, false, true, -5, 1, "0.5", 1}, {Start, true, false, false, -5, 1, "0", 1},
    };
    for (const Case& c : cases) {
        const DailyIncomeFigures f(c.moment, at(0), Today);
        const DailyIncomeLine line{c.bulk, c.statusL, c.fixedTerm, at(c.arrival), at(c.departure), money(c.adjust)};
        const std::optional<Currency> factor = f.DayFactor(line);
        SCOPED_TRACE(testing::Message() << (c.moment == End ? "end" : "start") << " bulk " << c.bulk << " L " << c.statusL
                                        << " fixed " << c.fixedTerm << " arr " << c.arrival << " dep " << c.departure);
        // A skipped line and a line with factor 0 are different results, so the missing value is
        // tested for itself and not compared with zero.
        if (c.factor == Skip)
            EXPECT_FALSE(factor.has_value());
        else
            EXPECT_EQ(factor, std::optional(Currency::fromDouble(c.factor)));
    }
}

TEST(DailyIncomeFiguresTest, BulkUnitDiscountCutOffAndPriceColumn)
{
    const DailyIncomeFigures end(DailyIncomeMoment::DayEnd, at(0), Today);
    const Currency c = money("10");
    // 10 out, 4 of them back the next day, adjustments of 0.5: the returned 4 earn 1.5 days.
    DailyIncomeRow r = end.BulkFigures(c, {money("10"), money("0.5"), money("-4")}, money("1"));
    // The quantity stays at the full 10 although 4 come back. HD is the factor 1 plus the
    // adjustment 0.5, and the income is 10 x 4 x 1.5 + 10 x 6 = 120: the extra half day is earned
    // by the returned units alone.
    EXPECT_EQ(r.Qty, money("10"));
    EXPECT_EQ(r.HD, money("1.5"));
    EXPECT_EQ(r.Income, c * money("4") * money("1.5") + c * money("6"));
    // Without returns the factor applies to the whole quantity: 10 x 10 x 0.5 = 50. In the next
    // check the factor -0.5 and the adjustment 0.5 cancel out, and the income must be zero, not a
    // negative amount for the 6 that stay out.
    EXPECT_EQ(end.BulkFigures(c, {money("10"), money("0"), money("0")}, money("0.5")).Income, money("50"));
    EXPECT_EQ(end.BulkFigures(c, {money("10"), money("0.5"), money("-4")}, money("-0.5")).Income, Currency());

    // Quantity x rate x factor: 3 x 10 x 0.5 = 15. A negative factor is kept in HD and not raised
    // to zero.
    EXPECT_EQ(DailyIncomeFigures::UnitFigures(3, c, money("0.5")).Income, money("15"));
    EXPECT_EQ(DailyIncomeFigures::UnitFigures(3, c, money("0")).Income, Currency());
    EXPECT_EQ(DailyIncomeFigures::UnitFigures(3, c, money("-0.5")).HD, money("-0.5"));

    struct Disc {
        const char* file;
        const char* contract;
        const char* percent;
    };
    // The discount is the difference as a share of the file rate: (100 - 80) / 100 = 20%. A file
    // rate of 0 gives 0, which avoids a division by zero; a contract rate above the file rate
    // gives a negative discount, and 2 / 3 is rounded to 66.67.
    for (const Disc& d : {Disc{"100", "80", "20"}, Disc{"100", "100", "0"}, Disc{"0", "80", "0"}, Disc{"80", "100", "-25"},
                          Disc{"3", "1", "66.67"}})
        EXPECT_EQ(DailyIncomeFigures::DiscPerc(money(d.file), money(d.contract)), money(d.percent)) << d.file << " " << d.contract;

    // With the report dated 21 March, one day after today, the day end cuts off on the 22nd and
    // the day start on the 21st.
    const DailyIncomeFigures future(DailyIncomeMoment::DayEnd, DateTime::fromDate(Today.addDays(1)), Today);
    const DailyIncomeFigures futureStart(DailyIncomeMoment::DayStart, DateTime::fromDate(Today.addDays(1)), Today);
    EXPECT_EQ(future.CutOffDate(true, at(0)), DateTime::fromDate(Today.addDays(2)));
    EXPECT_EQ(futureStart.CutOffDate(false, DateTime::fromDate(Today.addDays(1))), DateTime::fromDate(Today.addDays(1)));
    // For a past report date the flag decides: true keeps the date at 9 March, while false moves
    // it to the 10th for a date of the 9th, but leaves it at the 9th for a date four days later.
    EXPECT_EQ(end.CutOffDate(true, at(0)), at(0));
    EXPECT_EQ(end.CutOffDate(false, at(0)), at(1));
    EXPECT_EQ(end.CutOffDate(false, at(4)), at(0));

    PeriodRateRules rules;
    // The four periods stand for the columns Price1, Price2, Price3 and PricePerQty in that order.
    // The last has a start but no end here, and 90 days must still fall into it.
    rules.dayLimitRate = true;
    rules.rentalStart[0] = 1, rules.rentalEnd[0] = 6;
    rules.rentalStart[1] = 7, rules.rentalEnd[1] = 27;
    rules.rentalStart[2] = 28, rules.rentalEnd[2] = 60;
    rules.rentalStart[3] = 61;
    struct Column {
        bool optionItem;
        bool rowItem;
        std::int16_t dayLimit;
        int days;
        bool recovery;
        const char* column;
    };
    // A day limit of 1 to 4 names the column and outranks the days; a limit of 9 names none and
    // gives Price1 even at 30 days. With limit 0 the days choose: 7 lies in 7 to 27 and gives
    // Price2, while 0 days lies in no period and gives Price1. When the limits are set per item
    // and the row's own flag is off, limit 3 is ignored and an ordinary contract gets Price1.
    for (const Column& k : {Column{false, false, 2, 1, false, "Price2"}, Column{false, false, 4, 1, false, "PricePerQty"},
                            Column{false, false, 9, 30, false, "Price1"}, Column{false, false, 0, 7, false, "Price2"},
                            Column{false, false, 0, 30, false, "Price3"}, Column{false, false, 0, 90, false, "PricePerQty"},
                            Column{false, false, 0, 0, false, "Price1"}, Column{true, false, 3, 1, true, "Price3"},
                            Column{true, false, 3, 1, false, "Price1"}, Column{true, true, 3, 1, false, "Price3"}}) {
        rules.dayLimitRateItem = k.optionItem;
        EXPECT_EQ(PeriodPriceColumn(rules, k.rowItem, k.dayLimit, Currency::fromInt(k.days), k.recovery),
                  QString::fromLatin1(k.column))
            << k.dayLimit << " " << k.days;
    }
    // With day limits switched off altogether, the limit of 2 has no effect and the recovery
    // contract gets Price3.
    rules.dayLimitRate = false;
    EXPECT_EQ(PeriodPriceColumn(rules, true, 2, Currency(), true), u"Price3"_s);
}

// Branch 100 (Ayr) and 200 (Leeds); unit items U1 and U2, bulk B1 linked to its list item BL,
// the category "Scaffold's" with a tariff, contract 10 and the recovery contract 77.
class ContractDailyIncomeTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Fixes the current time, so that comparisons with today do not depend on when the test
        // runs.
        clock::pin(DateTime::fromDate(Today, QTime(9, 30)));
        // Sundays, Saturdays and holidays all start out as charged days, which makes the number of
        // uncharged days 0 until a test switches one of them off.
        Parameters()->setIncrementSunday(true);
        Parameters()->setIncrementSaturday(true);
        Parameters()->setIncrementHoliday(true);
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (100, 'Ayr', 'Scotland'), (200, 'Leeds', '')"_s);
        ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (4, 'Access')"_s);
        // The prices of U1 differ in each column, so a rate shows which column was read. UA1 would
        // match the code U_% if that were taken as a LIKE pattern, and is there to catch such a
        // lookup.
        ExecuteCompanySql(
            u"INSERT INTO Item (Code, Description, Type, ItemCategoryCode, PlantNumber, LinkCode, Price1, Price2, Price3, "_s
            u"PricePerQty) VALUES ('U1', 'Tower', 'Serial', 4, 'PL-1', '', 100, 90, 70, 60), "_s
            u"('U2', 'Mixer', 'Plant', 4, 'PL-2', '', 50, 45, 40, 35), ('UA1', 'Ladder', 'Serial', 4, '', '', 55, 55, 55, 55), ('B1', 'Props', 'Non-Serial', 4, '', 'BL', 0, 0, 0, 0), "_s
            u"('BL', 'Props list', 'Non-Serial', 4, '', '', 2.5, 2, 1.5, 1), ('U_%', 'Odd', 'Serial', 4, '', '', 7, 7, 7, 7), "_s
            u"('ZGR1', 'Deposit', 'Serial', 4, '', '', 0, 0, 0, 0), ('K1', 'Kit', 'Kit', 4, '', '', 9, 9, 9, 9)"_s);
        // ScaffoldXs serves the same purpose for category names: at 99 it would give itself away
        // if Scaffold_s were used as a pattern.
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, BuyingPrice1) VALUES ('Scaffold''s', 12.5), ('ScaffoldXs', 99)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status) VALUES (10, 'A')"_s);
        ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber) VALUES (77)"_s);
    }
    // The pinned clock is global and would otherwise reach later tests.
    void TearDown() override { clock::unpin(); }

    // Puts the line on contract 10; a test that needs another contract changes GroupNumber
    // afterwards. The rate goes into the SQL as text and has to be a valid number literal.
    static void line(std::int32_t number, const QString& item, const QString& status, int arrival, int departure,
                     std::int32_t branch, const char* rate, std::int16_t qty = 1)
    {
        insertBooking(number, item, status, DateToText(at(arrival), false), DateToText(at(departure), false), 10);
        ExecuteCompanySql(u"UPDATE Bookings SET BranchID = %1, PricePerItem = %2, QtyTotal = %3 WHERE BookingNumber = %4"_s
                              .arg(branch)
                              .arg(QString::fromLatin1(rate))
                              .arg(qty)
                              .arg(number));
    }
    // Quantity and adjustment are pasted in as SQL text, which lets a caller pass NULL for either.
    // A negative quantity is a return.
    static void movement(std::int32_t booking, int day, const char* qty, const char* adjust)
    {
        ExecuteCompanySql(u"INSERT INTO LCHVTransactions (BookingNum, TransDate, TransQTY, AdjustTimeQTY) VALUES (%1, #%2#, %3, %4)"_s
                              .arg(booking)
                              .arg(DateToText(at(day), false))
                              .arg(QString::fromLatin1(qty), QString::fromLatin1(adjust)));
    }
    // Joins the fields in the order of FieldNames. A null field and an empty text both come out as
    // nothing between two bars, and a missing recordset gives an empty list.
    static QStringList rows(crContractDailyIncome& r)
    {
        QStringList out;
        const db::RecordsetPtr rs = r.rows();
        if (!rs)
            return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (const QString& name : crContractDailyIncome::FieldNames()) {
                const Variant v = rs->value(name);
                fields << (v.isNull() ? QString() : v.toString().trimmed());
            }
            out << fields.join(u'|');
        }
        return out;
    }
};

TEST_F(ContractDailyIncomeTest, UnchargedDaysOfTheDayLookedAt)
{
    line(1, u"U1"_s, u"A"_s, -3, 4, 100, "100");
    clsReservation booking;
    booking.LoadFromId(1);
    clsGroupReservation contract;
    contract.LoadFromId(10);
    const DailyIncomeFigures end(DailyIncomeMoment::DayEnd, at(0), Today);
    const DailyIncomeFigures start(DailyIncomeMoment::DayStart, at(0), Today);
    // The day end looks one day ahead, so the figures for Friday examine Saturday 9 March, the
    // same day as the day start of the 9th.
    const DailyIncomeFigures friday(DailyIncomeMoment::DayEnd, at(-1), Today);
    EXPECT_EQ(end.GetUnchargedDays(booking, contract), Currency());
    // Sundays uncharged: the day end looks at the Sunday, the day start at the Saturday.
    Parameters()->setIncrementSunday(false);
    EXPECT_EQ(end.GetUnchargedDays(booking, contract), money("1"));
    EXPECT_EQ(start.GetUnchargedDays(booking, contract), Currency());
    // A half-day Saturday with one rain day on it: 1.5, so a factor of 1 becomes -0.5.
    Parameters()->setSaturdayHalfDay(true);
    Parameters()->setUseSupplierPricing(false);
    // Two entries on the same Saturday with different statuses: only the first, with status 1,
    // counts as a rain day while supplier pricing is off.
    ExecuteCompanySql(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (1, #9 March 2024#, 1, 1), "_s
                      u"(1, #9 March 2024#, 2, 3)"_s);
    EXPECT_EQ(friday.GetUnchargedDays(booking, contract), money("1.5"));
    EXPECT_EQ(start.GetUnchargedDays(booking, contract), money("1.5"));
    // One day less 1.5 uncharged days leaves -0.5, and 1 x 100 x -0.5 gives the negative income of
    // -50.
    const std::optional<DailyIncomeRow> row = friday.LineFigures(booking, contract);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->HD, money("-0.5"));
    EXPECT_EQ(row->Income, money("-50"));
    Parameters()->setUseSupplierPricing(true);
    // With supplier pricing on, the entry with status 3 is read in place of the rain day: 0.5 for
    // the half Saturday plus 2.
    EXPECT_EQ(friday.GetUnchargedDays(booking, contract), money("2.5"));
}

TEST_F(ContractDailyIncomeTest, FileRatesByTypeTariffAndPeriod)
{
    line(1, u"U1"_s, u"A"_s, -3, 4, 100, "80");
    line(2, u"B1"_s, u"A"_s, -3, 4, 100, "2");
    line(3, u"K1"_s, u"A"_s, -3, 4, 100, "9");
    line(4, u"U_%"_s, u"A"_s, -3, 4, 100, "7");
    line(5, u"NOPE"_s, u"A"_s, -3, 4, 100, "7");
    // Applies to all five lines. Contract 77 is in RecoveryContracts, and 30 charged days fall
    // into the third rental period once the day limits are on.
    ExecuteCompanySql(u"UPDATE Bookings SET Category = 'Scaffold''s', DurationCharged = 30, ContractID = 77"_s);
    clsGroupReservation contract;
    contract.LoadFromId(10);
    const DailyIncomeFigures f(DailyIncomeMoment::DayEnd, at(0), Today);
    // Loads the booking again on each call, so the UPDATE statements between the checks take
    // effect; the contract is changed in memory only.
    const auto rate = [&](std::int32_t number) {
        clsReservation b;
        b.LoadFromId(number);
        return f.GetFileRate(b, contract);
    };
    // A recovery contract takes Price3 while the day limits are off; a bulk line its link item's.
    EXPECT_EQ(rate(1), money("70"));
    EXPECT_EQ(rate(2), money("1.5"));
    // A kit gets no file rate although its item has a price of 9, and neither does a code that has
    // no item.
    EXPECT_EQ(rate(3), Currency());
    EXPECT_EQ(rate(5), Currency());
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 0"_s);
    EXPECT_EQ(rate(1), money("100"));
    EXPECT_EQ(rate(4), money("7"));   // the code is no pattern: "UA1" comes first but is not it
    // From here the sources outrank each other step by step: 30 days in the period 28 to 60 give
    // Price3 = 70, a contract day limit of 2 then gives Price2 = 90, and the item tariff finally
    // takes the category's BuyingPrice1 = 12.5.
    POSParameter()->setDayLimitRate(true);
    POSParameter()->setRental3Start(28);
    POSParameter()->setRental3End(60);
    EXPECT_EQ(rate(1), money("70"));
    contract.setDayLimit(2);
    EXPECT_EQ(rate(1), money("90"));
    contract.setUseItemTariff(true);
    EXPECT_EQ(rate(1), money("12.5"));
    // The underscore must be taken literally: as a pattern it would match both seeded categories,
    // so the expected rate is 0.
    ExecuteCompanySql(u"UPDATE Bookings SET Category = 'Scaffold_s'"_s);
    EXPECT_EQ(rate(1), Currency());
    ExecuteCompanySql(u"UPDATE Item SET LinkCode = 'GONE' WHERE Code = 'B1'"_s);
    contract.setUseItemTariff(false);
    EXPECT_EQ(rate(2), Currency());
}

TEST_F(ContractDailyIncomeTest, ReportRowsHeadingsAndNoResults)
{
    line(1, u"U1"_s, u"A"_s, -3, 4, 100, "80", 2);
    line(2, u"B1"_s, u"L"_s, -3, 4, 100, "2");
    line(3, u"ZGR1"_s, u"L"_s, -3, 4, 100, "5");
    line(4, u"U2"_s, u"R"_s, -3, 4, 200, "0");
    line(5, u"U2"_s, u"C"_s, -3, 4, 100, "50");
    line(6, u"U1"_s, u"A"_s, 1, 4, 100, "50");
    // The item of line 1 again, on a contract of its own.
    line(7, u"U1"_s, u"A"_s, -3, 4, 100, "90");
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status) VALUES (11, 'A')"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 11 WHERE BookingNumber = 7"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET PricePerHour = 15 WHERE BookingNumber = 4"_s);
    // Ten units go out before the report date and 4 come back on the day after it. The movement
    // with nulls must add nothing, and the 6 returned two days after lie beyond the day end's
    // view.
    movement(2, -3, "10", "0");
    movement(2, 1, "-4", "0.5");
    movement(2, 1, "NULL", "NULL");
    movement(2, 2, "-6", "0");
    movement(1, 1, "-3", "1");   // another line's: not line 2's
    // The day end looks at the Sunday: half a rain day on line 7 counts; line 1's off-hire day
    // (rain days are read) and its rain day of the Monday do not.
    ExecuteCompanySql(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (7, #10 March 2024#, 0.5, 1), "_s
                      u"(1, #10 March 2024#, 1, 3), (1, #11 March 2024#, 1, 1)"_s);

    crContractDailyIncome r;
    r.DateReport = at(0);
    r.BranchID = 100;
    r.GenerateReport();
    ASSERT_TRUE(r.DisplayReport());
    EXPECT_EQ(rows(r).join(u'\n').toStdString(),
              "04 Access||004|10|0|1|PL-1|U1|Tower|DAY|100|80|1|2|20|160\n"
              "04 Access||004|10|0|2||B1|Props|DAY|2.5|2|1.5|10|20|24\n"
              "04 Access||004|11|0|7|PL-1|U1|Tower|DAY|100|90|0.5|1|10|45");
    EXPECT_EQ(r.Sections(1).object(u"txtHeading"_s).text, u"Contract Daily Projected Income - Ayr, Scotland"_s);
    EXPECT_EQ(r.Sections(1).object(u"txtPeriod"_s).text, u"Report for - 9 March 2024"_s);
    EXPECT_TRUE(r.Sections(1).object(u"txtDate"_s).text.startsWith(u"Date and Time Report printed : "_s));

    // All branches; the day start leaves the next day's movements out.
    crContractDailyIncomeToday all;
    all.DateReport = at(0);
    all.BranchID = AllBranchesId;
    all.GenerateReport();
    ASSERT_TRUE(all.DisplayReport());
    EXPECT_EQ(rows(all).join(u'\n').toStdString(),
              "04 Access||004|10|0|1|PL-1|U1|Tower|DAY|100|80|1|2|20|160\n"
              "04 Access||004|10|0|2||B1|Props|DAY|2.5|2|1|10|20|20\n"
              "04 Access||004|10|0|4|PL-2|U2|Mixer|HOUR|50|0|1|1|100|0\n"
              "04 Access||004|11|0|7|PL-1|U1|Tower|DAY|100|90|1|1|10|90");
    EXPECT_EQ(all.Sections(1).object(u"txtHeading"_s).text, u"Contract Daily Projected Income - "_s);

    // The expected message has to be scripted before the report runs. None of the lines belongs to
    // the branch asked for, so DisplayReport returns false.
    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    crContractDailyIncome none;
    none.DateReport = at(0);
    none.BranchID = -2147483638;
    none.GenerateReport();
    EXPECT_FALSE(none.DisplayReport());
}

// Lines of a recovery contract and of another contract, of two categories, in one run: each takes
// its own contract's period price (Price3 for the recovery contract, Price1 for the other) and
// its own category's texts, whichever comes first.
TEST_F(ContractDailyIncomeTest, LinesOfTwoContractsAndTwoCategoriesInOneRun)
{
    ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (12, 'Hoists')"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, ItemCategoryCode, PlantNumber, LinkCode, Price1, Price2, "_s
                      u"Price3, PricePerQty) VALUES ('U9', 'Hoist', 'Serial', 12, '', '', 30, 30, 20, 20)"_s);
    line(1, u"U1"_s, u"A"_s, -3, 4, 100, "80");
    line(2, u"U1"_s, u"A"_s, -3, 4, 100, "80");
    line(3, u"U9"_s, u"A"_s, -3, 4, 100, "80");
    line(4, u"U1"_s, u"A"_s, -3, 4, 100, "80");
    line(5, u"U9"_s, u"A"_s, -3, 4, 100, "80");
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 77 WHERE BookingNumber IN (2, 3)"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 5 WHERE BookingNumber IN (4, 5)"_s);
    crContractDailyIncome r;
    r.DateReport = at(0);
    r.BranchID = 100;
    r.GenerateReport();
    ASSERT_TRUE(r.DisplayReport());
    EXPECT_EQ(rows(r).join(u'\n').toStdString(),
              "04 Access||004|10|0|1|PL-1|U1|Tower|DAY|100|80|1|1|20|80\n"
              "04 Access||004|10|77|2|PL-1|U1|Tower|DAY|70|80|1|1|-14.29|80\n"
              "12 Hoists||012|10|77|3||U9|Hoist|DAY|20|80|1|1|-300|80\n"
              "04 Access||004|10|5|4|PL-1|U1|Tower|DAY|100|80|1|1|20|80\n"
              "12 Hoists||012|10|5|5||U9|Hoist|DAY|30|80|1|1|-166.67|80");
}

} // namespace
} // namespace qb
