/*
 * Exercises the account view of a contract: its rows, its total boxes and the balance that
 * FillAccountView returns. Each table case saves a contract, builds reservations from Line specs
 * through lineOf, fills a fresh view and compares rows, boxes and balance. Lines whose code starts
 * with ZGR also get a stored booking, and a deposit record if one is applied, because that amount
 * is read from the database and not from the reservation. Further tests cover an unsaved contract,
 * additional costs, a missing tax rate and the deposit query itself.
 */
#include "contracts/ContractAccountView.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// One line of the contract, as the view reads it. A container line stands on a saved booking of
// `customer` whose deposit may be applied.
struct Line {
    QString code;
    double price = 0;
    // Added to price before rounding: 10.0025 + 0.0025 = 10.005, shown as 10.01.
    double hours = 0;
    std::int16_t tax = 1;
    double duration = 1;
    std::int16_t qty = 1;
    // These amounts are set on the reservation itself; the expected results use them only on a
    // line whose code starts with capital ZGR.
    double deposit = 0, refund = 0, forfeit = 0, cnRefund = 0, receipts = 0;
    // Stored as a Deposits record instead of on the reservation; 0 stores no record.
    double applied = 0;
    // Matches the client that savedContract stores, so an applied deposit is listed unless a case
    // names another customer.
    QString customer = u"C1"_s;
};

struct Case {
    const char* name;
    std::vector<Line> lines;
    double cnAmount;
    QStringList rows;    // "Code|Description|Dur|Qty|Tax|Inclusive"
    double balance;
    // DEPOSIT PAID, INVOICE TOTAL, RECEIPT TOTAL, DEPOSIT REFUND, DEPOSIT FORFEIT, C N REFUND
    QStringList totals;
};

// Tells a box the fill never wrote from one it set to 0.00.
QString text(const std::optional<QString>& box) { return box.value_or(u"(kept)"_s); }

class ContractAccountViewTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Row descriptions come from these items, but the tax comes from the reservation: a DRILL
        // line with tax 0 shows 0.00 despite the TaxCode 1 stored here.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('DRILL', 'Drill', 1)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', 'Deposit Container', 0)"_s);
    }

    std::int32_t savedContract()
    {
        clsGroupReservation g;
        g.setNumber(0);
        g.setClientCode(u"C1"_s);
        g.Save();
        // Read after Save, since the object starts at 0 and a contract numbered 0 is shown as
        // unsaved.
        return g.Number();
    }

    std::shared_ptr<clsReservation> lineOf(const Line& spec)
    {
        auto r = std::make_shared<clsReservation>();
        // The comparison is case-sensitive, so a zgr00001 line gets no booking here, in step with
        // the view treating it as a hire line.
        if (spec.code.startsWith(u"ZGR"_s)) {
            // The cases of one test share a database, so every container needs a fresh number; a
            // reused one would pick up the deposit of an earlier case. The first is 501.
            const std::int32_t number = ++m_nextBooking;
            insertBooking(number, spec.code, u"P"_s, u"1 March 2024"_s, u"5 March 2024"_s);
            // insertBooking is given no customer, so the client is set afterwards; the view lists
            // an applied deposit only when it matches the contract's customer.
            ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = "_s + SqlString(spec.customer) +
                              u" WHERE BookingNumber = "_s + SqlNumber(number));
            if (spec.applied != 0)
                ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Applied, Amount) VALUES ("_s + SqlNumber(number) +
                                  u", True, "_s + SqlNumber(cur(spec.applied)) + u")"_s);
            // Ties the reservation to its stored booking and deposit, which are looked up by this
            // number.
            r->setBookingNumber(number);
        }
        r->setItemCode(spec.code);
        r->setItemPrice(cur(spec.price));
        r->setHourTotalAmount(cur(spec.hours));
        r->setTaxCode(spec.tax);
        r->setDurationCharged(cur(spec.duration));
        r->setQtyTotal(spec.qty);
        r->setDepositPaid(cur(spec.deposit));
        r->setRefundTotal(cur(spec.refund));
        r->setForfeitTotal(cur(spec.forfeit));
        r->setCNRefundAmount(cur(spec.cnRefund));
        r->setReceiptTotal(cur(spec.receipts));
        return r;
    }

    std::int32_t m_nextBooking = 500;
};

TEST_F(ContractAccountViewTest, ListsTheLinesAndMoneyAndReturnsTheBalanceDue)
{
    // Price is already the line's total: duration 3 and quantity 2 are shown, but the amount stays
    // 100.00.
    const Line drill{.code = u"DRILL"_s, .price = 100, .duration = 3, .qty = 2};
    // Tax is the part contained in the inclusive amount: at 15 %, 100 * 15 / 115 = 13.04.
    const QString drillRow = u"DRILL|Drill|3|2|13.04|100.00"_s;
    // Present in every case here, even at zero, after the lines and any credit note but before
    // Payments Made.
    const QString costsRow = u"-|Additional Costs|||0.00|0.00"_s;
    // Hire amounts are rounded before they are summed, so two lines of 10.005 give 20.02 and not
    // 20.01, while the credit note enters unrounded: 100 - 12.3456 = 87.6544, though its row shows
    // -12.35. With two ZGR lines the balance is 100 + 10 + 5 - 50 = 65; the deposit box shows the
    // last line's 25.00, not the sum of 35. Without a ZGR line that box is left unwritten.
    const std::vector<Case> cases = {
        {"a hire line at 15 % and one at 0 %",
         {drill, {.code = u"DRILL"_s, .price = 40, .tax = 0, .duration = 2.5}},
         0,
         {drillRow, u"DRILL|Drill|2.5|1|0.00|40.00"_s, costsRow},
         140,
         {u"(kept)"_s, u"140.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}},
        {"amounts enter the balance as shown, to the cent",
         {{.code = u"DRILL"_s, .price = 10.0025, .hours = 0.0025}, {.code = u"DRILL"_s, .price = 10.005}},
         0,
         {u"DRILL|Drill|1|1|1.31|10.01"_s, u"DRILL|Drill|1|1|1.31|10.01"_s, costsRow},
         20.02,
         {u"(kept)"_s, u"20.02"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}},
        {"the customer's applied deposit is shown and not counted",
         {drill, {.code = u"ZGR00001"_s, .deposit = 250, .applied = 50}},
         0,
         {drillRow, u"-|Deposit Applied|||0.00|-50.00"_s, costsRow},
         100,
         {u"250.00"_s, u"100.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}},
        {"another customer's applied deposit is not listed",
         {drill, {.code = u"ZGR00001"_s, .deposit = 250, .applied = 50, .customer = u"C2"_s}},
         0,
         {drillRow, costsRow},
         100,
         {u"250.00"_s, u"100.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}},
        {"refunds and forfeits count, a credit-note refund stays out of the balance",
         {drill, {.code = u"ZGR00001"_s, .refund = 20, .forfeit = 7.5, .cnRefund = 30}},
         0,
         {drillRow, u"-|Deposit Refund|||0.00|20.00"_s, u"-|Deposit Forfeit|||0.00|7.50"_s,
          u"-|Credit Note Refund|||0.00|30.00"_s, costsRow},
         127.5,
         {u"0.00"_s, u"100.00"_s, u"0.00"_s, u"20.00"_s, u"7.50"_s, u"30.00"_s}},
        {"the credit note counts as stored",
         {drill},
         -12.3456,
         {drillRow, u"-|Credit Note|||0.00|-12.35"_s, costsRow},
         87.6544,
         {u"(kept)"_s, u"100.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}},
        {"receipts are taken off as payments made",
         {drill, {.code = u"ZGR00001"_s, .receipts = 40}},
         0,
         {drillRow, costsRow, u"-|Payments Made|||0|-40.00"_s},
         60,
         {u"0.00"_s, u"100.00"_s, u"40.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}},
        {"receipts of -5.00 add no row and leave the balance",
         {drill, {.code = u"ZGR00001"_s, .receipts = -5}},
         0,
         {drillRow, costsRow},
         100,
         {u"0.00"_s, u"100.00"_s, u"-5.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}},
        {"two ZGR lines both count, in order, their receipts added",
         {{.code = u"ZGR00001"_s, .deposit = 10, .refund = 10, .receipts = 20}, drill,
          {.code = u"ZGR00001"_s, .deposit = 25, .forfeit = 5, .receipts = 30}},
         0,
         {u"-|Deposit Refund|||0.00|10.00"_s, drillRow, u"-|Deposit Forfeit|||0.00|5.00"_s, costsRow,
          u"-|Payments Made|||0|-50.00"_s},
         65,
         {u"25.00"_s, u"100.00"_s, u"50.00"_s, u"10.00"_s, u"5.00"_s, u"0.00"_s}},
        {"a zgr line in small letters is a hire line",
         {{.code = u"zgr00001"_s, .price = 11.5, .tax = 1, .receipts = 40}},
         0,
         {u"zgr00001|Deposit Container|1|1|1.50|11.50"_s, costsRow},
         11.5,
         {u"(kept)"_s, u"11.50"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsGroupReservation g;
        // g receives only the number of a contract saved through another object; the client code
        // C1 was stored there.
        g.setNumber(savedContract());
        g.setCNAmount(cur(c.cnAmount));
        // The order of adding is the order of the rows, which the case with two ZGR lines relies
        // on.
        for (const Line& l : c.lines)
            g.Reservations().Add(lineOf(l));
        // A fresh view per case leaves the boxes empty, so an unwritten one reads as (kept).
        AccountView view;
        EXPECT_EQ(FillAccountView(g, view), cur(c.balance));
        QStringList rows;
        for (const AccountViewRow& r : view.Rows)
            rows << QStringList{r.Code, r.Description, r.Dur, r.Qty, r.Tax, r.Inclusive}.join(u'|');
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ((QStringList{text(view.DepositAmount), text(view.InvoiceTotal), text(view.ReceiptTotal),
                               text(view.DepositRefund), text(view.DepositForfeit), text(view.CNRefund)}),
                  c.totals);
    }
}

// With number 0 the fill clears old rows and ignores the reservation that was added. Four boxes
// become 0.00, while the two filled beforehand with 9.00 and 8.00 must survive.
TEST_F(ContractAccountViewTest, AnUnsavedContractShowsZerosAndKeepsDepositPaidAndCreditNoteRefund)
{
    clsGroupReservation g;
    g.setNumber(0);
    g.Reservations().Add(lineOf({.code = u"DRILL"_s, .price = 100}));
    AccountView view;
    view.Rows.push_back({});
    view.DepositAmount = u"9.00"_s;
    view.CNRefund = u"8.00"_s;
    EXPECT_EQ(FillAccountView(g, view), Currency());
    EXPECT_TRUE(view.Rows.empty());
    EXPECT_EQ(view.InvoiceTotal, u"0.00"_s);
    EXPECT_EQ(view.ReceiptTotal, u"0.00"_s);
    EXPECT_EQ(view.DepositRefund, u"0.00"_s);
    EXPECT_EQ(view.DepositForfeit, u"0.00"_s);
    EXPECT_EQ(view.DepositAmount, u"9.00"_s);
    EXPECT_EQ(view.CNRefund, u"8.00"_s);
}

// With no reservations the costs row stands alone. Its amount of 10.005 is rounded to 10.01 first,
// and that rounded figure goes into both balance and invoice total.
TEST_F(ContractAccountViewTest, ContractCostsEnterTheBalanceAsShown)
{
    clsGroupReservation g;
    g.setNumber(savedContract());
    g.AddCosts().Add(u"R1"_s, Currency::fromInt(1), cur(10.005), QString());
    AccountView view;
    const Currency balance = FillAccountView(g, view);
    // Asserted rather than expected, because the next check indexes the first row.
    ASSERT_EQ(view.Rows.size(), 1u);
    EXPECT_EQ(view.Rows[0].Inclusive, u"10.01"_s);
    EXPECT_EQ(balance, cur(10.01));
    EXPECT_EQ(view.InvoiceTotal, u"10.01"_s);
}

TEST_F(ContractAccountViewTest, ATaxCodeWithoutARateStopsTheFillAndKeepsTheTotals)
{
    // Removes the rate that only the second line uses, so the fill gets through the first line
    // before it throws.
    TaxTypes()[3].TaxPercentage.clear();
    clsGroupReservation g;
    g.setNumber(savedContract());
    g.Reservations().Add(lineOf({.code = u"DRILL"_s, .price = 100}));
    g.Reservations().Add(lineOf({.code = u"DRILL"_s, .price = 5, .tax = 3}));
    AccountView view;
    view.InvoiceTotal = u"1.00"_s;
    EXPECT_THROW(FillAccountView(g, view), Error);
    // Rows are added as the lines are read and stay after the error, while the invoice total is
    // not yet touched, so its old text remains.
    EXPECT_EQ(view.Rows.size(), 1u);
    EXPECT_EQ(view.InvoiceTotal, u"1.00"_s);
}

TEST_F(ContractAccountViewTest, TheAppliedDepositIsReadAsAnExactAmount)
{
    insertBooking(900, u"ZGR00001"_s, u"P"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Applied, Amount) VALUES (900, True, 1234567.89)"_s);
    // Neither applied nor backed by a booking inserted here; the lookup must answer zero instead
    // of failing.
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Applied, Amount) VALUES (901, False, 5)"_s);
    // Nine significant digits show a loss of precision: a single-precision float would turn this
    // into 1234567.875.
    EXPECT_EQ(GetAppliedDepositAmount(900, u"C1"_s), cur(1234567.89));
    EXPECT_EQ(GetAppliedDepositAmount(900, u"C2"_s), Currency());
    EXPECT_EQ(GetAppliedDepositAmount(901, u"C1"_s), Currency());
}

} // namespace
} // namespace qb
