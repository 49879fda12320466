#pragma once
// The workstation's accounting interface state, as the accounting-interface start sets it after
// sign-in. All false or 0 when the program starts; a failed connection clears them.

#include "core/AccountingLink.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsXeroSettings;

// 0 none (the own ledger); 1 a package of the Pastel family (Pastel Partner, Evolution or Xero); 2 MYOB.
std::int32_t& TPInterfaceType();
// Documents of this workstation are posted to a package.
bool& UsePastelInterface();
// The Pervasive engine of Pastel Partner is taken to be running; always true with Evolution or Xero.
bool& PervasiveEngineAvailable();
// Linked to Sage Pastel Evolution.
bool& EvolutionInterface();
// Linked to Xero.
bool& XeroInterface();
// The Evolution application version; 101 when it could not be read.
double& EvolutionVersion();
// The Xero settings of the connected organisation, and the Xero context handed to the
// accounting link's Xero calls; empty until Xero is connected.
std::shared_ptr<clsXeroSettings>& ActiveXeroSettings();
std::shared_ptr<ledgerlink::XeroInfo>& ActiveXeroInfo();

// Which package's record a parameter object chose when it was loaded.
enum class AccountingImplementation { PastelPartner, Evolution, Xero };
// Evolution when EvolutionInterface is set, Xero when XeroInterface is set, else Pastel Partner.
AccountingImplementation CurrentAccountingImplementation();

} // namespace qb
