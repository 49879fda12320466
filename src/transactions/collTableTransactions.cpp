/*
 * Holds the bills of a sitting in a vector and turns 1-based positions into offsets. Add builds a
 * bill and passes it to AddLine, which links it to the owner before storing it.
 */
#include "transactions/collTableTransactions.h"

#include "transactions/clsTableSitting.h"

#include "transactions/CollectionIndex.h"

namespace qb {

void collTableTransactions::Add(const QString& pstrDescription, TransactionPtr pobjTransaction)
{
    auto bill = std::make_shared<clsTableTransaction>();
    bill->setTransaction(std::move(pobjTransaction));
    bill->setDescription(pstrDescription);
    AddLine(std::move(bill));
}

void collTableTransactions::AddLine(TableTransactionPtr pobjTableTransaction)
{
    // shared_from_this needs a sitting already owned by a shared_ptr; otherwise it throws and the
    // bill is not stored.
    if (m_tableSitting)
        pobjTableTransaction->setTableSitting(m_tableSitting->shared_from_this());
    m_items.push_back(std::move(pobjTableTransaction));
}

void collTableTransactions::Clear()
{
    while (!m_items.empty())
        m_items.pop_back();
}

void collTableTransactions::Remove(int pvarIndex)
{
    m_items.erase(m_items.begin() + collectionArgumentIndex(pvarIndex, Count()));
}

const TableTransactionPtr& collTableTransactions::Item(int pvarIndex) const
{
    return m_items[static_cast<std::size_t>(collectionArgumentIndex(pvarIndex, Count()))];
}

} // namespace qb
