#pragma once
// The prices and contract charges of a next period's line: unit prices from the line's tariff or
// its item (day-limit column, matrix, contract and hygiene discounts), the item's recurring fixed
// costs and a quantity of one charge added to the contract's costs. Nothing is saved here.

#include "platform/types/Currency.h"

#include <QString>

namespace qb {

class clsGroupReservation;
class clsReservation;

void ApplyCategoryPrices(clsReservation& line);
void ApplyItemPrices(clsReservation& line, clsGroupReservation& contract, bool useLinkedItem);
void AddRecurringFixedCosts(clsGroupReservation& contract, const QString& itemCode);
// The charge's tax-inclusive rate; the quantity is added to the contract's cost line of it.
Currency AddChargeToContractCosts(clsGroupReservation& contract, Currency quantity, const QString& rateCode);

} // namespace qb
