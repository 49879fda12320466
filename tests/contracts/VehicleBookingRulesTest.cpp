// The vehicle hire's days, price, kilometres, deposit, summary and guarded save.

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/VehicleBookingRules.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(VehicleBookingRules, HireDaysWithAnHourOfGrace)
{
    struct Case {
        const char* what;
        QDate in;
        QTime timeIn;
        std::int32_t days;
    };
    const QDate out(2024, 3, 10);
    // The vehicle leaves at 08:00 with one hour of grace. Back the next day at 08:30 is still 1
    // day, but at 09:00 exactly the grace is used up and a second day counts. The same limit holds
    // on the day of departure: 0 days at 08:00, 1 day from 09:00 on.
    const Case cases[] = {
        {"same time same day", out, QTime(8, 0), 0},
        {"grace used up", out, QTime(9, 0), 1},
        {"past the grace", out, QTime(9, 30), 1},
        {"next day inside the grace", out.addDays(1), QTime(8, 30), 1},
        {"next day at the grace", out.addDays(1), QTime(9, 0), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VehicleHireDays(out, QTime(8, 0), c.in, c.timeIn, 1), c.days);
    }
    // The second argument is taken off the days: 3 - 1 = 2. When it is larger than the days, as in
    // 2 - 5, the result stops at zero.
    EXPECT_EQ(VehicleDaysCharged(3, Currency::fromInt(1)), Currency::fromInt(2));
    EXPECT_EQ(VehicleDaysCharged(2, Currency::fromInt(5)), Currency());
}

TEST(VehicleBookingRules, RentalPriceAndItsTax)
{
    struct Case {
        const char* fee;
        const char* days;
        std::optional<Currency> price;
    };
    // Fee and days arrive as typed text. A zero or negative fee, or 0.4 of a day, gives a price of
    // zero, whereas days that are no number give no price at all, so a caller can tell the two
    // apart.
    const Case cases[] = {
        {"100", "2.5", Currency::fromInt(250)},
        {"100", "0.4", Currency()},
        {"0.00", "5", Currency()},
        {"-10", "5", Currency()},
        {"100", "abc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fee) + " x " + c.days);
        EXPECT_EQ(VehicleRentalPrice(QString::fromLatin1(c.fee), QString::fromLatin1(c.days)), c.price);
    }
    // The tax is taken out of the price and not added to it: 115 / 1.15 = 100, leaving 15.
    const PriceSplit split = SplitInclusivePrice(Currency::fromInt(115), 15.0);
    EXPECT_EQ(split.excl, Currency::fromInt(100));
    EXPECT_EQ(split.tax, Currency::fromInt(15));
    // A stored total opens as its fee per day, which gives the total back.
    const Currency fee = VehicleStoredFee(Currency::fromInt(750), Currency::fromInt(3));
    // 750 over 3 days is 250 a day. Zero days give a zero fee instead of a division by zero.
    EXPECT_EQ(fee, Currency::fromInt(250));
    EXPECT_EQ(VehicleStoredFee(Currency::fromInt(750), Currency()), Currency());
    // A contract group's line is invoiced with the group: only its costs count.
    EXPECT_EQ(VehicleInvoiceTotal(Currency::fromInt(250), Currency::fromInt(40), 7), Currency::fromInt(40));
    // Group number 0 means the booking belongs to no group, so rental and costs are added: 250 +
    // 40 = 290.
    EXPECT_EQ(VehicleInvoiceTotal(Currency::fromInt(250), Currency::fromInt(40), 0), Currency::fromInt(290));
}

TEST(VehicleBookingRules, KilometresUsedAndCharged)
{
    struct Case {
        std::int32_t out, in, free, used, charged;
    };
    // Used is in minus out, and charged is used minus free; neither falls below zero. For 1000 to
    // 1500 with 300 free that makes 500 used and 200 charged, while 600 free leaves nothing to
    // charge. A reading below the starting one counts as no distance.
    const Case cases[] = {
        {1000, 900, 0, 0, 0},
        {1000, 1500, 300, 500, 200},
        {1000, 1500, 600, 500, 0},
        {1000, 1500, 500, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const Kilometres km = VehicleKilometres(c.out, c.in, c.free);
        EXPECT_EQ(km.used, c.used);
        EXPECT_EQ(km.charged, c.charged);
    }
    // The text carries decimals only when there are some: 2.5 x 45 gives 112.5, but 3 x 50 gives
    // 150.
    EXPECT_EQ(FreeKilometresText(Currency::fromDouble(2.5), 45), u"112.5"_s);
    EXPECT_EQ(FreeKilometresText(Currency::fromInt(3), 50), u"150"_s);
}

TEST(VehicleBookingRules, DepositByPercentageAndItsStatusMoves)
{
    EXPECT_EQ(DepositPercentage(Currency::fromInt(500), u"1000.00"_s, u"5"_s), 50);
    EXPECT_EQ(DepositFromPercentage(Currency::fromInt(1000), 50), Currency::fromInt(500));
    // Percentages are whole numbers, so the way back may lose a little: 100 of 300 is 33 percent,
    // and 33 percent of 300 is 99.
    EXPECT_EQ(DepositPercentage(Currency::fromInt(100), u"300.00"_s, u"5"_s), 33);
    EXPECT_EQ(DepositFromPercentage(Currency::fromInt(300), 33), Currency::fromInt(99));
    // A zero in either text yields 0 percent, so no division by zero can arise.
    EXPECT_EQ(DepositPercentage(Currency::fromInt(100), u"0.00"_s, u"5"_s), 0);
    EXPECT_EQ(DepositPercentage(Currency::fromInt(100), u"300.00"_s, u"0"_s), 0);

    EXPECT_TRUE(DepositPercentageAccepted(u"0"_s));
    // 998 is the highest percentage accepted; 999, negative numbers and text that is no number are
    // refused.
    EXPECT_TRUE(DepositPercentageAccepted(u"998"_s));
    EXPECT_FALSE(DepositPercentageAccepted(u"999"_s));
    EXPECT_FALSE(DepositPercentageAccepted(u"-1"_s));
    EXPECT_FALSE(DepositPercentageAccepted(u"x"_s));

    // A typed deposit of 0.40 is too small to count as paid, while 0.60 is enough. It also needs a
    // payment type, and blanks do not count as one. Choosing a payment type, tested further down,
    // already accepts 0.40.
    EXPECT_FALSE(TypedDepositMarksPaid(u"0.40"_s, u"Cash"_s, false));
    EXPECT_TRUE(TypedDepositMarksPaid(u"0.60"_s, u"Cash"_s, false));
    EXPECT_FALSE(TypedDepositMarksPaid(u"0.60"_s, u"  "_s, false));
    EXPECT_FALSE(TypedDepositMarksPaid(u"0.60"_s, u"Cash"_s, true));

    // A chosen payment type: only the six listed ones, and any amount above 0.
    EXPECT_TRUE(ChosenPaymentTypeMarksDepositPaid(u" Direct Deposit "_s, u"0.40"_s, false));
    EXPECT_FALSE(ChosenPaymentTypeMarksDepositPaid(u"Barter"_s, u"100.00"_s, false));
    EXPECT_FALSE(ChosenPaymentTypeMarksDepositPaid(QString(), u"100.00"_s, false));
    EXPECT_FALSE(ChosenPaymentTypeMarksDepositPaid(u"Cash"_s, u"0.00"_s, false));
    EXPECT_FALSE(ChosenPaymentTypeMarksDepositPaid(u"Cash"_s, u"100.00"_s, true));

    // Provisional, paid, applied: forward only.
    EXPECT_EQ(StatusAfterDepositApplied(StatusAfterDepositPaid(u"P"_s)), u"L"_s);
    EXPECT_EQ(StatusAfterDepositPaid(u"L"_s), u"L"_s);
    // A deposit that was never paid cannot be applied, so P stays P; only the step through paid
    // leads on to L.
    EXPECT_EQ(StatusAfterDepositApplied(u"P"_s), u"P"_s);
}

TEST(VehicleBookingRules, SummaryTotalsDepositAndGroup)
{
    VehicleSummaryInput in;
    in.itemDescription = u"Toyota Corolla"_s;
    in.daysCharged = u"1"_s;
    in.taxText = u"15.00"_s;
    in.priceExclText = u"100.00"_s;
    in.priceInclText = u"115.00"_s;
    in.vehicleTaxed = true;
    in.vehicleTaxRate = 15.0;
    // Without costs or a deposit there are three rows: the vehicle, an empty one and the total.
    // The cells of the total are caption, quantity, tax, exclusive and inclusive.
    std::vector<SummaryRow> rows = VehicleSummary(in);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].cells[0], u"Toyota Corolla"_s);
    EXPECT_TRUE(rows[1].cells[0].isEmpty());
    EXPECT_EQ(rows[2].cells, (std::array<QString, 5>{u"TOTAL DUE"_s, QString(), u"15.00"_s, u"100.00"_s, u"115.00"_s}));
    EXPECT_TRUE(rows[2].highlighted);

    // The leading true marks a remark, which shows its text alone. The charge below it shows code,
    // quantity, tax, exclusive and inclusive amounts.
    in.costs.push_back({true, QString(), u"Keys at the desk"_s});
    in.costs.push_back({false, u"INS"_s, u"Insurance"_s, Currency::fromInt(2), Currency::fromInt(6), Currency::fromInt(40),
                        Currency::fromInt(46)});
    in.costsTotalInc = Currency::fromInt(46);
    in.costsTotalExcl = Currency::fromInt(40);
    in.groupNumber = 7;
    in.depositPaid = true;
    in.depositPaidDate = QDate(2024, 3, 5);
    in.depositAmount = u"500.00"_s;
    in.invoiceTotal = u"1200.00"_s;
    rows = VehicleSummary(in);
    // Two cost rows join the first three, and a paid deposit adds its own row and the current due:
    // 3 + 2 + 2 = 7.
    ASSERT_EQ(rows.size(), 7U);
    EXPECT_EQ(rows[1].cells, (std::array<QString, 5>{u"Keys at the desk"_s}));
    EXPECT_EQ(rows[2].cells, (std::array<QString, 5>{u"INS - Insurance"_s, u"2"_s, u"6.00"_s, u"40.00"_s, u"46.00"_s}));
    // The group's line: the rental row shows, the total leaves it out.
    EXPECT_EQ(rows[0].cells[4], u"115.00"_s);
    EXPECT_EQ(rows[4].cells, (std::array<QString, 5>{u"TOTAL DUE"_s, QString(), u"6.00"_s, u"40.00"_s, u"46.00"_s}));
    EXPECT_EQ(rows[5].cells, (std::array<QString, 5>{u"- Deposit Paid on 05 March 2024"_s, QString(), QString(),
                                                     QString(), u"500.00"_s}));
    EXPECT_EQ(rows[6].cells[0], u"CURRENT DUE"_s);
    // The current due starts from the invoice total handed in and not from the total row above:
    // 1200 - 500 = 700, although that row shows 46.
    EXPECT_EQ(rows[6].cells[4], u"700.00"_s);
    EXPECT_TRUE(rows[6].highlighted);
}

// Opens a fresh database with a current user, one rate and one existing booking of CAR1, which the
// overlap cases run into.
class VehicleSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate) VALUES ('INS', 'Insurance', 46)"_s);
        first = booking(u"D"_s, QDate(2024, 3, 1), QDate(2024, 3, 5));
    }
    // Drops the shared objects set above so that they do not reach the next test.
    void TearDown() override { globals::resetAll(); }
    // Saves through the reservation itself and not through SaveVehicleBooking, so a test can lay
    // down its starting rows without the overlap check.
    static std::int32_t booking(const QString& status, const QDate& from, const QDate& to)
    {
        clsReservation r;
        r.setItemCode(u"CAR1"_s);
        r.setStatus(status);
        r.setArrivalDate(DateTime::fromDate(from));
        r.setDepartureDate(DateTime::fromDate(to));
        r.Save();
        return r.BookingNumber();
    }
    // Reads the first row without testing for the end, so the query must return one; COUNT does so
    // even over an empty table.
    static std::int32_t count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
    std::int32_t first = 0;
};

TEST_F(VehicleSaveTest, OverlapAllowanceAndCancelledBookings)
{
    struct Case {
        const char* what;
        std::int16_t allowance;
        QDate from, to;
        bool saved;
    };
    // The existing booking runs from March 1 to 5, both days included. Starting on March 5 shares
    // one day, which an allowance of 1 lets through and 0 does not. Starting on March 4 shares two
    // days and is refused even with an allowance of 1.
    const Case cases[] = {
        {"starts on its last day, one day allowed", 1, QDate(2024, 3, 5), QDate(2024, 3, 9), true},
        {"starts on its last day, none allowed", 0, QDate(2024, 3, 5), QDate(2024, 3, 9), false},
        {"shares two days", 1, QDate(2024, 3, 4), QDate(2024, 3, 9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Overlap() = c.allowance;
        clsReservation r;
        r.setItemCode(u"CAR1"_s);
        r.setStatus(u"P"_s);
        r.setArrivalDate(DateTime::fromDate(c.from));
        r.setDepartureDate(DateTime::fromDate(c.to));
        r.AddCosts().AddAddCost(0, u"INS"_s, Currency::fromInt(1), Currency::fromInt(46), QString());
        const BookingSaveResult result = SaveVehicleBooking(r);
        EXPECT_EQ(result.saved, c.saved);
        // A refusal names the booking that stands in the way; 0 means there was none.
        EXPECT_EQ(result.overlapping, c.saved ? 0 : first);
        if (c.saved) {
            // The cost line goes with the booking.
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = "_s + QString::number(r.BookingNumber())), 1);
            // The next case asks for the same dates, so the saved booking has to go or it would
            // block that case in place of the first one.
            ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = "_s + QString::number(r.BookingNumber()));
        } else {
            EXPECT_EQ(r.BookingNumber(), 0);
        }
    }
    // A cancelled booking never blocks.
    Overlap() = 0;
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'C' WHERE BookingNumber = "_s + QString::number(first));
    clsReservation r;
    r.setItemCode(u"CAR1"_s);
    r.setStatus(u"P"_s);
    // These dates lie wholly inside the first booking, so only its cancelled status can let the
    // save through.
    r.setArrivalDate(DateTime::fromDate(QDate(2024, 3, 2)));
    r.setDepartureDate(DateTime::fromDate(QDate(2024, 3, 3)));
    EXPECT_TRUE(SaveVehicleBooking(r).saved);
}

TEST_F(VehicleSaveTest, ACancelledReplacementUndoesItsChangeOver)
{
    const std::int32_t replacement = booking(u"D"_s, QDate(2024, 4, 1), QDate(2024, 4, 5));
    const std::int32_t other = booking(u"C"_s, QDate(2024, 6, 1), QDate(2024, 6, 5));
    // A change-over is recorded twice: in ReplacedBy of the old booking and as a row in
    // ChangeOvers. Both have to be undone together.
    ExecuteCompanySql(u"UPDATE Bookings SET ReplacedBy = "_s + QString::number(replacement) +
                      u" WHERE BookingNumber = "_s + QString::number(first));
    ExecuteCompanySql(u"INSERT INTO ChangeOvers (ResNum, ReplacementResNum) VALUES (?, ?)"_s,
                      {Variant(first), Variant(replacement)});

    clsReservation unrelated;
    unrelated.LoadFromId(other);
    // This booking is cancelled as well but replaces nothing, so saving it must leave the
    // change-over alone.
    ASSERT_TRUE(SaveVehicleBooking(unrelated).saved);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ChangeOvers"_s), 1);

    clsReservation r;
    r.LoadFromId(replacement);
    r.setStatus(u"C"_s);
    ASSERT_TRUE(SaveVehicleBooking(r).saved);
    // ReplacedBy goes back to 0, which frees the first booking from its cancelled replacement.
    EXPECT_EQ(count(u"SELECT ReplacedBy FROM Bookings WHERE BookingNumber = "_s + QString::number(first)), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ChangeOvers"_s), 0);
    // Saved again, nothing more changes.
    EXPECT_TRUE(SaveVehicleBooking(r).saved);
}

TEST_F(VehicleSaveTest, ARolledBackSaveHandsBackItsNumberAndLines)
{
    clsReservation r;
    r.setItemCode(u"CAR2"_s);
    r.setStatus(u"P"_s);
    r.setArrivalDate(DateTime::fromDate(QDate(2024, 5, 1)));
    r.setDepartureDate(DateTime::fromDate(QDate(2024, 5, 3)));
    r.AddCosts().AddAddCost(0, u"INS"_s, Currency::fromInt(1), Currency::fromInt(46), QString());
    bool rolledBack = false;
    // The first function throws and so fails the save; the second is the notice that the rollback
    // took place.
    EXPECT_THROW(SaveBookingLine(
                     r, [](clsReservation&) { throw Error(5, u"disk full"_s); }, [&] { rolledBack = true; }),
                 Error);
    EXPECT_TRUE(rolledBack);
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'CAR2'"_s), 0);
    // The same object is saved again without being rebuilt. It must take a number as a new booking
    // does and still hold its cost line, which is written once.
    ASSERT_TRUE(SaveVehicleBooking(r).saved);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = "_s + QString::number(r.BookingNumber())), 1);
}

} // namespace
} // namespace qb
