/*
 * Tests the window that spreads a contract's unpaid bookings over months. A month is added and
 * validated, then part or all of a booking's amount is allocated to the selected month, and Accept
 * stores the result. Accept is blocked while a booking is only partly allocated. The test is one
 * long run in which each step builds on the rows left by the one before, so the order of its steps
 * matters.
 */
#include "contracts/windows/frmArrearsManager.h"

#include "bookings/BookingFixture.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmInput.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ArrearsManagerTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2025, 3, 14), QTime(9, 0)));
        insertBooking(1001, u"CAB1"_s, u"A"_s, u"1 January 2025"_s, u"31 January 2025"_s);
        insertBooking(1002, u"CAB1"_s, u"B"_s, u"1 February 2025"_s, u"28 February 2025"_s);
        // Has no WHERE, so both bookings go to contract 5 with 600 each.
        ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 5, ItemPrice = 600, DurationCharged = 1"_s);
    }
    void TearDown() override
    {
        modalHook<frmInput>() = nullptr;
        clock::unpin();
    }
    // Sets the amount typed for each allocation from now on, until another hook replaces it.
    static void answerAmount(const QString& amount)
    {
        modalHook<frmInput>() = [amount](frmInput& input) {
            input.txtInput->setText(amount);
            input.btnAccept_Click();
        };
    }
    // Adds a month that must be accepted. A failed ASSERT here leaves only this helper, not the
    // calling test.
    static void addMonth(frmArrearsManager& w, const QDate& month)
    {
        w.btnAdd_Click();
        w.dpMonth->setDate(month);
        bool cancel = false;
        w.dpMonth_Validate(cancel);
        ASSERT_FALSE(cancel);
    }
};

TEST_F(ArrearsManagerTest, ABookingDroppedOnAMonthWithPartOfItsAmount)
{
    frmArrearsManager w;
    w.ContractNum = 5;
    w.Load();
    EXPECT_EQ(w.lblItemCode->text(), u"CAB1"_s);
    ASSERT_EQ(w.lvBookings->topLevelItemCount(), 2);
    EXPECT_EQ(w.lvBookings->topLevelItem(0)->text(1), u"600.00"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());

    w.btnAdd_Click();
    // The first month proposed is this month's first day.
    EXPECT_EQ(w.dpMonth->date(), QDate(2025, 3, 1));
    bool cancel = false;
    w.dpMonth_Validate(cancel);
    addMonth(w, QDate(2025, 4, 1));
    w.btnAdd_Click();
    EXPECT_EQ(w.dpMonth->date(), QDate(2025, 5, 1));
    // March is already in the grid, so validation sets cancel. The same unfinished row is then
    // changed to February and passes.
    w.dpMonth->setDate(QDate(2025, 3, 1));
    test::prompts().expectMsgBox(u"This month already exists in the arrears arrangement."_s);
    w.dpMonth_Validate(cancel);
    EXPECT_TRUE(cancel);
    w.dpMonth->setDate(QDate(2025, 2, 1));
    cancel = false;
    w.dpMonth_Validate(cancel);
    // Moved into date order.
    EXPECT_EQ(w.fgMonths->TextMatrix(1, 1), u"Feb 25"_s);
    EXPECT_EQ(w.fgMonths->TextMatrix(2, 1), u"Mar 25"_s);

    // Row 0 is the heading, so after sorting row 1 is February, row 2 March and row 3 April.
    w.fgMonths->setSelectedRow(2);
    w.lvBookings->setCurrentItem(w.lvBookings->topLevelItem(0));
    answerAmount(u"200"_s);
    w.AllocateBookingToMonth(0);
    EXPECT_EQ(w.lvBookings->topLevelItem(0)->checkState(0), Qt::Checked);
    // 600 less the 200 put on March leaves 400, shown both on the booking and as the unallocated
    // amount.
    EXPECT_EQ(w.lvBookings->topLevelItem(0)->text(1), u"400.00"_s);
    EXPECT_EQ(w.fgMonths->TextMatrix(2, 2), u"200.00"_s);
    EXPECT_EQ(w.txtUnallocatedAmount->text(), u"400.00"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    // A cancelled amount changes nothing.
    modalHook<frmInput>() = [](frmInput& input) { input.btnCancel_Click(); };
    w.AllocateBookingToMonth(0);
    EXPECT_EQ(w.txtUnallocatedAmount->text(), u"400.00"_s);

    w.fgMonths->setSelectedRow(3);
    answerAmount(u"400"_s);
    w.AllocateBookingToMonth(0);
    // April takes the remaining 400, so the first booking is fully placed. The second was never
    // started and does not block Accept.
    EXPECT_TRUE(w.btnAccept->isEnabled());

    // Opening a month shows its entries after the back row.
    w.fgMonths->setSelectedRow(2);
    w.fgMonths_DblClick();
    EXPECT_FALSE(w.btnAdd->isEnabled());
    EXPECT_EQ(w.fgMonths->TextMatrix(2, 1), u"1001"_s);
    w.show();
    test::saveScreenshot(w, u"frmArrearsManager"_s);
    // Inside an opened month row 1 leads back to the list of months, where Add is available again.
    w.fgMonths->setSelectedRow(1);
    w.fgMonths_DblClick();
    EXPECT_TRUE(w.btnAdd->isEnabled());

    // Another window loaded before this Accept cannot overwrite it.
    frmArrearsManager other;
    // Loaded while nothing is stored yet, so its view is out of date once the first window
    // accepts.
    other.ContractNum = 5;
    other.Load();
    w.btnAccept_Click();
    // One record for each allocation, 200 in March and 400 in April. February holds nothing and
    // adds no record.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Arrears"_s), 2);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));
    other.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Arrears"_s), 2);
}

} // namespace
} // namespace qb
