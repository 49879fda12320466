#include "shifts/ShiftPostingState.h"

#include "core/clsRate.h"

namespace qb {

ShiftPostingState::ShiftPostingState()
    : m_batchReferences(1), m_workRate(std::make_unique<clsRate>())
{
}

ShiftPostingState::~ShiftPostingState() = default;

void ShiftPostingState::ResetJournalBatchReferences()
{
    m_batchReferences.assign(1, JournalBatchReference{});
    m_batchReferenceCount = 0;
}

void ShiftPostingState::AddJournalBatchReference(const QString& reference, std::int32_t batchNumber)
{
    // The list keeps one blank entry while empty, which the first reference fills.
    const auto at = static_cast<std::size_t>(m_batchReferenceCount);
    if (at < m_batchReferences.size())
        m_batchReferences[at] = JournalBatchReference{reference, batchNumber};
    else
        m_batchReferences.push_back(JournalBatchReference{reference, batchNumber});
    ++m_batchReferenceCount;
}

void ShiftPostingState::ClearImportResults() { m_importResults.Reset(); }

void ShiftPostingState::AddImportResult(const QString& docType, const QString& docNumber, std::int16_t transactions,
                                        Currency docValue)
{
    m_importResults.AddImportedDocument(
        ImportedDocument{PostingShiftUserName, PostingShiftNumber, docType, docNumber, transactions, docValue});
}

void ShiftPostingState::StartShift(std::int16_t shiftUserId)
{
    DocumentError = JournalError = QStringLiteral("0");
    CashSalesBalance = Currency();
    ShiftUserId = shiftUserId;
    ResetJournalBatchReferences();
}

} // namespace qb
