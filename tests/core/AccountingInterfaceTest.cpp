#include "core/modGeneral/AccountingInterface.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsXeroSettings.h"
#include "core/collDatabaseSets.h"
#include "core/modDatabase.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace qb;

namespace {

DatabaseSetRecord record(const QString& name, const QString& db, const QString& trust = QString())
{
    DatabaseSetRecord r;
    r.SetDescription = name;
    r.KestraDb = db;
    r.PastelTrust = trust;
    return r;
}

QString registryText(const QString& key, const QString& name)
{
    RegistryValue v;
    if (RegistryStore(HKEY_CURRENT_USER).queryValue(key, name, v) != ERROR_SUCCESS)
        return QStringLiteral("<missing>");
    return v.text;
}

} // namespace

TEST(AccountingInterface, CurrentSetIsTheOneOfTheOpenCompanyDatabase)
{
    WriteDatabaseSetsFile(DatabaseSetsFilePath(),
                          {record(QStringLiteral("Zeta"), QStringLiteral("/data/shared.mdb"), QStringLiteral("/pastel/z")),
                           record(QStringLiteral("Beta"), QStringLiteral("/data/shared.mdb"), QStringLiteral("/pastel/b")),
                           record(QStringLiteral("Other"), QStringLiteral("/data/other.mdb"), QStringLiteral("/pastel/z"))});
    struct Case {
        const char* label;
        bool pastel, evolution, xero;
        const char* pastelPath;
        const char* database;
        const char* expected;
    };
    const Case cases[] = {
        {"own ledger: first by name", false, false, false, "/pastel/z", "/data/shared.mdb", "Beta"},
        {"Pastel: the trust folder decides", true, false, false, "/pastel/z", "/data/shared.mdb", "Zeta"},
        {"Evolution: any set of the database", true, true, false, "/pastel/z", "/data/shared.mdb", "Beta"},
        {"Xero: any set of the database", true, false, true, "/pastel/z", "/data/shared.mdb", "Beta"},
        {"path compared exactly", false, false, false, "", "/data/SHARED.mdb", "earlier"},
        {"Pastel folder of no set", true, false, false, "/pastel/none", "/data/shared.mdb", "earlier"},
    };
    for (const Case& c : cases) {
        UsePastelInterface() = c.pastel;
        EvolutionInterface() = c.evolution;
        XeroInterface() = c.xero;
        PastelPath() = QString::fromUtf8(c.pastelPath);
        CompanyDatabasePath() = QString::fromUtf8(c.database);
        CurrentDatabaseSetName() = QStringLiteral("earlier");
        FindCurrentDatabaseSet();
        EXPECT_EQ(CurrentDatabaseSetName(), QString::fromUtf8(c.expected)) << c.label;
    }
}

TEST(AccountingInterface, LibraryFlagsWrittenAndDeleted)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");
    const QString missing = QStringLiteral("<missing>");

    SetEvolutionFlags(0);                                    // nothing there yet: no error
    SetXeroFlag(0);
    EXPECT_EQ(registryText(key, QStringLiteral("EvoInt")), missing);

    SetEvolutionFlags(1);
    SetXeroFlag(1);
    EXPECT_EQ(registryText(key, QStringLiteral("EvoInt")), QStringLiteral("1"));
    EXPECT_EQ(registryText(key, QStringLiteral("EvoVer")), QStringLiteral("1"));
    EXPECT_EQ(registryText(key, QStringLiteral("XeroInt")), QStringLiteral("1"));

    SetEvolutionFlags(2);                                    // neither write nor delete
    SetXeroFlag(-1);
    EXPECT_EQ(registryText(key, QStringLiteral("EvoInt")), QStringLiteral("1"));
    EXPECT_EQ(registryText(key, QStringLiteral("XeroInt")), QStringLiteral("1"));

    SetEvolutionFlags(0);
    EXPECT_EQ(registryText(key, QStringLiteral("EvoInt")), missing);
    EXPECT_EQ(registryText(key, QStringLiteral("EvoVer")), missing);
    EXPECT_EQ(registryText(key, QStringLiteral("XeroInt")), QStringLiteral("1"));
    SetXeroFlag(0);
    EXPECT_EQ(registryText(key, QStringLiteral("XeroInt")), missing);
}

TEST(AccountingInterface, SavedChoiceAndLibraryValuesFollowTheInterfaceState)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");
    const QString quellbay = QStringLiteral("Software\\Quellbay");
    struct Case {
        std::int32_t type;
        bool evolution, xero;
        const char* choice;
        const char* evoInt;
        const char* xeroInt;
        const char* name;
    } const cases[] = {
        {1, true, false, "PastelEVO", "1", "<missing>", "Evolution"},
        {0, true, false, "Kestra", "<missing>", "<missing>", "Evolution"},
        {1, false, true, "Xero", "<missing>", "1", "Xero"},
        {1, true, true, "PastelEVO", "1", "<missing>", "Evolution"},
        {1, false, false, "Pastel", "<missing>", "<missing>", "Pastel"},
        {2, false, false, "MYOB", "<missing>", "<missing>", "Kestra"},
        {0, false, false, "Kestra", "<missing>", "<missing>", "Kestra"},
    };
    for (const Case& c : cases) {
        TPInterfaceType() = c.type;
        UsePastelInterface() = c.type == 1;
        EvolutionInterface() = c.evolution;
        XeroInterface() = c.xero;
        SaveInterfaceChoice();
        EXPECT_EQ(registryText(quellbay, QStringLiteral("Third Party Interface")), QString::fromUtf8(c.choice)) << c.choice;
        EXPECT_EQ(registryText(key, QStringLiteral("EvoInt")), QString::fromUtf8(c.evoInt)) << c.choice;
        EXPECT_EQ(registryText(key, QStringLiteral("EvoVer")), QString::fromUtf8(c.evoInt)) << c.choice;
        EXPECT_EQ(registryText(key, QStringLiteral("XeroInt")), QString::fromUtf8(c.xeroInt)) << c.choice;
        EXPECT_EQ(InterfaceName(), QString::fromUtf8(c.name)) << c.choice;
    }
}

TEST(AccountingInterface, XeroOrganisationThroughTheCacheComponent)
{
    EXPECT_FALSE(IsXeroOrganisationActive(nullptr));
    auto organisation = std::make_shared<ledgerlink::XeroOrganisation>();
    EXPECT_FALSE(IsXeroOrganisationActive(organisation));
    organisation->Active = true;
    EXPECT_TRUE(IsXeroOrganisationActive(organisation));

    clsXeroSettings settings;
    settings.Server = QStringLiteral("sql1");
    settings.DatabaseName = QStringLiteral("Cache");
    settings.UserId = QStringLiteral("u");
    settings.Password = QStringLiteral("p");
    const ledgerlink::XeroCacheSettingsPtr cache = NewXeroCacheSettings(settings);
    EXPECT_EQ(cache->Server, QStringLiteral("sql1"));
    EXPECT_EQ(cache->DatabaseName, QStringLiteral("Cache"));
    EXPECT_EQ(cache->UserId, QStringLiteral("u"));
    EXPECT_EQ(cache->Password, QStringLiteral("p"));

    // Without active settings, and with the cache component missing, the error reaches the caller.
    EXPECT_THROW(GetXeroOrganisation(), Error);
    ActiveXeroSettings() = std::make_shared<clsXeroSettings>(settings);
    try {
        GetXeroOrganisation();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), ledgerlink::ComponentMissing);
    }
}
