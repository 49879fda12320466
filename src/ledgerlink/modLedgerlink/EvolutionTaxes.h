#pragma once
// The Evolution tax rate that carries no tax.

#include "ledgerlink/evolution/sdk/EvoObjects.h"

namespace qb::ledgerlink::lib {

// The rate of the lowest id whose rate is 0; nothing when there is none or the query fails.
evo::TaxRatePtr GetZeroTaxRate();

} // namespace qb::ledgerlink::lib
