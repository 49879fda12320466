#include "shifts/PackageShiftPosters.h"

#include "shifts/CreditNotePosters.h"
#include "shifts/RefundPosters.h"
#include "shifts/SupplierDocumentPosters.h"

namespace qb {

// Journals.

// Customer invoices.

// Credit notes, supplier documents, refunds and forfeits.

void PackageShiftPosters::PostCreditNote(ShiftPostingState& state, const QString& custCode,
                                         const QString& shiftNumber)
{
    creditnotes::PostCreditNote(state, custCode, shiftNumber);
}

void PackageShiftPosters::PostReservationCreditNote(ShiftPostingState& state, const QString& custCode,
                                                    const QString& shiftNumber)
{
    creditnotes::PostReservationCreditNote(state, custCode, shiftNumber);
}

void PackageShiftPosters::PostContractCreditNote(ShiftPostingState& state, const QString& custCode,
                                                 const QString& shiftNumber)
{
    creditnotes::PostContractCreditNote(state, custCode, shiftNumber);
}

void PackageShiftPosters::PostSupplierDebitNote(ShiftPostingState& state, clsTransaction& transaction)
{
    supplierdocuments::PostSupplierDebitNote(state, transaction);
}

void PackageShiftPosters::PostSupplierInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    supplierdocuments::PostSupplierInvoice(state, transaction);
}

void PackageShiftPosters::PostRefundableInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    refunds::PostRefundableInvoice(state, transaction);
}

void PackageShiftPosters::PostDepositForfeitInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    refunds::PostDepositForfeitInvoice(state, transaction);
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
