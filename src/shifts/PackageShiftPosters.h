#pragma once
// The posters this workstation carries, over the linked package. What is not overridden here
// keeps the base's answer: the document stays open for a later import.

#include "shifts/ShiftPosters.h"

namespace qb {

class PackageShiftPosters : public ShiftPosters {
public:
    // Journals: the journal engine, receipts and payments, the shift's closing journals.

    // Customer invoices: sales on account, internal maintenance, contracts, reservations, the
    // shift's cash sales.
    void PostAccountSalesInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostInternalMaintenanceInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostContractInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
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
    void PostRefundableInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostDepositForfeitInvoice(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& transaction) override;
    void PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& transaction) override;

    // Evolution and Xero.
};

} // namespace qb
