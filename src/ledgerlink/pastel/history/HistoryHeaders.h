#pragma once
// The public document history headers of a Pastel Partner company: one customer's documents read
// from "acchisth.dat" in key-0 order, the record manager choosing them one at a time by the
// customer code, supplier documents left out. Nothing here writes the file.

#include "ledgerlink/LibraryList.h"
#include "ledgerlink/pastel/history/HistoryReaders.h"

#include "core/AccountingLink/ByteArray.h"
#include "core/AccountingLink/LedgerlinkEntry.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

// The header reader of a company version; none for a version without one.
std::unique_ptr<HistoryHeaderReader> HistoryHeaderReaderFor(std::int16_t companyVersion);

// One header; every member but DetermineVersion fails with error 91 until a reader is chosen.
class HistoryHeader {
public:
    void DetermineVersion(const QString& pstrDataPath);
    // The reader of a company version already known, as for the headers of one load.
    void UseCompanyVersion(std::int16_t companyVersion);
    void LoadFromExtendedByteArray(const ByteArray& pbytReply) { reader().LoadFromExtendedByteArray(pbytReply); }

    std::int16_t DocumentType() const { return reader().DocumentType(); }
    QString DocumentNumber() const { return reader().DocumentNumber(); }
    QString CustomerCode() const { return reader().CustomerCode(); }
    QDate HeaderDate() const { return reader().HeaderDate(); }
    QString OrderNumber() const { return reader().OrderNumber(); }
    QString SalesmanCode() const { return reader().SalesmanCode(); }
    std::uint8_t UserID() const { return reader().UserID(); }
    bool Exclusive() const { return reader().Exclusive(); }
    QString CostCode() const { return reader().CostCode(); }
    std::int16_t Period() const { return reader().Period(); }
    std::int16_t CurrencyCode() const { return reader().CurrencyCode(); }
    double ExchangeRate() const { return reader().ExchangeRate(); }
    double DiscountPercentage() const { return reader().DiscountPercentage(); }
    double Total() const { return reader().Total(); }
    double ForeignCurrencyTotal() const { return reader().ForeignCurrencyTotal(); }
    double TotalTax() const { return reader().TotalTax(); }
    double ForeignCurrencyTotalTax() const { return reader().ForeignCurrencyTotalTax(); }
    double TotalCost() const { return reader().TotalCost(); }
    QString InvoiceDeleted() const { return reader().InvoiceDeleted(); }
    QString InvoicePrintStatus() const { return reader().InvoicePrintStatus(); }
    std::int16_t RecordLength() const { return reader().RecordLength(); }

private:
    HistoryHeaderReader& reader() const;
    std::unique_ptr<HistoryHeaderReader> m_reader;
};

// Positions from 1, without keys; Item outside them fails (error 9).
class HistoryHeaders : public LibraryList<HistoryHeader> {
public:
    // Replaces the collection. Error 91 on a company version without a header reader.
    void LoadAllHistoryHeadersForCustomer(const QString& pstrCustomerCode);
    // Always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);
    std::int16_t Count() const { return static_cast<std::int16_t>(LibraryList::Count()); }
    Member Item(const Variant& pvarKey) const { return ItemOrError(pvarKey); }

    // The extended get's request for one header of the customer: 29 bytes (42 with a code
    // shorter than 6, looked for padded with zero bytes or blanks), then room for one record.
    static ByteArray BuildCustomerFilter(const QString& begin, const QString& customerCode, std::int16_t recordLength);

private:
    QString m_dataPath;
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
template <>
struct LedgerlinkClass<lib::HistoryHeader> {
    static constexpr const char* classId = "HistoryHeader";
    static constexpr const char* interfaceId = "_HistoryHeader";
};
template <>
struct LedgerlinkClass<lib::HistoryHeaders> {
    static constexpr const char* classId = "HistoryHeaders";
    static constexpr const char* interfaceId = "_HistoryHeaders";
};
} // namespace qb::ledgerlink
