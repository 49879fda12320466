#include "pos/windows/PosWindowsInstall.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmGroups.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "pos/ShiftReportSeams.h"
#include "pos/windows/frmPOSSales.h"
#include "pos/windows/frmShiftHistory.h"

#include <exception>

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
    try {
        window.Form_Load();
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(error ? error->description() : QString::fromUtf8(e.what()), ui::vbCritical,
                             QStringLiteral("Quellbay"));
        return;
    }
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
    mainWindowTargets().posHistory = [] { ShiftHistoryOpener()(); };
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
