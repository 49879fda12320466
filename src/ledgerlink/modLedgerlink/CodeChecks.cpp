/*
 * Tells whether a customer or supplier code is already in use, through one of two back ends.
 * CustomerCodeExists and SupplierCodeExists refresh a shared flag and then branch on it: the
 * Evolution side asks the COM helper for an account object, while the Pastel side opens a data
 * file in the folder and looks the code up by key. The folder plays no part in the Evolution
 * branch.
 */
#include "ledgerlink/modLedgerlink/CodeChecks.h"

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/system/Globals.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

bool& evolutionFlag()
{
    static bool flag = false;
    return flag;
}

const globals::ResetRegistrar reset([] { evolutionFlag() = false; });

bool accountExists(const QString& fileName, const QString& code, const QString& folder)
{
    clsBtrvAPI client;
    client.OpenConnection(folder + u"\\"_s + fileName, QString());
    // Exists runs only when the open left a good status, and the connection is closed on either
    // outcome.
    const bool found = client.Status() && client.Exists(code, 0);
    client.CloseConnection();
    return found;
}

template <class Lookup>
bool evoExists(Lookup lookup)
{
    const evo::ComHelper& helper = evo::ComHelper::process();
    try {
        // A null account object means the code is free. Only an Error becomes false; an exception
        // of another type passes on to the caller.
        return lookup(helper) != nullptr;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

bool LedgerlinkIsEvolution()
{
    return evolutionFlag();
}

void RefreshEvolutionFlag()
{
    evolutionFlag() = clsPastelEvoChecker().EvolutionInterface();
}

Variant CustomerCodeExists(const QString& code, const QString& folder)
{
    RefreshEvolutionFlag();
    return Variant(LedgerlinkIsEvolution() ? EvoCustomerExists(code) : PastelCustomerExists(code, folder));
}

Variant SupplierCodeExists(const QString& code, const QString& folder)
{
    RefreshEvolutionFlag();
    return Variant(LedgerlinkIsEvolution() ? EvoSupplierExists(code) : PastelSupplierExists(code, folder));
}

bool PastelCustomerExists(const QString& code, const QString& folder)
{
    return accountExists(u"accmasd.dat"_s, code, folder);
}

bool PastelSupplierExists(const QString& code, const QString& folder)
{
    return accountExists(u"accmasc.dat"_s, code, folder);
}

bool EvoCustomerExists(const QString& code)
{
    return evoExists([&](const evo::ComHelper& h) { return h.GetARAccount(code); });
}

bool EvoSupplierExists(const QString& code)
{
    return evoExists([&](const evo::ComHelper& h) { return h.GetAPAccount(code); });
}

} // namespace qb::ledgerlink::lib
