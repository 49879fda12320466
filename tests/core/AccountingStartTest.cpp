#include "core/AccountingStart.h"

#include "core/AccountingCompanyNames.h"
#include "core/AccountingLink.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/ProgramEnd.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/clsXeroSettings.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using ui::TextMatch;

const QString QuellbayKey = u"Software\\Quellbay"_s;
const QString LibraryKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
const QString Missing = u"<missing>"_s;

QString registryText(const QString& key, const QString& name)
{
    RegistryValue v;
    if (RegistryStore(HKEY_CURRENT_USER).queryValue(key, name, v) != ERROR_SUCCESS)
        return Missing;
    return v.text;
}

QString interfaceChoice()
{
    return registryText(QuellbayKey, u"Third Party Interface"_s);
}

// A connector that connects, and a version reader that answers or fails as told.
class ConnectingConnector : public ledgerlink::PastelEvolutionConnector {
public:
    explicit ConnectingConnector(int* connects) : m_connects(connects) {}
    QString ConnectPastelEvolution() override
    {
        const QString missing = missingValueText();
        if (missing.isEmpty())
            ++*m_connects;
        return missing;
    }
    void ConnectKesPasEVO() override {}

private:
    int* m_connects;
};

class VersionInfo : public ledgerlink::clsPastelEvoInfo {
public:
    explicit VersionInfo(std::optional<double> version) : m_version(version) {}
    double GetPastelEvoVer() override
    {
        if (!m_version)
            throw Error(-2147467259, u"Login failed for user 'sa'."_s, u"clsPastelEvoInfo"_s);
        return *m_version;
    }

private:
    std::optional<double> m_version;
};

class CacheChecker : public ledgerlink::XeroCacheChecker {
public:
    CacheChecker(bool connects, bool exists, ledgerlink::XeroCacheSettingsPtr* seen)
        : m_connects(connects), m_exists(exists), m_seen(seen)
    {
    }
    void SetCacheSettings(const ledgerlink::XeroCacheSettingsPtr& settings) override { *m_seen = settings; }
    bool CanConnect() override { return m_connects; }
    bool DatabaseExists() override { return m_exists; }

private:
    bool m_connects, m_exists;
    ledgerlink::XeroCacheSettingsPtr* m_seen;
};

class OrganisationCache : public ledgerlink::XeroOrganisationCache {
public:
    explicit OrganisationCache(bool active) : m_active(active) {}
    void Connect(const ledgerlink::XeroCacheSettingsPtr&) override {}
    ledgerlink::XeroOrganisationPtr GetOrganisation(const QString& tenantId) override
    {
        auto org = std::make_shared<ledgerlink::XeroOrganisation>();
        org->Name = u"Org "_s + tenantId;
        org->Active = m_active;
        return org;
    }

private:
    bool m_active;
};

class AccountingStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        setCompanyDefault(0);
        setProcessSnapshot([this] { return processes; });
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserName, Password, Inactive, Active, TagCode, Permission, UsePastel) "_s
                          u"VALUES ('Anna', 'x', False, True, '0', '1', False)"_s);
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        userId = rs->value(u"Id"_s).toInt16();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(userId);
        AccountingStartWindows windows;
        windows.runUpdatingWindow = [this] { ++updates; };
        windows.showPastelPath = [this](bool show) { shownPastelPath = show; };
        windows.adjustXeroInterface = [this] { ++xeroAdjusts; };
        setAccountingStartWindows(std::move(windows));
    }

    // The accounting-link library as the build makes it, in this test's program folder.
    static void placeLedgerlink()
    {
        ASSERT_TRUE(test::linkBuiltFile(u"libledgerlink.so"_s));
    }

    static void setChoice(const QString& value)
    {
        SetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, u"Third Party Interface"_s, value);
    }

    static void setCompanyDefault(std::int16_t value)
    {
        Parameters()->setInterface(value);
    }

    void userPosts(bool posts) const
    {
        CurrentUser()->setUsePastel(posts);
        CurrentUser()->Save();
    }

    bool storedUsePastel() const
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT UsePastel FROM Users WHERE UserId = "_s +
                                                             QString::number(userId),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"UsePastel"_s).toBool();
    }

    static void validXeroSettings()
    {
        ExecuteCompanySql(u"INSERT INTO XeroSettings (ServerName, ServerUser, ServerPass, DatabaseName, "_s
                          u"XeroAPIClientID, XeroTenantID, XeroTenantName) VALUES ('sql1', 'cache', 'p''w', "_s
                          u"'QbCache', 'client', 'T-1', 'Quell Ltd')"_s);
    }

    static void evolutionSettings()
    {
        ExecuteCompanySql(u"INSERT INTO PastelEvoSettings (ServerName, ServerUser, ServerPass, EvolutionDBName, "_s
                          u"UseDefaultEvoCommon) VALUES ('evo1', 'sa', 'secret', 'EvoCo', True)"_s);
    }

    static void expectSwitchOff(const char* settings)
    {
        test::prompts()
            .expectMsgBox(u"All Third Party Interfaces will now be disabled.\r\nPlease ensure that the "_s +
                          QString::fromUtf8(settings) + u" are correct and try again."_s)
            .withTitle(u"Quellbay"_s);
    }

    static void expectMismatch(const char* first)
    {
        test::prompts()
            .expectMsgBox(QString::fromUtf8(first) + u"\r\nPlease Select The Correct Interface."_s)
            .withTitle(u"Quellbay"_s);
    }

    static void expectSwitchedOff()
    {
        EXPECT_EQ(TPInterfaceType(), 0);
        EXPECT_FALSE(UsePastelInterface());
        EXPECT_FALSE(EvolutionInterface());
        EXPECT_FALSE(XeroInterface());
        EXPECT_EQ(interfaceChoice(), u"Kestra"_s);
        EXPECT_EQ(registryText(LibraryKey, u"EvoInt"_s), Missing);
        EXPECT_EQ(registryText(LibraryKey, u"EvoVer"_s), Missing);
        EXPECT_EQ(registryText(LibraryKey, u"XeroInt"_s), Missing);
    }

    QStringList processes{u"bash"_s, u"test_core"_s};
    std::int16_t userId = 0;
    int updates = 0;
    int xeroAdjusts = 0;
    std::optional<bool> shownPastelPath;
};

TEST_F(AccountingStartTest, TheWorkstationChoiceSetsTheInterfaceState)
{
    // A user who does not post connects nothing, so the choice alone is seen here.
    struct Case {
        const char* stored;
        std::int32_t type;
        bool pastel;
        const char* written;
    } const cases[] = {
        {"Pastel", 1, true, "Pastel"}, {"pastel", 0, false, "Kestra"}, {"MYOB", 2, false, "MYOB"},
        {"Kestra", 0, false, "Kestra"}, {"None", 0, false, "Kestra"},  {"0", 0, false, "Kestra"},
    };
    for (const Case& c : cases) {
        setChoice(QString::fromUtf8(c.stored));
        XeroInterface() = c.type != 2;         // cleared by these rows; MYOB would leave it
        StartAccountingInterface();
        EXPECT_EQ(TPInterfaceType(), c.type) << c.stored;
        EXPECT_EQ(UsePastelInterface(), c.pastel) << c.stored;
        EXPECT_FALSE(XeroInterface()) << c.stored;
        EXPECT_EQ(interfaceChoice(), QString::fromUtf8(c.written)) << c.stored;
    }
    EXPECT_EQ(shownPastelPath, false);
    EXPECT_EQ(xeroAdjusts, 6);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(PastelTax());
    EXPECT_TRUE(DepositParameters() && DepositParameters()->IsLoaded());
    EXPECT_TRUE(PastelFields());
    EXPECT_TRUE(PastelParameters());
    EXPECT_FALSE(EvoTransactionTypes());
    EXPECT_EQ(TaxTypes()[0].TaxDescription, u"Tax Type 0"_s);
}

TEST_F(AccountingStartTest, TheSharedObjectsReadTheirTables)
{
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, ' VAT ', 15, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (5, 'Half', 12.5, 3)"_s);
    ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES (14, 'INV')"_s);
    clsPastelTax tax;
    const auto entry = [](int n) {
        const TaxType& t = TaxTypes()[static_cast<std::size_t>(n)];
        return QStringList{t.TaxCode, t.TaxDescription, t.TaxPercentage, t.TaxIndex};
    };
    EXPECT_EQ(entry(0), (QStringList{u"0"_s, u"Tax Type 0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(entry(1), (QStringList{u"1"_s, u"VAT"_s, u"15"_s, u"1"_s}));
    EXPECT_EQ(entry(2), (QStringList{u"2"_s, QString(), u"0"_s, u"0"_s}));
    EXPECT_EQ(entry(5), (QStringList{u"5"_s, u"Half"_s, u"12.5"_s, u"3"_s}));

    clsEvoTransactionTypes types;
    EXPECT_EQ(types.CodeForTransaction(14), u"INV"_s);
    EXPECT_EQ(types.CodeForTransaction(0), u"NCS"_s);

    PrepareAccountingObjects();
    clsPastelParameter* kept = PastelParameters().get();
    PrepareAccountingObjects();                 // only missing objects are made
    EXPECT_EQ(PastelParameters().get(), kept);
    ReleaseAccountingObjects();
    EXPECT_FALSE(PastelParameters());
    EXPECT_FALSE(DepositParameters());
}

TEST_F(AccountingStartTest, TheOlderValueIsMigrated)
{
    const auto older = [](const QString& value) {
        SetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, u"PastelInterface"_s, value);
    };
    older(u"True"_s);
    XeroInterface() = true;                    // the older value leaves Evolution and Xero alone
    CurrentUser()->setUsePastel(true);
    ExecuteCompanySql(u"UPDATE Users SET UsePastel = True"_s);
    setChoice(u"Xero"_s);
    validXeroSettings();
    // Xero stays set, so the start goes on to the Xero cache, which is not installed here.
    test::prompts().expectMsgBox(
        u"A connection could not be made to the Xero Cache Database (Error: A connection could not be made to the "_s
        u"Xero Cache Database. Please ensure that the Xero Cache Database settings are correct and try again.)"_s);
    expectSwitchOff("Xero Interface settings");
    StartAccountingInterface();
    EXPECT_EQ(registryText(QuellbayKey, u"PastelInterface"_s), Missing);
    expectSwitchedOff();

    older(u"False"_s);
    StartAccountingInterface();
    EXPECT_EQ(registryText(QuellbayKey, u"PastelInterface"_s), Missing);
    EXPECT_EQ(TPInterfaceType(), 0);
    EXPECT_EQ(interfaceChoice(), u"Kestra"_s);

    older(u"True"_s);
    userPosts(false);
    StartAccountingInterface();
    EXPECT_EQ(TPInterfaceType(), 1);
    EXPECT_TRUE(UsePastelInterface());
    EXPECT_EQ(interfaceChoice(), u"Pastel"_s);

    MigrateInterfaceValue();
    TPInterfaceType() = 0;
    MigrateInterfaceValue();
    EXPECT_EQ(interfaceChoice(), u"None"_s);
}

TEST_F(AccountingStartTest, EvolutionWithoutThePackageSwitchesTheWorkstationOff)
{
    setChoice(u"PastelEVO"_s);
    ForceAgentCommission() = true;
    std::optional<QString> evoIntAtCreation;
    std::unique_ptr<ledgerlink::PastelEvolutionConnector> builtIn = ledgerlink::NewPastelEvolutionConnector();
    ledgerlink::Factory factory;
    factory.evolutionConnector = [&] {
        // The library reads its values when its objects are made: they are written by then.
        evoIntAtCreation = registryText(LibraryKey, u"EvoInt"_s);
        return std::move(builtIn);
    };
    ledgerlink::setFactory(factory);
    test::prompts()
        .expectMsgBox(u"Evolution Error: Error Occurred: Invalid Evolution Common Connection String or Database Name"_s)
        .withTitle(u"Quellbay"_s);
    expectSwitchOff("Evolution connection settings");

    StartAccountingInterface();

    EXPECT_EQ(evoIntAtCreation, u"1"_s);
    expectSwitchedOff();
    EXPECT_FALSE(ForceAgentCommission());
    EXPECT_TRUE(storedUsePastel());            // an Evolution workstation's user posts
    EXPECT_EQ(shownPastelPath, true);
    EXPECT_FALSE(EvoTransactionTypes());
    EXPECT_TRUE(PastelTax());
    EXPECT_EQ(test::prompts().recorded().at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(test::prompts().recorded().at(1).icon, ui::Icon::Exclamation);

    // With settings the built-in library answers that it is not installed.
    ledgerlink::setFactory({});
    setChoice(u"PastelEVO"_s);
    evolutionSettings();
    test::prompts().expectMsgBox(u"Evolution Error: Error Occurred: 429 - ActiveX component can't create object"_s);
    expectSwitchOff("Evolution connection settings");
    StartAccountingInterface();
    expectSwitchedOff();

    // The next start finds the own ledger and connects nothing.
    StartAccountingInterface();
    EXPECT_EQ(TPInterfaceType(), 0);
}

TEST_F(AccountingStartTest, EvolutionConnectedReadsItsVersionAndChecksTheCompanyDefault)
{
    evolutionSettings();
    int connects = 0;
    std::optional<double> version = 72004;
    ledgerlink::Factory factory;
    factory.evolutionConnector = [&connects] { return std::make_unique<ConnectingConnector>(&connects); };
    factory.evolutionInfo = [&version] { return std::make_unique<VersionInfo>(version); };
    ledgerlink::setFactory(factory);
    PastelPath() = u"/pastel/old"_s;
    userPosts(true);

    setChoice(u"PastelEVO"_s);
    setCompanyDefault(2);
    StartAccountingInterface();
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(EvolutionInterface());
    EXPECT_TRUE(UsePastelInterface());
    EXPECT_DOUBLE_EQ(EvolutionVersion(), 72004);
    EXPECT_EQ(registryText(LibraryKey, u"EvoVer"_s), u"72004"_s);
    EXPECT_EQ(registryText(LibraryKey, u"EvoInt"_s), u"1"_s);
    EXPECT_EQ(EvolutionCompanyDB(), u"EvoCo"_s);
    EXPECT_TRUE(PastelPath().isEmpty());
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(EvoTransactionTypes());
    EXPECT_EQ(PastelParameters()->Implementation(), AccountingImplementation::Evolution);
    EXPECT_EQ(PastelFields()->EvolutionVersionNumber(), u"72"_s);

    // An Evolution workstation accepts only the default 2; the version that cannot be read is 101.
    version.reset();
    for (std::int16_t companyDefault : {3, 1, 0}) {
        setCompanyDefault(companyDefault);
        test::prompts()
            .expectMsgBox(u"The Evolution Common database seems to be offline. Not successful in retrieving the "_s
                          u"Evolution Version Number. The error was: Login failed for user 'sa'."_s)
            .withTitle(u"Quellbay"_s);
        expectMismatch(companyDefault == 3   ? "Interface Not Set To Xero (Default At Setup Company)."
                       : companyDefault == 1 ? "Interface Not Set To Pastel (Default At Setup Company)."
                                             : "Interface Not Set To Kestra (Default At Setup Company).");
        StartAccountingInterface();
        EXPECT_EQ(registryText(LibraryKey, u"EvoVer"_s), u"101"_s);
    }
    const db::RecordsetPtr log = OpenCompanyRecordset(
        u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, ErrorDescription, FTP, "_s
        u"ErrorDate FROM ErrorLog ORDER BY ID"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(log->recordCount(), 3);
    EXPECT_EQ(log->value(u"ErrorNumber"_s).toInt32(), 801);
    EXPECT_EQ(log->value(u"ReferenceNumber"_s).toString(), u"72004"_s);   // the version before the failure
    EXPECT_EQ(log->value(u"ReferenceType"_s).toString(), u"Evo Version "_s);
    EXPECT_EQ(log->value(u"Description"_s).toString(), u"Evolution Version Error"_s);
    EXPECT_EQ(log->value(u"InternalError"_s).toString(), u"-2147467259"_s);
    EXPECT_EQ(log->value(u"ErrorDescription"_s).toString(), u"Login failed for user 'sa'."_s);
    EXPECT_EQ(log->value(u"FTP"_s).toString(), u"N"_s);
    EXPECT_EQ(log->value(u"ErrorDate"_s).toDate().date(), QDate(2024, 3, 15));
    log->moveNext();
    EXPECT_EQ(log->value(u"ReferenceNumber"_s).toString(), u"101"_s);
    EXPECT_EQ(updates, 4);
}

TEST_F(AccountingStartTest, XeroFailuresAreReportedAndSwitchTheWorkstationOff)
{
    ledgerlink::XeroCacheSettingsPtr seen;
    bool connects = false;
    ledgerlink::Factory factory;
    factory.xeroCacheChecker = [&] { return std::make_unique<CacheChecker>(connects, false, &seen); };
    ledgerlink::setFactory(factory);
    const QString prefix = u"A connection could not be made to the Xero Cache Database (Error: "_s;
    const QString tryAgain = u"Please ensure that the Xero Cache Database settings are correct and try again.)"_s;

    setChoice(u"Xero"_s);
    test::prompts()
        .expectMsgBox(prefix + u"The Xero Interface settings for this database are invalid. "_s + tryAgain)
        .withTitle(u"Quellbay"_s);
    expectSwitchOff("Xero Interface settings");
    StartAccountingInterface();
    expectSwitchedOff();
    EXPECT_TRUE(storedUsePastel());
    EXPECT_FALSE(seen);

    validXeroSettings();
    setChoice(u"Xero"_s);
    test::prompts().expectMsgBox(prefix + u"A connection could not be made to the Xero Cache Database. "_s + tryAgain);
    expectSwitchOff("Xero Interface settings");
    StartAccountingInterface();
    expectSwitchedOff();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Server, u"sql1"_s);
    EXPECT_EQ(seen->DatabaseName, u"QbCache"_s);
    EXPECT_EQ(seen->UserId, u"cache"_s);
    EXPECT_EQ(seen->Password, u"p'w"_s);

    connects = true;
    setChoice(u"Xero"_s);
    test::prompts().expectMsgBox(prefix + u"The Xero Cache Database 'QbCache' does not exist. "_s + tryAgain);
    expectSwitchOff("Xero Interface settings");
    StartAccountingInterface();
    expectSwitchedOff();
    EXPECT_FALSE(ActiveXeroSettings());

    // The next start finds the own ledger and connects nothing.
    StartAccountingInterface();
    EXPECT_EQ(TPInterfaceType(), 0);
    EXPECT_EQ(updates, 0);
}

TEST_F(AccountingStartTest, XeroConnectedAcceptsTheDefaultsThreeAndTwo)
{
    validXeroSettings();
    ledgerlink::XeroCacheSettingsPtr seen;
    bool active = true;
    ledgerlink::Factory factory;
    factory.xeroCacheChecker = [&] { return std::make_unique<CacheChecker>(true, true, &seen); };
    factory.xeroOrganisationCache = [&] { return std::make_unique<OrganisationCache>(active); };
    ledgerlink::setFactory(factory);
    CurrentDatabaseSetName() = u"Main Set"_s;
    userPosts(true);

    struct Case {
        std::int16_t companyDefault;
        const char* message;
    } const cases[] = {
        {3, nullptr},
        {2, nullptr},
        {1, "Interface Not Set To Pastel (Default At Setup Company)."},
        {0, "Interface Not Set To Kestra (Default At Setup Company)."},
        {7, nullptr},
    };
    for (const Case& c : cases) {
        setChoice(u"Xero"_s);
        setCompanyDefault(c.companyDefault);
        if (c.message)
            expectMismatch(c.message);
        StartAccountingInterface();
        EXPECT_TRUE(XeroInterface()) << c.companyDefault;
    }
    EXPECT_EQ(registryText(LibraryKey, u"XeroInt"_s), u"1"_s);
    ASSERT_TRUE(ActiveXeroSettings());
    EXPECT_EQ(ActiveXeroSettings()->XeroTenantID, u"T-1"_s);
    EXPECT_EQ(ActiveXeroTenantName(), u"Quell Ltd"_s);
    ASSERT_TRUE(ActiveXeroInfo());
    EXPECT_EQ(ActiveXeroInfo()->KestraProduct, 4);
    EXPECT_EQ(ActiveXeroInfo()->KestraDataSetName, u"Main Set"_s);
    EXPECT_EQ(ActiveXeroInfo()->XeroTenantID, u"T-1"_s);
    ASSERT_TRUE(ActiveXeroInfo()->XeroDBCredentialsInstance);
    EXPECT_EQ(ActiveXeroInfo()->XeroDBCredentialsInstance->DatabaseName, u"QbCache"_s);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(PastelParameters()->Implementation(), AccountingImplementation::Xero);

    active = false;
    setCompanyDefault(3);
    test::prompts().expectMsgBox(TextMatch::contains(u"Xero Organization (Org T-1) is inactive"_s));
    StartAccountingInterface();
}

TEST_F(AccountingStartTest, PastelPartnerNeedsTheLinkLibraryAndItsFolder)
{
    setChoice(u"Pastel"_s);
    userPosts(true);
    setCompanyDefault(1);

    // No accounting-link library (its record manager is the engine): nothing is connected, and
    // the company default 1 is reported.
    expectMismatch("Interface Not Set To Pastel (Default At Setup Company).");
    StartAccountingInterface();
    EXPECT_FALSE(PervasiveEngineAvailable());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(test::prompts().recorded().at(0).icon, ui::Icon::Critical);

    // The library in the program folder and the company folder in the registry.
    const QString folder = test::scratchFolder() + u"/PastelCo"_s;
    QDir().mkpath(folder);
    QFile(folder + u"/accmasd.dat"_s).open(QIODevice::WriteOnly);
    QFile(folder + u"/acchistl.dat"_s).open(QIODevice::WriteOnly);
    SetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, u"PastelPath"_s, folder);
    placeLedgerlink();
    StartAccountingInterface();
    EXPECT_TRUE(PervasiveEngineAvailable());
    EXPECT_TRUE(UsePastelInterface());
    EXPECT_EQ(PastelPath(), folder);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(PastelParameters()->Implementation(), AccountingImplementation::PastelPartner);

    setCompanyDefault(2);
    expectMismatch("Interface Not Set To Evolution (Default At Setup Company).");
    StartAccountingInterface();

    // No engine process is looked for: the library once loaded serves the run.
    processes.clear();
    setCompanyDefault(1);
    StartAccountingInterface();
    EXPECT_TRUE(PervasiveEngineAvailable());
    EXPECT_EQ(updates, 3);
}

TEST_F(AccountingStartTest, ErrorsAfterTheChoiceEndTheStartOrTheProgram)
{
    setChoice(u"Pastel"_s);
    userPosts(true);
    placeLedgerlink();
    const QString folder = test::scratchFolder() + u"/PastelCo"_s;
    QDir().mkpath(folder);
    QFile(folder + u"/accmasd.dat"_s).open(QIODevice::WriteOnly);
    QFile(folder + u"/acchistl.dat"_s).open(QIODevice::WriteOnly);
    SetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, u"PastelPath"_s, folder);
    setCompanyDefault(1);

    int error = 5;
    AccountingStartWindows windows;
    windows.runUpdatingWindow = [&error] { throw Error(error, u"Failed"_s); };
    windows.showPastelPath = [this](bool show) { shownPastelPath = show; };
    setAccountingStartWindows(windows);

    // Any other error ends the start quietly: the main window is not updated.
    StartAccountingInterface();
    EXPECT_FALSE(shownPastelPath.has_value());
    EXPECT_FALSE(PastelTax());

    error = 380;
    test::prompts()
        .expectMsgBox(u"Quellbay cannot communicate with the Pervasive data engine. \r\nPlease ensure that Pervasive "_s
                      u"is installed and the engine is running. \r\n\r\nIf the problem persists rebooting your system "_s
                      u"is recommended. Quellbay will now terminate."_s)
        .withTitle(ui::applicationTitle());
    EXPECT_THROW(StartAccountingInterface(), ProgramEnd);
}

TEST_F(AccountingStartTest, RunningProcessesAreMatchedByContainmentWithoutCase)
{
    processes = {u"systemd"_s, u"W3dbsmgr.exe"_s};
    EXPECT_TRUE(IsProcessRunning(u"w3dbsmgr.exe"_s));
    EXPECT_TRUE(IsProcessRunning(u"DBSMGR"_s));
    EXPECT_FALSE(IsProcessRunning(u"w3dbsmgr.exe "_s));

    setProcessSnapshot({});                    // the system's own list holds this test program
    EXPECT_TRUE(IsProcessRunning(u"TEST_CORE"_s));
    EXPECT_FALSE(IsProcessRunning(u"w3dbsmgr.exe"_s));

    setProcessSnapshot([]() -> QStringList { throw Error(53, u"File not found"_s, u"Kernel"_s); });
    try {
        IsProcessRunning(u"x"_s);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_EQ(e.description(), u"ProcessInfo"_s);
        EXPECT_EQ(e.source(), u"Kernel"_s);
    }
}

} // namespace
} // namespace qb
