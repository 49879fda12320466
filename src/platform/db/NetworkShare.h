#pragma once
// The file database uses WAL, whose shared-memory index works only among the users of one
// machine: two workstations opening one file over SMB or NFS can corrupt it. A file on a network
// file system is refused at open, before anything is written; workstations share a company
// database through the SQL Server mode instead.

#include <QString>

#include <functional>

namespace qb::db {

// The name of the network file system ("NFS", "SMB/CIFS", "sshfs", ...) that holds the folder;
// empty for a local disk, and for a folder whose file system cannot be read.
QString networkFileSystem(const QString& folder);

// Tests replace the look-up with their own; an empty function puts the real one back.
using NetworkFileSystemCheck = std::function<QString(const QString& folder)>;
void setNetworkFileSystemCheck(NetworkFileSystemCheck check);

// The refusal of a database file whose folder lies on that network file system.
QString networkShareMessage(const QString& path, const QString& fileSystem);
// Raises the refusal (0x80004005) when the file's folder lies on a network file system.
void refuseNetworkShare(const QString& path);

} // namespace qb::db
