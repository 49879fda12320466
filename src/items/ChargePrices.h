#pragma once
// The arithmetic that keeps a charge's cost price, mark-up and selling price consistent through
// the rate of its sales tax code, and the item types a business type offers in the charge window.

#include "platform/types/Currency.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

// The price without tax as the window shows it: the rate read as currency and taken to two
// decimals, then 100 x price / (100 + rate) rounded to two decimals, halves to the even digit.
Currency ChargePriceExcl(Currency priceIncl, const QString& ratePercentage);
// The selling price including the tax of the code from cost and mark-up; none when the price
// without tax comes to 0 or the tax table holds no rate for the code (the price is then left
// alone).
std::optional<Currency> ChargePriceFromCostAndMarkup(Currency cost, Currency markup, std::int16_t taxCode);
// The mark-up that the price including the tax of the code gives on the cost; none when the
// price without tax or the cost is 0, or the tax table holds no rate for the code.
std::optional<Currency> ChargeMarkupFromPrice(Currency priceIncl, Currency cost, std::int16_t taxCode);

// The 13 item types of a charge, by index: captions and whether the business type offers them.
constexpr int ChargeItemTypeCount = 13;
struct ChargeItemType {
    QString Caption;
    bool Visible = true;
};
using ChargeItemTypes = std::array<ChargeItemType, ChargeItemTypeCount>;
ChargeItemTypes DefaultChargeItemTypes();
// The table with the types that the business type does not offer hidden. The recipe type also
// needs the package's bill-of-materials setting where the business type offers it.
ChargeItemTypes ChargeItemTypesFor(std::int32_t businessType, bool bomUsed);

} // namespace qb
