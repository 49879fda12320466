/*
 * Adds up the line texts into the amount to pay, by one path for the Ghana tax system with a
 * service charge and another for the rest.
 */
#include "pos/SaleTotals.h"
#include "pos/TypedAmount.h"

#include "core/modGeneral/TaxArithmetic.h"

using namespace Qt::StringLiterals;

namespace qb {

Currency CalculatePaymentDue(const SaleLines& lines, const SaleTotalsInput& input)
{
    if (input.ghanaVat && input.applyServiceCharge) {
        Currency total;
        for (const SaleLine& line : lines.lines()) {
            if (line.serviceChargeItem == u"True"_s)
                total += TypedAmount(AddTax(TypedAmount(line.excl) + TypedAmount(line.serviceCharge),
                                            static_cast<std::int16_t>(line.taxCode.trimmed().toInt())));
            else
                total += TypedAmount(line.priceIncl);
        }
        // Here the discount also covers the service charge, already inside the total.
        return total - PercentOf(total, input.overallPerc);
    }
    Currency total;
    for (const SaleLine& line : lines.lines())
        total += TypedAmount(line.priceIncl);
    // The charge arrives with its discount taken off, so it is added afterwards: 100.00 and 10.00
    // less 10% give 90.00 + 9.00 = 99.00.
    Currency due = total - PercentOf(total, input.overallPerc);
    if (input.serviceChargePerc > Currency() && input.applyServiceCharge)
        due += lines.CalculateServiceChargeDue(input.overallPerc);
    return due;
}

} // namespace qb
