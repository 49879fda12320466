#include "packrun/ComponentRegistration.h"
#include "packrun/PackageFixture.h"
#include "packrun/PackageInstall.h"
#include "packrun/UpdaterRun.h"

#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::packrun;
using namespace qb::test::packrun;

namespace {

QString writeFailure(const QString& path)
{
    return QStringLiteral("There was a error updating File - ") + path
        + QStringLiteral("\n\rMake sure the File is not in use. Quit all programs and run update again.");
}

// Installs the package as Update does; false when the updater ended.
bool install(const UpdatePackage& package)
{
    loadPackage(package);
    try {
        return RunInstallation({});
    } catch (const UpdaterEnd&) {
        return false;
    }
}

} // namespace

TEST(PackageInstall, DestinationCodesNameTheirFolders)
{
    loadPackage(samplePackage());
    const QString i = installFolder();
    const QString p = programFilesFolder();
    const QString meter = i + QStringLiteral("/MeterReadings");
    const QString meterProgram = meter + QStringLiteral("/Application Files/MeterReadings_1_0_0_8");
    const QString email = i + QStringLiteral("/EmailSender/Application Files/EmailSender_2_1_0_0");
    struct Case {
        const char* code;
        QString folder;
        QStringList created;
    };
    const Case cases[] = {
        {"0", i, {}},
        {"1", systemFolder(), {}},
        {"2", tempFolder().chopped(1), {}},
        {"3", meter, {meter}},
        {"4", meterProgram, {meter + QStringLiteral("/Application Files"), meterProgram}},
        {"5", meterProgram + QStringLiteral("/Resources"), {meterProgram + QStringLiteral("/Resources")}},
        {"8", i + QStringLiteral("/TPNLink/Application Files/TPNLink"),
         {i + QStringLiteral("/TPNLink/Application Files"), i + QStringLiteral("/TPNLink/Application Files/TPNLink")}},
        {"18", systemFolder(), {}},
        {"24", email + QStringLiteral("/SqlServerTypes/x64"), {email + QStringLiteral("/SqlServerTypes/x64")}},
        {"27", p + QStringLiteral("/XeroLink"), {p + QStringLiteral("/XeroLink")}},
        {"29", p + QStringLiteral("/XeroLink/x86"), {p + QStringLiteral("/XeroLink/x86")}},
    };
    for (const Case& c : cases) {
        const auto d = DestinationOf(QLatin1String(c.code));
        ASSERT_TRUE(d.has_value()) << c.code;
        EXPECT_EQ(d->folder, c.folder) << c.code;
        EXPECT_EQ(d->created, c.created) << c.code;
    }
    for (const char* outside : {"6", "30", "03", " 1", ""})
        EXPECT_FALSE(DestinationOf(QLatin1String(outside)).has_value()) << outside;
}

TEST(PackageInstall, EntriesMakeTheirFoldersInListOrder)
{
    const QString i = installFolder();
    const UpdatePackage p = samplePackage({entry("Meter.exe", "top", "3"), entry("Meter.dll", "prog", "4"),
                                           entry("strings.res", "res", "5"), entry("Quellbay", "main", "0"),
                                           entry("setup.log", "log", "2"), entry("Xero.dll", "x", "27"),
                                           entry("Native.dll", "64", "28")});
    ASSERT_TRUE(install(p));
    const QString program = i + QStringLiteral("/MeterReadings/Application Files/MeterReadings_1_0_0_8");
    EXPECT_EQ(fileBytes(i + QStringLiteral("/MeterReadings/Meter.exe")), QByteArray("top"));
    EXPECT_EQ(fileBytes(program + QStringLiteral("/Meter.dll")), QByteArray("prog"));
    EXPECT_EQ(fileBytes(program + QStringLiteral("/Resources/strings.res")), QByteArray("res"));
    EXPECT_EQ(fileBytes(i + QStringLiteral("/Quellbay")), QByteArray("main"));
    EXPECT_EQ(fileBytes(tempFolder() + QStringLiteral("setup.log")), QByteArray("log"));
    EXPECT_EQ(fileBytes(programFilesFolder() + QStringLiteral("/XeroLink/x64/Native.dll")), QByteArray("64"));
    // Each entry's data is released once written.
    for (const PackageEntry& e : updater().package.EntryList)
        EXPECT_TRUE(e.EntryData.isEmpty()) << e.EntryName.toStdString();
}

TEST(PackageInstall, FilesAreCopiedFromThePackageCopyInChunks)
{
    // Larger than the chunk, not a whole number of chunks, and unlike from chunk to chunk.
    QByteArray big(static_cast<qsizetype>(2 * kPackageChunk + 7), Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>((i * 131 + i / kPackageChunk) & 0xFF);
    const QString i = installFolder();
    writeFileBytes(i + QStringLiteral("/Quellbay"), QByteArray(3 * kPackageChunk, 'o'));
    writeFileBytes(i + QStringLiteral("/Kept.ocx"), "existing control");
    const UpdatePackage p = samplePackage({entry("Quellbay", big, "0"), entry("Kept.ocx", QByteArray(), "0"),
                                           entry("Readme.txt", marker() + "after", "0")});
    writeUpdaterFile(marker() + recordBytes(p));
    struct NoPages : UpdaterPages {
        void setWelcomeText(const QString&) override {}
        void setFinishText(const QString&) override {}
        void setSoftwareVersion(const QString&) override {}
        void setDatabaseVersion(const QString&) override {}
        void setPageCaption(const QString&) override {}
        void showWelcome() override {}
    } pages;
    ReadPackage(pages);
    ASSERT_FALSE(updater().package.dataFile.isEmpty());
    ASSERT_TRUE(RunInstallation({}));
    EXPECT_EQ(fileBytes(i + QStringLiteral("/Quellbay")), big);
    EXPECT_EQ(fileBytes(i + QStringLiteral("/Kept.ocx")), QByteArray("existing control"));
    EXPECT_EQ(fileBytes(i + QStringLiteral("/Readme.txt")), marker() + "after");
    for (const PackageEntry& e : updater().package.EntryList)
        EXPECT_EQ(e.size(), 0) << e.EntryName.toStdString();

    // A package copy cut short after start-up read it: the file is not written as if whole.
    ReadPackage(pages);
    const QString copy = updater().package.dataFile;
    writeFileBytes(copy, fileBytes(copy).left(static_cast<qsizetype>(kPackageChunk)));
    test::prompts().expectMsgBox(writeFailure(i + QStringLiteral("/Quellbay")));
    EXPECT_THROW(RunInstallation({}), UpdaterEnd);
}

TEST(PackageInstall, OldSubApplicationFoldersGoFirst)
{
    const QString i = installFolder();
    const QString p = programFilesFolder();
    for (const QString& old : {i + QStringLiteral("/MeterReadings/Application Files/MeterReadings_1_0_0_7/old.dll"),
                               i + QStringLiteral("/Workshop/Workshop.exe"), p + QStringLiteral("/XeroLink/x86/old.dll"),
                               i + QStringLiteral("/EmailSender/kept.cfg"), i + QStringLiteral("/PropertyAssets/locked.dll")})
        writeFileBytes(old, "old");
    QFile::setPermissions(i + QStringLiteral("/PropertyAssets/locked.dll"), QFileDevice::ReadOwner);
    ASSERT_TRUE(install(samplePackage({entry("Meter.exe", "new", "3")})));
    EXPECT_FALSE(QFileInfo::exists(i + QStringLiteral("/MeterReadings/Application Files")));
    EXPECT_TRUE(QFileInfo::exists(i + QStringLiteral("/MeterReadings/Meter.exe")));
    EXPECT_FALSE(QFileInfo::exists(i + QStringLiteral("/Workshop")));
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("/XeroLink")));
    EXPECT_TRUE(QFileInfo::exists(i + QStringLiteral("/EmailSender/kept.cfg")));
    // A read-only file is not deleted, and that failure is passed over.
    EXPECT_TRUE(QFileInfo::exists(i + QStringLiteral("/PropertyAssets/locked.dll")));
}

TEST(PackageInstall, WrittenFilesHoldExactlyTheEntry)
{
    const QString i = installFolder();
    writeFileBytes(i + QStringLiteral("/Quellbay"), QByteArray(5000, 'o'));
    writeFileBytes(i + QStringLiteral("/Kept.ocx"), "existing control");
    ASSERT_TRUE(install(samplePackage({entry("Quellbay", "short", "0"), entry("Kept.ocx", QByteArray(), "0"),
                                       entry("New.txt", QByteArray(), "0")})));
    EXPECT_EQ(fileBytes(i + QStringLiteral("/Quellbay")), QByteArray("short"));
    EXPECT_EQ(fileBytes(i + QStringLiteral("/Kept.ocx")), QByteArray("existing control"));
    EXPECT_TRUE(QFileInfo(i + QStringLiteral("/New.txt")).isFile());
}

TEST(PackageInstall, AProgramFolderBeforeItsTopFolderStopsWithTheError)
{
    loadPackage(samplePackage({entry("Meter.dll", "prog", "4")}));
    try {
        RunInstallation({});
        FAIL() << "the installation went on";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::PathNotFound);
    }
}

TEST(PackageInstall, EntriesThatCannotBeWrittenAreRefusedByName)
{
    const QString i = installFolder();
    const std::pair<const char*, QString> cases[] = {
        {"../escape.txt", i + QStringLiteral("/../escape.txt")},
        {"sub\\x.dll", i + QStringLiteral("/sub\\x.dll")},
        {"..", i + QStringLiteral("/..")},
    };
    for (const auto& [name, named] : cases) {
        test::prompts().expectMsgBox(writeFailure(named));
        EXPECT_FALSE(install(samplePackage({entry(name, "x", "0")}))) << name;
        EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Critical);
    }
    EXPECT_FALSE(QFileInfo::exists(programFilesFolder() + QStringLiteral("/escape.txt")));

    // A code outside the table has no folder: the name alone.
    test::prompts().expectMsgBox(writeFailure(QStringLiteral("Lost.dll")));
    EXPECT_FALSE(install(samplePackage({entry("Lost.dll", "x", "6")})));

    // The install folder is never made.
    loadPackage(samplePackage({entry("Quellbay", "x", "0")}));
    QDir(i).removeRecursively();
    test::prompts().expectMsgBox(writeFailure(i + QStringLiteral("/Quellbay")));
    EXPECT_THROW(RunInstallation({}), UpdaterEnd);
    EXPECT_FALSE(QFileInfo::exists(i));
}

TEST(PackageInstall, AFileInUseGivesTheMessageNamingIt)
{
    // A running program's file cannot be opened for writing.
    const QString running = installFolder() + QStringLiteral("/Quellbay");
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), running));
    QProcess program;
    program.start(running, {QStringLiteral("30")});
    ASSERT_TRUE(program.waitForStarted());
    test::prompts().expectMsgBox(writeFailure(running));
    EXPECT_FALSE(install(samplePackage({entry("Readme.txt", "r", "0"), entry("Quellbay", "new", "0")})));
    program.kill();
    program.waitForFinished();
    EXPECT_EQ(fileBytes(installFolder() + QStringLiteral("/Readme.txt")), QByteArray("r"));
}

TEST(PackageInstall, ComponentsAndAssembliesAreRegistered)
{
    const QString s = systemFolder();
    ASSERT_TRUE(install(samplePackage({entry("Grid.ocx", "ocx", "1"), entry("Link.dll", "dll", "11"),
                                       entry("Link.tlb", "tlb", "12"), entry("Mail.dll", "dll", "17"),
                                       entry("Mail.tlb", "tlb", "18"), entry("Sync.dll", "dll", "26")})));
    std::vector<std::tuple<QString, QString, QString, QString>> requests;
    for (const RegistrationRequest& r : registrationRequests())
        requests.emplace_back(r.action, r.path, r.typeLibrary, r.framework);
    const QString v2 = QStringLiteral("v2.0.50727");
    const QString v4 = QStringLiteral("v4.0.30319");
    const QString assembly = QStringLiteral("register assembly");
    const std::vector<std::tuple<QString, QString, QString, QString>> expected = {
        {QStringLiteral("unregister"), s + QStringLiteral("/Grid.ocx"), QString(), QString()},
        {QStringLiteral("register"), s + QStringLiteral("/Grid.ocx"), QString(), QString()},
        {assembly, s + QStringLiteral("/Link.dll"), s + QStringLiteral("/Link.tlb"), v2},
        {assembly, s + QStringLiteral("/Mail.dll"), s + QStringLiteral("/Mail.tlb"), v4},
        {assembly, s + QStringLiteral("/Sync.dll"), QString(), v4},
    };
    EXPECT_EQ(requests, expected);
    EXPECT_FALSE(updater().processorWidth.isEmpty());
}
