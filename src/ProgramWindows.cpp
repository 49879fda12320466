#include "ProgramWindows.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "contracts/windows/ChartContractWindows.h"
#include "contracts/windows/SubhireWindowsInstall.h"
#include "contracts/windows/frmPlantHourReading.h"
#include "core/windows/CoreWindowsInstall.h"
#include "core/windows/frmDateCheck.h"
#include "core/windows/frmSetupBranches.h"
#include "core/windows/frmSetupKestraTax.h"
#include "customers/windows/CustomerWindowsInstall.h"
#include "customers/windows/frmAddCustomer.h"
#include "items/windows/frmItemSetup.h"
#include "items/windows/frmSetupRatePriceMatrices.h"
#include "items/windows/frmSetupSpecials.h"
#include "statements/windows/SupplierWindowsInstall.h"
#include "transactions/windows/modPOSWindows.h"

namespace qb {

void InstallProgramWindows()
{
    InstallDateCheckWindow();
    InstallCoreWindows();
    InstallItemWindows();
    InstallBookingChart();
    InstallTransactionWindows();
    InstallCustomerWindows();
    InstallSubhireWindows();
    InstallChartContractWindows();
    InstallSupplierWindows();
    // The windows of later folders that earlier windows open.
    frmAddCustomer::HourReadingOpener() = OpenPlantHourReadings;
    chartWindows().setupBranches = [] { return ShowSetupBranches(); };
    chartWindows().setupKestraTax = [] { ShowSetupKestraTax(); };
    chartWindows().setupSpecials = [] { OpenSetupSpecials(nullptr); };
    chartWindows().setupRatePriceMatrices = [] { OpenSetupRatePriceMatrices(nullptr); };
}

} // namespace qb
