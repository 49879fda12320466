#include "core/windows/MainWindowTargets.h"

#include "platform/system/Globals.h"

namespace qb {

MainWindowTargets& mainWindowTargets()
{
    static MainWindowTargets targets;
    return targets;
}

namespace {
const globals::ResetRegistrar resetTargets([] { mainWindowTargets() = MainWindowTargets{}; });
} // namespace

} // namespace qb
