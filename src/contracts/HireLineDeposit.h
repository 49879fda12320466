#pragma once
// A hire line's deposit without widgets: the status a line shows from its deposit (a line of its
// own from its own deposit, a contract line from the contract and the line's deposit; statuses
// are the one-letter codes), the refund boxes' arithmetic, the box checks, the journal texts, the
// refund's questions and the forfeit invoice.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

struct HireLineDepositFacts {
    bool raised = false;
    bool applied = false;
    bool refunded = false;
    bool refundAndCancel = false;
    Currency paid;
    bool invoiced = false;
    Currency amountDue;                 // the line's amount due, its cost lines re-read
    // A contract line only.
    bool contractFullyPaid = false;     // invoiced and fully paid
    bool contractLocked = false;        // the contract carries an invoice number
    bool hasInvoiceNumber = false;
    bool contractCustomer = false;
    bool chargesToLine = false;         // tariff or costs applied to the line
};

QString StatusByBookingDeposit(const QString& stored, const HireLineDepositFacts& f);
QString StatusByContractDeposit(const QString& stored, const HireLineDepositFacts& f);

} // namespace qb

// ---- The deposit tab's rules, widget-free, so that other booking windows may take them ----

namespace qb {

// The three refund boxes: what is forfeited, what goes back and the forfeit's share of the paid
// amount. Kept so that forfeit + refund = paid, or with a partial refund forfeit 0 and share 0.
struct DepositRefundBoxes {
    Currency forfeit;
    Currency refund;
    Currency percentage;
};
// The paid amount or the share changed.
DepositRefundBoxes RefundBoxesFromPercentage(Currency paid, Currency percentage);
// The forfeit typed; a zero paid amount leaves the share 0.
DepositRefundBoxes RefundBoxesFromForfeit(Currency paid, Currency forfeit);
// The refund typed; partial keeps forfeit and share at 0.
DepositRefundBoxes RefundBoxesFromRefund(Currency paid, Currency refund, bool partial);
// The share as the percentage box shows it: a plain number.
QString DepositPercentageText(Currency percentage);

// The refund box's check when it is left (the deposit raised): empty when accepted.
QString RefundAmountRefusal(Currency refund, Currency paid);
// The amount box's check when it is left (the deposit raised): empty when accepted.
QString DepositAmountRefusal(Currency amount, Currency paid, Currency forfeitTotal, Currency refundTotal);

// A line of the journal the tab shows: "Dt - " or "Cr - ", the account, the amount as "0.00".
struct DepositJournalLine {
    QString side;
    QString description;
    QString amount;
    bool operator==(const DepositJournalLine&) const = default;
};
// The application's journal; none when nothing of the payment is left to apply.
std::vector<DepositJournalLine> DepositApplyJournal(Currency paid, Currency refundTotal, Currency forfeitTotal,
                                                    const QString& controlAcc, const QString& customer);
// The refund's journal.
std::vector<DepositJournalLine> DepositRefundJournal(Currency refund, Currency forfeit, const QString& controlAcc,
                                                     const QString& dueAcc, const QString& customer);

// The raise button's refusals: empty when the deposit may be raised.
QString DepositRaiseRefusal(bool inContract, bool contractCustomer, bool contractOnRent, bool chargesToLine);

// What the amount rule offers once the amount box changed while the deposit is raised.
struct DepositAmountOffer {
    bool decided = false;         // false: nothing more is changed (no shift, or nothing paid yet)
    bool applyOffered = false;    // the apply button shown and enabled, else disabled (and hidden
                                  // when the amount covers what was paid)
    bool hideApply = false;
    bool refundControls = false;
    bool refillStatus = false;
};
DepositAmountOffer DepositAmountRule(Currency amount, Currency paid, Currency paidBox, bool shiftOpen,
                                     bool paidInFull);

// The refund button: the questions, the refusals and what is refunded. The window answers the
// questions and the shift check through the callbacks and applies the outcome.
struct DepositRefundRequest {
    bool statusIsCancelled = false;   // the status box shows the cancelled status
    bool partial = false;
    Currency currentDue;
    Currency paid;
    Currency refund;
    Currency forfeit;
    bool cancelReservation = false;   // cancelling with an outstanding balance allowed
    bool xero = false;                // the accounting link writes no forfeit invoice
};

struct DepositRefundOutcome {
    QStringList asked;
    QString refusal;                  // shown with a warning (shift) or no icon (outstanding)
    bool refusalIsShift = false;
    bool refund = false;              // the deposit's Refund runs
    bool refundAndCancel = false;
    bool partial = false;
    bool disableCancel = false;
    bool forfeitInvoice = false;      // a forfeit invoice is owed for the forfeit box
};
DepositRefundOutcome DepositRefundRule(const DepositRefundRequest& request,
                                       const std::function<bool(const QString&)>& ask,
                                       const std::function<bool()>& shiftOpen);

// The deposit-forfeit invoice: one line of the forfeit charge for the amount.
struct DepositForfeitInvoice {
    std::int32_t bookingNumber = 0;
    QString custCode;
    Currency amount;
    QString shiftNumber;
    QString multiStoreCode;   // "001" when empty
    QString forfeitItem;      // the charge code of the deposit parameters
};
// Writes the document, its line, History and InvoiceHistory under the next customer invoice
// number and steps the series, inside the caller's write transaction (a guard of its own joins
// it). Returns the number; raises an Error when the series is empty, the charge is missing or a
// row fails, so that the caller's transaction writes nothing.
QString WriteDepositForfeitInvoice(const DepositForfeitInvoice& invoice);

} // namespace qb
