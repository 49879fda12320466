/*
 * Registers, for one business type, a function that builds the hire item window for a booking
 * number, runs it modally and returns whether the user accepted it.
 */
#include "contracts/windows/frmDetailsItem/ItemWindowInstall.h"

#include "bookings/windows/BookingDetailWindows.h"
#include "contracts/windows/frmDetailsItem/frmDetailsItem.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"

namespace qb {

void InstallItemBookingWindow()
{
    RegisterBookingDetailWindow(business::DudivuraHire, [](std::int32_t bookingNumber) {
        frmDetailsItem window(ProgramMainWindow());
        window.setReservationNumber(bookingNumber);
        showModal(window);
        return window.Accept();
    });
}

} // namespace qb
