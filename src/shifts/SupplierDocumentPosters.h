#pragma once
// Supplier documents of a posted shift: the debit note written against a supplier at the till,
// and the supplier invoice of a pay-out to a supplier or of internal maintenance. Each reports
// through the posting state only; the import marks the transaction.

namespace qb {

class ShiftPostingState;
class clsTransaction;

namespace supplierdocuments {

// One package line per transaction line at the system's own charge code; the package numbers
// the document, and its number becomes the transaction's InvoiceNum (saved by the import).
void PostSupplierDebitNote(ShiftPostingState& state, clsTransaction& transaction);
// One package line per transaction line, absolute quantities and amounts; an internal
// maintenance document carries the note on clearing the internal supplier.
void PostSupplierInvoice(ShiftPostingState& state, clsTransaction& transaction);

} // namespace supplierdocuments
} // namespace qb
