// The meal plan of a booking: its size from the booking, loading, copying and the all-or-nothing save.

#include "restaurant/FoodSchedulePlan.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Gives each test its own fresh company database behind the shared connection, so the booking
// numbers and row counts of one test can't reach another.
class FoodSchedulePlanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    // The adults go into NumberOfRainday and the children into Saturday; the plan adds both up to
    // get its number of persons.
    static void booking(std::int32_t number, QDate arrival, QDate departure, int adults, int children)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ArrivalDate, DepartureDate, NumberOfRainday, "
                          "Saturday) VALUES ("_s +
                          QString::number(number) + u", "_s + SqlDate(DateTime::fromDate(arrival)) + u", "_s +
                          SqlDate(DateTime::fromDate(departure)) + u", "_s + QString::number(adults) + u", "_s +
                          QString::number(children) + u")"_s);
    }
    // Counts what is stored, independent of any plan in memory, so a test can tell a load from a
    // save.
    static int rows(std::int32_t number)
    {
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM FoodSchedule WHERE BookingNumber_FK = "_s +
                                                 QString::number(number),
                                             db::CursorType::Static, db::LockType::ReadOnly);
        return rs->recordCount();
    }
};

TEST_F(FoodSchedulePlanTest, TheStayAndThePersonsGiveTheSlots)
{
    // Arrival and departure day both count: 1 to 3 March is 3 days, and a stay within one day is
    // 1. A departure before the arrival gives 0, not a negative number.
    EXPECT_EQ(FoodSchedulePlan::DaysOfStay(QDate(2026, 3, 1), QDate(2026, 3, 3)), 3);
    EXPECT_EQ(FoodSchedulePlan::DaysOfStay(QDate(2026, 3, 1), QDate(2026, 3, 1)), 1);
    EXPECT_EQ(FoodSchedulePlan::DaysOfStay(QDate(2026, 3, 2), QDate(2026, 3, 1)), 0);

    booking(40000, QDate(2026, 3, 1), QDate(2026, 3, 3), 2, 1);
    FoodSchedulePlan plan;
    ASSERT_TRUE(plan.ReadDimensions(40000));
    EXPECT_EQ(plan.Days(), 3);
    EXPECT_EQ(plan.Persons(), 3);
    // Three days for 2 + 1 persons make 9 slots. Nothing is stored for this booking yet, so they
    // all start without meals or notes.
    plan.LoadFoodSchedule();
    ASSERT_EQ(plan.Slots().size(), 9u);
    for (const FoodScheduleSlot& slot : plan.Slots())
        EXPECT_FALSE(slot.breakfast || slot.lunch || slot.dinner || slot.lunchPack || !slot.notes.isEmpty());
    // Days count from 0 and persons from 1, so this is the second person on the second day.
    EXPECT_EQ(plan.Slot(1, 2).day, 1);
    EXPECT_EQ(plan.Slot(1, 2).person, 2);
    // Two full days of 3 persons come before day 2, hence 6.
    EXPECT_EQ(plan.DayOffset(2), 6);
    // Slots without a meal are saved as well, so all 9 get a row.
    plan.SaveFoodSchedule();
    EXPECT_EQ(rows(40000), 9);

    // After a booking that isn't found, the next load must drop the nine slots of the previous
    // one; otherwise they could be saved under the wrong booking.
    EXPECT_FALSE(plan.ReadDimensions(41));
    plan.LoadFoodSchedule();
    EXPECT_TRUE(plan.Slots().empty());
    EXPECT_EQ(FoodSchedulePlan::NotFoundMessage(), u"Reservation not found."_s);
}

TEST_F(FoodSchedulePlanTest, MealsAndNotesComeBackAndAShortenedStayDropsItsLaterRows)
{
    booking(7, QDate(2026, 3, 1), QDate(2026, 3, 5), 2, 0);
    FoodSchedulePlan plan;
    ASSERT_TRUE(plan.ReadDimensions(7));
    plan.LoadFoodSchedule();
    plan.Slot(0, 1).breakfast = true;
    // The apostrophe has to survive the trip through SQL text, and the blanks around the other
    // note are gone when it is read back.
    plan.Slot(0, 1).notes = u"No nuts, O'Brien's"_s;
    plan.Slot(0, 2).lunchPack = true;
    plan.Slot(0, 2).notes = u"  vegan  "_s;
    plan.Slot(4, 2).dinner = true;
    plan.SaveFoodSchedule();

    // A second plan starts without slots, so what it shows can only come from the database.
    FoodSchedulePlan again;
    ASSERT_TRUE(again.ReadDimensions(7));
    again.LoadFoodSchedule();
    EXPECT_TRUE(again.Slot(0, 1).breakfast);
    EXPECT_EQ(again.Slot(0, 1).notes, u"No nuts, O'Brien's"_s);
    EXPECT_TRUE(again.Slot(0, 2).lunchPack);
    EXPECT_EQ(again.Slot(0, 2).notes, u"vegan"_s);
    EXPECT_TRUE(again.Slot(4, 2).dinner);

    // Five days become two. Loading the shorter plan leaves the 5 x 2 = 10 stored rows alone; only
    // the save cuts them down to 2 x 2 = 4.
    ExecuteCompanySql(u"UPDATE Bookings SET DepartureDate = "_s + SqlDate(DateTime::fromDate(QDate(2026, 3, 2))) +
                      u" WHERE BookingNumber = 7"_s);
    FoodSchedulePlan shorter;
    ASSERT_TRUE(shorter.ReadDimensions(7));
    shorter.LoadFoodSchedule();
    EXPECT_EQ(shorter.Days(), 2);
    EXPECT_TRUE(shorter.Slot(0, 1).breakfast);
    EXPECT_EQ(rows(7), 10);
    shorter.SaveFoodSchedule();
    EXPECT_EQ(rows(7), 4);
}

TEST_F(FoodSchedulePlanTest, CopyingADayOrAPersonTakesItsMealsAndNotes)
{
    booking(8, QDate(2026, 3, 1), QDate(2026, 3, 5), 1, 1);
    FoodSchedulePlan plan;
    ASSERT_TRUE(plan.ReadDimensions(8));
    plan.LoadFoodSchedule();
    plan.Slot(1, 1).lunch = true;
    plan.Slot(1, 2).notes = u"child menu"_s;
    plan.Slot(3, 1).dinner = true;   // overwritten by the copy
    // The copy takes meals and notes but not the slot's own day and person, which the loop checks;
    // a copied day number would make several slots claim the same day.
    plan.CopyDayToAllDays(1);
    for (std::int16_t day = 0; day < 5; ++day) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(plan.Slot(day, 1).lunch);
        EXPECT_FALSE(plan.Slot(day, 1).dinner);
        EXPECT_EQ(plan.Slot(day, 2).notes, u"child menu"_s);
        EXPECT_EQ(plan.Slot(day, 2).day, day);
    }
    // The day comes first, then the person to copy from. Only day 2 changes, so day 3 keeps its
    // note, and the empty note of person 1 replaces the one person 2 had.
    plan.CopyPersonToAllPersons(2, 1);
    EXPECT_TRUE(plan.Slot(2, 2).lunch);
    EXPECT_TRUE(plan.Slot(2, 2).notes.isEmpty());
    EXPECT_EQ(plan.Slot(2, 2).person, 2);
    EXPECT_EQ(plan.Slot(3, 2).notes, u"child menu"_s);
}

TEST_F(FoodSchedulePlanTest, AFailedSaveOrAPlanWithoutSlotsKeepsTheStoredPlan)
{
    booking(9, QDate(2026, 3, 1), QDate(2026, 3, 2), 1, 0);
    FoodSchedulePlan plan;
    ASSERT_TRUE(plan.ReadDimensions(9));
    plan.LoadFoodSchedule();
    plan.Slot(0, 1).breakfast = true;
    plan.SaveFoodSchedule();
    ASSERT_EQ(rows(9), 2);

    // The second insert fails: the delete and the first insert go back.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER RefuseSecondDay BEFORE INSERT ON FoodSchedule WHEN NEW.DayDiff = 1 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    // Changed so that the outcome shows: if any part of the refused save stayed, breakfast would
    // no longer be stored as true.
    plan.Slot(0, 1).breakfast = false;
    EXPECT_THROW(plan.SaveFoodSchedule(), Error);
    CompanyConnection()->executeNative(u"DROP TRIGGER RefuseSecondDay"_s);
    FoodSchedulePlan stored;
    ASSERT_TRUE(stored.ReadDimensions(9));
    stored.LoadFoodSchedule();
    EXPECT_EQ(rows(9), 2);
    EXPECT_TRUE(stored.Slot(0, 1).breakfast);

    // No persons any more: nothing is written, nothing deleted.
    ExecuteCompanySql(u"UPDATE Bookings SET NumberOfRainday = 0 WHERE BookingNumber = 9"_s);
    // The booking still exists, so its dimensions are read successfully, but 2 days of 0 persons
    // give no slots. Saving that must not clear the two stored rows.
    FoodSchedulePlan empty;
    ASSERT_TRUE(empty.ReadDimensions(9));
    empty.LoadFoodSchedule();
    empty.SaveFoodSchedule();
    EXPECT_EQ(rows(9), 2);
}

} // namespace
} // namespace qb
