/*
 * Checks how a contract is closed: who settles the deposit, which steps follow, and how the result
 * is stored. The first tests build FinalisationFacts and need no database; ContractFinalisation
 * derives from them the way, the shift, a refusal and the settlement steps. The store tests save a
 * contract with three bookings and run FinaliseContract on it with a replaced invoice step. That
 * step runs inside the closing write, so an error from it must undo both the stored rows and the
 * contract in memory.
 */
#include "contracts/ContractFinalisation.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractTotals.h"
#include "contracts/clsGroupReservation.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }

// Builds a cash customer with a raised deposit that is not yet applied. The user's own shift and
// the open cashier shift have different names so that a test can tell which was chosen. A negative
// balance is a refund due, and depositPaid 0 means that no deposit is held.
FinalisationFacts facts(bool cashierBranch, bool cashier, double balance, double depositPaid = 500)
{
    FinalisationFacts f;
    f.cashAccount = true;
    f.depositRaised = true;
    f.cashierBranch = cashierBranch;
    f.userIsCashier = cashier;
    f.ownShift = u"S1"_s;
    f.openCashierShift = u"S9"_s;
    f.balance = money(balance);
    f.lineDepositPaid = money(depositPaid);
    f.depositAmountPaid = money(depositPaid);
    return f;
}

TEST(ContractFinalisationTest, TheWayFollowsTheBranchAndTheUser)
{
    FinalisationFacts f = facts(true, true, 0);
    EXPECT_EQ(ContractFinalisation(f).way(), FinaliseWay::Cashier);
    EXPECT_EQ(ContractFinalisation(f).shift(), u"S1"_s);
    // The same facts are changed step by step from here on, so each check depends on the changes
    // made above it.
    f.userIsCashier = false;
    EXPECT_EQ(ContractFinalisation(f).way(), FinaliseWay::NonCashier);
    EXPECT_EQ(ContractFinalisation(f).shift(), u"S9"_s);
    f.openCashierShift.clear();
    EXPECT_EQ(ContractFinalisation(f).refusal(), u"Cashier Shift not open"_s);
    // This field can hold a marker in place of a shift: the text Cashiers says that several are
    // open, and empty says none is.
    f.openCashierShift = u"Cashiers"_s;
    EXPECT_EQ(ContractFinalisation(f).refusal(), u"Multiple Cashier Shifts open"_s);
    // The marker is still set, yet the refusal is empty, because a branch without cashiers does
    // not look at the cashier shift.
    f.cashierBranch = false;
    EXPECT_EQ(ContractFinalisation(f).way(), FinaliseWay::DateDialog);
    EXPECT_TRUE(ContractFinalisation(f).refusal().isEmpty());

    // An account customer settles nothing unless a raised deposit is allowed on it.
    f.cashAccount = false;
    // Both conditions matter for an account customer: the setting alone is not enough once the
    // deposit is no longer raised.
    f.allowCorporateDeposits = false;
    EXPECT_EQ(ContractFinalisation(f).way(), FinaliseWay::NoDeposit);
    f.allowCorporateDeposits = true;
    EXPECT_EQ(ContractFinalisation(f).way(), FinaliseWay::DateDialog);
    f.depositRaised = false;
    EXPECT_EQ(ContractFinalisation(f).way(), FinaliseWay::NoDeposit);
}

TEST(ContractFinalisationTest, TheSettlementOfEachWay)
{
    struct Case {
        const char* name;
        FinalisationFacts f;
        bool accepted;
        int questions;
        SettlementSteps steps;   // payout, apply, payment, redraw
    };
    FinalisationFacts noDeposit = facts(false, false, 120, 0);
    FinalisationFacts applied = facts(false, false, 0);
    applied.depositApplied = true;
    // A refund of 200 asks two questions in a cashier branch and one elsewhere; a No leaves the
    // deposit unapplied as well as unpaid. A balance of 300 applies the deposit and opens the
    // payment, but a non-cashier only applies it. At 0 the deposit is applied and no payment
    // opens. A non-cashier with a refund due is asked nothing, so accepted has no effect there.
    const std::vector<Case> cases{
        {"cashier, refund due, Yes to both", facts(true, true, -200), true, 2, {true, true, false, true}},
        {"cashier, refund due, Yes then No", facts(true, true, -200), false, 2, {false, false, false, true}},
        {"branch without cashiers asks once", facts(false, false, -200), true, 1, {true, true, false, true}},
        {"balance due: apply, then the payment", facts(false, false, 300), false, 0, {false, true, true, true}},
        {"balance of 0 opens nothing", facts(true, true, 0), false, 0, {false, true, false, true}},
        {"deposit already applied", applied, false, 0, {false, false, false, true}},
        {"no deposit held: the payment only", noDeposit, false, 0, {false, false, true, false}},
        {"non-cashier, refund due: nothing", facts(true, false, -200), true, 0, {false, false, false, true}},
        {"non-cashier, balance due: applied only", facts(true, false, 300), false, 0, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContractFinalisation fin(c.f);
        EXPECT_EQ(fin.payoutQuestions(), c.questions);
        const SettlementSteps s = fin.settlement(c.accepted);
        EXPECT_EQ(s.payout, c.steps.payout);
        EXPECT_EQ(s.apply, c.steps.apply);
        EXPECT_EQ(s.payment, c.steps.payment);
        EXPECT_EQ(s.redraw, c.steps.redraw);
    }
}

TEST(ContractFinalisationTest, RefundChargeAfterFinalising)
{
    EXPECT_TRUE(RefundChargeEnabledAfterFinalising(u"A"_s, false));
    EXPECT_TRUE(RefundChargeEnabledAfterFinalising(u"R"_s, false));
    EXPECT_FALSE(RefundChargeEnabledAfterFinalising(u"A"_s, true));
    EXPECT_FALSE(RefundChargeEnabledAfterFinalising(u"L"_s, false));
}

// Adds a stored contract and swaps the invoice step. DepartureInvoiceUpdate() gives access to a
// shared hook, so its earlier value is copied when the fixture is built and put back after the
// test. Otherwise a later caller could run a lambda that refers to variables of a finished test.
class ContractFinalisationStoreTest : public test::BookingFixture {
protected:
    void TearDown() override { DepartureInvoiceUpdate() = saved; }
    DepartureInvoice saved = DepartureInvoiceUpdate();

    // The contract's number is read only after Save, which replaces the 0. Two bookings are
    // returned, on 18 and 12 December; the third is the container line, still open and ending
    // last, on 31 December.
    std::int32_t storedContract()
    {
        clsGroupReservation g;
        g.setNumber(0);
        g.setStatus(u"L"_s);
        g.setClientCode(u"C1"_s);
        g.setdateStart(DateTime::fromDate(QDate(2026, 12, 1)));
        g.setdateEnd(DateTime::fromDate(QDate(2026, 12, 31)));
        g.Save();
        insertBooking(1, u"TRL1"_s, u"A"_s, u"1 December 2026"_s, u"18 December 2026"_s, g.Number());
        insertBooking(2, u"TRL2"_s, u"A"_s, u"1 December 2026"_s, u"12 December 2026"_s, g.Number());
        insertBooking(3, u"ZGR00001"_s, u"L"_s, u"1 December 2026"_s, u"31 December 2026"_s, g.Number());
        return g.Number();
    }
    // Reads the booking from the database, so it shows what was really stored and not what an
    // object in memory holds.
    static QString status(std::int32_t booking)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Status FROM Bookings WHERE BookingNumber = "_s + QString::number(booking),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Status"_s).toString();
    }
};

TEST_F(ContractFinalisationStoreTest, TheLastDepartureOrTheContractsEnd)
{
    const std::int32_t number = storedContract();
    // The later of the two returned lines counts. Were the container line included, the answer
    // would be 31 December.
    EXPECT_EQ(GetLastDepartureDate(number).date(), QDate(2026, 12, 18));
    const DateTime end = DateTime::fromDate(QDate(2026, 12, 31));
    EXPECT_EQ(FinaliseDate(GetLastDepartureDate(number), end).date(), QDate(2026, 12, 18));
    // Only the container line: its own end date.
    EXPECT_TRUE(GetLastDepartureDate(number + 1).isZero());
    // A zero date means that no departure was found, and FinaliseDate then falls back to the
    // contract's end.
    EXPECT_EQ(FinaliseDate(GetLastDepartureDate(number + 1), end).date(), QDate(2026, 12, 31));
}

TEST_F(ContractFinalisationStoreTest, TheClosingWriteIsWholeOrNothing)
{
    const std::int32_t number = storedContract();
    clsGroupReservation g;
    g.setNumber(number);
    const DateTime date = DateTime::fromDate(QDate(2026, 12, 18));
    std::vector<QString> invoiced;
    // The hook writes an invoice number before it throws, so the test also covers changes made by
    // the invoice step itself.
    DepartureInvoiceUpdate() = [&](clsGroupReservation& c, const QString& shift) {
        invoiced.push_back(shift);
        ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV9' WHERE Number = "_s + QString::number(c.Number()));
        throw Error(err::AdoFail, u"posting failed"_s, u"test"_s);
    };
    FinaliseRequest r;
    r.finaliseDate = date;
    // This is a function because the answer changes during the closing: the status is L now and
    // becomes A on the way. Evaluated here, it would be false and the invoice step would not run.
    r.invoiceRequired = [&g] { return g.Status() == u"A"_s; };   // asked once returned
    r.shift = u"S1"_s;
    r.store = [&] { g.Save(); };
    EXPECT_THROW(FinaliseContract(g, r), Error);
    // Shows that the error came from the invoice step, reached once and with the requested shift,
    // and not from something earlier.
    EXPECT_EQ(invoiced, std::vector<QString>{u"S1"_s});
    // Nothing stored, the contract in memory as it was: the container line still on rent.
    EXPECT_EQ(status(3), u"L"_s);
    EXPECT_EQ(g.Status(), u"L"_s);
    EXPECT_EQ(ContractContainerLine(g)->Status(), u"L"_s);
    EXPECT_EQ(g.dateEnd().date(), QDate(2026, 12, 31));
    // A second object reads the contract from the database, apart from g, whose values were
    // checked in memory above.
    clsGroupReservation stored;
    stored.setNumber(number);
    EXPECT_TRUE(stored.InvoiceNum().isEmpty());

    // The same request is used again with a hook that succeeds, which shows that the failed
    // attempt left nothing to block a second one.
    DepartureInvoiceUpdate() = [&](clsGroupReservation&, const QString&) { invoiced.push_back(u"again"_s); };
    g.setNumber(number);   // as the window shows the contract again after a failure
    FinaliseContract(g, r);
    EXPECT_EQ(invoiced.back(), u"again"_s);
    EXPECT_EQ(status(3), u"A"_s);
    stored.setNumber(number);
    EXPECT_EQ(stored.Status(), u"A"_s);
    // The end moves from 31 December to the finalise date, and the container line's departure
    // takes the same day.
    EXPECT_EQ(stored.dateEnd().date(), QDate(2026, 12, 18));
    EXPECT_EQ(stored.IncrementDate().date(), QDate(2026, 12, 18));
    EXPECT_EQ(ContractContainerLine(stored)->DepartureDate().date(), QDate(2026, 12, 18));
}

} // namespace
} // namespace qb
