/*
 * Checks the rules for a hire line's deposit: the status it gives the line, the refund and forfeit
 * boxes, the amounts and steps that are refused, the journal texts and the decisions behind the
 * refund button. These rules are called as plain functions on hand-made facts, mostly from tables
 * whose row name is added to a failure. The last part writes a forfeit invoice to the company
 * database, where invoice, history and the next number must be saved together or not at all.
 */
#include "contracts/HireLineDeposit.h"

#include "bookings/BookingFixture.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// One set of facts with two expected answers, because a line of its own and a contract line follow
// different rules. The same stored status goes into both functions.
struct Case {
    const char* name;
    // The status the line has before the rule runs; several rows expect it back unchanged.
    const char* stored;
    HireLineDepositFacts facts;
    const char* booking;    // a line of its own
    const char* contract;   // a contract line
};

// Sets the four facts most rows need. Due amount, invoice, lock and cancel flags keep their
// defaults until a test sets them.
HireLineDepositFacts facts(bool raised, bool applied, bool refunded, double paid)
{
    HireLineDepositFacts f;
    f.raised = raised;
    f.applied = applied;
    f.refunded = refunded;
    f.paid = cur(paid);
    return f;
}

TEST(HireLineDeposit, StatusFromTheDepositBothRuleSets)
{
    HireLineDepositFacts refundCancel = facts(true, false, true, 100);
    // This flag decides the answer: with it both rules return C, while the same refunded deposit
    // without it leaves the stored L.
    refundCancel.refundAndCancel = true;
    HireLineDepositFacts appliedInvoicedPaid = facts(true, true, false, 100);
    appliedInvoicedPaid.invoiced = true;
    // Copied from the paid case so that the due amount is the sole difference. One cent moves the
    // booking answer from R to A; the contract answer is L both times.
    HireLineDepositFacts appliedInvoicedDue = appliedInvoicedPaid;
    appliedInvoicedDue.amountDue = cur(0.01);
    HireLineDepositFacts lockedApplied = facts(true, true, false, 100);
    lockedApplied.contractLocked = true;
    // With nothing raised, the lock alone turns the contract answer from L to A, while the booking
    // answer stays L.
    HireLineDepositFacts lockedNone = facts(false, false, false, 0);
    lockedNone.contractLocked = true;
    // The two rules part most clearly where a deposit is raised but unpaid. A stored D stays D for
    // a booking and becomes P for a contract; a stored L becomes P for a booking and stays L for a
    // contract.
    const Case cases[] = {
        {"refunded and cancelled", "D", refundCancel, "C", "C"},
        {"refunded only", "L", facts(true, false, true, 100), "L", "L"},
        {"applied, invoiced, nothing due", "L", appliedInvoicedPaid, "R", "L"},
        {"applied, invoiced, a cent due", "L", appliedInvoicedDue, "A", "L"},
        {"applied, fully paid shown", "R", facts(true, true, false, 100), "A", "R"},
        {"applied, confirmed", "D", facts(true, true, false, 100), "L", "L"},
        {"applied on a locked contract", "L", lockedApplied, "L", "A"},
        {"raised and paid, confirmed", "D", facts(true, false, false, 100), "D", "D"},
        {"raised and paid, on rent", "L", facts(true, false, false, 100), "D", "L"},
        {"raised and paid, cancelled", "C", facts(true, false, false, 100), "D", "C"},
        {"raised, nothing paid, confirmed", "D", facts(true, false, false, 0), "D", "P"},
        {"raised, nothing paid, on rent", "L", facts(true, false, false, 0), "P", "L"},
        {"not raised", "L", facts(false, false, false, 0), "L", "L"},
        {"not raised, locked contract", "L", lockedNone, "L", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stored = QString::fromLatin1(c.stored);
        EXPECT_EQ(StatusByBookingDeposit(stored, c.facts), QString::fromLatin1(c.booking));
        EXPECT_EQ(StatusByContractDeposit(stored, c.facts), QString::fromLatin1(c.contract));
    }
}

// Changes one fact at a time. The stored A becomes R when the contract is fully paid, the line has
// an invoice number, and either the line is for the contract's customer or its charges do not go
// to the line itself.
TEST(HireLineDeposit, AFullyPaidContractMarksItsInvoicedLinesFullyPaid)
{
    HireLineDepositFacts f;
    f.contractFullyPaid = true;
    f.hasInvoiceNumber = true;
    f.contractCustomer = true;
    EXPECT_EQ(StatusByContractDeposit(u"A"_s, f), u"R"_s);
    f.contractCustomer = false;
    f.chargesToLine = true;
    EXPECT_EQ(StatusByContractDeposit(u"A"_s, f), u"A"_s);
    f.chargesToLine = false;
    EXPECT_EQ(StatusByContractDeposit(u"A"_s, f), u"R"_s);
    // Charges still do not go to the line, so the missing invoice number is what keeps A.
    f.hasInvoiceNumber = false;
    EXPECT_EQ(StatusByContractDeposit(u"A"_s, f), u"A"_s);
}

// ---- The refund boxes ----

TEST(HireLineDeposit, RefundBoxesKeepForfeitAndRefundAddingUpToThePayment)
{
    // The boxes are worked out while the table is being built, and the loop afterwards just
    // compares them.
    struct BoxCase {
        const char* name;
        DepositRefundBoxes got;
        double forfeit, refund, percentage;
    };
    const Currency paid = cur(100);
    // 10 % of 33.35 is 3.335, shown as 3.34, and the refund takes the rest, 30.01, so no cent is
    // lost. A typed forfeit is kept as typed: 33.333 stays, with the refund rounded to 66.67 and
    // the share to 33.33. Forfeiting 120 of 100 is not cut off but gives a refund of -20. A
    // partial refund of 90 forfeits nothing, so the other 10 is in neither box. With nothing paid
    // the percentage is 0 and no division takes place.
    const BoxCase cases[] = {
        {"the default 10 %", RefundBoxesFromPercentage(paid, cur(10)), 10, 90, 10},
        {"all of it forfeited", RefundBoxesFromPercentage(paid, cur(100)), 100, 0, 100},
        {"a share of an odd payment", RefundBoxesFromPercentage(cur(33.35), cur(10)), 3.34, 30.01, 10},
        {"forfeit typed", RefundBoxesFromForfeit(paid, cur(25)), 25, 75, 25},
        {"forfeit to a third of a cent", RefundBoxesFromForfeit(paid, cur(33.333)), 33.333, 66.67, 33.33},
        {"more forfeited than paid", RefundBoxesFromForfeit(paid, cur(120)), 120, -20, 120},
        {"refund typed", RefundBoxesFromRefund(paid, cur(60), false), 40, 60, 40},
        {"partial refund", RefundBoxesFromRefund(paid, cur(90), true), 0, 90, 0},
        {"nothing paid", RefundBoxesFromForfeit(Currency(), cur(5)), 5, -5, 0},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.forfeit, cur(c.forfeit));
        EXPECT_EQ(c.got.refund, cur(c.refund));
        EXPECT_EQ(c.got.percentage, cur(c.percentage));
    }
    // Two decimals are shown when they are needed, while a whole percentage has no decimal point.
    EXPECT_EQ(DepositPercentageText(cur(33.33)), u"33.33"_s);
    EXPECT_EQ(DepositPercentageText(cur(25)), u"25"_s);
}

// An empty string means the amount is accepted. The limits themselves are accepted too: a refund
// equal to the payment and a deposit equal to what was paid.
TEST(HireLineDeposit, BoxChecksWhenLeft)
{
    const QString tooLow = u"Amount raised cannot be less or equal to 0.00."_s;
    EXPECT_EQ(RefundAmountRefusal(cur(120), cur(100)), u"Refund amount cannot be greater than paid amount."_s);
    EXPECT_EQ(RefundAmountRefusal(Currency(), cur(100)), tooLow);
    EXPECT_EQ(RefundAmountRefusal(cur(100), cur(100)), QString());

    const QString belowPaid = u"Deposit amount cannot be less than paid amount."_s;
    EXPECT_EQ(DepositAmountRefusal(cur(30), cur(40), Currency(), Currency()), belowPaid);
    EXPECT_EQ(DepositAmountRefusal(cur(40), cur(40), Currency(), Currency()), QString());
    // With nothing paid, a zero deposit is not below the payment, so the rule against zero has to
    // refuse it by itself.
    EXPECT_EQ(DepositAmountRefusal(Currency(), Currency(), Currency(), Currency()), tooLow);
    // What went back or was forfeited no longer counts as paid.
    EXPECT_EQ(DepositAmountRefusal(cur(70), cur(100), cur(10), cur(20)), QString());
    // 100 paid less 10 and 20 leaves 70 as the lowest deposit: 70 passes above and 69.99 is
    // refused.
    EXPECT_EQ(DepositAmountRefusal(cur(69.99), cur(100), cur(10), cur(20)), belowPaid);
}

TEST(HireLineDeposit, JournalTexts)
{
    using Lines = std::vector<DepositJournalLine>;
    // Both sides carry what is left of the deposit, 100 - 20 - 10 = 70.
    EXPECT_EQ(DepositApplyJournal(cur(100), cur(20), cur(10), u"8400"_s, u"C1"_s),
              (Lines{{u"Dt - "_s, u"8400 (Deposits Control Account)"_s, u"70.00"_s},
                     {u"Cr - "_s, u"C1 (Customer Account)"_s, u"70.00"_s}}));
    // When nothing is left there are no lines at all, rather than two lines of 0.00.
    EXPECT_TRUE(DepositApplyJournal(cur(100), cur(100), Currency(), u"8400"_s, u"C1"_s).empty());

    // The debit is refund plus forfeit, 90 + 10 = 100, and the credits split it again, so both
    // sides stay equal. A part that is zero gets no line, as the next two checks show.
    EXPECT_EQ(DepositRefundJournal(cur(90), cur(10), u"8400"_s, u"8410"_s, u"C1"_s),
              (Lines{{u"Dt - "_s, u"8400 (Deposit Control Account)"_s, u"100.00"_s},
                     {u"Cr - "_s, u"8410 (Deposit Refund Due Account)"_s, u"90.00"_s},
                     {u"Cr - "_s, u"C1 (Customer Account)"_s, u"10.00"_s}}));
    EXPECT_EQ(DepositRefundJournal(cur(100), Currency(), u"8400"_s, u"8410"_s, u"C1"_s).size(), 2u);
    // All of it forfeited: the customer's account takes it, no refund line.
    EXPECT_EQ(DepositRefundJournal(Currency(), cur(100), u"8400"_s, u"8410"_s, u"C1"_s),
              (Lines{{u"Dt - "_s, u"8400 (Deposit Control Account)"_s, u"100.00"_s},
                     {u"Cr - "_s, u"C1 (Customer Account)"_s, u"100.00"_s}}));
}

// Covers two separate rules: whether a deposit may be raised at all, where an empty string means
// yes, and which controls a typed deposit amount brings up.
TEST(HireLineDeposit, RaiseRefusalsAndTheAmountRule)
{
    EXPECT_EQ(DepositRaiseRefusal(true, true, true, false),
              u"Contract already set to On Rent.\r\r Only Hire Item payments allowed."_s);
    EXPECT_EQ(DepositRaiseRefusal(true, false, false, false),
              u"Apply Tariff to Hire Item and/or Apply Cost to Hire Item must be checked\r\rbefore raising the "_s
              u"Deposit."_s);
    EXPECT_EQ(DepositRaiseRefusal(true, false, true, true), QString());
    // Differs from the second call in its first argument alone; with that one false there is no
    // refusal even though the others are unchanged.
    EXPECT_EQ(DepositRaiseRefusal(false, false, false, false), QString());

    // When decided is false the rule has no answer, and the other flags are false as well.
    struct OfferCase {
        const char* name;
        DepositAmountOffer got;
        bool decided, apply, hideApply, refund;
    };
    // The amount is compared with what was paid. 100 of 100 offers apply and refund; 40 of 100
    // hides apply but still allows a refund. A deposit of 30 with 40 paid, or a cleared one, is
    // decided with nothing offered. Without a shift, or before anything is paid, the rule leaves
    // the controls undecided.
    const OfferCase cases[] = {
        {"no shift", DepositAmountRule(cur(100), cur(100), cur(100), false, true), false, false, false, false},
        {"fully paid", DepositAmountRule(cur(100), cur(100), cur(100), true, true), true, true, false, true},
        {"part paid", DepositAmountRule(cur(100), cur(40), cur(40), true, false), true, false, true, true},
        {"nothing paid yet", DepositAmountRule(cur(100), Currency(), Currency(), true, false), false, false, false,
         false},
        {"below the payment", DepositAmountRule(cur(30), cur(40), cur(40), true, false), true, false, false, false},
        {"cleared", DepositAmountRule(Currency(), cur(40), cur(40), true, false), true, false, false, false},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.decided, c.decided);
        EXPECT_EQ(c.got.applyOffered, c.apply);
        EXPECT_EQ(c.got.hideApply, c.hideApply);
        EXPECT_EQ(c.got.refundControls, c.refund);
        // The status list is refilled exactly when the rule has decided.
        EXPECT_EQ(c.got.refillStatus, c.decided);
    }
}

// ---- The refund button ----

TEST(HireLineDeposit, RefundQuestionsAndRefusals)
{
    const QString cont = u"Continue Refund?"_s;
    const QString cancelToo = u"Cancel the Contract in addition to refunding the Deposit ?"_s;
    // A refund of 90 and a forfeit of 10 out of 100 paid; the other requests copy this one and
    // change what their row is about.
    DepositRefundRequest base;
    base.paid = cur(100);
    base.refund = cur(90);
    base.forfeit = cur(10);
    // The expected questions are compared in order, so a row also fails when a question is asked
    // needlessly or too early.
    struct RefundCase {
        const char* name;
        DepositRefundRequest request;
        QStringList yes;        // the questions answered Yes
        bool shiftOpen;
        QStringList asked;
        bool refund, cancel, partial, invoice;
        const char* refusal;
    };
    // A partial refund skips the question about cancelling and makes no invoice, although the
    // forfeit of 10 is still in the request.
    DepositRefundRequest partial = base;
    partial.partial = true;
    DepositRefundRequest owing = base;
    owing.currentDue = cur(-60);   // 40 owed once the 100 paid goes back
    // Owes the same 40, but this flag lets the contract be cancelled in spite of it.
    DepositRefundRequest owingAllowed = owing;
    owingAllowed.cancelReservation = true;
    DepositRefundRequest cancelled = owing;
    // A cancelled status stands in for a Yes to the second question, which is then not asked. The
    // outstanding amount still blocks it.
    cancelled.statusIsCancelled = true;
    DepositRefundRequest settled = base;
    settled.statusIsCancelled = true;
    // The other side of the limit: -100 plus the 100 going back leaves 0, so cancelling is
    // allowed.
    settled.currentDue = cur(-100);
    DepositRefundRequest xero = base;
    xero.xero = true;
    DepositRefundRequest noForfeit = base;
    noForfeit.forfeit = Currency();
    // The shift is checked after the first Yes, so its row has one question asked and nothing
    // done. A forfeit invoice needs a full refund with a forfeit above zero and no Xero. A refusal
    // over the amount owed stops the refund too, not just the cancelling.
    const RefundCase cases[] = {
        {"No to continue", base, {}, true, {cont}, false, false, false, false, ""},
        {"no shift", base, {cont}, false, {cont}, false, false, false, false,
         "No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."},
        {"partial", partial, {cont}, true, {cont}, true, false, true, false, ""},
        {"refund, keep the line", base, {cont}, true, {cont, cancelToo}, true, false, false, true, ""},
        {"no forfeit, no invoice", noForfeit, {cont}, true, {cont, cancelToo}, true, false, false, false, ""},
        {"Xero", xero, {cont}, true, {cont, cancelToo}, true, false, false, false, ""},
        {"cancel, nothing owed", settled, {cont}, true, {cont}, true, true, false, true, ""},
        {"cancel while owing", owing, {cont, cancelToo}, true, {cont, cancelToo}, false, false, false, false,
         "Outstanding amount of 40.00. must\r\rfirst be settled or reversed before Cancelling the Contract."},
        {"cancel while owing, allowed", owingAllowed, {cont, cancelToo}, true, {cont, cancelToo}, true, true, false,
         true, ""},
        {"cancelled status while owing", cancelled, {cont}, true, {cont}, false, false, false, false,
         "Outstanding amount of 40.00. must\r\rfirst be settled or reversed before Cancelling the Contract."},
    };
    for (const RefundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A question missing from the row's list counts as No.
        const DepositRefundOutcome out = DepositRefundRule(
            c.request, [&](const QString& q) { return c.yes.contains(q); }, [&] { return c.shiftOpen; });
        EXPECT_EQ(out.asked, c.asked);
        EXPECT_EQ(out.refund, c.refund);
        EXPECT_EQ(out.refundAndCancel, c.cancel);
        EXPECT_EQ(out.partial, c.partial);
        EXPECT_EQ(out.forfeitInvoice, c.invoice);
        EXPECT_EQ(out.refusal, QString::fromLatin1(c.refusal));
        // Cancelling is disabled whenever the refund goes ahead, with or without the contract
        // being cancelled.
        EXPECT_EQ(out.disableCancel, c.refund);
    }
}

// ---- The forfeit invoice ----

class ForfeitInvoiceTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        // Tax type 1 at 15 % is the code the FORFEIT rate below refers to, and the expected tax
        // rests on it.
        TaxTypes()[1] = {u"1"_s, u"Standard"_s, u"15"_s, u"1"_s};
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, ServiceChargeItem, Rate) VALUES "
                          u"('FORFEIT', 'Deposit forfeited', True, 1, False, 0)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'IN000007'"_s);
        // Comes last, once the Parameter row holds the invoice number the tests start from.
        Parameters()->Refresh();
    }
    // The clock was pinned outside this object, so it has to be released here or later tests would
    // go on with the fixed date.
    void TearDown() override { clock::unpin(); }
    static QString text(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString t = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return t;
    }
    // The amount of 150 includes tax. The store code is left empty on purpose of the default: the
    // written line is expected to carry 001.
    static DepositForfeitInvoice invoice()
    {
        return {.bookingNumber = 11, .custCode = u"C1"_s, .amount = cur(150), .shiftNumber = u"SFT00001"_s,
                .multiStoreCode = QString(), .forfeitItem = u"FORFEIT"_s};
    }
    // Counts the headers of the type a forfeit invoice is written with; 0 after a failure means
    // that no header was left behind.
    static QString documents() { return text(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 17"_s); }
};

TEST_F(ForfeitInvoiceTest, AForfeitOf150IsInvoicedUnderTheNextNumber)
{
    {
        // The inner block ends the transaction before the checks, so they read what was committed.
        db::TransactionGuard guard(CompanyConnection());
        EXPECT_EQ(WriteDepositForfeitInvoice(invoice()), u"IN000007"_s);
        guard.commit();
    }
    EXPECT_EQ(documents(), u"1"_s);
    EXPECT_EQ(text(u"SELECT PaymentType FROM TransactionHeader WHERE TransactionType = 17"_s), u"4"_s);
    EXPECT_EQ(text(u"SELECT DocumentNum FROM TransactionHeader WHERE TransactionType = 17"_s), u"IN000007"_s);
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 17"_s), u"150"_s);
    const QString tax = text(u"SELECT TaxAmount FROM TransactionHeader WHERE TransactionType = 17"_s);
    // The tax is taken out of the inclusive amount: 150 * 15 / 115 = 19.565, stored as 19.57.
    // Adding 15 % on top would give 22.50.
    EXPECT_EQ(tax, u"19.57"_s);
    EXPECT_EQ(text(u"SELECT MultiStoreCode FROM TransactionLines"_s), u"001"_s);
    // Uses the tax read from the header, so the history has to agree with the invoice itself.
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM History WHERE Inv_Id = 'IN000007' AND Inv_Total = 150 AND Tax_Total = "_s +
                   tax),
              u"1"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM InvoiceHistory WHERE DocumentNum = 'IN000007' AND Amount = 150 AND "
                   u"ResNum = 11 AND InvUpdate = False"_s),
              u"1"_s);
    // Issuing IN000007 moves the series on by one and keeps the prefix and the leading zeros.
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"IN000008"_s);
}

TEST_F(ForfeitInvoiceTest, AFailureWritesNothingAndKeepsTheNumber)
{
    // The trigger makes the database itself refuse the InvoiceHistory row, so the failure comes
    // from inside the write and not from a check before it.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER refuse BEFORE INSERT ON InvoiceHistory BEGIN SELECT RAISE(ABORT, 'injected failure'); END"_s);
    // The exception leaves the block before commit, and the guard's end then has to roll back
    // whatever was already written.
    EXPECT_THROW(
        {
            db::TransactionGuard guard(CompanyConnection());
            WriteDepositForfeitInvoice(invoice());
            guard.commit();
        },
        Error);
    EXPECT_EQ(documents(), u"0"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM History"_s), u"0"_s);
    // The number is unchanged, so the next invoice gets it and the series has no gap.
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"IN000007"_s);

    // A missing charge and an empty series are refused before anything is written.
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    DepositForfeitInvoice noCharge = invoice();
    noCharge.forfeitItem = u"NONE"_s;
    // No guard is open for these two calls, so no rollback of the test's own could hide a header
    // written before the refusal.
    EXPECT_THROW(WriteDepositForfeitInvoice(noCharge), Error);
    ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = ''"_s);
    EXPECT_THROW(WriteDepositForfeitInvoice(invoice()), Error);
    EXPECT_EQ(documents(), u"0"_s);
}

} // namespace
} // namespace qb
