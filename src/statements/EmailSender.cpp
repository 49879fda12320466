/*
 * Sends the messages of a job file through a mail server or saves them as draft files, one row at
 * a time. A row that fails gets a reason and the run goes on with the next. The reasons are
 * written back into the same job file at the end, kept in m_outcomes for the caller and, on
 * request, shown in an HTML report. Attachments given for the whole run are read once and added to
 * each message. Settings that cannot be read are not raised as an error but held for ErrorMessage.
 */
#include "statements/EmailSender.h"

#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modStartUp.h"
#include "documents/clsEmailGlobalSettings.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "statements/EmailJobFile.h"
#include "statements/MailMessage.h"
#include "statements/SmtpTransport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A random id makes it very unlikely that the boundary also occurs inside the message it divides.
QByteArray newBoundary() { return "=_qb" + QUuid::createUuid().toByteArray(QUuid::Id128); }

// The file name a recipient code may give a draft: no separator, nothing a folder would hide.
QString draftStem(const QString& code)
{
    // Each other character becomes an underscore, so the code A/12 gives A_12. Different codes can
    // therefore share a stem, which writeDraft settles with its number.
    QString out;
    for (const QChar c : code)
        out += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : u'_';
    return out.isEmpty() ? u"Message"_s : out;
}

// A name that no other draft has: made with the file itself, so two runs never share one.
QString writeDraft(const QString& folder, const QString& code, const QByteArray& bytes, QString& failure)
{
    const QString stem = folder + draftStem(code) + u"_"_s + clock::now().toQDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    for (int n = 1; n < 10000; ++n) {
        const QString path = stem + (n == 1 ? QString() : u"-"_s + QString::number(n)) + u".eml"_s;
        QFile file(path);
        // NewOnly makes the open fail when the file exists, so the test for a free name and the
        // creation are one step.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a name already in use is worth another number. Any other failure, such as a
            // missing folder, would repeat for each name and is reported at once.
            if (QFileInfo::exists(path))
                continue;
            failure = u"The draft could not be saved: "_s + file.errorString();
            return {};
        }
        // A half-written draft is removed so that it cannot be mistaken for a message. The error
        // text is read before the file is closed, and the file is closed before it is removed.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            failure = u"The draft could not be saved: "_s + file.errorString();
            file.close();
            QFile::remove(path);
            return {};
        }
        return path;
    }
    failure = u"The draft could not be saved: too many drafts of that name"_s;
    return {};
}

// One line of the report. The result holds the success text or the reason for failure, and went
// tells which of the two it is.
struct Outcome {
    QString code;
    QString to;
    QString document;
    QString result;
    bool went = false;
};

QString reportPage(const QString& documentName, const std::vector<Outcome>& outcomes, bool drafts)
{
    QStringList lines{u"<HTML><HEAD><TITLE>Email Report</TITLE></HEAD><BODY>"_s,
                      u"<H3>"_s + documentName.toHtmlEscaped() +
                          (drafts ? u" e-mails saved as drafts: "_s : u" e-mails sent: "_s) +
                          QString::number(std::count_if(outcomes.begin(), outcomes.end(),
                                                        [](const Outcome& o) { return o.went; })) +
                          u" of "_s + QString::number(outcomes.size()) + u"</H3>"_s,
                      u"<P>"_s + clock::now().toQDateTime().toString(u"d MMMM yyyy HH:mm"_s) + u"</P>"_s,
                      u"<TABLE border='1' cellspacing='0' cellpadding='3'>"_s,
                      u"<TR><TH>Code</TH><TH>E-mail Address</TH><TH>Document</TH><TH>Result</TH></TR>"_s};
    // Codes, addresses and reasons come from data, so they are escaped; a < in one of them would
    // otherwise break the table.
    for (const Outcome& o : outcomes)
        lines << u"<TR><TD>"_s + o.code.toHtmlEscaped() + u"</TD><TD>"_s + o.to.toHtmlEscaped() + u"</TD><TD>"_s +
                     o.document.toHtmlEscaped() + u"</TD><TD>"_s + o.result.toHtmlEscaped() + u"</TD></TR>"_s;
    lines << u"</TABLE></BODY></HTML>"_s;
    return WriteTempReport(lines, u"Email Report.html"_s);
}

} // namespace

EmailSenderMaker& EmailSenders()
{
    // Handed out by reference so that a caller can put its own maker in place; while it is empty,
    // MakeEmailSender builds a JobEmailSender.
    static EmailSenderMaker maker;
    return maker;
}

std::unique_ptr<EmailSender> MakeEmailSender()
{
    if (EmailSenders())
        return EmailSenders()();
    return std::make_unique<JobEmailSender>();
}

QString EmailDraftsFolder()
{
    // The settings folder is set at start; before that, where the start would put it.
    const QString settings = SettingsFolder().isEmpty() ? AppFolder() + u"Settings"_s : SettingsFolder();
    return settings + u"/Email Drafts/"_s;
}

JobEmailSender::JobEmailSender() : m_draftsFolder(EmailDraftsFolder())
{
    // The constructor does not pass on an Error from loading the settings. It keeps the text in
    // m_problem, and ErrorMessage answers with that first.
    try {
        m_server.Load();
        clsEmailGlobalSettings settings;
        settings.LoadSettings(0);
        m_operation = settings.Operation;
    } catch (const Error& e) {
        m_problem = u"The e-mail settings could not be read: "_s + e.description();
    }
}

JobEmailSender::JobEmailSender(EmailServerSettings server, std::int16_t operation, QString draftsFolder)
    : m_server(std::move(server)), m_operation(operation), m_draftsFolder(std::move(draftsFolder))
{
}

QString JobEmailSender::ErrorMessage()
{
    if (!m_problem.isEmpty())
        return m_problem;
    // The server and the sender address matter only when m_operation is 1; with another value,
    // empty text is the answer even without a server. SendEmails does not ask for this text
    // itself, so a caller has to do so beforehand.
    if (m_operation == 1 && m_server.Host.trimmed().isEmpty())
        return u"No mail server is set up to send directly. Enter it on the \"Mail Server\" page of the e-mail "
               "settings, or choose \"Save Only To Drafts\"."_s;
    if (m_operation == 1 && !IsMailAddress(m_server.From()))
        return u"No sender address is set up for the mail server. Enter it on the \"Mail Server\" page of the "
               "e-mail settings."_s;
    return {};
}

void JobEmailSender::SendEmails(QString& jobFilePath, bool saveToDraftsOnly, bool generateReport, QString& documentName,
                                const std::map<std::int16_t, QString>& attachments, bool /*appendDefaultSignature*/)
{
    // There is no mail program here whose default signature could be added: the message is the
    // settings' text.
    m_outcomes.clear();
    // An unreadable job file raises its error here, before a message has gone out and with
    // m_outcomes already empty.
    std::vector<EmailJobRow> rows = EmailJobFile::Read(jobFilePath);
    const QString folder = QFileInfo(jobFilePath).absolutePath() + u"/"_s;

    std::vector<MailAttachment> general;
    QStringList missing;
    // Blank paths are skipped. A file that cannot be opened does not stop the run here, but it
    // fails each row that gets past the earlier checks below.
    for (const auto& [index, path] : attachments) {
        if (path.trimmed().isEmpty())
            continue;
        QFile file(path.trimmed());
        if (file.open(QIODevice::ReadOnly))
            general.push_back({QFileInfo(file.fileName()).fileName(), file.readAll()});
        else
            missing << path.trimmed();
    }
    // Stays null when drafts are saved and is used only on the sending branch. One transport
    // serves all rows of the run.
    std::unique_ptr<SmtpTransport> transport;
    if (saveToDraftsOnly)
        QDir().mkpath(m_draftsFolder);
    else
        transport = std::make_unique<SmtpTransport>(m_server);

    std::vector<Outcome> outcomes;
    // Taken by reference, because the reason for a failure is stored in the row and saved with the
    // job afterwards.
    for (EmailJobRow& row : rows) {
        const QStringList to = MailAddresses(row.ToAddress);
        QString failure;
        QString done;
        // The checks run in order and the first that applies gives the reason. A failed export
        // stops the message only when the main document is required.
        if (!row.ExportSuccess && row.MainDocRequired) {
            failure = row.FailureMessage.isEmpty() ? u"The document was not written"_s : row.FailureMessage;
        } else if (to.isEmpty()) {
            failure = QString::fromUtf16(NoAddressMessage);
        } else if (const auto bad = std::find_if(to.begin(), to.end(), [](const QString& a) { return !IsMailAddress(a); });
                   bad != to.end()) {
            failure = u"Not an e-mail address: "_s + *bad;
        } else if (!missing.isEmpty()) {
            failure = u"Attachment not found: "_s + missing.join(u", "_s);
        } else {
            MailMessage message;
            message.From = m_server.From();
            message.To = to;
            message.Subject = row.Subject;
            message.Body = row.BodyMessage;
            message.Draft = saveToDraftsOnly;
            QStringList names;
            if (!row.FileName.isEmpty())
                names << row.FileName;
            names += row.SingleMsgAttachments.split(u',', Qt::SkipEmptyParts);
            for (const QString& name : names) {
                // Names only: a job file cannot point outside its folder.
                const QString file = QFileInfo(name.trimmed()).fileName();
                QFile f(folder + file);
                // A blank name would leave the folder itself as the path, so it is refused as not
                // found. The first document that fails ends the loop, and the message is then not
                // built at all.
                if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
                    failure = u"Document not found: "_s + name.trimmed();
                    break;
                }
                message.Attachments.push_back({file, f.readAll()});
            }
            if (failure.isEmpty()) {
                message.Attachments.insert(message.Attachments.end(), general.begin(), general.end());
                // Rendered only when each document is in place, since the bytes are final from
                // here on. The same bytes serve as the draft or go to the server.
                const QByteArray bytes = message.Render(clock::now().toQDateTime(), newBoundary());
                if (saveToDraftsOnly) {
                    const QString path = writeDraft(m_draftsFolder, row.RecipientCode, bytes, failure);
                    if (failure.isEmpty())
                        done = u"Saved as draft "_s + QFileInfo(path).fileName();
                } else {
                    failure = transport->Send(message.From, to, bytes);
                    if (failure.isEmpty())
                        done = u"Sent"_s;
                }
            }
        }
        // Set only on failure, so a message that went out keeps the text its row already had.
        if (!failure.isEmpty())
            row.FailureMessage = failure;
        outcomes.push_back(
            {row.RecipientCode, row.ToAddress, row.FileName, failure.isEmpty() ? done : failure, failure.isEmpty()});
        // The caller's list carries only the failure, empty for a message that went; the report's
        // list above also has the document and the success text.
        m_outcomes.push_back({row.RecipientCode, row.ToAddress, failure});
    }

    EmailJobFile job;
    for (const EmailJobRow& row : rows)
        job.AddJobRow(row);
    // Replaces the file that was read, with the rows in the same order. It runs after the sending,
    // so an error here does not undo messages that have gone out, but it does prevent the report.
    job.SaveJobFile(jobFilePath);
    if (generateReport) {
        m_reportPath = reportPage(documentName, outcomes, saveToDraftsOnly);
        OpenDocument(m_reportPath);
    }
}

} // namespace qb
