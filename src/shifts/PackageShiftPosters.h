/*
 * Declares the posters that the shift posting calls through a ShiftPosters pointer, with the
 * transaction type, payment type and linked package deciding which one runs. Single documents go
 * first, then the shift's cash sales, then the closing journals, which need a state that is still
 * Clean(). Balances, settings and results travel between these calls in the shared
 * ShiftPostingState.
 */
#pragma once
// The posters this workstation carries, over the linked package. What is not overridden here
// keeps the base's answer: the document stays open for a later import.

#include "shifts/ShiftJournals.h"
#include "shifts/ShiftPosters.h"

namespace qb {

class PackageShiftPosters : public ShiftPosters {
public:
    // Journals: the journal engine, receipts and payments, the shift's closing journals.
    void ImportShiftJournal(ShiftPostingState& state, std::int16_t kind, const QString& account, const DateTime& date,
                            Currency deduction, Currency splitTotal, bool split, std::int16_t entryType) override;
    // Contract payments outside Xero. The caller does not mark the transaction afterwards, so it
    // stays open unless the mark is made within this call.
    void PostDepartureJournal(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostAccountPaymentJournal(ShiftPostingState& state, clsTransaction& transaction) override;
    // Not called under Xero, where the type action passes over unallocated funds.
    void PostUnallocatedFundsJournal(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostContractPaymentXero(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostAccountPaymentXero(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostMaintenanceJournal(ShiftPostingState& state, const QString& custCode, const DateTime& date,
                                const QString& invoiceNumber, std::int32_t workOrder) override;
    // Runs only for Pastel Partner and only after PostMaintenanceJournal succeeded; a failure of
    // either stops the shift before the transaction is marked.
    void PostMaintenanceCostJournal(ShiftPostingState& state, const QString& custCode, const DateTime& date,
                                    const QString& invoiceNumber, std::int32_t workOrder) override;
    void PostShiftReceiptsJournal(ShiftPostingState& state) override;
    // Called together with PostOverJournal for a surplus as well as a shortage, whenever
    // ShiftShortOver is not zero. The caller sets that figure in the state first.
    void PostShortJournal(ShiftPostingState& state) override;
    void PostOverJournal(ShiftPostingState& state) override;
    // Only a total above zero leads on to PostShiftDiscountJournal; zero or a negative total posts
    // nothing.
    Currency ShiftDiscountTotal(ShiftPostingState& state, const QString& shiftNumber) override;
    void PostShiftDiscountJournal(ShiftPostingState& state, Currency total) override;
    // What the next Evolution line of the shift journals carries.
    EvoPostingOverrides& EvoOverrides() { return m_evoOverrides; }

private:
    // Lives as long as the object, not one call, so a value set through EvoOverrides() stays until
    // something changes it.
    EvoPostingOverrides m_evoOverrides;

public:

    // Customer invoices: sales on account, internal maintenance, contracts, reservations, the
    // shift's cash sales.
    void PostAccountSalesInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostInternalMaintenanceInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostContractInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    // Reached only for payment type 4 outside Xero. If no document is filed, the shift's posting
    // stops there.
    void PostReservationInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    QString ImportSalesDocument(ShiftPostingState& state, const QString& shiftNumber) override;
    QString ImportAgentSalesDocument(ShiftPostingState& state, const QString& agentCode) override;

    // Credit notes, supplier documents, refunds and forfeits.
    void PostCreditNote(ShiftPostingState& state, const QString& custCode, const QString& shiftNumber) override;
    void PostReservationCreditNote(ShiftPostingState& state, const QString& custCode,
                                   const QString& shiftNumber) override;
    void PostContractCreditNote(ShiftPostingState& state, const QString& custCode,
                                const QString& shiftNumber) override;
    void PostSupplierDebitNote(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostSupplierInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    // Skipped when Price1 is zero, or when an earlier posting cut short already left the invoice
    // in the package; the refund charge is still posted.
    void PostRefundableInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostDepositForfeitInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& transaction) override;

    // Deposits paid at the till, under every package.
    void PostDepositPaid(ShiftPostingState& state, clsTransaction& transaction) override;

    // Evolution and Xero.
    void PostDepositApplication(ShiftPostingState& state, clsTransaction& transaction) override;
    // RefundLinesFiled in the state tells how many lines Evolution already holds from a posting
    // cut short. The caller sets it before the call and resets it to zero after.
    void PostDepositRefund(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostPayoutXero(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostPayoutEvolution(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostNegativeReceiptXero(ShiftPostingState& state, clsTransaction& transaction) override;
    // A failure here stops the shift, and success adds no mark in the caller, so marking the
    // transaction is left to this call.
    void PostPaymentReversalXero(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostReceiptToXero(ShiftPostingState& state, const QString& shiftNumber) override;
};

} // namespace qb
