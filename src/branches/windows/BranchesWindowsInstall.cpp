/*
 * Connects the branch windows to the openers other parts of the program call. Each opener creates
 * its window on the stack, loads it and shows it modally, so the window is gone when the opener
 * returns and results must be copied out before that.
 */
#include "branches/windows/BranchesWindowsInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "branches/windows/frmBranchTransferInput.h"
#include "branches/windows/frmBranchTransfers.h"
#include "branches/windows/frmUpdatingSync.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/modGeneral/SignIn.h"
#include "items/windows/BranchTransferInputOpener.h"
#include "platform/system/Globals.h"

namespace qb {

namespace {
// Empties the hooks of the three windows, so that no function set there outlasts a reset.
const globals::ResetRegistrar reset([] {
    modalHook<frmBranchTransfers>() = nullptr;
    modalHook<frmBranchTransferInput>() = nullptr;
    modalHook<frmUpdatingSync>() = nullptr;
});
} // namespace

void BranchesWindowsInstall()
{
    signInWindows().updatingSync = [] {
        frmUpdatingSync window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    chartWindows().branchTransfers = [] {
        frmBranchTransfers window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    branchTransferInput() = [](BranchTransferInputRequest& request) {
        frmBranchTransferInput dialog(ProgramMainWindow());
        // Form_Load reads both values for the title, the types and the receiving codes, so they
        // are set first.
        dialog.BranchTo = request.BranchTo;
        dialog.ItemToBranch = request.Item;
        dialog.Form_Load();
        showModal(dialog);
        // Copied however the dialog ended. After a cancel the other fields hold only their initial
        // values, so the caller has to look at CancelTrans first.
        request.CancelTrans = dialog.CancelTrans;
        request.TransferQty = dialog.TransferQty;
        request.TransferType = dialog.TransferType;
        request.ReturnDate = dialog.ReturnDate;
        request.BranchToCode = dialog.BranchToCode;
    };
}

} // namespace qb
