#pragma once
// Around the workstation's choice of accounting package: the registry values through which the
// accounting-link library learns of Evolution and Xero, and the database set of the open company
// database.

#include "core/AccountingLink.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsXeroSettings;

// The name of the database set whose company database is the open one.
QString& CurrentDatabaseSetName();

// 1 writes "EvoInt" and "EvoVer" = "1" under the current user's
// "Software\Microsoft\Windows\CurrentVersion"; 0 deletes them; other values do nothing.
void SetEvolutionFlags(std::int16_t mode);
// The same for "XeroInt".
void SetXeroFlag(std::int16_t mode);

// Writes the workstation's choice back to "Third Party Interface" of "Software\Quellbay" ("Kestra",
// "Pastel", "PastelEVO", "Xero" or "MYOB") and writes or deletes the accounting link's values to match.
void SaveInterfaceChoice();
// The package's name for captions: "Evolution", "Xero", "Pastel" or "Kestra".
QString InterfaceName();

// A cache-settings object of the Xero cache component for the settings' cache database.
ledgerlink::XeroCacheSettingsPtr NewXeroCacheSettings(const clsXeroSettings& settings);
// The organisation of the active Xero settings' tenant, through the organisation cache. Errors of
// the cache component (and missing active settings) reach the caller.
ledgerlink::XeroOrganisationPtr GetXeroOrganisation();
// False for no organisation, otherwise its active flag.
bool IsXeroOrganisationActive(const ledgerlink::XeroOrganisationPtr& organisation);

// Sets CurrentDatabaseSetName to the first set, by name, whose company database is
// CompanyDatabasePath exactly and which fits the interface (UsePastelInterface, EvolutionInterface,
// XeroInterface): for Pastel Partner its trust folder must be PastelPath too. Keeps the earlier
// name when no set fits.
void FindCurrentDatabaseSet();

} // namespace qb
