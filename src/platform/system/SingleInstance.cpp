#include "platform/system/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qb {

namespace {
const QByteArray bringForward = QByteArrayLiteral("bring forward\n");
constexpr int connectTimeoutMs = 1000;
constexpr int lockTimeoutMs = 5000;
constexpr int lockAttempts = 3;
// A socket address holds this many bytes of path; listen refuses the last two.
constexpr qsizetype longestSocketPath = static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)) - 2;

struct SocketPlace {
    QString path;
    // Set when the socket lies in the user's own folder under /tmp.
    QString ownFolder;
};

QString digestName(const QString& server)
{
    return QStringLiteral("quellbay-")
           + QString::fromLatin1(QCryptographicHash::hash(server.toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
}

// The socket's path in the folder: under its own name, else under its digest; empty when
// neither fits in a socket address.
QString fittingPath(const QString& folder, const QString& server)
{
    for (const QString& file : {server, digestName(server)}) {
        const QString path = folder + QLatin1Char('/') + file;
        if (QFile::encodeName(path).size() <= longestSocketPath)
            return path;
    }
    return {};
}

// The folder that the session gives the user for sockets, when there is one.
QString runtimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::getuid())
        return {};
    return QDir::cleanPath(folder);
}

QString ownFolderPath() { return QStringLiteral("/tmp/quellbay-%1").arg(static_cast<qulonglong>(::getuid())); }

// Makes the user's folder under /tmp when it is missing. False when what is there is not the
// user's alone (another owner, a link, open to others): whoever else can write there could
// stand in for the running instance.
bool prepareOwnFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
           && (info.st_mode & 077) == 0;
}

SocketPlace socketPlace(const QString& name)
{
    const QString server = SingleInstance::serverName(name);
    if (const QString runtime = runtimeFolder(); !runtime.isEmpty()) {
        if (QString path = fittingPath(runtime, server); !path.isEmpty())
            return {path, {}};
    }
    // Short enough for the digest whatever the user id.
    const QString own = ownFolderPath();
    return {fittingPath(own, server), own};
}
} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    // Closing removes the socket; the folder goes only when no other instance's socket or lock
    // is left in it.
    if (m_server)
        m_server->close();
    if (!m_ownFolder.isEmpty())
        QDir().rmdir(m_ownFolder);
}

QString SingleInstance::serverName(const QString& name)
{
    return QStringLiteral("%1-%2").arg(name).arg(static_cast<qulonglong>(::getuid()));
}

QString SingleInstance::socketPath(const QString& name) { return socketPlace(name).path; }

bool SingleInstance::tryBecomePrimary(const QString& name)
{
    if (m_primary)
        return true;
    const SocketPlace place = socketPlace(name);

    // Two starts at the same moment must not both find no one and both listen. The lock lies
    // beside the socket, so that while it is held an instance that ends cannot remove the folder.
    QLockFile lock(place.path + QStringLiteral(".lock"));
    lock.setStaleLockTime(lockTimeoutMs);
    for (int attempt = 0; attempt < lockAttempts; ++attempt) {
        if (!place.ownFolder.isEmpty()) {
            if (!prepareOwnFolder(place.ownFolder)) {
                // Nowhere of the user's alone to meet another instance: go on alone.
                m_primary = true;
                return true;
            }
            m_ownFolder = place.ownFolder;
        }
        // Held past the timeout: go on without it. Any other failure: an instance that ended
        // removed the folder between its making and the lock.
        if (lock.tryLock(lockTimeoutMs) || lock.error() == QLockFile::LockFailedError)
            break;
    }

    {
        QLocalSocket socket;
        socket.connectToServer(place.path);
        if (socket.waitForConnected(connectTimeoutMs)) {
            socket.write(bringForward);
            socket.waitForBytesWritten(connectTimeoutMs);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(connectTimeoutMs);
            return false;
        }
    }

    auto* listener = new QLocalServer(this);
    listener->setSocketOptions(QLocalServer::UserAccessOption);
    if (!listener->listen(place.path)) {
        // Nobody answered, so a socket file still there was left by an instance that ended
        // without removing it.
        QLocalServer::removeServer(place.path);
        if (!listener->listen(place.path)) {
            // No other instance, and none can ask this one to come forward: go on alone.
            delete listener;
            m_primary = true;
            return true;
        }
    }
    m_primary = true;
    m_server = listener;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readRequests(socket);
            socket->deleteLater();
        });
        readRequests(socket);
    }
}

void SingleInstance::readRequests(QLocalSocket* socket)
{
    while (socket->canReadLine()) {
        if (socket->readLine() == bringForward)
            Q_EMIT activationRequested();
    }
}

} // namespace qb
