#pragma once
// The long-term contract's deposit without widgets: which move a save writes, what an open
// deposit offers, and the earliest date an apply or refund may carry.

#include "platform/types/Currency.h"

#include <QDate>
#include <QString>

#include <vector>

namespace qb {

enum class ContractDepositMove { None, Raise, Apply, Refund };

struct DepositSteps {
    bool raised = false;
    bool applied = false;
    bool refunded = false;
};

// The first move the window made that the stored row does not have yet; one move per save.
ContractDepositMove NextContractDepositMove(const DepositSteps& window, const DepositSteps& stored);

// What a raised deposit that is neither applied nor refunded offers.
struct OpenDepositOffer {
    bool refund = false;
    bool apply = false;
};
// Refund once something is paid, apply once it is paid in full; neither while the earliest
// allowed date lies after today, since no date could then be chosen.
OpenDepositOffer OfferForOpenDeposit(Currency amount, Currency paid, const QDate& earliest, const QDate& today);

// The first day of the month after the last interest roll, or the last receipt's date when that
// is not earlier. Receipts are in payment-date order.
QDate EarliestDepositMoveDate(const QDate& lastRollMonth, const std::vector<QDate>& receipts);

// "(First Payment Date : ...)" when there is more than one receipt, else empty.
QString FirstPaymentText(const std::vector<QDate>& receipts, const QString& shortDateFormat);

// The refund shown for a refunded deposit: worked out again from the current interest.
Currency ShownRefund(Currency paid, Currency interest, Currency forfeit);

// An amount box's value; text that is not a number counts as 0.
Currency AmountOrZero(const QString& text);

} // namespace qb
