/*
 * Fills the work order opener with a lambda that shows frmAddWorkOrder modally on the caller's
 * work order.
 */
#include "workorders/windows/frmAddWorkOrder/AddWorkOrderInstall.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "workorders/windows/WorkOrderWindowsInstall.h"
#include "workorders/windows/frmAddWorkOrder/frmAddWorkOrder.h"

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmAddWorkOrder>() = nullptr; });
} // namespace

void InstallAddWorkOrderWindow()
{
    workOrderWindow() = [](clsWorkOrder& workOrder) {
        frmAddWorkOrder window(ProgramMainWindow());
        // The work order is handed over before Form_Load, because the window's methods dereference
        // m_workOrder without a null check.
        window.setWorkOrder(workOrder);
        window.Form_Load();
        showModal(window);
    };
}

} // namespace qb
