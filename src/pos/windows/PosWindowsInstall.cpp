#include "pos/windows/PosWindowsInstall.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmGroups.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/modGeneral/SignIn.h"
#include "platform/system/Globals.h"
#include "pos/windows/frmPOSSales.h"

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmPOSSales>() = nullptr; });

void showSale(frmPOSSales& window)
{
    window.Form_Load();
    showModal(window);
    // A sale rung up for a contract hides the window; unloading it signs out as closing does.
    window.Form_Unload();
}
} // namespace

void InstallPosWindows()
{
    signInWindows().posSales = [] {
        frmPOSSales window(ProgramMainWindow());
        showSale(window);
    };
    contractMoneyWindows().IssueConsumables = [](frmGroups& contract) {
        frmPOSSales window(&contract);
        const clsGroupReservation& group = contract.CurrentGroup();
        window.CustomerCode = group.ClientCode();
        window.POSFromContract = true;
        window.BookingNum = group.BookingContainer();
        window.GroupNumber = group.Number();
        showSale(window);
    };
}

} // namespace qb
