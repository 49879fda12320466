#pragma once
// The hire-contract step of the selling-price increase: every open booking line priced again from
// the item and tariff prices that stand now, by its item type, the contract's tariff choice, the
// rental-day ranges, the day limit, recovery contracts and the discounts; then the open
// contracts' additional costs from their charges' present prices.

#include "contracts/SellingPriceIncrease.h"
#include "platform/types/Currency.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsReservation;

// The tariff's prices onto the line and the amount for its days and quantity; nothing, and the
// line untouched, when the line's tariff is not found.
std::optional<Currency> TariffLinePrice(clsReservation& line);

// A unit price with the matrix percentage taken off its amount without tax (when asked), then the
// contract discount (when asked), rounded to two decimals after the discount.
Currency DiscountedUnitPrice(Currency price, Currency matrixPercent, bool applyMatrix, std::int16_t taxCode,
                             Currency contractDiscount, bool applyContractDiscount);

// The line's new inclusive amount, its unit and matrix prices set on it; nothing when no price is
// found for it (no item or tariff row, or an item type that is not priced), the line untouched.
std::optional<Currency> GetContractLineNewPrice(clsReservation& line);

struct ContractRepricing {
    int linesWritten = 0;
    // Lines and contract cost rows left unchanged because nothing prices them.
    std::vector<std::int32_t> unpricedLines;
    std::vector<QString> unpricedCosts;
};
// The open lines and the open contracts' additional costs, in one transaction.
ContractRepricing UpdateContractLinePrices(const StepProgress& progress);
// The eleven cells of each open line (the deposit containers left out), nothing saved.
std::vector<QStringList> ReportContractLinePrices(const StepProgress& progress);
std::vector<ReportColumn> ContractReportColumns();

} // namespace qb
