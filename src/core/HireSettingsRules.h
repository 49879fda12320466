#pragma once
// The checks of the hire settings window that need no widget: whether the site prices allow the
// switch between item codes and item categories, and reading the window's numeric texts.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// The title of the site discount refusals.
QString SiteItemDiscountTitle();
// Switching site discounts to item codes (useItemCodes) needs every SiteItemPrices code to be
// 8 characters long, switching back to categories 5; the refusal of the first code that does
// not fit, or nullopt when the switch may go ahead (an empty table always may).
std::optional<QString> SiteItemDiscountRefusal(bool useItemCodes);

// A whole-number box's value as it is saved: halves to the even neighbour, a blank text 0.
// Not a number, or beyond a 16-bit whole number: nullopt.
std::optional<std::int16_t> WholeNumberText(const QString& text);
// A money box's value as it is saved, a blank text 0; nullopt when it is not a number.
std::optional<Currency> MoneyText(const QString& text);
// The leave check of a bounded box: nullopt when the number lies from 0 to upper, else the
// message "Only numeric values between 0 and <upper> can be entered into this field".
std::optional<QString> RangeRefusal(const QString& text, std::int16_t upper);

} // namespace qb
