#pragma once
// Opening the company database: which kind it is, the update tool run before every opening, the
// company and data-shaping connections, the write probe, and handing the connection to Ombrel.
// Also the start-up checks of the accounting package's data location (Pastel folder and version,
// the Xero organisation's state), which the accounting interface start calls after sign-in.

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

// The Pastel Partner company folder of this workstation, and the version of the company in it.
QString& PastelPath();
std::uint8_t& PastelCompanyVersion();


// Runs the update tool, sets SqlServerMode, opens CompanyConnection and ShapeConnection, records
// the current database set and shares the connection. Ends the program (ProgramEnd) where the
// user cannot or will not reach a database.
void OpenCompanyDatabase();
// Starts "Dbpatch" from the program folder and waits until it has ended; nothing when it is missing.
void RunDatabaseUpdateTool();
// Opens CompanyConnection on a SQL Server connection string.
void OpenSqlServerDatabase(const QString& connectionString);
// Opens CompanyConnection on the database file, falling back on the file dialog; the path is
// replaced by the file the user picks. Stores the path in the registry value Path once open.
void OpenJetConnection(QString& path);
// Why the company database of the path may not be opened: its file lies on a network share,
// which only the SQL Server mode shares safely. Empty for a file on a local disk, a file that
// does not exist and a SQL Server connection.
QString NetworkShareRefusal(const QString& path);
// Write probe on a file database; warns when the workstation may not write to it.
void CheckDatabaseWriteAccess();
// Opens ShapeConnection on the location (a file path, or the SQL Server connection string).
void OpenShapeConnection(const QString& location);
// Hands CompanyConnection to the business-objects library.
void ShareCompanyConnection();

// The data-shaping connection string for a SQL Server company database: the server, database,
// user and password read from CompanyDatabasePath (keys in the case given there).
QString SqlServerShapeConnectionString();

// The Pastel Partner company folder: from the registry, or through the folder picker.
void EstablishPastelPath();
// True when the folder exists and holds "accmasd.dat" and "acchistl.dat".
bool PastelFilesExist(const QString& folder);
// Sets PastelCompanyVersion from the company in the registry's PastelPath.
void ReadPastelCompanyVersion();
// Warns when the current Xero organisation is inactive. The organisation object and its state
// come from the Xero cache: isActive is its answer, organisationText its identifying text (null
// when there is no organisation object).
void CheckXeroOrganisationActive(bool isActive, const QString* organisationText);

// The folder picker of the accounting settings: returns the folder the user gave (empty: none).
// Until that window is installed, no folder is offered and the path stays empty.
using PastelFolderPicker = std::function<QString()>;
void setPastelFolderPicker(PastelFolderPicker picker);

} // namespace qb
