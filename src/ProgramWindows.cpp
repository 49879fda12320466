#include "ProgramWindows.h"

#include "bookings/frmGridItem/ChartOpeners.h"
#include "bookings/frmGridItem/frmGridItem.h"
#include "contracts/windows/SubhireWindowsInstall.h"
#include "contracts/windows/frmPlantHourReading.h"
#include "contracts/windows/frmResRefundableCharges.h"
#include "core/windows/CoreWindowsInstall.h"
#include "core/windows/frmDateCheck.h"
#include "customers/windows/CustomerWindowsInstall.h"
#include "customers/windows/frmAddCustomer.h"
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
    InstallSubhireWindows();
    // The windows of later folders that earlier windows open.
    frmAddCustomer::HourReadingOpener() = OpenPlantHourReadings;
    ChartOpeners().RefundableCharges = OpenRefundableCharges;
}

} // namespace qb
