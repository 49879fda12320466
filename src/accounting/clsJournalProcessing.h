#pragma once
// The manual journals of JournalProcessing: the current journal, which draws its two reference
// numbers and is appended as a new row, and the journals loaded by a condition and walked by
// index. Fixed-width texts hold their values cut and padded to the width; readers trim them.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct JournalRecord {
    std::int32_t Id = 0;
    DateTime Date;
    QString Description;       // 36
    Currency Amount;
    std::int16_t DAccountType = 0;
    QString DAccountCode;      // 8
    std::int32_t DAccountReference = 0;
    QString DTaxType;          // 2
    QString DItemCode;         // 8
    std::int16_t CAccountType = 0;
    QString CAccountCode;      // 8
    std::int32_t CAccountReference = 0;
    QString CTaxType;          // 2
    QString CItemCode;         // 8
    QString Remarks;           // 255
};

class clsJournalProcessing {
public:
    clsJournalProcessing();
    // Appends the current journal as a new row. The fixed-width texts are written cut to their
    // width but without the padding, so that the statements that select journals by account or
    // item code find them.
    void Save();
    // The debit line takes the number after the newest row's credit reference, the credit line
    // the next (1 and 2 for the first journal).
    void SetReferenceNumbers();

    // The rows of "SELECT * FROM JournalProcessing WHERE " and the condition (which may end in an
    // ORDER BY); the condition's values go as the parameters, never into its text.
    void LoadFromRS(const QString& condition, const QList<Variant>& params = {});
    std::int32_t pCount() const { return static_cast<std::int32_t>(m_records.size()); }
    // A copy of the loaded record at 0..pCount-1; another index is the subscript error.
    JournalRecord GetJournalRecord(std::int32_t index) const;

    // The current journal.
    std::int32_t pId() const { return m_id; }
    void setpId(std::int32_t v) { m_id = v; }
    const DateTime& pDate() const { return m_date; }
    void setpDate(const DateTime& v) { m_date = v; }
    QString pDescription() const { return m_description.trimmed(); }
    void setpDescription(const QString& v) { m_description = fixedWidth(v, 36); }
    Currency pAmount() const { return m_amount; }
    void setpAmount(Currency v) { m_amount = v; }
    std::int16_t pDAccountType() const { return m_dAccountType; }
    void setpDAccountType(std::int16_t v) { m_dAccountType = v; }
    QString pDAccountCode() const { return m_dAccountCode.trimmed(); }
    void setpDAccountCode(const QString& v) { m_dAccountCode = fixedWidth(v, 8); }
    std::int32_t pDAccountReference() const { return m_dAccountReference; }
    void setpDAccountReference(std::int32_t v) { m_dAccountReference = v; }
    QString pDTaxType() const { return m_dTaxType.trimmed(); }
    void setpDTaxType(const QString& v) { m_dTaxType = v; }
    QString pDItemCode() const { return m_dItemCode.trimmed(); }
    void setpDItemCode(const QString& v) { m_dItemCode = fixedWidth(v, 8); }
    std::int16_t pCAccountType() const { return m_cAccountType; }
    void setpCAccountType(std::int16_t v) { m_cAccountType = v; }
    QString pCAccountCode() const { return m_cAccountCode.trimmed(); }
    void setpCAccountCode(const QString& v) { m_cAccountCode = fixedWidth(v, 8); }
    std::int32_t pCAccountReference() const { return m_cAccountReference; }
    void setpCAccountReference(std::int32_t v) { m_cAccountReference = v; }
    QString pCTaxType() const { return m_cTaxType.trimmed(); }
    void setpCTaxType(const QString& v) { m_cTaxType = v; }
    QString pCItemCode() const { return m_cItemCode.trimmed(); }
    void setpCItemCode(const QString& v) { m_cItemCode = fixedWidth(v, 8); }
    QString pRemarks() const { return m_remarks.trimmed(); }
    void setpRemarks(const QString& v) { m_remarks = v; }

private:
    static QString fixedWidth(const QString& text, int width) { return text.left(width).leftJustified(width, u' '); }

    std::vector<JournalRecord> m_records;
    std::int32_t m_id = 0;
    DateTime m_date;
    QString m_description = fixedWidth(QString(), 36);
    Currency m_amount;
    std::int16_t m_dAccountType = 0;
    QString m_dAccountCode = fixedWidth(QString(), 8);
    std::int32_t m_dAccountReference = 0;
    QString m_dTaxType;
    QString m_dItemCode = fixedWidth(QString(), 8);
    std::int16_t m_cAccountType = 0;
    QString m_cAccountCode = fixedWidth(QString(), 8);
    std::int32_t m_cAccountReference = 0;
    QString m_cTaxType;
    QString m_cItemCode = fixedWidth(QString(), 8);
    QString m_remarks;
};

} // namespace qb
