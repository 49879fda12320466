/*
 * Registers a handler that builds the storage window anew for each call, loads the booking before
 * showing it modally, and returns Accept() while the window still exists.
 */
#include "contracts/windows/frmDetailsStorage/StorageWindowInstall.h"

#include "bookings/windows/BookingDetailWindows.h"
#include "contracts/windows/frmDetailsStorage/frmDetailsStorage.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"

namespace qb {

void InstallStorageBookingWindow()
{
    RegisterBookingDetailWindow(business::SelfStorage, [](std::int32_t bookingNumber) {
        frmDetailsStorage window(ProgramMainWindow());
        window.setReservationNumber(bookingNumber);
        showModal(window);
        return window.Accept();
    });
}

} // namespace qb
