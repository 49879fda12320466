// The letting's charged periods, rent pair, rate kinds, Accept rule and municipal deduction.

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/PropertyBookingRules.h"
#include "contracts/clsSubhire.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using ui::TextMatch;

// One row of the period table. The mode and both ends of the stay go to PropertyChargedPeriods,
// expected is the number of periods it has to return, and name labels a failing row.
struct PeriodCase {
    const char* name;
    std::int32_t mode;
    QDate arrival;
    QTime arrivalTime;
    QDate departure;
    QTime departureTime;
    std::int32_t expected;
};

// Pins how a stay turns into whole charged periods under each duration mode. Mode 0 rounds up once
// the grace is passed, while modes 1 and 3 give 0 for a stay shorter than one full period. Mode 5
// gives 1 even for a stay of over three months, and a mode the function does not know gives 0
// instead of failing.
TEST(PropertyBookingRules, ChargedPeriodsByDurationMode)
{
    const QTime eight(8, 0);
    // The arrival day counts in mode 1: 10 to 16 March is six nights but seven days, so 1 period,
    // and 1 to 14 March is fourteen days, so 2. Mode 3 counts 1 to 31 January as a month, yet 15
    // January to 14 February gives 0 and needs the 15th to reach 1. From 1 November to 28 February
    // is 4, so the count has to carry over the year end.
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
    // The last argument, 2, is the grace in hours. From 8:00 on the 10th to 10:00 on the 12th is
    // two days and two hours, still 2 periods; one minute more makes it 3.
    for (const PeriodCase& c : cases)
        EXPECT_EQ(PropertyChargedPeriods(c.mode, c.arrival, c.arrivalTime, c.departure, c.departureTime, 2), c.expected)
            << c.name;
}

// Both directions have to agree at 15%: 100 excluding tax gives 115 including it, and 115
// including tax leads back to 100 with 15 of tax.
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
    // The rate passed is still 15, so it is the false flag alone that keeps the amount whole and
    // the tax at zero.
    EXPECT_EQ(untaxed.excl, Currency::fromInt(115));
    EXPECT_EQ(untaxed.tax, Currency());
}

// The function takes the duration as text. Below one means a negative number or a fraction such as
// 0.4; a plain 0 and text that is no number leave the rent alone, so a simple "less than 1" test
// would break the third and fifth checks.
TEST(PropertyBookingRules, DurationBelowOneZeroesTheRent)
{
    EXPECT_TRUE(DurationZeroesRent(QStringLiteral("-2")));
    EXPECT_TRUE(DurationZeroesRent(QStringLiteral("0.4")));
    EXPECT_FALSE(DurationZeroesRent(QStringLiteral("0")));
    EXPECT_FALSE(DurationZeroesRent(QStringLiteral("1")));
    EXPECT_FALSE(DurationZeroesRent(QStringLiteral("abc")));
}

// Kind 4 takes its caption from the second argument and falls back to "User Defined" when that is
// blank, spaces included. A kind outside the known ones is reported by a duration mode of -1.
TEST(PropertyBookingRules, RateKinds)
{
    EXPECT_EQ(PropertyRateKind(0, QString()).text, QStringLiteral("Daily"));
    EXPECT_EQ(PropertyRateKind(3, QString()).durationMode, 3);
    EXPECT_EQ(PropertyRateKind(4, QStringLiteral("  ")).text, QStringLiteral("User Defined"));
    EXPECT_EQ(PropertyRateKind(4, QStringLiteral("Term")).text, QStringLiteral("Term"));
    EXPECT_EQ(PropertyRateKind(9, QString()).durationMode, -1);
}

// Runs SaveLetting against a fresh company database for each test, so row counts start from
// nothing. The tests check both the objects passed in and the rows stored, since a save has to
// keep the two in step.
class LettingSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first: the SQL below runs on the company database, and the user can
        // be loaded only after its row has been inserted.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        // The tax types are shared by the whole process, so every rate is set to zero before type
        // 1 gets its 15%; no rate set elsewhere can then leak into these tests.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        TaxTypes()[1].TaxPercentage = u"15"_s;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        // One property for each path: FLAT1 is sub-let and has an owner, FLAT2 is sub-let without
        // one, and HOUSE is not sub-let at all.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SubHireItem, SupplierCode) VALUES "
                          u"('FLAT1', 'Flat 1', True, 'OWN01'), ('FLAT2', 'Flat 2', True, NULL), "
                          u"('HOUSE', 'House', False, NULL)"_s);
    }
    // Fills the caller's reservation with a three-month letting and returns that same object, so
    // the call can stand inside SaveLetting's argument list. Calling it again on a reservation
    // overwrites these fields, so a test that needs other dates sets them afterwards.
    static clsReservation& letting(clsReservation& r, const QString& property)
    {
        r.setItemCode(property);
        r.setClientCode(u"TEN01"_s);
        r.setStatus(u"A"_s);
        r.setArrivalDate(DateTime::fromDate(QDate(2026, 3, 1)));
        r.setDepartureDate(DateTime::fromDate(QDate(2026, 5, 31)));
        r.setDurationCharged(Currency::fromInt(3));
        r.setItemPrice(Currency::fromInt(9000));
        return r;
    }
    // Sets only the property and its owner. A test that wants a municipal line adds the rate and
    // the amount itself.
    static LettingSaveInputs owned(const QString& property, const QString& owner)
    {
        LettingSaveInputs in;
        in.subhiredProperty = true;
        in.propertyCode = property;
        in.owner = owner;
        return in;
    }
    // Reads the first field of the first row without looking for an empty result, so the query
    // must yield a row, as COUNT(*) does.
    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
};

TEST_F(LettingSaveTest, AnOwnedPropertyGetsTheOwnersSubhireWithTheMunicipalLine)
{
    clsReservation r;
    clsSubhire subhire;
    LettingSaveInputs in = owned(u"FLAT1"_s, u"OWN01"_s);
    in.municipalRate = u"MUN"_s;
    // 1000 less 250 leaves 750 payable. It is stored on the owner's sub-hire as -750, a deduction
    // and not a charge.
    in.municipalPayable = MunicipalBalancePayable(Currency::fromInt(1000), Currency::fromInt(250));
    ASSERT_TRUE(SaveLetting(letting(r, u"FLAT1"_s), subhire, in).saved);

    // Saving writes the new sub-hire's number back into the reservation. The test stops here if it
    // is missing, because the reads below use it as their key.
    ASSERT_GT(r.SubhireNum(), 0);
    clsReservation stored;
    stored.LoadFromId(r.BookingNumber());
    EXPECT_EQ(stored.SubhireNum(), r.SubhireNum());
    clsSubhire row;
    row.LoadFromId(r.SubhireNum());
    EXPECT_EQ(row.OwnItem(), u"FLAT1"_s);
    EXPECT_EQ(row.SupplierCode(), u"OWN01"_s);
    EXPECT_EQ(row.dateStart().date(), QDate(2026, 3, 1));
    EXPECT_EQ(row.dateEnd().date(), QDate(2026, 5, 31));
    EXPECT_EQ(row.DurationCharged(), Currency::fromInt(3));
    // An ASSERT, as the next two checks dereference begin(), which needs at least one line.
    ASSERT_EQ(row.AddCosts().Count(), 1);
    EXPECT_EQ((*row.AddCosts().begin())->RateCode(), u"MUN"_s);
    EXPECT_EQ((*row.AddCosts().begin())->Amount(), Currency::fromInt(-750));

    // Saved again with a new balance, the one line is updated in place.
    in.municipalPayable = Currency::fromInt(600);
    // A new, empty sub-hire object: the second save has only the number held by the reservation to
    // lead it to the stored row, and must not add another.
    clsSubhire again;
    ASSERT_TRUE(SaveLetting(r, again, in).saved);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SubhireAdditionalCosts WHERE SubhireNum = "_s +
                    QString::number(r.SubhireNum())),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 1);
}

// A missing owner does not block the letting: the booking is stored, with its sub-hire number left
// at 0.
TEST_F(LettingSaveTest, WithoutAnOwnerOneWarningAndNoSubhire)
{
    test::prompts().expectMsgBox(TextMatch::contains(u"has not been linked to a proprietor / owner."_s));
    clsReservation r;
    clsSubhire subhire;
    ASSERT_TRUE(SaveLetting(letting(r, u"FLAT2"_s), subhire, owned(u"FLAT2"_s, QString())).saved);
    EXPECT_GT(r.BookingNumber(), 0);
    EXPECT_EQ(r.SubhireNum(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 0);

    // A property that is not sub-let reads and writes no sub-hire, and asks nothing.
    clsReservation house;
    clsSubhire none;
    ASSERT_TRUE(SaveLetting(letting(house, u"HOUSE"_s), none, LettingSaveInputs{}).saved);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 0);
}

// The answer decides only whose sub-hire it is. Yes changes the supplier from OTHER to OWN01, No
// leaves OTHER, and the letting is saved either way.
TEST_F(LettingSaveTest, ASubhireOfAnotherSupplierIsPutBackOnYesAndKeptOnNo)
{
    for (const int answer : {ui::vbYes, ui::vbNo}) {
        // Both answers use sub-hire 40, so the rows of the first round go before it is inserted
        // again.
        ExecuteCompanySql(u"DELETE FROM Subhires"_s);
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, OwnItem) VALUES (40, 'OTHER', 'FLAT1')"_s);
        test::prompts().expectMsgBox(TextMatch::contains(u"does not match the owner"_s)).answer(answer);
        clsReservation r;
        letting(r, u"FLAT1"_s).setSubhireNum(40);
        clsSubhire subhire;
        ASSERT_TRUE(SaveLetting(r, subhire, owned(u"FLAT1"_s, u"OWN01"_s)).saved);
        clsSubhire row;
        row.LoadFromId(40);
        EXPECT_EQ(row.SupplierCode(), answer == ui::vbYes ? u"OWN01"_s : u"OTHER"_s) << answer;
    }
}

TEST_F(LettingSaveTest, AFailureAtTheSubhireLeavesNothingAndASecondSaveSaves)
{
    // The trigger makes the database itself refuse the sub-hire, so the save fails while it is
    // under way and not in a check beforehand.
    CompanyConnection()->executeNative(u"CREATE TRIGGER NoSubhire BEFORE INSERT ON Subhires BEGIN "
                                       u"SELECT RAISE(ABORT, 'disk full'); END"_s);
    clsReservation r;
    clsSubhire subhire;
    EXPECT_ANY_THROW(SaveLetting(letting(r, u"FLAT1"_s), subhire, owned(u"FLAT1"_s, u"OWN01"_s)));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 0);
    // The objects have to be put back as well as the tables: a number left in the reservation
    // would point to a row that does not exist when the same object is saved again below.
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(r.SubhireNum(), 0);

    CompanyConnection()->executeNative(u"DROP TRIGGER NoSubhire"_s);
    ASSERT_TRUE(SaveLetting(r, subhire, owned(u"FLAT1"_s, u"OWN01"_s)).saved);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 1);
    EXPECT_GT(r.SubhireNum(), 0);
}

// Cancelling a booking that replaced another has to clear both traces of the swap: the ReplacedBy
// number on the first booking and the ChangeOvers row.
TEST_F(LettingSaveTest, ACancelledReplacementUndoesItsChangeOver)
{
    clsReservation replaced;
    clsSubhire none;
    ASSERT_TRUE(SaveLetting(letting(replaced, u"HOUSE"_s), none, LettingSaveInputs{}).saved);
    clsReservation replacement;
    letting(replacement, u"HOUSE"_s).setArrivalDate(DateTime::fromDate(QDate(2026, 7, 1)));
    replacement.setDepartureDate(DateTime::fromDate(QDate(2026, 7, 31)));
    ASSERT_TRUE(SaveLetting(replacement, none, LettingSaveInputs{}).saved);
    // The link is written by hand, and only now, since both booking numbers exist only once the
    // two lettings are saved.
    ExecuteCompanySql(u"UPDATE Bookings SET ReplacedBy = ? WHERE BookingNumber = ?"_s,
                      {Variant(replacement.BookingNumber()), Variant(replaced.BookingNumber())});
    ExecuteCompanySql(u"INSERT INTO ChangeOvers (ResNum, ReplacementResNum) VALUES (?, ?)"_s,
                      {Variant(replaced.BookingNumber()), Variant(replacement.BookingNumber())});

    replacement.setStatus(u"C"_s);
    ASSERT_TRUE(SaveLetting(replacement, none, LettingSaveInputs{}).saved);
    // Here count() reads a stored value, not a number of rows: 0 means the first booking is no
    // longer replaced.
    EXPECT_EQ(count(u"SELECT ReplacedBy FROM Bookings WHERE BookingNumber = "_s +
                    QString::number(replaced.BookingNumber())),
              0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ChangeOvers"_s), 0);
}

} // namespace
} // namespace qb
