#pragma once
// The public document history lines of a Pastel Partner company: the lines of one document
// number read from "acchistl.dat", chosen by the record manager, in the order of the document.
// Nothing here writes the file.

#include "ledgerlink/LibraryList.h"
#include "ledgerlink/pastel/history/HistoryReaders.h"

#include "core/AccountingLink/ByteArray.h"
#include "core/AccountingLink/LedgerlinkEntry.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

// The line reader of a company version; none for a version without one.
std::unique_ptr<clsHistoryLineVer10> HistoryLineReaderFor(std::int16_t companyVersion);

// One line. Under the Evolution interface (read when the line is made) it takes no path and no
// bytes; without a reader every member but SetDataPath fails with error 91.
class HistoryLine {
public:
    HistoryLine();
    // Under the interface and for the company version already known, as for the lines of one load.
    HistoryLine(bool evolution, const QString& dataPath, std::int16_t companyVersion);

    void LoadFromByteArray(const ByteArray& pbytRecordBuffer);
    // Chooses the reader of the folder's company version; always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);
    void SetHistoryLineClass();

    std::uint8_t UserID() const { return reader().UserID(); }
    std::int16_t DocumentType() const { return reader().DocumentType(); }
    QString DocumentNumber() const { return reader().DocumentNumber(); }
    QString ItemCode() const { return reader().ItemCode(); }
    QString CustomerCode() const { return reader().CustomerCode(); }
    QString SalesmanCode() const { return reader().SalesmanCode(); }
    std::uint8_t SearchType() const { return reader().SearchType(); }
    QDate DDate() const { return reader().DDate(); }
    QString UnitUsed() const { return reader().UnitUsed(); }
    std::int16_t TaxType() const { return reader().TaxType(); }
    std::int16_t DiscountType() const { return reader().DiscountType(); }
    std::int16_t DiscountPerc() const { return reader().DiscountPerc(); }
    QString Description() const { return reader().Description(); }
    double CostPrice() const { return reader().CostPrice(); }
    double Qty() const { return reader().Qty(); }
    double UnitPrice() const { return reader().UnitPrice(); }
    double InclusivePrice() const { return reader().InclusivePrice(); }
    double FCurrUnitPrice() const { return reader().FCurrUnitPrice(); }
    double FCurrInclPrice() const { return reader().FCurrInclPrice(); }
    double TaxAmt() const { return reader().TaxAmt(); }
    double FCurrTaxAmt() const { return reader().FCurrTaxAmt(); }
    double DiscountAmount() const { return reader().DiscountAmount(); }
    std::int32_t LinkNum() const { return reader().LinkNum(); }
    std::int16_t RecordLength() const { return reader().RecordLength(); }

private:
    clsHistoryLineVer10& reader() const;

    bool m_evolution;
    QString m_dataPath;
    std::unique_ptr<clsHistoryLineVer10> m_reader;
};

// Each line under the decimal text of its LinkNum; Item takes a position from 1 or that text.
class HistoryLines : public LibraryList<HistoryLine> {
public:
    // Replaces the collection by the document's lines in LinkNum order. Error 91 at the first
    // line of a company version without a line reader; 457 for a second line of one LinkNum.
    void LoadAllHistoryLinesForDocument(const QString& pstrDocumentNumber);
    // Always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);
    std::int16_t Count() const { return static_cast<std::int16_t>(LibraryList::Count()); }
    Member Item(const Variant& pvarKey) const { return ItemOrError(pvarKey); }

    // The extended get's request for the document's lines: 31 bytes (46 with a number shorter
    // than 8, looked for right- and left-aligned), then room for one record of `extractLength`.
    static ByteArray BuildDocumentFilter(const QString& begin, const QString& documentNumber,
                                         std::int16_t extractLength);

private:
    // Adds the lines of a reply whose records hold `extractLength` bytes each, during a load.
    void AddLinesFromReply(const ByteArray& reply, std::int16_t extractLength);
    void SortByLinkNum();

    QString m_dataPath;
    // Read once a load for all its lines.
    bool m_evolution = false;
    std::int16_t m_companyVersion = 0;
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
template <>
struct LedgerlinkClass<lib::HistoryLine> {
    static constexpr const char* classId = "HistoryLine";
    static constexpr const char* interfaceId = "_HistoryLine";
};
template <>
struct LedgerlinkClass<lib::HistoryLines> {
    static constexpr const char* classId = "HistoryLines";
    static constexpr const char* interfaceId = "_HistoryLines";
};
} // namespace qb::ledgerlink
