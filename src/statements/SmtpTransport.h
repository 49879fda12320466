#pragma once
// Hands finished messages to a mail server over SMTP (libcurl): plain, upgraded with STARTTLS, or
// TLS from the start, signing in with the account when one is set. One connection serves the
// messages of a run.

#include "documents/EmailServerSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qb {

class SmtpTransport {
public:
    explicit SmtpTransport(EmailServerSettings server);
    ~SmtpTransport();
    SmtpTransport(const SmtpTransport&) = delete;
    SmtpTransport& operator=(const SmtpTransport&) = delete;

    // Empty when the server accepted the message for every recipient; otherwise why not, in the
    // words of the server where it gave any.
    QString Send(const QString& from, const QStringList& to, const QByteArray& message);

    // "smtp://host:port" or "smtps://host:port".
    static QByteArray Url(const EmailServerSettings& server);

private:
    EmailServerSettings m_server;
    void* m_curl = nullptr;
};

} // namespace qb
