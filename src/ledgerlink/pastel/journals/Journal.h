#pragma once
// The public journal of the library: one general-ledger or cashbook line at a time appended to
// the unposted batch of an entry type and an accounting user, a data file of its own in the
// company folder. Outcomes are texts ("0" written), not raised errors.

#include "core/AccountingLink.h"
#include "ledgerlink/pastel/records/RecordAlignment.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb::ledgerlink::lib {

// The batch record's fields, in file order.
namespace jb {
enum : std::size_t {
    LineNumber,
    Spare2,
    GDC,
    AccountNumber,
    Spare5,
    CurrencyCode,
    Spare7,
    Spare8,
    Period,
    Date,
    EntryType,
    Reference,
    JobCode,
    Money1,
    Money2,
    Money3,
    Money4,
    Money5,
    Money6,
    CashbookNumber,
    Description,
    TaxType,
    Fill26,
    Fill27,
    Flag28,
    UserNumber,
    Spare30,
    Spare31,
    ExchangeRate,
    Rate33,
    Spare34,
    Flag35,
    ContraAccount,
    BatchId,
    Spare38,
    Flag39,
    Count
};
} // namespace jb

// The batch layout of a company version: 180 bytes for versions 6 and 7, 181 for the others.
const FieldTable& JournalBatchTable(std::int16_t companyVersion);
bool IsOldJournalLayout(std::int16_t companyVersion);
// "<folder>\ACCBTN<entry type>.<user, three digits at least>".
QString JournalBatchFile(const QString& folder, std::int16_t entryType, std::int16_t user);
// The 144-byte create request of a batch file.
ByteArray JournalCreateRequest(std::int16_t companyVersion);
// Creates the file refusing one that exists; the record manager's status.
std::int16_t CreateBatchFile(const QString& path, const ByteArray& request);
// Opens or else creates the batch file; false when it can be neither.
bool EnsureBatchFile(const QString& path, std::int16_t companyVersion);

class Journal : public ledgerlink::Journal {
public:
    void SetDataPath(const QString& path) override { SetDataPathResult(path); }
    // Always 0.
    std::int16_t SetDataPathResult(const QString& pstrDataPath);
    // Fills the record view, and the public fields from it.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffer) override;
    std::int32_t GetNextBatchId(std::int16_t pintEntryType, std::int16_t pintUserID) override;
    QString ImportDocument(std::int16_t pintEntryType, std::int16_t pintUser) override;

    // The record view: the record last loaded, or after an import the batch's line before it.
    const RecordStructure& RecordView() const { return m_view; }

    // The derived values of the last import.
    std::int16_t Period() const { return m_period; }
    double ExchangeRate() const { return m_exchangeRate; }
    std::int16_t CurrencyCode() const { return m_currencyCode; }
    std::int16_t CashbookNumber() const { return m_cashbook; }
    // Hundredths of a percent.
    std::int16_t TaxRate() const { return m_taxRate; }
    qb::Currency TaxAmount() const { return m_tax; }
    qb::Currency BankTaxAmount() const { return m_bankTax; }

private:
    QString file(const QString& name) const;
    QString validate();
    // Empty when the ledger account passes.
    QString ledgerLookup(const QString& account) const;
    void taxLookup();
    void loadCurrency(std::int32_t code);
    void readLastLine(const QString& path);
    QString writeLine(const QString& path, std::int16_t entryType, std::int16_t user);

    QString m_folder;
    std::int16_t m_version = 0;
    bool m_versionSet = false;
    RecordStructure m_view;

    // Of the import under way.
    // The line's currency: its rates of periods 1 to 13 and its entry method.
    bool m_hasCurrency = false;
    std::vector<double> m_rates;
    QString m_entryMethod;
    std::int16_t m_period = 0;
    double m_exchangeRate = 0;
    std::int16_t m_currencyCode = 0;
    std::int16_t m_cashbook = 0;
    std::int16_t m_taxRate = 0;
    qb::Currency m_tax;
    qb::Currency m_bankTax;
    double m_converted = 0;
    qb::Currency m_convertedTax;
};

} // namespace qb::ledgerlink::lib
