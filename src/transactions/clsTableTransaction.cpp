/*
 * Ties a bill to its sitting and its money document, and marks the bill changed only when a link
 * or the caption differs.
 */
#include "transactions/clsTableTransaction.h"

namespace qb {

void clsTableTransaction::setTableSitting(const std::shared_ptr<clsTableSitting>& sitting)
{
    // A sitting that no longer exists locks to null, so passing null then changes nothing.
    if (sitting == m_tableSitting.lock())
        return;
    m_tableSitting = sitting;
    markChanged();
}

void clsTableTransaction::setDescription(const QString& v)
{
    if (v == m_description)
        return;
    m_description = v;
    markChanged();
}

void clsTableTransaction::setTransaction(TransactionPtr transaction)
{
    if (transaction == m_transaction)
        return;
    m_transaction = std::move(transaction);
    if (m_transaction)
        m_transaction->setTableTransaction(shared_from_this());
    markChanged();
}

} // namespace qb
