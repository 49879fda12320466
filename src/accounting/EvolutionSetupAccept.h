#pragma once
// Accept of the Evolution set-up window. Every check runs first and writes nothing; then the
// connection, the company, posting, deposit and point-of-sale parameters and the payment-type and
// transaction-type mappings are written in one transaction, so a refusal or a failure leaves
// every one of them as it was. The registry, the restart message and the reload follow the
// commit. Failures are raised for the window to show; it stays open with what the user entered.

#include "accounting/EvolutionSetupState.h"
#include "accounting/PastelSetupAccept.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

// The warehouse look-ups the POS check makes; empty members use the package and the company
// database.
struct EvolutionWarehouseLookups {
    // The package has a warehouse of exactly this code.
    std::function<bool(const QString&)> packageHasWarehouse;
    // The company's default warehouse code; empty when none is marked.
    std::function<QString()> companyDefaultWarehouse;
};

// The default forfeiture percentage box of the Evolution and Xero windows: a whole number from 0
// to 100, else none; and the refusal's text.
std::optional<std::int16_t> ForfeitPercentage(const QString& text);
QString ForfeitPercentageMessage();

// The package's warehouse codes, read in order until the code is found.
bool PackageHasWarehouse(const QString& code);
// The WHCode of the first Warehouse row marked WHDefault; empty when none is.
QString CompanyDefaultWarehouse();

// The checks in the window's tab order; the first that fails wins. The General tab alone when
// the window did not open on Evolution. The POS check fills empty warehouse boxes with the
// company's default warehouse, which the window then shows.
std::optional<SetupRefusal> CheckEvolutionSetup(EvolutionSetupValues& values, bool openedOnEvolution,
                                                const EvolutionWarehouseLookups& lookups = {});

// The writes of a checked Accept in one transaction: the connection, then (opened on Evolution)
// the company parameters read again inside it, the posting, deposit and point-of-sale parameters,
// the payment-type and the transaction-type mappings.
void WriteEvolutionSetup(const EvolutionSetupValues& values, EvolutionSetupState& state);

// Accept: with the interface box ticked the checks (a refusal is given back with nothing written)
// and the writes; then the interface choice and the restart message. The caller unloads the window
// and then calls SignOutAndReload.
std::optional<SetupRefusal> AcceptEvolutionSetup(EvolutionSetupValues& values, EvolutionSetupState& state,
                                                 const EvolutionWarehouseLookups& lookups = {});
// After an accepted set-up window has gone: the user signed out and the company database
// reloaded, so that the next sign-in starts the interface now chosen.
void SignOutAndReload();

} // namespace qb
