#include "ProgramWindows.h"

#include "bookings/frmGridItem/frmGridItem.h"
#include "contracts/windows/ChartContractWindows.h"
#include "core/windows/CoreWindowsInstall.h"
#include "core/windows/frmDateCheck.h"
#include "customers/windows/CustomerWindowsInstall.h"
#include "items/windows/frmItemSetup.h"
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
    InstallChartContractWindows();
}

} // namespace qb
