#include "core/windows/MainWindowTargets.h"

#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/system/Globals.h"

namespace qb {

MainWindowTargets::MainWindowTargets()
    : showCustomerBrowser([](frmCustomersKestra& w) { w.exec(); })
    , showSupplierList([](frmSuppliersKestra& w) { w.exec(); })
{
}

MainWindowTargets& mainWindowTargets()
{
    static MainWindowTargets targets;
    return targets;
}

namespace {
const globals::ResetRegistrar resetTargets([] { mainWindowTargets() = MainWindowTargets{}; });
} // namespace

} // namespace qb
