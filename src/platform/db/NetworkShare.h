#pragma once
// The file database uses WAL, whose shared-memory index works only among the users of one
// machine: two workstations opening one file over SMB or NFS can corrupt it. A file on a network
// file system is refused at open, before anything is written; workstations share a company
// database through the SQL Server mode instead.

#include <QString>

#include <functional>
#include <optional>

namespace qb::db {

// statfs's type number of every FUSE mount, whatever serves it.
constexpr unsigned long kFuseFileSystemMagic = 0x65735546;

// The file system that holds a path: statfs's type number and, for a FUSE mount, the type that
// /proc/self/mountinfo gives the mount ("fuse.sshfs", "fuse.gvfsd-fuse", "fuseblk").
struct FileSystemType {
    unsigned long magic = 0;
    QString mountType;
};
// Empty when the path's file system cannot be read (a path that does not exist).
using FileSystemTypeLookUp = std::function<std::optional<FileSystemType>(const QString& path)>;
// Tests replace the system's answer with their own; an empty function puts the real one back.
void setFileSystemTypeLookUp(FileSystemTypeLookUp lookUp);

// The name of the network file system ("NFS", "SMB/CIFS", "sshfs", "gvfsd-fuse", ...) that holds
// the path; empty for a local disk, and for a path whose file system cannot be read. A FUSE mount
// counts as a share unless its kind is known to serve a local disk.
QString networkFileSystem(const QString& path);

// Tests replace the look-up with their own; an empty function puts the real one back.
using NetworkFileSystemCheck = std::function<QString(const QString& path)>;
void setNetworkFileSystemCheck(NetworkFileSystemCheck check);

// The network file system that holds the database file, or would hold it once created: asked of
// the file's canonical path and its folder, so that a link on a local disk to a file on a share
// (whose -wal and -shm SQLite keeps beside the target) is found; empty when there is none.
QString networkFileSystemOfFile(const QString& path);

// The refusal of a database file whose folder lies on that network file system.
QString networkShareMessage(const QString& path, const QString& fileSystem);
// Raises the refusal (0x80004005) when the file lies on a network file system.
void refuseNetworkShare(const QString& path);

} // namespace qb::db
