/*
 * Checks the arithmetic of crediting an invoice: what earlier credit notes leave on each line, how
 * the lines are paged, how an entry becomes an allocation, and the totals and refund that follow.
 * LoadInvoice comes first, then LoadEarlierCreditNotes lowers the balances. The entry functions,
 * the tick box and the refund in total allocate within those balances, and RecalculateTotals sums
 * the result. Only the first test reads documents; the others use values built in memory.
 */
#include "pos/CreditNoteAllocation.h"
#include "pos/CreditNoteLines.h"
#include "pos/PosCreditNoteTotals.h"

#include "pos/PosCreditNoteFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

class PosCreditNoteLinesTest : public test::PosCreditNoteFixture {};

TEST_F(PosCreditNoteLinesTest, EarlierCreditNotesCountOnTheFirstLineOfTheirCode)
{
    CreditNoteLines lines;
    // Id 0 means no invoice: the load reports false.
    EXPECT_FALSE(lines.LoadInvoice(0));

    // Service stands on the invoice twice, to show which of two lines with one code takes the
    // credit. The total is 100 + 115 + 23 + 10 = 248.00.
    const std::int32_t id = invoice("CASH1", {{"CHIP", 4, 100}, {"SVC", 1, 115}, {"SVC", 1, 23}, {"FEE", 2, 10, 0, 0}});
    ExecuteCompanySql(u"UPDATE TransactionHeader SET CreditNoteAmount = 50, ReceivedTotal = 20 WHERE ID = "_s +
                      QString::number(id));
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('XXX', 'Other', 1)"_s);
    // Two credit notes: 5 chips (more than sold), 11.50 of service (twice), and a charge not on the invoice.
    creditNote(id, {{"CHIP", 5, 125}, {"SVC", 1, 11.5}});
    creditNote(id, {{"SVC", 1, 11.5}, {"FEE", 1, 4, 0, 0}, {"XXX", 1, 99}}, "CN000002");

    ASSERT_TRUE(lines.LoadInvoice(id));
    // This needs the loaded invoice, because the earlier credits are matched to its lines by
    // charge code.
    lines.LoadEarlierCreditNotes();
    ASSERT_EQ(lines.Count(), 4);
    const auto& l = lines.Lines();
    EXPECT_EQ(l[0].Nbr, 0);
    EXPECT_EQ(l[3].Nbr, 3);
    EXPECT_TRUE(l[0].QtyAllocatable);
    // An item starts with quantity 0, since the quantity typed decides its amount. A charge starts
    // with 1, since its amount is typed directly.
    EXPECT_EQ(l[0].AllocationQty, Currency());
    EXPECT_EQ(l[1].AllocationQty, money("1"));
    // Over-credited: the quantity stops at 0, the amount does not.
    EXPECT_EQ(l[0].PrevCNQty, money("5"));
    // 4 sold less 5 credited would be -1, which is held at 0, while the amount goes on to 100 -
    // 125 = -25.00.
    EXPECT_EQ(l[0].BalanceQty, Currency());
    EXPECT_EQ(l[0].LineInclBalance, money("-25"));
    // Both service credits on the first service line, one each counted as quantity 1.
    EXPECT_EQ(l[1].PrevCNInclAmount, money("23"));
    EXPECT_EQ(l[1].PrevCNQty, money("2"));
    // 115 - 2 x 11.50 = 92.00. The second service line keeps its whole 23.00.
    EXPECT_EQ(l[1].LineInclBalance, money("92"));
    EXPECT_EQ(l[1].NewTotal, money("92"));
    EXPECT_EQ(l[2].PrevCNInclAmount, Currency());
    EXPECT_EQ(l[3].Qty, money("2"));
    EXPECT_EQ(l[3].LineInclBalance, money("6"));

    const CreditedInvoice& inv = lines.Invoice();
    EXPECT_EQ(inv.InvoiceInclTotal, money("248"));
    // Worked out line by line: 100 / 1.15 = 86.96, 115 / 1.15 = 100, 23 / 1.15 = 20 and the
    // untaxed 10. That is 216.96, which leaves 31.04 of the 248.00 as tax.
    EXPECT_EQ(inv.InvoiceExclTotal, money("86.96") + money("100") + money("20") + money("10"));
    EXPECT_EQ(inv.InvoiceTaxTotal, money("31.04"));
    EXPECT_EQ(inv.InvoiceCreditNoteAmount, money("50"));
    EXPECT_EQ(inv.InvoiceReceivedTotal, money("20"));
    // 248 - 50, using the credited amount stored in the header. Neither the 20.00 received nor the
    // sum of the credit notes themselves goes into it.
    EXPECT_EQ(inv.BalanceDue, money("198"));
    EXPECT_EQ(inv.InvoiceNum, u"INV0001"_s);
    EXPECT_EQ(inv.InvoiceOrderNumber, u"PO-7"_s);
    // XXX counts nowhere: 125 + 11.50 + 11.50 + 4 credited of the invoice's charges.
    EXPECT_EQ(lines.Earlier().Incl, money("152"));
    // 125 / 1.15 = 108.70, 11.50 / 1.15 = 10 twice, and the 4.00 without tax.
    EXPECT_EQ(lines.Earlier().Excl, money("108.70") + money("10") + money("10") + money("4"));
    // The ids are kept because saving takes them as the list of credit notes known when the
    // invoice was loaded.
    EXPECT_EQ(lines.Earlier().DocumentIds.size(), 2u);
}

TEST_F(PosCreditNoteLinesTest, PagesOfElevenLines)
{
    // ShownPage: a first index of 0 always gives the first page.
    EXPECT_EQ(ShownPage(0, 5, 30).last, 10);
    // Indexes start at 0 and a page holds eleven, so a page from 0 ends at 10, or at 3 when there
    // are just four lines.
    EXPECT_EQ(ShownPage(0, 0, 4).last, 3);
    EXPECT_EQ(ShownPage(11, 21, 23).last, 21);

    const struct {
        const char* what;
        int count;
        // These are the line indexes in the top and bottom rows, empty when the row shows no line.
        // A filled bottom row is what allows the next page: with 23 lines, row 10 showing index 21
        // leads to the page 22 to 22, and that page leads nowhere.
        std::optional<int> first, row10;
        std::optional<std::pair<int, int>> next;
    } nexts[] = {
        {"no lines", 0, std::nullopt, std::nullopt, std::nullopt},
        {"eleven lines: the same page again", 11, 0, 10, std::pair{0, 10}},
        {"23 lines, first page", 23, 0, 10, std::pair{11, 21}},
        {"23 lines, second page", 23, 11, 21, std::pair{22, 22}},
        {"23 lines, last page not full", 23, 22, std::nullopt, std::nullopt},
    };
    for (const auto& c : nexts) {
        const auto page = NextLinePage(c.first, c.row10, c.count);
        // Stops the test when only one side has a page, so that c.next can be read below.
        ASSERT_EQ(page.has_value(), c.next.has_value()) << c.what;
        if (page) {
            EXPECT_EQ(page->first, c.next->first) << c.what;
            EXPECT_EQ(page->last, c.next->second) << c.what;
        }
    }
    const struct {
        int count;
        std::optional<int> first;
        std::optional<std::pair<int, int>> back;
    } backs[] = {
        {0, std::nullopt, std::nullopt}, {23, 11, std::pair{0, 10}}, {23, 22, std::pair{11, 21}},
        {23, 0, std::pair{0, 10}},       {4, 0, std::pair{0, 3}},
    };
    // Going back takes eleven from the first index but not below 0: 22 gives 11 to 21, and 0 gives
    // the first page again. Without lines there is no page.
    for (const auto& c : backs) {
        const auto page = PreviousLinePage(c.first, c.count);
        ASSERT_EQ(page.has_value(), c.back.has_value()) << c.count << " from " << c.first.value_or(-1);
        if (page) {
            EXPECT_EQ(page->first, c.back->first);
            EXPECT_EQ(page->last, c.back->second);
        }
    }
}

// Builds a line in the state loading leaves it in, with the balance already less the earlier
// amount. BalanceQty stays at the full quantity even then, so a case about the remaining quantity
// has to set it.
CreditNoteLine line(bool posItem, const char* qty, const char* incl, const char* earlier = "0")
{
    CreditNoteLine l;
    l.QtyAllocatable = posItem;
    l.Qty = l.BalanceQty = money(qty);
    l.InclAmount = money(incl);
    l.PrevCNInclAmount = money(earlier);
    l.LineInclBalance = l.NewTotal = l.InclAmount - l.PrevCNInclAmount;
    l.AllocationQty = posItem ? Currency() : money("1");
    l.TaxPerc = money("15");
    return l;
}

TEST_F(PosCreditNoteLinesTest, AllocationEntries)
{
    enum Entry { Amount, Quantity };
    const struct {
        const char* what;
        CreditNoteLine line;
        Entry entry;
        // The row's texts before the entry; the want texts are what it shows afterwards. A
        // quantity takes its share of the line: 1 of 3 at 100.00 gives 33.33 and leaves 66.67. An
        // amount is cut to what is left: 50 on a balance of 40.00 gives 40.00 and a new total of
        // 0.00.
        const char *amount, *qty;
        const char *wantAmount, *wantQty, *wantNew;
        // Stored and ticked are different answers. An amount of 0 or -10 is stored as nothing
        // allocated and leaves the box unticked, while a refused entry is not stored at all.
        bool ticked, stored;
    } cases[] = {
        {"150 on 100.00 left", line(false, "1", "100"), Amount, "150", "1", "100.00", "1", "0.00", true, true},
        {"1 of 4 at 100.00", line(true, "4", "100"), Quantity, "0.00", "1", "25.00", "1", "75.00", true, true},
        {"1 of 3 at 100.00", line(true, "3", "100"), Quantity, "0.00", "1", "33.33", "1", "66.67", true, true},
        {"5 of 4: capped", line(true, "4", "100"), Quantity, "0.00", "5", "100.00", "4.00", "0.00", true, true},
        {"amount typed on an item follows the quantity", line(true, "4", "100"), Amount, "60", "0", "0.00", "0",
         "100.00", false, true},
        {"60.00 credited before", line(false, "1", "100", "60"), Amount, "50", "1", "40.00", "1", "0.00", true, true},
        {"fully credited: amount", line(false, "1", "100", "100"), Amount, "20", "1", "0.00", "1", "", false, false},
        {"fully credited: quantity", line(true, "2", "100", "100"), Quantity, "0.00", "1", "0.00", "0.00", "", false,
         false},
        {"negative amount", line(false, "1", "100"), Amount, "-10", "1", "0.00", "1", "100.00", false, true},
        {"amount 0", line(false, "1", "100"), Amount, "0", "1", "0", "1", "100.00", false, true},
        {"not a number", line(false, "1", "100"), Amount, "abc", "1", "0.00", "1", "", false, false},
        {"quantity cleared while typing", line(true, "4", "100"), Quantity, "25.00", "-", "0.00", "-", "", false,
         false},
        {"item sold with quantity 0: quantity", line(true, "0", "100"), Quantity, "0.00", "2", "0.00", "0.00", "",
         false, false},
        {"item sold with quantity 0: amount", line(true, "0", "100"), Amount, "50", "2", "0.00", "2", "", false, false},
        {"charge's quantity stored as typed", line(false, "1", "100"), Quantity, "40", "3", "40", "3", "60.00", true,
         true},
    };
    for (const auto& c : cases) {
        // The entry functions change the line, so each case works on its own copy.
        CreditNoteLine l = c.line;
        AllocationRow row{QString::fromUtf8(c.amount), QString::fromUtf8(c.qty), QString(), false};
        const bool stored = c.entry == Amount ? AmountEntry(&l, row) : QuantityEntry(&l, row);
        EXPECT_EQ(stored, c.stored) << c.what;
        EXPECT_EQ(row.amount, QString::fromUtf8(c.wantAmount)) << c.what;
        EXPECT_EQ(row.qty, QString::fromUtf8(c.wantQty)) << c.what;
        EXPECT_EQ(row.newTotal, QString::fromUtf8(c.wantNew)) << c.what;
        EXPECT_EQ(row.ticked, c.ticked) << c.what;
        EXPECT_EQ(l.Allocate, c.ticked) << c.what;
        // A refused entry leaves the new total's text empty, so there is no figure to compare in
        // that case.
        if (c.stored) {
            EXPECT_EQ(l.Allocation, money(c.wantAmount)) << c.what;
            EXPECT_EQ(l.NewTotal, money(c.wantNew)) << c.what;
        } else {
            EXPECT_EQ(l.Allocation, Currency()) << c.what;
        }
    }
    // An empty row.
    AllocationRow empty{u"5"_s, u"5"_s, QString(), false};
    // A null line stands for a row without an invoice line. Each entry function sets its own box
    // back to 0.00, and the tick is not accepted.
    EXPECT_FALSE(AmountEntry(nullptr, empty));
    EXPECT_EQ(empty.amount, u"0.00"_s);
    EXPECT_FALSE(QuantityEntry(nullptr, empty));
    EXPECT_EQ(empty.qty, u"0.00"_s);
    AllocateClick(nullptr, empty, true);
    EXPECT_FALSE(empty.ticked);
}

TEST_F(PosCreditNoteLinesTest, TickBoxAndRefundInTotal)
{
    CreditNoteLine l = line(false, "1", "100");
    AllocationRow row{u"0.00"_s, u"1"_s, u"100.00"_s, true};
    AllocateClick(&l, row, true);
    EXPECT_FALSE(row.ticked);   // no amount: cannot be ticked
    // The click reads the amount from the row's text, so changing the text is enough: 30 is
    // allocated and 100 - 30 = 70.00 remains.
    row.amount = u"30"_s;
    AllocateClick(&l, row, true);
    EXPECT_TRUE(row.ticked);
    EXPECT_EQ(l.Allocation, money("30"));
    EXPECT_EQ(l.NewTotal, money("70"));

    std::vector<CreditNoteLine> none;
    EXPECT_FALSE(RefundInvoiceInTotal(none, true));
    std::vector<CreditNoteLine> lines{line(true, "4", "100", "25"), line(false, "1", "50", "50"), line(false, "1", "20")};
    // The 25.00 credited earlier is one item of four, which leaves three; the helper does not work
    // that out.
    lines[0].BalanceQty = money("3");
    ASSERT_TRUE(RefundInvoiceInTotal(lines, true));
    // The refund takes what is left, 100 - 25 = 75.00 for 3 items, not the invoiced 100.00 for 4.
    EXPECT_EQ(lines[0].Allocation, money("75"));
    EXPECT_EQ(lines[0].AllocationQty, money("3"));
    EXPECT_TRUE(lines[0].Allocate);
    EXPECT_FALSE(lines[1].Allocate);   // nothing left on it
    EXPECT_EQ(lines[2].NewTotal, Currency());
    // Switching the refund off clears each line. The quantity of a charge also goes to 0, not back
    // to the 1 it was loaded with.
    RefundInvoiceInTotal(lines, false);
    for (const CreditNoteLine& l2 : lines) {
        EXPECT_EQ(l2.Allocation, Currency());
        EXPECT_EQ(l2.AllocationQty, Currency());
        EXPECT_EQ(l2.NewTotal, l2.LineInclBalance);
        EXPECT_FALSE(l2.Allocate);
    }
}

TEST_F(PosCreditNoteLinesTest, TotalsAndRefundDecision)
{
    std::vector<CreditNoteLine> one{line(false, "1", "115")};
    one[0].Allocation = money("115");
    one[0].NewTotal = Currency();
    // The figures checked first come from the lines, so the invoice can stay empty until the
    // refund cases.
    CreditedInvoice inv;
    PosCreditNoteTotals t = RecalculateTotals(one, inv, false);
    EXPECT_EQ(t.CNExcl, u"100.00"_s);
    EXPECT_EQ(t.CNTax, u"15.00"_s);
    EXPECT_EQ(t.CNIncl, u"115.00"_s);
    EXPECT_EQ(t.AdjustedIncl, u"0.00"_s);

    // Each line's exclusive part kept to four decimals before summing.
    std::vector<CreditNoteLine> two{line(false, "1", "10"), line(false, "1", "10"), line(false, "1", "30")};
    two[0].Allocation = two[1].Allocation = money("10");
    two[0].NewTotal = two[1].NewTotal = Currency();
    t = RecalculateTotals(two, inv, false);
    // 10 / 1.15 = 8.6957, twice is 17.3914, shown as 17.39. Rounding each line to 8.70 first would
    // give 17.40 and change the tax to 2.60.
    EXPECT_EQ(t.CNExcl, u"17.39"_s);
    EXPECT_EQ(t.CNTax, u"2.61"_s);
    EXPECT_EQ(t.CNIncl, u"20.00"_s);
    EXPECT_EQ(t.AdjustedIncl, u"30.00"_s);   // the line not credited still remains
    EXPECT_EQ(t.AdjustedExcl, u"26.09"_s);

    const struct {
        // What remains is 230 - earlier - 115 - received. With 230 received that is -115.00, a
        // refund in cash or to the account. At 0 or above, a cash customer sees it as payment due,
        // 65.00 after 50 credited earlier, and an account customer sees 0.00.
        const char *received, *earlier;
        bool account;
        const char *caption, *figure, *credited;
    } cases[] = {
        {"0", "0", false, "Payment Due", "115.00", "115.00"},
        {"0", "0", true, "Account Customer", "0.00", "115.00"},
        {"230", "0", false, "Cash Refund Due", "-115.00", "115.00"},
        {"230", "0", true, "Credit To Account", "-115.00", "115.00"},
        {"115", "0", false, "Payment Due", "0.00", "115.00"},
        {"0", "50", false, "Payment Due", "65.00", "165.00"},
    };
    for (const auto& c : cases) {
        CreditedInvoice i;
        i.InvoiceInclTotal = money("230");
        i.InvoiceReceivedTotal = money(c.received);
        i.InvoiceCreditNoteAmount = money(c.earlier);
        // The line still has its 115.00 allocated from the start of the test, so each case credits
        // that amount on top of the earlier one.
        t = RecalculateTotals(one, i, c.account);
        EXPECT_EQ(t.RefundCaption, QString::fromUtf8(c.caption)) << c.received << c.account;
        EXPECT_EQ(t.RefundText, QString::fromUtf8(c.figure)) << c.received << c.account;
        EXPECT_EQ(t.CreditNoteText, QString::fromUtf8(c.credited));
        EXPECT_EQ(t.TotalCredited, money(c.credited));
    }
}

} // namespace
} // namespace qb
