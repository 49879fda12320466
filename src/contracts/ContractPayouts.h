#pragma once
// Money paid out of a hire contract: the deposit refunded and the refund due on the contract.
// Each payout is whole: the document with its number, the customer's balance, the container
// line's totals, the deposit and the contract are written in one transaction, after the amount
// has been worked out again from the stored documents, so that nothing is paid twice. The slip
// and the cash drawer are the caller's, once the payout has returned.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

class clsGroupReservation;
class clsTransaction;

// What the cash-book tender dialog gave back.
struct TenderDialogResult {
    bool cancelled = false;
    std::int16_t entryType = 0;
    std::int32_t tender = 0;   // 0 cash, 1 card, 2 cheque, 3 bank transfer
    QString description;
    QString cardNumber, cardType, chequeNumber, bankAccountNumber, bankType;
};

// The tender a payout is made in.
struct PayoutTender {
    std::int16_t entryType = 0;
    std::int32_t tender = 0;
    std::int32_t paymentType = 0;   // what a deposit refund stores as PaymentType
    bool amountInCash = true;       // the amount goes into CashAmount whatever the tender code
    QString description;            // printed on the slip; empty for "Cash"
    QString cardNumber, cardType, chequeNumber, bankAccountNumber, bankType;
};

// The tender of a payout. Without cash-book payments (or under Xero) or without a tender dialog
// it is cash. split is "entry type~tender" of the contract's earlier payment. A cancelled dialog
// pays cash: a deposit refund then keeps the looked-up tender code as its payment type.
using TenderDialog = std::function<std::optional<TenderDialogResult>(std::int16_t entryType, std::int32_t tender,
                                                                     const QString& total)>;
PayoutTender ChoosePayoutTender(bool cashBookPayments, const QString& split, Currency amount,
                                const TenderDialog& dialog, bool depositRefund);

// Puts the amount into the tender's field of the document.
void FillPayoutTender(clsTransaction& document, const PayoutTender& tender, Currency amount);

struct PayoutResult {
    QString documentNum;   // empty when nothing was paid
    Currency amount;       // the amount paid out, negative
    QString refusal;       // why nothing was paid, for the user; empty for a silent stop
};

struct DepositPayoutRequest {
    QString shift;                 // the shift of the refund document
    QString documentShift;         // the window's document shift, for the "Deposits Applied" document
    PayoutTender tender;
    bool limitToAmountDue = false; // the Payment tab's refund: no more than the contract owes back
    // Runs once the document is written, inside the transaction: tests fail a payout here.
    std::function<void()> afterDocument;
};

inline constexpr auto DepositPaidOutElsewhere =
    u"The deposit of this contract has already been refunded or applied at another workstation.";
inline constexpr auto NoRefundDue = u"There is no refund due on this contract.";
inline constexpr auto DepositNotRefunded = u"Deposit must first be refunded.";

// Refunds the deposit paid, in total or limited to the amount due; marks the deposit refunded and
// applied, raises the container line's refund total and saves the contract. A failure writes
// nothing, reloads the contract and reaches the caller.
PayoutResult PayOutDepositRefund(clsGroupReservation& contract, const DepositPayoutRequest& request);

struct ContractRefundPayoutRequest {
    QString shift;
    PayoutTender tender;
    std::function<void()> afterDocument;
};

// Pays out what the stored documents say the contract owes the customer (type 18 cash, 19 through
// the cash book), lowers the container line's receipts, clears the refund-due flag and saves.
// Refused (DepositNotRefunded) while the stored deposit is still held, paid and neither refunded
// nor applied: the amount due counts it, and its own refund would pay it out a second time.
PayoutResult PayOutContractRefund(clsGroupReservation& contract, const ContractRefundPayoutRequest& request);

// ---- The payment tab's till buttons ----
struct TillRefusal {
    QString message;          // empty: the till window may open
    bool shiftWarning = false; // shown with the exclamation icon, else the information icon
};
// The cashier rule (for "Pay Deposit" and "Contract Payment") comes before the shift rule.
TillRefusal TillButtonRefusal(bool cashierRule, bool cashierBranch, bool userIsCashier, bool shiftOpen);
// Paying the deposit of a provisional contract confirms it: the status the deposit window stored.
QString StatusAfterDepositPayment(const QString& contractStatus, const QString& reportedStatus);
// "Contract Payment" after a payment: not for a provisional or confirmed contract nor an unsaved one.
bool ContractPaymentEnabled(const QString& status, std::int32_t contractNumber);

} // namespace qb
