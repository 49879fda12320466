/*
 * Holds the one shared opener in a function-local static, built on first use and therefore usable
 * during static initialisation.
 */
#include "contracts/windows/SupplierPaymentOpener.h"

#include "platform/system/Globals.h"

namespace qb {

std::function<void(std::int32_t, QWidget*)>& SupplierPaymentOpener()
{
    static std::function<void(std::int32_t, QWidget*)> opener;
    return opener;
}

namespace {
// A globals reset empties the opener, so it must be installed again afterwards.
const globals::ResetRegistrar reset([] { SupplierPaymentOpener() = {}; });
}

} // namespace qb
