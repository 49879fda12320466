/*
 * Exports a PDF statement for each selected customer into a temporary folder, writes one job file
 * describing the messages and hands it to an e-mail sender. RunStatementEmail drives the run: it
 * checks the statement maker and the sender first, then BuildEmailJob creates the folder, exports
 * customer by customer and returns the job's path. ExportFolderRemoval holds the folder from the
 * moment it exists until it is deleted after sending or when the run is abandoned. One report
 * object serves all customers, so its data is discarded after each export. Failures of single
 * customers travel in their job rows instead of stopping the loop.
 */
#include "statements/StatementEmailRun.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "statements/CustomerStatementReports.h"
#include "statements/EmailJobFile.h"
#include "statements/EmailSender.h"
#include "statements/ExportInvoicePdfs.h"
#include "statements/MonthlyReportRun.h"
#include "statements/StatementPrintRun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

QString EmailExportBase(const QString& exportPath)
{
    // A set path that is missing, or that names a file, is passed over silently and the program
    // folder is used instead.
    if (!exportPath.isEmpty() && QFileInfo(exportPath).isDir())
        return ExportFolder(exportPath);
    return AppFolder();
}

// The kind and day levels are shared and stay behind after the run; only the innermost folder
// belongs to the run and is what the caller must remove.
QString CreateExportFolder(const QString& base, const QString& kind, const QDate& today)
{
    const QString day = base + u"Document Exports/"_s + kind + u"/"_s + DateToText(DateTime::fromDate(today), false) + u"/"_s;
    if (!QDir().mkpath(day))
        throw Error(75, u"Path/File access error: "_s + day, u"CreateExportFolder"_s);
    // A folder of this run's own, made under a name no other run has: two workstations exporting
    // to one path on one day would otherwise share one folder and one job file, and each remove
    // it under the other.
    QTemporaryDir run(day + u"EmailTemp-XXXXXX"_s);
    if (!run.isValid())
        throw Error(75, u"Path/File access error: "_s + day + u"EmailTemp"_s, u"CreateExportFolder"_s);
    // QTemporaryDir would delete the folder when it goes out of scope at the return. With that
    // switched off, removal passes to the caller, which here gives it to ExportFolderRemoval.
    run.setAutoRemove(false);
    return run.path() + u"/"_s;
}

QString TimeOfDayText(const QTime& time) { return time.toString(u"HHmmss"_s); }

QString StatementPdfName(const QString& customerCode, const QTime& time)
{
    // Code A/12 at 14:03:22 gives A12_140322.pdf.
    return ExportFileName(customerCode) + u"_"_s + TimeOfDayText(time) + u".pdf"_s;
}

ExportFolderRemoval::~ExportFolderRemoval() { removeNow(); }

// Can be called repeatedly, and the destructor relies on that. An empty path must not reach QDir,
// which takes it as the current directory and would clear that instead.
void ExportFolderRemoval::removeNow()
{
    if (!m_folder.isEmpty() && QFileInfo(m_folder).isDir())
        QDir(m_folder).removeRecursively();
    // Forgetting the path leaves the destructor nothing to do after an explicit call.
    m_folder.clear();
}

// Options are set before the report is generated, and only a generated report can say whether it
// has anything to display. An export error is caught here and becomes a message in the result;
// errors from setting the options or generating the report pass on to the caller.
StatementExport ExportStatementPdf(CustomerStatementReport& statement, clsCustomer& customer,
                                   const StatementOptions& options, const QString& folder)
{
    StatementExport result;
    SetStatementOptions(statement, options);
    statement.GenerateReport(customer);
    if (statement.DisplayReport()) {
        // The name is set before the export and stays in the result when the export fails, so
        // Written, not the name, tells whether the file was made.
        result.FileName = StatementPdfName(customer.Number(), clock::now().time());
        try {
            statement.ExportPdf(folder + ExportFileName(result.FileName));
            result.Written = true;
        } catch (const Error&) {
            result.FailureMessage = u"General Export Error"_s;
        }
    } else {
        result.FailureMessage = u"No Contracts"_s;
    }
    // Reached after a written file, a caught export error and an empty statement alike, so the
    // next customer starts without this one's data.
    statement.DiscardSavedData();
    return result;
}

QString BuildEmailJob(const StatementOptions& options, const StatementEmailSettings& settings,
                      CustomerStatementReport& statement, ExportFolderRemoval& removal)
{
    const QStringList codes = StatementCustomers(options);
    if (codes.isEmpty()) {
        ui::prompts().msgBox(u"No Customers found."_s, ui::vbInformation, u"Quellbay"_s);
        return {};
    }
    const QString folder = CreateExportFolder(EmailExportBase(settings.EmailTempExportPath),
                                              u"Customer Statements"_s, clock::today());
    // Handed over before the first file is written, so an exception in the loop below still gets
    // the folder deleted.
    removal.setFolder(folder);
    const QString jobName = EmailJobFile::JobFileName(TimeOfDayText(clock::now().time()));
    EmailJobFile job;
    for (const QString& code : codes) {
        clsCustomer customer;
        customer.LoadFromId(code);
        // A customer without a written statement still gets a row, with ExportSuccess false and
        // the reason, so the job accounts for the whole selection.
        const StatementExport exported = ExportStatementPdf(statement, customer, options, folder);
        EmailJobRow row{.FileName = exported.FileName,
                        .RecipientCode = customer.Number(),
                        .ToAddress = customer.email(),
                        .Subject = settings.Subject,
                        .BodyMessage = settings.Message,
                        .ExportSuccess = exported.Written,
                        .FailureMessage = exported.FailureMessage,
                        .MainDocRequired = true};
        // Invoices are attached only to a statement that was written. A missing invoice report
        // fills FailureMessage while ExportSuccess stays true, so the two fields have to be read
        // separately.
        if (options.IncludeInvoice && exported.Written) {
            const InvoiceAttachments attached = ExportInvoicePdfs(customer, folder, options);
            row.SingleMsgAttachments = attached.Files;
            row.MainDocRequired = false;
            if (!attached.Missing.isEmpty())
                row.FailureMessage = u"Not installed: "_s + attached.Missing.join(u", "_s);
        }
        job.AddJobRow(row);
    }
    job.SaveJobFile(folder + jobName);
    return folder + jobName;
}

// With two sent, and A1 and B2 both kept back by "No Contracts", the text counts 2 sent and 2 not
// sent, leaves a blank line, then reads "A1, B2 - No Contracts".
QString EmailRunFailureText(const std::vector<EmailOutcome>& outcomes, bool savedAsDrafts)
{
    // The codes kept back by each reason, the reasons in the order they first came.
    QStringList reasons;
    std::map<QString, QStringList> codes;
    qsizetype went = 0;
    for (const EmailOutcome& o : outcomes) {
        if (o.Failure.isEmpty()) {
            ++went;
            continue;
        }
        // Tested before the map is indexed, because indexing adds the key and the reason would
        // then never enter the ordered list.
        if (!codes.count(o.Failure))
            reasons << o.Failure;
        codes[o.Failure] << o.RecipientCode;
    }
    if (reasons.isEmpty())
        return {};
    // Caps both the codes per reason and the number of reasons, to keep the message box readable.
    // Twelve codes show as the first ten followed by "and 2 more".
    constexpr qsizetype shown = 10;
    const auto listed = [](const QStringList& items, qsizetype most) {
        QString text = items.mid(0, most).join(u", "_s);
        if (items.size() > most)
            text += u" and "_s + QString::number(items.size() - most) + u" more"_s;
        return text;
    };
    // The empty last entry becomes the blank line between the counts and the reasons.
    QStringList lines{(savedAsDrafts ? u"E-mail messages saved as drafts: "_s : u"E-mail messages sent: "_s) +
                          QString::number(went),
                      (savedAsDrafts ? u"Not saved: "_s : u"Not sent: "_s) +
                          QString::number(static_cast<qsizetype>(outcomes.size()) - went),
                      QString()};
    for (const QString& reason : reasons.mid(0, shown))
        lines << listed(codes[reason], shown) + u" - "_s + reason;
    if (reasons.size() > shown)
        lines << u"and "_s + QString::number(reasons.size() - shown) + u" other reasons"_s;
    return lines.join(u'\n');
}

void RunStatementEmail(const StatementOptions& options, const StatementEmailSettings& settings)
{
    const CustomerStatementMaker& maker = CustomerStatementReports();
    if (!maker) {
        ui::prompts().msgBox(StatementReportMissingText(), ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    std::unique_ptr<EmailSender> sender = MakeEmailSender();
    // Asked before any export, so a sender that reports a problem costs no PDF work and leaves no
    // folder.
    const QString problem = sender->ErrorMessage();
    if (!problem.isEmpty()) {
        ui::prompts().msgBox(problem, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    // Removes the export folder however the run ends, so no customer's statements are left in it.
    ExportFolderRemoval removal;
    // Declared outside the block so that the report object is destroyed before sending begins,
    // while the path lives on.
    QString jobPath;
    {
        const std::unique_ptr<CustomerStatementReport> statement = maker();
        jobPath = BuildEmailJob(options, settings, *statement, removal);
    }
    // BuildEmailJob has already told the user that no customers were found.
    if (jobPath.isEmpty())
        return;
    std::map<std::int16_t, QString> attachments;
    for (std::int16_t i = 0; i < 10; ++i)
        attachments[i] = settings.Attachments[static_cast<std::size_t>(i)];
    QString documentName = u"Customer Statement"_s;
    sender->SendEmails(jobPath, settings.Operation == 0, settings.GenerateReport, documentName, attachments,
                       settings.AddDefaultSignature);
    // Held in a local value that outlives the sender. Without outcomes, the run ends with the
    // general message below, as it does when no failure is listed.
    const std::optional<std::vector<EmailOutcome>> outcomes = sender->Outcomes();
    // The sender goes first and the folder after it, so the files are not deleted while the sender
    // object still exists.
    sender.reset();
    removal.removeNow();
    // A sender that tells what became of each message: a run in which some did not go says so.
    if (const QString failed = outcomes ? EmailRunFailureText(*outcomes, settings.Operation == 0) : QString();
        !failed.isEmpty()) {
        ui::prompts().msgBox(failed, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    ui::prompts().msgBox(u"Email messages are being sent. Please consult the Outbox in Microsoft Outlook for progress"_s,
                         ui::vbInformation, u"Quellbay"_s);
}

} // namespace qb
