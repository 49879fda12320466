#pragma once
// The drives the backup works with. This system has mount points, not drive letters: a drive is a
// mounted file system, and its root is the mount point. Each drive reports its readiness, its kind
// (with Windows' drive-type numbers), its free space and its volume name. Tests install folders
// that stand in for disks, each with a capacity of its own.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb::drives {

constexpr std::int32_t DRIVE_UNKNOWN = 0;
constexpr std::int32_t DRIVE_NO_ROOT_DIR = 1;
constexpr std::int32_t DRIVE_REMOVABLE = 2;
constexpr std::int32_t DRIVE_FIXED = 3;
constexpr std::int32_t DRIVE_REMOTE = 4;
constexpr std::int32_t DRIVE_CDROM = 5;
constexpr std::int32_t DRIVE_RAMDISK = 6;

struct DriveInfo {
    QString rootPath;                  // the mount point, ending in '/'; empty for no drive
    bool isReady = false;              // a medium is in the drive
    std::int32_t driveType = DRIVE_NO_ROOT_DIR;
    std::int64_t freeBytesAvailable = 0;   // free to this user
    std::int64_t totalBytes = 0;
    std::int64_t totalFreeBytes = 0;
    QString volumeName;
};

// Where the drive list comes from.
class DriveSource {
public:
    virtual ~DriveSource() = default;
    virtual std::vector<DriveInfo> drives() const = 0;
    // Offers to format the medium in the drive; false when this system has no way to.
    virtual bool format(const QString& rootPath) = 0;
};

// Folders that stand in for disks: each folder is the root of a drive of the given kind and
// capacity; its free space is the capacity less the size of the files in it. A disk taken out
// leaves the drive not ready; inserting another folder into a drive swaps the medium.
class FolderDrives : public DriveSource {
public:
    // Adds a drive whose medium is the folder (created when missing).
    void addDrive(const QString& folder, std::int32_t driveType, std::int64_t capacityBytes,
                  const QString& volumeName = QString());
    // Puts another folder's files (a new medium) into the drive whose root is rootFolder; the files
    // of the medium inserted before go back to its folder. An empty medium folder ejects the
    // medium and leaves the drive not ready.
    void insertMedium(const QString& rootFolder, const QString& mediumFolder);
    void setReady(const QString& rootFolder, bool ready);
    void setCapacity(const QString& rootFolder, std::int64_t capacityBytes);
    int formatCount() const { return m_formats; }

    std::vector<DriveInfo> drives() const override;
    // Empties the folder, as a quick format does.
    bool format(const QString& rootPath) override;

private:
    struct Entry {
        QString root;
        std::int32_t type;
        std::int64_t capacity;
        QString volume;
        bool ready = true;
        QString medium;                // the folder the medium's files go back to
    };
    Entry* find(const QString& root);
    std::vector<Entry> m_entries;
    int m_formats = 0;
};

// The source in use: the installed one, else the mounted file systems.
void setDriveSource(std::shared_ptr<DriveSource> source);

// Every drive of the source.
std::vector<DriveInfo> Drives();
// The drive that holds the path (the one with the longest root above it; a path that does not
// exist yet is taken by its nearest existing folder). No drive: an empty root, not ready, type 1.
// A network path ("//server/share") names no local drive.
DriveInfo DriveOf(const QString& path);
// The kind of the mounted file system (for the mounted-file-system source).
std::int32_t DriveTypeOfMount(const QString& mountRoot);
// Formats the medium of the drive through the source.
bool FormatDrive(const QString& rootPath);

} // namespace qb::drives
