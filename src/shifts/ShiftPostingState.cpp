#include "shifts/ShiftPostingState.h"

#include "core/clsRate.h"

namespace qb {

ShiftPostingState::ShiftPostingState()
    : m_batchReferences(1), m_workRate(std::make_unique<clsRate>()), m_importResults(1)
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

void ShiftPostingState::ClearImportResults()
{
    m_importResults.assign(1, ImportResult{});
    m_importResultsStarted = false;
}

void ShiftPostingState::AddImportResult(const QString& docType, const QString& docNumber, std::int16_t transactions,
                                        Currency docValue)
{
    // The list starts with one blank record, which the first document fills; a record without a
    // shift number still counts as filled, so the next one does not overwrite it.
    if (m_importResultsStarted)
        m_importResults.emplace_back();
    m_importResultsStarted = true;
    m_importResults.back() = ImportResult{PostingShiftUserName, PostingShiftNumber, docType, docNumber, transactions,
                                          docValue};
}

void ShiftPostingState::StartShift(std::int16_t shiftUserId)
{
    DocumentError = JournalError = QStringLiteral("0");
    CashSalesBalance = Currency();
    ShiftUserId = shiftUserId;
    ResetJournalBatchReferences();
}

} // namespace qb
