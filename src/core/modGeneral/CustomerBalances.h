#pragma once
// What a customer owes: the running balance kept in CustomerAccount, its rebuild from the money
// documents, the balance computed from those documents, the total of the contracts not invoiced
// yet, and the data repair that sets the branch code of every money document again.

#include "platform/types/Currency.h"

#include <QString>

namespace qb {

// The balance of the customer's CustomerAccount row less the amount (a payment lowers what the
// customer owes); the row is added when missing. Read and written under optimistic locking: a
// row changed meanwhile by another workstation raises the database error and is left unchanged.
void AdjustCustomerAccountBalance(const QString& customerCode, const Currency& amount);
// Empties CustomerAccount and writes one row per customer with money documents, the balance
// rounded to cents. One transaction: a failure leaves the balances as they were.
void RebuildCustomerAccounts();
// Debits less credits of the customer's money documents, rounded to cents; 0 without documents.
Currency GetCustomerBalance(const QString& customerCode);
// Item, hour and additional-cost totals of the customer's provisional, on-rent and returned
// contracts that have no invoice number yet; 0 when there are none.
Currency GetCustomerUninvoicedTotal(const QString& customerCode);
// Sets MultiStoreCode of the money documents (and of their levy lines) again from their lines,
// their invoices or the branch of their contract.
void FixTransactionBranchCodes();

// The statement of the balance query: every customer, or the one whose CustCode equals the code.
QString CustomerBalanceSql(const QString* customerCode);

} // namespace qb
