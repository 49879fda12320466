#pragma once
// How the program touches the registry, its folders and files, and a few facts of the running
// system: one registry value at a time, the settings and program folders, file tests, the file
// dialog that picks a company database, the photo folder, the kind of a drive, one value of the
// SQL Server connection string and the central-sync database.

#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>

namespace qb {

// The central-sync database's location as last read; the central synchronisation empties it
// before each run so that the registry is read again.
QString& SyncDatabasePath();

// The stored value, or the text "0" when the value is missing. Reading creates a missing key.
Variant GetRegistryValue(std::int32_t root, const QString& key, const QString& name);
// Writes text (REG_SZ); the result code of the write (0 = success). Creates a missing key.
Variant SetRegistryValue(std::int32_t root, const QString& key, const QString& name, const QString& data);

// The settings folder, without a closing '/'. The first call on a workstation records it in
// "SettingsPath" (copying the program's own "Settings" folder there when it is new); later
// calls only read the registry.
QString GetSettingsFolder();
// The user's application-data folder + "/Quellbay/Settings" on a system with per-user folders,
// otherwise the program's own "Settings" folder.
QString DefaultSettingsFolder();
// The program folder with its closing '/'.
QString AppFolder();
// True when the folder and all its parents exist, created where missing.
bool EnsureFolderExists(const QString& path);
// True for an existing file (not a folder).
bool DoesFileExist(const QString& path);
// The file-name part of the path when the file exists, else "".
QString FileNameIfExists(const QString& path);
// The open-file dialog for a company database: the chosen file's full path, "" when cancelled.
QString BrowseForFile();
// "PhotoPath" of section "General" of the settings file, with its closing '/', when that folder
// exists; otherwise "".
QString GetPhotoPath();

// Windows' drive-type codes for the mounted file system that holds the path (the nearest existing
// folder above it when it does not exist yet): 1 no such place, 2 removable, 3 fixed, 4 remote,
// 5 CD-ROM, 6 RAM disk.
std::int32_t GetDriveType(const QString& path);
// "Removable", "Fixed Drive", "Remote Drive", "CD-ROM", "RAM Disk" or "Drive Doesn't Exist".
// A network path ("\\server\share" or "//server/share") names no local drive.
// A Windows path or a bare drive letter ("C", "C:") is taken on this system's one tree of folders.
QString DriveTypeText(const QString& path);

// One value of the SQL Server connection string in CompanyDatabasePath: the text after key + "="
// up to the next ';' or the end. Keys compare with case, and must begin one of the string's
// "key=value" parts. "" for a file database and for a key that is not there.
Variant ConnectionStringValue(const QString& key);

// Opens SyncConnection on "PathKestraSync" (read again when SyncDatabasePath is blank): SQL
// Server when the location contains "SQL", otherwise the database file. Nothing when none is set.
void OpenSyncDatabase();
// SQL Server: when it cannot be reached, says so and leaves SyncConnection empty.
void OpenSyncSqlConnection(const QString& connectionString);
// The database file, with the database password setting. A file that cannot be opened (missing,
// held elsewhere, another password, no database) leaves SyncConnection empty without a message:
// the synchronisation reports it and the sign-in goes on.
void OpenSyncJetConnection(const QString& path);

// The Windows name of the version this system reports itself as (NT 6.2: "Windows 8/Server 2012").
QString WindowsVersionName();
// The name for a version record: platform id, major and minor version.
QString WindowsVersionNameOf(std::int32_t platformId, std::int32_t major, std::int32_t minor);
// The terminal-services session of the program. This system has no terminal server, so the
// program always runs in the console session: "0".
QString CurrentSessionId();

// True when every character is a digit 0 to 9; the empty text counts as digits. The credit-limit
// box refuses a paste of anything else (a text box's own paste filter, where Windows subclassed
// the window procedure).
bool TextHoldsDigitsOnly(const QString& text);
// The same test on the clipboard's text.
bool ClipboardHoldsDigitsOnly();
// The credit-limit box's paste filter: true lets the paste go ahead.
bool DigitsOnlyPasteProc();

} // namespace qb
