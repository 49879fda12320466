#include "restaurant/OrderSettlement.h"

#include "restaurant/OrderWriteChecks.h"
#include "restaurant/SaveOrder.h"
#include "restaurant/SittingSnapshot.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modGeneral/CustomerBalances.h"
#include "platform/db/Connection.h"
#include "transactions/TransactionSnapshot.h"
#include "transactions/clsTableSitting.h"
#include "transactions/clsTableTransaction.h"
#include "transactions/clsTransactionShift.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

namespace {

Currency Due(const clsTransaction& order) { return order.Price1() + order.Price2(); }
bool HasLines(const clsTransaction& order) { return order.Lines() && order.Lines()->Count() > 0; }

// The order and everything a failed settlement must put back.
class OrderBefore {
public:
    explicit OrderBefore(clsTransaction& order) : m_order(order), m_status(order.Status())
    {
        const auto link = order.TableTransaction();
        if (const auto sitting = link ? link->TableSitting() : nullptr)
            m_sitting.emplace(*sitting);
        else
            m_transaction.emplace(order);
        if (order.Lines())
            m_lines.assign(order.Lines()->begin(), order.Lines()->end());
    }

    void restore()
    {
        if (m_sitting)
            m_sitting->restore();
        if (m_transaction)
            m_transaction->restore();
        if (const auto& lines = m_order.Lines()) {
            for (int i = lines->Count(); i >= 1; --i)
                if (std::find(m_lines.begin(), m_lines.end(), lines->Item(i)) == m_lines.end())
                    lines->Remove(i);
        }
        const std::int32_t state = m_order.State();
        m_order.setStatus(m_status);
        m_order.setState(state);
    }

private:
    clsTransaction& m_order;
    bool m_status;
    std::optional<SittingSnapshot> m_sitting;
    std::optional<TransactionSnapshot> m_transaction;
    std::vector<TransactionLinePtr> m_lines;
};

// Read inside the write: the bill not settled nor changed elsewhere, and the money going to shifts
// that still take it (the order's, and the settling waiter's for the receipt).
void RequireSettleable(const clsTransaction& order)
{
    OrderWriteChecks::RequireAsHeld(order);
    OrderWriteChecks::RequireOpenShift(order.ShiftNumber());
    const auto& user = CurrentUser();
    if (user && user->ActiveShift() && user->ActiveShift()->ShiftNumber() != order.ShiftNumber())
        OrderWriteChecks::RequireOpenShift(user->ActiveShift()->ShiftNumber());
}

} // namespace

namespace OrderSettlement {

bool Settles(const clsTransaction& order) { return Due(order) >= Currency() && HasLines(order); }
bool OffersCancel(const clsTransaction& order) { return Due(order) == Currency() && !HasLines(order); }

void SaveReceiptTransaction(clsTransaction& receipt)
{
    AssignDocumentNumber(receipt);
    SavePOSTransaction(receipt);
}

AfterSettle SettleOrder(clsTransaction& order, const TransactionPtr& receipt, Currency serviceChargePercent,
                        const SettleSteps& steps)
{
    OrderBefore before(order);
    std::optional<TransactionSnapshot> receiptBefore;
    if (receipt)
        receiptBefore.emplace(*receipt);
    AfterSettle after = AfterSettle::Nothing;
    try {
        db::TransactionGuard guard(CompanyConnection());
        RequireSettleable(order);
        if (order.Price2() > Currency() && steps.AddGratuityLine)
            steps.AddGratuityLine();
        if (serviceChargePercent > Currency() && order.GetServiceChargeTotal() > Currency() &&
            order.ServiceChargeAmount() > Currency() && !order.ServiceChargeRemoved() && steps.AddServiceChargeLine)
            steps.AddServiceChargeLine();
        AssignDocumentNumber(order);
        order.setStatus(false);
        SaveOrder(order);
        switch (order.PaymentType()) {
        case 0: after = AfterSettle::DrawerAndReceipt; break;
        case 1:
            if (receipt) {
                SaveReceiptTransaction(*receipt);
                AdjustCustomerAccountBalance(order.CustCode(), receipt->Price1() - order.Price1());
                after = AfterSettle::DrawerAndReceipt;
            } else {
                AdjustCustomerAccountBalance(order.CustCode(), -order.Price1());
                after = AfterSettle::Receipt;
            }
            break;
        case 2:
        case 3:
            if (steps.ChargeInHouse)
                steps.ChargeInHouse(order);
            after = AfterSettle::GoodsIssueNote;
            break;
        default: break;
        }
        guard.commit();
    } catch (...) {
        if (receiptBefore)
            receiptBefore->restore();
        before.restore();
        throw;
    }
    return after;
}

void CancelOrder(clsTransaction& order)
{
    OrderBefore before(order);
    try {
        db::TransactionGuard guard(CompanyConnection());
        // An empty order closed here must not close lines another waiter has added since.
        RequireSettleable(order);
        SaveOrder(order);
        order.setStatus(false);
        SavePOSZeroTransaction(order);
        guard.commit();
    } catch (...) {
        before.restore();
        throw;
    }
}

} // namespace OrderSettlement

} // namespace qb
