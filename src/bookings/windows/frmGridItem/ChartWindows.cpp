/*
 * Keeps the program's single set of window openers, returned to empty by the registered reset.
 */
#include "bookings/windows/frmGridItem/ChartWindows.h"

#include "platform/system/Globals.h"

namespace qb {

ChartWindows& chartWindows()
{
    static ChartWindows windows;
    return windows;
}

namespace {
const globals::ResetRegistrar reset([] { chartWindows() = ChartWindows{}; });
} // namespace

} // namespace qb
