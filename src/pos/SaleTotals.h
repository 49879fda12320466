#pragma once
// The payment due of a shop sale: the lines' total less the overall discount, with the service
// charge added while it is applied, or under the Ghana tax system the service charge worked
// into each line before its tax.

#include "pos/SaleLines.h"

#include "platform/types/Currency.h"

namespace qb {

struct SaleTotalsInput {
    Currency overallPerc;
    Currency serviceChargePerc;      // the company's
    bool applyServiceCharge = false; // the sale's box is ticked
    bool ghanaVat = false;
};

// Not rounded to cents; the tax table must hold the tax codes of the service-charge lines
// under the Ghana calculation.
Currency CalculatePaymentDue(const SaleLines& lines, const SaleTotalsInput& input);

} // namespace qb
