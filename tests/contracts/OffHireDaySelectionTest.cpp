/*
 * Drives OffHireDaySelection against a fresh company database and checks what it leaves in its
 * public fields, such as the quantity text, the accept and edit switches and the two dates. A test
 * typically sets the period, stores RainDayHistory rows where it needs them, queues the message
 * boxes it expects and then calls a handler. The queueing has to come before the call, because the
 * box is shown during it. The connection and the parameter objects are process-wide and are
 * replaced in SetUp, so a setting changed in one test does not reach the next.
 */
#include "contracts/OffHireDaySelection.h"

#include "core/CompanyConnection.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// March 2024: Sunday 3, Monday 4, Tuesday 5, Wednesday 6, Saturday 9, Sunday 10, Monday 11.
DateTime march(int day) { return DateTime::fromDate(QDate(2024, 3, day)); }

const QString AlreadyOffHire = u"One of the Selected Days is already\u00A0SET as\u00A0an Off-Hire Day."_s;

class OffHireDaySelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        POSParameter()->setAllowMultipleRainDays(true);
        s.lineFlags = &flags;
        s.contractFlags = &flags;
        // Must stay the booking number written into the rows by offHireDay, or the selection would
        // not find them.
        s.bookingNumber = 7;
        s.durationCharged = Currency::fromInt(10);
    }
    static void offHireDay(int day, double qty, int status, const QString& notes = QString())
    {
        ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, QTY, OHDStatus, Notes) VALUES (#%1 "
                          u"March 2024#, 7, %2, %3, '%4')"_s.arg(day).arg(qty).arg(status).arg(notes));
    }
    void period(int from, int to)
    {
        s.start = march(from);
        s.end = march(to);
    }
    static void warned(const QString& text) { test::prompts().expectMsgBox(text).withTitle("Quellbay"); }

    // Declared before s, which holds pointers to it, so that it is destroyed after s.
    HireDayFlags flags;
    OffHireDaySelection s;
};

TEST_F(OffHireDaySelectionTest, APeriodWithoutOffHireDaysProposesItsDaysAndOneDayMayBeAPart)
{
    period(4, 6);
    s.EndDateChanged(true);
    // Both ends count: 4, 5 and 6 March make 3.00. Only the one-day period below lets the quantity
    // be edited.
    EXPECT_EQ(s.quantityText, u"3.00"_s);
    EXPECT_TRUE(s.acceptEnabled);
    EXPECT_FALSE(s.quantityEditable);

    period(4, 4);
    s.EndDateChanged(true);
    EXPECT_EQ(s.quantityText, u"1.00"_s);
    EXPECT_TRUE(s.quantityEditable);

    // A start after the end moves the end; an end before the start moves the start.
    period(6, 5);
    s.StartDateChanged(true);
    EXPECT_EQ(s.end.date(), QDate(2024, 3, 6));
    period(5, 4);
    s.EndDateChanged(true);
    EXPECT_EQ(s.start.date(), QDate(2024, 3, 4));
}

TEST_F(OffHireDaySelectionTest, ADayAlreadyOffHireIsRefusedAndTheChangedDateSetBack)
{
    offHireDay(5, 1, 1);
    period(4, 6);
    warned(AlreadyOffHire);
    s.EndDateChanged(true);
    EXPECT_EQ(s.quantityText, u"0.00"_s);
    EXPECT_FALSE(s.acceptEnabled);
    // The end was the date changed, so it goes back to the start, 4 March, and receives the focus.
    EXPECT_EQ(s.end.date(), QDate(2024, 3, 4));
    EXPECT_EQ(s.focus, OffHireDaySelection::Focus::EndDate);
}

TEST_F(OffHireDaySelectionTest, NonChargeDaysWarnWithoutBlockingTheQuantity)
{
    // Monday to Monday: the weekend between is not charged (a start day never counts).
    period(4, 11);
    warned(u"One of the Dates Selected is a Non-Charge Day due to Sunday"_s);
    warned(u"One of the Dates Selected is a Non-Charge Day due to Saturday"_s);
    s.EndDateChanged(true);
    // 4 to 11 March is eight days with both ends, so Saturday 9 and Sunday 10 stay in the quantity
    // despite the warnings.
    EXPECT_EQ(s.quantityText, u"8.00"_s);
    EXPECT_TRUE(s.acceptEnabled);

    POSParameter()->setAllowMultipleRainDays(false);
    period(3, 3);
    warned(u"The Date Selected is a Non-Charge Day due to Sunday"_s);
    s.EndDateChanged(true);
    EXPECT_EQ(s.quantityText, u"1.00"_s);
    EXPECT_TRUE(s.acceptEnabled);
}

TEST_F(OffHireDaySelectionTest, RemovingNeedsARecordAndProposesItsQuantity)
{
    s.removing = true;
    period(4, 4);
    warned(u"No Transaction present for removing on date selected."_s);
    s.EndDateChanged(true);
    EXPECT_EQ(s.quantityText, u"0.00"_s);
    EXPECT_FALSE(s.acceptEnabled);

    offHireDay(5, 0.5, 1);
    period(5, 5);
    s.EndDateChanged(true);
    // The quantity comes from the stored row, 0.5, not from the length of the period, and is fixed
    // even for one day.
    EXPECT_EQ(s.quantityText, u"0.50"_s);
    EXPECT_TRUE(s.acceptEnabled);
    EXPECT_FALSE(s.quantityEditable);

    // Clicked before the window shows: no message.
    s.end = march(6);
    // The start follows the end to 6 March. That day has no row, so the quantity falls to 0.00,
    // and false keeps the message away.
    s.RemoveClicked(false);
    EXPECT_EQ(s.start.date(), QDate(2024, 3, 6));
    EXPECT_EQ(s.quantityText, u"0.00"_s);
}

TEST_F(OffHireDaySelectionTest, TheQuantityBoxKeepsToTheChargedDaysOrToOneDay)
{
    s.durationCharged = Currency::fromInt(4);
    warned(u"Value Selected More than Charged Hire Days of: 4 days."_s);
    s.setQuantity(u"5"_s);
    EXPECT_EQ(s.quantityText, u"0.00"_s);
    EXPECT_TRUE(s.selectQuantity);
    EXPECT_FALSE(s.acceptEnabled);

    // Text that is no number also ends as 0.00, but with no message queued.
    s.setQuantity(u"abc"_s);
    EXPECT_EQ(s.quantityText, u"0.00"_s);

    // With multiple days off the limit is one day, although four are charged: 1.5 is refused and
    // 0.5 accepted.
    POSParameter()->setAllowMultipleRainDays(false);
    warned(u"Only values between 0.00 and 1.00 allowed"_s);
    s.setQuantity(u"1.5"_s);
    EXPECT_EQ(s.quantityText, u"0.00"_s);
    s.setQuantity(u"0.5"_s);
    EXPECT_TRUE(s.acceptEnabled);
}

TEST_F(OffHireDaySelectionTest, UnderSupplierPricingADayWithoutAnAutomaticOffHireDayCannotBeAccepted)
{
    Parameters()->setUseSupplierPricing(true);
    s.removing = true;
    period(4, 4);
    s.CheckNonChargeDays();
    EXPECT_FALSE(s.acceptEnabled);
    EXPECT_EQ(s.quantityText, u"0.00"_s);

    // Status 3 is the kind of row that ReadOffHireRecord finds; the rows of status 1 are passed
    // over.
    offHireDay(4, 1, 3);
    s.CheckNonChargeDays();
    EXPECT_TRUE(s.acceptEnabled);
}

TEST_F(OffHireDaySelectionTest, DaysAllowedForTheActionAndTheAutomaticRecordFound)
{
    offHireDay(5, 1, 1, u"by hand"_s);
    // Adding is refused on Sunday 3 and on 5 March, which has a row; removing turns the answers
    // for 4 and 5 round.
    EXPECT_FALSE(s.IsOffHireDayAllowed(march(3)));
    EXPECT_TRUE(s.IsOffHireDayAllowed(march(4)));
    EXPECT_FALSE(s.IsOffHireDayAllowed(march(5)));
    s.removing = true;
    EXPECT_TRUE(s.IsOffHireDayAllowed(march(5)));
    EXPECT_FALSE(s.IsOffHireDayAllowed(march(4)));
    EXPECT_FALSE(s.acceptEnabled);

    // Filled beforehand so that a read that finds nothing can be seen to leave the status at 9.
    OffHireRecord record{9, u"kept"_s, march(1)};
    EXPECT_FALSE(ReadOffHireRecord(7, march(5), march(5), record));
    EXPECT_EQ(record.status, 9);
    offHireDay(6, 1, 3, u"supplier"_s);
    ASSERT_TRUE(ReadOffHireRecord(7, march(6), march(6), record));
    EXPECT_EQ(record.status, 3);
    EXPECT_EQ(record.notes, u"Remove: supplier"_s);
    EXPECT_EQ(record.date.date(), QDate(2024, 3, 6));
}

} // namespace
} // namespace qb
