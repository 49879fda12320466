#pragma once
// The tax arithmetic of every price field: amounts with or without the tax of a tax code, each
// given back as text in the regional number format for the caller to read back as an amount.

#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

// One tax code of the accounting side, every member kept as text. TaxPercentage is the rate in
// percent in one fixed form whatever the workstation's number format ("15", "12.5"), written by
// TaxPercentageText and read back by TaxRate.
struct TaxType {
    QString TaxCode;
    QString TaxDescription;
    QString TaxPercentage;
    QString TaxIndex;
};

constexpr int TaxTypeCount = 100;

// The program's tax table, entry n for tax code n. Filled by the accounting side; until then
// every text is empty and reading a rate from it is the type-mismatch error.
std::array<TaxType, TaxTypeCount>& TaxTypes();

// A percentage as the tax table holds it: a point as the decimal separator, no trailing zeros.
QString TaxPercentageText(Currency percentage);
// The percentage of a tax code's entry, read as a number. A code outside 0 to 99 is the
// subscript-out-of-range error; an entry whose text is no number (an unfilled table among them)
// the type-mismatch error.
double TaxRate(std::int16_t taxCode);
// The percentage of a tax code's entry when the table holds one for it; nothing for a code
// outside 0 to 99 or an entry that is not filled (an empty tax table), so that a caller can say
// so instead of failing.
std::optional<double> KnownTaxRate(std::int16_t taxCode);

// Inclusive is True: the amount without the tax of the code; False: the amount with it. Rounded
// to four decimals. The flag is taken by reference and left as it is.
QString ConvertTaxInclusion(const Variant& amount, std::int16_t taxCode, bool& inclusive);
// An exclusive amount with the tax of the code added, the tax rounded to four decimals.
QString AddTax(Currency amount, std::int16_t taxCode);
// An amount with a percentage of itself added, that part rounded to four decimals.
QString AddPercentage(Currency amount, Currency percentage);
// An inclusive amount without the tax of the code, not rounded: the text of a double.
//
// A tax code outside 0 to 99 is the subscript-out-of-range error; a rate or amount that is not
// a number (an unfilled table among them) the type-mismatch error; Null "Invalid use of Null";
// an amount beyond currency the overflow error.
QString RemoveTax(Currency amount, std::int16_t taxCode);

} // namespace qb
