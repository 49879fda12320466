/*
 * Registers, for the contract management business type, a handler that opens the contract booking
 * window modally on a booking and returns its Accept(), read while the window still exists.
 */
#include "contracts/windows/frmDetailsContract/ContractBookingWindowInstall.h"

#include "bookings/windows/BookingDetailWindows.h"
#include "contracts/windows/frmDetailsContract/frmDetailsContract.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"

namespace qb {

void InstallContractBookingWindow()
{
    RegisterBookingDetailWindow(business::ContractManagement, [](std::int32_t bookingNumber) {
        frmDetailsContract window(ProgramMainWindow());
        window.setReservationNumber(bookingNumber);
        showModal(window);
        return window.Accept();
    });
}

} // namespace qb
