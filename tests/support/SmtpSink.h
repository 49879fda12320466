#pragma once
// A real SMTP server for the tests (Python's aiosmtpd, Debian python3-aiosmtpd) on a free local
// port. It takes every message, refuses any recipient whose address contains "refused" with a 550,
// signs in one account when given one, and keeps each message it received as the JSON its own
// mail parser makes of it: from, to, subject, the plain body, the attachments' names and sizes,
// the envelope and the parser's count of defects.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class QProcess;
class QTemporaryDir;

namespace qb::test {

class SmtpSink {
public:
    // The server asks for that account when user is set. Without python3's aiosmtpd the test
    // fails (scripts/setup installs it) and started() is false.
    explicit SmtpSink(const QString& user = {}, const QString& password = {});
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    bool started() const { return m_port > 0; }
    int port() const { return m_port; }
    // In the order received.
    QList<QJsonObject> messages() const;

    // A saved message file read by the same parser.
    static QJsonObject parse(const QString& messagePath);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

} // namespace qb::test
