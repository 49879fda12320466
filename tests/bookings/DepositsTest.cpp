#include "bookings/clsDeposits.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime day(int d) { return DateTime::fromDate(QDate(2024, 3, d)); }

using DepositsTest = test::BookingFixture;

TEST_F(DepositsTest, RaisingApplyingAndRefunding)
{
    clsDeposits d;
    EXPECT_TRUE(d.Apply(day(2), QString()));
    EXPECT_TRUE(d.Refund(cur(10), day(2), false, false));
    EXPECT_FALSE(d.Applied());

    EXPECT_FALSE(d.Raise(cur(-10), day(1)));
    EXPECT_EQ(d.Amount(), cur(-10));
    EXPECT_FALSE(d.Raised());
    EXPECT_TRUE(d.DateDue().isZero());

    d.Raise(cur(500), day(1));
    EXPECT_TRUE(d.Raised());
    EXPECT_EQ(d.DateRaised(), day(1));
    EXPECT_EQ(d.DateDue(), day(1));
    EXPECT_FALSE(d.Apply(day(3), u"SFT00001"_s));
    EXPECT_TRUE(d.Applied());
    EXPECT_EQ(d.DateCompleted(), day(3));

    struct Case {
        double paid, refund;
        bool partial;
        double forfeit, percentage;
    };
    const Case cases[] = {{1000, 750, false, 250, 25},    {300, 200, false, 100, 33.33},
                          {1000, 1200, false, -200, -20}, {1000, 400, true, 0, 0},
                          {0, 100, false, -100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refund);
        d.setAmountPaid(cur(c.paid));
        EXPECT_FALSE(d.Refund(cur(c.refund), day(4), c.partial, c.partial));
        EXPECT_EQ(d.ForfeitAmount(), cur(c.forfeit));
        EXPECT_EQ(d.ForfeitPerc(), cur(c.percentage));
        EXPECT_EQ(d.RefundAmount(), cur(c.refund));
        EXPECT_EQ(d.RefundAndCancel(), c.partial);
        EXPECT_TRUE(d.Refunded());
    }
}

TEST_F(DepositsTest, SavedByResNumAndLoadedBack)
{
    clsDeposits d;
    d.Raise(cur(500), day(1));
    d.setAmountPaid(cur(200));
    d.setInvNum(u"DEP'1"_s);
    d.Save(12345);
    d.setAmountPaid(cur(300));
    d.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits"_s), 1);

    clsDeposits back;
    back.setResNum(12345);
    EXPECT_TRUE(back.RowExists());
    EXPECT_TRUE(back.Raised());
    EXPECT_EQ(back.Amount(), cur(500));
    EXPECT_EQ(back.AmountPaid(), cur(300));
    EXPECT_EQ(back.InvNum(), u"DEP'1"_s);
    EXPECT_EQ(back.DateDue(), day(1));

    back.setResNum(999);
    EXPECT_FALSE(back.RowExists());
    EXPECT_FALSE(back.Raised());
    EXPECT_EQ(back.Amount(), Currency());
}

} // namespace
} // namespace qb
