/*
 * Converts between cost, mark-up and selling price in scaled whole numbers, and picks the item
 * types a business type shows. Products are formed in 128 bits and divided once by divideHalfEven;
 * the tax step of the cost and mark-up functions goes through ConvertTaxInclusion. Those two are
 * inverses apart from rounding.
 */
#include "items/ChargePrices.h"

#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Amounts are already scaled by ten thousand, so the product of two, or one times further factors,
// can exceed 64 bits.
__extension__ typedef __int128 Wide;

// num / den rounded to the nearest whole number, a half to the even one.
std::int64_t divideHalfEven(Wide num, Wide den)
{
    // A negative cost makes the divisor negative in ChargeMarkupFromPrice; moving the sign to num
    // lets the tests below assume den is positive.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide q = num / den;
    Wide r = num % den;
    // Division truncates toward zero, so this turns it into a floor with a remainder from 0 up.
    // For -7 / 2, q goes from -3 to -4 and r from -1 to 1.
    if (r < 0) {
        --q;
        r += den;
    }
    // 5 / 2 stays at 2 and 7 / 2 goes from 3 to 4; -7 / 2 is a half too and stays at the even -4.
    if (2 * r > den || (2 * r == den && (q % 2 != 0)))
        ++q;
    return static_cast<std::int64_t>(q);
}

// An amount formatted "0.00" and read back.
Currency twoDecimals(Currency value) { return value.roundedAwayFromZero(2); }

} // namespace

Currency ChargePriceExcl(Currency priceIncl, const QString& ratePercentage)
{
    // The tax table's text is in its one fixed form, whatever the workstation's number format.
    const Currency rate = twoDecimals(Currency::parseStored(ratePercentage.trimmed()).value_or(Currency()));
    // In hundredths: 100 x price / (100 + rate), with both amounts scaled by ten thousand.
    const Wide num = static_cast<Wide>(priceIncl.scaled()) * 100 * 100;
    const Wide den = static_cast<Wide>(100) * Currency::Scale + rate.scaled();
    // Only a rate of -100 gets here.
    if (den == 0)
        return Currency();
    return Currency::fromScaled(divideHalfEven(num, den) * 100);
}

std::optional<Currency> ChargePriceFromCostAndMarkup(Currency cost, Currency markup, std::int16_t taxCode)
{
    // cost x (markup / 100 + 1), kept to four decimals, then to two.
    const Wide num = static_cast<Wide>(cost.scaled()) * (markup.scaled() + 100 * Currency::Scale);
    const Currency excl = twoDecimals(Currency::fromScaled(divideHalfEven(num, 100 * Currency::Scale)));
    if (excl == Currency() || !KnownTaxRate(taxCode))
        return std::nullopt;
    bool inclusive = false;
    return twoDecimals(Variant(ConvertTaxInclusion(Variant(excl), taxCode, inclusive)).toCurrency());
}

std::optional<Currency> ChargeMarkupFromPrice(Currency priceIncl, Currency cost, std::int16_t taxCode)
{
    if (!KnownTaxRate(taxCode))
        return std::nullopt;
    bool inclusive = true;
    const Currency excl = twoDecimals(Variant(ConvertTaxInclusion(Variant(priceIncl), taxCode, inclusive)).toCurrency());
    // The mark-up is a share of the cost, so a zero cost would divide by zero below.
    if (excl == Currency() || cost == Currency())
        return std::nullopt;
    // 100.00 without tax on a cost of 80.00 gives 20 / 80, a mark-up of 25.00; a price below cost
    // gives a negative one.
    const Wide num = static_cast<Wide>((excl - cost).scaled()) * 100 * Currency::Scale;
    return twoDecimals(Currency::fromScaled(divideHalfEven(num, cost.scaled())));
}

ChargeItemTypes DefaultChargeItemTypes()
{
    static const std::array<const char16_t*, ChargeItemTypeCount> captions = {
        u"POS Item", u"Bar Item", u"Shop Item", u"Menu Item", u"Component Item", u"Multiple Item", u"Payout Item",
        u"Municipal / Admin Item", u"Scale Item", u"Deduct Before Comm Item", u"Refundable Charge Item",
        u"Recipe Item ", u"Maintenance Item "};
    ChargeItemTypes types;
    for (int i = 0; i < ChargeItemTypeCount; ++i)
        types[static_cast<std::size_t>(i)].Caption = QString::fromUtf16(captions[static_cast<std::size_t>(i)]);
    return types;
}

ChargeItemTypes ChargeItemTypesFor(std::int32_t businessType, bool bomUsed)
{
    // Starts from a fresh table with all types visible, so the cases list only what to hide, by
    // caption index.
    ChargeItemTypes types = DefaultChargeItemTypes();
    std::vector<int> hidden;
    bool recipeNeedsBom = false;
    switch (businessType) {
    case 2:
        hidden = {1, 3, 4, 5, 7, 8, 9};
        recipeNeedsBom = true;
        break;
    case 4:
        hidden = {1, 3, 4, 5, 7, 8, 9, 10, 11, 12};
        break;
    case 32:
        hidden = {1, 3, 4, 5, 11, 12};
        break;
    case 256:
        hidden = {1, 3, 4, 7, 9, 10};
        recipeNeedsBom = true;
        break;
    default:
        hidden = {7, 8, 9, 10, 11, 12};
        break;
    }
    for (int i : hidden)
        types[static_cast<std::size_t>(i)].Visible = false;
    // Index 11 is the recipe type. Only business types 2 and 256 leave it visible above, and
    // without the bill-of-materials setting it is hidden there too.
    if (recipeNeedsBom && !bomUsed)
        types[11].Visible = false;
    return types;
}

} // namespace qb
