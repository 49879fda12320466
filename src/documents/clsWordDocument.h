#pragma once
// A letter or agreement made from one of the company's word-processor templates (a .docx or
// .dotx listed in "Word Documents.xml") and filled from a booking: the template is copied to a
// new document in the temporary folder, and each recognised bookmark's text is put in after the
// bookmark's start, in the body, headers and footers. No word processor is driven: the document
// is opened with the desktop's program for it, which also prints it.

#include "documents/WordBookmarks.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

class QTemporaryDir;

namespace qb {

struct WordDocumentError {
    std::int32_t Number = 0;
    QString Source;
    QString Description;
};

class clsWordDocument {
public:
    clsWordDocument();
    ~clsWordDocument();
    clsWordDocument(const clsWordDocument&) = delete;
    clsWordDocument& operator=(const clsWordDocument&) = delete;

    void DisplayDocument();
    void PrintDocument();
    // Loads the booking's records and fills the bookmarks of the document Description opened.
    void setReservation(clsReservation& booking);
    // Finds the template listed under the description and makes the new document from it, or
    // records why it could not.
    void setDescription(const QString& description);
    const std::optional<WordDocumentError>& ErrorRaised() const { return m_error; }

    // The new document; empty while none was made.
    const QString& DocumentPath() const { return m_documentPath; }

private:
    QString FindTemplatePath(const QString& description) const;
    void OpenWordTemplate(const QString& path);
    void LoadBookingRecords();
    void LoadContractTerms();
    QString GetWorkstationEmail() const;
    void FillBookmarks();
    void ReleaseWord();
    void writeDocument();
    void recordError(std::int32_t number, const QString& description);

    std::unique_ptr<clsItem> m_item;
    std::unique_ptr<clsCustomer> m_customer;
    std::unique_ptr<clsSubhire> m_subhire;
    std::unique_ptr<clsSupplier> m_supplier;
    std::unique_ptr<clsBankExport> m_bank;
    WordBookmarkSources m_sources;

    std::unique_ptr<QTemporaryDir> m_parts;   // the template's parts, unpacked
    QString m_documentPath;
    std::optional<WordDocumentError> m_error;
};

} // namespace qb
