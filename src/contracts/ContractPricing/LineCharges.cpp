/*
 * Sets the charged days and the price of a contract line at three moments: after rain or off-hire
 * days, when it goes on rent, and when it is returned. Charged days are worked out first and
 * stored on the line as DurationCharged, and the price is then derived from that field. For a
 * returned line these are two separate calls, so ReturnedLineChargedDays has to run before
 * ReturnedLinePrice. Ordinary lines share one day count with its deductions, while monthly and
 * fixed-term lines skip those deductions.
 */
#include "contracts/ContractPricing/LineCharges.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractPricing/LineRepricing.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/RentalDays.h"
#include "items/clsItem.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t GasCylinderHire = 7;

// Rounds to cents by formatting to two decimals and reading the text back.
Currency cents(const Variant& v) { return Variant(vbFormat(v, u"0.00"_s)).toCurrency(); }

Currency notNegative(Currency v) { return v < Currency() ? Currency() : v; }

std::int16_t daysInMonthOf(const DateTime& date)
{
    const QDate d = date.date();
    return DaysInMonthOf(static_cast<std::int16_t>(d.month()), static_cast<std::int16_t>(d.year()));
}

// Holidays, weekend days and rain or off-hire days of the line's period; the charged days left.
Currency countByDayRules(clsReservation& line, const clsGroupReservation& contract)
{
    const HireDayFlags lineFlags = line.ChargeFlags();
    const HireDayFlags contractFlags = contract.ChargeFlags();
    const DateTime& from = line.ArrivalDate();
    const DateTime& to = line.DepartureDate();
    // Each counter is stored on the line before the sum below reads it back, so the line also
    // shows what was deducted. The line's and the contract's flags are both handed to the three
    // day counts.
    line.setHoliday(UnchargedHolidays(&lineFlags, &contractFlags, from, to));
    line.setSunday(UnchargedSundays(&lineFlags, &contractFlags, from, to, false));
    line.setSaturday(UnchargedSaturdays(&lineFlags, &contractFlags, from, to, false));
    line.setNumberOfRainDay(Parameters()->UseSupplierPricing()
                                ? OffHireDaysInPeriod(line.BookingNumber(), from, to)
                                : RainDaysInPeriod(line.BookingNumber(), from, to));
    // Ten days between the dates, less two Sundays and one rain day, leave seven; the two
    // adjustments are added and may be negative. The result can fall below zero, so callers pass
    // it through notNegative.
    return Currency::fromInt(DaysBetween(from, to)) - line.Holiday() - Currency::fromInt(line.Sunday()) -
           line.Saturday() - line.NumberOfRainDay() + line.AdjustQTY() + line.AdjustTimeQTY();
}

// For billing that ignores the day rules: counters left from an earlier count would otherwise
// still show deductions that were not made.
void clearCounters(clsReservation& line)
{
    line.setHoliday(Currency());
    line.setSunday(0);
    line.setSaturday(Currency());
    line.setNumberOfRainDay(Currency());
}

} // namespace

QString RecomputeLineCharge(clsReservation& line, clsGroupReservation& contract, RecomputeForm form,
                            const ContractPricingOptions& options)
{
    if (form == RecomputeForm::RainDay) {
        line.setRainDay(false);
        line.setRainDayDate(DateTime());
    }
    line.setDurationCharged(notNegative(countByDayRules(line, contract)));
    // The day count has just been stored, so the price follows the new duration. Rounding comes
    // once, after the multiplication.
    line.setItemPrice(cents(Variant(line.PricePerItem() * line.DurationCharged() * line.QtyMain())));
    // The status tested is the one shown in the options, not the line's own.
    if (form == RecomputeForm::RainDay && POSParameter()->DayLimitRate() &&
        (options.shownStatus == u"P"_s || options.shownStatus == u"D"_s))
        return CalculateLineCharge(line, contract, options.startDate, options.endDate, options);
    return {};
}

bool ApplyOnRentBillingPrice(clsReservation& line, const ContractPricingOptions& options, Currency containerFixedRate,
                             Currency fixedTermRate)
{
    // The four cases exclude one another in this order: container, monthly billed, recovery, fixed
    // term. When several options are set, the first one wins.
    const bool container = options.monthlyContainer == 1 && Parameters()->MonthlyFixedRate();
    const bool billed = !container && options.monthlyBilled == 1;
    const bool recovery = !container && !billed && options.monthlyRecovery == 1;
    const bool fixed = !container && !billed && !recovery && IsFixedTerm(options);
    if (!container && !billed && !recovery && !fixed)
        return false;
    // Both the first and the last day count: 1 to 31 January is 30 days apart and charged as 31,
    // which is what makes it a whole month below.
    line.setDurationCharged(Currency::fromInt(DaysBetween(line.ArrivalDate(), line.DepartureDate()) + 1));
    const Currency days = line.DurationCharged();
    if (fixed) {
        line.setItemPrice(cents(Variant(fixedTermRate * line.QtyMain())));
        line.setPricePerItem(fixedTermRate);
        line.setFixedTermRate(fixedTermRate);
        return true;
    }
    const std::int16_t m = daysInMonthOf(line.ArrivalDate());
    // The day rate stays unrounded until the price is formed. At 3000 a month, ten days in April
    // cost 10 x 100 = 1000, while the full 30 days take the monthly rate itself, free of rounding
    // differences.
    const double daily = containerFixedRate.toDouble() / m;
    const bool wholeMonth = days == Currency::fromInt(m);
    // Only monthly billing multiplies by the quantity; the container and recovery cases charge the
    // rate once for the line.
    if (billed) {
        line.setItemPrice(wholeMonth ? cents(Variant(containerFixedRate * line.QtyMain()))
                                     : cents(Variant((line.QtyMain() * days).toDouble() * daily)));
    } else {
        line.setItemPrice(wholeMonth ? containerFixedRate : cents(Variant(days.toDouble() * daily)));
    }
    line.setPricePerItem(wholeMonth ? containerFixedRate : cents(Variant(daily)));
    line.setMonthlyFixedAmount(containerFixedRate);
    return true;
}

void ReturnedLineChargedDays(clsReservation& line, const clsGroupReservation& contract)
{
    const QString type = line.Item()->ItemType();
    const Currency d = Currency::fromInt(DaysBetween(line.ArrivalDate(), line.DepartureDate()));
    const Currency one = Currency::fromInt(1);
    const Currency adjust = line.AdjustQTY() + line.AdjustTimeQTY();
    Currency charged;
    const bool monthlyContainer = type == u"Container"_s && Parameters()->MonthlyFixedRate();
    if (monthlyContainer || (type != u"Recovery"_s && contract.MonthlyBilled())) {
        clearCounters(line);
        charged = d + one + adjust;
    } else if (type == u"Recovery"_s) {
        clearCounters(line);
        charged = d + adjust;
    } else if (contract.FixedTerm() && contract.FixedTermUnit() != 0) {
        clearCounters(line);
        // A fixed term counts both end days and leaves the adjustments out.
        charged = d + one;
    } else {
        charged = countByDayRules(line, contract);
    }
    // Uncharged and rain days or negative adjustments beyond the period charge nothing, never a credit.
    line.setDurationCharged(notNegative(charged));
}

QString ReturnedLinePrice(clsReservation& line, const clsGroupReservation& contract, Currency fixedTermRate,
                          Currency totalHours)
{
    QString caption;
    const QString type = line.Item()->ItemType();
    // A serial item is judged by the line's own monthly flag here, whereas the day count above
    // asks the contract.
    const bool monthly = (type == u"Container"_s && Parameters()->MonthlyFixedRate()) ||
                         (type == u"Serial"_s && line.MonthlyBilled()) || type == u"Recovery"_s;
    if (monthly) {
        const std::int16_t m = daysInMonthOf(line.ArrivalDate());
        const double dayPrice = line.MonthlyFixedAmount().toDouble() / m;
        // A changeover is priced by the day even when the charged days fill the month.
        if (line.Changeover()) {
            line.setItemPrice(cents(Variant(line.DurationCharged().toDouble() * dayPrice)));
            line.setPricePerItem(cents(Variant(dayPrice)));
            caption = u"Rate PD"_s;
        } else {
            // The price is the total handed in by the caller; only the unit price and caption
            // depend on whether the charged days equal the month's length.
            line.setItemPrice(totalHours);
            if (line.DurationCharged() != Currency::fromInt(m)) {
                line.setPricePerItem(cents(Variant(dayPrice)));
                caption = u"Rate PD"_s;
            } else {
                line.setPricePerItem(line.MonthlyFixedAmount());
                caption = u"Rate PM"_s;
            }
        }
    } else if (contract.FixedTerm() && contract.FixedTermUnit() != 0) {
        line.setItemPrice(fixedTermRate * line.QtyMain());
        line.setPricePerItem(fixedTermRate);
        line.setFixedTermRate(fixedTermRate);
        // A term unit other than 1 or 2 is still priced, but leaves the caption empty.
        if (contract.FixedTermUnit() == 1)
            caption = u"RatePW"_s;
        else if (contract.FixedTermUnit() == 2)
            caption = u"Rate PM"_s;
    } else {
        line.setItemPrice(cents(Variant(line.PricePerItem() * line.DurationCharged() * line.QtyMain())));
    }
    // This runs last because it replaces the price set by whichever branch ran above. A line
    // returned on 31 March is charged unit price times quantity, and one returned on 30 March
    // nothing; the unit price and caption stay as set.
    if (Parameters()->ThisDatabaseManages() == GasCylinderHire) {
        const QDate out = line.DepartureDate().date();
        const bool monthEnd = out == MonthEndDate(static_cast<std::int16_t>(out.month()), out.year()).date();
        line.setItemPrice(monthEnd ? line.PricePerItem() * line.QtyMain() : Currency());
    }
    return caption;
}

} // namespace qb
