#pragma once
// The per-version readers of the document history: each holds one header or line record of
// "acchisth.dat" or "acchistl.dat", converted through the layout the import writes, and answers
// its fields as stored (texts untrimmed). They read bytes handed to them and open no file.

#include "ledgerlink/pastel/documents/HistoryRecords.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "core/AccountingLink/ByteArray.h"
#include "core/AccountingLink/LedgerlinkEntry.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb::ledgerlink::lib {

// `length` bytes of `bytes` from element `from`, from element 1; bytes the array lacks read as
// zero, as a record shorter than the reader's length.
ByteArray RecordBytesFrom(const ByteArray& bytes, std::int32_t from, std::int32_t length);

// Closes the connection when a load leaves it, failing or not.
class ClosingConnection {
public:
    explicit ClosingConnection(clsBtrvAPI& client) : m_client(client) {}
    ~ClosingConnection() { m_client.CloseConnection(); }
    ClosingConnection(const ClosingConnection&) = delete;
    ClosingConnection& operator=(const ClosingConnection&) = delete;

private:
    clsBtrvAPI& m_client;
};

// The header reader's members, over the layout of its class.
class HistoryHeaderReader {
public:
    virtual ~HistoryHeaderReader() = default;

    void LoadFromByteArray(const ByteArray& pbytRecordBuffer);
    // The record that starts at offset 8 of a one-record extended-get reply.
    void LoadFromExtendedByteArray(const ByteArray& pbytReply);
    // Always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);

    std::int16_t DocumentType() const;
    QString DocumentNumber() const;
    QString CustomerCode() const;
    QDate HeaderDate() const;
    QString OrderNumber() const;
    QString SalesmanCode() const;
    std::uint8_t UserID() const;
    // True when the byte is not 1.
    bool Exclusive() const;
    QString CostCode() const;
    // As stored: the period plus 100.
    std::int16_t Period() const;
    std::int16_t CurrencyCode() const;
    double ExchangeRate() const;
    double DiscountPercentage() const;
    double Total() const;
    double ForeignCurrencyTotal() const;
    double TotalTax() const;
    double ForeignCurrencyTotalTax() const;
    double TotalCost() const;
    QString InvoiceDeleted() const;
    QString InvoicePrintStatus() const;
    std::int16_t RecordLength() const { return m_length; }

protected:
    HistoryHeaderReader(HistoryLayout layout, std::int16_t recordLength);

private:
    const HistoryRecordLayout& m_layout;
    std::int16_t m_length;
    std::vector<FieldValue> m_values;
    QString m_dataPath;
};

// Company version 9.
class clsHistoryHeaderVer09 : public HistoryHeaderReader {
public:
    clsHistoryHeaderVer09();
};

// Versions 10 on; a longer header is read through its first 473 bytes.
class clsHistoryHeaderVer10 : public HistoryHeaderReader {
public:
    clsHistoryHeaderVer10();
};

// A line of versions 10 on, read through the 49-field layout of 278 bytes.
class clsHistoryLineVer10 {
public:
    clsHistoryLineVer10();

    // A shorter record (version 10 writes 276 bytes) reads its missing bytes as zero.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffer);
    // Always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);

    std::uint8_t UserID() const;
    std::int16_t DocumentType() const;
    QString DocumentNumber() const;
    QString ItemCode() const;
    QString CustomerCode() const;
    QString SalesmanCode() const;
    std::uint8_t SearchType() const;
    QDate DDate() const;
    QString UnitUsed() const;
    std::int16_t TaxType() const;
    std::int16_t DiscountType() const;
    std::int16_t DiscountPerc() const;
    QString Description() const;
    double CostPrice() const;
    double Qty() const;
    double UnitPrice() const;
    double InclusivePrice() const;
    double FCurrUnitPrice() const;
    double FCurrInclPrice() const;
    double TaxAmt() const;
    double FCurrTaxAmt() const;
    double DiscountAmount() const;
    std::int32_t LinkNum() const;
    std::int16_t RecordLength() const { return 278; }

private:
    const HistoryRecordLayout& m_layout;
    std::vector<FieldValue> m_values;
    QString m_dataPath;
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
template <>
struct LedgerlinkClass<lib::clsHistoryHeaderVer09> {
    static constexpr const char* classId = "clsHistoryHeaderVer09";
    static constexpr const char* interfaceId = "_clsHistoryHeaderVer09";
};
template <>
struct LedgerlinkClass<lib::clsHistoryHeaderVer10> {
    static constexpr const char* classId = "clsHistoryHeaderVer10";
    static constexpr const char* interfaceId = "_clsHistoryHeaderVer10";
};
template <>
struct LedgerlinkClass<lib::clsHistoryLineVer10> {
    static constexpr const char* classId = "clsHistoryLineVer10";
    static constexpr const char* interfaceId = "_clsHistoryLineVer10";
};
} // namespace qb::ledgerlink
