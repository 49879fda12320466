/*
 * Registers the vehicle window for vehicle hire bookings: the callback opens it on a booking
 * number and reports whether it was accepted.
 */
#include "contracts/windows/frmDetailsVehicle/VehicleWindowInstall.h"

#include "bookings/windows/BookingDetailWindows.h"
#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"

namespace qb {

void InstallVehicleBookingWindow()
{
    RegisterBookingDetailWindow(business::VehicleHire, [](std::int32_t bookingNumber) {
        // The window lives on the stack, so Accept is read after the modal run but before it is
        // destroyed.
        frmDetailsVehicle window(ProgramMainWindow());
        window.setReservationNumber(bookingNumber);
        showModal(window);
        return window.Accept();
    });
}

} // namespace qb
