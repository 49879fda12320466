#pragma once
// Whether another program has a company database file open: a file that cannot be opened
// exclusively is held elsewhere. The update tool and the restore ask the same way.

#include "platform/db/Connection.h"

#include <QString>

namespace qb {

// True when another program holds the file open. A missing file, or any other failure to open it,
// is no other user.
bool DatabaseFileInUse(const QString& path, const QString& password);

// Opens the file for this connection alone and keeps it so until the connection is closed; null
// when the file does not exist. The open's error is raised: 0x80004005 while another program
// holds the file.
db::ConnectionPtr HoldDatabaseFileExclusively(const QString& path, const QString& password);

} // namespace qb
