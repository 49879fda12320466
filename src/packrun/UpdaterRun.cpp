#include "packrun/UpdaterRun.h"

#include "platform/system/FileSystemObject.h"
#include "platform/system/Folders.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qb::packrun {

namespace {

const globals::ResetRegistrar reset([] {
    updater() = UpdaterState{};
    UpdaterEndHook() = nullptr;
});

QString ownFilePath()
{
    if (!updater().ownFile.isEmpty())
        return updater().ownFile;
    return AddBackslash(QCoreApplication::applicationDirPath())
        + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void failStep(const QString& what)
{
    throw Error(err::PermissionDenied, QStringLiteral("Permission denied"), what);
}

void RunEditionMigration()
{
    if (updater().package.PackageProduct != QStringLiteral("Vantrel"))
        return;
    const QString programFiles = updater().programFilesFolder;
    const QString vantrel = programFiles + QStringLiteral("/Vantrel");
    const QString ostrel = programFiles + QStringLiteral("/Ostrel");
    if (QFileInfo::exists(vantrel) || !QFileInfo::exists(ostrel))
        return;
    const int answer = ui::prompts().msgBox(
        QStringLiteral("Ostrel was detected on your machine. ") + QStringLiteral("\r\n\r\n")
            + QStringLiteral("This needs to be upgraded to Vantrel, would you like to continue?"),
        ui::vbYesNo | ui::vbQuestion, QStringLiteral("Packrun"));
    if (answer != ui::vbYes)
        throw UpdaterEnd{};
    CopyFolderWithProgress(ostrel, vantrel, QStringLiteral("Copying files from Ostrel to Vantrel"));
    ui::prompts().msgBox(QStringLiteral("Please update your Ostrel shortcuts to Vantrel and point to: ")
                         + vantrel + QStringLiteral("/Vantrel"));
}

} // namespace

UpdaterState& updater()
{
    static UpdaterState state;
    return state;
}

std::function<void()>& UpdaterEndHook()
{
    static std::function<void()> hook;
    return hook;
}

void EndUpdater()
{
    updater().ended = true;
    if (UpdaterEndHook())
        UpdaterEndHook()();
}

QString GetProgramFilesFolder()
{
    return QFileInfo(programFolder()).absolutePath();
}

QString GetSystemFolder()
{
    return GetProgramFilesFolder() + QStringLiteral("/System");
}

QString GetTempFolder()
{
    updater().tempFolder = AddBackslash(temporaryFolder());
    return updater().tempFolder;
}

QString AddBackslash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString InstallFolder()
{
    return updater().programFilesFolder + QLatin1Char('/') + updater().package.PackageProduct;
}

void CopyFolderWithProgress(const QString& source, const QString& target, const QString& /*title*/)
{
    try {
        FileSystemObject().CopyFolder(source, target);
    } catch (const Error&) {
        // As the shell's copy, whose result nobody looks at.
    }
}

void ReadPackage(UpdaterPages& pages)
{
    int step = 10;
    bool welcomeShown = false;
    try {
        step = 20;
        const QByteArray marker = PackageMarker();
        step = 30;
        QString own = ownFilePath();
        step = 40;
        // The updater's file and the package are never held whole: the marker is searched a
        // chunk at a time and the package copied across, so memory stays bounded at any size.
        QFile file(own);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(err::FileNotFound, QStringLiteral("File not found"), own);
        step = 80;
        const qint64 at = FindPackageMarker(file);
        if (at < 0) {
            step = 90;
            ui::prompts().msgBox(QStringLiteral("The Extractor was unable to locate the main data stream."),
                                 ui::vbCritical, QStringLiteral("Invaild Stream"));
            throw UpdaterEnd{};
        }
        step = 130;
        const qint64 taken = at + marker.size();
        if (!file.seek(taken))
            throw Error(err::PermissionDenied, QStringLiteral("Permission denied"), own);
        step = 160;
        updater().tempFilePath = GetTempFolder() + QStringLiteral("gData.tmp");
        step = 170;
        {
            QFile out(updater().tempFilePath);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                failStep(updater().tempFilePath);
            step = 180;
            if (!CopyPackageBytes(file, out, file.size() - taken))
                failStep(updater().tempFilePath);
            step = 190;
        }
        file.close();
        step = 200;
        QFile in(updater().tempFilePath);
        if (!in.open(QIODevice::ReadOnly))
            failStep(updater().tempFilePath);
        step = 210;
        updater().package = ReadUpdatePackage(in, updater().tempFilePath);
        step = 220;
        in.close();
        step = 240;
        updater().programFilesFolder = GetProgramFilesFolder();
        step = 250;
        updater().systemFolder = GetSystemFolder();
        step = 260;
        const UpdatePackage& p = updater().package;
        if (p.PackageMagic != QByteArrayLiteral("KESTRA")) {
            step = 270;
            ui::prompts().msgBox(QStringLiteral("Unable to read the sfx data"), ui::vbCritical,
                                 QStringLiteral("Invaild Header Found"));
            throw UpdaterEnd{};
        }
        step = 290;
        updater().productName = p.PackageProduct;
        step = 300;
        pages.setWelcomeText(ReplacePlaceholders(p.WelcomeText, p.EntryCount));
        step = 340;
        pages.setFinishText(ReplacePlaceholders(p.FinishText, p.EntryCount));
        step = 380;
        pages.setSoftwareVersion(p.SoftwareVersion);
        step = 385;
        pages.setDatabaseVersion(p.DatabaseVersion);
        step = 390;
        pages.setPageCaption(p.PageCaption);
        step = 430;
        pages.showWelcome();
        welcomeShown = true;
        step = 440;
        own.clear();
        RunEditionMigration();
    } catch (const Error& e) {
        ui::prompts().msgBox(QStringLiteral("Error %1 occurred on line %2. (%3).")
                                 .arg(e.number())
                                 .arg(step)
                                 .arg(e.description()));
        if (!welcomeShown)
            throw UpdaterEnd{};
    } catch (const std::exception& e) {
        // A failure of the library, not a numbered one: the number of an application-defined error.
        ui::prompts().msgBox(QStringLiteral("Error 440 occurred on line %1. (%2).").arg(step).arg(QString::fromLocal8Bit(e.what())));
        if (!welcomeShown)
            throw UpdaterEnd{};
    }
}

} // namespace qb::packrun
