#include "platform/db/NetworkShare.h"

#include "platform/db/DbError.h"
#include "platform/system/Globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/vfs.h>

namespace qb::db {

namespace {

// statfs's f_type of the network file systems (linux/magic.h and the file systems' own sources).
struct Magic {
    unsigned long type;
    const char* name;
};
constexpr Magic kNetworkMagics[] = {
    {0x6969, "NFS"},
    {0x517B, "SMB"},
    {0xFF534D42, "SMB/CIFS"},
    {0xFE534D42, "SMB2"},
    {0x01021997, "9p"},
    {0x00C36400, "Ceph"},
    {0x5346414F, "AFS"},
    {0x6B414653, "AFS"},
    {0x73757245, "Coda"},
    {0x0BD00BD0, "Lustre"},
    {0x47504653, "GPFS"},
    {0x013111A8, "IBRIX"},
    {0x564C, "NCP"},
};
constexpr unsigned long kFuseMagic = 0x65735546;
// FUSE file systems that reach another machine, by the subtype that /proc/self/mountinfo names.
const char* const kNetworkFuse[] = {"sshfs", "rclone", "s3fs", "glusterfs", "ceph", "cephfs", "smbnetfs",
                                    "davfs", "davfs2", "curlftpfs", "gcsfuse", "goofys", "moosefs", "lizardfs"};

// The file-system type that mountinfo gives the mount holding the folder ("fuse.sshfs").
QString mountType(const QString& folder)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString path = QFileInfo(folder).canonicalFilePath();
    QString best;
    QString type;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // "id parent major:minor root mount-point options [optional...] - type source super-options"
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size())
            continue;
        QString point = QString::fromUtf8(fields[4]);
        point.replace(QLatin1String("\\040"), QLatin1String(" "));
        const bool holds = point == QLatin1String("/") || path == point || path.startsWith(point + QLatin1Char('/'));
        if (holds && point.size() >= best.size()) {
            best = point;
            type = QString::fromUtf8(fields[dash + 1]);
        }
    }
    return type;
}

QString realCheck(const QString& folder)
{
    struct statfs info {};
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return QString();
    const auto type = static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFul;
    for (const Magic& m : kNetworkMagics)
        if (m.type == type)
            return QString::fromLatin1(m.name);
    if (type == kFuseMagic) {
        const QString mount = mountType(folder);
        const QString subtype = mount.startsWith(QLatin1String("fuse.")) ? mount.mid(5) : QString();
        for (const char* name : kNetworkFuse)
            if (subtype == QLatin1String(name))
                return subtype;
    }
    return QString();
}

NetworkFileSystemCheck& check()
{
    static NetworkFileSystemCheck c;
    return c;
}

const globals::ResetRegistrar reset([] { check() = nullptr; });

} // namespace

QString networkFileSystem(const QString& folder)
{
    return check() ? check()(folder) : realCheck(folder);
}

void setNetworkFileSystemCheck(NetworkFileSystemCheck c) { check() = std::move(c); }

QString networkShareMessage(const QString& path, const QString& fileSystem)
{
    return QStringLiteral("The database file '%1' lies on a network share (%2). A file database must lie on a disk "
                          "of this computer: several workstations share one company database through the SQL Server "
                          "mode.")
        .arg(QDir::toNativeSeparators(path), fileSystem);
}

void refuseNetworkShare(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString fileSystem = networkFileSystem(folder);
    if (!fileSystem.isEmpty())
        throw dbError(err::AdoFail, networkShareMessage(path, fileSystem));
}

} // namespace qb::db
