/*
 * Keeps the workstation's accounting flags, version and Xero objects in one state block and hands
 * out references to its fields, so the same call serves for reading and assigning. Nothing here
 * keeps the fields consistent with one another: code that changes the package must set the type
 * and its flags together.
 */
#include "core/AccountingWorkstation.h"

#include "core/clsXeroSettings.h"
#include "platform/system/Globals.h"

namespace qb {

namespace {

struct AccountingWorkstationState {
    std::int32_t tpInterfaceType = 0;
    bool usePastelInterface = false;
    bool pervasiveEngineAvailable = false;
    bool evolution = false;
    bool xero = false;
    double evolutionVersion = 0;
    std::shared_ptr<clsXeroSettings> xeroSettings;
    std::shared_ptr<ledgerlink::XeroInfo> xeroInfo;
};

AccountingWorkstationState& state()
{
    static AccountingWorkstationState s;
    return s;
}

// Also drops this block's share in the Xero objects; they live on while another holder keeps them.
const globals::ResetRegistrar reset([] { state() = AccountingWorkstationState{}; });

} // namespace

std::int32_t& TPInterfaceType() { return state().tpInterfaceType; }
bool& UsePastelInterface() { return state().usePastelInterface; }
bool& PervasiveEngineAvailable() { return state().pervasiveEngineAvailable; }
bool& EvolutionInterface() { return state().evolution; }
bool& XeroInterface() { return state().xero; }
double& EvolutionVersion() { return state().evolutionVersion; }
std::shared_ptr<clsXeroSettings>& ActiveXeroSettings() { return state().xeroSettings; }
std::shared_ptr<ledgerlink::XeroInfo>& ActiveXeroInfo() { return state().xeroInfo; }

} // namespace qb
