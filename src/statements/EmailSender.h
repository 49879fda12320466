#pragma once
// The e-mail sender that takes a job file of messages (one row per recipient, the documents
// beside it) and either saves each message as a standard .eml draft in the drafts folder or sends
// it through the mail server of the e-mail settings. Tests may install another maker.

#include "documents/EmailServerSettings.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

// What became of one message of a job: an empty failure when it was sent (or saved as a draft).
struct EmailOutcome {
    QString RecipientCode;
    QString ToAddress;
    QString Failure;
};

class EmailSender {
public:
    virtual ~EmailSender() = default;
    // Empty when the sender can send; otherwise the text to show.
    virtual QString ErrorMessage() = 0;
    // Returns once it no longer needs the job file and the files it names.
    virtual void SendEmails(QString& jobFilePath, bool saveToDraftsOnly, bool generateReport, QString& documentName,
                            const std::map<std::int16_t, QString>& attachments, bool appendDefaultSignature) = 0;
    // After SendEmails, one outcome per job row in its order; nothing when the sender cannot tell
    // (it hands the messages on to another program).
    virtual std::optional<std::vector<EmailOutcome>> Outcomes() const { return std::nullopt; }
};

using EmailSenderMaker = std::function<std::unique_ptr<EmailSender>()>;
EmailSenderMaker& EmailSenders();
// The installed sender, or the built-in one over the e-mail settings of the company database.
std::unique_ptr<EmailSender> MakeEmailSender();

// "Email Drafts" in the settings folder, with its closing separator.
QString EmailDraftsFolder();

// The built-in sender. Each row with an address and its documents becomes one message: the main
// document, the row's further files and the general attachments. A row that cannot go (no address,
// its document not written, a file missing, the server refusing) gets its reason as the row's
// failure message and the run goes on; the job file is written back with every row's outcome.
class JobEmailSender : public EmailSender {
public:
    // Reads the server and the send operation of the statement e-mail settings; a failure to read
    // them is the error message.
    JobEmailSender();
    JobEmailSender(EmailServerSettings server, std::int16_t operation, QString draftsFolder);

    QString ErrorMessage() override;
    void SendEmails(QString& jobFilePath, bool saveToDraftsOnly, bool generateReport, QString& documentName,
                    const std::map<std::int16_t, QString>& attachments, bool appendDefaultSignature) override;

    std::optional<std::vector<EmailOutcome>> Outcomes() const override { return m_outcomes; }

    // The report after sending, when one was asked for: the HTML file written and opened.
    const QString& ReportPath() const { return m_reportPath; }

private:
    EmailServerSettings m_server;
    std::int16_t m_operation = 0;
    QString m_draftsFolder;
    QString m_problem;
    QString m_reportPath;
    std::vector<EmailOutcome> m_outcomes;
};

// The text of the failure given to a row that was not sent or saved for want of an address.
inline constexpr auto NoAddressMessage = u"No e-mail address";

} // namespace qb
