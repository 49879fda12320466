/*
 * Registers two ways into the same repair update window: the chart's report entry, which lists
 * many work orders, and the opener that shows one work order. Both build a new window, set its
 * public fields, load it and show it modally. Nothing opens until the install function has run.
 */
#include "workorders/windows/MaintenanceUpdateInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "workorders/windows/frmMaintenanceRepairs.h"
#include "workorders/windows/frmMaintenanceUpdate.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmMaintenanceUpdate>() = nullptr; });
} // namespace

void InstallMaintenanceUpdateWindow()
{
    chartWindows().reportWindows[u"frmMaintenanceUpdate"_s] = [](std::int32_t value, const QString&) {
        frmMaintenanceUpdate window(ProgramMainWindow());
        window.DisplayAllWO = true;
        // Any value other than 0 selects the active work orders.
        window.Active = value != 0;
        window.Form_Load();
        showModal(window);
    };
    // The service work orders' list opens one work order of its item.
    maintenanceUpdateOneWorkOrder() = [](const OneWorkOrderUpdate& request) {
        frmMaintenanceUpdate window(ProgramMainWindow());
        window.DisplayAllWO = false;
        window.WorkOrderNum = request.WorkOrderNum;
        window.Service = request.Service;
        window.Form_Load();
        // The name is written after Form_Load, so loading cannot overwrite it.
        window.lblSuppName->setText(request.SupplierName);
        showModal(window);
    };
}

} // namespace qb
