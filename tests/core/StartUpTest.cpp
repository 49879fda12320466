#include "core/modStartUp.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/Ombrel.h"
#include "core/ProgramEnd.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/NetworkShare.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/SingleInstance.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace qb {
namespace {

using ui::PromptKind;
using ui::TextMatch;

const QString QuellbayKey = QStringLiteral("Software\\Quellbay");

QString registryText(const QString& name)
{
    return GetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, name).toString();
}

void setRegistryText(const QString& name, const QString& value)
{
    SetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, name, value);
}

bool registryHasValue(std::int32_t root, const QString& key, const QString& name)
{
    RegistryValue v;
    return RegistryStore(root).queryValue(key, name, v) == ERROR_SUCCESS;
}

void expectNoItemsMessage()
{
    test::prompts()
        .expectMsgBox(TextMatch::contains(QStringLiteral("To make a reservation you must add a ")))
        .answer(ui::vbOK);
}

void expectFileDialog(const QString& answer)
{
    test::prompts().expect(PromptKind::OpenFile, QStringLiteral("Select Access Database")).answer(answer);
}

// A fresh delivered database moved out of the program folder, so that the program has none.
QString databaseElsewhere()
{
    const QString delivered = test::freshCompanyDatabase();
    const QString moved = test::scratchFolder() + QStringLiteral("/Company.mdb");
    db::copyDatabase(delivered, moved, test::companyDatabasePassword());
    db::removeDatabaseFiles(delivered);
    return moved;
}

const QString CouldNotBeFound = QStringLiteral("The Quellbay database could not be found at the stored location.");

TEST(StartUp, MainOpensTheDeliveredDatabaseAndReadsTheParameterCopies)
{
    const QString path = test::freshCompanyDatabase();
    {
        auto c = db::openFileDatabase(path, test::companyDatabasePassword());
        c->execute(QStringLiteral("UPDATE Parameter SET TaxPercentage = 15, ServiceCharge = 12, "
                                  "ServiceChargeCode = 7, ForceAgentCommission = True, GracePeriod = Null"));
    }
    BusinessType() = 1;
    int mainWindowShown = 0;
    setStartUpWindows({[&mainWindowShown] { ++mainWindowShown; }, {}, [] { return 768; }});
    expectNoItemsMessage();

    Main();

    // The delivered database has no items: the message names the business type's item word.
    const QString item = Captions()->ItemCaption();
    ASSERT_FALSE(item.isEmpty());
    const ui::RecordedPrompt& noItems = test::prompts().recorded().at(0);
    EXPECT_EQ(noItems.text, QStringLiteral("To make a reservation you must add a ") + item.toLower()
                                + QStringLiteral(" to rent out."));
    EXPECT_EQ(noItems.title, QStringLiteral("Add ") + item);
    EXPECT_EQ(noItems.icon, ui::Icon::Information);

    ASSERT_TRUE(CompanyConnection() && CompanyConnection()->isOpen());
    EXPECT_TRUE(ShapeConnection() && ShapeConnection()->isOpen());
    EXPECT_EQ(QFileInfo(CompanyDatabasePath()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    EXPECT_EQ(SqlServerMode(), 0);
    EXPECT_EQ(registryText(QStringLiteral("Path")), CompanyDatabasePath());
    EXPECT_EQ(ombrel::libraryState().connection, CompanyConnection());

    EXPECT_EQ(ServiceCharge(), Currency::fromDouble(12));
    EXPECT_EQ(ServiceChargeCode(), QStringLiteral("7"));
    EXPECT_TRUE(ForceAgentCommission());
    EXPECT_EQ(GracePeriod(), 0);
    EXPECT_EQ(TaxPercentage(), Currency());

    EXPECT_TRUE(QFileInfo(SettingsFolder()).isDir());
    EXPECT_TRUE(SettingsFolder().endsWith(QStringLiteral("/Quellbay/Settings")));
    EXPECT_TRUE(TempFolder().endsWith(QLatin1Char('/')));
    EXPECT_EQ(Overlap(), 1);
    EXPECT_TRUE(Captions() && Parameters() && POSParameter() && CurrentUser());
    EXPECT_EQ(mainWindowShown, 1);
}

TEST(StartUp, SecondInstanceEndsBeforeChangingAnything)
{
    SingleInstance first;
    ASSERT_TRUE(first.tryBecomePrimary(InstanceName()));
    const QString backEndKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");
    SetRegistryValue(HKEY_CURRENT_USER, backEndKey, QStringLiteral("EvoInt"), QStringLiteral("1"));
    test::freshCompanyDatabase();

    EXPECT_THROW(Main(), ProgramEnd);

    EXPECT_TRUE(registryHasValue(HKEY_CURRENT_USER, backEndKey, QStringLiteral("EvoInt")));
    EXPECT_FALSE(CompanyConnection());
    EXPECT_FALSE(registryHasValue(HKEY_CURRENT_USER, QuellbayKey, QStringLiteral("Path")));
}

TEST(StartUp, MainClearsTheAccountingBackEndValues)
{
    const QString backEndKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");
    for (const char* name : {"EvoInt", "EvoVer", "XeroInt"})
        SetRegistryValue(HKEY_CURRENT_USER, backEndKey, QString::fromLatin1(name), QStringLiteral("1"));
    test::freshCompanyDatabase();
    expectNoItemsMessage();

    Main();

    for (const char* name : {"EvoInt", "EvoVer", "XeroInt"})
        EXPECT_FALSE(registryHasValue(HKEY_CURRENT_USER, backEndKey, QString::fromLatin1(name))) << name;
}

struct OptionCase {
    const char* overlap;            // nullptr: missing
    std::int16_t expectedOverlap;
    const char* terminalServices;   // nullptr: missing
    bool expectedTerminalServices;
};

class WorkstationOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(WorkstationOptions, ReadFromTheRegistry)
{
    const OptionCase& c = GetParam();
    if (c.overlap)
        setRegistryText(QStringLiteral("Overlap"), QString::fromLatin1(c.overlap));
    if (c.terminalServices)
        setRegistryText(QStringLiteral("UseTerminalServices"), QString::fromLatin1(c.terminalServices));

    ReadWorkstationOptions();

    EXPECT_EQ(Overlap(), c.expectedOverlap);
    EXPECT_EQ(UseTerminalServices(), c.expectedTerminalServices);
    EXPECT_FALSE(UseInternetExplorer());
    EXPECT_TRUE(HelpFile().endsWith(QStringLiteral("/Quellbay.chm")));
}

INSTANTIATE_TEST_SUITE_P(StartUp, WorkstationOptions,
                         ::testing::Values(OptionCase{nullptr, 1, nullptr, false},
                                           OptionCase{"abc", 0, "True", true},
                                           OptionCase{"3", 3, "-1", true},
                                           OptionCase{" 2 ", 2, "0", false},
                                           OptionCase{"0", 0, "maybe", false},
                                           // Kept to the hire settings' range of 0 to 20 days.
                                           OptionCase{"99999", 20, nullptr, false},
                                           OptionCase{"300", 20, nullptr, false},
                                           OptionCase{"-4", 0, nullptr, false}));

TEST(StartUp, SmallScreenIsWarnedAndTheStartUpGoesOn)
{
    setStartUpWindows({{}, {}, [] { return 599; }});
    test::prompts()
        .expectMsgBox(TextMatch::contains(QStringLiteral("minimum screen resolution of 800x600")))
        .withTitle(QStringLiteral("Incorrect Screen Resolution"));
    ReadWorkstationOptions();
    EXPECT_EQ(Overlap(), 1);
}

TEST(StartUp, NoStoredPathAndNoDatabaseAsksAndStoresTheFilePicked)
{
    const QString elsewhere = databaseElsewhere();
    test::prompts().expectMsgBox(TextMatch::contains(CouldNotBeFound)).withTitle(QStringLiteral("Quellbay")).answer(ui::vbYes);
    expectFileDialog(elsewhere);
    expectNoItemsMessage();

    Main();

    EXPECT_TRUE(CompanyConnection()->isOpen());
    EXPECT_EQ(CompanyDatabasePath(), elsewhere);
    EXPECT_EQ(registryText(QStringLiteral("Path")), elsewhere);
    const ui::RecordedPrompt& dialog = test::prompts().recorded().at(1);
    EXPECT_EQ(dialog.filter, QStringLiteral("Microsoft Access Databases (*.mdb) |*.mdb"));
    EXPECT_EQ(dialog.flags, 6148);
}

TEST(StartUp, NoDatabaseAndNoEndsTheProgram)
{
    test::prompts().expectMsgBox(TextMatch::contains(CouldNotBeFound)).answer(ui::vbNo);
    EXPECT_THROW(OpenCompanyDatabase(), ProgramEnd);
    EXPECT_FALSE(CompanyConnection());
}

TEST(StartUp, CancelledFileDialogEndsWithTheShapeConnectionsError)
{
    test::prompts().expectMsgBox(TextMatch::contains(CouldNotBeFound)).answer(ui::vbYes);
    test::prompts().expect(PromptKind::OpenFile).cancel();
    test::prompts().expectMsgBox(TextMatch::contains(QStringLiteral("Run-time error '")));

    EXPECT_EQ(StartProgram(), std::optional<int>(1));
    EXPECT_FALSE(CompanyConnection());
    EXPECT_FALSE(registryHasValue(HKEY_CURRENT_USER, QuellbayKey, QStringLiteral("Path")));
}

TEST(StartUp, DatabaseWithAnotherPasswordGoesStraightToTheFileDialog)
{
    const QString other = test::scratchFolder() + QStringLiteral("/Other.mdb");
    db::createFileDatabase(other, QStringLiteral("not the setting"))->close();
    const QString good = databaseElsewhere();
    CompanyDatabasePath() = other;
    expectFileDialog(other);    // picking it again brings the dialog straight back
    expectFileDialog(good);

    OpenCompanyDatabase();

    EXPECT_EQ(test::prompts().recorded().size(), 2u);
    EXPECT_EQ(CompanyDatabasePath(), good);
    EXPECT_EQ(registryText(QStringLiteral("Path")), good);
}

TEST(StartUp, DatabaseHeldExclusivelyEndsTheProgram)
{
    const QString path = test::freshCompanyDatabase();
    auto holder = db::openFileDatabase(path, test::companyDatabasePassword(), db::OpenMode::Exclusive);
    test::prompts()
        .expectMsgBox(TextMatch::contains(QStringLiteral("due to the database being opened exclusively by another user.")))
        .withTitle(QStringLiteral("Unable To Connect"));

    EXPECT_THROW(OpenCompanyDatabase(), ProgramEnd);
}

TEST(StartUp, ADatabaseOnANetworkShareIsRefusedUntouchedAndAnotherMayBeChosen)
{
    const QString share = test::scratchFolder() + QStringLiteral("/share");
    QDir().mkpath(share);
    const QString networked = share + QStringLiteral("/Quellbay.mdb");
    db::copyDatabase(test::freshCompanyDatabase(), networked, test::companyDatabasePassword());
    QFile::setPermissions(networked, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    db::setNetworkFileSystemCheck(
        [&](const QString& folder) { return folder == share ? QStringLiteral("SMB/CIFS") : QString(); });
    const QString refusal = QStringLiteral("The database file '%1' lies on a network share (SMB/CIFS). A file "
                                           "database must lie on a disk of this computer: several workstations "
                                           "share one company database through the SQL Server mode.")
                                .arg(networked);
    const auto expectRefusal = [&](int answer) {
        test::prompts()
            .expectMsgBox(TextMatch::exact(refusal + QStringLiteral("\r\nDo you wish to select a different database ?")))
            .withTitle(QStringLiteral("Quellbay"))
            .answer(answer);
    };

    QString path = networked;
    expectRefusal(ui::vbNo);
    EXPECT_THROW(OpenJetConnection(path), ProgramEnd);
    EXPECT_FALSE(CompanyConnection());
    EXPECT_FALSE(QFileInfo(networked).permissions() & QFileDevice::WriteOwner);
    EXPECT_FALSE(QFile::exists(networked + QStringLiteral("-wal")));
    EXPECT_FALSE(registryHasValue(HKEY_CURRENT_USER, QuellbayKey, QStringLiteral("Path")));

    const QString local = databaseElsewhere();
    expectRefusal(ui::vbYes);
    test::prompts().expect(PromptKind::OpenFile, QStringLiteral("Select Access Database")).answer(local);
    OpenJetConnection(path);
    EXPECT_EQ(path, local);
    EXPECT_TRUE(CompanyConnection()->isOpen());
    EXPECT_EQ(registryText(QStringLiteral("Path")), local);
}

TEST(StartUp, ReadOnlyDatabaseIsMadeWritable)
{
    QString path = test::freshCompanyDatabase();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);

    OpenJetConnection(path);

    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
    ASSERT_TRUE(CompanyConnection()->isOpen());
    EXPECT_EQ(CompanyConnection()->execute(QStringLiteral("UPDATE Parameter SET CompanyName = CompanyName")), 1);
}

TEST(StartUp, WriteProbeThatFailsWarnsAndGoesOn)
{
    const QString path = test::freshCompanyDatabase();
    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    // A database that refuses the write as a file without write rights does.
    CompanyConnection()->executeNative(QStringLiteral(
        "CREATE TRIGGER RefuseWrites BEFORE UPDATE ON Parameter BEGIN SELECT RAISE(ABORT, 'read-only'); END"));
    test::prompts()
        .expectMsgBox(TextMatch::contains(QStringLiteral("You do not have sufficient rights to write to the Quellbay database.")))
        .withTitle(QStringLiteral("Insufficient Rights"));

    CheckDatabaseWriteAccess();

    EXPECT_EQ(test::prompts().recorded().at(0).icon, ui::Icon::Critical);
    SqlServerMode() = 1;        // the probe is for file databases only
    CheckDatabaseWriteAccess();
}

TEST(StartUp, LowerCaseSqlInAPathIsAFileDatabase)
{
    const QString folder = test::scratchFolder() + QStringLiteral("/mysql");
    QDir().mkpath(folder);
    const QString delivered = test::freshCompanyDatabase();
    db::copyDatabase(delivered, folder + QStringLiteral("/Quellbay.mdb"), test::companyDatabasePassword());
    CompanyDatabasePath() = folder + QStringLiteral("/Quellbay.mdb");

    OpenCompanyDatabase();

    EXPECT_EQ(SqlServerMode(), 0);
    EXPECT_TRUE(CompanyConnection()->isOpen());
}

TEST(StartUp, SqlInCapitalsSelectsSqlServerMode)
{
    // Nothing listens on port 1, so the server refuses at once.
    setRegistryText(QStringLiteral("Path"), QStringLiteral("Provider=SQLOLEDB;SERVER=127.0.0.1,1;Database=Quellbay;"
                                                           "User Id=sa;Password=pw"));
    test::prompts()
        .expectMsgBox(TextMatch::contains(
            QStringLiteral("A connection to the Quellbay database could not be established. The error was: ")))
        .withTitle(QStringLiteral("Quellbay"));

    EXPECT_THROW(OpenCompanyDatabase(), ProgramEnd);
    EXPECT_EQ(SqlServerMode(), 1);
}

struct ShapeCase {
    const char* stored;
    const char* shape;
};

class SqlServerShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SqlServerShape, CarriesTheFourValuesOfTheStoredString)
{
    CompanyDatabasePath() = QString::fromLatin1(GetParam().stored);
    SqlServerMode() = 1;
    EXPECT_EQ(SqlServerShapeConnectionString(), QString::fromLatin1(GetParam().shape));
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, SqlServerShape,
    ::testing::Values(
        ShapeCase{"Provider=SQLOLEDB;SERVER=db1;Database=Hire;User Id=sa;Password=p w",
                  "Provider=MSDataShape;Data Provider=SQLOLEDB;Persist Security Info=True; Server=db1; "
                  "Initial Catalog=Hire; User Id=sa; Password=p w"},
        // The keys are found in the case written: "Server" gives no server name.
        ShapeCase{"Provider=SQLOLEDB;Server=db1;Database=Hire;User Id=sa;Password=pw;",
                  "Provider=MSDataShape;Data Provider=SQLOLEDB;Persist Security Info=True; Server=; "
                  "Initial Catalog=Hire; User Id=sa; Password=pw"}));

TEST(StartUp, UpdateToolRunsOnlyWhenPresentAndIsAwaited)
{
    RunDatabaseUpdateTool();    // no tool: nothing runs
    const QString marker = test::programFolder() + QStringLiteral("/ran.txt");
    EXPECT_FALSE(QFileInfo::exists(marker));

    const QString tool = test::programFolder() + QStringLiteral("/Dbpatch");
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nsleep 0.3\npwd > ran.txt\n");
    script.close();
    QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    RunDatabaseUpdateTool();

    ASSERT_TRUE(QFileInfo::exists(marker));
    QFile ran(marker);
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(ran.readAll()).trimmed()).canonicalFilePath(),
              QFileInfo(test::programFolder()).canonicalFilePath());
}

TEST(StartUp, ShutDownMarksTheWorkstationInactiveAndReleasesEverything)
{
    const QString path = test::freshCompanyDatabase();
    CompanyDatabasePath() = path;
    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    ShapeConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    CompanyConnection()->execute(QStringLiteral(
        "INSERT INTO RegionalSettings (ComputerName, Active, UserID) VALUES ('O''Brien_PC', True, 5)"));
    CompanyConnection()->execute(QStringLiteral(
        "INSERT INTO RegionalSettings (ComputerName, Active, UserID) VALUES ('OXBrienXPC', True, 6)"));
    CompanyConnection()->execute(QStringLiteral(
        "INSERT INTO WorkstationSetup (ComputerName, IsTSSession) VALUES ('O''Brien_PC', True)"));
    WorkstationComputerName() = QStringLiteral("O'Brien_PC");
    TempFolder() = test::scratchFolder() + QLatin1Char('/');
    QFile report(TempFolder() + QStringLiteral("TempReport.html"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.close();
    int unloaded = 0;
    setStartUpWindows({{}, [&unloaded] { ++unloaded; }, {}});

    EXPECT_THROW(ShutDown(true), ProgramEnd);

    EXPECT_FALSE(QFileInfo::exists(TempFolder() + QStringLiteral("TempReport.html")));
    EXPECT_FALSE(CompanyConnection());
    EXPECT_FALSE(ShapeConnection());
    EXPECT_EQ(ombrel::libraryState().closeConnectionCalls, 1);
    EXPECT_EQ(unloaded, 1);
    auto c = db::openFileDatabase(path, test::companyDatabasePassword());
    auto rs = c->openRecordset(QStringLiteral("SELECT ComputerName, Active, UserID FROM RegionalSettings ORDER BY UserID"),
                               db::CursorType::Static);
    // The wildcard in the name matches only itself.
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_FALSE(rs->value(QStringLiteral("Active")).toBool());
    EXPECT_EQ(rs->value(QStringLiteral("UserID")).toInt32(), 0);
    rs->moveNext();
    EXPECT_TRUE(rs->value(QStringLiteral("Active")).toBool());
    auto ws = c->openRecordset(QStringLiteral("SELECT IsTSSession FROM WorkstationSetup"));
    EXPECT_FALSE(ws->value(QStringLiteral("IsTSSession")).toBool());
}

TEST(StartUp, ShutDownWithoutDeletingOrAWorkstationNameWritesNothing)
{
    TempFolder() = test::scratchFolder() + QLatin1Char('/');
    QFile report(TempFolder() + QStringLiteral("TempReport.html"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.close();

    EXPECT_THROW(ShutDown(false), ProgramEnd);

    EXPECT_TRUE(QFileInfo::exists(TempFolder() + QStringLiteral("TempReport.html")));
}

TEST(StartUp, ItemTableOutOfReachIsReportedAndTheStartUpGoesOn)
{
    ServiceCharge() = Currency::fromDouble(3);
    test::prompts()
        .expectMsgBox(TextMatch::contains(QStringLiteral("Could not establish a connection with Item table. ")))
        .withTitle(TextMatch::contains(QStringLiteral("Error  ")));

    CheckItemsAndParameters();

    EXPECT_EQ(ServiceCharge(), Currency::fromDouble(3));
}

TEST(StartUp, MissingTemporaryFolderFallsBackOnTheProgramsTemp)
{
    // A file where the temporary folder should be: the platform cannot give one.
    QFile blocker(test::homeFolder() + QStringLiteral("/Temp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SetUpTempFolder();

    EXPECT_EQ(TempFolder(), test::programFolder() + QStringLiteral("/Temp/"));
}

TEST(StartUp, BackupOfTheDatabaseSetsReplacesTheList)
{
    SetUpSettingsFolder();
    const auto write = [](const QString& name, const QByteArray& content) {
        QFile f(SettingsFolder() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    write(QStringLiteral("Database Sets.xml"), "current");
    write(QStringLiteral("Database Sets Bak.xml"), "backup");
    QFile::setPermissions(SettingsFolder() + QStringLiteral("/Database Sets.xml"), QFileDevice::ReadOwner);

    RetrieveBackupdataset();

    QFile list(SettingsFolder() + QStringLiteral("/Database Sets.xml"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QByteArray("backup"));
    EXPECT_FALSE(QFileInfo::exists(SettingsFolder() + QStringLiteral("/Database Sets Bak.xml")));
}

TEST(StartUp, DefaultGridOpenThatIsNotANumberIsRewritten)
{
    OpenItemGrid();
    EXPECT_FALSE(registryHasValue(HKEY_CURRENT_USER, QuellbayKey, QStringLiteral("DefaultGridOpen")));
    setRegistryText(QStringLiteral("DefaultGridOpen"), QStringLiteral("x"));
    OpenItemGrid();
    EXPECT_EQ(registryText(QStringLiteral("DefaultGridOpen")), QStringLiteral("0"));
}

TEST(StartUp, PastelPathFromTheRegistryOrThePicker)
{
    const QString folder = test::scratchFolder() + QStringLiteral("/Pastel Co");
    QDir().mkpath(folder);
    QFile(folder + QStringLiteral("/accmasd.dat")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(PastelFilesExist(folder));
    setRegistryText(QStringLiteral("PastelPath"), folder);
    int pickerShown = 0;
    setPastelFolderPicker([&pickerShown] { ++pickerShown; return QString(); });
    TPInterfaceType() = 1;
    UsePastelInterface() = true;

    EstablishPastelPath();      // a folder lacking "acchistl.dat" opens the picker; none given

    EXPECT_EQ(pickerShown, 1);
    EXPECT_TRUE(PastelPath().isEmpty());
    EXPECT_EQ(TPInterfaceType(), 0);
    EXPECT_FALSE(UsePastelInterface());

    QFile(folder + QStringLiteral("/acchistl.dat")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(PastelFilesExist(folder));
    setRegistryText(QStringLiteral("PastelPath"), folder);
    test::prompts().expectMsgBox(TextMatch::contains(QStringLiteral("contains a least one space"))).withTitle(QStringLiteral("Pastel Path"));

    EstablishPastelPath();

    EXPECT_EQ(pickerShown, 1);
    EXPECT_EQ(PastelPath(), folder);
}

TEST(StartUp, InactiveXeroOrganisationIsWarned)
{
    CheckXeroOrganisationActive(true, nullptr);
    const QString org = QStringLiteral("Demo Ltd");
    test::prompts().expectMsgBox(QStringLiteral(
        "Please note that the current Xero Organization (Demo Ltd) is inactive and no futher processing can take "
        "place on this organization until it is activated."));
    test::prompts().expectMsgBox(QStringLiteral(
        "Please note that the current Xero Organization is inactive and no futher processing can take place on "
        "this organization until it is activated."));
    CheckXeroOrganisationActive(false, &org);
    CheckXeroOrganisationActive(false, nullptr);
}

} // namespace
} // namespace qb
