#pragma once
// What the posters of one cash-up share instead of arguments: the shift and document in hand,
// what the last poster left, the running balances and the documents imported so far. One
// posting at a time owns it, on the window's thread.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "shifts/ShiftSummaryPages.h"
#include "shifts/ShiftWindowState.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace qb {

class clsRate;

struct JournalBatchReference {
    QString Reference;
    std::int32_t BatchNumber = 0;
};

class ShiftPostingState {
public:
    ShiftPostingState();
    ~ShiftPostingState();
    ShiftPostingState(const ShiftPostingState&) = delete;
    ShiftPostingState& operator=(const ShiftPostingState&) = delete;

    // Copied once when the posting starts.
    ShiftPostingSettings Settings;
    std::int16_t PackageUserId = 0;

    // The shift in hand, as the shift list shows it.
    QString PostingShiftNumber;
    QString PostingShiftUserName;
    std::int16_t ShiftUserId = 0;
    DateTime PostingDate;   // the list's invoice date of the shift, else its end

    // The document in hand.
    std::int32_t CurrentTransactionId = 0;
    std::int16_t CurrentPaymentType = 0;
    Currency CurrentAmount;
    Currency CashSalesTotal;   // what the Xero receipt of the cash sales carries
    // Of a deposit refund cut short between its lines, how many of them the package holds.
    int RefundLinesFiled = 0;
    // The same of a deposit paid.
    int PaidLinesFiled = 0;
    // Of a payment reversal cut short between its two lines, how many of them the package holds.
    int ReversalLinesFiled = 0;
    // Of a refundable invoice's refund-charge journal cut short between its two lines, the same.
    int RefundChargeLinesFiled = 0;

    // "0" while nothing of the shift failed; any other text, also an empty one, is the fault.
    QString DocumentError = QStringLiteral("0");
    QString JournalError = QStringLiteral("0");
    QString UnlinkedChargeCode;   // the charge without a package code that stopped a document

    // The shift's total, lowered by what each document or journal of its own carries.
    Currency ShiftReceiptsBalance;
    Currency CashSalesBalance;
    Currency ShiftShortOver;

    // Number the package filed the last document under; empty when the poster filed none, or
    // the package filed it without a number.
    QString LastDocumentNumber() const { return m_lastDocumentNumber; }
    void setLastDocumentNumber(const QString& number)
    {
        m_lastDocumentNumber = number;
        m_filedWithoutNumber = false;
    }
    // A package user without a series of the type has the document filed with a blank number:
    // it is in the package all the same.
    void setFiledWithoutNumber()
    {
        m_lastDocumentNumber.clear();
        m_filedWithoutNumber = true;
    }
    // True when the last poster's document is in the package, numbered or not.
    bool LastDocumentFiled() const { return !m_lastDocumentNumber.isEmpty() || m_filedWithoutNumber; }

    // Journal references of the shift and the batch each was given; entry 0 is the first.
    const std::vector<JournalBatchReference>& JournalBatchReferences() const { return m_batchReferences; }
    std::int16_t JournalBatchReferenceCount() const { return m_batchReferenceCount; }
    void ResetJournalBatchReferences();
    void AddJournalBatchReference(const QString& reference, std::int32_t batchNumber);
    // The batch line the first part of a split receipt was given.
    std::int32_t LastJournalBatchId = 0;

    // The charge a document poster loads for the line in hand.
    clsRate& WorkRate() { return *m_workRate; }

    // Collected over every shift of one cash-up.
    const ImportedDocumentsList& ImportResults() const { return m_importResults; }
    void ClearImportResults();
    void AddImportResult(const QString& docType, const QString& docNumber, std::int16_t transactions,
                         Currency docValue);

    // Start of a shift's import: no fault yet, no cash sales to journal.
    void StartShift(std::int16_t shiftUserId);
    bool Clean() const { return DocumentError == u"0" && JournalError == u"0" && UnlinkedChargeCode.isEmpty(); }

private:
    QString m_lastDocumentNumber;
    bool m_filedWithoutNumber = false;
    std::vector<JournalBatchReference> m_batchReferences;
    std::int16_t m_batchReferenceCount = 0;
    std::unique_ptr<clsRate> m_workRate;
    ImportedDocumentsList m_importResults;
};

} // namespace qb
