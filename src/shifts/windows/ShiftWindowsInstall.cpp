/*
 * Connects the shift windows to hooks held elsewhere: two print functions, two main-window targets
 * and one sign-in window. Each window hook is a lambda that builds its window on the stack, loads
 * it under ReportedLoad and shows it modally only when that returns true, so no window outlives
 * its call. InstallShiftWindows has to run before those hooks can reach this code.
 */
#include "shifts/windows/ShiftWindowsInstall.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/ReportedLoad.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/system/Globals.h"
#include "pos/ShiftReportSeams.h"
#include "shifts/modPrintTransactions/DetailedShiftSummary.h"
#include "shifts/modPrintTransactions/ShiftPreImportSummary.h"
#include "shifts/windows/frmPOSCashUp.h"
#include "shifts/windows/frmPOSSupervisor.h"
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"

namespace qb {

namespace {
// A globals reset puts the three modal hooks back to null, so one set earlier does not carry over.
const globals::ResetRegistrar reset([] {
    modalHook<frmPOSSupervisor>() = nullptr;
    modalHook<frmPOSCashUp>() = nullptr;
    modalHook<frmShiftReceipt>() = nullptr;
});
} // namespace

void InstallShiftWindows()
{
    setPrintShiftPreImportSummary(ShiftPreImportSummary::PrintShiftPreImportSummary);
    setPrintDetailedShiftSummary(DetailedShiftSummary::PrintDetailedShiftSummary);
    mainWindowTargets().posSupervisor = [] {
        frmPOSSupervisor window(ProgramMainWindow());
        // A reading that cannot be taken is reported and the window is not shown.
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    mainWindowTargets().posCashUp = [] {
        frmPOSCashUp window(ProgramMainWindow());
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    signInWindows().shiftReceipt = [] {
        frmShiftReceipt window(ProgramMainWindow());
        // A start that fails is reported; the supervisor is signed out all the same.
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
        window.Form_Unload();
    };
}

} // namespace qb
