#pragma once
// Pricing a booking line again when its dates change, and deriving its sub-hire's charged
// duration and buying price from it.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsReservation;
class clsSubhire;

// The line's price by its price-calculation setting: 0 the seasons, 1 the tariff's buying price,
// 2 the item's price. A tariff-priced line without a tariff is priced from the item, and the
// setting passed in becomes 2. Any other setting prices at 0.
Currency CalculateReservationPrice(const QString& itemCode, const QString& tariff, const DateTime& arrival,
                                   Currency durationCharged, std::int32_t& priceCalculation, std::int16_t taxCode,
                                   std::int16_t quantity, bool notPerQuantity);

// The commission of a sub-hired line by its commission type (0 margin, 1 fixed amount, 2 fixed
// percentage of the price less the costs deducted before commission), split by the tax on
// commission setting at the program's tax percentage.
struct CommissionParts {
    Currency Excl;
    Currency Tax;
};
CommissionParts CalculateCommission(clsReservation& line, const clsSubhire& subhire);

// The sub-hire takes the line's charged duration; with fixed commission its buying price is what
// is left of the line's price after the commission, per charged period. The caller saves it.
void CalculateSubHire(clsSubhire& subhire, clsReservation& line);

// What the business keeps of a sub-hired line: its price less the sub-hire's buying price for the
// charged periods and the costs deducted before commission, split as tax-inclusive at the
// program's tax percentage whatever the commission tax setting says.
void CalculateMarginCommission(clsReservation& line, const clsSubhire& subhire, Currency& commissionExcl,
                               Currency& commissionTax);

// 28 to 31: the days of the date's month.
std::int16_t DaysInMonth(const DateTime& date);
// The last date of the date's month; a failure is shown and gives the empty value.
Variant LastDayOfMonth(const DateTime& date);

} // namespace qb
