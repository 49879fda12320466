/*
 * Moves the three bookings of contract 50 between the unarrived and arrived lists and reads the
 * outcome back from the database. The window and the fixture share one contract object, so a test
 * sees its status change directly. Transfers and un-arrivals write the booking status at once; the
 * arrivals log decides which bookings open as arrived, and Accept brings it up to date. A test
 * that changes bookings behind the contract has to load it again with setNumber before open().
 */
#include "contracts/windows/frmGroupArrivalsList.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class GroupArrivalsListTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 4, 3), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Status, ClientCode, DateStart, DateEnd, BranchID) VALUES "
                          u"(50, 'D', 'C1', #2 April 2024#, #8 April 2024#, 1)"_s);
        // With the clock at 3 April, 101 arrives today, 102 tomorrow and 103 should have come
        // yesterday, so 102 is the one future booking.
        insertBooking(101, u"SER01"_s, u"D"_s, u"3 April 2024"_s, u"8 April 2024"_s, 50);
        insertBooking(102, u"SER02"_s, u"D"_s, u"4 April 2024"_s, u"5 April 2024"_s, 50);
        insertBooking(103, u"SER03"_s, u"D"_s, u"2 April 2024"_s, u"5 April 2024"_s, 50);
        contract = std::make_shared<clsGroupReservation>();
        contract->setNumber(50);
    }
    void TearDown() override { clock::unpin(); }

    // Group must be set before Form_Load, which fills the lists from it. The caller owns the
    // window.
    std::unique_ptr<frmGroupArrivalsList> open()
    {
        auto w = std::make_unique<frmGroupArrivalsList>();
        w->Group = contract;
        w->Form_Load();
        return w;
    }
    // Rows count from 1. Each row is both marked and made the current item, so the last one given
    // stays current.
    static void select(ListView& list, std::initializer_list<int> rows)
    {
        for (int r : rows) {
            list.ListItems(r)->setSelected(true);
            list.setSelectedItem(list.ListItems(r));
        }
    }
    static QString statusOf(int booking)
    {
        clsReservation r;
        r.LoadFromId(booking);
        return r.Status();
    }

    std::shared_ptr<clsGroupReservation> contract;
};

TEST_F(GroupArrivalsListTest, AFutureBookingStopsThePassAndLeavesTheRestUnarrived)
{
    Parameters()->setAllowInHouseOnFutureBooking(false);
    auto w = open();
    ASSERT_EQ(w->lvUnArrivedReservations->ListItemCount(), 3);
    select(*w->lvUnArrivedReservations, {1, 2, 3});
    test::prompts().expectMsgBox(u"Changing Status to In House for Future bookings not allowed"_s).withTitle("Quellbay");
    w->btnTransfer_Click();
    EXPECT_EQ(w->lvArrivedReservations->ListItemCount(), 1);
    // The pass goes down the list and ends at 102, so 103 stays behind too, although its own
    // arrival date has passed.
    EXPECT_EQ(w->lvUnArrivedReservations->ListItemCount(), 2);
    EXPECT_EQ(w->TransferCounter(), 0);
    EXPECT_TRUE(w->btnCancel->isEnabled());
    EXPECT_EQ(statusOf(101), u"L"_s);
    EXPECT_EQ(statusOf(102), u"D"_s);
}

TEST_F(GroupArrivalsListTest, TheLastArrivalPutsTheContractInHouseAndAnUnArrivalBringsItBack)
{
    Parameters()->setAllowInHouseOnFutureBooking(true);
    // 10 April lies beyond the contract's end of 8 April.
    ExecuteCompanySql(u"UPDATE Bookings SET DepartureDate = #10 April 2024# WHERE BookingNumber = 101"_s);
    contract->setNumber(50);
    auto w = open();
    select(*w->lvUnArrivedReservations, {1, 2, 3});
    w->btnTransfer_Click();
    EXPECT_EQ(w->lvUnArrivedReservations->ListItemCount(), 0);
    EXPECT_EQ(contract->Status(), u"L"_s);
    // The contract's end was stretched over the arrived booking.
    clsGroupReservation stored;
    stored.setNumber(50);
    EXPECT_EQ(stored.dateEnd().date(), QDate(2024, 4, 10));
    EXPECT_FALSE(w->btnCancel->isEnabled());
    select(*w->lvArrivedReservations, {2});
    w->btnUnArrive_Click();
    EXPECT_EQ(w->lvUnArrivedReservations->ListItemCount(), 1);
    EXPECT_EQ(contract->Status(), u"D"_s);
    EXPECT_TRUE(w->btnCancel->isEnabled());
    EXPECT_EQ(statusOf(102), u"D"_s);
}

TEST_F(GroupArrivalsListTest, AcceptLogsTheArrivalsAndSettlesRaisedDeposits)
{
    Parameters()->setAllowInHouseOnFutureBooking(true);
    // Both deposits are raised at 100, with 60 paid on 101 and nothing on 102, to take the two
    // ways Accept settles them.
    for (const auto& [number, paid] : {std::pair{101, 60}, {102, 0}}) {
        clsReservation r;
        r.LoadFromId(number);
        r.Deposit().Raise(Currency::fromInt(100), DateTime::fromDate(QDate(2024, 3, 1)));
        r.setDepositPaid(Currency::fromInt(paid));
        r.Save(-1);
    }
    // 102 is logged and in house already, its deposit raised and nothing paid.
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'L' WHERE BookingNumber = 102"_s);
    ExecuteCompanySql(u"INSERT INTO GroupArrivalsLog (GroupNum, ResNum) VALUES (50, 102)"_s);
    contract->setNumber(50);
    auto w = open();
    ASSERT_EQ(w->lvUnArrivedReservations->ListItemCount(), 2);
    select(*w->lvUnArrivedReservations, {1});
    const QString question = u"Deposit Raised amount will be changed to the Deposit Paid amount. \r\rDeposit Paid "
                             u"less than Deposit Raised.\r\rWould you like to proceed with arrival of Guest?"_s;
    // 60 paid is less than 100 raised, so the transfer asks first; the answer is scripted before
    // the click that brings up the question.
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    w->btnTransfer_Click();
    ASSERT_EQ(w->lvArrivedReservations->ListItemCount(), 2);
    w->btnAccept_Click();
    // Still one row, but for 101 now: its deposit is applied at the 60 paid, while 102, with
    // nothing paid, goes back to status D and leaves the log.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM GroupArrivalsLog WHERE GroupNum = 50"_s), 1);
    clsReservation paid;
    paid.LoadFromId(101);
    EXPECT_EQ(paid.Status(), u"L"_s);
    EXPECT_TRUE(paid.Deposit().Applied());
    EXPECT_EQ(paid.Deposit().Amount(), Currency::fromInt(60));
    EXPECT_EQ(statusOf(102), u"D"_s);

    // The next opening finds the logged booking arrived.
    auto again = open();
    EXPECT_EQ(again->lvArrivedReservations->ListItemCount(), 1);
    EXPECT_EQ(again->lvUnArrivedReservations->ListItemCount(), 2);
}

TEST_F(GroupArrivalsListTest, UnArrivingARaisedUnpaidDepositMakesItProvisional)
{
    // The log rows alone make both open as arrived; their status is still D.
    ExecuteCompanySql(u"INSERT INTO GroupArrivalsLog (GroupNum, ResNum) VALUES (50, 101), (50, 102)"_s);
    clsReservation r;
    r.LoadFromId(101);
    r.Deposit().Raise(Currency::fromInt(100), DateTime::fromDate(QDate(2024, 3, 1)));
    r.Save(-1);
    contract->setNumber(50);
    auto w = open();
    ASSERT_EQ(w->lvArrivedReservations->ListItemCount(), 2);
    select(*w->lvArrivedReservations, {1, 2});
    w->btnUnArrive_Click();
    // 101 has 100 raised and nothing paid, so it falls back to P; 102 has no deposit raised and
    // returns to D.
    EXPECT_EQ(statusOf(101), u"P"_s);
    EXPECT_EQ(statusOf(102), u"D"_s);
}

TEST_F(GroupArrivalsListTest, FirstSizeFitsTheScreen)
{
    auto w = open();
    test::checkFirstSize(*w, u"frmGroupArrivalsList"_s);
}

} // namespace
} // namespace qb
