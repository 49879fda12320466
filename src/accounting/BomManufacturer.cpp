/*
 * Keeps one replaceable maker function for the whole program and asks it for a new component on
 * each request, raising error 429 while none is set.
 */
#include "accounting/BomManufacturer.h"

#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::function<std::unique_ptr<BomManufacturer>()>& maker()
{
    // Built on first use, so a maker can be set at any point of the start-up.
    static std::function<std::unique_ptr<BomManufacturer>()> installed;
    return installed;
}

} // namespace

void setBomManufacturerMaker(std::function<std::unique_ptr<BomManufacturer>()> m)
{
    maker() = std::move(m);
}

std::unique_ptr<BomManufacturer> NewBomManufacturer()
{
    if (maker())
        return maker()();
    throw Error(429, u"ActiveX component can't create object"_s, u"Kestra.Ledgerlink.Interop.Manufacturer"_s);
}

} // namespace qb
