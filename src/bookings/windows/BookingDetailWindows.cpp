/*
 * Keeps one opener per business type in a map and opens a booking's line window by looking its
 * type up. InstallBookingDetailWindows registers the hire line window for type 2 and points the
 * chart's opener at the same lookup. A reset empties the map and destroys the kept window.
 */
#include "bookings/windows/BookingDetailWindows.h"

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"
#include "platform/system/Globals.h"

#include <QPointer>

#include <map>

namespace qb {

namespace {

// Built on first call, so it is ready even for a registration made during static initialisation.
std::map<std::int32_t, BookingDetailOpener>& openers()
{
    static std::map<std::int32_t, BookingDetailOpener> map;
    return map;
}

// The hire line window is kept between showings, as the chart keeps it for its life.
QPointer<frmDetailsRoom>& hireLineWindow()
{
    static QPointer<frmDetailsRoom> window;
    return window;
}

const globals::ResetRegistrar resetHook([] {
    openers().clear();
    delete hireLineWindow().data();
    hireLineWindow() = nullptr;
    modalHook<frmDetailsRoom>() = nullptr;
});

bool openHireLine(std::int32_t bookingNumber)
{
    QPointer<frmDetailsRoom>& window = hireLineWindow();
    // The QPointer turns null when the main window destroys its child, so a new window is made
    // then.
    if (!window)
        window = new frmDetailsRoom(ProgramMainWindow());
    window->setReservationNumber(bookingNumber);
    showModal(*window);
    return window->Accept();
}

} // namespace

void RegisterBookingDetailWindow(std::int32_t businessType, BookingDetailOpener opener)
{
    if (opener)
        openers()[businessType] = std::move(opener);
    else
        openers().erase(businessType);
}

bool HasBookingDetailWindow(std::int32_t businessType) { return openers().count(businessType) != 0; }

bool OpenBookingDetails(std::int32_t businessType, std::int32_t bookingNumber)
{
    const auto it = openers().find(businessType);
    if (it == openers().end())
        return false;
    // A copy, so that an opener that replaces the registry's entries keeps running.
    const BookingDetailOpener opener = it->second;
    return opener(bookingNumber);
}

void InstallBookingDetailWindows()
{
    RegisterBookingDetailWindow(2, openHireLine);
    chartWindows().BookingDetails = [](std::int32_t bookingNumber) {
        // The business type is read at each call, not at installation, so a later change takes
        // effect.
        return OpenBookingDetails(BusinessType(), bookingNumber);
    };
}

} // namespace qb
