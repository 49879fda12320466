#include "contracts/ArrearsArrangement.h"

#include "bookings/BookingFixture.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime month(int y, int m) { return DateTime::fromDate(QDate(y, m, 1)); }

class ArrearsArrangementTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        insertBooking(1001, u"CAB1"_s, u"A"_s, u"1 January 2025"_s, u"31 January 2025"_s);
        insertBooking(1002, u"CAB1"_s, u"B"_s, u"1 February 2025"_s, u"28 February 2025"_s);
        insertBooking(1003, u"CAB2"_s, u"A"_s, u"1 January 2025"_s, u"31 January 2025"_s);
        insertBooking(1004, u"CAB2"_s, u"R"_s, u"1 February 2025"_s, u"28 February 2025"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 70000, ItemPrice = 600, DurationCharged = 1"_s);
    }
};

TEST_F(ArrearsArrangementTest, ADroppedShareTicksTheBookingAndLeavesTheRestUnallocated)
{
    ArrearsArrangement a;
    // A contract number beyond 16 bits.
    a.Load(70000);
    ASSERT_EQ(a.Items().size(), 2u);
    EXPECT_EQ(a.Items()[0].Code, u"CAB1"_s);
    ASSERT_EQ(a.Items()[0].ItemBookings.size(), 2u);
    EXPECT_EQ(a.Items()[1].ItemBookings.size(), 1u);
    const Currency owed = a.Booking(0, 0).Amount;
    ASSERT_EQ(owed, cur(600));
    EXPECT_EQ(a.ProposedMonth(QDate(2025, 3, 14)), QDate(2025, 3, 1));
    const int march = a.AppendMonth(month(2025, 3));
    EXPECT_EQ(a.ProposedMonth(QDate(2025, 3, 14)), QDate(2025, 4, 1));

    a.AllocateBookingToMonth(0, 0, march, cur(200));
    EXPECT_TRUE(a.Booking(0, 0).Ticked);
    EXPECT_EQ(a.Booking(0, 0).Amount - a.Booking(0, 0).Allocated, cur(400));
    EXPECT_EQ(a.Months()[0].Amount, cur(200));
    EXPECT_EQ(a.Unallocated(), cur(400));
    EXPECT_FALSE(a.CanAccept());
    // A second drop on the same month adds to its one entry.
    a.AllocateBookingToMonth(0, 0, march, cur(150));
    EXPECT_EQ(a.Months()[0].Entries.size(), 1u);
    EXPECT_EQ(a.Months()[0].Entries[0].Amount, cur(350));
    EXPECT_EQ(a.Unallocated(), cur(250));

    // An earlier month moves into date order; an existing one is known.
    const int added = a.AppendMonth(DateTime::fromDate(QDate(2025, 3, 14), QTime(10, 0)));
    EXPECT_EQ(a.SetMonth(added, month(2025, 2)), 0);
    EXPECT_TRUE(a.MonthExists(month(2025, 3)));
    a.AllocateBookingToMonth(0, 0, 0, cur(250));
    EXPECT_TRUE(a.CanAccept());

    // Unticking takes the booking's entries out of both months.
    a.Untick(0, 0, cur(0));
    EXPECT_EQ(a.Months()[0].Amount, Currency());
    EXPECT_EQ(a.Months()[1].Amount, Currency());
    EXPECT_FALSE(a.Booking(0, 0).Ticked);
    EXPECT_EQ(a.Booking(0, 0).Allocated, Currency());
    // A tick of nothing is refused.
    EXPECT_FALSE(a.Tick(0, 0, Currency()));
}

TEST_F(ArrearsArrangementTest, AcceptWritesOneRowPerEntryAndAPaidEntryHoldsItsBooking)
{
    {
        ArrearsArrangement a;
        a.Load(70000);
        const int feb = a.AppendMonth(month(2025, 2));
        const int mar = a.AppendMonth(month(2025, 3));
        a.AppendMonth(month(2025, 4));
        a.AllocateBookingToMonth(0, 0, feb, cur(300));
        a.AllocateBookingToMonth(0, 0, mar, cur(300));
        a.AllocateBookingToMonth(1, 0, mar, cur(600));
        ASSERT_TRUE(a.CanAccept());
        a.Save();
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Arrears"_s), 3);
    ExecuteCompanySql(u"UPDATE Arrears SET PaidAmount = 100 WHERE ResNum = 1001 AND Amount = 300 AND "
                      u"[Month] = #1 February 2025#"_s);

    ArrearsArrangement a;
    a.Load(70000);
    // The empty month is gone; the arranged bookings start ticked with what is arranged.
    ASSERT_EQ(a.Months().size(), 2u);
    EXPECT_TRUE(a.Booking(0, 0).Ticked);
    EXPECT_EQ(a.Booking(0, 0).Amount, cur(600));
    EXPECT_FALSE(a.Untick(0, 0, Currency()));
    EXPECT_TRUE(a.Booking(0, 0).Ticked);
    EXPECT_FALSE(a.CanRemoveMonth(0));
    EXPECT_TRUE(a.CanRemoveMonth(1));

    // Removing March gives its amounts back to the bookings and to the unallocated amount.
    a.RemoveMonth(1);
    EXPECT_EQ(a.Booking(0, 0).Allocated, cur(300));
    EXPECT_EQ(a.Unallocated(), cur(900));

    // A second window that loaded the same arrangement cannot overwrite this one's Accept.
    ArrearsArrangement other;
    other.Load(70000);
    a.AllocateBookingToMonth(0, 0, 0, cur(300));
    a.AllocateBookingToMonth(1, 0, 0, cur(600));
    a.Save();
    EXPECT_THROW(other.Save(), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Arrears"_s), 2);
}

} // namespace
} // namespace qb
