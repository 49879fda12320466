/*
 * Gives the chart its openers for work order invoicing and for the stock export. Each opener makes
 * its window on the stack, loads it and shows it modally, so no state passes from one opening to
 * the next.
 */
#include "workorders/windows/WorkOrderInvoicingInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "workorders/windows/frmWorkOrderInvoicing.h"
#include "workorders/windows/frmWorkOrderStockExport.h"

namespace qb {

namespace {
// The reset clears the modal hooks of both windows and leaves the chart's two openers alone.
const globals::ResetRegistrar reset([] {
    modalHook<frmWorkOrderInvoicing>() = nullptr;
    modalHook<frmWorkOrderStockExport>() = nullptr;
});
} // namespace

void InstallWorkOrderInvoicingWindows()
{
    chartWindows().workOrderInvoicing = [] {
        frmWorkOrderInvoicing window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    chartWindows().workOrderStockExport = [] {
        frmWorkOrderStockExport window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
}

} // namespace qb
