#include "support/SmtpSink.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {

namespace {

constexpr const char* kScript = R"PY(
import asyncio, json, os, sys, email, email.policy
from aiosmtpd.smtp import SMTP, AuthResult

def describe(raw):
    m = email.message_from_bytes(raw, policy=email.policy.default)
    body = m.get_body(preferencelist=('plain',))
    return {'from': str(m['from'] or ''), 'to': str(m['to'] or ''), 'subject': str(m['subject'] or ''),
            'unsent': str(m['x-unsent'] or ''), 'body': body.get_content() if body else '',
            'attachments': [{'name': p.get_filename() or '', 'size': len(p.get_content())} for p in m.iter_attachments()],
            'headers': list(m.keys()), 'defects': len(m.defects)}

if sys.argv[1] == '--parse':
    with open(sys.argv[2], 'rb') as f:
        print(json.dumps(describe(f.read())))
    sys.exit(0)

out, user, password = sys.argv[1], sys.argv[2], sys.argv[3]

class Sink:
    count = 0
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if 'refused' in address:
            return '550 5.1.1 No such mailbox here'
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        Sink.count += 1
        raw = envelope.original_content or envelope.content
        d = describe(raw)
        # Each attached file kept as received, for the test to read back.
        saved = []
        for i, part in enumerate(email.message_from_bytes(raw, policy=email.policy.default).iter_attachments()):
            name = os.path.join(out, '%04d-%d.bin' % (Sink.count, i))
            with open(name, 'wb') as f:
                f.write(part.get_content() if isinstance(part.get_content(), bytes) else part.get_content().encode())
            saved.append(name)
        d['saved'] = saved
        d['mail_from'] = envelope.mail_from
        d['rcpt_tos'] = envelope.rcpt_tos
        d['signed_in'] = bool(session.authenticated)
        path = os.path.join(out, '%04d.json' % Sink.count)
        with open(path + '.part', 'w') as f:
            json.dump(d, f)
        os.replace(path + '.part', path)
        return '250 2.0.0 Accepted'

def authenticator(server, session, envelope, mechanism, auth_data):
    ok = auth_data.login.decode() == user and auth_data.password.decode() == password
    return AuthResult(success=ok, handled=False)

async def main():
    kwargs = dict(authenticator=authenticator, auth_required=True, auth_require_tls=False) if user else {}
    srv = await asyncio.get_running_loop().create_server(lambda: SMTP(Sink(), **kwargs), '127.0.0.1', 0)
    print(srv.sockets[0].getsockname()[1], flush=True)
    await srv.serve_forever()

asyncio.run(main())
)PY";

// Debian's interpreter first: that is where python3-aiosmtpd installs itself.
QString python()
{
    if (QFile::exists(u"/usr/bin/python3"_s))
        return u"/usr/bin/python3"_s;
    return QStandardPaths::findExecutable(u"python3"_s);
}

QString scriptPath()
{
    static QTemporaryDir folder;
    const QString path = folder.path() + u"/smtp_sink.py"_s;
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(kScript);
    }
    return path;
}

} // namespace

SmtpSink::SmtpSink(const QString& user, const QString& password)
    : m_folder(std::make_unique<QTemporaryDir>()), m_process(std::make_unique<QProcess>())
{
    const QString interpreter = python();
    QProcess check;
    check.start(interpreter, {u"-c"_s, u"import aiosmtpd"_s});
    if (interpreter.isEmpty() || !check.waitForFinished(20000) || check.exitCode() != 0) {
        ADD_FAILURE() << "The test SMTP server needs python3 with aiosmtpd (Debian python3-aiosmtpd, installed by "
                         "scripts/setup); not found with "
                      << interpreter.toStdString();
        return;
    }
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(interpreter, {scriptPath(), m_folder->path(), user, password});
    if (!m_process->waitForStarted(10000)) {
        ADD_FAILURE() << "The test SMTP server did not start: " << m_process->errorString().toStdString();
        return;
    }
    while (!m_process->canReadLine() && m_process->waitForReadyRead(20000)) {
    }
    bool ok = false;
    const int port = QString::fromUtf8(m_process->readLine()).trimmed().toInt(&ok);
    if (!ok || port <= 0) {
        ADD_FAILURE() << "The test SMTP server gave no port: " << m_process->readAllStandardError().toStdString();
        return;
    }
    m_port = port;
}

SmtpSink::~SmtpSink()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
}

QList<QJsonObject> SmtpSink::messages() const
{
    QList<QJsonObject> out;
    const QDir folder(m_folder->path());
    for (const QString& name : folder.entryList({u"*.json"_s}, QDir::Files, QDir::Name)) {
        QFile f(folder.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out << QJsonDocument::fromJson(f.readAll()).object();
    }
    return out;
}

QJsonObject SmtpSink::parse(const QString& messagePath)
{
    QProcess p;
    p.start(python(), {scriptPath(), u"--parse"_s, messagePath});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        ADD_FAILURE() << "The mail parser failed on " << messagePath.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace qb::test
