#pragma once
// The Xero lookup component's tax rate, found by the tax code's Xero identifier in the connected
// organisation. The accounting link installs the finder; without one no rate is found.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

struct XeroTaxRate {
    QString Code;
    QString Name;
    bool CanUseOnSales = false;
    bool CanUseOnPurchases = false;
};

std::function<std::optional<XeroTaxRate>(std::int32_t taxCode)>& XeroTaxRateFinder();
std::optional<XeroTaxRate> FindXeroTaxRate(std::int32_t taxCode);

} // namespace qb
