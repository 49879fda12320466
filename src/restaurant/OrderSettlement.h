#pragma once
// Ending a restaurant order: settling a paid order and cancelling an empty one. Settling writes
// everything in one write transaction (the gratuity and service-charge lines, the number, the
// closed order with its sitting, the account receipt, the customer's balance and the charges to a
// booking or contract); a failure stores nothing and puts the order back as it was, open and
// without the added lines or a number. A bill that another workstation settled or changed since it
// was read here, or whose shift has been closed, is refused first (OrderRefusedError), nothing
// written. The drawer and the slips follow the commit.

#include "platform/types/Currency.h"
#include "transactions/clsTransaction.h"

#include <functional>

namespace qb {

struct SettleSteps {
    // The order window's line actions, so that its grid shows the lines added.
    std::function<void()> AddGratuityLine;
    std::function<void()> AddServiceChargeLine;
    // The charges to the booking or contract of an in-house order, inside the write.
    std::function<void(clsTransaction& order)> ChargeInHouse;
};

// What the window does once the settlement is stored.
enum class AfterSettle { Nothing, DrawerAndReceipt, Receipt, GoodsIssueNote };

namespace OrderSettlement {

// Whether the accepted payment settles the order, and whether an empty order is to be cancelled.
bool Settles(const clsTransaction& order);
bool OffersCancel(const clsTransaction& order);

AfterSettle SettleOrder(clsTransaction& order, const TransactionPtr& receipt, Currency serviceChargePercent,
                        const SettleSteps& steps);
// Numbers and saves the account receipt; it runs inside the settlement's write.
void SaveReceiptTransaction(clsTransaction& receipt);
// The cancel road: the order saved, closed and stored as a zero transaction, in one write.
void CancelOrder(clsTransaction& order);

} // namespace OrderSettlement

} // namespace qb
