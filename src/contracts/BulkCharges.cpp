/*
 * Turns quantities, day counts and prices into charges along two separate paths.
 * BulkMovementChargeOf charges a movement: a zero quantity leaves at once, a positive one goes to
 * chargeReturn and a negative one to chargeCorrection. For a contract line, BulkLineDuration gives
 * the days, which the caller hands to ItemLinePriceOf for the unit price and total. No state is
 * kept between calls, so results depend on the arguments alone.
 */
#include "contracts/BulkCharges.h"

#include "contracts/DateSelectionRules.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/ContractLineRepricing.h"

namespace qb {

namespace {

Currency cents(Currency v) { return v.roundedAwayFromZero(2); }
Currency days(std::int16_t n) { return Currency::fromInt(n); }

// The uncharged counters of a movement: none on the calendar-charged kinds.
void setCounters(BulkMovementCharge& t, const BulkBilling& billing, const BulkPeriodDays& p)
{
    if (billing.byCalendar())
        return;
    t.Holiday = p.holiday;
    t.Sunday = p.sunday;
    t.Saturday = p.saturday;
}

// Calendar kinds count both end days, so 9 days between give 10. Otherwise the uncharged days come
// off and the adjustments go on: 9 between, 2 Sundays, 1 rain day and an adjustment of 1 give 7.
// The counters, RainDay and adjustments must be in the movement before this is called.
Currency movementDays(const BulkBilling& billing, const BulkMovementCharge& t, std::int16_t daysBetween)
{
    if (billing.byCalendar())
        return days(daysBetween) + Currency::fromInt(1);
    return days(daysBetween) - t.Holiday - days(t.Sunday) - t.Saturday - t.RainDay + t.AdjustQTY + t.AdjustTimeQTY;
}

// Price per item of a fixed-term return that leaves quantity out: the rate spread over the
// line's charged days. A line charged no days has nothing to spread over and takes the
// dialog's rate whole.
Currency fixedTermPartPrice(const BulkLineRates& line, const BulkMovementInput& in, Currency hireDays)
{
    // A dialog rate equal to the line's own means it was left alone, and the line's price is
    // spread; a changed rate is spread instead. A price of 100 over 20 charged days with 5 hire
    // days gives 25.00.
    const Currency rate = in.returnFixed == line.FixedTermRate ? line.PricePerItem : in.returnFixed;
    if (line.DurationCharged == Currency())
        return in.returnFixed;
    return RoundedToCents(rate.toDouble() / line.DurationCharged.toDouble() * hireDays.toDouble());
}

// TransQty is negative because the goods come back, but the amount uses the positive quantity. On
// ordinary hire, 4 items over 10 days at 2.50 store -4 and charge 100.00.
void chargeReturn(BulkMovementCharge& t, const BulkBilling& billing, const BulkLineRates& line,
                  const BulkMovementInput& in)
{
    const Currency qty = in.returnQty;
    t.TransQty = -qty;
    setCounters(t, billing, in.period);
    // Must come before the days are counted, because movementDays subtracts RainDay on ordinary
    // hire. A monthly billed contract without supplier pricing keeps it at 0.
    if (in.useSupplierPricing)
        t.RainDay = in.period.offHireDays;
    else if (!billing.MonthlyBilled)
        t.RainDay = in.period.rainDays;
    t.HireDays = movementDays(billing, t, in.period.daysBetween);

    if (billing.fixedTerm()) {
        if (in.balanceAfter != Currency())
            t.ItemPrice = fixedTermPartPrice(line, in, t.HireDays);
        else
            t.ItemPrice = in.returnFixed == line.FixedTermRate ? line.PricePerItem : in.returnFixed;
    } else if (billing.MonthlyBilled && t.HireDays != days(in.daysInMovementMonth)) {
        // A part month is priced by the day, with the arrival month's length as divisor: 310 over
        // 31 days gives 10.00.
        t.ItemPrice = RoundedToCents(line.PricePerItem.toDouble() / line.daysInArrivalMonth);
    } else {
        t.ItemPrice = line.PricePerItem;
    }

    if (billing.MonthlyBilled) {
        // A whole month costs the fixed amount per item, a part month the daily price times the
        // days: 2 items at 10.00 over 12 days give 240.00.
        t.TotalAmount = t.HireDays == days(in.daysInMovementMonth) ? qty * line.MonthlyFixedAmount
                                                                    : qty * t.ItemPrice * t.HireDays;
    } else if (billing.MonthlyRecovery || billing.fixedTerm()) {
        // The days are left out because the fixed-term price already stands for the period; the
        // part price above has them worked in.
        t.TotalAmount = qty * t.ItemPrice;
    } else {
        t.TotalAmount = qty * t.HireDays * t.ItemPrice;
    }
    // Gas cylinders are charged at the month end only.
    if (in.gasCylinders)
        t.TotalAmount = in.isMonthEnd ? qty * t.ItemPrice : Currency();
}

// The typed quantity is below 0, so TransQty turns positive and the negated days carry the minus
// sign. On ordinary hire, -3 typed over 5 days at 2.00 gives 3 x -5 x 2.00 = -30.00.
void chargeCorrection(BulkMovementCharge& t, const BulkBilling& billing, const BulkLineRates& line,
                      const BulkMovementInput& in)
{
    t.TransQty = -in.returnQty;
    setCounters(t, billing, in.period);
    t.RainDay = in.useSupplierPricing ? in.period.offHireDays : in.period.rainDays;
    t.HireDays = -movementDays(billing, t, in.period.daysBetween);
    t.ItemPrice = line.PricePerItem;
    t.TotalAmount = billing.byCalendar() ? t.TransQty * t.ItemPrice : t.TransQty * t.HireDays * t.ItemPrice;
}

} // namespace

BulkBilling BillingOf(const clsGroupReservation& contract)
{
    return {contract.MonthlyBilled(), contract.MonthlyRecovery(), contract.FixedTerm(), contract.FixedTermUnit()};
}

BulkMovementCharge BulkMovementChargeOf(const BulkBilling& billing, const BulkLineRates& line,
                                        const BulkMovementInput& in)
{
    BulkMovementCharge t;
    // An issue leaves days, price and amount at zero, as the charge comes with the return. It is
    // marked processed at once, where a return or correction takes the mark from returnEntered.
    if (in.returnQty == Currency()) {
        t.TransQty = in.issuedQty;
        t.Processed = true;
        return t;
    }
    t.AdjustQTY = in.adjust;
    t.AdjustTimeQTY = in.adjustTime;
    t.SupplierPrice = line.SupplierPrice;
    t.SupplierTax = line.SupplierTax;
    if (in.returnQty > Currency())
        chargeReturn(t, billing, line, in);
    else
        chargeCorrection(t, billing, line, in);
    t.Processed = in.returnEntered;
    return t;
}

// The fixed term ignores both adjustments, while the two monthly kinds add them. On ordinary hire,
// 14 days between less 2 Sundays, 2 Saturdays and 1 rain day give 9.
Currency BulkLineDuration(const BulkBilling& billing, const BulkPeriodDays& period, Currency adjust, Currency adjustTime,
                          Currency lineRainDays)
{
    Currency charged;
    if (billing.MonthlyBilled || billing.MonthlyRecovery)
        charged = days(period.daysBetween) + Currency::fromInt(1) + adjust + adjustTime;
    else if (billing.fixedTerm())
        charged = days(period.daysBetween) + Currency::fromInt(1);
    else
        charged = days(period.daysBetween) - days(period.sunday) - period.saturday - period.holiday - lineRainDays +
                  adjust + adjustTime;
    return charged < Currency() ? Currency() : charged;
}

namespace {

Currency dayLimitPrice(const BulkItemPrices& p, const DayLimitRates& limits, Currency duration)
{
    // When rates are set item by item, an unflagged item takes Price1 before the contract's limit
    // is even looked at.
    if (limits.DayLimitRateItem && !p.DayLimitRateItem)
        return p.Price1;
    // Only a limit of 0 lets the duration decide below. A limit of 1, or one not listed here,
    // means Price1.
    switch (limits.contractDayLimit) {
    case 0: break;
    case 2: return p.Price2;
    case 3: return p.Price3;
    case 4: return p.PricePerQty;
    default: return p.Price1;
    }
    // Both ends of a band belong to it, and the first match wins where bands overlap. With bands 1
    // to 7 and 8 to 14, a duration of 7.5 fits neither and ends at Price1, unless the open fourth
    // band has begun.
    const auto within = [&](int from, int to) {
        return duration >= Currency::fromInt(from) && duration <= Currency::fromInt(to);
    };
    if (within(limits.rental1Start, limits.rental1End))
        return p.Price1;
    if (within(limits.rental2Start, limits.rental2End))
        return p.Price2;
    if (within(limits.rental3Start, limits.rental3End))
        return p.Price3;
    if (duration >= Currency::fromInt(limits.rental4Start))
        return p.PricePerQty;
    return p.Price1;
}

} // namespace

BulkLinePricing ItemLinePriceOf(const BulkBilling& billing, const BulkItemPrices& prices, const DayLimitRates& limits,
                                const BulkLineInput& in)
{
    BulkLinePricing out;
    const bool monthly = billing.MonthlyBilled || billing.MonthlyRecovery;
    const bool wholeMonth = in.durationCharged == days(in.daysInStartMonth);
    Currency unit;
    // The day limit takes precedence for the unit price, but the total below still follows the
    // billing kind.
    if (limits.DayLimitRate) {
        unit = dayLimitPrice(prices, limits, in.durationCharged);
    } else if (monthly) {
        // With Price3 at 300 in a 30-day month and a quantity of 2, 30 charged days give 600, and
        // 12 days give 10 x 12 x 2 = 240.
        unit = wholeMonth ? prices.Price3 : prices.Price3 / days(in.daysInStartMonth);
        out.MonthlyFixedAmount = prices.Price3;
    } else if (billing.fixedTerm()) {
        unit = billing.FixedTermUnit == 1 ? prices.Price2 : billing.FixedTermUnit == 2 ? prices.Price3 : Currency();
    } else {
        unit = prices.Price1;
    }

    Currency total;
    if (monthly) {
        total = wholeMonth ? unit * in.qty : unit * in.durationCharged * in.qty;
    } else if (billing.fixedTerm()) {
        if (billing.FixedTermUnit == 1 || billing.FixedTermUnit == 2)
            total = unit * in.qty;
        out.FixedTermRate = unit;
    } else {
        const bool matrix = in.matrixPercent > Currency();
        if (matrix) {
            // Taken before the discount changes the unit, so PricePerItemMX holds the undiscounted
            // price.
            out.PricePerItemMX = unit;
            out.DiscountPercMX = in.matrixPercent;
        }
        unit = DiscountedUnitPrice(unit, in.matrixPercent, matrix, in.taxCode, in.contractDiscount,
                                   in.contractDiscount > Currency());
        total = unit * in.durationCharged * in.qty;
    }
    // Rounding waits until here so that the total comes from the finer unit price. 100 over 30
    // days shows 3.33, yet 15 days total 50.00 and not 49.95.
    out.PricePerItem = cents(unit);
    out.PricePerService = prices.PricePerService;
    out.total = cents(total);
    return out;
}

} // namespace qb
