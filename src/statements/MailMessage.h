#pragma once
// One e-mail in the standard message format (RFC 5322 with MIME): a plain-text body and files
// attached in base64. The same bytes are saved as an .eml draft or handed to the mail server.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

struct MailAttachment {
    QString FileName;    // the name the recipient sees
    QByteArray Content;
};

struct MailMessage {
    QString From;
    QStringList To;
    QString Subject;
    QString Body;
    std::vector<MailAttachment> Attachments;
    bool Draft = false;   // marked unsent, so that a mail program opens it to be sent

    // CRLF line ends throughout; header values cannot carry a line break, so no value can add a
    // header of its own.
    QByteArray Render(const QDateTime& date, const QByteArray& boundary) const;
};

// The addresses of an address text: split at ";" and ",", trimmed, empty ones dropped.
QStringList MailAddresses(const QString& text);
// True for local@domain with no space, angle bracket or control character: what may stand in
// the SMTP envelope.
bool IsMailAddress(const QString& address);
// A header value: ASCII as it is, anything else as RFC 2047 UTF-8 words; line breaks become spaces.
QByteArray EncodeHeaderText(const QString& text);
// "Thu, 31 Dec 2026 14:30:05 +0200".
QByteArray MailDate(const QDateTime& date);

} // namespace qb
