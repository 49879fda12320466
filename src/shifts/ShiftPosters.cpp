#include "shifts/ShiftPosters.h"

#include "shifts/ShiftPostingState.h"

namespace qb {

QString PosterNotAvailableText(const QString& poster)
{
    return poster + QStringLiteral(" is not available on this workstation.");
}

namespace {

void documentNotAvailable(ShiftPostingState& state, const char* poster)
{
    state.DocumentError = PosterNotAvailableText(QString::fromLatin1(poster));
    state.setLastDocumentNumber(QString());
}

void journalNotAvailable(ShiftPostingState& state, const char* poster)
{
    state.JournalError = PosterNotAvailableText(QString::fromLatin1(poster));
}

} // namespace

void ShiftPosters::PostAccountSalesInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostAccountSalesInvoice");
}

void ShiftPosters::PostCreditNote(ShiftPostingState& state, const QString& /*custCode*/, const QString& /*shiftNumber*/)
{
    documentNotAvailable(state, "PostCreditNote");
}

void ShiftPosters::PostSupplierInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostSupplierInvoice");
}

void ShiftPosters::PostReservationInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostReservationInvoice");
}

void ShiftPosters::PostReservationCreditNote(ShiftPostingState& state, const QString& /*custCode*/, const QString& /*shiftNumber*/)
{
    documentNotAvailable(state, "PostReservationCreditNote");
}

void ShiftPosters::PostContractInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostContractInvoice");
}

void ShiftPosters::PostContractCreditNote(ShiftPostingState& state, const QString& /*custCode*/, const QString& /*shiftNumber*/)
{
    documentNotAvailable(state, "PostContractCreditNote");
}

void ShiftPosters::PostRefundableInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostRefundableInvoice");
}

void ShiftPosters::PostDepositForfeitInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostDepositForfeitInvoice");
}

void ShiftPosters::PostInternalMaintenanceInvoice(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostInternalMaintenanceInvoice");
}

void ShiftPosters::PostSupplierDebitNote(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostSupplierDebitNote");
}

QString ShiftPosters::ImportSalesDocument(ShiftPostingState& state, const QString& /*shiftNumber*/)
{
    documentNotAvailable(state, "ImportSalesDocument");
    return QString();
}

QString ShiftPosters::ImportAgentSalesDocument(ShiftPostingState& state, const QString& /*agentCode*/)
{
    documentNotAvailable(state, "ImportAgentSalesDocument");
    return QString();
}

void ShiftPosters::PostDepartureJournal(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "PostDepartureJournal");
}

void ShiftPosters::PostAccountPaymentJournal(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "PostAccountPaymentJournal");
}

void ShiftPosters::PostUnallocatedFundsJournal(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "PostUnallocatedFundsJournal");
}

void ShiftPosters::PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "PostRefundChargeJournal");
}

void ShiftPosters::PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    journalNotAvailable(state, "PostRefundChargeJournalPair");
}

void ShiftPosters::PostMaintenanceJournal(ShiftPostingState& state, const QString& /*custCode*/, const DateTime& /*date*/, const QString& /*invoiceNumber*/, std::int32_t /*workOrder*/)
{
    journalNotAvailable(state, "PostMaintenanceJournal");
}

void ShiftPosters::PostMaintenanceCostJournal(ShiftPostingState& state, const QString& /*custCode*/, const DateTime& /*date*/, const QString& /*invoiceNumber*/, std::int32_t /*workOrder*/)
{
    journalNotAvailable(state, "PostMaintenanceCostJournal");
}

void ShiftPosters::ImportShiftJournal(ShiftPostingState& state, std::int16_t /*kind*/, const QString& /*account*/, const DateTime& /*date*/, Currency /*amountA*/, Currency /*amountB*/, bool /*split*/, std::int16_t /*entryType*/)
{
    journalNotAvailable(state, "ImportShiftJournal");
}

void ShiftPosters::PostShiftReceiptsJournal(ShiftPostingState& state)
{
    journalNotAvailable(state, "PostShiftReceiptsJournal");
}

void ShiftPosters::PostShortJournal(ShiftPostingState& state)
{
    journalNotAvailable(state, "PostShortJournal");
}

void ShiftPosters::PostOverJournal(ShiftPostingState& state)
{
    journalNotAvailable(state, "PostOverJournal");
}

Currency ShiftPosters::ShiftDiscountTotal(ShiftPostingState& state, const QString& /*shiftNumber*/)
{
    static_cast<void>(state);
    return Currency();
}

void ShiftPosters::PostShiftDiscountJournal(ShiftPostingState& state, Currency /*total*/)
{
    journalNotAvailable(state, "PostShiftDiscountJournal");
}

void ShiftPosters::PostDepositPaid(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostDepositPaid");
}

void ShiftPosters::PostDepositApplication(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostDepositApplication");
}

void ShiftPosters::PostDepositRefund(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostDepositRefund");
}

void ShiftPosters::PostPayoutXero(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostPayoutXero");
}

void ShiftPosters::PostPayoutEvolution(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostPayoutEvolution");
}

void ShiftPosters::PostContractPaymentXero(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostContractPaymentXero");
}

void ShiftPosters::PostAccountPaymentXero(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostAccountPaymentXero");
}

void ShiftPosters::PostNegativeReceiptXero(ShiftPostingState& state, clsTransaction& /*transaction*/)
{
    documentNotAvailable(state, "PostNegativeReceiptXero");
}

void ShiftPosters::PostReceiptToXero(ShiftPostingState& state, const QString& /*shiftNumber*/)
{
    journalNotAvailable(state, "PostReceiptToXero");
}

} // namespace qb
