/*
 * Hands each sub-hire request to the opener the program installed and passes its answer back.
 */
#include "controls/SubhireWindows.h"

#include "core/clsCaptions.h"
#include "platform/system/Globals.h"

namespace qb {

namespace {
SubhireWindowOpeners g_openers;
const globals::ResetRegistrar reset([] { g_openers = {}; });
} // namespace

SubhireWindowOpeners& subhireWindowOpeners() { return g_openers; }

bool OpenSubhireWindow(std::int32_t subhireNumber, QWidget* parent)
{
    // A reference, so the std::function is not copied; each call picks afresh by the business type
    // of that moment.
    const auto& open =
        BusinessType() == business::PropertyManagement ? g_openers.propertySubhire : g_openers.subhire;
    return open ? open(subhireNumber, parent) : false;
}

std::int32_t OpenBookingSubhireWindow(const HireLineSubhireRequest& request, QWidget* parent)
{
    return g_openers.bookingSubhire ? g_openers.bookingSubhire(request, parent) : 0;
}

} // namespace qb
