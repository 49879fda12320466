/*
 * Checks how the hire-day defaults are written into open contracts and how their lines are then
 * given new day counts and prices. The fixture opens a fresh company database and sets the
 * parameters, and the tests insert contracts and lines directly with SQL. Most run
 * UpdateOpenContractsHireDays and read the stored rows back; one calls RepriceLineForHireDays on a
 * line in memory. Lines start with recognisable durations, prices and day counts, so a line the
 * update left alone can be told from one it recalculated.
 */
#include "contracts/HireDayUpdate.h"

#include "core/CompanyConnection.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "bookings/clsReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// March 2024: Friday 15, Saturday 16, Sunday 17; Good Friday 29.
DateTime march(int day) { return DateTime::fromDate(QDate(2024, 3, day)); }
Currency cur(double v) { return Currency::fromDouble(v); }

// One row for Bookings, filled by designated initializers, which must follow the order of the
// members. Members left out take the defaults given here.
struct Line {
    std::int32_t number;
    std::int32_t group;
    const char* status;
    const char* item;
    // Arrival and departure are days of March 2024, which march() turns into dates.
    int arrival;
    int departure;
    double pricePerItem;
    double qty;
    double adjust = 0;
    double adjustTime = 0;
    double rainDays = 0;
    // 9 days and a price of 999 are not the result of any calculation in these tests, so finding
    // them afterwards shows that the line was not repriced.
    double duration = 9;
    double price = 999;
};

// Connection and parameters are global to the program, so SetUp replaces both and no test sees the
// data or settings of another.
class HireDayUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        clsParameters& p = *Parameters();
        // Every day at contract level; the defaults: Saturdays as half days, nothing else charged.
        p.setSundayContractLevel(true);
        p.setSaturdayContractLevel(true);
        p.setHolidayContractLevel(true);
        p.setSunDFCnt(false);
        p.setSatDFCnt(true);
        p.setSatDFCntHalfDay(true);
        p.setHolidayDFCnt(false);
        // Besides the known types there are two that must not be recognised: one outside the list,
        // and one that differs from Plant only in its small letter.
        for (const auto& [code, type] : {std::pair{"PLANT01", "Plant"}, {"SER01", "Serial"}, {"NS01", "Non-Serial"},
                                         {"REC01", "Recovery"}, {"CON01", "Container"}, {"ODD01", "Widget"},
                                         {"LOW01", "plant"}})
            ExecuteCompanySql(u"INSERT INTO Item (Code, Type) VALUES ('%1', '%2')"_s.arg(QString::fromLatin1(code),
                                                                                       QString::fromLatin1(type)));
        ExecuteCompanySql(u"INSERT INTO PublicHolidays (ID, HolidayDate, Description) VALUES (1, #29 March 2024#, "
                          u"'Good Friday')"_s);
    }

    // One value serves all four flags, as %3 is replaced wherever it occurs. A contract thus
    // starts with everything charged or nothing charged, unlike the mixed defaults.
    static void contract(std::int32_t number, const char* status, bool flags)
    {
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Status, ChargeSunday, ChargeSaturday, SaturdayHalfDay, "
                          u"ChargePublicHoliday) VALUES (%1, '%2', %3, %3, %3, %3)"_s.arg(number)
                              .arg(QString::fromLatin1(status), SqlBoolean(flags)));
    }

    // Writes 7 into Sunday, Saturday and Holiday, a count that none of the periods can give, so
    // that recalculated values stand out.
    static void line(const Line& l)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, Status, ItemCode, ArrivalDate, "
                          u"DepartureDate, PricePerItem, QtyMain, AdjustQTY, AdjustTimeQTY, NumberOfRainDay, "
                          u"DurationCharged, ItemPrice, Sunday, Saturday, Holiday) VALUES ("_s +
                          SqlNumber(l.number) + u", "_s + SqlNumber(l.group) + u", "_s +
                          SqlString(QString::fromLatin1(l.status)) + u", "_s + SqlString(QString::fromLatin1(l.item)) +
                          u", "_s + SqlDate(march(l.arrival)) + u", "_s + SqlDate(march(l.departure)) + u", "_s +
                          SqlNumber(l.pricePerItem) + u", "_s + SqlNumber(l.qty) + u", "_s + SqlNumber(l.adjust) +
                          u", "_s + SqlNumber(l.adjustTime) + u", "_s + SqlNumber(l.rainDays) + u", "_s +
                          SqlNumber(l.duration) + u", "_s + SqlNumber(l.price) + u", 7, 7, 7)"_s);
    }

    // Reads the stored row and not an object in memory, so the tests see what was really written.
    // A Variant is returned so that null can be told from zero.
    static Variant bookingValue(std::int32_t number, const QString& column)
    {
        const auto rs = OpenCompanyRecordset(u"SELECT "_s + column + u" FROM Bookings WHERE BookingNumber = "_s +
                                                 QString::number(number),
                                             db::CursorType::Static, db::LockType::ReadOnly);
        return rs->value(column);
    }
    static Currency duration(std::int32_t n) { return bookingValue(n, u"DurationCharged"_s).toCurrency(); }
    static Currency price(std::int32_t n) { return bookingValue(n, u"ItemPrice"_s).toCurrency(); }

    // The order is Sunday, Saturday, half-day Saturday, public holiday; the arrays compared with
    // it must keep to it.
    static std::array<bool, 4> flags(std::int32_t number)
    {
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM Groups WHERE Number = "_s + QString::number(number),
                                             db::CursorType::Static, db::LockType::ReadOnly);
        return {rs->value(u"ChargeSunday"_s).toBool(), rs->value(u"ChargeSaturday"_s).toBool(),
                rs->value(u"SaturdayHalfDay"_s).toBool(), rs->value(u"ChargePublicHoliday"_s).toBool()};
    }
};

TEST_F(HireDayUpdateTest, WritesTheDefaultsIntoOpenContractsAndRepricesTheirLines)
{
    contract(100, "D", true);
    contract(200, "L", true);
    contract(300, "C", true);
    // Friday to Monday: a half-day Saturday and an uncharged Sunday leave 1.5 days.
    line({.number = 1, .group = 100, .status = "D", .item = "PLANT01", .arrival = 15, .departure = 18,
          .pricePerItem = 100, .qty = 2});
    // The deposit container line: calendar days plus one, no price.
    line({.number = 2, .group = 100, .status = "D", .item = "ZGR00001", .arrival = 1, .departure = 3,
          .pricePerItem = 50, .qty = 1});
    // Returned and fully paid lines keep their days and price.
    line({.number = 3, .group = 100, .status = "A", .item = "SER01", .arrival = 15, .departure = 18,
          .pricePerItem = 10, .qty = 1});
    line({.number = 4, .group = 200, .status = "R", .item = "SER01", .arrival = 15, .departure = 18,
          .pricePerItem = 10, .qty = 1});
    // Recovery: every day crossed plus the adjustment; rain days dropped; 12.345 x 11 = 135.795.
    line({.number = 5, .group = 200, .status = "L", .item = "REC01", .arrival = 1, .departure = 11,
          .pricePerItem = 12.345, .qty = 1, .adjust = 1, .rainDays = 2});
    // Monday to Good Friday: 4 days less the uncharged holiday, plus half a day's time adjustment.
    line({.number = 6, .group = 200, .status = "L", .item = "NS01", .arrival = 25, .departure = 29,
          .pricePerItem = 10, .qty = 3, .adjustTime = 0.5});
    // An item type outside the list, and a type that differs only in case.
    line({.number = 7, .group = 200, .status = "L", .item = "ODD01", .arrival = 1, .departure = 20,
          .pricePerItem = 10, .qty = 1});
    line({.number = 8, .group = 200, .status = "L", .item = "LOW01", .arrival = 1, .departure = 20,
          .pricePerItem = 10, .qty = 1});
    // Adjustments beyond the period give no days and no price.
    line({.number = 9, .group = 200, .status = "L", .item = "SER01", .arrival = 11, .departure = 13,
          .pricePerItem = 10, .qty = 1, .adjust = -5});
    // A line of the closed contract.
    line({.number = 10, .group = 300, .status = "D", .item = "PLANT01", .arrival = 15, .departure = 18,
          .pricePerItem = 100, .qty = 2});

    // Loading and saving this line would turn the null into a number, so a null that survives
    // proves that the row was not written.
    ExecuteCompanySql(u"UPDATE Bookings SET Holiday = Null WHERE BookingNumber = 4"_s);

    // Counts the contracts updated, not their lines.
    EXPECT_EQ(UpdateOpenContractsHireDays(*Parameters()), 2);

    // The parameters from SetUp: Sundays off, Saturdays on as half days, holidays off. They
    // replace the flags of the open contracts, which all started as true.
    const std::array<bool, 4> defaults{false, true, true, false};
    EXPECT_EQ(flags(100), defaults);
    EXPECT_EQ(flags(200), defaults);
    EXPECT_EQ(flags(300), (std::array<bool, 4>{true, true, true, true}));

    struct Expected {
        std::int32_t number;
        double duration;
        double price;
    };
    for (const Expected& e : {Expected{1, 1.5, 300}, {2, 3, 0}, {3, 9, 999}, {4, 9, 999}, {5, 11, 135.8},
                              {6, 3.5, 105}, {7, 9, 999}, {8, 9, 999}, {9, 0, 0}, {10, 9, 999}}) {
        SCOPED_TRACE(e.number);
        EXPECT_EQ(duration(e.number), cur(e.duration));
        EXPECT_EQ(price(e.number), cur(e.price));
    }
    EXPECT_TRUE(bookingValue(4, u"Holiday"_s).isNull());  // a line left alone is not written
    // These columns hold the days taken off the period, with a half-day Saturday counted as 0.5.
    EXPECT_EQ(bookingValue(1, u"Sunday"_s).toInt32(), 1);
    EXPECT_EQ(bookingValue(1, u"Saturday"_s).toCurrency(), cur(0.5));
    EXPECT_EQ(bookingValue(6, u"Holiday"_s).toCurrency(), cur(1));
    // A recovery line has nothing taken off, so its counts are set to zero, including the 2 rain
    // days it was stored with.
    for (const char* column : {"Sunday", "Saturday", "Holiday", "NumberOfRainDay"})
        EXPECT_EQ(bookingValue(5, QString::fromLatin1(column)).toCurrency(), Currency()) << column;
}

// With a closed contract alone the result is 0, and its line keeps the stored price.
TEST_F(HireDayUpdateTest, NoOpenContractWritesNothing)
{
    contract(300, "C", true);
    line({.number = 10, .group = 300, .status = "D", .item = "PLANT01", .arrival = 15, .departure = 18,
          .pricePerItem = 100, .qty = 2});
    EXPECT_EQ(UpdateOpenContractsHireDays(*Parameters()), 0);
    EXPECT_EQ(price(10), cur(999));
}

// A container loses its uncharged days while the monthly fixed rate is off, and is charged for
// each day once it is on. The same line object goes through both settings.
TEST_F(HireDayUpdateTest, ContainersFollowTheMonthlyFixedRateSetting)
{
    contract(100, "P", false);
    line({.number = 1, .group = 100, .status = "P", .item = "CON01", .arrival = 15, .departure = 18,
          .pricePerItem = 10, .qty = 1});
    clsGroupReservation group;
    group.LoadFromId(100);
    // The update's own narrow load of the line.
    clsReservation l;
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM Bookings WHERE BookingNumber = 1"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    l.LoadHireDayFields(*rs);
    rs->close();

    Parameters()->setMonthlyFixedRate(false);
    EXPECT_TRUE(RepriceLineForHireDays(l, group, *Parameters()));
    // The contract's own flags (none charged): 3 days less Saturday and Sunday.
    EXPECT_EQ(l.DurationCharged(), cur(1));

    // A rain day is added so that its removal can be seen: if it still counted, the next duration
    // would be 2 and not 3.
    l.setNumberOfRainDay(cur(1));
    Parameters()->setMonthlyFixedRate(true);
    EXPECT_TRUE(RepriceLineForHireDays(l, group, *Parameters()));
    EXPECT_EQ(l.DurationCharged(), cur(3));
    EXPECT_EQ(l.NumberOfRainDay(), Currency());
    // 10 x 1 x 3 days.
    EXPECT_EQ(l.ItemPrice(), cur(30));
}

// With this setting the price is unit price times quantity: 12.5 x 4 = 50, although the line runs
// for 19 days. The item type outside the list is priced as well, 1.25 x 3 = 3.75, where the first
// test leaves such a line alone.
TEST_F(HireDayUpdateTest, GasCylinderCompaniesPriceByQuantityWhateverTheDays)
{
    Parameters()->setThisDatabaseManages(7);
    contract(100, "L", false);
    line({.number = 1, .group = 100, .status = "L", .item = "SER01", .arrival = 1, .departure = 20,
          .pricePerItem = 12.5, .qty = 4});
    line({.number = 2, .group = 100, .status = "L", .item = "ODD01", .arrival = 1, .departure = 20,
          .pricePerItem = 1.25, .qty = 3});
    UpdateOpenContractsHireDays(*Parameters());
    EXPECT_EQ(price(1), cur(50));
    EXPECT_EQ(price(2), cur(3.75));
    // The price was rewritten but the stored 9 days were not, so the two values do not depend on
    // each other here.
    EXPECT_EQ(duration(2), cur(9));
}

} // namespace
} // namespace qb
