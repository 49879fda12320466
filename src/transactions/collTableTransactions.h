#pragma once
// The bills of one table sitting in the order added; positions count from 1.

#include "transactions/clsTableTransaction.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsTableSitting;

class collTableTransactions {
public:
    // A new bill (state 0) holding the document, then the caption, appended last.
    void Add(const QString& pstrDescription, TransactionPtr pobjTransaction);
    // Points the bill at the owning sitting first, when there is one.
    void AddLine(TableTransactionPtr pobjTableTransaction);
    void Clear();
    // Invalid procedure call outside 1 to Count.
    void Remove(int pvarIndex);
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    const TableTransactionPtr& Item(int pvarIndex) const;

    // The sitting that owns the collection; set by the sitting, which outlives it.
    clsTableSitting* TableSitting() const { return m_tableSitting; }
    void setTableSitting(clsTableSitting* sitting) { m_tableSitting = sitting; }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<TableTransactionPtr> m_items;
    clsTableSitting* m_tableSitting = nullptr;
};

} // namespace qb
