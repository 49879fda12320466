#pragma once
// The settings with which documents are handed to the mail program: one row per report type in
// EmailGlobalSettings (only report type 0, the customer statement, is used), and the single row of
// the quotation e-mails in EmailGlobalSettingsQuote. Rows are never added or removed here.

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

inline constexpr int EmailAttachmentCount = 10;

// The ten attachment paths, indexed 0 to 9; any other index is the subscript-out-of-range error.
class EmailAttachments {
public:
    const QString& Attachments(std::int16_t index) const;
    void setAttachments(std::int16_t index, const QString& path);

protected:
    std::array<QString, EmailAttachmentCount> m_attachments;
};

class clsEmailGlobalSettings : public EmailAttachments {
public:
    // Loads the row of the report type; without one only ReportType changes. Errors of the
    // database reach the caller.
    void LoadSettings(std::int16_t reportType);
    // Writes the record over the rows of its report type; none there is no error.
    void SaveSettings() const;

    std::int16_t ReportType() const { return m_reportType; }

    QString Subject;
    QString Message;
    std::int16_t Operation = 0;         // 0 save as drafts, 1 send at once
    bool GenerateReport = false;
    std::int16_t InvoiceLayout = 0;
    std::int16_t StatementLayout = 0;
    std::int16_t StatementPeriod = 0;
    std::int16_t IncludeDocsPref = 0;   // 0 statement, 1 invoices, 2 both
    bool UsePastelStatement = false;
    QString EmailTempExportPath;
    std::int16_t InvoiceIncludePref = 0;
    bool SuppStatSeparated = false;
    QString FDInvoicePath;
    bool AddDefaultSignature = false;

private:
    std::int16_t m_reportType = 0;
};

class clsEmailGlobalSettingsQ : public EmailAttachments {
public:
    void LoadSettings();
    // Writes every row of the table.
    void SaveSettings() const;

    QString Subject;
    QString Message;
    std::int16_t Operation = 0;
    bool GenerateReport = false;
    QString EmailTempExportPath;
};

} // namespace qb
