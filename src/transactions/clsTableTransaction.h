#pragma once
// One bill of a restaurant table: its button caption, the money document that holds the order
// and the sitting it belongs to.

#include "transactions/SaveState.h"
#include "transactions/clsTransaction.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace qb {

class clsTableSitting;

class clsTableTransaction : public std::enable_shared_from_this<clsTableTransaction>, public SaveState {
public:
    // The sitting only points back: the sitting owns its bills.
    std::shared_ptr<clsTableSitting> TableSitting() const { return m_tableSitting.lock(); }
    void setTableSitting(const std::shared_ptr<clsTableSitting>& sitting);
    QString Description() const { return m_description; }
    void setDescription(const QString& v);
    const TransactionPtr& Transaction() const { return m_transaction; }
    // Holds the document and points its TableTransaction back here; the same document again
    // changes nothing. Only for an object held by a shared pointer.
    void setTransaction(TransactionPtr transaction);

private:
    std::weak_ptr<clsTableSitting> m_tableSitting;
    QString m_description;
    TransactionPtr m_transaction;
};

using TableTransactionPtr = std::shared_ptr<clsTableTransaction>;

} // namespace qb
