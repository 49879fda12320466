#pragma once
// Pricing the contract line of a bulk issue from the database: by the item tariff of the line's
// category, or by the prices of the master item behind the line's link item. Each sets the line's
// unit prices and returns its total; a tariff or item not on file prices the line at 0.

#include "platform/types/Currency.h"

namespace qb {

class clsGroupReservation;
class clsReservation;

Currency BulkTariffLinePrice(clsReservation& line);
Currency ItemLinePrice(clsReservation& line, const clsGroupReservation& contract);

} // namespace qb
