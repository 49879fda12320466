#pragma once
// The e-mail run of the customer statements: each selected customer's statement (and, when
// asked, the month's invoices) as PDF files in a temporary export folder, one job row per
// customer, the job handed to the e-mail sender, and the folder removed.

#include "statements/StatementSelection.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

class CustomerStatementReport;
class clsCustomer;

// The statement e-mail settings the run takes from the e-mail setup.
struct StatementEmailSettings {
    std::int32_t Operation = 0;   // 0 save to drafts only, 1 send directly
    bool GenerateReport = false;
    bool AddDefaultSignature = false;
    std::array<QString, 10> Attachments;
    QString Subject;
    QString Message;
    QString EmailTempExportPath;
};

// The folder the export folders lie below: the export path when it is set and exists, else the
// program folder; with its closing separator.
QString EmailExportBase(const QString& exportPath);
// base + "Document Exports/" + kind + "/" + the date as "5 March 2026" + "/", each level made when
// missing, and in it a new folder "EmailTemp-" + six random characters of this run alone, returned
// with its closing separator; raises 75 when one cannot be made.
QString CreateExportFolder(const QString& base, const QString& kind, const QDate& today);
// hhnnss
QString TimeOfDayText(const QTime& time);
// The customer code without "/" (and NUL), "_", hhnnss, ".pdf".
QString StatementPdfName(const QString& customerCode, const QTime& time);

// Removes the run's own folder with everything in it on every way out of the run.
class ExportFolderRemoval {
public:
    ExportFolderRemoval() = default;
    ExportFolderRemoval(const ExportFolderRemoval&) = delete;
    ExportFolderRemoval& operator=(const ExportFolderRemoval&) = delete;
    ~ExportFolderRemoval();
    void setFolder(const QString& folder) { m_folder = folder; }
    void removeNow();

private:
    QString m_folder;
};

// Generates the statement and writes it as PDF into folder. The file name, or empty with the
// failure ("No Contracts" when the statement shows nothing, "General Export Error" when the
// export fails).
struct StatementExport {
    bool Written = false;
    QString FileName;
    QString FailureMessage;
};
StatementExport ExportStatementPdf(CustomerStatementReport& statement, clsCustomer& customer,
                                   const StatementOptions& options, const QString& folder);

// Builds the job file of the selected customers and returns its path; empty (after "No Customers
// found.") when none is selected. The export folder is handed to removal as soon as it exists.
QString BuildEmailJob(const StatementOptions& options, const StatementEmailSettings& settings,
                      CustomerStatementReport& statement, ExportFolderRemoval& removal);

struct EmailOutcome;

// What the user is told after a run in which messages did not go: how many went, how many did not
// and why, each reason after the codes it kept back. Empty when every message went.
QString EmailRunFailureText(const std::vector<EmailOutcome>& outcomes, bool savedAsDrafts);

// The whole run once the user has confirmed the e-mail setup. Without an installed statement
// maker it says so once and does nothing.
void RunStatementEmail(const StatementOptions& options, const StatementEmailSettings& settings);

} // namespace qb
