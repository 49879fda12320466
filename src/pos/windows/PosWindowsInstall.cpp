#include "pos/windows/PosWindowsInstall.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmGroups.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/ReportedLoad.h"
#include "core/modGeneral/SignIn.h"
#include "platform/system/Globals.h"
#include "pos/ShiftReportSeams.h"
#include "pos/windows/frmPOSSales.h"
#include "pos/windows/frmShiftHistory.h"

namespace qb {

namespace {
const globals::ResetRegistrar reset([] {
    modalHook<frmPOSSales>() = nullptr;
    modalHook<frmShiftHistory>() = nullptr;
});

void showSale(frmPOSSales& window)
{
    // A load that fails (a charge whose tax code the tax table lacks, a database error) is
    // reported and the window is not shown.
    if (!ReportedLoad([&window] { window.Form_Load(); }))
        return;
    showModal(window);
    // A sale rung up for a contract hides the window; unloading it signs out as closing does.
    window.Form_Unload();
}
} // namespace

void InstallPosWindows()
{
    ShiftHistoryOpener() = [] {
        frmShiftHistory window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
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
