#include "platform/system/Drives.h"

#include "platform/system/Globals.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace qb::drives {

namespace {

std::shared_ptr<DriveSource>& installed()
{
    static std::shared_ptr<DriveSource> source;
    return source;
}

const globals::ResetRegistrar reset([] { installed().reset(); });

QString withSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString cleanFolder(const QString& path)
{
    return withSlash(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

bool isNetworkPath(const QString& path)
{
    return path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"));
}

// True when the block device (or the disk it is a partition of) says it is removable.
bool isRemovableDevice(const QByteArray& device)
{
    if (!device.startsWith("/dev/"))
        return false;
    const QString name = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath().mid(5);
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    const QString block = QStringLiteral("/sys/class/block/") + name;
    for (const QString& candidate : {block + QStringLiteral("/removable"), block + QStringLiteral("/../removable")}) {
        QFile f(candidate);
        if (f.open(QIODevice::ReadOnly))
            return f.readAll().trimmed() == "1";
    }
    return false;
}

std::int32_t typeOf(const QStorageInfo& storage)
{
    if (!storage.isValid())
        return DRIVE_NO_ROOT_DIR;
    const QByteArray type = storage.fileSystemType().toLower();
    if (type == "nfs" || type == "nfs4" || type == "cifs" || type == "smbfs" || type == "smb3" ||
        type.startsWith("fuse.sshfs") || type == "9p" || type == "afs")
        return DRIVE_REMOTE;
    if (type == "iso9660" || type == "udf")
        return DRIVE_CDROM;
    if (type == "tmpfs" || type == "ramfs")
        return DRIVE_RAMDISK;
    if (isRemovableDevice(storage.device()))
        return DRIVE_REMOVABLE;
    return DRIVE_FIXED;
}

DriveInfo infoOf(const QStorageInfo& storage)
{
    DriveInfo d;
    d.rootPath = withSlash(storage.rootPath());
    d.isReady = storage.isValid() && storage.isReady();
    d.driveType = typeOf(storage);
    if (d.isReady) {
        d.freeBytesAvailable = storage.bytesAvailable();
        d.totalBytes = storage.bytesTotal();
        d.totalFreeBytes = storage.bytesFree();
    }
    d.volumeName = storage.displayName() == storage.rootPath() ? storage.name() : storage.displayName();
    return d;
}

// The mounted file systems.
class MountedDrives : public DriveSource {
public:
    std::vector<DriveInfo> drives() const override
    {
        std::vector<DriveInfo> list;
        for (const QStorageInfo& storage : QStorageInfo::mountedVolumes())
            list.push_back(infoOf(storage));
        return list;
    }

    // The desktop's disk tool offers the format; the program never formats a disk itself.
    bool format(const QString& rootPath) override
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("gnome-disks"));
        if (tool.isEmpty())
            return false;
        const QStorageInfo storage(rootPath);
        if (!storage.isValid())
            return false;
        return QProcess::startDetached(tool, {QStringLiteral("--block-device"), QString::fromLocal8Bit(storage.device())});
    }
};

std::int64_t folderSize(const QString& folder)
{
    std::int64_t total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

void moveEntries(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry :
         source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString target = withSlash(to) + entry.fileName();
        if (QFileInfo::exists(target)) {
            if (QFileInfo(target).isDir())
                QDir(target).removeRecursively();
            else
                QFile::remove(target);
        }
        QDir().rename(entry.absoluteFilePath(), target);
    }
}

} // namespace

void FolderDrives::addDrive(const QString& folder, std::int32_t driveType, std::int64_t capacityBytes,
                            const QString& volumeName)
{
    QDir().mkpath(folder);
    m_entries.push_back({cleanFolder(folder), driveType, capacityBytes, volumeName, true, {}});
}

FolderDrives::Entry* FolderDrives::find(const QString& root)
{
    const QString wanted = cleanFolder(root);
    for (Entry& e : m_entries) {
        if (e.root == wanted)
            return &e;
    }
    return nullptr;
}

void FolderDrives::insertMedium(const QString& rootFolder, const QString& mediumFolder)
{
    Entry* e = find(rootFolder);
    if (!e)
        return;
    if (!e->medium.isEmpty())
        moveEntries(e->root, e->medium);
    e->medium = mediumFolder.isEmpty() ? QString() : cleanFolder(mediumFolder);
    if (!e->medium.isEmpty())
        moveEntries(e->medium, e->root);
    e->ready = !e->medium.isEmpty();
}

void FolderDrives::setReady(const QString& rootFolder, bool ready)
{
    if (Entry* e = find(rootFolder))
        e->ready = ready;
}

void FolderDrives::setCapacity(const QString& rootFolder, std::int64_t capacityBytes)
{
    if (Entry* e = find(rootFolder))
        e->capacity = capacityBytes;
}

std::vector<DriveInfo> FolderDrives::drives() const
{
    std::vector<DriveInfo> list;
    for (const Entry& e : m_entries) {
        DriveInfo d;
        d.rootPath = e.root;
        d.isReady = e.ready;
        d.driveType = e.type;
        d.volumeName = e.volume;
        if (e.ready) {
            d.totalBytes = e.capacity;
            d.totalFreeBytes = std::max<std::int64_t>(0, e.capacity - folderSize(e.root));
            d.freeBytesAvailable = d.totalFreeBytes;
        }
        list.push_back(d);
    }
    return list;
}

bool FolderDrives::format(const QString& rootPath)
{
    Entry* e = find(rootPath);
    if (!e || !e->ready)
        return false;
    ++m_formats;
    const QDir root(e->root);
    for (const QFileInfo& entry :
         root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.isDir())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
    return true;
}

void setDriveSource(std::shared_ptr<DriveSource> source) { installed() = std::move(source); }

namespace {

DriveSource& source()
{
    static MountedDrives mounted;
    if (installed())
        return *installed();
    return mounted;
}

} // namespace

std::vector<DriveInfo> Drives() { return source().drives(); }

DriveInfo DriveOf(const QString& path)
{
    if (path.trimmed().isEmpty() || isNetworkPath(path))
        return {};
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The nearest folder that exists stands for the place.
    QFileInfo place(QDir::cleanPath(QFileInfo(local).absoluteFilePath()));
    while (!place.exists()) {
        const QString parent = place.absolutePath();
        if (parent == place.absoluteFilePath())
            return {};
        place = QFileInfo(parent);
    }
    const QString wanted = withSlash(place.absoluteFilePath());
    const QString canonical = withSlash(place.canonicalFilePath());
    DriveInfo best;
    for (const DriveInfo& d : source().drives()) {
        if (d.rootPath.isEmpty() || d.rootPath.size() <= best.rootPath.size())
            continue;
        if (wanted.startsWith(d.rootPath) || canonical.startsWith(d.rootPath))
            best = d;
    }
    return best;
}

std::int32_t DriveTypeOfMount(const QString& mountRoot) { return typeOf(QStorageInfo(mountRoot)); }

bool FormatDrive(const QString& rootPath) { return source().format(rootPath); }

} // namespace qb::drives
