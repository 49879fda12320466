#pragma once
// Supplier documents of a posted shift: the debit note written against a supplier at the till,
// and the supplier invoice of a pay-out to a supplier or of internal maintenance. Each reports
// through the posting state only; the import marks the transaction.

#include "platform/types/Currency.h"

#include <cstdint>
#include <optional>

namespace qb {

class ShiftPostingState;
class clsTransaction;

namespace supplierdocuments {

// One package line per transaction line at the system's own charge code; the package numbers
// the document, and its number becomes the transaction's InvoiceNum (saved by the import).
void PostSupplierDebitNote(ShiftPostingState& state, clsTransaction& transaction);
// The package's type of a debit note, and what the package totals the debit note of the saved
// transaction to from the unit prices its lines are sent at; nothing when it has no lines.
constexpr std::int16_t SupplierDebitNoteType = 109;
std::optional<Currency> DebitNoteFiledTotal(std::int32_t transactionId);
// One package line per transaction line, absolute quantities and amounts; an internal
// maintenance document carries the note on clearing the internal supplier.
void PostSupplierInvoice(ShiftPostingState& state, clsTransaction& transaction);

} // namespace supplierdocuments
} // namespace qb
