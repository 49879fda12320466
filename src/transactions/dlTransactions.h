#pragma once
// The data layer of money documents: reads TransactionHeader, TransactionLines and
// TransactionLinePreparations into records and writes them back as their states require. Every
// statement runs on the company connection, so a caller's transaction guard covers it. It shows
// nothing and reports nothing: every error reaches the caller.

#include "transactions/clsTransaction.h"

#include "platform/db/Recordset.h"

#include <QString>
#include <functional>
#include <memory>

namespace qb {

class collRates;

class dlTransactions {
public:
    dlTransactions();
    ~dlTransactions();

    // One record per row from the recordset's current row to its end; lines are not loaded.
    std::shared_ptr<collTransactions> FindTransactionsFromRecordset(db::Recordset& rs);
    // The open orders (Status True) of the shift and order type, by order number.
    std::shared_ptr<collTransactions> FindShiftActiveTransactions(const QString& shiftNumber, std::int32_t orderType);
    // Nothing when no row has that Id.
    TransactionPtr FindTransaction(std::int32_t id);
    // Sets the document's Lines to its stored lines with their sub-lines and preparations.
    void FindTransactionLines(clsTransaction& transaction, const QString& orderBy);

    // Writes the document with its lines, sub-lines, preparations and removed lines in one write
    // transaction. On success every record written is in state 1 and new ones carry their Id;
    // on failure nothing is stored and the records are put back as they were, so that saving
    // again stores the document once. numbering, when given, runs first inside the same write
    // transaction (the document number), and what it set is put back on failure too.
    void SaveTransaction(clsTransaction& transaction,
                         const std::function<void(clsTransaction&)>& numbering = {});
    // Rewrites the stored header alone, whatever the record's state; a header that is not stored
    // is the optimistic-update error.
    void SaveZeroTransaction(clsTransaction& transaction);

private:
    std::shared_ptr<clsRate> chargeOf(const QString& code);
    TransactionPtr buildTransaction(db::Recordset& rs);

    // Every charge, hire items' too, read once on the first line reading.
    std::unique_ptr<collRates> m_charges;
};

} // namespace qb
