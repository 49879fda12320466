#pragma once
// The e-mail job file the e-mail sender reads: one row per message, nine text fields, saved once
// in ADO's XML rowset format. The bulk invoicing and export runs write the same file.

#include <QString>

#include <vector>

namespace qb {

struct EmailJobRow {
    QString FileName;               // the main document, without folder
    QString RecipientCode;
    QString ToAddress;
    QString Subject;
    QString BodyMessage;
    bool ExportSuccess = false;
    QString FailureMessage;
    QString SingleMsgAttachments;   // further file names, comma separated
    bool MainDocRequired = false;
};

class EmailJobFile {
public:
    // "FileInfo" + hhnnss + ".xml".
    static QString JobFileName(const QString& timeOfDay);

    void AddJobRow(const EmailJobRow& row) { m_rows.push_back(row); }
    const std::vector<EmailJobRow>& Rows() const { return m_rows; }
    // Raises 0x80004005 when the file cannot be written.
    void SaveJobFile(const QString& path) const;
    // The rows of a saved file; raises 0x80004005 for a file that is not a job file.
    static std::vector<EmailJobRow> Read(const QString& path);

private:
    std::vector<EmailJobRow> m_rows;
};

} // namespace qb
