#pragma once
// The unposted inventory journal of a Pastel Partner user: the lines waiting in the user's batch
// file, read back, and one line at a time added under the batch's rules, with the batch's control
// file kept on the period of its lines.

#include "core/AccountingLink/ByteArray.h"
#include "core/AccountingLink/LedgerlinkEntry.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qb::ledgerlink::lib {

class clsBtrvAPI;

// "<folder>\ACCBSJ.<user, three digits at least>" and "<folder>\ACCSJCTL.<user>".
QString InventoryBatchFile(const QString& folder, std::int32_t user);
QString InventoryControlFile(const QString& folder, std::int32_t user);
// The 128-byte create request of the batch file.
ByteArray InventoryCreateRequest();

struct UnpostedInvJournalLine {
    std::int16_t LineID = 0;
    QString ItemCode;
    QString StoreCode;
    QString Narration;
    DateTime TransactionDate;
    QString Reference;
    qb::Currency Qty;
    qb::Currency UnitCost;
    QString ProjectCode;
    QString GLAccount;
};

class UnpostedInvJournalLines {
public:
    void LoadUnpostedJournal();
    std::int32_t UserID() const { return m_user; }
    void setUserID(std::int32_t v) { m_user = v; }
    const QString& DataPath() const { return m_folder; }
    void setDataPath(const QString& v) { m_folder = v; }
    bool JournalFileExists() const { return m_exists; }
    bool HasLines() const { return m_hasLines; }
    std::int32_t Count() const { return static_cast<std::int32_t>(m_lines.size()); }
    // Positions 1 to Count; error 9 outside.
    const UnpostedInvJournalLine& Item(std::int32_t pvarKey) const;
    const std::vector<UnpostedInvJournalLine>& lines() const { return m_lines; }

private:
    QString BatchFilePath() const;
    bool BatchFileOpens() const;
    void ReadLines();

    std::int32_t m_user = 0;
    QString m_folder;
    bool m_exists = false;
    bool m_hasLines = false;
    std::vector<UnpostedInvJournalLine> m_lines;
};

class InventoryJournal {
public:
    bool InventoryJournalExists(const QString& pintUser) const;
    // "0" when the line went in, else why not.
    QString ImportDocument(std::int16_t pintUserID);
    // Always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);

    QString InventoryCode;
    QString StoreCode;
    QString Narration;
    QString Reference;
    qb::Currency Qty;
    qb::Currency UnitCost;
    QString ProjectCode;
    QString GLAccount;
    DateTime TransactionDate() const;
    void setTransactionDate(const DateTime& v);

private:
    void LoadParameters();
    // The checks and the batch file ahead of the insert; empty when the line may go in.
    QString PrepareBatch(std::int16_t user, std::int16_t period);
    QString CheckRequiredFields() const;
    QString CheckGLAccount() const;
    QString CheckProject() const;
    QString CheckBatchLines(std::int16_t user, std::int16_t period) const;
    std::int16_t PeriodForDate(const QDate& date) const;
    void ApplyDefaultGLAccount();
    static bool ControlFileExists(const QString& path);
    void WriteControlFile(const QString& path, std::int16_t period) const;
    void UpdateControlFilePeriod(const QString& path, std::int16_t period) const;
    QString InsertJournalLine(std::int16_t user, std::int16_t period);
    static std::int16_t LastLineNumber(clsBtrvAPI& client);

    QString m_folder;
    std::array<std::uint8_t, 4> m_date{};
    bool m_integrated = false;
    std::int16_t m_version = 0;
    std::vector<std::pair<QDate, QDate>> m_periods;
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
template <>
struct LedgerlinkClass<lib::InventoryJournal> {
    static constexpr const char* classId = "InventoryJournal";
    static constexpr const char* interfaceId = "_InventoryJournal";
};
template <>
struct LedgerlinkClass<lib::UnpostedInvJournalLines> {
    static constexpr const char* classId = "UnpostedInvJournalLines";
    static constexpr const char* interfaceId = "_UnpostedInvJournalLines";
};
} // namespace qb::ledgerlink
