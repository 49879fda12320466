#pragma once
// The record of a document on its way into the accounting package, kept from before the import
// until the document's history row is written. A program killed in between leaves it behind, so
// that the next update of the same source asks the package for the document instead of importing
// a second one.

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

class PackagePostingLog {
public:
    enum class Source { SubhireDocument, CommissionInvoice, NoticeCreditNote, ShiftCashSale };

    // The document as the package files it, and where our history keeps its number.
    struct Document {
        QString dataPath;
        QString accountCode;
        QString orderNumber;
        std::int16_t documentType = 0;
        QString historyTable;
        QString historyColumn;
    };

    PackagePostingLog(Source source, std::int32_t sourceId, Document document);

    // Before the import: the package's number of this source's document when an earlier posting
    // of it was cut short after the package took it (empty for a Xero document taken without
    // one); otherwise nothing, and the posting is recorded as importing at once, outside any
    // transaction, so that it outlives a kill during the import.
    std::optional<QString> Begin();
    // The package took the document.
    void Taken(const QString& number);
    // The package refused it: nothing of it is there.
    void Refused();
    // In the transaction that writes the document's history row.
    void Finish();

    static QString SourceName(Source source);

private:
    // A number the package holds of this document that our history does not; empty when there is
    // none or the package cannot be asked.
    QString findInPackage() const;

    Source m_source;
    std::int32_t m_sourceId;
    Document m_document;
};

} // namespace qb
