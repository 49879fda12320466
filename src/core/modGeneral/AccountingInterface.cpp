#include "core/modGeneral/AccountingInterface.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsRegEdit.h"
#include "core/clsXeroSettings.h"
#include "core/collDatabaseSets.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"

namespace qb {

namespace {

struct AccountingInterfaceGlobals {
    QString currentDatabaseSetName;
};

AccountingInterfaceGlobals& state()
{
    static AccountingInterfaceGlobals g;
    return g;
}

const globals::ResetRegistrar reset([] { state() = AccountingInterfaceGlobals{}; });

const QString kLibraryKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");

void setFlags(std::int16_t mode, std::initializer_list<const char*> names)
{
    if (mode == 1) {
        for (const char* name : names)
            SetRegistryValue(HKEY_CURRENT_USER, kLibraryKey, QString::fromLatin1(name), QStringLiteral("1"));
    } else if (mode == 0) {
        clsRegEdit reg;
        for (const char* name : names)
            reg.DeleteValue(HKEY_CURRENT_USER, kLibraryKey, QString::fromLatin1(name));
    }
}

} // namespace

QString& CurrentDatabaseSetName() { return state().currentDatabaseSetName; }

void SetEvolutionFlags(std::int16_t mode)
{
    setFlags(mode, {"EvoInt", "EvoVer"});
}

void SetXeroFlag(std::int16_t mode)
{
    setFlags(mode, {"XeroInt"});
}

void SaveInterfaceChoice()
{
    QString choice;
    std::int16_t evolution = 0;
    std::int16_t xero = 0;
    switch (TPInterfaceType()) {
    case 0:
        choice = QStringLiteral("Kestra");
        break;
    case 1:
        if (EvolutionInterface()) {
            choice = QStringLiteral("PastelEVO");
            evolution = 1;
        } else if (XeroInterface()) {
            choice = QStringLiteral("Xero");
            xero = 1;
        } else {
            choice = QStringLiteral("Pastel");
        }
        break;
    case 2:
        // MYOB has no back end in the accounting link; the choice is kept for the next start.
        choice = QStringLiteral("MYOB");
        break;
    default:
        break;
    }
    SetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QStringLiteral("Third Party Interface"),
                     choice);
    SetEvolutionFlags(evolution);
    SetXeroFlag(xero);
}

QString InterfaceName()
{
    if (EvolutionInterface())
        return QStringLiteral("Evolution");
    if (XeroInterface())
        return QStringLiteral("Xero");
    if (UsePastelInterface())
        return QStringLiteral("Pastel");
    return QStringLiteral("Kestra");
}

ledgerlink::XeroCacheSettingsPtr NewXeroCacheSettings(const clsXeroSettings& settings)
{
    auto cache = std::make_shared<ledgerlink::XeroCacheSettings>();
    cache->Server = settings.Server;
    cache->UserId = settings.UserId;
    cache->Password = settings.Password;
    cache->DatabaseName = settings.DatabaseName;
    return cache;
}

ledgerlink::XeroOrganisationPtr GetXeroOrganisation()
{
    if (!ActiveXeroSettings())
        throw Error(err::ObjectRequired, QStringLiteral("Object required"), QStringLiteral("GetXeroOrganisation"));
    std::unique_ptr<ledgerlink::XeroOrganisationCache> cache = ledgerlink::NewXeroOrganisationCache();
    cache->Connect(NewXeroCacheSettings(*ActiveXeroSettings()));
    return cache->GetOrganisation(ActiveXeroSettings()->XeroTenantID);
}

bool IsXeroOrganisationActive(const ledgerlink::XeroOrganisationPtr& organisation)
{
    return organisation && organisation->Active;
}

void FindCurrentDatabaseSet()
{
    collDatabaseSets sets;
    sets.LoadDbSetItems();
    const bool anyFits = !UsePastelInterface() || EvolutionInterface() || XeroInterface();
    for (const DatabaseSetPtr& set : sets) {
        if (set->KestraDBPath() != CompanyDatabasePath())
            continue;
        if (anyFits || set->PastelTrustPath() == PastelPath()) {
            CurrentDatabaseSetName() = set->DBSetName();
            return;
        }
    }
}

} // namespace qb
