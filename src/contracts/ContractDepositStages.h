#pragma once
// The hire contract's deposit tab without widgets: which stage the deposit has reached and what
// the tab shows for it, the journals, who may apply or refund and on which shift, and the amount
// box's checks. Nothing here reads the database.

#include "contracts/HireLineDeposit.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <vector>

namespace qb {

// The stored deposit, its container line and the window's context.
struct ContractDepositFacts {
    bool raised = false;
    bool applied = false;
    bool refunded = false;
    Currency amount;
    Currency amountPaid;       // the deposit record's
    Currency forfeitPerc;
    DateTime dateRaised;
    DateTime dateCompleted;
    DateTime dateDue;
    bool hasContainerLine = false;   // a line whose item code begins with "ZGR"
    Currency lineDepositPaid;
    Currency lineRefundTotal;
    Currency lineForfeitTotal;
    bool invoiced = false;
    QString status;            // one-letter code; "A" returned
    QString shiftNumber;       // the signed-in user's; empty when none
    bool cashierBranch = false;
    bool userIsCashier = false;
    QString clientCode;
    QString controlAcc;
    QString dueAcc;
    bool xero = false;
};

// What the tab shows. Dates are empty while their stage is not reached.
struct ContractDepositView {
    bool raisedReached = false, paidReached = false, appliedReached = false, refundReached = false;
    DateTime raisedDate, paidDate, appliedDate, refundDate;
    bool raiseFrameShown = false;     // frameDepRaised with btnDepRaise
    bool raiseButtonShown = false;
    bool dueDateShown = false;
    bool entryLocked = false;         // the raise panel locked once applied or refunded
    bool payDepositShown = false;
    bool applyShown = false;
    bool paidFrameShown = false;
    QString paidText = QStringLiteral("0.00");
    bool refundPanelShown = false;    // always disabled for typing
    bool refundButtonShown = false;
    QString refundText = QStringLiteral("0.00");
    QString forfeitText = QStringLiteral("0.00");
    QString percText = QStringLiteral("0");
    std::vector<DepositJournalLine> applyJournal;   // empty: frameDepJournals hidden
    std::vector<DepositJournalLine> refundJournal;  // empty: frameRefundJournals hidden
};

ContractDepositView ContractDepositStages(const ContractDepositFacts& f);

// "Apply Deposit" is offered: something paid, the contract invoiced, not applied yet, and in a
// cashier branch only to a cashier.
bool ContractDepositApplyAllowed(const ContractDepositFacts& f);

// The refund journal of the contract: the money goes to the daily takings, or under Xero to the
// refund-due account.
std::vector<DepositJournalLine> ContractRefundJournal(Currency refund, Currency forfeit, const QString& controlAcc,
                                                      const QString& dueAcc, const QString& customer, bool xero);

// The shift a refund document is booked on. openCashierShift is the branch look-up: empty for
// none, "Cashiers" for several.
struct RefundShiftChoice {
    QString shift;
    QString refusal;   // shown with the information icon; empty when the shift is chosen
};
RefundShiftChoice ChooseRefundShift(bool cashierBranch, bool userIsCashier, const QString& ownShift,
                                    const QString& openCashierShift);

inline constexpr auto NoShiftMessage =
    u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information.";
inline constexpr auto ReturnedRaiseMessage = u"Contract already set to Returned.\r\r Only Rental payments allowed.";
inline constexpr auto DueDateMessage = u"Deposit due date can not be later than the Reservation Start date.";

// The amount box while typing: without a container line anything but zero reads "0.00".
// Returns the text to put back, or empty to keep it.
QString ContractDepositAmountCorrection(bool hasContainerLine, const QString& text);

} // namespace qb
