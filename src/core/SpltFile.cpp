#include "core/SpltFile.h"

#include "platform/system/Drives.h"
#include "platform/system/Globals.h"
#include "platform/system/ProfileStrings.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace qb {

namespace {

struct SpltFileState {
    BackupWindowLink window;
    std::function<void()> diskFormatWindow;
    std::int16_t diskPromptResponse = 0;
};

SpltFileState& state()
{
    static SpltFileState s;
    return s;
}

const globals::ResetRegistrar reset([] { state() = SpltFileState{}; });

void pump()
{
    QCoreApplication::processEvents();
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString driveRoot()
{
    return BackupWindow().driveRoot ? BackupWindow().driveRoot() : QString();
}

std::int64_t totalFreeBytes(const QString& root)
{
    return drives::DriveOf(root).totalFreeBytes;
}

void busy(bool on)
{
    if (BackupWindow().setBusyPointer)
        BackupWindow().setBusyPointer(on);
}

void copyReplacing(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to)) {
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
        QFile::remove(to);
    }
    if (!QFile::copy(from, to))
        throw Error(75, QStringLiteral("Path/File access error"));
}

} // namespace

void setBackupWindowLink(BackupWindowLink link) { state().window = std::move(link); }
const BackupWindowLink& BackupWindow() { return state().window; }
std::int16_t& DiskPromptResponse() { return state().diskPromptResponse; }
void setDiskFormatWindow(std::function<void()> show) { state().diskFormatWindow = std::move(show); }

void ShowDiskFormatWindow()
{
    if (state().diskFormatWindow) {
        state().diskFormatWindow();
        return;
    }
    DiskPromptResponse() = 2;
}

QString DiskMarkerFileName() { return QStringLiteral("DiskNumber.KES"); }
QString DiskMarkerSection() { return QStringLiteral("Quellbay Database Backup"); }
QString DiskMarkerRestoreSection() { return QStringLiteral("Quellbay Database BackUp"); }
QString DiskPieceName(int number) { return QStringLiteral("DBTemp.%1").arg(number, 3, 10, QLatin1Char('0')); }

std::int32_t SplitBlockSize(std::int64_t remaining)
{
    static const std::int32_t sizes[] = {12000, 6000, 3000, 1500, 500, 100, 25, 5, 1};
    for (std::int32_t size : sizes) {
        if (remaining >= size)
            return size;
    }
    return 0;
}

std::int16_t SplitArchiveToDisks(const QString& archivePath, const QString& workFolder, std::int64_t pieceSize,
                                 const std::function<void(int)>& progress, std::int16_t& pieceCount)
{
    if (archivePath.isEmpty() || !QFileInfo(archivePath).isFile())
        return 1;
    // A drive smaller than the margin the caller takes off gives no usable piece size.
    if (pieceSize <= 0)
        return 2;

    std::unique_ptr<QFile> archive;
    std::unique_ptr<QFile> piece;
    const auto closeAll = [&] {
        if (piece)
            piece->close();
        if (archive)
            archive->close();
    };
    try {
        const std::int64_t length = QFileInfo(archivePath).size();
        const std::int64_t total = length / pieceSize + (length % pieceSize ? 1 : 0);
        if (total > 999)
            throw Error(err::Overflow, QStringLiteral("The backup would need more than 999 disks."));
        if (ui::prompts().msgBox(QString::number(total) + QStringLiteral(" Stiffie(s) will be needed for Back Up, Proceed?"),
                                 ui::vbOKCancel, QStringLiteral("Back Up")) == ui::vbCancel)
            return 0;

        archive = std::make_unique<QFile>(archivePath);
        if (!archive->open(QIODevice::ReadOnly))
            throw Error(err::FileNotFound, QStringLiteral("File not found"));
        int disk = 1;
        int pieceNumber = 0;
        std::int64_t position = 0;
        QByteArray buffer;
        do {
            ++pieceNumber;
            const QString workPiece = withSlash(workFolder) + DiskPieceName(pieceNumber);
            piece = std::make_unique<QFile>(workPiece);
            if (!piece->open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw Error(err::PathNotFound, QStringLiteral("Path not found"));
            std::int64_t left = std::min(pieceSize, length - position);
            while (left > 0) {
                const std::int32_t block = SplitBlockSize(left);
                buffer = archive->read(block);
                if (buffer.size() != block || piece->write(buffer) != block)
                    throw Error(75, QStringLiteral("Path/File access error"));
                position += block;
                left -= block;
                pump();
                if (progress)
                    progress(static_cast<int>(position * 100 / length));
                pump();
            }
            piece->close();
            piece.reset();
            pump();

            QString root = driveRoot();
            while (totalFreeBytes(root) < pieceSize) {
                ShowDiskFormatWindow();
                if (DiskPromptResponse() == 2) {
                    if (BackupWindow().setRestoreProgress)
                        BackupWindow().setRestoreProgress(0);
                    closeAll();
                    return 0;
                }
                root = driveRoot();
            }
            if (BackupWindow().refresh)
                BackupWindow().refresh();
            busy(true);
            const QString marker = withSlash(root) + DiskMarkerFileName();
            if (!WritePrivateProfileString(DiskMarkerSection(), QStringLiteral("Disk Number"), QString::number(disk), marker) ||
                !WritePrivateProfileString(DiskMarkerSection(), QStringLiteral("Total Disk"), QString::number(total), marker))
                throw Error(75, QStringLiteral("Path/File access error"));
            copyReplacing(workPiece, withSlash(root) + DiskPieceName(disk));
            busy(false);
            if (disk < total) {
                if (ui::prompts().msgBox(QStringLiteral("Insert Disk #") + QString::number(disk + 1), ui::vbOKCancel,
                                         QStringLiteral("Disk Required")) == ui::vbCancel) {
                    closeAll();
                    return 0;
                }
            }
            ++disk;
        } while (position < length);
        closeAll();
        ui::prompts().msgBox(QStringLiteral("BackUp Successful"), ui::vbInformation, QStringLiteral("Complete"));
        pieceCount = static_cast<std::int16_t>(pieceNumber);
        return 0;
    } catch (const Error& e) {
        closeAll();
        busy(false);
        ui::prompts().msgBox(e.description() + QLatin1Char(' ') + QString::number(e.number()), ui::vbOKOnly);
        return 4;
    }
}

void FormatRemovableDisk()
{
    try {
        const QString root = driveRoot();
        if (root.isEmpty() || !root.endsWith(QLatin1Char('/'))) {
            ui::prompts().msgBox(QStringLiteral("Please Select a Removable Drive"), ui::vbInformation,
                                 QStringLiteral("No Drive Selected"));
            return;
        }
        const drives::DriveInfo drive = drives::DriveOf(root);
        if (!drive.isReady)
            return;
        if (drive.driveType == drives::DRIVE_REMOVABLE) {
            drives::FormatDrive(drive.rootPath);
            return;
        }
        ui::prompts().msgBox(QStringLiteral("Can only Format Removable Disks. Select other Drive."), ui::vbCritical,
                             QStringLiteral("Fixed Disk"));
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description() + QLatin1Char(' ') + QString::number(e.number()), ui::vbCritical,
                             QStringLiteral("Error Number: ") + QString::number(e.number()));
    }
}

void ClearFolder(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        throw Error(err::PathNotFound, QStringLiteral("Path not found"));
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile::setPermissions(file.absoluteFilePath(), file.permissions() | QFileDevice::WriteOwner);
        QFile::remove(file.absoluteFilePath());
    }
}

namespace {

void listFilesRecursive(const QString& folder, const QString& pattern, QStringList& found)
{
    QStringList subfolders;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList({pattern}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        if (entry.isDir())
            subfolders.append(folder + entry.fileName() + QLatin1Char('/'));
        else
            found.append(folder + entry.fileName());
    }
    for (const QString& sub : subfolders)
        listFilesRecursive(sub, pattern, found);
}

} // namespace

QStringList GetFolderFileList(const QString& folder, const QString& pattern)
{
    QStringList found;
    listFilesRecursive(withSlash(folder), pattern, found);
    return found;
}

} // namespace qb
