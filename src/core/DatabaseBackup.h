#pragma once
// The file work behind the backup and restore window: the archive's name, a consistent copy of
// the live database packed into the archive, the joining of pieces from several disks, and the
// restore that never leaves a half-written database behind.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace qb {

// "Kestra Backup ", with its trailing space: archives of this system begin with it.
QString BackupArchivePrefix();
// The prefix, the date as yyyy-MM-dd, the database's file name in brackets and ".zip".
QString BackupArchiveName(const QString& databasePath, const QDate& date);
// The temporary folder followed directly by "DBTemp".
QString BackupWorkFolder();
// Empties and removes the work folder when it exists.
void RemoveBackupWorkFolder();
// The path trimmed, with a closing separator; the empty text for an empty or blank path.
QString NormalizePath(const QString& path);

// Copies the live database (with the database's own backup, so that the copy is whole while other
// workstations write) into the work folder under its bare name and packs it into the archive
// there. Returns the archive's path. A failure raises qb::Error.
QString MakeBackupArchive(const QString& databasePath, const QString& workFolder, const QString& archiveName,
                          const QString& password);

// Joins the pieces, in the order of the numbers in the last three characters of their names,
// byte for byte into the target.
void JoinArchivePieces(const QStringList& pieces, const QString& target);

// Outcome of extracting an archive.
enum class RestoreResult { Restored, ExtractionFailed };

// Extracts the archive into a folder of the work folder, checks every extracted file as a
// database (it opens with the password and passes SQLite's check), and only then puts each in its
// place in the destination: written beside the file it replaces and renamed over it. A file that
// fails the check raises qb::Error and nothing in the destination changes. beforeReplace runs once
// every file has passed, just before the first is put in place.
RestoreResult RestoreArchive(const QString& archivePath, const QString& destinationFolder, const QString& workFolder,
                             const QString& password, const std::function<void()>& beforeReplace = {});

} // namespace qb
