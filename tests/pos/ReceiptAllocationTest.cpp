/*
 * Checks how a receipt is spread over open documents. ReceiptAllocation works on the caller's own
 * row list, so the tests read the results from rows, and the list must outlive the allocation.
 * Money comes from two pools, unallocated funds and the payment received, and the funds are used
 * up first. Rows are filled by AutoAllocate, by ticking or by typing an amount, and notAllocated
 * tells what is left. No database is needed, since everything happens in memory.
 */
#include "pos/ReceiptAllocation.h"

#include "PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Row numbers start at 0, as the size is read before the append. Nothing is allocated yet, so the
// new balance equals the due amount.
QList<OpenDocumentRow> duesOf(std::initializer_list<const char*> dues)
{
    QList<OpenDocumentRow> rows;
    for (const char* due : dues) {
        OpenDocumentRow row;
        row.RowNumber = static_cast<int>(rows.size());
        row.DueAmount = row.NewBalance = money(due);
        rows.append(row);
    }
    return rows;
}

// One run of AutoAllocate. The expected list needs one entry for each due, because the test reads
// it by row index.
struct AutoCase {
    const char* name;
    std::initializer_list<const char*> dues;
    const char* funds;
    const char* payment;
    bool change;
    // Per row: allocated, from the funds, from the payment.
    std::vector<std::array<const char*, 3>> expected;
    const char* fundsLeft;
    const char* paymentLeft;
};

TEST(ReceiptAllocationAuto, FundsFirstThenThePaymentInListOrder)
{
    // In "all paid" the funds of 50 give 30 to the first row and 20 to the second; the payment
    // adds 20 and 60, so 20 of its 100 remain. In the last case the -20 row raises the payment
    // from 30 to 50, which settles the second row in full.
    const AutoCase cases[] = {
        {"all paid", {"30", "40", "60"}, "50", "100", false,
         {{"30", "30", "0"}, {"40", "20", "20"}, {"60", "0", "60"}}, "0", "20"},
        {"last row short", {"30", "40", "60", "10"}, "50", "50", false,
         {{"30", "30", "0"}, {"40", "20", "20"}, {"30", "0", "30"}, {"0", "0", "0"}}, "0", "0"},
        {"another order", {"60", "40", "30"}, "50", "50", false,
         {{"60", "50", "10"}, {"40", "0", "40"}, {"0", "0", "0"}}, "0", "0"},
        {"change box", {"30"}, "0", "100", true, {{"30", "0", "30"}}, "0", "70"},
        {"negative due frees money", {"-20", "50"}, "0", "30", false, {{"-20", "0", "-20"}, {"50", "0", "50"}}, "0", "0"},
    };
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.name);
        QList<OpenDocumentRow> rows = duesOf(c.dues);
        ReceiptAllocation allocation(rows);
        allocation.setUnallocatedAmount(money(c.funds));
        allocation.setPaymentReceived(money(c.payment));
        allocation.setChange(c.change);
        allocation.AutoAllocate();
        for (int i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].AllocatedAmount, money(c.expected[i][0]));
            EXPECT_EQ(rows[i].FromUnallocatedFunds, money(c.expected[i][1]));
            EXPECT_EQ(rows[i].FromPaymentReceived, money(c.expected[i][2]));
            EXPECT_EQ(rows[i].NewBalance, rows[i].DueAmount - rows[i].AllocatedAmount);
            // A row with a negative allocation, such as the -20, is not selected although it took
            // part.
            EXPECT_EQ(rows[i].Selected, rows[i].AllocatedAmount > Currency());
        }
        const NotAllocated left = allocation.notAllocated();
        EXPECT_EQ(left.UnallocatedRemain, money(c.fundsLeft));
        // With the change box on, what is left of the payment is reported as Change and
        // PaymentRemain is zero; with it off, the other way round. For the 30 due and 100 paid, 70
        // is change.
        EXPECT_EQ(c.change ? left.Change : left.PaymentRemain, money(c.paymentLeft));
        EXPECT_EQ(c.change ? left.PaymentRemain : left.Change, Currency());
    }
}

// Ticking gives a row as much as is free, up to its due: 10 of funds and 20 of payment put 30 on
// the 100 and leave 70. The result is true when the row received money, false when it got nothing
// or was unticked.
TEST(ReceiptAllocationTick, TakesWhatIsFreeAndGivesItBack)
{
    QList<OpenDocumentRow> rows = duesOf({"100", "-5", "20"});
    ReceiptAllocation allocation(rows);
    allocation.setUnallocatedAmount(money("10"));
    allocation.setPaymentReceived(money("20"));

    EXPECT_TRUE(allocation.TickRow(0, true));
    EXPECT_EQ(rows[0].AllocatedAmount, money("30"));
    EXPECT_EQ(rows[0].FromUnallocatedFunds, money("10"));
    EXPECT_EQ(rows[0].NewBalance, money("70"));
    EXPECT_FALSE(allocation.TickRow(2, true)); // nothing free any more
    EXPECT_EQ(rows[2].AllocatedAmount, Currency());

    EXPECT_FALSE(allocation.TickRow(0, false));
    EXPECT_EQ(rows[0].AllocatedAmount, Currency());
    // Unticking returns both parts to their pools, so the full 30 is free for the other rows.
    EXPECT_EQ(allocation.notAllocated().free(), money("30"));

    EXPECT_FALSE(allocation.TickRow(1, true)); // a negative due takes nothing
    EXPECT_EQ(rows[1].AllocatedAmount, Currency());
    EXPECT_TRUE(allocation.TickRow(2, true)); // paid in full, the funds first
    EXPECT_EQ(rows[2].FromUnallocatedFunds, money("10"));
    EXPECT_EQ(rows[2].FromPaymentReceived, money("10"));
}

// A typed amount is cut to the smaller of the due and the free money. Text that is no number, or a
// negative amount, counts as zero.
TEST(ReceiptAllocationTyped, CappedByTheDueAndTheMoneyFree)
{
    struct Case {
        const char* typed;
        const char* free;
        const char* shown;
        const char* allocated;
    };
    // A cut or rejected entry is shown with two decimals, while an accepted one comes back as
    // typed, here 25.5.
    const Case cases[] = {
        {"150", "500", "100.00", "100"},
        {"80", "50", "50.00", "50"},
        {"abc", "500", "0.00", "0"},
        {"-5", "500", "0.00", "0"},
        {"25.5", "500", "25.5", "25.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QList<OpenDocumentRow> rows = duesOf({"100", "40"});
        ReceiptAllocation allocation(rows);
        allocation.setPaymentReceived(money(c.free));
        // The second row takes 40 first, then the payment is raised by the same 40, leaving
        // exactly the case's free amount for the first row. With 50 free, the payment becomes 90,
        // 40 of it is in use, and a typed 80 is cut to 50.
        allocation.TickRow(1, true);
        allocation.setPaymentReceived(money(c.free) + money("40"));
        EXPECT_EQ(allocation.TypeAllocation(0, QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown));
        EXPECT_EQ(rows[0].AllocatedAmount, money(c.allocated));
        EXPECT_EQ(rows[0].NewBalance, money("100") - money(c.allocated));
        EXPECT_EQ(rows[0].Selected, money(c.allocated) > Currency());
        EXPECT_EQ(rows[1].AllocatedAmount, money("40")); // the other row's money is not free
    }
}

// The first entry of 70 uses all 30 of the funds and 40 of the payment.
TEST(ReceiptAllocationTyped, RetypingARowFreesItsOwnAmountAndSplitsFundsFirst)
{
    QList<OpenDocumentRow> rows = duesOf({"100"});
    ReceiptAllocation allocation(rows);
    allocation.setUnallocatedAmount(money("30"));
    allocation.setPaymentReceived(money("50"));
    allocation.TypeAllocation(0, u"70"_s);
    EXPECT_EQ(rows[0].FromUnallocatedFunds, money("30"));
    EXPECT_EQ(rows[0].FromPaymentReceived, money("40"));
    // The row's own 70 is released before the limit is worked out, so the limit is the full 80 and
    // not the 10 still unused.
    EXPECT_EQ(allocation.TypeAllocation(0, u"90"_s), u"80.00"_s);
    // Clearing puts the new balance back to the due amount, so both totals read 100 again.
    allocation.ClearAllocations();
    EXPECT_EQ(rows[0].AllocatedAmount, Currency());
    EXPECT_EQ(rows[0].NewBalance, money("100"));
    const AllocationTotals totals = allocation.ShowAllocationTotals();
    EXPECT_EQ(totals.Due, money("100"));
    EXPECT_EQ(totals.NewBalance, money("100"));
}

} // namespace
} // namespace qb::test
