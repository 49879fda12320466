#pragma once
// The property booking window's Deposit tab without widgets: what the panel shows for a stored
// deposit, the raise, amount and percentage rules, and the number of a stage's money document.
// The journal texts and the amount-change offer are the hire line deposit's (HireLineDeposit.h).

#include "contracts/HireLineDeposit.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct PropertyDepositFacts {
    bool raised = false;
    bool applied = false;
    bool refunded = false;
    Currency amount;
    Currency paid;
    Currency forfeit;
    bool shiftOpen = false;
    bool statusReserved = false;   // the booking's status code is "P"
};

struct PropertyDepositPanelState {
    bool raiseGroup = false;
    bool raiseButton = false;
    bool percentageGroup = false;
    bool amountLocked = false;
    bool dueDateShown = false;
    bool dueDateEnabled = true;
    bool raisedMarker = false;
    bool paidShown = false;         // the paid group and its filled marker
    bool applyButton = false;
    bool refundGroup = false;
    bool refundButton = false;
    bool refundLocked = false;
    bool appliedMarker = false;
    bool refundedMarker = false;
    bool forfeitHistory = false;
    QString amountText = QStringLiteral("0.00");
    QString paidText = QStringLiteral("0.00");
    QString forfeitText = QStringLiteral("0.00");
    QString refundText = QStringLiteral("0.00");
    std::vector<DepositJournalLine> journal;   // empty: the journals group is hidden
    std::int32_t transactionType = 0;          // 5 applied, 6 refunded: the number label is shown
};

// The panel after the window loads a booking.
PropertyDepositPanelState DepositPanelFor(const PropertyDepositFacts& deposit, const QString& controlAcc,
                                          const QString& dueAcc, const QString& customer);

// The applied stage's journal: the control account debited and the customer credited with the paid amount.
std::vector<DepositJournalLine> PropertyApplyJournal(Currency paid, const QString& controlAcc,
                                                     const QString& customer);

// The raise button's check: empty when the amount may be raised.
QString DepositRaiseAmountRefusal(Currency amount);
// Leaving the amount field of a raised deposit: empty when accepted.
QString RaisedDepositAmountRefusal(Currency amount, Currency paid);
// The percentage rule: that share of the invoice total, to the cent.
Currency DepositFromPercentage(Currency invoiceTotal, Currency percentage);

// The Id of the booking's money document of that transaction type (5 applied, 6 refunded): the
// lowest, or 0 when there is none.
std::int32_t DepositTransactionId(std::int32_t bookingNumber, std::int32_t transactionType);

} // namespace qb
