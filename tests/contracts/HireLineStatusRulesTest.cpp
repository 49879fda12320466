/*
 * Drives HireLineStatusRule with hand-built states and checks the outcome it returns. The fixture
 * fills the shared StatusTable first, because the states name the chosen status by its text and
 * the stored one by its code. Tests start from base(), change the fields their case is about and
 * pass a callback that answers the rule's questions. The checks cover refusals, restoring the
 * previous status, deposits and enabled buttons.
 */
#include "contracts/HireLineStatusRules.h"

#include "core/modGeneral/StatusTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// Fixed dates keep the arrival checks independent of the day of the run. Now is noon and Today is
// midnight of the same date, so an arrival today already lies before now.
const DateTime Now = DateTime::fromDate(QDate(2024, 3, 15), QTime(12, 0));
const DateTime Today = DateTime::fromDate(QDate(2024, 3, 15));
const DateTime Tomorrow = DateTime::fromDate(QDate(2024, 3, 16));

class HireLineStatusRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Code and text are matched by position, so D goes with Confirmed and L with On Rent. Both
        // lists hold twelve entries and the loop reads StatusCount of them, so a new status needs
        // an entry in both.
        const char* codes = "CPDLANOSQBFR";
        const char* texts[] = {"Cancelled", "Provisional", "Confirmed", "On Rent", "Returned", "Non Rev",
                               "O", "S", "Q", "B", "F", "Fully Paid"};
        for (int i = 0; i < StatusCount; ++i) {
            StatusTable()[static_cast<std::size_t>(i)].Code = QString(QLatin1Char(codes[i]));
            StatusTable()[static_cast<std::size_t>(i)].Text = QString::fromLatin1(texts[i]);
        }
    }
    void TearDown() override
    {
        // The table outlives the test, so it is emptied to keep these codes from later tests in
        // the same program.
        for (StatusEntry& e : StatusTable())
            e = StatusEntry{};
    }
};

// The line is stored as Confirmed and arrives today, so cancelling from here is a real change,
// unlike in the case that sets storedStatus to C.
HireLineStatusState base(const QString& status)
{
    HireLineStatusState s;
    s.statusText = status;
    s.now = Now;
    s.arrival = Today;
    s.storedStatus = u"D"_s;
    return s;
}

struct Case {
    const char* name;
    HireLineStatusState state;
    bool answer;
    int questions;
    bool refused;
    bool restore;
    bool stopped;
    QString selectInstead;
    bool refund;
    // Empty means that no deposit is raised, which differs from raising zero: an unpaid deposit
    // answered with Yes expects Currency(), a fully paid one expects nothing.
    std::optional<Currency> raise;
    bool notes;
};

TEST_F(HireLineStatusRulesTest, StatusRulesTable)
{
    auto s = [](const QString& status, auto&& edit) {
        HireLineStatusState st = base(status);
        edit(st);
        return st;
    };
    auto paidDeposit = [](HireLineStatusState& st) {
        st.depositRaised = true;
        st.depositAmount = cur(500);
        st.depositPaid = cur(200);
    };
    // When a paid deposit is refunded, the balance that counts is currentDue plus depositPaid:
    // -200 + 200 leaves 0 and the refund goes ahead, 50 + 200 leaves 250 and Yes is refused.
    const std::vector<Case> cases = {
        {"C paid deposit, No gives Confirmed", s(u"Cancelled"_s, paidDeposit), false, 1, false, false, false,
         u"Confirmed"_s, false, {}, false},
        {"C paid deposit, Yes refunds", s(u"Cancelled"_s, [&](auto& st) { paidDeposit(st); st.currentDue = cur(-200); }),
         true, 1, false, false, false, QString(), true, {}, false},
        {"C paid deposit, Yes with outstanding refused", s(u"Cancelled"_s, [&](auto& st) { paidDeposit(st); st.currentDue = cur(50); }),
         true, 1, true, true, true, QString(), false, {}, false},
        {"C Yes with outstanding, CancelReservation on", s(u"Cancelled"_s, [&](auto& st) {
             // The balance is the same 250 as in the row above, but cancelReservation lifts the
             // refusal.
             paidDeposit(st); st.currentDue = cur(50); st.cancelReservation = true; }),
         true, 1, false, false, false, QString(), true, {}, false},
        {"C outstanding chosen by the user", s(u"Cancelled"_s, [](auto& st) { st.currentDue = cur(10); st.statusBoxHasFocus = true; }),
         true, 0, true, true, false, QString(), false, {}, false},
        {"C outstanding chosen by the window", s(u"Cancelled"_s, [](auto& st) { st.currentDue = cur(10); }),
         true, 0, false, false, false, QString(), false, {}, true},
        {"C outstanding by the user, CancelReservation on", s(u"Cancelled"_s, [](auto& st) {
             // An outstanding 10 is refused when the status box has the focus and
             // cancelReservation is off; changing either lets it pass and shows the notes.
             st.currentDue = cur(10); st.statusBoxHasFocus = true; st.cancelReservation = true; }),
         true, 0, false, false, false, QString(), false, {}, true},
        {"C already stored cancelled: no notes", s(u"Cancelled"_s, [](auto& st) { st.storedStatus = u"C"_s; }),
         true, 0, false, false, false, QString(), false, {}, false},
        {"L tomorrow refused", s(u"On Rent"_s, [](auto& st) { st.arrival = Tomorrow; }),
         true, 0, true, true, true, QString(), false, {}, false},
        {"L tomorrow allowed by the setting", s(u"On Rent"_s, [](auto& st) { st.arrival = Tomorrow; st.allowInHouseOnFutureBooking = true; }),
         true, 0, false, false, false, QString(), false, {}, false},
        {"L today allowed", s(u"On Rent"_s, [](auto&) {}), true, 0, false, false, false, QString(), false, {}, false},
        {"L 200 of 500 paid, Yes", s(u"On Rent"_s, paidDeposit), true, 1, false, false, false, QString(), false, cur(200), false},
        {"L 200 of 500 paid, No", s(u"On Rent"_s, paidDeposit), false, 1, false, true, true, QString(), false, {}, false},
        {"L nothing paid, Yes", s(u"On Rent"_s, [](auto& st) { st.depositRaised = true; st.depositAmount = cur(500); }),
         true, 1, false, false, false, QString(), false, Currency(), false},
        {"L fully paid asks nothing", s(u"On Rent"_s, [](auto& st) {
             st.depositRaised = true; st.depositAmount = cur(500); st.depositPaid = cur(500); }),
         true, 0, false, false, false, QString(), false, {}, false},
        {"L applied deposit asks nothing", s(u"On Rent"_s, [](auto& st) {
             // Nothing is paid here, so without depositApplied the rule would ask, as in the row
             // with nothing paid.
             st.depositRaised = true; st.depositApplied = true; st.depositAmount = cur(500); }),
         true, 0, false, false, false, QString(), false, {}, false},
        {"A container line while a line is on rent", s(u"Returned"_s, [](auto& st) {
             // Returned is refused for this item code while containerValidForReturn is false; the
             // next row differs in the item code alone and passes.
             st.groupNumber = 4; st.itemCode = u"ZGR4"_s; st.containerValidForReturn = false; }),
         true, 0, true, true, true, QString(), false, {}, false},
        {"A ordinary line of that contract", s(u"Returned"_s, [](auto& st) {
             st.groupNumber = 4; st.itemCode = u"TRL1"_s; st.containerValidForReturn = false; }),
         true, 0, false, false, false, QString(), false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HireLineStatusOutcome out = HireLineStatusRule(c.state, [&](const StatusMessage&) { return c.answer; });
        EXPECT_EQ(out.asked.size(), c.questions);
        EXPECT_EQ(out.refusal.has_value(), c.refused);
        EXPECT_EQ(out.restorePrevious, c.restore);
        EXPECT_EQ(out.stopped, c.stopped);
        // A refusal alone does not skip the common end: the outstanding amount chosen by the user
        // is refused and restored, yet not stopped.
        EXPECT_EQ(out.runCommonEnd, !c.stopped);
        EXPECT_EQ(out.selectInstead, c.selectInstead);
        EXPECT_EQ(out.refundDeposit, c.refund);
        EXPECT_EQ(out.raiseDeposit, c.raise);
        EXPECT_EQ(out.showCancelledNotes, c.notes);
    }
}

TEST_F(HireLineStatusRulesTest, RefusalTextsCarryTheOutstandingAmount)
{
    HireLineStatusState st = base(u"Cancelled"_s);
    st.depositRaised = true;
    st.depositAmount = cur(500);
    st.depositPaid = cur(200);
    // The 200 paid plus 0.125 due make 200.125, which must read 200.13; rounding to even would
    // give 200.12.
    st.currentDue = cur(0.125);
    HireLineStatusOutcome out = HireLineStatusRule(st, [](const StatusMessage&) { return true; });
    ASSERT_TRUE(out.refusal);
    EXPECT_EQ(out.refusal->text, u"Refunding the Deposit will result in an outstanding amount of 200.13. This\r\r"_s
                                 u"must first be settled or reversed before Cancelling the Contract."_s);

    st = base(u"Cancelled"_s);
    st.currentDue = cur(12.5);
    // With no deposit the rule refuses only while the box has the focus, and the amount is the
    // current due alone.
    st.statusBoxHasFocus = true;
    out = HireLineStatusRule(st, [](const StatusMessage&) { return true; });
    ASSERT_TRUE(out.refusal);
    EXPECT_EQ(out.refusal->text,
              u"Outstanding amount of 12.50 must\r\rfirst be settled or reversed before Cancelling the Contract."_s);
}

TEST_F(HireLineStatusRulesTest, InvoiceButtonsOnReturnedAndFullyPaid)
{
    struct B {
        const char* name;
        const char* status;
        std::int32_t group;
        bool sameCustomer;
        bool costs;
        QString invoice;
        bool update;
        bool unupdate;
    };
    // A Returned line in group 3 can be updated if its customer is not the contract's and costs go
    // to the reservation; a line in group 0 needs neither. For Fully Paid, the text Not Invoiced
    // counts as no invoice.
    const B cases[] = {
        {"A own line", "Returned", 0, false, false, QString(), true, false},
        {"A contract line, contract's customer", "Returned", 3, true, true, QString(), false, false},
        {"A contract line, own customer, charges to the line", "Returned", 3, false, true, QString(), true, false},
        {"A contract line, own customer, no charges to the line", "Returned", 3, false, false, QString(), false, false},
        {"R invoiced own line", "Fully Paid", 0, false, false, u"INV7"_s, false, true},
        {"R not invoiced", "Fully Paid", 0, false, false, u"Not Invoiced"_s, false, false},
        {"R invoiced, contract's customer", "Fully Paid", 3, true, true, u"INV7"_s, false, false},
    };
    for (const B& c : cases) {
        SCOPED_TRACE(c.name);
        HireLineStatusState st = base(QString::fromLatin1(c.status));
        st.groupNumber = c.group;
        st.lineCustomerIsContractCustomer = c.sameCustomer;
        st.costToReservation = c.costs;
        st.invoiceNum = c.invoice;
        const HireLineStatusOutcome out = HireLineStatusRule(st, [](const StatusMessage&) { return true; });
        EXPECT_EQ(out.updateInvEnabled, c.update);
        EXPECT_EQ(out.unupdateEnabled, c.unupdate);
    }
}

TEST_F(HireLineStatusRulesTest, AdditionalCostsOnlyForTheLiteralInHouse)
{
    HireLineStatusState st = base(u"On Rent"_s);
    st.additionalCostsOnlyInHouse = true;
    EXPECT_FALSE(HireLineStatusRule(st, [](const StatusMessage&) { return true; }).addCostsEnabled);
    // The two calls differ in this setting alone, so it is what turns the button off.
    st.additionalCostsOnlyInHouse = false;
    EXPECT_TRUE(HireLineStatusRule(st, [](const StatusMessage&) { return true; }).addCostsEnabled);
}

} // namespace
} // namespace qb
