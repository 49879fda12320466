/*
 * Keeps one finder for the whole program, handed out by reference so that assigning to it changes
 * later lookups.
 */
#include "items/XeroTaxLookup.h"

namespace qb {

std::function<std::optional<XeroTaxRate>(std::int32_t taxCode)>& XeroTaxRateFinder()
{
    static std::function<std::optional<XeroTaxRate>(std::int32_t)> finder;
    return finder;
}

std::optional<XeroTaxRate> FindXeroTaxRate(std::int32_t taxCode)
{
    const auto& finder = XeroTaxRateFinder();
    return finder ? finder(taxCode) : std::nullopt;
}

} // namespace qb
