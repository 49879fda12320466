/*
 * Connects the work order windows to the rest of the program. Two openers live here as function
 * objects that other windows call, and the install function fills the transfer input itself and
 * leaves the work order window to its own installer. Callers have to allow for an empty opener,
 * because both start empty and the reset empties them again. The remaining windows register
 * themselves through the install functions called at the end.
 */
#include "workorders/windows/WorkOrderWindowsInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "workorders/windows/MaintenanceUpdateInstall.h"
#include "workorders/windows/WorkOrderCreditNoteInstall.h"
#include "workorders/windows/WorkOrderInvoicingInstall.h"
#include "workorders/windows/WorkOrderReportWindows.h"
#include "workorders/windows/frmAddWorkOrder/AddWorkOrderInstall.h"
#include "workorders/windows/frmJobCard/JobCardWindowInstall.h"
#include "workorders/windows/frmMaintenanceItemType.h"
#include "workorders/windows/frmMaintenanceRepairs.h"
#include "workorders/windows/frmSetupReminders.h"
#include "workorders/windows/frmSetupWorkOrder.h"
#include "workorders/windows/frmWorkOrderInput.h"

namespace qb {

namespace {
const globals::ResetRegistrar reset([] {
    workOrderWindow() = nullptr;
    workOrderInput() = nullptr;
    modalHook<frmSetupWorkOrder>() = nullptr;
    modalHook<frmWorkOrderInput>() = nullptr;
});
} // namespace

std::function<void(clsWorkOrder&)>& workOrderWindow()
{
    // The function-local static exists from the first call on, so the reset lambda and the
    // installers share one object without depending on the order of static initialisation.
    static std::function<void(clsWorkOrder&)> opener;
    return opener;
}

std::function<void(TransferWorkOrder&)>& workOrderInput()
{
    static std::function<void(TransferWorkOrder&)> opener;
    return opener;
}

void InstallWorkOrderWindows()
{
    chartWindows().setupReminders = ShowSetupReminders;
    InstallMaintenanceRepairs();
    chartWindows().setupWorkOrder = [] {
        frmSetupWorkOrder list(ProgramMainWindow());
        list.Form_Load();
        showModal(list);
    };
    // The request is copied field by field into the window before loading, and the caller's own
    // object takes the answer.
    workOrderInput() = [](TransferWorkOrder& request) {
        frmWorkOrderInput input(ProgramMainWindow());
        input.SuppCode = request.SuppCode;
        input.CustCode = request.CustCode;
        input.BranchID = request.BranchID;
        input.ItemID = request.ItemID;
        input.Qty = request.Qty;
        input.ItemCodeTo = request.ItemCodeTo;
        input.Form_Load();
        showModal(input);
        // Both results are copied back whatever the user did, so the caller has to look at
        // CancelTrans before it uses WONumber.
        request.CancelTrans = input.CancelTrans;
        request.WONumber = input.WONumber;
    };
    InstallMaintenanceItemTypeWindow();
    InstallMaintenanceUpdateWindow();
    InstallWorkOrderReportWindows();
    InstallWorkOrderCreditNote();
    InstallJobCardWindow();
    InstallWorkOrderInvoicingWindows();
    // This call fills workOrderWindow(), which is still empty up to here.
    InstallAddWorkOrderWindow();
}

} // namespace qb
