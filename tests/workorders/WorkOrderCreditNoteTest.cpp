/*
 * Checks crediting an invoice line by line: loading the invoice, deducting earlier credit notes,
 * editing amounts and quantities, the totals shown, and the saved document with its effects. The
 * fixture's document() stores invoices (type 0) and earlier credit notes (type 7, linked by the
 * invoice's id), and opened() brings a WorkOrderCreditNote to the state in which a user starts
 * editing. From there the edits set each line's Allocation, which the captions sum up and
 * SaveCreditNote writes. The save checks the database again, so several tests change it between
 * opening and saving.
 */
#include "workorders/WorkOrderCreditNote.h"

#include "bookings/BookingFixture.h"
#include "core/modPOS.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// One document line; the defaults suit a 15 % charge, so an untaxed FEE line has to pass 0 for
// both tax fields. Credit note lines are given negative quantities and amounts.
struct Seed {
    const char* code;
    double qty;
    double incl;
    double taxPerc = 15;
    std::int16_t taxCode = 1;
};

// Work order 40's account invoice NAS00007 for customer W1 (cash; balance 0), the charges LAB
// (labour, 15 %), OIL (a point-of-sale item at 25.00) and FEE (no tax), user Ann on SFT00003.
class WorkOrderCreditNoteTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 5, 20), QTime(9, 0)));
        Parameters()->setTaxAllow(true);
        CurrentUser()->setBranchID(3);
        // The user's store differs from the WS2 that document() writes, so a saved credit note
        // shows whether its store came from the invoice or from the user.
        CurrentUser()->setMultiStoreCode(u"MAIN"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, POSItem) VALUES "
                          u"('LAB', 'Labour', True, 1, 300, False), ('OIL', 'Engine oil', True, 1, 25, True), "
                          u"('FEE', 'Disposal fee', False, 0, 10, False)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                          u"('W1', 'Workshop client', False)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('W1', 0)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCNNum = 'CN000010'"_s);
        // This is the open shift that a save with shift "-1" ends up on.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        // The next credit note number was changed by SQL, so the parameters in memory have to be
        // read again.
        Parameters()->Refresh();
    }
    void TearDown() override { clock::unpin(); }

    // A saved money document; its id.
    static std::int32_t document(std::int32_t type, std::initializer_list<Seed> lines, std::int32_t link = 0,
                                 const QString& number = u"NAS00007"_s)
    {
        clsTransaction d;
        d.setStatus(false);
        d.setTransactionType(type);
        d.setPaymentType(1);
        d.setTableNum(40);
        d.setBarSaleNumber(2);
        d.setOrderNumber(u"PO-9"_s);
        d.setCustCode(u"W1"_s);
        d.setDocumentNum(number);
        d.setInvoiceNum(number);
        // Ties a credit note to its invoice; 0 leaves the document on its own.
        d.setLinkTrans(link);
        d.setMultiStoreCode(u"WS2"_s);
        d.setPaymentDate(DateTime::fromDate(QDate(2024, 5, 2)));
        auto collection = std::make_shared<collTransactionLines>();
        for (const Seed& s : lines) {
            auto line = std::make_shared<clsTransactionLine>();
            line->setRate(GetRateByCode(QString::fromLatin1(s.code)));
            line->setQty(cur(s.qty));
            line->setInclAmount(cur(s.incl));
            line->setTaxCode(s.taxCode);
            line->setTaxPerc(cur(s.taxPerc));
            line->setMultiStoreCode(u"WS2"_s);
            collection->AddLine(std::move(line));
        }
        d.setLines(collection);
        // The total is summed from the lines, so they must be attached first.
        d.setPrice1(d.GetInclTotal());
        SavePOSTransaction(d);
        return d.Id();
    }

    // Gives a credit note ready for editing. The order matters: earlier credit notes are set
    // against the lines LoadInvoice brought in, and the totals, including the refund caption,
    // depend on both and on the kind of customer.
    static WorkOrderCreditNote opened(std::int32_t id, bool account = false)
    {
        WorkOrderCreditNote n;
        n.TransID = id;
        n.ClientCode = u"W1"_s;
        n.LoadInvoice();
        n.LoadPreviousCreditNotes();
        n.IsAccountCustomer = account;
        n.CalculateCreditTotals();
        return n;
    }

    static QString text(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString value = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return value;
    }
};

TEST_F(WorkOrderCreditNoteTest, TheInvoiceLinesAndWhatEarlierCreditNotesTookOff)
{
    const std::int32_t invoice = document(0, {{"LAB", 2, 345}, {"OIL", 5, 125}, {"LAB", 1, 115}, {"FEE", 1, 10, 0, 0}});
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = 100, Outstanding = 495, CreditNoteAmount = 0 "
                      u"WHERE ID = "_s + SqlNumber(invoice));
    // Two earlier credits of LAB both count on the first LAB line, one per line; OIL counts by
    // quantity; a charge not on the invoice changes nothing.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('TOW', 'Tow', True, 1, 50)"_s);
    // document() looks the charge up by its code, so TOW had to be in Rates before this.
    document(7, {{"LAB", -3, -115}, {"OIL", -2, -50}, {"TOW", -1, -57.5}}, invoice, u"CN000001"_s);
    document(7, {{"LAB", -1, -300}}, invoice, u"CN000002"_s);

    WorkOrderCreditNote n = opened(invoice);
    ASSERT_EQ(n.LineCount, 4);
    EXPECT_EQ(n.InvoiceNumber, u"NAS00007"_s);
    EXPECT_EQ(n.InvoiceTableNum, 40);
    EXPECT_EQ(n.InvoiceBarSaleNumber, 2);
    EXPECT_EQ(n.InvoiceOrderNumber, u"PO-9"_s);
    struct Expect {
        const char* code;
        bool pos;
        double allocationQty, prevIncl, prevQty, balance, balanceQty;
    };
    // The first LAB line takes both credits, 115 + 300 = 415, and goes to 345 - 415 = -70, while
    // the second LAB line stays at 115. Its credited quantity is 2, one for each credit line,
    // although one of them says 3. OIL keeps 125 - 50 = 75 and 5 - 2 = 3 pieces. The quantity to
    // credit starts at 0 for a point-of-sale item and at 1 for the others.
    const Expect expected[] = {
        {"LAB", false, 1, 415, 2, -70, 0},
        {"OIL", true, 0, 50, 2, 75, 3},
        {"LAB", false, 1, 0, 0, 115, 1},
        {"FEE", false, 1, 0, 0, 10, 1},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CreditLine& e = n.CreditLines[i];
        EXPECT_EQ(e.Nbr, static_cast<std::int16_t>(i));
        EXPECT_EQ(e.RateCode, QString::fromLatin1(expected[i].code));
        EXPECT_EQ(e.POSItem, expected[i].pos);
        EXPECT_EQ(e.AllocationQty, cur(expected[i].allocationQty));
        EXPECT_EQ(e.PrevCNInclAmount, cur(expected[i].prevIncl));
        EXPECT_EQ(e.PrevCNQty, cur(expected[i].prevQty));
        EXPECT_EQ(e.LineInclBalance, cur(expected[i].balance));
        EXPECT_EQ(e.NewTotal, cur(expected[i].balance));
        EXPECT_EQ(e.BalanceQty, cur(expected[i].balanceQty));
        EXPECT_EQ(e.Allocation, Currency());
        EXPECT_FALSE(e.Allocate);
    }
    EXPECT_EQ(n.CreditLines[0].Description, u"Labour"_s);
    EXPECT_EQ(n.CreditLines[0].Store, u"WS2"_s);
    EXPECT_EQ(n.CreditLines[0].Qty, cur(2));
    // Captions: invoice 595.00 of which 10.00 carries no tax; earlier credits without TOW.
    const std::pair<const char*, const char*> captions[] = {
        {"lblInvoiceIncl", "595.00"}, {"lblInvoiceExcl", "518.70"}, {"lblInvoiceTax", "76.30"},
        {"lblInvoiceTotal", "595.00"}, {"lblTotalReceived", "100.00"}, {"lblPCNIncl", "465.00"},
        {"lblPCNExcl", "404.35"},    {"lblPCNTax", "60.65"},        {"lblBalanceIncl", "130.00"},
        {"lblBalanceExcl", "114.35"}, {"lblBalanceTax", "15.65"},   {"lblCNIncl", "0.00"},
    };
    for (const auto& [name, value] : captions)
        EXPECT_EQ(n.Caption(QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    // The date goes through the same Short Date format as the caption, so the check holds under
    // other regional settings.
    EXPECT_EQ(n.Caption(u"lblInvoiceDetails"_s),
              u"Invoice Number - NAS00007 Date - "_s + vbFormat(Variant(DateTime::fromDate(QDate(2024, 5, 2))), u"Short Date"_s));

    // Crediting everything left: the negative balance stays as it is, and ticked.
    n.AllocateAll();
    EXPECT_EQ(n.CreditLines[0].Allocation, cur(-70));
    EXPECT_TRUE(n.CreditLines[0].Allocate);
    EXPECT_EQ(n.CreditLines[1].AllocationQty, cur(3));
    // The captions are read after an explicit recalculation, which the row edits elsewhere do on
    // their own.
    n.CalculateCreditTotals();
    EXPECT_EQ(n.Caption(u"lblCNIncl"_s), u"130.00"_s);
}

// 345.00, 100.00 and 50.00 at 15 %: each line's share without tax rounds to cents on its own
// (300.00 + 86.96 + 43.48), so the whole invoice credited splits 495.00 as the invoice does, and
// the saved credit note carries the same tax.
TEST_F(WorkOrderCreditNoteTest, AWholeCreditSplitsItsTaxAsTheInvoice)
{
    // These amounts make the rounding visible: taking the tax out of 495.00 in one go gives
    // 430.43, a cent less than the 430.44 from the separate lines.
    const std::int32_t invoice = document(0, {{"LAB", 1, 345}, {"OIL", 4, 100}, {"LAB", 1, 50}});
    WorkOrderCreditNote n = opened(invoice);
    n.AllocateAll();
    n.CalculateCreditTotals();
    const std::pair<const char*, const char*> captions[] = {
        {"lblInvoiceExcl", "430.44"}, {"lblInvoiceTax", "64.56"}, {"lblCNIncl", "495.00"},
        {"lblCNExcl", "430.44"},      {"lblCNTax", "64.56"},      {"lblAdjustedExcl", "0.00"},
    };
    for (const auto& [name, value] : captions)
        EXPECT_EQ(n.Caption(QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    // Part of it: the remaining lines split by the same rule.
    n.AmountEdited(1, u"0"_s, u"0"_s);
    EXPECT_EQ(n.Caption(u"lblCNExcl"_s), u"343.48"_s);
    EXPECT_EQ(n.Caption(u"lblAdjustedExcl"_s), u"86.96"_s);
    EXPECT_EQ(n.Caption(u"lblAdjustedTax"_s), u"13.04"_s);
    // Puts the whole credit back. On this point-of-sale line the quantity of 4 at 25.00 is what
    // makes the 100.
    n.AmountEdited(1, u"100"_s, u"4"_s);
    const std::int32_t id = n.SaveCreditNote(u"-1"_s, QDate(2024, 5, 18));
    EXPECT_EQ(text(u"SELECT TaxAmount FROM TransactionHeader WHERE ID = "_s + SqlNumber(id)), u"-64.56"_s);
}

TEST_F(WorkOrderCreditNoteTest, NoInvoiceOrAnInvoiceNotFound)
{
    WorkOrderCreditNote none;
    // The result tells only whether an invoice id was given: false without one, but true for id
    // 999, which does not exist. A caller cannot take true to mean that lines were loaded.
    EXPECT_FALSE(none.LoadInvoice());
    WorkOrderCreditNote missing;
    missing.TransID = 999;
    EXPECT_TRUE(missing.LoadInvoice());
    missing.LoadPreviousCreditNotes();
    missing.CalculateCreditTotals();
    EXPECT_TRUE(missing.CreditLines.empty());
    EXPECT_EQ(missing.InvoiceNumber, QString());
    EXPECT_EQ(missing.Caption(u"lblInvoiceIncl"_s), u"0.00"_s);
    // With no invoice found, recalculating gives zero amounts but leaves the refund heading empty.
    EXPECT_EQ(missing.Caption(u"lblRefundH"_s), QString());
}

TEST_F(WorkOrderCreditNoteTest, RowEditsFollowTheirRules)
{
    // LAB 300.00 (earlier credit 100.00 leaves 200.00), OIL 4 at 25.00, FEE fully credited before,
    // and OIL invoiced with quantity 0.
    const std::int32_t invoice = document(0, {{"LAB", 1, 300}, {"OIL", 4, 100}, {"FEE", 1, 10, 0, 0}, {"OIL", 0, 40}});
    document(7, {{"LAB", -1, -100}, {"FEE", -1, -10, 0, 0}}, invoice, u"CN000001"_s);
    // One edit and what the row must show after it. The amount and quantity are the texts in the
    // boxes at the time of the edit, and the shown values are what the boxes hold next.
    struct Case {
        const char* name;
        int nbr;
        bool quantity;   // the quantity box was edited, else the amount box
        const char* amount;
        const char* qty;
        const char* shownAmount;
        const char* shownQty;
        const char* newTotal;
        bool ticked;
    };
    // Text that needs no correction comes back as typed (120.5), while a corrected value comes
    // back with two decimals (200.00). A point-of-sale line is priced by quantity at 25.00, so a
    // typed 80 with quantity 1 becomes 25.00, and 6 pieces are cut to the 4 invoiced. On the OIL
    // line with quantity 0 a price by quantity would give nothing, so there the typed 15 stands
    // and leaves 40 - 15 = 25.00.
    const Case cases[] = {
        {"500 typed where 200.00 of 300.00 is left", 0, false, "500", "1", "200.00", "1", "0.00", true},
        {"part of what is left", 0, false, "120.5", "1", "120.5", "1", "79.50", true},
        {"a quantity on a line that is not a POS item", 0, true, "120", "7", "120", "7", "80.00", true},
        {"an amount typed on a POS line follows its quantity", 1, false, "80", "1", "25.00", "1", "75.00", true},
        {"POS quantity 2", 1, true, "0.00", "2", "50.00", "2", "50.00", true},
        {"POS quantity 6 is capped", 1, true, "0.00", "6", "100.00", "4.00", "0.00", true},
        {"zero credit unticks", 0, false, "0", "1", "0", "1", "200.00", false},
        {"nothing left to credit", 2, false, "5", "1", "0.00", "1", "0.00", false},
        {"POS line invoiced with quantity 0 takes the amount", 3, false, "15", "0", "15", "0", "25.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens the invoice anew, so an edit does not carry over into the next case.
        WorkOrderCreditNote n = opened(invoice);
        const QString amount = QString::fromLatin1(c.amount), qty = QString::fromLatin1(c.qty);
        const CreditRowEdit e = c.quantity ? n.QuantityEdited(c.nbr, amount, qty) : n.AmountEdited(c.nbr, amount, qty);
        EXPECT_EQ(e.amount, QString::fromLatin1(c.shownAmount));
        EXPECT_EQ(e.quantity, QString::fromLatin1(c.shownQty));
        EXPECT_EQ(e.newTotal, QString::fromLatin1(c.newTotal));
        EXPECT_EQ(e.ticked, c.ticked);
        const CreditLine& line = n.CreditLines[static_cast<std::size_t>(c.nbr)];
        EXPECT_EQ(line.Allocate, c.ticked);
        // FEE was credited in full before, so the 5 typed is refused: the box shows 0.00, the row
        // stays unticked and the total does not move.
        if (c.nbr == 2) {
            EXPECT_EQ(line.Allocation, Currency());   // the entry keeps what it had
            EXPECT_EQ(n.Caption(u"lblCNIncl"_s), u"0.00"_s);
        } else {
            // What is stored matches what the row shows, rounded to cents, and being the only
            // credit it is also the whole credit note total.
            EXPECT_EQ(line.Allocation, Variant(e.amount).toCurrency().roundedAwayFromZero(2));
            EXPECT_EQ(n.Caption(u"lblCNIncl"_s), vbFormat(Variant(line.Allocation), u"0.00"_s));
        }
        if (c.quantity) {
            EXPECT_EQ(line.AllocationQty, Variant(e.quantity).toCurrency());
        }
    }

    // A tick neither credits nor takes a credit away, and leaves the totals alone.
    WorkOrderCreditNote n = opened(invoice);
    // Nothing is credited on the row yet, so the tick does not hold.
    EXPECT_FALSE(n.TickClicked(0, true, u"0.00"_s, u"300.00"_s).ticked);
    n.AmountEdited(0, u"50"_s, u"1"_s);
    // The new total passed in, 250.00, is out of date and is ignored: 200 left minus the 50
    // credited gives 150.00. Over the invoice that is 450 - 110 credited before - 50 = 290.00.
    const CreditRowEdit t = n.TickClicked(0, true, u"50"_s, u"250.00"_s);
    EXPECT_TRUE(t.ticked);
    EXPECT_EQ(t.newTotal, u"150.00"_s);
    EXPECT_EQ(n.CreditLines[0].NewTotal, cur(150));
    EXPECT_EQ(n.Caption(u"lblAdjustedIncl"_s), u"290.00"_s);
}

TEST_F(WorkOrderCreditNoteTest, ACreditTakesAtMostWhatEarlierCreditNotesLeftOfTheLine)
{
    // LAB 300.00 of which 250.00 was credited, OIL 4 at 25.00 of which 2 were credited.
    const std::int32_t invoice = document(0, {{"LAB", 1, 300}, {"OIL", 4, 100}});
    document(7, {{"LAB", -1, -250}, {"OIL", -2, -50}}, invoice, u"CN000001"_s);
    struct Case {
        const char* name;
        int nbr;
        bool quantity;
        const char* amount;
        const char* qty;
        const char* shownAmount;
        const char* shownQty;
        const char* newTotal;
    };
    // The cap is what is left of the line, 50.00, not its invoiced 300.00. A capped quantity edit
    // rewrites both boxes, so its quantity returns as 1.00, while an amount edit leaves the
    // quantity text alone. For OIL the price stays 25.00 a piece and 2 pieces are left, so asking
    // for 3 gives 2.00 and 50.00.
    const Case cases[] = {
        {"the line's whole 300.00 typed", 0, false, "300", "1", "50.00", "1", "0.00"},
        {"within what is left", 0, false, "40", "1", "40", "1", "10.00"},
        {"the line's whole 300.00 with its quantity", 0, true, "300", "1", "50.00", "1.00", "0.00"},
        {"POS quantity 3 of the 2 left", 1, true, "0.00", "3", "50.00", "2.00", "0.00"},
        {"POS quantity 2 of the 2 left", 1, true, "0.00", "2", "50.00", "2", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkOrderCreditNote n = opened(invoice);
        const QString amount = QString::fromLatin1(c.amount), qty = QString::fromLatin1(c.qty);
        const CreditRowEdit e = c.quantity ? n.QuantityEdited(c.nbr, amount, qty) : n.AmountEdited(c.nbr, amount, qty);
        EXPECT_EQ(e.amount, QString::fromLatin1(c.shownAmount));
        EXPECT_EQ(e.quantity, QString::fromLatin1(c.shownQty));
        EXPECT_EQ(e.newTotal, QString::fromLatin1(c.newTotal));
        EXPECT_EQ(n.CreditLines[static_cast<std::size_t>(c.nbr)].Allocation,
                  Variant(e.amount).toCurrency().roundedAwayFromZero(2));
    }

    // Saved, the credit note brings the line to 300.00 credited in all, and no further.
    WorkOrderCreditNote n = opened(invoice);
    n.AmountEdited(0, u"300"_s, u"1"_s);
    n.SaveCreditNote(u"-1"_s, QDate(2024, 5, 18));
    // The earlier credit note was stored directly and did not raise this amount, so it holds just
    // the 50 saved here. Opened again, the line has 300 - 250 - 50 = 0 left.
    EXPECT_EQ(text(u"SELECT CreditNoteAmount FROM TransactionHeader WHERE ID = "_s + SqlNumber(invoice)), u"50"_s);
    EXPECT_EQ(opened(invoice).CreditLines[0].LineInclBalance, Currency());
}

TEST_F(WorkOrderCreditNoteTest, TheSaveRefusesACreditPastWhatTheStoredCreditNotesLeft)
{
    const std::int32_t invoice = document(0, {{"LAB", 1, 300}, {"OIL", 4, 100}});
    document(7, {{"LAB", -1, -250}}, invoice, u"CN000001"_s);
    WorkOrderCreditNote n = opened(invoice);
    n.AmountEdited(1, u"25"_s, u"1"_s);
    // An amount the boxes never let through: the save reads the stored credit notes itself.
    n.CreditLines[0].Allocation = cur(300);
    const int headers = count(u"SELECT COUNT(*) FROM TransactionHeader"_s);
    // The message has to name the charge, the amount asked for and what is left, so the exception
    // is caught and read and not merely expected.
    try {
        n.SaveCreditNote(u"-1"_s, QDate(2024, 5, 18));
        ADD_FAILURE() << "the credit note was saved";
    } catch (const CreditNoteExceedsBalance& e) {
        EXPECT_TRUE(e.message().contains(u"The credit of 300.00 on LAB is more than is left to credit on this "
                                         u"invoice (50.00)"_s))
            << e.message().toStdString();
    }
    // A refused save leaves no trace, not even for the OIL line, which was within its limit: no
    // document, no number used up, no change to the balance.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), headers);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s).trimmed(), u"CN000010"_s);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'W1'"_s), u"0"_s);

    // Within what is left it is saved.
    n.CreditLines[0].Allocation = cur(50);
    EXPECT_GT(n.SaveCreditNote(u"-1"_s, QDate(2024, 5, 18)), 0);
    EXPECT_EQ(text(u"SELECT CreditNoteAmount FROM TransactionHeader WHERE ID = "_s + SqlNumber(invoice)), u"75"_s);
}

TEST_F(WorkOrderCreditNoteTest, RefundCaptionsByAmountDueAndCustomer)
{
    // 300.00 invoiced; received 300.00 gives 0 due, received 450.00 gives -150 once nothing is credited.
    const std::int32_t invoice = document(0, {{"LAB", 1, 300}});
    // The amount due is the invoice less what was received and credited: 300 - 450 = -150 and 300
    // - 100 = 200. Below zero the heading speaks of a refund, or of a credit for an account
    // customer. At zero or above a cash customer sees Payment Due, and an account customer with
    // nothing due sees Account Customer.
    struct Case {
        double received;
        bool account;
        const char* caption;
        const char* refund;
    };
    const Case cases[] = {
        {300, false, "Payment Due", "0.00"},      {300, true, "Account Customer", "0.00"},
        {450, false, "Cash Refund Due", "-150.00"}, {450, true, "Credit To Account", "-150.00"},
        {100, false, "Payment Due", "200.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Both columns are reset for each case, because the cases share one stored invoice.
        ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = "_s + SqlNumber(c.received) +
                          u", CreditNoteAmount = 0 WHERE ID = "_s + SqlNumber(invoice));
        WorkOrderCreditNote n = opened(invoice, c.account);
        EXPECT_EQ(n.Caption(u"lblRefundH"_s), QString::fromLatin1(c.caption));
        EXPECT_EQ(n.Caption(u"lblRefund"_s), QString::fromLatin1(c.refund));
    }
    // A credit of 100.00 with 50.00 credited before: 150.00 credited in all.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = 0, CreditNoteAmount = 50 WHERE ID = "_s +
                      SqlNumber(invoice));
    WorkOrderCreditNote n = opened(invoice);
    // The 50 already on the invoice and the 100 entered now add up to 150, so 300 - 0 - 150 = 150
    // is still due.
    n.AmountEdited(0, u"100"_s, u"1"_s);
    EXPECT_EQ(n.Caption(u"lblCreditNote"_s), u"150.00"_s);
    EXPECT_EQ(n.TotalCredited, cur(150));
    EXPECT_EQ(n.AmountDue, cur(150));
}

TEST(WorkOrderCreditNoteShift, ByCustomerAndBranch)
{
    struct Case {
        bool account, cashier, invoiceUser;
        const char* shift;
    };
    // Without a cashier the answer is "-1", which SaveCreditNote turns into the user's open shift.
    // With one, a cash customer gets the cashier's shift CS whoever made the invoice, and an
    // account customer gets IU only when the invoice user flag is set.
    const Case cases[] = {
        {true, true, true, "IU"},  {true, true, false, "CS"},  {true, false, false, "-1"},
        {false, true, true, "CS"}, {false, false, true, "-1"}, {false, false, false, "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreditNoteShift(c.account, c.cashier, c.invoiceUser, u"CS"_s, u"IU"_s), QString::fromLatin1(c.shift))
            << c.account << c.cashier << c.invoiceUser;
}

TEST_F(WorkOrderCreditNoteTest, SavedCreditNoteAndItsEffects)
{
    const std::int32_t invoice =
        document(0, {{"LAB", 1, 115}, {"OIL", 4, 100}, {"LAB", 1, 230}, {"FEE", 1, 10, 0, 0}, {"OIL", 2, 50}, {"LAB", 1, 46}});
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = 20, Outstanding = 531, CreditNoteAmount = 0 "
                      u"WHERE ID = "_s + SqlNumber(invoice));
    WorkOrderCreditNote n = opened(invoice);
    // Index 2 is the second LAB line, of which half the 230.00 is credited.
    n.AmountEdited(2, u"115"_s, u"1"_s);
    n.QuantityEdited(5 - 1, u"0.00"_s, u"1"_s);   // OIL 1 of 2: 25.00
    // Another workstation's write to the credited amount is kept: the raise is relative.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET CreditNoteAmount = 5 WHERE ID = "_s + SqlNumber(invoice));
    const std::int32_t id = n.SaveCreditNote(u"-1"_s, QDate(2024, 5, 18));
    ASSERT_GT(id, 0);
    const QString where = u" FROM TransactionHeader WHERE ID = "_s + SqlNumber(id);
    // Price1 is -(115 + 25) = -140, and the tax is 15.00 + 3.26 = 18.26, also negative.
    // Outstanding alone is positive. Table, job, order number and store WS2 come from the invoice,
    // and shift "-1" has become the user's open SFT00003.
    const std::pair<const char*, const char*> header[] = {
        {"TransactionType", "7"}, {"PaymentType", "1"}, {"Price1", "-140"}, {"AccountAmount", "-140"},
        {"Outstanding", "140"},   {"ReceivedTotal", "0"}, {"DocumentNum", "CN000010"}, {"InvoiceNum", "CN000010"},
        {"TableNum", "40"},       {"BarSaleNum", "2"}, {"OrderNumber", "PO-9"}, {"CustCode", "W1"},
        {"ShiftNumber", "SFT00003"}, {"MultiStoreCode", "WS2"}, {"BranchID", "3"},
        {"TaxAmount", "-18.26"},
    };
    for (const auto& [column, value] : header)
        EXPECT_EQ(text(u"SELECT "_s + QString::fromLatin1(column) + where), QString::fromLatin1(value)) << column;
    EXPECT_EQ(text(u"SELECT LinkTrans"_s + where), QString::number(invoice));
    // The payment date is the one handed to the save, not the pinned clock's 20 May.
    EXPECT_EQ(text(u"SELECT PaymentDate"_s + where), Variant(DateTime::fromDate(QDate(2024, 5, 18))).toString());
    // Lines in index order, only those credited.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Rate, Qty, CNQty, InclAmount FROM TransactionLines WHERE TransId = "_s + SqlNumber(id) + u" ORDER BY Id"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    // Six lines were invoiced but only two credited; lines with no allocation are not written.
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->value(u"Rate"_s).toString(), u"LAB"_s);
    EXPECT_EQ(rs->value(u"Qty"_s).toString(), u"-1"_s);
    EXPECT_EQ(rs->value(u"InclAmount"_s).toString(), u"-115"_s);
    rs->moveNext();
    EXPECT_EQ(rs->value(u"Rate"_s).toString(), u"OIL"_s);
    EXPECT_EQ(rs->value(u"CNQty"_s).toString(), u"-1"_s);
    EXPECT_EQ(rs->value(u"InclAmount"_s).toString(), u"-25"_s);
    rs->close();
    EXPECT_EQ(text(u"SELECT CreditNoteAmount FROM TransactionHeader WHERE ID = "_s + SqlNumber(invoice)), u"145"_s);
    // Crediting raises CreditNoteAmount only; the money received on the invoice stays at 20.
    EXPECT_EQ(text(u"SELECT ReceivedTotal FROM TransactionHeader WHERE ID = "_s + SqlNumber(invoice)), u"20"_s);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'W1'"_s), u"-140"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s).trimmed(), u"CN000011"_s);
    // The copy in memory moves on together with the stored number, so the next save gets CN000011.
    EXPECT_EQ(Parameters()->NextCNNum().trimmed(), u"CN000011"_s);

    // The next one, on a given shift, of an invoice whose number finds no store: the user's store.
    const std::int32_t other = document(0, {{"LAB", 1, 115}}, 0, u"NAS00008"_s);
    // With its store blanked the invoice has none to pass on, so the credit note falls back to the
    // user's MAIN.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET MultiStoreCode = '' WHERE ID = "_s + SqlNumber(other));
    WorkOrderCreditNote m = opened(other);
    m.AmountEdited(0, u"15"_s, u"1"_s);
    const std::int32_t second = m.SaveCreditNote(u"SFT00099"_s, QDate(2024, 5, 18));
    EXPECT_EQ(text(u"SELECT DocumentNum FROM TransactionHeader WHERE ID = "_s + SqlNumber(second)), u"CN000011"_s);
    // A shift other than "-1" is written as given.
    EXPECT_EQ(text(u"SELECT ShiftNumber FROM TransactionHeader WHERE ID = "_s + SqlNumber(second)), u"SFT00099"_s);
    EXPECT_EQ(text(u"SELECT MultiStoreCode FROM TransactionHeader WHERE ID = "_s + SqlNumber(second)), u"MAIN"_s);
}

TEST_F(WorkOrderCreditNoteTest, AVanishedChargeKeepsItsCodeAndTax)
{
    const std::int32_t invoice = document(0, {{"LAB", 1, 115}, {"FEE", 1, 10, 0, 0}});
    WorkOrderCreditNote n = opened(invoice);
    // The charges disappear after opening, so the save has only what the loaded lines hold to go
    // by.
    ExecuteCompanySql(u"DELETE FROM Rates WHERE Code IN ('LAB', 'FEE')"_s);
    n.AllocateAll();
    const std::int32_t id = n.SaveCreditNote(u"-1"_s, QDate(2024, 5, 18));
    // Both lines are credited, 115 + 10 = 125. The tax is 15 from LAB and nothing from FEE, as on
    // the invoice.
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE ID = "_s + SqlNumber(id)), u"-125"_s);
    EXPECT_EQ(text(u"SELECT TaxAmount FROM TransactionHeader WHERE ID = "_s + SqlNumber(id)), u"-15"_s);
    EXPECT_EQ(text(u"SELECT Rate FROM TransactionLines WHERE TransId = "_s + SqlNumber(id) + u" ORDER BY Id"_s), u"LAB"_s);

    // Opened again with the charges gone, the invoice still loads with its codes and tax.
    WorkOrderCreditNote again = opened(invoice);
    ASSERT_EQ(again.LineCount, 2);
    EXPECT_EQ(again.CreditLines[0].RateCode, u"LAB"_s);
    // The earlier credit still finds its line by code although the charge is gone: 115 - 115 = 0.
    EXPECT_EQ(again.CreditLines[0].LineInclBalance, Currency());
    EXPECT_EQ(again.Caption(u"lblInvoiceTax"_s), u"15.00"_s);
}

TEST_F(WorkOrderCreditNoteTest, ACreditNoteSavedElsewhereOrAFailureWritesNothing)
{
    const std::int32_t invoice = document(0, {{"LAB", 1, 115}, {"OIL", 4, 100}});
    // An earlier credit note known when the window opened does not refuse the save.
    document(7, {{"OIL", -1, -25}}, invoice, u"CN000001"_s);
    WorkOrderCreditNote n = opened(invoice);
    n.AmountEdited(0, u"115"_s, u"1"_s);
    // Counted before the other workstation writes, as the base for both checks below.
    const int headers = count(u"SELECT COUNT(*) FROM TransactionHeader"_s);

    // Another workstation's credit note, written through a connection of its own.
    {
        // The inner block ends this connection's lifetime before the save, so it holds nothing
        // open on the database by then.
        const db::ConnectionPtr other = db::openFileDatabase(CompanyConnection()->path(), test::companyDatabasePassword());
        other->execute(u"INSERT INTO TransactionHeader (TransactionType, LinkTrans, InvoiceNum) VALUES (7, "_s +
                       SqlNumber(invoice) + u", 'CN000099')"_s);
    }
    // The credit note that appeared since opening is reason enough to refuse, though it has no
    // lines and so takes nothing off the balance. The one extra header below is that other credit
    // note.
    EXPECT_THROW(n.SaveCreditNote(u"-1"_s, QDate(2024, 5, 18)), CreditNoteAlreadyGenerated);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), headers + 1);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s).trimmed(), u"CN000010"_s);
    // Removing the other credit note lets the same object get past that check, so the next failure
    // comes from the trigger.
    ExecuteCompanySql(u"DELETE FROM TransactionHeader WHERE InvoiceNum = 'CN000099'"_s);

    // A failure at the last write rolls the number, the invoice and the balance back.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON TransactionLines "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_THROW(n.SaveCreditNote(u"-1"_s, QDate(2024, 5, 18)), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), headers);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s).trimmed(), u"CN000010"_s);
    // The number in memory must go back as well; left at CN000011, it would no longer match the
    // stored one.
    EXPECT_EQ(Parameters()->NextCNNum().trimmed(), u"CN000010"_s);
    EXPECT_EQ(text(u"SELECT CreditNoteAmount FROM TransactionHeader WHERE ID = "_s + SqlNumber(invoice)), u"0"_s);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'W1'"_s), u"0"_s);
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    // The failed attempts left the object usable: with the trigger gone the same credit saves, and
    // CreditNoteAmount goes from 0 to 115, counted once.
    EXPECT_GT(n.SaveCreditNote(u"-1"_s, QDate(2024, 5, 18)), 0);
    EXPECT_EQ(text(u"SELECT CreditNoteAmount FROM TransactionHeader WHERE ID = "_s + SqlNumber(invoice)), u"115"_s);
}

} // namespace
} // namespace qb
