/*
 * Calculates booking-line prices, the commission on sub-hired lines, the sub-hire buying price
 * that follows from it, and month lengths. A line is priced from one of three sources, chosen by
 * its setting. Commission is first worked out as one amount and then split into a part without tax
 * and the tax. CalculateSubHire builds on that split for fixed commission, while the margin
 * calculation does its own inclusive split. Percentages and quotients are computed as doubles and
 * turned back into Currency at the end.
 */
#include "contracts/modCalculations.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/BookingWindowRules.h"
#include "contracts/clsSubhire.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"
#include "items/clsSeason.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A null price column counts as zero.
Currency money(const Variant& v) { return v.isNull() ? Currency() : v.toCurrency(); }

Currency tariffBuyingPrice(const QString& tariff, Currency duration, std::int16_t quantity, bool notPerQuantity)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT BuyingPrice1, BuyingPrice2 FROM Categories WHERE CategoryName = ?"_s,
                             {Variant(tariff)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return Currency();
    // Only BuyingPrice2 is multiplied by the quantity. With both prices at 50, 3 periods and a
    // quantity of 2, the results are 150 and 300.
    const Currency price = notPerQuantity ? money(rs->value(u"BuyingPrice1"_s)) * duration
                                          : money(rs->value(u"BuyingPrice2"_s)) * duration * std::int64_t{quantity};
    rs->close();
    return price;
}

// 0 no tax, 1 inclusive, 2 exclusive: always Pastel Partner's accounting settings.
std::int32_t taxOnCommission()
{
    // The interface is forced before Load so that the choice is in place when the settings are
    // read. The object is local, so each commission calculation reads them anew.
    clsPastelParameter parameters;
    parameters.setForceTPInterface(true);
    parameters.setTPInterfaceToForce(0);
    parameters.Load();
    return parameters.TaxOnCommission();
}

Currency roundedQuotient(double value) { return Currency::fromDouble(value); }

Currency deductedBeforeCommission(clsReservation& line)
{
    Currency total;
    // A cost without a rate, or whose rate lacks the flag, is not deducted.
    for (const AddCostPtr& cost : line.AddCosts())
        if (cost->Rate() && cost->Rate()->DeductBeforeComm())
            total += cost->Amount();
    return total;
}

CommissionParts inclusiveSplit(Currency commission, Currency percentage)
{
    // Tax is what remains after the untaxed part is taken out: 115 at 15 percent gives 115 / 115 *
    // 100 = 100 and a tax of 15. Because it is found by subtraction, the two parts add up to the
    // commission whatever the rounding.
    const Currency tax =
        commission - roundedQuotient(commission.toDouble() / (percentage.toDouble() + 100.0) * 100.0);
    return {commission - tax, tax};
}

} // namespace

Currency CalculateReservationPrice(const QString& itemCode, const QString& tariff, const DateTime& arrival,
                                   Currency durationCharged, std::int32_t& priceCalculation, std::int16_t taxCode,
                                   std::int16_t quantity, bool notPerQuantity)
{
    // Changed before the switch, so that this same call already takes the item branch.
    if (tariff.isEmpty() && priceCalculation == 1)
        priceCalculation = 2;
    switch (priceCalculation) {
    case 0: {
        clsSeason season;
        return season.SeasonIncl(itemCode, arrival, notPerQuantity ? std::int16_t{-1} : std::int16_t{0}, taxCode,
                                 Variant(std::int32_t{quantity}), durationCharged);
    }
    case 1:
        return tariffBuyingPrice(tariff, durationCharged, quantity, notPerQuantity);
    case 2: {
        clsItem item;
        item.LoadFromId(itemCode);
        // As with the tariff, the quantity counts only for the per-quantity price: 20 for 3
        // periods and 4 pieces gives 240.
        return notPerQuantity ? item.Price(0) * durationCharged
                              : item.PricePerQty() * durationCharged * std::int64_t{quantity};
    }
    default:
        return Currency();
    }
}

CommissionParts CalculateCommission(clsReservation& line, const clsSubhire& subhire)
{
    Currency commission;
    // Type 0: a price of 1000 less 4 periods at 200 leaves 200. Type 2: a price of 1000 with 100
    // of deductible costs at 10 percent gives 90. Any other type leaves the commission at zero.
    switch (line.CommissionType()) {
    case 0: commission = line.ItemPrice() - subhire.Price() * subhire.DurationCharged(); break;
    case 1: commission = line.FixedCommAmount(); break;
    case 2: {
        const Currency base = line.ItemPrice() - deductedBeforeCommission(line);
        commission = roundedQuotient(base.toDouble() * line.FixedCommPerc().toDouble() / 100.0);
        break;
    }
    default: break;
    }
    const Currency p = GlobalTaxPercentage();
    // A commission of 100 at 15 percent becomes 100 plus 15 when exclusive; when inclusive, the
    // tax is taken out of the 100 itself. Other settings give no tax.
    switch (taxOnCommission()) {
    case 2: return {commission, roundedQuotient(commission.toDouble() * p.toDouble() / 100.0)};
    case 1: return inclusiveSplit(commission, p);
    default: return {commission, Currency()};
    }
}

void CalculateSubHire(clsSubhire& subhire, clsReservation& line)
{
    subhire.setDurationCharged(line.DurationCharged());
    // For other commission types the buying price stays as it is, and a season-priced line is
    // reported instead.
    if (line.CommissionType() == 1 || line.CommissionType() == 2) {
        const CommissionParts parts = CalculateCommission(line, subhire);
        // A zero duration becomes 1, because the price below is divided by it; the sub-hire keeps
        // that 1.
        if (subhire.DurationCharged() == Currency())
            subhire.setDurationCharged(Currency::fromInt(1));
        // A price of 1000 with a commission of 100 and 15 tax over 5 periods gives (1000 - 115) /
        // 5 = 177.
        subhire.setPrice(roundedQuotient((line.ItemPrice() - parts.Excl - parts.Tax).toDouble() /
                                         subhire.DurationCharged().toDouble()));
    } else if (line.PriceCalculation() == 0) {
        ReportQuoteError007(u"modCalculations CalculateSubHire"_s);
    }
}

void CalculateMarginCommission(clsReservation& line, const clsSubhire& subhire, Currency& commissionExcl,
                               Currency& commissionTax)
{
    // A price of 1000 less 4 periods at 150 and 55 of costs leaves 345, which at 15 percent splits
    // into 300 and 45.
    const Currency commission =
        line.ItemPrice() - subhire.Price() * subhire.DurationCharged() - deductedBeforeCommission(line);
    const CommissionParts parts = inclusiveSplit(commission, GlobalTaxPercentage());
    commissionExcl = parts.Excl;
    commissionTax = parts.Tax;
}

std::int16_t DaysInMonth(const DateTime& date)
{
    const QDate day = date.date();
    // The year is passed along because February's length depends on it.
    return DaysInMonthOf(static_cast<std::int16_t>(day.month()), static_cast<std::int16_t>(day.year()));
}

Variant LastDayOfMonth(const DateTime& date)
{
    try {
        // The first of the next month less a day: month 13 carries into January.
        const QDate day = date.date();
        return Variant(MonthStartDate(static_cast<std::int16_t>(day.month() + 1), static_cast<std::int16_t>(day.year()))
                           .addDays(-1));
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbExclamation);
        return Variant();
    }
}

} // namespace qb
