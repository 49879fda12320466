#pragma once
// What a month-end run reads once for all its contracts instead of once per use: the company's
// public holidays and the items with their details and fixed charges. Each run holds one from
// start to end, and each contract's transaction one of its own (scopes nest), so a contract run
// alone reads them once too. What another workstation saves meanwhile counts after the run.

#include "core/modGeneral/RentalDays.h"
#include "items/ItemReadScope.h"

namespace qb {

struct MonthEndRunScope {
    PublicHolidayScope holidays;
    ItemReadScope items;
};

} // namespace qb
