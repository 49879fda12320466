#pragma once
// The manual journals of JournalProcessing, loaded by a condition and walked by index. Fixed-width
// texts hold their values cut and padded to the width; readers trim them.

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
    // The rows of "SELECT * FROM JournalProcessing WHERE " and the condition (which may end in an
    // ORDER BY); the condition's values go as the parameters, never into its text.
    void LoadFromRS(const QString& condition, const QList<Variant>& params = {});
    std::int32_t pCount() const { return static_cast<std::int32_t>(m_records.size()); }
    // A copy of the loaded record at 0..pCount-1; another index is the subscript error.
    JournalRecord GetJournalRecord(std::int32_t index) const;

private:
    std::vector<JournalRecord> m_records;
};

} // namespace qb
