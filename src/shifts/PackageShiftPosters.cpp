#include "shifts/PackageShiftPosters.h"

#include "shifts/RefundPosters.h"
#include "shifts/SupplierDocumentPosters.h"

namespace qb {

// Journals.

// Customer invoices.

// Credit notes, supplier documents, refunds and forfeits.

void PackageShiftPosters::PostSupplierDebitNote(ShiftPostingState& state, clsTransaction& transaction)
{
    supplierdocuments::PostSupplierDebitNote(state, transaction);
}

void PackageShiftPosters::PostSupplierInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    supplierdocuments::PostSupplierInvoice(state, transaction);
}

void PackageShiftPosters::PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& transaction)
{
    refunds::PostRefundChargeJournal(state, transaction);
}

void PackageShiftPosters::PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& transaction)
{
    refunds::PostRefundChargeJournalPair(state, transaction);
}

// Evolution and Xero.

} // namespace qb
