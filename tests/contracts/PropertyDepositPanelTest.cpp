/*
 * Checks the rules that turn the stored facts of a property deposit into what its panel shows,
 * allows and writes as journal lines. Each panel test hands a set of facts to DepositPanelFor
 * through one helper with fixed accounts, then compares the returned state, so no window or
 * database is involved. The deposit moves from not raised to raised, then paid, and ends either
 * applied or refunded; an open shift decides which actions are offered on the way. The last tests
 * cover the amount refusals and the percentage calculation, which stand apart from the panel
 * state.
 */
#include "contracts/PropertyDepositPanel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// The three fixed codes reappear in the journal texts: 8400 as the control account, 8410 as the
// refund due account and SMITH as the customer.
PropertyDepositPanelState fill(const PropertyDepositFacts& d)
{
    return DepositPanelFor(d, u"8400"_s, u"8410"_s, u"SMITH"_s);
}

// The facts are filled by position: raised, applied, refunded, then the amounts raised, paid and
// forfeited, then shift open and booking reserved. The eight flags after them follow the order
// declared here, so a member added or moved shifts the meaning of every row.
struct StateCase {
    const char* name;
    PropertyDepositFacts deposit;
    bool raiseGroup, raiseButton, percentage, amountLocked, paidShown, apply, refundGroup, refundButton;
    const char* amountText;
};

// Raising needs both a shift and the reserved status. Applying needs the deposit paid in full, 500
// of 500, while a refund is already offered at 300 of 500. Without a shift neither is offered, and
// once applied or refunded the amount is locked.
TEST(PropertyDepositPanel, ControlsFollowTheStoredDeposit)
{
    const StateCase cases[] = {
        {"not raised, shift, reserved", {false, false, false, {}, {}, {}, true, true},
         true, true, true, false, false, false, false, false, "0.00"},
        {"not raised, no shift", {false, false, false, {}, {}, {}, false, true},
         false, false, true, false, false, false, false, false, "0.00"},
        {"not raised, other status", {false, false, false, {}, {}, {}, true, false},
         false, false, true, false, false, false, false, false, "0.00"},
        {"raised, unpaid", {true, false, false, cur(500), {}, {}, true, false},
         true, false, false, false, false, false, false, false, "500.00"},
        {"raised, fully paid", {true, false, false, cur(500), cur(500), {}, true, false},
         true, false, false, false, true, true, true, true, "500.00"},
        {"raised, part paid", {true, false, false, cur(500), cur(300), {}, true, false},
         true, false, false, false, true, false, true, true, "500.00"},
        {"raised, fully paid, no shift", {true, false, false, cur(500), cur(500), {}, false, false},
         true, false, false, false, true, false, false, false, "500.00"},
        {"applied", {true, true, false, cur(500), cur(500), {}, true, false},
         true, false, false, true, true, false, false, false, "500.00"},
        {"refunded", {true, false, true, cur(500), cur(500), cur(120), true, false},
         true, false, false, true, true, false, true, false, "500.00"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PropertyDepositPanelState s = fill(c.deposit);
        EXPECT_EQ(s.raiseGroup, c.raiseGroup);
        EXPECT_EQ(s.raiseButton, c.raiseButton);
        EXPECT_EQ(s.percentageGroup, c.percentage);
        EXPECT_EQ(s.amountLocked, c.amountLocked);
        // The due date has no columns of its own: it is shown exactly when the deposit is raised
        // and can be edited exactly while the amount is not locked.
        EXPECT_EQ(s.dueDateShown, c.deposit.raised);
        EXPECT_EQ(s.dueDateEnabled, !c.amountLocked);
        EXPECT_EQ(s.paidShown, c.paidShown);
        EXPECT_EQ(s.applyButton, c.apply);
        EXPECT_EQ(s.refundGroup, c.refundGroup);
        EXPECT_EQ(s.refundButton, c.refundButton);
        EXPECT_EQ(s.amountText, QString::fromLatin1(c.amountText));
    }
}

TEST(PropertyDepositPanel, AppliedShowsTwoJournalLinesAndTheAppliedDocument)
{
    const PropertyDepositPanelState s = fill({true, true, false, cur(500), cur(500), {}, true, false});
    // The texts are compared whole, and this one says "Deposits Control Account" where the refund
    // journal says "Deposit Control Account".
    const std::vector<DepositJournalLine> expected{
        {u"Dt - "_s, u"8400 (Deposits Control Account)"_s, u"500.00"_s},
        {u"Cr - "_s, u"SMITH (Customer Account)"_s, u"500.00"_s}};
    EXPECT_EQ(s.journal, expected);
    EXPECT_TRUE(s.appliedMarker);
    EXPECT_FALSE(s.refundedMarker);
    EXPECT_EQ(s.transactionType, 5);
    EXPECT_FALSE(s.forfeitHistory);
}

TEST(PropertyDepositPanel, RefundedJournalByWhatWentBack)
{
    // Part refunded: control debited with what was paid, refund due and customer credited.
    PropertyDepositPanelState s = fill({true, false, true, cur(500), cur(500), cur(120), true, false});
    // 120 of the 500 paid is forfeited, so 500 - 120 = 380 goes back. The two credits, 380 and
    // 120, add up to the 500 debited.
    EXPECT_EQ(s.forfeitText, u"120.00"_s);
    EXPECT_EQ(s.refundText, u"380.00"_s);
    std::vector<DepositJournalLine> expected{
        {u"Dt - "_s, u"8400 (Deposit Control Account)"_s, u"500.00"_s},
        {u"Cr - "_s, u"8410 (Deposit Refund Due Account)"_s, u"380.00"_s},
        {u"Cr - "_s, u"SMITH (Customer Account)"_s, u"120.00"_s}};
    EXPECT_EQ(s.journal, expected);
    EXPECT_EQ(s.transactionType, 6);
    EXPECT_TRUE(s.refundLocked);
    EXPECT_TRUE(s.forfeitHistory);

    // All forfeited: nothing went back, two lines.
    s = fill({true, false, true, cur(500), cur(500), cur(500), true, false});
    // With 500 of 500 forfeited the refund is 0.00, and its line is left out instead of being
    // shown with a zero amount.
    EXPECT_EQ(s.refundText, u"0.00"_s);
    expected = {{u"Dt - "_s, u"8400 (Deposit Control Account)"_s, u"500.00"_s},
                {u"Cr - "_s, u"SMITH (Customer Account)"_s, u"500.00"_s}};
    EXPECT_EQ(s.journal, expected);

    // Without a shift the refund group stays hidden, and with it the history button.
    s = fill({true, false, true, cur(500), cur(500), cur(120), false, false});
    EXPECT_FALSE(s.refundGroup);
    EXPECT_FALSE(s.forfeitHistory);
}

// A deposit about to be raised must be above zero. One already raised must also not drop below
// what has been paid: 299.99 against 300 is refused, exactly 300 is accepted. A refusal is
// returned as its message, and an empty text means the amount is allowed.
TEST(PropertyDepositPanel, AmountChecks)
{
    EXPECT_EQ(DepositRaiseAmountRefusal(Currency()), u"A deposit of 0.00 or less cannot be raised."_s);
    EXPECT_EQ(DepositRaiseAmountRefusal(cur(-1)), u"A deposit of 0.00 or less cannot be raised."_s);
    EXPECT_TRUE(DepositRaiseAmountRefusal(cur(250)).isEmpty());

    EXPECT_EQ(RaisedDepositAmountRefusal(Currency(), Currency()),
              u"Amount raised cannot be less than or equal to 0.00 ."_s);
    EXPECT_EQ(RaisedDepositAmountRefusal(cur(299.99), cur(300)), u"Deposit amount cannot be less than paid amount."_s);
    EXPECT_TRUE(RaisedDepositAmountRefusal(cur(300), cur(300)).isEmpty());
    EXPECT_TRUE(RaisedDepositAmountRefusal(cur(0.50), Currency()).isEmpty());
}

TEST(PropertyDepositPanel, PercentageOfTheInvoiceTotal)
{
    EXPECT_EQ(DepositFromPercentage(cur(1250), cur(10)), cur(125));
    // 12.5% of 333.33 is 41.66625, so the result is expected rounded to the cent.
    EXPECT_EQ(DepositFromPercentage(cur(333.33), cur(12.5)), cur(41.67));
    EXPECT_EQ(DepositFromPercentage(cur(1250), Currency()), Currency());
}

} // namespace
} // namespace qb
