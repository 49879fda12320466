/*
 * Connects code that only knows the sub-hire openers to the actual window classes, so that code
 * need not include them.
 */
#include "contracts/windows/SubhireWindowsInstall.h"

#include "contracts/windows/frmSubhire.h"
#include "contracts/windows/frmSubhireProperty.h"
#include "controls/ModalHook.h"
#include "controls/SubhireWindows.h"

namespace qb {

namespace {

// Only a new sub-hire is prefilled from the request. The call blocks until the window closes, then
// returns the number it holds, or 0 when that is not a whole number.
std::int32_t ShowBookingSubhire(const HireLineSubhireRequest& request, QWidget* parent)
{
    frmSubhire window(parent);
    window.setReservationNumber(request.reservationNumber);
    window.setSubhireNumber(request.subhireNumber);
    if (request.isNew()) {
        window.setCustomerCode(request.customerCode);
        window.setItemCode(request.itemCode);
        window.setDateStart(request.dateStart);
        window.setDateEnd(request.dateEnd);
    }
    showModal(window);
    return WholeNumberIn(window.SubhireNumber()).value_or(0);
}

} // namespace

void InstallSubhireWindows()
{
    subhireWindowOpeners().subhire = &ShowSubhire;
    subhireWindowOpeners().propertySubhire = &ShowPropertySubhire;
    subhireWindowOpeners().bookingSubhire = &ShowBookingSubhire;
}

} // namespace qb
