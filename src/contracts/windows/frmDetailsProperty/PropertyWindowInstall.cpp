/*
 * Registers a callback for property management that opens the booking window modally for the given
 * booking number and returns whether it was accepted; the window lives just for that call.
 */
#include "contracts/windows/frmDetailsProperty/PropertyWindowInstall.h"

#include "bookings/windows/BookingDetailWindows.h"
#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"

namespace qb {

void InstallPropertyBookingWindow()
{
    RegisterBookingDetailWindow(business::PropertyManagement, [](std::int32_t bookingNumber) {
        frmDetailsProperty window(ProgramMainWindow());
        window.setReservationNumber(bookingNumber);
        showModal(window);
        return window.Accept();
    });
}

} // namespace qb
