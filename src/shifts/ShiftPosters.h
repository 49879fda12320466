#pragma once
// The document and journal posters a shift's import hands each open document to. Each reports
// through the posting state: the number the package filed the document under, or its fault in
// DocumentError or JournalError. A poster this workstation does not carry yet fails its call,
// so the document stays open for a later import and the shift is not cashed up.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsTransaction;
class ShiftPostingState;

class ShiftPosters {
public:
    virtual ~ShiftPosters() = default;

    // Documents.
    virtual void PostAccountSalesInvoice(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostCreditNote(ShiftPostingState& state, const QString& custCode, const QString& shiftNumber);
    virtual void PostSupplierInvoice(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostReservationInvoice(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostReservationCreditNote(ShiftPostingState& state, const QString& custCode,
                                           const QString& shiftNumber);
    virtual void PostContractInvoice(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostContractCreditNote(ShiftPostingState& state, const QString& custCode,
                                        const QString& shiftNumber);
    virtual void PostRefundableInvoice(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostDepositForfeitInvoice(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostInternalMaintenanceInvoice(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostSupplierDebitNote(ShiftPostingState& state, clsTransaction& transaction);
    // The shift's cash sales (of one sales agent); the number the package gave, empty when none.
    virtual QString ImportSalesDocument(ShiftPostingState& state, const QString& shiftNumber);
    virtual QString ImportAgentSalesDocument(ShiftPostingState& state, const QString& agentCode);

    // Receipts and payments.
    virtual void PostDepartureJournal(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostAccountPaymentJournal(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostUnallocatedFundsJournal(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostMaintenanceJournal(ShiftPostingState& state, const QString& custCode, const DateTime& date,
                                        const QString& invoiceNumber, std::int32_t workOrder);
    virtual void PostMaintenanceCostJournal(ShiftPostingState& state, const QString& custCode, const DateTime& date,
                                            const QString& invoiceNumber, std::int32_t workOrder);
    // One journal of the given kind (1 cash sales ... 7); `amountA` and `amountB` as the kind reads them.
    virtual void ImportShiftJournal(ShiftPostingState& state, std::int16_t kind, const QString& account,
                                    const DateTime& date, Currency amountA, Currency amountB, bool split,
                                    std::int16_t entryType);

    // Closing journals of a shift.
    virtual void PostShiftReceiptsJournal(ShiftPostingState& state);
    virtual void PostShortJournal(ShiftPostingState& state);
    virtual void PostOverJournal(ShiftPostingState& state);
    virtual Currency ShiftDiscountTotal(ShiftPostingState& state, const QString& shiftNumber);
    virtual void PostShiftDiscountJournal(ShiftPostingState& state, Currency total);

    // Evolution and Xero.
    virtual void PostDepositPaid(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostDepositApplication(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostDepositRefund(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostPayoutXero(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostPayoutEvolution(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostContractPaymentXero(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostAccountPaymentXero(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostNegativeReceiptXero(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostPaymentReversalXero(ShiftPostingState& state, clsTransaction& transaction);
    virtual void PostReceiptToXero(ShiftPostingState& state, const QString& shiftNumber);
};

// The fault a poster not carried by this workstation leaves, naming what it posts.
QString PosterNotAvailableText(const QString& what);

} // namespace qb
