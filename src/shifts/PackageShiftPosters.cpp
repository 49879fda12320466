/*
 * Routes each document of a shift to the free function that files it, grouped by namespace into
 * customer invoices, cash sales, credit notes, supplier documents, refunds, and Xero and Evolution
 * postings. The methods here hold no logic of their own. A poster reports back through the
 * ShiftPostingState it is handed, where the posting loop looks for the filed document and the
 * error texts before it marks the transaction.
 */
#include "shifts/PackageShiftPosters.h"

#include "shifts/CashSaleInvoices.h"
#include "shifts/CreditNotePosters.h"
#include "shifts/CustomerInvoicePosters.h"
#include "shifts/RefundPosters.h"
#include "shifts/SupplierDocumentPosters.h"
#include "shifts/XeroEvolutionPosters.h"

namespace qb {

// Journals.

// Customer invoices.

void PackageShiftPosters::PostAccountSalesInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    customerinvoices::PostAccountSalesInvoice(state, transaction);
}

void PackageShiftPosters::PostInternalMaintenanceInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    customerinvoices::PostInternalMaintenanceInvoice(state, transaction);
}

void PackageShiftPosters::PostContractInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    customerinvoices::PostContractInvoice(state, transaction);
}

void PackageShiftPosters::PostReservationInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    customerinvoices::PostReservationInvoice(state, transaction);
}

// The number returned ends up in the shift's outcome; under Xero an empty one also keeps the
// receipt from being posted.
QString PackageShiftPosters::ImportSalesDocument(ShiftPostingState& state, const QString& shiftNumber)
{
    return cashsales::ImportSalesDocument(state, shiftNumber);
}

// The per-agent loop discards the returned text, so a result that matters must not travel that way
// alone.
QString PackageShiftPosters::ImportAgentSalesDocument(ShiftPostingState& state, const QString& agentCode)
{
    return cashsales::ImportAgentSalesDocument(state, agentCode);
}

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

// Takes Pastel Partner payouts without a customer code, and internal maintenance that names a
// supplier.
void PackageShiftPosters::PostSupplierInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    supplierdocuments::PostSupplierInvoice(state, transaction);
}

void PackageShiftPosters::PostRefundableInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    refunds::PostRefundableInvoice(state, transaction);
}

// Must leave the filed number in the state: the caller stops the shift when no document was filed,
// and writes that number on the booking's deposit together with the mark.
void PackageShiftPosters::PostDepositForfeitInvoice(ShiftPostingState& state, clsTransaction& transaction)
{
    refunds::PostDepositForfeitInvoice(state, transaction);
}

void PackageShiftPosters::PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& transaction)
{
    refunds::PostRefundChargeJournal(state, transaction);
}

// Chosen when the payment type is not 0 and Price1 is zero or above Price2. Price1 100 with Price2
// 80 gives -20 and comes here; Price2 120 gives 20 and takes the single journal.
void PackageShiftPosters::PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& transaction)
{
    refunds::PostRefundChargeJournalPair(state, transaction);
}

void PackageShiftPosters::PostDepositPaid(ShiftPostingState& state, clsTransaction& transaction)
{
    xeroevolution::PostDepositPaid(state, transaction);
}

// Evolution and Xero.

void PackageShiftPosters::PostDepositApplication(ShiftPostingState& state, clsTransaction& transaction)
{
    xeroevolution::PostDepositApplication(state, transaction);
}

void PackageShiftPosters::PostDepositRefund(ShiftPostingState& state, clsTransaction& transaction)
{
    xeroevolution::PostDepositRefund(state, transaction);
}

// Passes the poster object along as well, unlike most forwards here, so the function can call back
// into this class.
void PackageShiftPosters::PostPayoutXero(ShiftPostingState& state, clsTransaction& transaction)
{
    xeroevolution::PostPayoutXero(*this, state, transaction);
}

// Besides payouts, Evolution's internal maintenance with a supplier code arrives here.
void PackageShiftPosters::PostPayoutEvolution(ShiftPostingState& state, clsTransaction& transaction)
{
    xeroevolution::PostPayoutEvolution(*this, state, transaction);
}

void PackageShiftPosters::PostNegativeReceiptXero(ShiftPostingState& state, clsTransaction& transaction)
{
    xeroevolution::PostNegativeReceiptXero(state, transaction);
}

void PackageShiftPosters::PostPaymentReversalXero(ShiftPostingState& state, clsTransaction& transaction)
{
    xeroevolution::PostPaymentReversalXero(state, transaction);
}

// The shift number is dropped: the receipt works from the state alone, so the caller must set the
// invoice's number there when an earlier posting made it.
void PackageShiftPosters::PostReceiptToXero(ShiftPostingState& state, const QString& /*shiftNumber*/)
{
    xeroevolution::PostReceiptToXero(state);
}

} // namespace qb
