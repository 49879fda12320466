#include "core/modGeneral/RegistryAndFiles.h"

#include "core/CompanyConnection.h"
#include "core/clsINIFiler.h"
#include "platform/db/Connection.h"
#include "platform/system/Folders.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qb;

namespace {

const QString kKey = QStringLiteral("Software\\Quellbay");

void writeFile(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QString storedText(const QString& key, const QString& name)
{
    RegistryValue v;
    if (RegistryStore(HKEY_CURRENT_USER).queryValue(key, name, v) != ERROR_SUCCESS)
        return QStringLiteral("<missing>");
    return v.text;
}

} // namespace

TEST(RegistryAndFiles, MissingValueReadsZeroAndCreatesItsKey)
{
    const QString key = QStringLiteral("Software\\Quellbay\\New\\Deeper");
    EXPECT_NE(RegistryStore(HKEY_CURRENT_USER).openKey(key), ERROR_SUCCESS);

    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, key, QStringLiteral("Nothing")).toString(), QStringLiteral("0"));
    EXPECT_EQ(RegistryStore(HKEY_CURRENT_USER).openKey(key), ERROR_SUCCESS);

    EXPECT_EQ(SetRegistryValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Path"), QStringLiteral("/data/a.mdb")).toInt32(), 0);
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("software\\QUELLBAY"), QStringLiteral("path")).toString(),
              QStringLiteral("/data/a.mdb"));
    // The roots are separate hives.
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Path")).toString(), QStringLiteral("0"));
}

TEST(RegistryAndFiles, ConnectionStringValue)
{
    const QString sqlServer = QStringLiteral(
        "Provider=SQLOLEDB.1;Password=se;cret;User ID=sa;Initial Catalog=Quellbay;Data Source=SRV\\SQL2019");
    struct Case {
        std::int32_t mode;
        QString location;
        QString key;
        QString expected;
    };
    const Case cases[] = {
        {1, sqlServer, QStringLiteral("User ID"), QStringLiteral("sa")},
        {1, sqlServer, QStringLiteral("Password"), QStringLiteral("se")},           // up to the next ';'
        {1, sqlServer, QStringLiteral("Data Source"), QStringLiteral("SRV\\SQL2019")}, // at the end
        {1, sqlServer, QStringLiteral("Provider"), QStringLiteral("SQLOLEDB.1")},     // at the start
        {1, sqlServer, QStringLiteral("user id"), QString()},                          // keys keep their case
        {1, sqlServer, QStringLiteral("ID"), QString()},                               // only a whole key
        {1, sqlServer, QStringLiteral("Timeout"), QString()},
        {0, sqlServer, QStringLiteral("User ID"), QString()},                          // not SQL Server mode
        {1, QStringLiteral("/data/SQLStuff/Quellbay.mdb;User ID=x"), QStringLiteral("User ID"), QStringLiteral("x")},
        {1, QStringLiteral("/data/Quellbay.mdb"), QStringLiteral("User ID"), QString()}, // no "SQL": a file
        {1, QStringLiteral("Provider=sqloledb;User ID=sa"), QStringLiteral("User ID"), QString()}, // "SQL" with case
    };
    for (const Case& c : cases) {
        SqlServerMode() = c.mode;
        CompanyDatabasePath() = c.location;
        EXPECT_EQ(ConnectionStringValue(c.key).toString(), c.expected) << c.key.toStdString() << " in "
                                                                        << c.location.toStdString();
    }
}

TEST(RegistryAndFiles, SettingsFolderIsCopiedOnceAndThenReadFromTheRegistry)
{
    const QString own = programFolder() + QStringLiteral("/Settings");
    writeFile(own + QStringLiteral("/Database Sets.xml"), "sets");
    writeFile(own + QStringLiteral("/Layouts/Invoice.lay"), "layout");
    const QString expected = userApplicationDataFolder() + QStringLiteral("/Quellbay/Settings");

    EXPECT_EQ(DefaultSettingsFolder(), expected);
    EXPECT_EQ(GetSettingsFolder(), expected);
    EXPECT_EQ(storedText(kKey, QStringLiteral("SettingsPath")), expected);
    QFile copied(expected + QStringLiteral("/Layouts/Invoice.lay"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("layout"));
    EXPECT_TRUE(QFile::exists(expected + QStringLiteral("/Database Sets.xml")));

    // Later calls take the registry's folder and copy nothing.
    ASSERT_TRUE(QDir(expected).removeRecursively());
    EXPECT_EQ(GetSettingsFolder(), expected);
    EXPECT_FALSE(QFileInfo::exists(expected));

    const QString elsewhere = qb::test::scratchFolder() + QStringLiteral("/Shared settings");
    SetRegistryValue(HKEY_CURRENT_USER, kKey, QStringLiteral("SettingsPath"), elsewhere);
    EXPECT_EQ(GetSettingsFolder(), elsewhere);
}

TEST(RegistryAndFiles, EmptySettingsPathIsRecomputedWithoutAProgramSettingsFolder)
{
    SetRegistryValue(HKEY_CURRENT_USER, kKey, QStringLiteral("SettingsPath"), QString());
    const QString expected = userApplicationDataFolder() + QStringLiteral("/Quellbay/Settings");
    EXPECT_EQ(GetSettingsFolder(), expected);
    EXPECT_EQ(storedText(kKey, QStringLiteral("SettingsPath")), expected);
    EXPECT_FALSE(QFileInfo::exists(expected));     // nothing to copy
}

TEST(RegistryAndFiles, AppFolderEndsWithOneSlash)
{
    EXPECT_EQ(AppFolder(), programFolder() + QLatin1Char('/'));
    qputenv("QUELLBAY_PROGRAM_FOLDER", "/");
    EXPECT_EQ(AppFolder(), QStringLiteral("/"));
}

TEST(RegistryAndFiles, FileTests)
{
    const QString folder = qb::test::scratchFolder();
    const QString file = folder + QStringLiteral("/Quellbay.mdb");
    writeFile(file);

    EXPECT_TRUE(DoesFileExist(file));
    EXPECT_FALSE(DoesFileExist(folder));                // a folder is not a file
    EXPECT_FALSE(DoesFileExist(folder + QStringLiteral("/missing.mdb")));
    EXPECT_FALSE(DoesFileExist(QString()));
    EXPECT_EQ(FileNameIfExists(file), QStringLiteral("Quellbay.mdb"));
    EXPECT_EQ(FileNameIfExists(folder + QStringLiteral("/missing.mdb")), QString());

    const QString deep = folder + QStringLiteral("/a/b/c");
    EXPECT_TRUE(EnsureFolderExists(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(EnsureFolderExists(deep + QLatin1Char('/')));   // already there
    EXPECT_FALSE(EnsureFolderExists(file + QStringLiteral("/below")));  // a file is in the way
}

TEST(RegistryAndFiles, PhotoPathFromTheSettingsFile)
{
    const QString photos = qb::test::scratchFolder() + QStringLiteral("/Photos");
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(QStringLiteral("General"), QStringLiteral("PhotoPath"), photos);
    }
    EXPECT_EQ(GetPhotoPath(), QString());                    // not there yet
    ASSERT_TRUE(QDir().mkpath(photos));
    EXPECT_EQ(GetPhotoPath(), photos + QLatin1Char('/'));
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(QStringLiteral("General"), QStringLiteral("PhotoPath"), photos + QLatin1Char('/'));
    }
    EXPECT_EQ(GetPhotoPath(), photos + QLatin1Char('/'));    // not doubled
}

TEST(RegistryAndFiles, DriveTypeText)
{
    const QString folder = qb::test::scratchFolder();
    const QString local = DriveTypeText(folder);
    const QStringList known = {QStringLiteral("Removable"), QStringLiteral("Fixed Drive"),
                               QStringLiteral("Remote Drive"), QStringLiteral("CD-ROM"), QStringLiteral("RAM Disk")};
    EXPECT_TRUE(known.contains(local)) << local.toStdString();
    // A file not made yet is on the drive of the folder that will hold it.
    EXPECT_EQ(DriveTypeText(folder + QStringLiteral("/not/yet/there.mdb")), local);
    EXPECT_EQ(DriveTypeText(QStringLiteral("\\\\server\\share\\Quellbay.mdb")), QStringLiteral("Drive Doesn't Exist"));
    EXPECT_EQ(DriveTypeText(QStringLiteral("//server/share")), QStringLiteral("Drive Doesn't Exist"));
    EXPECT_EQ(DriveTypeText(QString()), QStringLiteral("Drive Doesn't Exist"));
    const QString root = DriveTypeText(QStringLiteral("/"));
    EXPECT_EQ(DriveTypeText(QStringLiteral("C")), root);
    EXPECT_EQ(DriveTypeText(QStringLiteral("C:")), root);
    EXPECT_EQ(DriveTypeText(QStringLiteral("C:\\")), root);
}

TEST(RegistryAndFiles, BrowseForFileGivesTheChoiceOrNothing)
{
    qb::test::prompts().expect(ui::PromptKind::OpenFile).answer(QStringLiteral("/data/Other.mdb"));
    EXPECT_EQ(BrowseForFile(), QStringLiteral("/data/Other.mdb"));
    EXPECT_EQ(qb::test::prompts().recorded().back().filter,
              QStringLiteral("Microsoft Access Databases (*.mdb) |*.mdb"));

    qb::test::prompts().expect(ui::PromptKind::OpenFile).cancel();
    EXPECT_EQ(BrowseForFile(), QString());
}

TEST(RegistryAndFiles, SyncDatabaseOpensFromTheRegistryOnce)
{
    OpenSyncDatabase();                                     // nothing configured
    EXPECT_EQ(SyncConnection(), nullptr);
    EXPECT_EQ(SyncDatabasePath(), QString());

    const QString sync = qb::test::freshCompanyDatabase();
    SetRegistryValue(HKEY_CURRENT_USER, kKey, QStringLiteral("PathKestraSync"), sync);
    OpenSyncDatabase();
    ASSERT_NE(SyncConnection(), nullptr);
    EXPECT_TRUE(SyncConnection()->isOpen());
    EXPECT_EQ(SyncDatabasePath(), sync);

    // The path last read is kept until it is emptied.
    SetRegistryValue(HKEY_CURRENT_USER, kKey, QStringLiteral("PathKestraSync"), QStringLiteral("/nowhere/x.mdb"));
    const auto first = SyncConnection();
    OpenSyncDatabase();
    EXPECT_NE(SyncConnection(), first);                     // a new connection each time
    ASSERT_NE(SyncConnection(), nullptr);
    EXPECT_TRUE(SyncConnection()->isOpen());

    // A missing file leaves no connection, and says nothing.
    SyncDatabasePath() = QStringLiteral("  ");
    OpenSyncDatabase();
    EXPECT_EQ(SyncDatabasePath(), QStringLiteral("/nowhere/x.mdb"));
    EXPECT_EQ(SyncConnection(), nullptr);
}

TEST(RegistryAndFiles, SyncDatabaseHeldExclusivelyLeavesNoConnection)
{
    const QString sync = qb::test::freshCompanyDatabase();
    const auto holder = db::openFileDatabase(sync, qb::test::companyDatabasePassword(), db::OpenMode::Exclusive);
    OpenSyncJetConnection(sync);
    EXPECT_EQ(SyncConnection(), nullptr);
}

TEST(RegistryAndFiles, WindowsVersionNames)
{
    struct Case {
        std::int32_t platform, major, minor;
        const char* name;
    };
    const Case cases[] = {
        {0, 3, 1, "Win32s on Windows 3.1"}, {1, 4, 0, "Windows 95"},   {1, 4, 90, "Windows Me"},
        {1, 4, 10, "Windows 98"},           {2, 3, 51, "Windows NT 3.5"}, {2, 4, 0, "Windows NT 4.0"},
        {2, 5, 0, "Windows 2000"},          {2, 5, 1, "Windows XP"},   {2, 5, 2, "Windows Server 2003"},
        {2, 6, 0, "Windows Vista/Server 2008"}, {2, 6, 1, "Windows 7/Server 2008 R2"},
        {2, 6, 2, "Windows 8/Server 2012"}, {2, 6, 3, "Windows NT"},   {2, 10, 0, "Windows NT"},
        {3, 6, 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowsVersionNameOf(c.platform, c.major, c.minor), QString::fromUtf8(c.name))
            << c.platform << ' ' << c.major << '.' << c.minor;
    EXPECT_EQ(WindowsVersionName(), QStringLiteral("Windows 8/Server 2012"));
    EXPECT_EQ(CurrentSessionId(), QStringLiteral("0"));
}

TEST(RegistryAndFiles, OnlyDigitsMayBePasted)
{
    EXPECT_TRUE(TextHoldsDigitsOnly(QStringLiteral("0123456789")));
    EXPECT_TRUE(TextHoldsDigitsOnly(QString()));
    EXPECT_FALSE(TextHoldsDigitsOnly(QStringLiteral("12a4")));
    EXPECT_FALSE(TextHoldsDigitsOnly(QStringLiteral("1 000")));
    EXPECT_FALSE(TextHoldsDigitsOnly(QStringLiteral("-5")));
    EXPECT_FALSE(TextHoldsDigitsOnly(QStringLiteral("\u0663")));   // a digit of another script
}
