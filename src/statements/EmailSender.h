#pragma once
// The e-mail sender outside the system that places the job file's messages in the mail program.
// Installed at start where one is present; the built-in one can send nothing and says so.

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace qb {

class EmailSender {
public:
    virtual ~EmailSender() = default;
    // Empty when the sender can send; otherwise the text to show.
    virtual QString ErrorMessage() = 0;
    // Returns once it no longer needs the job file and the files it names.
    virtual void SendEmails(QString& jobFilePath, bool saveToDraftsOnly, bool generateReport, QString& documentName,
                            const std::map<std::int16_t, QString>& attachments, bool appendDefaultSignature) = 0;
};

using EmailSenderMaker = std::function<std::unique_ptr<EmailSender>()>;
EmailSenderMaker& EmailSenders();
// The installed sender, or the built-in one.
std::unique_ptr<EmailSender> MakeEmailSender();

} // namespace qb
