#pragma once
// The update tool's one pass: find the company database through the registry value Path, decide
// from Parameter.Version whether anything is to be done, refuse while another program holds the
// database file open, take a backup copy, run the version ladder, write the new version, compact
// the file and report.

#include "platform/db/Connection.h"
#include "platform/types/Currency.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace qb::dbpatch {

// The tool's own version, 7.402: the schema it brings a database to.
Currency ToolVersion();

// The progress window the ladder shows while its steps run.
class UpdateProgress {
public:
    virtual ~UpdateProgress() = default;
    virtual void SetMaxCount(std::int32_t plngValue) = 0;
    virtual void SetCount(std::int32_t plngCount) = 0;
    virtual void ShowProgress() = 0;   // without blocking
    virtual void HideProgress() = 0;
};
// The program installs how its progress window is made; without one the ladder shows none.
void setProgressWindowFactory(std::function<std::unique_ptr<UpdateProgress>()> factory);

// The entry: the whole run. Returns when the process is to end.
void RunSchemaUpdate();

// The registry value Path under HKEY_CURRENT_USER "Software\Quellbay"; empty when missing. Sets
// UsesSqlServer to whether the value contains "SQL" (exact case).
QString ReadDatabasePath();
// The path with "Backup " in front of its last element.
QString MakeBackupPath(const QString& databasePath);
bool PathExists(const QString& path);
// Reads the stored version into CurrentVersion; True when it is below ToolVersion.
bool IsUpdateNeeded();
// True when another program holds the database file open (it cannot be opened exclusively).
bool OtherUsersConnected();
// A new connection to the database file (mode 1 read, 3 read and write); null when it fails.
db::ConnectionPtr ConnectJetDatabase(int accessMode);
// A new connection from the stored connection string; null when it fails. The two failures the
// user must act on show their message and end the run.
db::ConnectionPtr ConnectSqlServerDatabase();
// Copies the database file to BackupPath, offering Retry when the copy fails.
void BackUpDatabaseFile();
// Runs every step the stored version has not passed, writes the new version and reports it.
void RunVersionLadder();
void ClearUpdateLog();
// The SQL Server statement that creates the stored procedure when the database has none of that
// name, and leaves an existing one as it is.
QString CreateProcedureIfMissingSql(const QString& name, const QString& definition);
// Creates on a SQL Server database every stored procedure the program calls that it lacks.
void CreateMissingStoredProcedures(db::Connection& connection);
// Creates every secondary index of the catalogue that the database lacks. They carry no version:
// the tool makes them after its ladder, or at once when no update is needed. An index whose table
// or columns the database lacks is skipped.
void CreateMissingIndexes(db::Connection& connection, bool sqlServer);
// Adds every column of the catalogue that no ladder step adds (addedAfterLadder) where the
// database lacks it, also carrying no version. A table the database lacks is skipped, unless no
// step creates it either: that one is created whole, with its indexes.
void AddMissingColumns(db::Connection& connection, bool sqlServer);
void CompactDatabaseFile(const QString& databasePath);

} // namespace qb::dbpatch
