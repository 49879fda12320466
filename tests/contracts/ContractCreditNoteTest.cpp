/*
 * Drives a contract's credit note from loading to saving against a seeded company database, and
 * checks the rules behind it as plain functions with no database. A note is built on a contract
 * object, then reads the invoice, the earlier credit notes and the amounts, in that order. Edits
 * change single rows, so the note's totals must be refreshed before they are read or saved. Save
 * writes the document, the histories, the customer balance, the next number and the contract as
 * one unit, and the failure tests check both the stored rows and the objects in memory. The last
 * tests cover the contract update by itself, the linked receipts and the reprint list.
 */
#include "contracts/creditnote/ContractCreditNote.h"

#include "contracts/CreditNoteFixture.h"
#include "contracts/creditnote/CreditNoteReprints.h"
#include "contracts/creditnote/LinkedReceipts.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QProcessEnvironment>

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {
using test::cur;
using test::SeedLine;

using ContractCreditNoteTest = test::CreditNoteFixture;

// An amount line starts with an allocated quantity of 1 before anything is credited. That is its
// resting state, and it is what the zero and negative edits below return to.
InvoiceLineRow amountRow(double balance)
{
    // The new total starts equal to the balance because nothing is allocated yet; the allocation
    // tests check that it stays balance minus allocated amount.
    InvoiceLineRow r;
    r.RateCode = u"HIRE"_s;
    r.BalanceInclAmount = r.NewInclTotal = cur(balance);
    r.InvoiceQty = r.BalanceQty = r.AllocQty = cur(1);
    return r;
}

// Unlike an amount line, a quantity line starts with no allocated quantity. The balance and the
// quantity together give the price per unit that a typed quantity is multiplied by, for example
// 100 over 10 is 10 each.
InvoiceLineRow quantityRow(double balance, double quantity, bool nonSerial)
{
    InvoiceLineRow r;
    r.RateCode = u"NS1"_s;
    r.IsQtyLine = true;
    r.IsNonSerial = nonSerial;
    r.BalanceInclAmount = r.NewInclTotal = cur(balance);
    r.InvoiceQty = r.BalanceQty = cur(quantity);
    return r;
}

TEST_F(ContractCreditNoteTest, OpeningAmountsAndMoneyLine)
{
    // The invoice of 1000 is the starting point for both halves of the test. Paid is receipts less
    // refunds, 600 - 50 = 550, and the earlier credit of 200 comes off as well, so 1000 - 550 -
    // 200 leaves 250 due.
    document(14, {{"HIRE", 1, 1000}});
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 600, RefundTotal = 50, ForfeitTotal = 0 WHERE "
                      u"BookingNumber = 2001"_s);
    // Credits are stored on the contract as negative amounts, so -200 lowers what the customer
    // owes.
    ExecuteCompanySql(u"UPDATE Groups SET CNAmount = -200 WHERE [Number] = 200"_s);
    auto g = contract();
    ContractCreditNote note(*g);
    ASSERT_TRUE(note.LoadContractInvoice());
    note.LoadPreviousCreditNotes();
    note.LoadAmounts(false);
    EXPECT_EQ(note.ContractAmountPaid(), cur(550));
    EXPECT_EQ(note.AmountDue(), cur(250));
    EXPECT_EQ(note.RefundCaption(), u"Balance Due"_s);

    // Paid above the invoice: a cash customer is owed a refund, an account customer a credit.
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 1300, RefundTotal = 0 WHERE BookingNumber = 2001"_s);
    // The contract is fetched again in each pass because the object loaded earlier still holds the
    // old receipts. Now 1000 - 1300 - 200 gives -500 for both kinds of customer; the flag changes
    // the caption and not the figure.
    for (const bool corporate : {false, true}) {
        auto again = contract();
        ContractCreditNote n(*again);
        n.LoadContractInvoice();
        n.LoadPreviousCreditNotes();
        n.LoadAmounts(corporate);
        EXPECT_EQ(n.AmountDue(), cur(-500));
        EXPECT_EQ(n.RefundCaption(), corporate ? u"Credit To Account"_s : u"Cash Refund Due"_s);
    }
}

TEST_F(ContractCreditNoteTest, InvoiceRowsKindsQuantitiesAndRounding)
{
    // The lines cover the ways a quantity is settled: a money line, a non-serial code invoiced as
    // 1, the same code invoiced as 3, a stock code, and a code with an apostrophe that has to
    // survive being put into SQL.
    document(14, {{"HIRE", 1, 114.004}, {"NS1", 1, 50}, {"NS1", 3, 30}, {"STK", 2, 60}, {"O'NS", 1, 10}});
    document(14, {{"HIRE", 1, 999}}, 200, u"INV0002"_s);
    // NS1 has one issue record and O'NS has two. The single record replaces an invoiced 1 with the
    // 25 issued, while the two records for O'NS leave its invoiced 1 standing.
    ExecuteCompanySql(u"INSERT INTO LCHVMain (MainID, GroupNum, ItemCode, Issued) VALUES (1, 200, 'NS1', 25), "
                      u"(2, 200, 'O''NS', 7), (3, 200, 'O''NS', 9)"_s);
    auto g = contract();
    ContractCreditNote note(*g);
    ASSERT_TRUE(note.LoadContractInvoice());
    EXPECT_EQ(note.CreditedInvoiceNumber(), u"INV0001"_s);   // the lowest id of the two
    const auto& rows = note.Rows();
    // Stops the test here on a wrong count, because the loop below indexes the expected table by
    // row number.
    ASSERT_EQ(rows.size(), 5u);
    struct Expect {
        bool qtyLine;
        double invoiceQty;
        double allocQty;
    };
    // The second NS1 line keeps its 3 although 25 were issued: the issued quantity replaces an
    // invoiced quantity of 1, not a larger one. The money line alone starts with an allocated
    // quantity.
    const Expect expected[] = {{false, 1, 1}, {true, 25, 0}, {true, 3, 0}, {true, 2, 0}, {true, 1, 0}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].LineNo, static_cast<std::int16_t>(i));
        EXPECT_EQ(rows[i].IsQtyLine, expected[i].qtyLine);
        EXPECT_EQ(rows[i].InvoiceQty, cur(expected[i].invoiceQty));
        EXPECT_EQ(rows[i].AllocQty, cur(expected[i].allocQty));
    }
    // The invoiced 114.004 is rounded to 114 when the row is loaded, and the total adds the
    // rounded rows: 114 + 50 + 30 + 60 + 10 = 264. The 999 of the second invoice is not in it.
    EXPECT_EQ(rows[0].InvoiceInclAmount, cur(114));
    EXPECT_EQ(rows[0].NewInclTotal, cur(114));
    EXPECT_EQ(note.Totals().invoiceIncl, cur(264));

    // Issued 1 keeps the invoiced 1.
    ExecuteCompanySql(u"UPDATE LCHVMain SET Issued = 1 WHERE MainID = 1"_s);
    // A second note on the same contract object sees the changed issue record, so the issued
    // quantities are read when the invoice is loaded and not kept with the contract.
    ContractCreditNote again(*g);
    again.LoadContractInvoice();
    EXPECT_EQ(again.Rows()[1].InvoiceQty, cur(1));
}

TEST_F(ContractCreditNoteTest, NoInvoiceLeavesOneBlankLine)
{
    // With no invoice the load reports false, yet the later calls still work. The blank row is
    // there to show and is left out of the invoice row count, so crediting in full finds nothing
    // to credit and the amount stays zero.
    auto g = contract();
    ContractCreditNote note(*g);
    EXPECT_FALSE(note.LoadContractInvoice());
    note.LoadPreviousCreditNotes();
    ASSERT_EQ(note.Rows().size(), 1u);
    EXPECT_EQ(note.InvoiceRowCount(), 0);
    note.RefundAll(true);
    EXPECT_FALSE(note.CreditsSomething());
    EXPECT_EQ(note.CNAmount(), Currency());
}

TEST_F(ContractCreditNoteTest, EarlierCreditNotesGiveTheBalances)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('DMG', 'Damage', True, "
                      u"1, 5)"_s);
    // HIRE appears twice on purpose, at 100 and at 50, to show which of two lines with the same
    // code takes an earlier credit.
    document(14, {{"HIRE", 1, 100}, {"NS1", 10, 200}, {"STK", 3, 90}, {"HIRE", 1, 50}});
    // An amount-only credit on the non-serial line (CNQty 0), a code not on the invoice, and two
    // credits on HIRE counted against the first HIRE line.
    const std::int32_t id = document(15, {{"NS1", -1, -20}, {"DMG", -1, -5}, {"HIRE", -1, -30}, {"STK", -1, -30}},
                                     200, u"CN0001"_s);
    // The line is picked out by its amount, which no other line of this document has. Its quantity
    // of -1 stays; CNQty is what decides whether the credit takes units off the balance.
    ExecuteCompanySql(u"UPDATE TransactionLines SET CNQty = 0 WHERE TransID = "_s + SqlNumber(id) +
                      u" AND InclAmount = -20"_s);
    document(15, {{"HIRE", -1, -70}}, 200, u"CN0002"_s);
    auto g = contract();
    ContractCreditNote note(*g);
    note.LoadContractInvoice();
    note.LoadPreviousCreditNotes();
    const auto& r = note.Rows();
    // The credits of 30 and 70 come from two documents and are added up on the first HIRE line,
    // which brings 100 down to 0. The second HIRE line keeps its full 50.
    EXPECT_EQ(r[0].PrevCNInclAmount, cur(100));
    EXPECT_EQ(r[0].BalanceInclAmount, cur(0));
    // Two credits of one unit against an invoiced 1 would give -1 without the floor.
    EXPECT_EQ(r[0].BalanceQty, cur(0));           // an amount line never goes below 0
    EXPECT_EQ(r[1].BalanceInclAmount, cur(180));
    EXPECT_EQ(r[1].BalanceQty, cur(10));          // amount only: the quantity stands
    EXPECT_EQ(r[2].BalanceQty, cur(2));
    EXPECT_EQ(r[3].BalanceInclAmount, cur(50));
    // 30 + 70 on HIRE, 20 on NS1 and 30 on STK make 150. Adding the 5 of DMG would give 155. At
    // this stage the note's own amount is the sum of the earlier credits as a positive figure.
    EXPECT_EQ(note.Totals().prevIncl, cur(150));  // DMG counts nowhere
    EXPECT_EQ(note.CNAmount(), cur(150));
}

// Edits work on one row and return the texts to show for it. Both kinds of edit limit what is
// typed to the range from 0 to the balance, so a row can be neither over-credited nor credited
// negatively.
TEST(CreditNoteAllocation, AmountAndQuantityEdits)
{
    struct Case {
        const char* name;
        InvoiceLineRow row;
        bool byQuantity;
        double typed;
        const char* amount;
        const char* quantity;
        const char* newTotal;
        bool ticked;
    };
    // A part amount, such as 40 of 100, gives quantity 0, because money alone returns no unit; the
    // whole balance gives the whole quantity. A typed quantity sets the amount in proportion: 4 of
    // 10 on 100 is 40, and 2 of 3 on 90 is 60. A row is ticked when an amount above zero ends up
    // allocated, so typing 25 against a balance of 0 leaves it unticked.
    const Case cases[] = {
        {"amount 40", amountRow(100), false, 40, "40.00", "0", "60.00", true},
        {"amount 100", amountRow(100), false, 100, "100.00", "1", "0.00", true},
        {"amount 150 capped", amountRow(100), false, 150, "100.00", "1", "0.00", true},
        {"amount 0", amountRow(100), false, 0, "0.00", "1", "100.00", false},
        {"negative counts as 0", amountRow(100), false, -20, "0.00", "1", "100.00", false},
        {"balance 0", amountRow(0), false, 25, "0.00", "1", "0.00", false},
        {"non-serial qty 4", quantityRow(100, 10, true), true, 4, "40.00", "4", "60.00", true},
        {"non-serial qty 12 capped", quantityRow(100, 10, true), true, 12, "100.00", "10", "0.00", true},
        {"non-serial amount 100", quantityRow(100, 10, true), false, 100, "100.00", "10", "0.00", true},
        {"physical qty 2", quantityRow(90, 3, false), true, 2, "60.00", "2", "30.00", true},
        {"physical qty 5 capped", quantityRow(90, 3, false), true, 5, "90.00", "3", "0.00", true},
        {"negative quantity", quantityRow(90, 3, false), true, -2, "0.00", "0", "90.00", false},
    };
    // The case is copied because the edit changes the row it is given, and the table is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        const RowEdit e = c.byQuantity ? AllocateQuantity(c.row, cur(c.typed)) : AllocateAmount(c.row, cur(c.typed));
        EXPECT_EQ(e.amountText, QString::fromLatin1(c.amount));
        EXPECT_EQ(e.quantityText, QString::fromLatin1(c.quantity));
        EXPECT_EQ(e.newTotalText, QString::fromLatin1(c.newTotal));
        EXPECT_EQ(e.ticked, c.ticked);
        EXPECT_EQ(c.row.IsAllocated, c.ticked);
        // This has to hold after every edit, capped or not: the row's new total is what is left of
        // its balance once the allocation is taken off.
        EXPECT_EQ(c.row.NewInclTotal, c.row.BalanceInclAmount - c.row.AllocInclAmount);
    }
    // After a quantity, an amount on a non-serial line resets the quantity.
    InvoiceLineRow ns = quantityRow(100, 10, true);
    // Quantity 4 first allocates 40. The 30 typed afterwards is no longer the price of those 4
    // units, so keeping the quantity would credit units that the money does not match.
    AllocateQuantity(ns, cur(4));
    EXPECT_EQ(AllocateAmount(ns, cur(30)).quantityText, u"0"_s);
    EXPECT_EQ(ns.AllocQty, Currency());
}

TEST_F(ContractCreditNoteTest, RefundInTotalTotalsAndMoneyLine)
{
    document(14, {{"HIRE", 1, 115}, {"STK", 3, 90}});
    auto g = contract();
    ContractCreditNote note(*g);
    note.LoadContractInvoice();
    note.LoadPreviousCreditNotes();
    note.LoadAmounts(false);
    // Crediting in full allocates each row's whole balance, 115 + 90 = 205, and the whole quantity
    // of the stock line. Nothing then remains of the contract, so its new total is zero.
    note.RefundAll(true);
    EXPECT_TRUE(note.AnyAllocated());
    EXPECT_EQ(note.Totals().creditIncl, cur(205));
    EXPECT_EQ(note.Totals().creditExcl, cur(178.2609));    // 115 at 15 % is 100 excl, 90 is 78.2609
    EXPECT_EQ(note.Rows()[1].AllocQty, cur(3));
    EXPECT_EQ(note.Totals().contractIncl, Currency());
    note.Rows()[0].AllocInclAmount = cur(15);          // typed by hand, cleared by unticking
    // Unticking puts the rows back to their starting state and not to blank: the money line
    // returns to quantity 1 and the stock line to 0.
    note.RefundAll(false);
    EXPECT_FALSE(note.AnyAllocated());
    EXPECT_EQ(note.Rows()[0].AllocInclAmount, Currency());
    EXPECT_EQ(note.Rows()[0].AllocQty, cur(1));
    EXPECT_EQ(note.Rows()[1].AllocQty, Currency());

    // Due 205.00 (nothing received): 60 leaves 145 due, 205 leaves 0, and a full credit after a
    // receipt of 105 is a cash refund of 105.
    struct Money {
        double allocated;
        double receipts;
        const char* caption;
        double figure;
    };
    // The allocated figure is spread over the two lines: up to 115 goes to the first, and anything
    // above that stands for the full stock line of 3 units, worth 90. So 60 touches the first line
    // alone, and 205 credits both in full.
    for (const Money m : {Money{60, 0, "Balance Due", 145}, Money{205, 0, "Balance Due", 0},
                          Money{205, 105, "Cash Refund Due", -105}}) {
        ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = "_s + SqlNumber(m.receipts) + u" WHERE BookingNumber = 2001"_s);
        // Contract and note are built anew for each case so that the receipts just written are
        // read and no allocation carries over from the case before.
        auto fresh = contract();
        ContractCreditNote n(*fresh);
        n.LoadContractInvoice();
        n.LoadPreviousCreditNotes();
        n.LoadAmounts(false);
        AllocateAmount(n.Rows()[0], cur(std::min(m.allocated, 115.0)));
        AllocateQuantity(n.Rows()[1], cur(m.allocated > 115 ? 3 : 0));
        // The edits received a row and not the note, so the totals and the refund figure follow
        // them only after this call. In the last case the result is 205 - 105 - 205 = -105, and
        // the minus sign turns the caption into a refund.
        n.RefreshCreditNoteTotals();
        EXPECT_EQ(n.RefundCaption(), QString::fromLatin1(m.caption)) << m.allocated;
        EXPECT_EQ(n.RefundFigure(), cur(m.figure)) << m.allocated;
    }
}

// The decision is taken from values and three lookups passed in as functions, so each rule can be
// tried without a database. A lookup is called when its rule needs it, which lets the test see
// whether the question was asked at all.
TEST(CreditNoteAccept, RulesInTheirOrder)
{
    struct Case {
        const char* name;
        bool move;
        double adjusted;
        bool newEnd;
        int pickerDay;
        int lastVolume;
        bool credits;
        bool cashier;
        const char* cashierShift;
        bool invoiceUser;
        const char* invoiceShift;
        AcceptDecision::Outcome outcome;
        const char* message;
        bool changesEnd;
    };
    using O = AcceptDecision::Outcome;
    // An adjusted amount of 0 means the contract is credited in full, which a move requires. A
    // full move also drops a new end date, so the last volume of 999 does not get in its way. An
    // empty shift text means none is open, while the words "Cashiers" and "InvoiceUsers" in place
    // of a shift number mean several are.
    const Case cases[] = {
        {"move not in full", true, 10, false, 31, 200, true, false, "", false, "", O::Refused,
         "The Contract Can Not be Canceled And Moved If the Contract is not Credited in Full.", false},
        {"move clears end date", true, 0, true, 20, 999, true, false, "", false, "", O::Proceed, "", false},
        {"end date on an earlier volume", false, 10, true, 20, 201, true, false, "", false, "", O::Refused,
         "Contract End Date can only be changed on last closed Volume", false},
        {"own end date asks nothing", false, 10, true, 31, 201, true, false, "", false, "", O::Proceed, "", false},
        {"end date on the last volume", false, 10, true, 20, 200, true, false, "", false, "", O::Proceed, "", true},
        {"nothing to credit", false, 10, false, 31, 200, false, false, "", false, "", O::NothingToCredit, "", false},
        {"no cashier shift", false, 10, false, 31, 200, true, true, "", false, "", O::Refused, "Cashier Shift not open",
         false},
        {"several cashier shifts", false, 10, false, 31, 200, true, true, "Cashiers", false, "", O::Refused,
         "Multiple Cashier Shifts open", false},
        {"no invoice user shift", false, 10, false, 31, 200, true, true, "S1", true, "", O::Refused,
         "Invoice User Shift not open", false},
        {"several invoice user shifts", false, 10, false, 31, 200, true, false, "", true, "InvoiceUsers", O::Refused,
         "Multiple Invoice User Shifts open", false},
        {"both shifts open", false, 10, false, 31, 200, true, true, "S1", true, "S2", O::Proceed, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcceptInput in;
        in.moveTicked = c.move;
        in.adjustedIncl = cur(c.adjusted);
        in.newEndTicked = c.newEnd;
        in.pickerDate = QDate(2024, 3, c.pickerDay);
        in.contractEnd = QDate(2024, 3, 31);
        // The volume being credited is 200, so a last volume of 200 allows a new end date and 201
        // makes this an earlier volume whose end date must stay.
        in.volume = 200;
        in.creditsSomething = c.credits;
        in.cashierBranch = c.cashier;
        in.invoiceUserBranch = c.invoiceUser;
        bool askedVolume = false;
        in.lastVolume = [&] {
            askedVolume = true;
            return c.lastVolume;
        };
        in.cashierShift = [&] { return QString::fromLatin1(c.cashierShift); };
        in.invoiceUserShift = [&] { return QString::fromLatin1(c.invoiceShift); };
        const AcceptDecision d = CheckAccept(in);
        EXPECT_EQ(d.outcome, c.outcome);
        EXPECT_EQ(d.message, QString::fromLatin1(c.message));
        EXPECT_EQ(d.newContractEnd, c.changesEnd);
        // Clearing the new end date needs the move, the ticked end date and the full credit
        // together. Drop one of them and the tick stays as the user left it.
        EXPECT_EQ(d.clearNewEnd, c.move && c.newEnd && c.adjusted == 0);
        // Day 31 is the contract's own end date, so picking it changes nothing and the last volume
        // must not be looked up. This is why the case with volume 201 proceeds instead of being
        // refused.
        if (c.pickerDay == 31) {
            EXPECT_FALSE(askedVolume);
        }
    }
}

// Two separate decisions are checked: which shift the credit note is booked on and who pays the
// refund, then how much the till still has to pay once earlier payments are counted.
TEST(CreditNoteAccept, WhereTheRefundAndTheCreditNoteGo)
{
    struct Case {
        const char* name;
        bool corporate, move, cashier, invoiceUser, xero;
        double figure;
        const char* shift;
        bool due, till;
        double refund;
    };
    // A corporate note goes to the invoice user's shift where there is one, otherwise to the
    // cashier's; "-1" stands where neither applies. A negative figure is a refund, returned as a
    // positive amount: the cashier branch marks it as due, and without one it is paid at the till.
    // With Xero the 80 is still reported though neither flag is set. Corporate customers and moves
    // get no refund amount.
    const Case cases[] = {
        {"corporate on the invoice user's shift", true, false, true, true, false, -50, "IU", false, false, 0},
        {"corporate without invoice users", true, false, true, false, false, -50, "CS", false, false, 0},
        {"move", false, true, false, false, false, -50, "-1", false, false, 0},
        {"refund left to the cashier", false, false, true, false, false, -80, "CS", true, false, 80},
        {"refund at the till", false, false, false, false, false, -80, "-1", false, true, 80},
        {"Xero pays nothing here", false, false, false, false, true, -80, "-1", false, false, 80},
        {"balance due", false, false, true, false, false, 20, "CS", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SavePlan p = PlanSave({c.corporate, c.move, cur(c.figure), c.cashier, c.invoiceUser, c.xero, u"CS"_s,
                                     u"IU"_s});
        EXPECT_EQ(p.shift, QString::fromLatin1(c.shift));
        EXPECT_EQ(p.refundDue, c.due);
        EXPECT_EQ(p.payAtTill, c.till);
        EXPECT_EQ(p.refundAmount, cur(c.refund));
    }
    struct Till {
        double paid, refunded;
        bool applied;
        double pay;
        bool covered;
    };
    // What counts against the 300 is the amount paid less what was refunded from it: 400 - 300
    // leaves 100, so 200 is still to pay. At 500 the refund is fully covered and nothing is paid.
    // Once the payments have been applied they are not counted again, so 100 paid still leaves the
    // full 300.
    for (const Till t : {Till{0, 0, false, -300, false}, Till{100, 0, false, -200, false}, Till{100, 0, true, -300, false},
                         Till{500, 0, false, 0, true}, Till{400, 300, false, -200, false}}) {
        const RefundAtTillPlan plan = PlanRefundAtTill(cur(-300), cur(t.paid), cur(t.refunded), t.applied);
        EXPECT_EQ(plan.pay, cur(t.pay)) << t.paid;
        EXPECT_EQ(plan.covered, t.covered) << t.paid;
    }
}

// Gives the saving tests one invoice of 440 in four lines: a money line, a non-serial line, a
// stock line and a second money line with the first one's code. The tests address these rows by
// index 0 to 3, so their order matters.
class CreditNoteSaveTest : public test::CreditNoteFixture {
protected:
    void SetUp() override
    {
        CreditNoteFixture::SetUp();
        document(14, {{"HIRE", 1, 100}, {"NS1", 10, 200}, {"STK", 3, 90}, {"HIRE", 1, 50}});
    }
    // Brings a note to the state a user starts editing from, with the three loads in their
    // required order. The note works on the contract passed in, and saving changes that object, so
    // the caller must keep it alive as long as the note.
    std::unique_ptr<ContractCreditNote> opened(clsGroupReservation& g)
    {
        auto note = std::make_unique<ContractCreditNote>(g);
        note->LoadContractInvoice();
        note->LoadPreviousCreditNotes();
        note->LoadAmounts(false);
        return note;
    }
};

TEST_F(CreditNoteSaveTest, TheDocumentItsLinesAndHistory)
{
    auto g = contract();
    auto note = opened(*g);
    auto& r = note->Rows();
    // Expected credit: 40 on the first line and 4 of 10 units of 200, which is 80, on the second,
    // 120 together. The third line adds no money and the fourth is left out of the document, so
    // three lines are stored.
    AllocateAmount(r[0], cur(40));         // amount only
    AllocateQuantity(r[1], cur(4));        // amount and quantity
    AllocateQuantity(r[2], cur(1));        // a quantity line
    r[2].AllocInclAmount = Currency();     // credited by quantity alone
    r[3].AllocQty = cur(1);                // an amount line with a quantity but no amount
    note->RefreshCreditNoteTotals();
    // The shift is passed as "-1", but the stored document carries SFT00003: Save turns that value
    // into a shift number before writing. The document date of the 18th differs from the 20th on
    // purpose, so the two history dates can be told apart.
    const auto saved = note->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 18)), Currency(), {}, {});
    EXPECT_EQ(saved.number, u"CN000010"_s);
    EXPECT_EQ(saved.amount, cur(-120));
    // After saving, the note's amount is the negative figure of the stored document, unlike the
    // positive sum it holds after the earlier credits are loaded.
    EXPECT_EQ(note->CNAmount(), cur(-120));
    EXPECT_EQ(text(u"SELECT TransactionType FROM TransactionHeader WHERE ID = "_s + SqlNumber(saved.id)), u"15"_s);
    EXPECT_EQ(text(u"SELECT ShiftNumber FROM TransactionHeader WHERE ID = "_s + SqlNumber(saved.id)), u"SFT00003"_s);
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM TransactionHeader WHERE ID = "_s + SqlNumber(saved.id)), u"CN000010"_s);
    struct Line {
        const char* qty;
        const char* cnQty;
        const char* incl;
    };
    // The amount-only line is stored with quantity -1 but CNQty 0. Loading earlier credit notes
    // relies on that 0 to lower the money balance and leave the quantity alone. The quantity-only
    // line is kept with an amount of 0.
    const Line lines[] = {{"-1", "0", "-40"}, {"-4", "-4", "-80"}, {"-1", "-1", "0"}};
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Qty, CNQty, InclAmount FROM TransactionLines WHERE TransID = "_s + SqlNumber(saved.id) + u" ORDER BY ID"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 3);
    for (const Line& l : lines) {
        EXPECT_EQ(rs->value(u"Qty"_s).toString(), QString::fromLatin1(l.qty));
        EXPECT_EQ(rs->value(u"CNQty"_s).toString(), QString::fromLatin1(l.cnQty));
        EXPECT_EQ(rs->value(u"InclAmount"_s).toString(), QString::fromLatin1(l.incl));
        rs->moveNext();
    }
    rs->close();
    EXPECT_EQ(text(u"SELECT Inv_Date FROM History WHERE Inv_Id = 'CN000010'"_s),
              Variant(DateTime::fromDate(QDate(2024, 3, 18))).toString());
    EXPECT_EQ(text(u"SELECT Inv_Total FROM History WHERE Inv_Id = 'CN000010'"_s), u"-120"_s);
    // This history holds the 20th, while the general one above holds the document date given to
    // Save.
    EXPECT_EQ(text(u"SELECT [Date] FROM CreditNoteHistory WHERE DocumentNum = 'CN000010'"_s),
              Variant(DateTime::fromDate(QDate(2024, 3, 20))).toString());
    EXPECT_EQ(text(u"SELECT GroupNumber FROM CreditNoteHistory WHERE DocumentNum = 'CN000010'"_s), u"200"_s);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), u"-120"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s).trimmed(), u"CN000011"_s);
    // The contract carries it in the same save.
    EXPECT_EQ(text(u"SELECT CNNumber FROM Groups WHERE [Number] = 200"_s), u"CN000010"_s);
    EXPECT_EQ(text(u"SELECT CNAmount FROM Groups WHERE [Number] = 200"_s), u"-120"_s);
}

TEST_F(CreditNoteSaveTest, AContractSavedElsewhereSinceItWasLoadedStoresNoCreditNote)
{
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 300 WHERE BookingNumber = 2001"_s);
    // This contract is read before the other workstation saves, so from that point on the note
    // works on an outdated copy. The refusal must come from Save, because loading and editing have
    // already gone through.
    auto g = contract();
    auto note = opened(*g);
    AllocateAmount(note->Rows()[0], cur(100));
    note->RefreshCreditNoteTotals();
    // Another workstation saves the contract after this one loaded it.
    clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(10, 20)));
    auto elsewhere = contract();
    elsewhere->setNotes(u"Customer called"_s);
    elsewhere->Save();

    // Paid back at the till and carried onto the container line.
    ContractCreditNoteResult onContract;
    onContract.CNRefundAmount = cur(100);
    const int documents = count(u"SELECT COUNT(*) FROM TransactionHeader"_s);
    // The refund of 100 is passed along as well, so the refusal has to undo or prevent the refund
    // document and the contract's receipt change, not just the credit note.
    EXPECT_THROW(note->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), cur(-100), {}, onContract), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), documents);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines WHERE InclAmount < 0"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory"_s), 0);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), u"0"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s).trimmed(), u"CN000010"_s);
    // The counter is checked in the table and in the loaded parameters. If the loaded copy had
    // moved on by itself, this workstation would go on from a number that was never used.
    EXPECT_EQ(Parameters()->NextCNNum().trimmed(), u"CN000010"_s);
    EXPECT_EQ(text(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 2001"_s), u"300"_s);
    // Nor does this window's contract claim it, to show or to save later.
    EXPECT_EQ(g->CNNumber(), QString());
    EXPECT_EQ(g->CNAmount(), Currency());
    EXPECT_EQ(g->GetReceiptTotal(), cur(300));
    EXPECT_EQ(g->GetCNRefundTotal(), Currency());

    // On the contract as now stored the credit note goes through, the other change kept.
    auto reloaded = contract();
    auto again = opened(*reloaded);
    AllocateAmount(again->Rows()[0], cur(100));
    again->RefreshCreditNoteTotals();
    const auto saved = again->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), cur(-100), {}, onContract);
    EXPECT_EQ(saved.onContract.CNRefundAmount, cur(100));
    EXPECT_EQ(text(u"SELECT CNNumber FROM Groups WHERE [Number] = 200"_s), u"CN000010"_s);
    EXPECT_EQ(text(u"SELECT Notes FROM Groups WHERE [Number] = 200"_s), u"Customer called"_s);
    // Carrying the refund onto the contract takes it off the receipts, 300 - 100 = 200, and puts
    // the 100 into DAmount.
    EXPECT_EQ(text(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 2001"_s), u"200"_s);
    EXPECT_EQ(text(u"SELECT DAmount FROM Bookings WHERE BookingNumber = 2001"_s), u"100"_s);
}

TEST_F(CreditNoteSaveTest, TwoWorkstationsGetTwoNumbersAndCannotGiveBackTwice)
{
    auto first = contract(), second = contract();
    auto a = opened(*first), b = opened(*second);
    AllocateAmount(a->Rows()[0], cur(100));
    AllocateAmount(b->Rows()[0], cur(60));
    AllocateAmount(b->Rows()[3], cur(50));
    a->RefreshCreditNoteTotals();
    b->RefreshCreditNoteTotals();
    EXPECT_EQ(a->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), Currency(), {}, {}).number, u"CN000010"_s);
    // The other workstation gave back all of line 0 meanwhile: refused, nothing written.
    const int before = count(u"SELECT COUNT(*) FROM TransactionHeader"_s);
    EXPECT_THROW(b->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), Currency(), {}, {}), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), before);
    // A workstation whose parameters still hold the old number takes the next one.
    Parameters()->setNextCNNum(u"CN000010"_s);
    auto third = contract();
    auto c = opened(*third);
    AllocateAmount(c->Rows()[3], cur(50));
    c->RefreshCreditNoteTotals();
    EXPECT_EQ(c->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), Currency(), {}, {}).number, u"CN000011"_s);
}

TEST_F(CreditNoteSaveTest, RefundAtTheTillAndAFailureAfterItLeavesNothing)
{
    auto g = contract();
    auto note = opened(*g);
    AllocateAmount(note->Rows()[0], cur(100));
    note->RefreshCreditNoteTotals();
    // Describes how the refund is paid out. The cheque number and the tender text given here must
    // turn up in the stored refund and on the printed slip.
    RefundTender tender;
    tender.position = 2;
    tender.number = u"000123"_s;
    tender.tenderText = u"Cheque"_s;
    tender.printer = u"Screen Print"_s;

    // In SQLite, ABORT undoes the failing statement and leaves the transaction open. The document
    // and the refund written before it therefore disappear only if Save itself rolls everything
    // back, which is what the counts below check.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON CreditNoteHistory "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_THROW(note->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), cur(-200), tender, {}), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType <> 14"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 0);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), u"0"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s).trimmed(), u"CN000010"_s);
    EXPECT_EQ(Parameters()->NextCNNum().trimmed(), u"CN000010"_s);
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);

    // The same note is saved again without reloading, which works because the failed attempt left
    // its rows, its contract and the number counter as they were.
    const auto saved = note->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), cur(-200), tender, {});
    EXPECT_EQ(saved.refundPaid, cur(200));
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 18"_s), u"-200"_s);
    EXPECT_EQ(text(u"SELECT ChequeNumber FROM TransactionHeader WHERE TransactionType = 18"_s), u"000123"_s);
    EXPECT_EQ(text(u"SELECT ChequeAmount FROM TransactionHeader WHERE TransactionType = 18"_s), u"-200"_s);
    EXPECT_EQ(text(u"SELECT BookingNum FROM TransactionHeader WHERE TransactionType = 18"_s), u"2001"_s);
    // The refund's invoice number is that of the invoice being credited, whereas the credit note
    // carries its own number in that field.
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM TransactionHeader WHERE TransactionType = 18"_s), u"INV0001"_s);
    EXPECT_EQ(text(u"SELECT DocumentNum FROM TransactionHeader WHERE TransactionType = 18"_s), saved.refundNumber);
    // Credited 100, paid out 200: the balance rises by the refund and falls by the credit.
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), u"100"_s);

    // The slip is printed by a separate call after the save, from the number and amount that Save
    // returned. It must show the 200 paid out, not 300, which would be the credit and the refund
    // added together.
    note->PrintRefundSlip(saved.refundNumber, saved.refundPaid, DateTime::fromDate(QDate(2024, 3, 20)), tender);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains(u"REFUND RECEIPT"_s));
    EXPECT_TRUE(printed[0].contains(u"200.00"_s));
    EXPECT_FALSE(printed[0].contains(u"300.00"_s));
    EXPECT_TRUE(printed[0].contains(u"Cheque"_s));

    // A cash-book entry type makes the refund type 19, paid by type 6.
    auto again = contract();
    auto other = opened(*again);
    AllocateAmount(other->Rows()[3], cur(50));
    other->RefreshCreditNoteTotals();
    tender.cashbookEntryType = 4;
    other->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), cur(-50), tender, {});
    EXPECT_EQ(text(u"SELECT PaymentType FROM TransactionHeader WHERE TransactionType = 19"_s), u"6"_s);
}

// "Cancel Contract and Move to New Vol #" is part of the credit note: a move that fails stores no
// credit note either and leaves the contract object as it was, so that the same note goes
// through, with its move, once the fault is gone.
TEST_F(CreditNoteSaveTest, AMoveThatFailsStoresNoCreditNoteAndTheSameNoteGoesThroughLater)
{
    auto g = contract();
    auto note = opened(*g);
    AllocateAmount(note->Rows()[0], cur(100));
    note->RefreshCreditNoteTotals();
    ContractCreditNoteResult onContract;
    // This flag makes Save cancel the old volume and create the new one along with the credit
    // note.
    onContract.MoveContract = true;
    const int groups = count(u"SELECT COUNT(*) FROM Groups"_s);
    const int bookings = count(u"SELECT COUNT(*) FROM Bookings"_s);
    // The old volume's last save, when it is cancelled, fails: after the new volume was written.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE ON Groups WHEN NEW.Status = 'C' "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_THROW(note->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), Currency(), {}, onContract), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 15"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), groups);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), bookings);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = 200"_s), u"A"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE [Number] = 200 AND (CNNumber IS NULL OR CNNumber = '')"_s), 1);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s).trimmed(), u"CN000010"_s);
    // The contract object must be put back too, its bookings included. If it still said C or held
    // the number, the second attempt below would start from a state that was never stored.
    EXPECT_EQ(g->Status(), u"A"_s);
    EXPECT_EQ(g->CNNumber(), QString());
    EXPECT_EQ(g->Reservations().Item(1)->Status(), u"A"_s);
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);

    const auto saved = note->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), Currency(), {}, onContract);
    // The new volume's number comes back in the returned result. It must be a real number and not
    // the old 200, or the checks that follow would be looking at the wrong contract.
    const std::int32_t moved = saved.onContract.NewVolume;
    ASSERT_NE(moved, 0);
    ASSERT_NE(moved, 200);
    EXPECT_EQ(text(u"SELECT CNNumber FROM Groups WHERE [Number] = 200"_s), u"CN000010"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = 200"_s), u"C"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(moved)), u"A"_s);
    // The credit note belongs to the old volume: the new one starts active, with its booking and
    // without a credit note number.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE (CNNumber IS NULL OR CNNumber = '') AND [Number] = "_s +
                    SqlNumber(moved)),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = "_s + SqlNumber(moved)), 1);
    EXPECT_EQ(g->Status(), u"C"_s);
}

// A helper of the test below: one workstation's credit note of the whole first line, with the
// move, printing "saved" and the new volume, or "refused".
TEST_F(CreditNoteSaveTest, WorkstationCreditsAndMovesTheContract)
{
    // In an ordinary run there is no helper index, so the test skips itself. It does its work when
    // the two-workstation test starts it in a process of its own.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation credit note test";
    // The fixture's setup has already run in this process too, so its connection is replaced by
    // one to the database the parent shares. This must come before the contract is loaded, or the
    // two helpers would each work on their own data.
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    // Parameters read before the switch belong to the other database, so they are read again from
    // the shared one.
    Parameters()->Refresh();
    auto g = contract();
    auto note = opened(*g);
    AllocateAmount(note->Rows()[0], cur(100));
    note->RefreshCreditNoteTotals();
    ContractCreditNoteResult onContract;
    onContract.MoveContract = true;
    // Both helpers wait here with their notes loaded and edited. Without the meeting point one
    // could finish before the other had loaded, and the second would simply see a credited
    // contract instead of competing for it.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    try {
        // The first word of the printed line is the message to the parent, which looks for "saved"
        // or "refused". A refusal is an expected outcome here and is caught, so it does not fail
        // the helper's test.
        const auto saved = note->Save(u"-1"_s, DateTime::fromDate(QDate(2024, 3, 20)), Currency(), {}, onContract);
        std::cout << "saved " << saved.number.toStdString() << ' ' << saved.onContract.NewVolume << std::endl;
    } catch (const Error& e) {
        std::cout << "refused " << e.description().toStdString() << std::endl;
    }
}

// Two workstations credit the whole first line of the volume and move it at once: the credit
// note and the move read the balance and the contract inside their one transaction, so one goes
// through whole and the other is refused with nothing of it written.
TEST_F(CreditNoteSaveTest, TwoWorkstationsCreditAndMoveTheVolumeOnce)
{
    const QString path = CompanyConnection()->path();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, path);
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    // The test is named by suite and case, so renaming the helper test means changing this text as
    // well.
    test::HelperProcesses workstations(2, u"CreditNoteSaveTest.WorkstationCreditsAndMovesTheContract"_s, env);
    QStringList outcomes;
    // The helpers also print the test framework's own output, so lines are kept by their first
    // word. Number and volume are cut off, because they depend on which helper wins.
    for (const QStringList& lines : workstations.finish(120000))
        for (const QString& line : lines)
            if (line.startsWith(u"saved "_s) || line.startsWith(u"refused "_s))
                outcomes << line.section(u' ', 0, 0);
    // Either workstation may win, so the outcomes are sorted before they are compared with one
    // refusal and one success.
    outcomes.sort();
    EXPECT_EQ(outcomes, (QStringList{u"refused"_s, u"saved"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 15"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE ContractID = 50"_s), 2);   // the old volume and one new
    EXPECT_EQ(text(u"SELECT CNNumber FROM Groups WHERE [Number] = 200"_s), u"CN000010"_s);
    // The line of 100 was credited once. A second credit getting through would leave -200.
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), u"-100"_s);
}

TEST_F(ContractCreditNoteTest, TheResultOnTheContract)
{
    ExecuteCompanySql(u"UPDATE Groups SET CNNumber = 'CN000001', CNAmount = -50 WHERE [Number] = 200"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 500 WHERE BookingNumber = 2001"_s);
    struct Case {
        bool refundDue, move;
        double receipts, cnRefund;
    };
    // Applying the result changes the object and not the stored contract, so every pass starts
    // again from 500 received and -50 credited. A refund already paid moves 200 from the receipts
    // to the credit note refunds, 500 - 200 = 300. A refund still due, or a move, leaves the
    // receipts alone.
    for (const Case c : {Case{false, false, 300, 200}, Case{true, false, 500, 0}, Case{false, true, 500, 0}}) {
        auto g = contract();
        ContractCreditNoteResult r;
        r.CNNumber = u"CN000002"_s;
        r.CNAmount = cur(-300);
        r.CNDate = DateTime::fromDate(QDate(2024, 3, 20));
        r.CNIsRefundDue = c.refundDue;
        r.MoveContract = c.move;
        r.CNRefundAmount = cur(200);
        ApplyContractCreditNote(*g, r);
        // A new number is appended to the list and a new amount is added to the old one, -50 - 300
        // = -350; neither replaces what an earlier credit note left.
        EXPECT_EQ(g->CNNumber(), u"CN000001, CN000002"_s);
        EXPECT_EQ(g->CNAmount(), cur(-350));
        EXPECT_EQ(g->CNIsRefundDue(), c.refundDue);
        EXPECT_EQ(g->GetReceiptTotal(), cur(c.receipts));
        EXPECT_EQ(g->GetCNRefundTotal(), cur(c.cnRefund));
    }
    // The list of numbers keeps its first 100 characters.
    auto g = contract();
    // 98 characters, the two of the separator and the eight of the new number would make 108, so
    // the text is cut at 100.
    g->setCNNumber(QString(98, u'9'));
    ContractCreditNoteResult r;
    r.CNNumber = u"CN000003"_s;
    ApplyContractCreditNote(*g, r);
    EXPECT_EQ(g->CNNumber().size(), 100);
}

TEST_F(ContractCreditNoteTest, LinkedReceiptsOnceSortedAndEscaped)
{
    // Writes one receipt or reversal straight into the transaction table. Types 1 and 2 are used
    // for receipts and type 10 for reversals, with the volume defaulting to the contract under
    // test.
    const auto receipt = [](const char* number, int type, double amount, const char* invoice, const char* name,
                            int volume = 200) {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, GroupNum, DocumentNum, Price1, InvoiceNum, "
                          u"TransactionName, Status) VALUES ("_s +
                          SqlNumber(type) + u", "_s + SqlNumber(volume) + u", "_s + SqlString(QString::fromLatin1(number)) +
                          u", "_s + SqlNumber(amount) + u", "_s + SqlString(QString::fromLatin1(invoice)) + u", "_s +
                          SqlString(QString::fromLatin1(name)) + u", False)"_s);
    };
    // A reversal belongs to the receipt with the same digits after the prefix, so both NEC00012
    // rows count against REC00012: 200 + 300 = 500. The rows are inserted out of order to test the
    // sorting, and the receipt of 0 does not reach the list.
    receipt("REC00012", 1, 500, "INV<1>", "");
    receipt("NEC00012", 10, -200, "", "");
    receipt("NEC00012", 10, -300, "", "");
    receipt("REC00010", 2, 80, "", "Unallocated");
    receipt("REC00002", 1, 70, "", "Other");
    receipt("REC00003", 1, 0, "", "");
    receipt("NEC00010", 10, -80, "", "", 201);   // another contract's reversal does not count
    const std::vector<LinkedReceipt> list = CheckInvoiceReceipts(200);
    // REC00012 is listed once despite its two reversals. It stays in this list with its reversed
    // amount and is dropped later, when the report lines are made.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].ReceiptNumber, u"REC00002"_s);
    EXPECT_EQ(list[1].ReceiptNumber, u"REC00010"_s);
    // This receipt has no invoice number, so its transaction name is shown in that place.
    EXPECT_EQ(list[1].ReceiptInvoiceNumber, u"Unallocated"_s);
    EXPECT_EQ(list[1].ReversedAmount, Currency());
    EXPECT_EQ(list[2].ReversedAmount, cur(500));
    const QString page = LinkedReceiptsReportLines(list).join(u'\n');
    EXPECT_FALSE(page.contains(u"REC00012"_s));   // reversed in full
    EXPECT_EQ(page.count(u"REC00010"_s), 1);
    // The first receipt with angle brackets was reversed in full and never reaches the page, so
    // another is needed to show that invoice numbers are escaped for HTML.
    receipt("REC00013", 1, 10, "<b>", "");
    EXPECT_TRUE(LinkedReceiptsReportLines(CheckInvoiceReceipts(200)).join(u'\n').contains(u"&lt;b&gt;"_s));
}

TEST_F(ContractCreditNoteTest, ReprintListFilters)
{
    // The second credit note has volume 0, so it belongs to no contract and stays out of the list.
    // Amounts are stored negative and listed positive, -40 as 40.
    document(15, {{"HIRE", -1, -40}}, 200, u"CN1"_s);
    document(15, {{"HIRE", -1, -10}}, 0, u"CN2"_s);
    document(15, {{"HIRE", -1, -30}}, 201, u"CN3"_s);
    CreditNoteReprintFilter f;
    auto rows = ListContractCreditNotes(f);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].amount, cur(40));
    EXPECT_EQ(rows[1].volume, 201);
    // A switch takes effect only together with a picked value, so an empty choice does not empty
    // the list.
    f.byCustomer = f.byVolume = true;      // switched on, nothing picked: no effect
    EXPECT_EQ(ListContractCreditNotes(f).size(), 2u);
    f.volume = 201;
    EXPECT_EQ(ListContractCreditNotes(f).size(), 1u);
    // The date range is added to the volume filter, which is still on. The credit note of volume
    // 201 is dated outside the range, so nothing remains.
    f.byDate = true;
    f.start = QDate(2024, 3, 16);
    f.end = QDate(2024, 3, 31);
    EXPECT_TRUE(ListContractCreditNotes(f).empty());
}

} // namespace
} // namespace qb
