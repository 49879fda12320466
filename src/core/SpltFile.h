#pragma once
// Backups over removable disks: the archive is cut into numbered pieces, one per disk, each disk
// with the marker file "DiskNumber.KES" that tells its number and the number of disks. Also the
// format command of the backup window, the clearing of a work folder and a recursive file search.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace qb {

// What the disk module uses of the backup window. The window sets it while it is loaded.
struct BackupWindowLink {
    std::function<QString()> driveRoot;          // the chosen drive's root, ending in '/'; empty: none
    std::function<void(int)> setBackupProgress;
    std::function<void(int)> setRestoreProgress;
    std::function<void(bool busy)> setBusyPointer;
    std::function<void()> refresh;
    std::function<void()> displayDriveSummary;
};
void setBackupWindowLink(BackupWindowLink link);
const BackupWindowLink& BackupWindow();

// The answer of the last showing of frmDiskFormat: 0 closed without a choice, 1 Retry, 2 Cancel.
std::int16_t& DiskPromptResponse();
// How frmDiskFormat is shown modally; installed by the windows library.
void setDiskFormatWindow(std::function<void()> show);
// Shows it; without an installed window the answer is Cancel, so that no loop waits forever.
void ShowDiskFormatWindow();

// The marker file, its section as written and as the restore looks it up, and its keys.
QString DiskMarkerFileName();          // "DiskNumber.KES"
QString DiskMarkerSection();           // "Quellbay Database Backup"
QString DiskMarkerRestoreSection();    // "Quellbay Database BackUp"
// "DBTemp." followed by the number as three digits.
QString DiskPieceName(int number);

// The block copied next when this many bytes of a piece remain.
std::int32_t SplitBlockSize(std::int64_t remaining);

// Cuts the archive into pieces of pieceSize bytes and copies one onto each disk inserted in the
// backup window's drive. Results: 0 done or stopped by the user, 1 archive path empty or no such
// file, 2 piece size not above 0, 4 failed with a run-time error (already reported).
// pieceCount is set only when the backup completes.
std::int16_t SplitArchiveToDisks(const QString& archivePath, const QString& workFolder, std::int64_t pieceSize,
                                 const std::function<void(int)>& progress, std::int16_t& pieceCount);
// The format command for the drive chosen in the backup window.
void FormatRemovableDisk();
// Deletes every file in the folder; subfolders stay. A missing folder raises path not found (76).
void ClearFolder(const QString& folder);
// The full paths of the files matching the pattern, in the folder and in the subfolders whose
// own names match it; hidden files are left out.
QStringList GetFolderFileList(const QString& folder, const QString& pattern);

} // namespace qb
