#pragma once
// Saved money documents printed again on the till receipt, read back from the company database:
// a deposit payment receipt, and a sale, an account or contract payment or a payout. A reprint
// shows the document's own creation time and carries no copy mark.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

// The deposit still due before that deposit payment: the contract's or booking's deposit amount
// less the deposit payments stored before it.
Currency DepositDueBeforePayment(bool isContract, std::int32_t number, std::int32_t transactionId);
// A document that is not stored prints nothing; other failures reach the caller.
void ReprintPaymentReceipt(std::int32_t transactionId, const QString& printerName);
// Id 0, or a document that is not stored, prints nothing; any failure is told as "Cancelled
// Transaction" and nothing is printed.
void ReprintSaleDocument(std::int32_t transactionId, const QString& printerName);

} // namespace qb
