/*
 * Checks the arithmetic of sharing a payment among bookings, their rent and their charges.
 * EditedLine gives the old amount and the cap of the line being typed on, IsAllocationAllowed
 * judges the new amount against them, and CommitAllocation stores it and keeps the booking and
 * payment totals in step. Rent has no stored allocation: it is the booking's total less what its
 * charge lines hold. Further tests cover spreading one amount over the lines, moving unallocated
 * funds in and out, and accepting the payment. No database is involved.
 */
#include "pos/PayableItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace qb::test {
namespace {

// The parsed value is used without a check, so the text must be a valid amount.
Currency m(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

// One item with one booking: rent 100, charges A 50 and B 30, nothing received yet.
PayableItems account()
{
    PayableBooking b;
    b.BookingNumber = 7;
    b.ItemPrice = m("100");
    // The total must agree with the parts, 100 + 50 + 30 = 180, as the caps are worked out from
    // both.
    b.InvoiceTotal = m("180");
    b.Charges = {BookingChargeLine{QStringLiteral("A"), m("50"), {}, {}, 0},
                 BookingChargeLine{QStringLiteral("B"), m("30"), {}, {}, 0}};
    PayableItems model;
    model.Items = {PayableItem{QStringLiteral("U1"), QStringLiteral("Unit 1"), {b}}};
    return model;
}

TEST(PayableItemsTest, AnAmountMayReachTheCapAndTheFreeMoneyButNeverPassEither)
{
    struct Case {
        const char* amount;
        const char* old;
        const char* cap;
        const char* received;
        const char* totalAllocated;
        bool allowed;
    };
    const Case cases[] = {
        {"100", "0", "100", "150", "0", true},      // the cap exactly
        {"100.01", "0", "100", "150", "0", false},
        {"80", "0", "100", "80", "0", true},        // the whole payment
        {"80.01", "0", "100", "80", "0", false},
        {"100", "60", "100", "100", "60", true},    // the line's own old amount is free again
        {"50", "0", "100", "100", "60", false},
        {"0", "0", "0", "100", "0", true},
        {"-1", "0", "100", "100", "0", false},
        {"-5", "0", "-10", "100", "0", false},      // an overpaid line takes nothing
        {"0", "0", "-10", "100", "0", false},
    };
    // An amount passes when it is not negative, not above the cap and not above the free money,
    // which is received - total allocated + old. With 100 received and 60 allocated, 100 fits if
    // the old amount is 60 but 50 does not fit if it is 0. A cap below zero refuses even 0.
    for (const Case& c : cases) {
        PayableItems model;
        model.TotalAllocated = m(c.totalAllocated);
        EXPECT_EQ(model.IsAllocationAllowed(m(c.amount), m(c.old), m(c.cap), m(c.received)), c.allowed)
            << c.amount << " cap " << c.cap << " received " << c.received;
    }
}

TEST(PayableItemsTest, TheEditedLineDependsOnTheViewAndTheRow)
{
    PayableItems model = account();
    PayableBooking& b = model.Items[0].Bookings[0];
    b.ReceivedTotal = m("60");
    b.Charges[0].ReceivedAmount = m("20");
    b.Charges[1].AllocatedAmount = m("5");
    b.AllocatedTotal = m("25");
    const AllocationLine whole = model.EditedLine(0, 0, gridview::Bookings, 4);
    EXPECT_EQ(whole.Old, m("25"));
    // The whole booking may still take 180 - 60 received = 120.
    EXPECT_EQ(whole.Cap, m("120"));
    // In the charges view row 2 is the rent and row 3 the first charge. The old rent is the
    // booking's 25 less the 5 allocated to B. Of the 60 received, 20 went to charge A, which
    // leaves 40 for the rent.
    const AllocationLine rent = model.EditedLine(0, 0, gridview::Charges, 2);
    EXPECT_EQ(rent.Old, m("20"));
    EXPECT_EQ(rent.Cap, m("60"));   // 100 less the 40 of the receipts that was rent
    const AllocationLine charge = model.EditedLine(0, 0, gridview::Charges, 3);
    EXPECT_EQ(charge.Old, Currency());
    // Charge A costs 50 and has received 20.
    EXPECT_EQ(charge.Cap, m("30"));
}

TEST(PayableItemsTest, CommitsKeepTheBookingAndPaymentTotals)
{
    PayableItems model = account();
    model.CommitAllocation(0, 0, gridview::Bookings, 1, m("120"));
    // A reference into the model, so the checks below see each later commit without fetching the
    // booking again.
    const PayableBooking& b = model.Items[0].Bookings[0];
    EXPECT_EQ(b.AllocatedTotal, m("120"));
    EXPECT_EQ(b.ChargesAllocated(), Currency());   // typing on the booking leaves the lines
    model.CommitAllocation(0, 0, gridview::Charges, 4, m("30"));
    EXPECT_EQ(b.Charges[1].AllocatedAmount, m("30"));
    // The 30 on charge B is added to the booking's 120, which leaves the rent share at 150 - 30 =
    // 120.
    EXPECT_EQ(b.AllocatedTotal, m("150"));
    EXPECT_EQ(b.RentAllocated(), m("120"));
    model.CommitAllocation(0, 0, gridview::Charges, 2, m("100"));   // the rent moves the total only
    // The new rent of 100 replaces the old 120, and with the 30 of charge B the total is 130.
    EXPECT_EQ(b.AllocatedTotal, m("130"));
    EXPECT_EQ(b.Charges[1].AllocatedAmount, m("30"));
    EXPECT_EQ(model.TotalAllocated, m("130"));
    // The 90 is 200 + 30 - 10 less the 130 allocated.
    EXPECT_EQ(model.ChangeWith(m("200"), m("30"), m("10")), m("90"));
}

TEST(PayableItemsTest, SpreadingServesTheRentThenTheLinesAndLeavesLinesItDoesNotReach)
{
    struct Case {
        const char* amount;
        const char* handSetOnA;
        const char* handSetOnB;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"100", "7", "0", {"7", "0"}},      // the rent exactly: the lines keep what was typed
        {"60", "7", "20", {"7", "20"}},     // less than the rent
        {"130", "0", "20", {"30", "20"}},   // stops inside A; B keeps its own amount
        {"150", "9", "0", {"50", "0"}},     // ends exactly on A
        {"200", "9", "4", {"50", "30"}},    // beyond all charges: the rest stays on the booking
    };
    // The rent of 100 is served first, then A up to 50, then B up to 30. An amount of 130 leaves
    // 30 for A and never reaches B, which keeps its 20. An amount of 200 fills both lines and
    // leaves 20 over. A line that is reached has its typed amount overwritten, as the 9 on A
    // becomes 50.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        PayableItems model = account();
        PayableBooking& b = model.Items[0].Bookings[0];
        b.Charges[0].AllocatedAmount = m(c.handSetOnA);
        b.Charges[1].AllocatedAmount = m(c.handSetOnB);
        b.AllocatedTotal = m(c.amount);
        model.SpreadBookingAllocations();
        EXPECT_EQ(b.Charges[0].AllocatedAmount, m(c.lines[0]));
        EXPECT_EQ(b.Charges[1].AllocatedAmount, m(c.lines[1]));
        EXPECT_EQ(b.AllocatedTotal, m(c.amount));
    }
}

TEST(PayableItemsTest, FundsArrowsMoveMoneyAndGiveBackAtMostWhatWasTaken)
{
    PayableItems model = account();
    model.UnallocatedFundsAvailable = m("200");
    model.TotalAllocated = m("50");
    // With 50 allocated and nothing received, the change starts at -50.
    const FundsBoxes start{m("200"), m("0"), m("-50")};
    EXPECT_EQ(model.FundsReturnLimit(start), Currency());   // nothing taken, the change short
    // Here 60 was received and the change is 10, but the funds box still shows all 200. No funds
    // were taken, so none can go back.
    EXPECT_EQ(model.FundsReturnLimit(FundsBoxes{m("200"), m("60"), m("10")}), Currency());
    // The 80 leaves the funds, 200 - 80 = 120, and raises both the payment and the change, -50 +
    // 80 = 30.
    const FundsBoxes used = model.UseUnallocatedFunds(start, m("80"));
    EXPECT_EQ(used.Unallocated, m("120"));
    EXPECT_EQ(used.PaymentReceived, m("80"));
    EXPECT_EQ(used.Change, m("30"));
    // The limit is the smaller of funds taken and change, and not below zero. Returning 30 brings
    // the change to exactly 0, so the allocated 50 stays covered.
    EXPECT_EQ(model.FundsReturnLimit(used), m("30"));   // the change is smaller than the 80 taken
    const FundsBoxes back = model.ReturnUnallocatedFunds(used, m("30"));
    EXPECT_EQ(back.Unallocated, m("150"));
    EXPECT_EQ(back.PaymentReceived, m("50"));
    EXPECT_EQ(back.Change, Currency());
}

TEST(PayableItemsTest, PaymentDueIsNotFlooredAndAcceptNeedsMoneyThatIsNotAllChange)
{
    PayableItems model = account();
    PayableBooking overpaid;
    overpaid.InvoiceTotal = m("40");
    overpaid.ReceivedTotal = m("60");
    model.Items[0].Bookings.append(overpaid);
    // The overpaid booking counts with 40 - 60 = -20, so the due is 180 - 20 = 160.
    EXPECT_EQ(model.GetPaymentDue(), m("160"));
    EXPECT_FALSE(IsPaymentAcceptable(Currency(), m("-10")));
    // When the change equals the payment, nothing of the 50 would be kept.
    EXPECT_FALSE(IsPaymentAcceptable(m("50"), m("50")));
    EXPECT_TRUE(IsPaymentAcceptable(m("50"), m("0")));
}

} // namespace
} // namespace qb::test
