#include "ProgramWindows.h"

#include "bookings/frmGridItem/ChartOpeners.h"
#include "bookings/frmGridItem/frmGridItem.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/SubhireWindowsInstall.h"
#include "contracts/windows/frmChangeOver.h"
#include "contracts/windows/frmGroupArrivalsList.h"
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
    BookingChartOpeners& chart = ChartOpeners();
    chart.RefundableCharges = OpenRefundableCharges;
    // The chart knows the booking only: the dialog takes the line's own contract and end.
    chart.ChangeOver = [](std::int32_t bookingNumber) {
        return ShowChangeOver(nullptr, DateTime(), DateTime(), bookingNumber).replaced;
    };
    // The chart's contract object outlives the modal window that borrows it.
    chart.GroupArrivals = [](clsGroupReservation& contract) {
        ShowGroupArrivals(std::shared_ptr<clsGroupReservation>(&contract, [](clsGroupReservation*) {}));
    };
}

} // namespace qb
