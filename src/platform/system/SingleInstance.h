#pragma once
// One running program per user. The first start listens on a local socket named for the program
// and the user; a later start connects, asks it to bring its main window forward, and learns
// that another instance runs.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace qb {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the one instance for the name: nobody answered, and this
    // process listens. False when another instance runs; it has been asked to come forward.
    // A socket left behind by a crashed instance does not count as a running one. When no
    // instance answers but listening fails too, this one goes on as the primary, unreachable.
    bool tryBecomePrimary(const QString& name);
    bool isPrimary() const { return m_primary; }

    // The local socket name for a program name: the name and the user id.
    static QString serverName(const QString& name);

    // Where the socket for a program name lies: in the session's runtime folder of the user
    // ($XDG_RUNTIME_DIR) when there is one, else in a folder of the user's alone under /tmp.
    // Never in the temporary folder, whose path may be longer than a socket address holds; a
    // name too long for the folder is replaced by its digest.
    static QString socketPath(const QString& name);

Q_SIGNALS:
    // A later start asked this (primary) instance to bring its main window forward.
    void activationRequested();

private:
    void acceptConnections();
    void readRequests(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    bool m_primary = false;
    // The folder of the user's own under /tmp, when the socket lies there: removed once empty.
    QString m_ownFolder;
};

} // namespace qb
