/*
 * Shows the discount scale dialog modally, or hands it to an installed hook that acts in place of
 * the user.
 */
#include "core/windows/frmSettlementDiscountScale.h"

#include "platform/system/Globals.h"

namespace qb {

namespace {

// A function-local static is built on first use, whatever the order of static initialisation.
std::function<void(frmSettlementDiscountScale&)>& hook()
{
    static std::function<void(frmSettlementDiscountScale&)> h;
    return h;
}

const globals::ResetRegistrar resetHook([] { hook() = nullptr; });

} // namespace

void frmSettlementDiscountScale::ShowModal()
{
    if (hook())
        hook()(*this);
    else
        exec();
}

void setSettlementDiscountScaleHook(std::function<void(frmSettlementDiscountScale&)> h) { hook() = std::move(h); }

} // namespace qb
