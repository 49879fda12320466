/*
 * Answers each posting call with a fault instead of a posting, apart from the discount total,
 * which answers zero. The methods are virtual, so a derived class replaces the ones it can carry
 * out and the rest keep failing here. Document posters go through documentNotAvailable and journal
 * posters through journalNotAvailable, which write to separate error fields of the shared
 * ShiftPostingState. Once either field holds something other than "0", the state's Clean() is
 * false until the next StartShift resets both. The transaction, codes and amounts passed in are
 * not read.
 */
#include "shifts/ShiftPosters.h"

#include "shifts/ShiftPostingState.h"

namespace qb {

// The caller's words become the subject of a plural-neutral sentence: "Payouts" gives "Payouts
// cannot be posted to the accounting package from this workstation yet." The text is never "0", so
// it always counts as a fault.
QString PosterNotAvailableText(const QString& what)
{
    return what + QStringLiteral(" cannot be posted to the accounting package from this workstation yet.");
}

namespace {

// Besides setting the fault it clears the last document number, so a number left by an earlier
// poster cannot be taken for this document's. setLastDocumentNumber also drops the
// filed-without-number mark, which makes LastDocumentFiled() false.
void documentNotAvailable(ShiftPostingState& state, const char* what)
{
    state.DocumentError = PosterNotAvailableText(QString::fromUtf8(what));
    state.setLastDocumentNumber(QString());
}

// Leaves the last document number as it was, since a journal is reported through JournalError
// alone. Code that runs after a failed journal may still read the number of the document posted
// before it.
void journalNotAvailable(ShiftPostingState& state, const char* what)
{
    state.JournalError = PosterNotAvailableText(QString::fromUtf8(what));
}

} // namespace

void ShiftPosters::PostAccountSalesInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Invoices of sales on account");
}

void ShiftPosters::PostCreditNote(ShiftPostingState& state, const QString& /*custCode*/, const QString& /*shiftNumber*/)
{
    documentNotAvailable(state, "Payout credit notes");
}

void ShiftPosters::PostSupplierInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Supplier invoices");
}

void ShiftPosters::PostReservationInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Reservation invoices");
}

void ShiftPosters::PostReservationCreditNote(ShiftPostingState& state, const QString& /*custCode*/, const QString& /*shiftNumber*/)
{
    documentNotAvailable(state, "Reservation credit notes");
}

void ShiftPosters::PostContractInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Contract invoices");
}

void ShiftPosters::PostContractCreditNote(ShiftPostingState& state, const QString& /*custCode*/, const QString& /*shiftNumber*/)
{
    documentNotAvailable(state, "Contract credit notes");
}

void ShiftPosters::PostRefundableInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Refundable invoices");
}

void ShiftPosters::PostDepositForfeitInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Deposit forfeit invoices");
}

void ShiftPosters::PostInternalMaintenanceInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Internal maintenance invoices");
}

void ShiftPosters::PostSupplierDebitNote(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Supplier debit notes");
}

// The empty result agrees with the number documentNotAvailable has just cleared. Empty alone can
// also mean there was nothing to post, so DocumentError is what tells a failure apart.
QString ShiftPosters::ImportSalesDocument(ShiftPostingState& state, const QString& /*shiftNumber*/)
{
    documentNotAvailable(state, "The shift's cash-sales invoice");
    return QString();
}

// Fails whatever the agent code, and the code is not part of the fault text, so each agent's call
// leaves the same message.
QString ShiftPosters::ImportAgentSalesDocument(ShiftPostingState& state, const QString& /*agentCode*/)
{
    documentNotAvailable(state, "Cash-sales invoices per sales agent");
    return QString();
}

void ShiftPosters::PostDepartureJournal(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "Contract payment journals");
}

void ShiftPosters::PostAccountPaymentJournal(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "Account payment journals");
}

void ShiftPosters::PostUnallocatedFundsJournal(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "Unallocated funds journals");
}

void ShiftPosters::PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "Refund charge journals");
}

// Shares its wording with PostRefundChargeJournal, so the message does not show which of the two
// was called.
void ShiftPosters::PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "Refund charge journals");
}

void ShiftPosters::PostMaintenanceJournal(ShiftPostingState& state, const QString& /*custCode*/, const DateTime& /*date*/, const QString& /*invoiceNumber*/, std::int32_t /*workOrder*/)
{
    journalNotAvailable(state, "Work-order maintenance journals");
}

void ShiftPosters::PostMaintenanceCostJournal(ShiftPostingState& state, const QString& /*custCode*/, const DateTime& /*date*/, const QString& /*invoiceNumber*/, std::int32_t /*workOrder*/)
{
    journalNotAvailable(state, "Work-order cost journals");
}

// The kind is not looked at: every kind, with any amounts or split, ends in the same fault.
void ShiftPosters::ImportShiftJournal(ShiftPostingState& state, std::int16_t /*kind*/, const QString& /*account*/, const DateTime& /*date*/, Currency /*amountA*/, Currency /*amountB*/, bool /*split*/, std::int16_t /*entryType*/)
{
    journalNotAvailable(state, "Shift journals");
}

void ShiftPosters::PostShiftReceiptsJournal(ShiftPostingState& state)
{
    journalNotAvailable(state, "The shift receipts journal");
}

void ShiftPosters::PostShortJournal(ShiftPostingState& state)
{
    journalNotAvailable(state, "The shift's short journal");
}

void ShiftPosters::PostOverJournal(ShiftPostingState& state)
{
    journalNotAvailable(state, "The shift's over journal");
}

// The one method here that sets no fault: it only reports a sum, and a zero leaves the state as it
// was. An override that finds discounts must be paired with one for PostShiftDiscountJournal, or
// the journal call fails the shift.
Currency ShiftPosters::ShiftDiscountTotal(ShiftPostingState& state, const QString& /*shiftNumber*/)
{
    // The parameter keeps its name but is not needed; the cast stops the unused-parameter warning.
    static_cast<void>(state);
    return Currency();
}

// Fails for a zero total too, so a caller with nothing to journal must not call it.
void ShiftPosters::PostShiftDiscountJournal(ShiftPostingState& state, Currency /*total*/)
{
    journalNotAvailable(state, "The shift discount journal");
}

// The deposit posters report as documents, so they clear the last document number as well. The
// state's counts of lines already filed, such as PaidLinesFiled, are left untouched.
void ShiftPosters::PostDepositPaid(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Deposits paid");
}

void ShiftPosters::PostDepositApplication(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Deposits applied");
}

void ShiftPosters::PostDepositRefund(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Deposit refunds");
}

void ShiftPosters::PostPayoutXero(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Payouts");
}

// Leaves the same text as PostPayoutXero; the message names the payout, not the package.
void ShiftPosters::PostPayoutEvolution(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Payouts");
}

void ShiftPosters::PostContractPaymentXero(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Contract payments");
}

void ShiftPosters::PostAccountPaymentXero(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Account payments");
}

void ShiftPosters::PostNegativeReceiptXero(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Negative receipts");
}

void ShiftPosters::PostPaymentReversalXero(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "Payment reversals");
}

// Takes a shift number like the document posters but reports through JournalError, so the last
// document number survives the failure.
void ShiftPosters::PostReceiptToXero(ShiftPostingState& state, const QString& /*shiftNumber*/)
{
    journalNotAvailable(state, "The receipt of the cash sales");
}

} // namespace qb
