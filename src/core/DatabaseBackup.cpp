#include "core/DatabaseBackup.h"

#include "core/SpltFile.h"
#include "core/cUnzip.h"
#include "core/cZip.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace qb {

namespace {

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

[[noreturn]] void fileError(const QString& what)
{
    throw Error(75, QStringLiteral("Path/File access error: ") + what);
}

int pieceNumber(const QString& path)
{
    return path.right(3).toInt();
}

// Opens the file as a company database and runs SQLite's check; raises qb::Error when it fails.
void checkDatabaseFile(const QString& path, const QString& password, const QString& shownName)
{
    const QString refused = QStringLiteral("The backup file ") + shownName +
                            QStringLiteral(" is not a whole company database; nothing was restored.");
    try {
        db::ConnectionPtr c = db::openFileDatabase(path, password);
        db::RecordsetPtr rs = c->openNativeRecordset(QStringLiteral("PRAGMA quick_check"));
        const bool ok = !rs->eof() && rs->field(0).value().toString() == QLatin1String("ok");
        rs->close();
        c->close();
        if (!ok)
            throw Error(err::AdoFail, refused);
    } catch (const Error& e) {
        if (e.description() == refused)
            throw;
        throw Error(e.number(), refused);
    }
}

void removeIfThere(const QString& path)
{
    if (QFileInfo::exists(path)) {
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        if (!QFile::remove(path))
            fileError(path);
    }
}

} // namespace

QString BackupArchivePrefix() { return QStringLiteral("Kestra Backup "); }

QString BackupArchiveName(const QString& databasePath, const QDate& date)
{
    QString name = databasePath;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    return BackupArchivePrefix() + date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('(') + name +
           QStringLiteral(").zip");
}

QString BackupWorkFolder() { return TempFolder() + QStringLiteral("DBTemp"); }

void RemoveBackupWorkFolder()
{
    const QString folder = BackupWorkFolder();
    if (!QFileInfo(folder).isDir())
        return;
    // Extraction folders inside it go too.
    QDir(folder).removeRecursively();
}

QString NormalizePath(const QString& path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return QString();
    return withSlash(trimmed);
}

QString MakeBackupArchive(const QString& databasePath, const QString& workFolder, const QString& archiveName,
                          const QString& password)
{
    if (!QFileInfo(databasePath).isFile())
        throw Error(err::FileNotFound, QStringLiteral("File not found"));
    if (!QDir().mkpath(workFolder))
        throw Error(err::PathNotFound, QStringLiteral("Path not found"));
    const QString copy = withSlash(workFolder) + QFileInfo(databasePath).fileName();
    db::copyDatabase(databasePath, copy, password);
    const QString archive = withSlash(workFolder) + archiveName;
    removeIfThere(archive);
    cZip zip;
    zip.ZipFile = archive;
    zip.AddFileSpec(copy);
    zip.Zip();
    if (!QFileInfo(archive).isFile())
        throw Error(err::FileNotFound, QStringLiteral("File not found"));
    return archive;
}

void JoinArchivePieces(const QStringList& pieces, const QString& target)
{
    QStringList ordered = pieces;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QString& a, const QString& b) { return pieceNumber(a) < pieceNumber(b); });
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fileError(target);
    for (const QString& piece : ordered) {
        QFile in(piece);
        if (!in.open(QIODevice::ReadOnly))
            throw Error(err::FileNotFound, QStringLiteral("File not found"));
        while (!in.atEnd()) {
            const QByteArray block = in.read(1 << 16);
            if (out.write(block) != block.size())
                fileError(target);
        }
    }
    if (!out.flush())
        fileError(target);
}

RestoreResult RestoreArchive(const QString& archivePath, const QString& destinationFolder, const QString& workFolder,
                             const QString& password, const std::function<void()>& beforeReplace)
{
    const QString staging = withSlash(workFolder) + QStringLiteral("Extracted");
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        throw Error(err::PathNotFound, QStringLiteral("Path not found"));

    cUnzip unzip;
    unzip.setOverwriteExisting(true);
    unzip.setZipFile(archivePath);
    unzip.UnzipFolder = staging;
    unzip.setPromptToOverwrite(true);
    if (unzip.Unzip())
        return RestoreResult::ExtractionFailed;

    const QFileInfoList extracted = QDir(staging).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    if (extracted.isEmpty())
        return RestoreResult::ExtractionFailed;
    for (const QFileInfo& file : extracted)
        checkDatabaseFile(file.absoluteFilePath(), password, file.fileName());

    const QString destination = withSlash(destinationFolder);
    if (!QDir().mkpath(destination))
        throw Error(err::PathNotFound, QStringLiteral("Path not found"));
    // Every file is first written whole beside the one it replaces; only then are they renamed.
    std::vector<std::pair<QString, QString>> moves;
    for (const QFileInfo& file : extracted) {
        const QString target = destination + file.fileName();
        const QString beside = target + QStringLiteral(".restoring");
        removeIfThere(beside);
        if (!QFile::copy(file.absoluteFilePath(), beside)) {
            for (const auto& m : moves)
                QFile::remove(m.first);
            fileError(target);
        }
        moves.emplace_back(beside, target);
    }
    if (beforeReplace)
        beforeReplace();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto& [beside, target] = moves[i];
        // The old database's journal files belong to it alone.
        QFile::remove(target + QStringLiteral("-wal"));
        QFile::remove(target + QStringLiteral("-shm"));
        std::error_code ec;
        std::filesystem::rename(beside.toStdString(), target.toStdString(), ec);
        if (ec) {
            // The copies not yet put in place go; the files they were to replace stay as they are.
            for (std::size_t j = i; j < moves.size(); ++j)
                QFile::remove(moves[j].first);
            fileError(target);
        }
    }
    return RestoreResult::Restored;
}

} // namespace qb
