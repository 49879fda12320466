#pragma once
// The journals a shift's import writes to Pastel Partner or Evolution: the one journal engine
// for receipts, cash sales, payouts, reversals and refunds; the receipt and payment journals of
// the money documents (and their Xero cash-up transactions); and the closing journals of the
// shift. Every outcome is left in the posting state: a refusal in JournalError, the balances
// lowered by what went through, the batch lines of split receipts.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsJournalHelper;
class clsTransaction;
class ShiftPostingState;

// What an Evolution standard transaction or cash-book line of the next journal carries.
struct EvoPostingOverrides {
    QString EvoTranType;
    QString EvoDebitGLAccount;
    QString EvoCreditGLAccount;
    std::int32_t EvoDCSwitch = 0;
    std::int16_t EvoKestraTranType = -1;
    QString EvoKestraTranCode;
    bool EvoCashbookDeposit = false;
    QString EvoCashbookBankAccount;

    // The cash-up transaction type with its code in the company's list.
    void setCashUpType(std::int16_t transactionType);
};

class ShiftJournals {
public:
    // To the package the workstation is linked to.
    ShiftJournals(ShiftPostingState& state, EvoPostingOverrides& overrides);

    // Kinds: 0 receipt, 1 cash sales, 2 customer payout, 4 supplier payout, 5 payment reversal,
    // 6 refund, 7 negative-receipt transfer. Nothing under Xero.
    void ImportShiftJournal(std::int16_t kind, const QString& account, const DateTime& postingDate,
                            Currency deduction, Currency splitTotal, bool isSplit, std::int16_t entryType);

    void ApplyEvoStandardTransaction(clsJournalHelper& entry) const;
    void ApplyEvoCashbook(clsJournalHelper& entry) const;
    void ClearEvoPostingOverrides();

    // Receipts and payments of the money documents.
    void PostUnallocatedFundsJournal(clsTransaction& transaction);
    void PostAccountPaymentJournal(clsTransaction& transaction);
    void PostDepartureJournal(clsTransaction& transaction);
    void PostAccountPaymentXero(clsTransaction& transaction);
    void PostContractPaymentXero(clsTransaction& transaction);

    // Closing journals of the shift.
    void PostShiftReceiptsJournal();
    void PostShortJournal();
    void PostOverJournal();
    Currency ShiftDiscountTotal(const QString& shiftNumber);
    void PostShiftDiscountJournal(Currency amount);
    void PostMaintenanceJournal(const QString& customer, const DateTime& date, const QString& invoice,
                                std::int32_t workOrder);
    void PostMaintenanceCostJournal(const QString& customer, const DateTime& date, const QString& invoice,
                                    std::int32_t workOrder);

    // Single values of the transaction store.
    static QString TransactionDocumentNum(std::int32_t id);
    static std::int32_t TransactionGroupNum(std::int32_t id);
    static QString TransactionInvoiceNum(std::int32_t id);
    // What of a receipt's document went to unallocated funds, as a positive amount.
    static Currency UnallocatedPartOfReceipt(const QString& documentNumber);
    static Currency TransactionDiscount(std::int32_t id, Currency amount);
    QString ShiftHeaderCostCode() const;

private:
    bool xero() const;
    bool evolution() const;
    void receiptOverrides(std::int16_t transactionType);
    void reversalEvolution(clsJournalHelper& entry, const QString& customer);
    void receipt(clsJournalHelper& entry, const QString& account, Currency deduction, Currency splitTotal,
                 bool isSplit, std::int16_t entryType, bool cashBook);
    // The batch of a split receipt's first part as the package's line of it holds it.
    std::int32_t firstPartBatch(const clsJournalHelper& entry) const;
    void cashSales(clsJournalHelper& entry, bool cashBook, std::int16_t entryType);
    void refund(clsJournalHelper& entry, Currency splitTotal, bool isSplit, std::int16_t entryType, bool cashBook);
    void closingLine(const QString& account, const QString& description, Currency amount, std::int16_t entryType,
                     const DateTime& date, const QString& reference);
    DateTime shiftPostingDate() const;
    QString shortOverDescription(const QString& firstName) const;
    void failureRow(const QString& description);
    void settleReceipt(bool failed, clsTransaction& transaction, const QString& failure);

    ShiftPostingState& m_state;
    EvoPostingOverrides& m_evo;
};

} // namespace qb
