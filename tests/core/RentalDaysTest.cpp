/*
 * Checks the day counts behind a hire charge: midnights crossed, Sundays, Saturdays and public
 * holidays left uncharged, and rain and off-hire quantities read from the company database. The
 * fixture opens a fresh database and new parameters, and its apply() spreads one set of rules over
 * the parameters, the booking and the contract. Table cases then call the counting functions with
 * those two flag objects and a period. Connection and parameters are global, so a case has to set
 * its rules before it counts.
 */
#include "core/modGeneral/RentalDays.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// March 2024: Saturdays 9, 16, 23; Sundays 10, 17, 24.
DateTime march(int day, int hour = 0, int minute = 0)
{
    return DateTime::fromDate(QDate(2024, 3, day), QTime(hour, minute));
}

Currency cur(double v) { return Currency::fromDouble(v); }

// Returns 0 when the call ends without an Error, so only non-zero numbers can be expected. An
// exception of another type is not caught and fails the test.
std::int32_t errorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

// The weekend and holiday settings of the company and the flags of a booking and its contract.
struct Rules {
    // Cases name these fields in designated initialisers, which must follow the declaration order.
    // A field left out stays false, so an empty initialiser switches the whole set off.
    bool incSun = false, sunItem = false, sunContract = false;
    bool incSat = false, satHalf = false, satItem = false, satContract = false;
    bool incHol = false, holItem = false, holContract = false;
    // The book fields end up in the booking's flags and the grp fields in the contract's; the
    // level settings decide which of the two is asked.
    bool bookSun = false, bookSat = false, bookSatHalf = false, bookHol = false;
    bool grpSun = false, grpSat = false, grpSatHalf = false, grpHol = false;
};

class RentalDaysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both globals are replaced for each test, which undoes what an earlier test left there,
        // such as an emptied Parameters().
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
    }

    // Writes the false settings as well as the true ones, so nothing carries over from the
    // previous case in a loop. Parameters() must be set, since it is dereferenced.
    void apply(const Rules& r)
    {
        clsParameters& p = *Parameters();
        p.setIncrementSunday(r.incSun);
        p.setSundayItemLevel(r.sunItem);
        p.setSundayContractLevel(r.sunContract);
        p.setIncrementSaturday(r.incSat);
        p.setSaturdayHalfDay(r.satHalf);
        p.setSaturdayItemLevel(r.satItem);
        p.setSaturdayContractLevel(r.satContract);
        p.setIncrementHoliday(r.incHol);
        p.setHolidayItemLevel(r.holItem);
        p.setHolidayContractLevel(r.holContract);
        booking.chargeSunday = r.bookSun;
        booking.chargeSaturday = r.bookSat;
        booking.saturdayHalfDay = r.bookSatHalf;
        booking.chargeHoliday = r.bookHol;
        contract.chargeSunday = r.grpSun;
        contract.chargeSaturday = r.grpSat;
        contract.saturdayHalfDay = r.grpSatHalf;
        contract.chargeHoliday = r.grpHol;
    }

    // The day is both the ID and the day of the month, because one arg() call fills both %1
    // markers. Adding a day twice in a test would repeat the ID.
    static void holiday(int day)
    {
        ExecuteCompanySql(u"INSERT INTO PublicHolidays (ID, HolidayDate, Description) VALUES (%1, #%1 March 2024#, 'Day')"_s
                              .arg(day));
    }

    // Quantity and status go into the SQL unquoted, which lets a case pass Null as well as a
    // number. The booking parameter hides the member of that name.
    static void rainDay(std::int32_t booking, int day, const char* qty, const char* status)
    {
        ExecuteCompanySql(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (%1, #%2 March 2024#, %3, %4)"_s
                              .arg(booking)
                              .arg(day)
                              .arg(QString::fromLatin1(qty), QString::fromLatin1(status)));
    }

    HireDayFlags booking;
    HireDayFlags contract;
};

TEST(DaysBetween, CountsMidnightsCrossed)
{
    struct Case { DateTime from, to; int expected; };
    // The time of day matters only through midnight: two minutes from 23:59 to 00:01 give 1, nine
    // hours within one day give 0. A year from 1 March 2024 gives 365 because 29 February lies
    // before it. The 1899 case crosses the day that OLE Automation dates count as zero.
    const Case cases[] = {
        {march(4, 8), march(4, 17), 0},
        {march(4, 23, 59), march(5, 0, 1), 1},
        {march(5, 0, 1), march(4, 23, 59), -1},
        {march(1), DateTime::fromDate(QDate(2025, 3, 1)), 365},
        {DateTime::fromDate(QDate(1899, 12, 29), QTime(18, 0)), DateTime::fromDate(QDate(1899, 12, 31), QTime(6, 0)), 2},
        {march(1), DateTime::fromDate(QDate(2024, 3, 1).addDays(32767)), 32767},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysBetween(c.from, c.to), c.expected) << c.from.toIsoString().toStdString();

    // The result has to fit a signed 16-bit integer: 32767 days is accepted in the table above,
    // one more raises the overflow error.
    EXPECT_EQ(errorNumber([] { DaysBetween(march(1), DateTime::fromDate(QDate(2024, 3, 1).addDays(32768))); }),
              err::Overflow);
    // Counting backwards, -32769 is one below the smallest 16-bit value.
    EXPECT_EQ(errorNumber([] { DaysBetween(DateTime::fromDate(QDate(2024, 3, 1).addDays(32769)), march(1)); }),
              err::Overflow);
}

TEST_F(RentalDaysTest, UnchargedSundaysUnderEachRule)
{
    struct Case { const char* name; Rules rules; DateTime start, end; bool singleDay; int expected; };
    // 4 to 18 March holds Sundays 10 and 17, hence 2 when nothing charges them. The item level
    // asks the booking and goes before the contract level. A Sunday on the start day is charged
    // anyway, so 10 to 17 March gives 1. Only when start and end are the same moment does
    // singleDay decide, giving 1 if set and 0 if not. The end day counts even when the hire ends
    // at 08:00.
    const Case cases[] = {
        {"all off", {}, march(4), march(18), false, 2},
        {"charged", {.incSun = true}, march(4), march(18), false, 0},
        {"item charges", {.sunItem = true, .bookSun = true}, march(4), march(18), false, 0},
        {"item does not charge", {.sunItem = true, .grpSun = true}, march(4), march(18), false, 2},
        {"item before contract", {.sunItem = true, .sunContract = true, .grpSun = true}, march(4), march(18), false, 2},
        {"contract charges", {.sunContract = true, .grpSun = true}, march(4), march(18), false, 0},
        {"contract does not charge", {.sunContract = true, .bookSun = true}, march(4), march(18), false, 2},
        {"start day charged", {}, march(10), march(17), false, 1},
        {"start day charged, flag no matter", {}, march(10), march(17), true, 1},
        {"single day flagged", {}, march(10, 9), march(10, 9), true, 1},
        {"single day not flagged", {}, march(10, 9), march(10, 9), false, 0},
        {"same day other times", {}, march(10, 8), march(10, 17), true, 0},
        {"end on Sunday", {}, march(11), march(17, 8), false, 1},
        {"end earlier", {}, march(18), march(4), true, 0},
    };
    for (const Case& c : cases) {
        apply(c.rules);
        EXPECT_EQ(UnchargedSundays(&booking, &contract, c.start, c.end, c.singleDay), c.expected) << c.name;
    }
}

TEST_F(RentalDaysTest, UnchargedSaturdaysAndHalfDayDeduction)
{
    struct Case { const char* name; Rules rules; DateTime start, end; bool singleDay; double uncharged, halfDays; };
    // 9 to 16 March holds two Saturdays. With charging off, the start day is still charged and 1
    // is left; with half days both lose 0.5, start day included, which also makes 1. From the 4th
    // to the 24th there are three Saturdays, so 3 x 0.5 = 1.5. The booking's half-day flag has no
    // effect unless its Saturday flag is set too, and the company-wide half day goes before the
    // item level.
    const Case cases[] = {
        {"all off: start day charged", {}, march(9), march(16), false, 1, 0},
        {"half days, start day too", {.incSat = true, .satHalf = true}, march(9), march(16), false, 1, 1},
        {"charged", {.incSat = true}, march(9), march(16), false, 0, 0},
        {"charged, half-day setting wins", {.incSat = true, .satHalf = true, .satItem = true}, march(9), march(16), false, 1, 1},
        {"item does not charge", {.satItem = true, .bookSatHalf = true, .grpSat = true}, march(9), march(16), false, 1, 0},
        {"item half days", {.satItem = true, .bookSat = true, .bookSatHalf = true}, march(9), march(16), false, 1, 1},
        {"item charges", {.satItem = true, .bookSat = true, .grpSatHalf = true}, march(9), march(16), false, 0, 0},
        {"contract does not charge", {.satContract = true, .bookSat = true}, march(9), march(16), false, 1, 0},
        {"contract half days", {.satContract = true, .grpSat = true, .grpSatHalf = true}, march(4), march(24), false, 1.5, 1.5},
        {"contract charges", {.satContract = true, .bookSatHalf = true, .grpSat = true}, march(9), march(16), false, 0, 0},
        {"single day flagged", {}, march(9, 10), march(9, 10), true, 1, 0},
        {"single day not flagged", {}, march(9, 10), march(9, 10), false, 0, 0},
        {"single half day, no flag", {.incSat = true, .satHalf = true}, march(9, 10), march(9, 10), false, 0.5, 0.5},
        {"same day other times", {}, march(9, 8), march(9, 17), true, 0, 0},
        {"no Saturday", {.incSat = true, .satHalf = true}, march(10), march(15), false, 0, 0},
        {"end earlier", {.incSat = true, .satHalf = true}, march(16), march(9), true, 0, 0},
    };
    for (const Case& c : cases) {
        apply(c.rules);
        // The first amount already contains the second: where half days apply both are equal, and
        // where Saturdays go wholly uncharged the second is 0.
        EXPECT_EQ(UnchargedSaturdays(&booking, &contract, c.start, c.end, c.singleDay), cur(c.uncharged)) << c.name;
        EXPECT_EQ(SaturdayHalfDayDeduction(&booking, &contract, c.start, c.end, c.singleDay), cur(c.halfDays))
            << c.name;
    }
}

TEST_F(RentalDaysTest, UnchargedHolidaysSkipUnchargedWeekendDays)
{
    // The 10th is a Sunday, the 13th a Wednesday, the 15th a Friday, the 16th and 23rd are
    // Saturdays. The 23rd lies outside the periods below and must not be counted.
    for (int day : {10, 13, 15, 16, 23})
        holiday(day);

    struct Case { const char* name; Rules rules; DateTime start, end; double expected; };
    // Sunday 10 is the start day of the week: holidays have no first-day rule.
    const DateTime from = march(10, 8);
    const DateTime to = march(16, 17);
    // The 13th and 15th make 2 while holidays go uncharged. A holiday on a weekend day adds only
    // the part of that day that would be charged: the 10th adds 1 once Sundays are charged, the
    // 16th adds 1 for a full Saturday or 0.5 for a half one. This keeps a day from being deducted
    // twice.
    const Case cases[] = {
        {"weekend uncharged", {}, from, to, 2},
        {"Sunday charged", {.incSun = true}, from, to, 3},
        {"Saturday charged", {.incSat = true}, from, to, 3},
        {"Saturday half day", {.incSat = true, .satHalf = true}, from, to, 2.5},
        {"item-level Saturday half day", {.satItem = true, .bookSat = true, .bookSatHalf = true}, from, to, 2.5},
        {"holidays charged", {.incSun = true, .incHol = true}, from, to, 0},
        {"item does not charge, contract would", {.holItem = true, .grpHol = true}, from, to, 2},
        {"item charges", {.holItem = true, .bookHol = true}, from, to, 0},
        {"contract charges", {.holContract = true, .grpHol = true}, from, to, 0},
        {"contract does not charge", {.holContract = true, .bookHol = true}, from, to, 2},
        {"holiday on the start day", {}, march(13, 10), march(14, 10), 1},
        {"single day", {}, march(15, 10), march(15, 10), 1},
        {"no holiday", {}, march(17), march(22), 0},
        {"end earlier", {.incSun = true}, to, from, 0},
    };
    for (const Case& c : cases) {
        apply(c.rules);
        EXPECT_EQ(UnchargedHolidays(&booking, &contract, c.start, c.end), cur(c.expected)) << c.name;
        // The same from the holidays read once.
        const PublicHolidayScope once;
        // The scope lives to the end of the loop body, so the next case begins with a count
        // outside a scope again.
        EXPECT_EQ(UnchargedHolidays(&booking, &contract, c.start, c.end), cur(c.expected)) << c.name << " (scope)";
    }
}

TEST_F(RentalDaysTest, AHolidayScopeReadsTheHolidaysOnceUntilItsOutermostScopeEnds)
{
    holiday(13);
    {
        const PublicHolidayScope run;
        EXPECT_EQ(UnchargedHolidays(&booking, &contract, march(13), march(14)), cur(1));
        // Added after the holidays were read, so the count must stay at 1 until the outer scope is
        // gone.
        holiday(14);
        // A nested scope uses the list already read; opening one does not read the table again.
        const PublicHolidayScope inner;
        EXPECT_EQ(UnchargedHolidays(&booking, &contract, march(13), march(14)), cur(1));
    }
    // With no scope open the table is read afresh and the 14th is found too: 1 + 1 = 2.
    EXPECT_EQ(UnchargedHolidays(&booking, &contract, march(13), march(14)), cur(2));
}

TEST_F(RentalDaysTest, ReadsTheBookingOrContractOnlyWhenASettingNeedsIt)
{
    // No Sunday in the period, so the booking is never asked.
    apply({.sunItem = true, .satContract = true});
    EXPECT_EQ(UnchargedSundays(nullptr, nullptr, march(11), march(15), false), 0);
    EXPECT_EQ(UnchargedSaturdays(nullptr, nullptr, march(10), march(15), false), Currency());
    // Sunday the 17th brings in the item level, and the missing booking raises error 91.
    EXPECT_EQ(errorNumber([] { UnchargedSundays(nullptr, nullptr, march(11), march(17), false); }), 91);
    // Here Saturday the 16th brings in the contract level, so it is the null contract that is hit.
    EXPECT_EQ(errorNumber([] { SaturdayHalfDayDeduction(nullptr, nullptr, march(11), march(17), false); }), 91);

    // The holiday rule is decided once after the walk; item level does not consult the contract.
    apply({.holItem = true});
    // Unlike the weekend counts, this asks the booking even though neither day is a holiday.
    EXPECT_EQ(errorNumber([] { UnchargedHolidays(nullptr, nullptr, march(11), march(12)); }), 91);
    EXPECT_EQ(UnchargedHolidays(&booking, nullptr, march(11), march(12)), Currency());
    apply({.incHol = true});
    // Company-wide charging settles the question before the level settings, so neither object is
    // needed.
    EXPECT_EQ(UnchargedHolidays(nullptr, nullptr, march(11), march(12)), Currency());

    // Missing parameters raise the same error as a missing booking. This comes last because
    // apply() needs the object.
    Parameters().reset();
    EXPECT_EQ(errorNumber([] { UnchargedSundays(nullptr, nullptr, march(11), march(17), false); }), 91);
}

TEST_F(RentalDaysTest, SumsRainAndOffHireQuantitiesByStatus)
{
    rainDay(42, 4, "1", "1");       // on the from date
    rainDay(42, 8, "0.5", "1");
    rainDay(42, 12, "0.25", "1");   // on the to date
    // A null quantity adds nothing and does not make the sum null.
    rainDay(42, 9, "Null", "1");
    rainDay(42, 10, "2", "3");
    rainDay(42, 12, "1.5", "2");
    rainDay(42, 11, "5", "Null");   // no status: neither kind
    rainDay(42, 3, "7", "1");       // outside the period
    rainDay(42, 13, "7", "2");
    rainDay(43, 8, "9", "1");       // another booking

    // The times of day of the arguments take no part.
    const DateTime from = march(4, 15);
    const DateTime to = march(12, 9);
    // Status 1 is rain: 1 + 0.5 + 0.25 = 1.75, with the row on the 4th counted although the period
    // starts at 15:00.
    EXPECT_EQ(RainDaysInPeriod(42, from, to), cur(1.75));
    // Statuses 2 and 3 are added together: 1.5 + 2 = 3.5.
    EXPECT_EQ(OffHireDaysInPeriod(42, from, to), cur(3.5));
    EXPECT_EQ(RainDaysInPeriod(42, march(12), march(12)), cur(0.25));
    // A reversed period and a booking without rows both give zero, not an error.
    EXPECT_EQ(RainDaysInPeriod(42, to, from), Currency());
    EXPECT_EQ(RainDaysInPeriod(44, from, to), Currency());
    EXPECT_EQ(OffHireDaysInPeriod(44, from, to), Currency());
}

} // namespace
} // namespace qb
