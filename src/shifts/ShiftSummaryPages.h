#pragma once
// The supervisor's shift window's two pages: a user shift's summary, and the documents the last
// cash-up run posted to the accounting package, per user shift.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct ImportedDocument {
    QString User;
    QString ShiftNumber;
    QString DocType;
    QString DocNumber;
    std::int16_t Transactions = 0;
    Currency DocValue;
};

// The documents of one cash-up run in posting order, so a shift's documents stand together. It
// starts with one empty element, which the first document fills; a document without a shift
// number still counts, so the next one does not overwrite it.
class ImportedDocumentsList {
public:
    void Reset()
    {
        m_items.assign(1, ImportedDocument{});
        m_started = false;
    }
    void AddImportedDocument(const ImportedDocument& document);
    bool NothingImported() const { return !m_started; }
    const std::vector<ImportedDocument>& Items() const { return m_items; }

private:
    std::vector<ImportedDocument> m_items{1};
    bool m_started = false;
};

inline constexpr const char* NothingImportedMessage = "No documents imported to Pastel";

class ShiftSummaryPages {
public:
    // The summary as the shift window writes it, with its own names; false when the shift has
    // no documents, after saying so.
    static bool WriteShiftSummaryReport(const QString& shiftNumber, const QString& supervisor, const QString& shiftOperator);

    static QStringList ImportedDocumentsLines(const ImportedDocumentsList& list, const QString& supervisor,
                                              const QString& supervisorShift);
    // Writes and shows the page; an empty list says so instead.
    static void WriteImportedDocumentsReport(const ImportedDocumentsList& list, const QString& supervisor,
                                             const QString& supervisorShift);
};

} // namespace qb
