/*
 * Adds fees to a contract's cost lines in memory. Each function gets its charge first, either from
 * the point-of-sale settings through required or by rate code through chargeOf. It then takes the
 * matching line from lineOf, which creates one when the code has none yet, and builds on the
 * values already there. Amounts include tax: exclusive() takes the tax out, and the tax amount is
 * what remains between the two. Quantity and amount are therefore set before the exclusive amount,
 * and the tax amount comes last.
 */
#include "contracts/ContractFees.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "core/clsPOSParameter.h"
#include "core/clsRate.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "contracts/DateSelectionRules.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Stops a return fee whose charge is missing from the settings. The check runs before any line is
// looked up or created, so a failure leaves the cost lines as they were.
std::shared_ptr<clsRate> required(std::shared_ptr<clsRate> rate, const QString& what)
{
    if (!rate)
        throw Error(err::ObjectRequired, u"The "_s + what + u" charge is not set up."_s, u"ContractFees"_s);
    return rate;
}

// The result is never null, so callers use it without a test.
std::shared_ptr<clsRate> chargeOf(const QString& rateCode)
{
    auto rate = std::make_shared<clsRate>();
    rate->LoadFromId(rateCode);
    return rate;
}

// The result stays an unrounded double, which leaves each caller to decide whether to round it to
// cents.
double exclusive(Currency amount, std::int16_t taxCode)
{
    bool inclusive = true;
    return Variant(ConvertTaxInclusion(Variant(amount), taxCode, inclusive)).toDouble();
}

Currency cents(double value) { return RoundedToCents(value); }

// The cost line of the charge; a new one takes the type given, an existing one keeps its own.
AddCostPtr lineOf(collGroupAddCosts& costs, const std::shared_ptr<clsRate>& rate, std::int32_t newType)
{
    AddCostPtr cost = costs.FindAddCostWithCode(rate->Code());
    if (!cost) {
        cost = std::make_shared<clsAddCost>();
        cost->setRate(rate);
        cost->setAddCostType(newType);
        // The line joins the collection before it has a quantity or amount; callers fill it in
        // afterwards through the shared pointer.
        costs.Add(cost);
    }
    return cost;
}

// A priced line of the charge: the type is set on an existing line too.
AddCostPtr pricedLineOf(collGroupAddCosts& costs, const std::shared_ptr<clsRate>& rate)
{
    AddCostPtr cost = lineOf(costs, rate, ChargeLine);
    // lineOf leaves the type of an existing line alone, so a line first created as a bulk item
    // charge becomes a charge line here.
    cost->setAddCostType(ChargeLine);
    return cost;
}

void addFee(collGroupAddCosts& costs, const std::shared_ptr<clsRate>& rate, Currency qty, Currency amount)
{
    const AddCostPtr cost = lineOf(costs, rate, BulkItemChargeLine);
    cost->setQty(cost->Qty() + qty);
    cost->setAmount(cost->Amount() + amount);
    // Each fee is rounded on its own and then added. At 15% tax, two fees of 10.00 give 8.70 +
    // 8.70 = 17.40 exclusive and 2.60 tax, where rounding the total of 20.00 once would give
    // 17.39.
    cost->setExcl(cost->Excl() + cents(exclusive(amount, rate->TaxCode())));
    cost->setTaxAmount(cost->Amount() - cost->Excl());
}

AddCostPtr moveHygieneFee(collGroupAddCosts& costs, const clsReservation& line, const QString& rateCode, int services)
{
    const auto rate = chargeOf(rateCode);
    const AddCostPtr cost = pricedLineOf(costs, rate);
    cost->setQtyHGFee(cost->QtyHGFee() + Currency::fromInt(services));
    // Only the sign of services matters for the amount, which moves by one service price; the
    // quantity moves by the number itself. Callers pass 1 or -1, so the two stay in step.
    cost->setAmount(services > 0 ? cost->Amount() + line.PricePerService() : cost->Amount() - line.PricePerService());
    // Worked out from the whole new amount instead of being added to, so adding and removing
    // services does not pile up rounding differences.
    cost->setExclHGFee(cents(exclusive(cost->Amount(), rate->TaxCode())));
    cost->setTaxAmountHGFee(cents((cost->Amount() - cost->ExclHGFee()).toDouble()));
    return cost;
}

} // namespace

void AddLateReturnFee(collGroupAddCosts& costs)
{
    const auto rate = required(POSParameter()->LateReturnRate(), u"late return"_s);
    const AddCostPtr cost = lineOf(costs, rate, BulkItemChargeLine);
    cost->setQty(cost->Qty() + Currency::fromInt(1));
    cost->setAmount(cost->Amount() + rate->RateIncl());
    // Not rounded, unlike the other return fees.
    cost->setExcl(cost->Excl() + Currency::fromDouble(exclusive(rate->RateIncl(), rate->TaxCode())));
    cost->setTaxAmount(cost->Amount() - cost->Excl());
}

void AddReplacementFee(collGroupAddCosts& costs, const clsReservation& line)
{
    addFee(costs, required(POSParameter()->ReplacementRate(), u"replacement"_s),
           Currency::fromInt(line.ReplaceQTY()), line.ReplaceFee());
}

void AddRepairFee(collGroupAddCosts& costs, const clsReservation& line)
{
    addFee(costs, required(POSParameter()->RepairRate(), u"repair"_s), Currency::fromInt(1), line.RepairFee());
}

Currency AddContractCharge(collGroupAddCosts& costs, Currency quantity, const QString& rateCode)
{
    const auto rate = chargeOf(rateCode);
    // A quantity of 0 skips the line look-up as well, so no empty line is created; the rate is
    // still loaded because its price is returned either way.
    if (quantity != Currency()) {
        const AddCostPtr cost = pricedLineOf(costs, rate);
        cost->setQty(cost->Qty() + quantity);
        // No amount is set in this function: the exclusive amount and the tax follow from what
        // Amount() gives once the new quantity is stored.
        cost->setExcl(cents(exclusive(cost->Amount(), rate->TaxCode())));
        cost->setTaxAmount(cents((cost->Amount() - cost->Excl()).toDouble()));
    }
    return rate->RateIncl();
}

AddCostPtr AddHygieneServiceFee(collGroupAddCosts& costs, const clsReservation& line, const QString& rateCode)
{
    return moveHygieneFee(costs, line, rateCode, 1);
}

void RemoveHygieneServiceFee(collGroupAddCosts& costs, const clsReservation& line, const QString& rateCode)
{
    moveHygieneFee(costs, line, rateCode, -1);
}

AddCostPtr AddConsumableCost(collGroupAddCosts& costs, const QString& rateCode, Currency qty)
{
    const AddCostPtr cost = lineOf(costs, chargeOf(rateCode), ChargeLine);
    cost->setQty(cost->Qty() + qty);
    // The amount is derived once more from the exclusive amount: a charge without tax keeps that.
    cost->setExcl(cost->Excl());
    return cost;
}

AddCostPtr AddCostRemark(collGroupAddCosts& costs, const QString& text)
{
    // No look-up by code here, so two remarks with the same text give two lines.
    auto cost = std::make_shared<clsAddCost>();
    cost->setAddCostType(RemarkLine);
    cost->setQty({});
    cost->setRemarks(text);
    costs.Add(cost);
    return cost;
}

bool HasReturnFeeRates()
{
    const clsPOSParameter& p = *POSParameter();
    // The empty-code tests come first, so a description is looked up only when all three codes are
    // filled in. The repair charge is tested for its code alone.
    return !p.LateReturnRateCode().isEmpty() && !p.ReplacementRateCode().isEmpty() &&
           !p.RepairRateCode().isEmpty() && !GetRateDescription(p.LateReturnRateCode()).isEmpty() &&
           !GetRateDescription(p.ReplacementRateCode()).isEmpty();
}

} // namespace qb
