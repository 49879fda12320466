// The meal plan window: the day's persons with their meal boxes laid over the grid, the notes
// editor, stepping through the days, the copies, and Accept and Cancel.

#include "restaurant/windows/frmRestaurantDiet.h"

#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Runs the meal plan window against a fresh company database that is opened for each test and
// dropped after it. A test stores a booking, opens the window on it, ticks meal boxes and types
// notes, and then accepts or cancels. Results are read back in two ways: from the window's own
// widgets, and by counting FoodSchedule rows. Reopening the window on the same booking shows that
// what was stored also loads again. Grid rows and PersonId count from 1, while the second argument
// of MealBox counts the box instances on screen from 0.
class RestaurantDietWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    // The stay is inclusive of both ends: arrival is fixed at 1 March 2027 and departure is days -
    // 1 later, so 3 days end on 3 March. The adults go into NumberOfRainday and the children into
    // Saturday, and the window plans for their sum: 2 and 1 give three persons.
    static void booking(std::int32_t number, int days, int adults, int children)
    {
        const QDate arrival(2027, 3, 1);
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode, ClientDescription, ArrivalDate, "
                          "DepartureDate, NumberOfRainday, Saturday) VALUES ("_s +
                          QString::number(number) + u", 'BRI01', 'Brink, Pieter', "_s +
                          SqlDate(DateTime::fromDate(arrival)) + u", "_s +
                          SqlDate(DateTime::fromDate(arrival.addDays(days - 1))) + u", "_s + QString::number(adults) +
                          u", "_s + QString::number(children) + u")"_s);
    }
    // The condition is appended after AND, so the default True counts every row of the booking. It
    // must be a complete SQL condition of its own.
    static int storedRows(std::int32_t number, const QString& where = u"True"_s)
    {
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM FoodSchedule WHERE BookingNumber_FK = "_s +
                                                 QString::number(number) + u" AND "_s + where,
                                             db::CursorType::Static, db::LockType::ReadOnly);
        return rs->recordCount();
    }
    static QString text(QWidget& w, const char* name) { return w.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // The name must belong to a button in the window, because the found pointer is dereferenced
    // without a check.
    static QPushButton& button(QWidget& w, const char* name)
    {
        return *w.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // A window loaded on the booking and laid out as the user sees it.
    static std::unique_ptr<frmRestaurantDiet> open(std::int32_t number)
    {
        auto w = std::make_unique<frmRestaurantDiet>();
        // The booking number has to be set before Form_Load, which loads the plan for it. The
        // window is then really shown and pending events are run, since isVisible on the notes
        // editor is true only inside a shown window.
        w->BookingNumber = number;
        w->Form_Load();
        w->show();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(RestaurantDietWindowTest, TickedMealsAndNotesAreWrittenByAcceptAndShownAgain)
{
    booking(40000, 3, 2, 1);
    {
        auto w = open(40000);
        EXPECT_EQ(w->windowTitle(), u"Restaurant & Diet"_s);
        EXPECT_EQ(text(*w, "txtBookingNumber"), u"40000"_s);
        EXPECT_EQ(text(*w, "txtStartDate"), u"01 March 2027"_s);
        EXPECT_EQ(text(*w, "txtEndDate"), u"03 March 2027"_s);
        EXPECT_EQ(text(*w, "lblDaysof"), u"1 of 3"_s);
        // Three persons and the heading row.
        EXPECT_EQ(w->fgFoodSchedule->Rows(), 4);
        // Three persons: three boxes a meal.
        EXPECT_NE(w->MealBox(4, 2), nullptr);
        // Instances run from 0, so three persons have boxes 0 to 2 and instance 3 gives null.
        EXPECT_EQ(w->MealBox(1, 3), nullptr);

        // Ticking a meal selects its person and opens the notes on that row.
        w->MealBox(2, 1)->click();
        EXPECT_EQ(w->SelectedPerson(), 2);
        EXPECT_TRUE(w->txtNotes->isVisible());
        w->txtNotes->setText(u"  No nuts, it's serious  "_s);
        // Opening another row keeps the first row's notes.
        w->MealBox(1, 0)->click();
        EXPECT_EQ(w->fgFoodSchedule->TextMatrix(2, 5), u"  No nuts, it's serious  "_s);
        w->txtNotes->setText(u"Vegan"_s);
        // The editor is still open on row 1 here. Accept has to take its text over first, or
        // "Vegan" would be missing below.
        w->btnOk_Click();
    }
    // A row is stored for each person on each day, ticked or not: 3 persons by 3 days make 9.
    EXPECT_EQ(storedRows(40000), 9);
    // DayDiff counts days from arrival, so 0 is the first day. Column 2 of the boxes is Lunch and
    // column 1 is Breakfast.
    EXPECT_EQ(storedRows(40000, u"Lunch = True AND PersonId = 2 AND DayDiff = 0"_s), 1);
    EXPECT_EQ(storedRows(40000, u"Breakfast = True"_s), 1);

    auto again = open(40000);
    EXPECT_TRUE(again->MealBox(2, 1)->isChecked());
    EXPECT_TRUE(again->MealBox(1, 0)->isChecked());
    EXPECT_FALSE(again->MealBox(1, 1)->isChecked());
    EXPECT_EQ(again->fgFoodSchedule->TextMatrix(1, 5), u"Vegan"_s);
    // The outer spaces are gone after the round trip, while the grid still held them before
    // saving. The apostrophe also checks that the notes survive being put into SQL.
    EXPECT_EQ(again->fgFoodSchedule->TextMatrix(2, 5), u"No nuts, it's serious"_s);
}

TEST_F(RestaurantDietWindowTest, DaysStepBetweenTheEndsAndEachShowsItsOwnMealsWithPersonOneSelected)
{
    booking(7, 3, 2, 0);
    auto w = open(7);
    QPushButton& back = button(*w, "btnBack");
    QPushButton& forward = button(*w, "btnForward");
    EXPECT_FALSE(back.isEnabled());
    EXPECT_TRUE(forward.isEnabled());
    // This tick on day one is the marker followed through the rest of the test: absent on day two,
    // back on day one, and copied to day three at the end.
    w->MealBox(3, 1)->click();
    EXPECT_EQ(w->SelectedPerson(), 2);
    w->btnForward_Click();
    EXPECT_EQ(text(*w, "lblDaysof"), u"2 of 3"_s);
    EXPECT_EQ(text(*w, "txtCurrentDay"), u"02 March 2027"_s);
    // Changing the day puts the selection back on person 1, although person 2 was selected on the
    // day before.
    EXPECT_EQ(w->SelectedPerson(), 1);
    EXPECT_FALSE(w->MealBox(3, 1)->isChecked());
    EXPECT_TRUE(back.isEnabled());

    // Copy Person without another choice copies person 1 (nothing ticked) over person 2.
    w->MealBox(1, 1)->click();
    w->btnForward_Click();
    w->btnBack_Click();
    w->btnPersonAll_Click();
    EXPECT_FALSE(w->MealBox(1, 1)->isChecked());

    w->btnForward_Click();
    EXPECT_FALSE(forward.isEnabled());
    // Called directly, the handler runs even though its button is disabled, so it must hold the
    // limit itself. CurrentDay counts from 0, so 2 is the third day.
    w->btnForward_Click();   // nothing past the last day
    EXPECT_EQ(w->CurrentDay(), 2);
    w->btnBack_Click();
    w->btnBack_Click();
    EXPECT_TRUE(w->MealBox(3, 1)->isChecked());

    // Copy Day leaves the day shown and changes the others.
    w->btnDayAll_Click();
    EXPECT_TRUE(w->MealBox(3, 1)->isChecked());
    w->btnForward_Click();
    w->btnForward_Click();
    // Day three now carries the tick that was made on day one only.
    EXPECT_TRUE(w->MealBox(3, 1)->isChecked());

    // With a single day the first is also the last, so neither button has anywhere to go.
    booking(8, 1, 1, 0);
    auto oneDay = open(8);
    EXPECT_FALSE(button(*oneDay, "btnBack").isEnabled());
    EXPECT_FALSE(button(*oneDay, "btnForward").isEnabled());
}

TEST_F(RestaurantDietWindowTest, ElevenPersonsScrollTheBoxesAndCommitTheOpenNotes)
{
    // Nine adults and two children make 11 persons, or 12 grid rows with the heading.
    booking(11, 2, 9, 2);
    auto w = open(11);
    ctlFlexGrid& g = *w->fgFoodSchedule;
    EXPECT_EQ(g.Rows(), 12);
    ASSERT_NE(w->MealBox(1, 9), nullptr);
    w->MealBox(1, 0)->click();
    w->txtNotes->setText(u"Diabetic"_s);
    // Scrolling moves the rows under the fixed box instances, so notes left open would end up
    // beside the wrong person. The window therefore stores them in row 1 and hides the editor.
    g.setTopRow(3);
    QApplication::processEvents();
    EXPECT_FALSE(w->txtNotes->isVisible());
    EXPECT_EQ(g.TextMatrix(1, 5), u"Diabetic"_s);
    // Instance 0 now stands on person 3, whose breakfast is not ticked.
    EXPECT_FALSE(w->MealBox(1, 0)->isChecked());
    // With row 3 on top, instance 0 stands for person 3, so the tick and the selection must follow
    // the row and not the instance.
    w->MealBox(2, 0)->click();
    EXPECT_EQ(w->SelectedPerson(), 3);
    EXPECT_EQ(w->txtNotes->maxLength(), 255);
    // The editor cuts text set by code as well as typed text: of 300 characters 255 remain, and
    // those are what is stored.
    w->txtNotes->setText(QString(300, u'x'));
    EXPECT_EQ(w->txtNotes->text().size(), 255);
    w->btnOk_Click();
    // 11 persons by 2 days.
    EXPECT_EQ(storedRows(11), 22);
    EXPECT_EQ(storedRows(11, u"PersonId = 1 AND DayDiff = 0 AND Breakfast = True AND Notes = 'Diabetic'"_s), 1);
    EXPECT_EQ(storedRows(11, u"PersonId = 3 AND DayDiff = 0 AND Lunch = True AND Notes = '"_s + QString(255, u'x') + u"'"_s), 1);
}

TEST_F(RestaurantDietWindowTest, CancelWritesNothingAndAMissingBookingShowsNoPlan)
{
    booking(5, 2, 1, 0);
    ExecuteCompanySql(u"INSERT INTO FoodSchedule (BookingNumber_FK, PersonId, Breakfast, Dinner, Lunch, Lunch_Pack, "
                      "Notes, DayDiff) VALUES (5, 1, True, False, False, False, 'Old', 0)"_s);
    {
        auto w = open(5);
        EXPECT_TRUE(w->MealBox(1, 0)->isChecked());
        // The stored breakfast is ticked on loading, so this click clears it. Stepping to the next
        // day before Cancel shows that changing days does not write either.
        w->MealBox(1, 0)->click();
        w->btnForward_Click();
        w->btnCancel_Click();
    }
    EXPECT_EQ(storedRows(5), 1);
    EXPECT_EQ(storedRows(5, u"Breakfast = True"_s), 1);

    // A save that fails keeps the stored plan and the window.
    {
        auto w = open(5);
        w->MealBox(2, 0)->click();
        // The trigger makes each insert into FoodSchedule fail. The old row must still be there
        // afterwards, so a save may not leave earlier rows removed when a later insert fails.
        CompanyConnection()->executeNative(
            u"CREATE TRIGGER NoMeals BEFORE INSERT ON FoodSchedule BEGIN SELECT RAISE(ABORT, 'full'); END"_s);
        // The expected message is registered before the click that brings it up.
        test::prompts().expectMsgBox(ui::TextMatch::contains(u"full"_s));
        w->btnOk_Click();
        EXPECT_TRUE(w->isVisible());
        CompanyConnection()->executeNative(u"DROP TRIGGER NoMeals"_s);
    }
    EXPECT_EQ(storedRows(5, u"Breakfast = True AND Notes = 'Old'"_s), 1);

    // Loading raises this message, so it is expected before the window is opened.
    test::prompts().expectMsgBox(u"Reservation not found."_s);
    auto none = open(99);
    EXPECT_EQ(none->MealBox(1, 0), nullptr);
    EXPECT_FALSE(button(*none, "btnForward").isEnabled());
    // Accept without a plan must not store rows for a booking that does not exist.
    none->btnOk_Click();
    EXPECT_EQ(storedRows(99), 0);
}

TEST_F(RestaurantDietWindowTest, EnterInTheNotesAcceptsAndEscapeCancels)
{
    booking(6, 1, 1, 0);
    {
        auto w = open(6);
        w->activateWindow();
        // Column 4 of the boxes is Lunch_Pack, as the stored row shows. The click also opens the
        // notes editor that receives the keys.
        w->MealBox(4, 0)->click();
        QTest::keyClicks(w->txtNotes, u"Halal"_s);
        QTest::keyClick(w->txtNotes, Qt::Key_Return);
        EXPECT_EQ(w->result(), QDialog::Accepted);
    }
    EXPECT_EQ(storedRows(6, u"Lunch_Pack = True AND Notes = 'Halal'"_s), 1);

    auto w = open(6);
    w->MealBox(1, 0)->click();
    QTest::keyClick(w->txtNotes, Qt::Key_Escape);
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_FALSE(w->isVisible());
    // The breakfast ticked just before Escape was never stored.
    EXPECT_EQ(storedRows(6, u"Breakfast = True"_s), 0);
}

} // namespace
} // namespace qb
