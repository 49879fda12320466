#include "contracts/HireLineDeposit.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

struct Case {
    const char* name;
    const char* stored;
    HireLineDepositFacts facts;
    const char* booking;    // a line of its own
    const char* contract;   // a contract line
};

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
    refundCancel.refundAndCancel = true;
    HireLineDepositFacts appliedInvoicedPaid = facts(true, true, false, 100);
    appliedInvoicedPaid.invoiced = true;
    HireLineDepositFacts appliedInvoicedDue = appliedInvoicedPaid;
    appliedInvoicedDue.amountDue = cur(0.01);
    HireLineDepositFacts lockedApplied = facts(true, true, false, 100);
    lockedApplied.contractLocked = true;
    HireLineDepositFacts lockedNone = facts(false, false, false, 0);
    lockedNone.contractLocked = true;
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
    f.hasInvoiceNumber = false;
    EXPECT_EQ(StatusByContractDeposit(u"A"_s, f), u"A"_s);
}

} // namespace
} // namespace qb
