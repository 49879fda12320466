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
// FUSE kinds that serve a disk of this computer (a block device, an image or folders kept here);
// every other FUSE mount may reach another machine (gvfsd-fuse mounts the desktop's SMB shares).
const char* const kLocalFuse[] = {"ntfs-3g", "lowntfs-3g", "ntfs", "exfat", "fuse2fs", "fuse-overlayfs", "squashfuse"};

// mountinfo writes a blank, a tab, a line break and a backslash in a path as \ooo.
QString unescapedMountPoint(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto octal = [&](qsizetype at) { return at < field.size() && field[at] >= '0' && field[at] <= '7'; };
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out.append(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return QFile::decodeName(out);
}

// The file-system type that mountinfo gives the mount holding the path ("fuse.sshfs").
QString mountType(const QString& path)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QString best;
    QString type;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // "id parent major:minor root mount-point options [optional...] - type source super-options"
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size())
            continue;
        const QString point = unescapedMountPoint(fields[4]);
        const bool holds = point == QLatin1String("/") || canonical == point ||
                           canonical.startsWith(point + QLatin1Char('/'));
        if (holds && point.size() >= best.size()) {
            best = point;
            type = QString::fromUtf8(fields[dash + 1]);
        }
    }
    return type;
}

std::optional<FileSystemType> realLookUp(const QString& path)
{
    struct statfs info {};
    if (statfs(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    FileSystemType type;
    type.magic = static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFul;
    if (type.magic == kFuseFileSystemMagic)
        type.mountType = mountType(path);
    return type;
}

QString networkName(const FileSystemType& type)
{
    for (const Magic& m : kNetworkMagics)
        if (m.type == type.magic)
            return QString::fromLatin1(m.name);
    if (type.magic != kFuseFileSystemMagic)
        return QString();
    const QString& mount = type.mountType;
    if (mount == QLatin1String("fuseblk") || mount.startsWith(QLatin1String("fuseblk.")))
        return QString();   // the FUSE driver reads a block device of this computer
    const qsizetype dot = mount.indexOf(QLatin1Char('.'));
    const QString subtype = dot >= 0 ? mount.mid(dot + 1) : QString();
    for (const char* name : kLocalFuse)
        if (subtype == QLatin1String(name))
            return QString();
    return subtype.isEmpty() ? QStringLiteral("FUSE") : subtype;
}

NetworkFileSystemCheck& check()
{
    static NetworkFileSystemCheck c;
    return c;
}

FileSystemTypeLookUp& lookUp()
{
    static FileSystemTypeLookUp l;
    return l;
}

const globals::ResetRegistrar reset([] {
    check() = nullptr;
    lookUp() = nullptr;
});

} // namespace

QString networkFileSystem(const QString& path)
{
    if (check())
        return check()(path);
    const std::optional<FileSystemType> type = lookUp() ? lookUp()(path) : realLookUp(path);
    return type ? networkName(*type) : QString();
}

void setNetworkFileSystemCheck(NetworkFileSystemCheck c) { check() = std::move(c); }

void setFileSystemTypeLookUp(FileSystemTypeLookUp l) { lookUp() = std::move(l); }

QString networkFileSystemOfFile(const QString& path)
{
    // SQLite follows a link to the file it names and keeps the -wal and -shm beside the target.
    QStringList asked;
    const QFileInfo file(path);
    if (const QString canonical = file.canonicalFilePath(); !canonical.isEmpty())
        asked << canonical << QFileInfo(canonical).absolutePath();
    else if (const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath(); !folder.isEmpty())
        asked << folder;
    else
        asked << file.absolutePath();
    for (const QString& p : asked)
        if (const QString fileSystem = networkFileSystem(p); !fileSystem.isEmpty())
            return fileSystem;
    return QString();
}

QString networkShareMessage(const QString& path, const QString& fileSystem)
{
    return QStringLiteral("The database file '%1' lies on a network share (%2). A file database must lie on a disk "
                          "of this computer: several workstations share one company database through the SQL Server "
                          "mode.")
        .arg(QDir::toNativeSeparators(path), fileSystem);
}

void refuseNetworkShare(const QString& path)
{
    const QString fileSystem = networkFileSystemOfFile(path);
    if (!fileSystem.isEmpty())
        throw dbError(err::AdoFail, networkShareMessage(path, fileSystem));
}

} // namespace qb::db
