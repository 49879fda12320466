#pragma once
// The SQL Server backup: the server writes a full backup of the company database into a folder,
// as "SQL_BACKUP_BRONTIVA_" followed by the date, without extension.

#include "platform/types/DateTime.h"

#include <QString>

namespace qb {

// "BACKUP DATABASE [name] TO DISK = 'folderSQL_BACKUP_BRONTIVA_5 March 2024'": the name as a
// bracketed identifier with any ']' doubled, the file's quotes doubled.
QString SqlBackupStatement(const QString& databaseName, const QString& folder, const DateTime& date);
// The company connection's current database, as the server names it.
QString CompanyCurrentCatalog();
// Has the server back up the company database into the folder; the server's error is raised.
void RunSqlServerBackup(const QString& folder);

} // namespace qb
