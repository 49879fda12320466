#pragma once
// Kept across a save of a table's sitting, so that a failed save (or a failed write that the save
// joined) leaves the sitting, its bills and their orders as they were.

#include "transactions/TransactionSnapshot.h"
#include "transactions/clsTableSitting.h"
#include "transactions/clsTableTransaction.h"

#include <memory>
#include <utility>
#include <vector>

namespace qb {

class SittingSnapshot {
public:
    explicit SittingSnapshot(clsTableSitting& sitting)
        : m_sitting(sitting), m_id(sitting.Id()), m_state(sitting.State())
    {
        for (const TableTransactionPtr& bill : sitting.TableTransactions()) {
            m_bills.emplace_back(bill, bill->State());
            if (bill->Transaction())
                m_orders.emplace_back(std::make_unique<TransactionSnapshot>(*bill->Transaction()));
        }
    }

    void restore()
    {
        m_sitting.setId(m_id);
        m_sitting.setState(m_state);
        for (auto& [bill, state] : m_bills)
            bill->setState(state);
        for (auto& order : m_orders)
            order->restore();
    }

private:
    clsTableSitting& m_sitting;
    std::int32_t m_id;
    std::int32_t m_state;
    std::vector<std::pair<TableTransactionPtr, std::int32_t>> m_bills;
    std::vector<std::unique_ptr<TransactionSnapshot>> m_orders;
};

} // namespace qb
