/*
 * Works out the hire days, the part-day charge and the final rent that the date dialog shows,
 * without touching a widget. A return is first turned into a time charge from its two clock times,
 * then the uncharged days are taken off the calendar days and the charge is added. The final rent
 * takes another path, chosen by the kind of line, and has no part-day charge. Cut-offs, grace
 * period and pricing modes come from the shared company parameters, which must be loaded before
 * the functions that use them are called.
 */
#include "contracts/DateSelectionRules.h"

#include "core/clsParameters.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Stops with error 91 when no parameters are loaded, instead of following a null pointer.
const clsParameters& settings()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    if (!p)
        throw Error(91, u"Object variable or With block variable not set"_s);
    return *p;
}

// Both parts have two digits, so comparing the texts compares the times: "09:30" sorts before
// "10:15". Seconds are left out.
QString minuteText(const DateTime& time) { return time.time().toString(u"HH:mm"_s); }

// The hours.minutes text of ElapsedTimeText read as a number: 2 h 5 min is 2.05.
Currency elapsed(const DateTime& from, const DateTime& to)
{
    // The dates play no part, and text that is not a number counts as zero. The limits compared
    // with the result are on the same scale, where 2 h 30 min is 2.3 and not 2.5.
    const QString text = ElapsedTimeText(from.time().toString(u"HH:mm:ss"_s), to.time().toString(u"HH:mm:ss"_s));
    return Currency::parse(text).value_or(Currency());
}

Currency graceHours() { return Currency::fromInt(settings().GracePeriod()); }

std::int32_t daysInMonthOf(const DateTime& date)
{
    return DaysInMonthOf(static_cast<std::int16_t>(date.date().month()), static_cast<std::int16_t>(date.date().year()));
}

Currency fromInt(std::int64_t n) { return Currency::fromInt(n); }

} // namespace

bool DateLineKind::BilledByMonth(bool monthlyFixedRate) const
{
    return (monthlyContainer && monthlyFixedRate) || (monthlyBilled && monthlyBilledItem) || monthlyRecovery;
}

Currency ReturnTimeCharge(const ReturnPeriod& period) { return ReturnTimeCharge(period, graceHours()); }

Currency ReturnTimeCharge(const ReturnPeriod& period, Currency grace)
{
    const clsParameters& p = settings();
    const Currency a = elapsed(period.timeOut, period.timeIn);
    const Currency b = elapsed(period.timeIn, period.timeOut);
    const bool later = minuteText(period.timeIn) > minuteText(period.timeOut);
    // Equal clock times cost nothing, whatever the dates are.
    if (b == Currency())
        return {};
    // The same-day rule is tested before the half-day rule, which would otherwise take short rents
    // that fall under its cut-off. In each rule the time must exceed the grace period; a return
    // exactly at its end is free.
    if (period.dateOut.date() == period.dateIn.date() && later && a <= p.ShortRentCutOff())
        return p.ShortRentValue() != Currency() && a > grace ? p.ShortRentValue() : Currency();
    // With a cut-off of 4, a half day of 0.5 and a grace of 1, out at 08:00 and in at 11:00 the
    // next day gives 3 and charges 0.5; in at 14:00 gives 6 and charges 1. A half day set to zero
    // charges nothing here and does not fall through to the whole day.
    if (later && a <= p.ReturnCutOff())
        return p.HalfDay() != Currency() && a > grace ? p.HalfDay() : Currency();
    if (later)
        return a > grace ? fromInt(1) : Currency();
    return {};
}

HireDayCount CountUnchargedDays(const HireDayFlags* line, const HireDayFlags* contract, std::int32_t bookingNumber,
                                const DateTime& dateOut, const DateTime& dateIn)
{
    HireDayCount c;
    c.saturdays = UnchargedSaturdays(line, contract, dateOut, dateIn, false);
    c.sundays = UnchargedSundays(line, contract, dateOut, dateIn, false);
    c.holidays = UnchargedHolidays(line, contract, dateOut, dateIn);
    c.offHireDays = settings().UseSupplierPricing() ? OffHireDaysInPeriod(bookingNumber, dateOut, dateIn)
                                                    : RainDaysInPeriod(bookingNumber, dateOut, dateIn);
    c.days = DaysBetween(dateOut, dateIn);
    // For example, 10 days less 1 Sunday, 2 Saturdays, no holiday and 1 off-hire day leave 6. The
    // time adjustment stays zero, as it belongs to the full count.
    c.total = fromInt(c.days) - fromInt(c.sundays) - c.saturdays - c.holidays - c.offHireDays;
    return c;
}

HireDayCount CountHireDays(const HireDayFlags* line, const HireDayFlags* contract, std::int32_t bookingNumber,
                           const ReturnPeriod& period)
{
    const Currency charge = ReturnTimeCharge(period);
    HireDayCount c = CountUnchargedDays(line, contract, bookingNumber, period.dateOut, period.dateIn);
    c.total += charge;
    // Over several days the charge simply adds on: 6 days and a half-day charge make 6.5. On one
    // day, a return at another time without a charge sets the total to zero outright, whatever was
    // subtracted for uncharged days.
    if (period.dateOut.date() == period.dateIn.date()) {
        if (elapsed(period.timeIn, period.timeOut) == Currency()) {
            c.timeAdjustment = {};
        } else if (charge <= Currency()) {
            c.total = {};
            c.timeAdjustment = {};
        } else {
            c.timeAdjustment = charge;
        }
    } else {
        c.timeAdjustment = charge;
    }
    return c;
}

TimeOutLabel ReturnTimeLabel(const ReturnPeriod& period)
{
    // VB colour numbers keep red in the lowest byte, so 0x0000FF is red and 0x00FFFF is yellow.
    constexpr std::int32_t green = 0x00FF00;
    constexpr std::int32_t yellow = 0x00FFFF;
    constexpr std::int32_t red = 0x0000FF;
    const int seconds = std::abs(period.timeIn.time().secsTo(period.timeOut.time()));
    const QString distance = QTime(0, 0).addSecs(seconds).toString(u"HH:mm"_s);
    const QString out = minuteText(period.timeOut);
    const QString in = minuteText(period.timeIn);
    if (out > in)
        return {u"Time Out - "_s + distance, green};
    if (out == in)
        return {u"Time Out + "_s + distance, yellow};
    // The limit is included, which agrees with the charge rule, where the time must be greater
    // than the grace period.
    if (elapsed(period.timeOut, period.timeIn) <= graceHours())
        return {u"Grace Period Active"_s, red};
    return {u"Time Out + "_s + distance, red};
}

Currency NormaliseHireDayAdjustment(Currency value)
{
    // The work is done on the magnitude in whole scaled units, so the remainder is never negative
    // and no binary rounding creeps in. 2.25 stays, 2.125 becomes 2 and -2.125 becomes -2.
    const std::int64_t scaled = value.scaled();
    const std::int64_t magnitude = scaled < 0 ? -scaled : scaled;
    const std::int64_t whole = magnitude / Currency::Scale;
    std::int64_t fraction = magnitude % Currency::Scale;
    // The decimals as written: one or two digits stay, three or four are dropped.
    if (fraction % 100 != 0)
        fraction = 0;
    const std::int64_t kept = whole * Currency::Scale + fraction;
    return Currency::fromScaled(whole != 0 && scaled < 0 ? -kept : kept);
}

std::optional<FinalRent> FinalRentOnDate(const FinalRentLine& line, const HireDayFlags* flags,
                                         const HireDayFlags* contract, const DateTime& onDate)
{
    const DateLineKind& k = line.kind;
    const bool monthlyFixedRate = settings().MonthlyFixedRate();
    const auto byMonth = [&]() -> FinalRent {
        const std::int32_t days = DaysBetween(line.arrivalDate, onDate) + 1;
        // A return on the last day of a month costs the full monthly amount, even when the hire
        // began in the middle of it.
        if (onDate.date().day() == daysInMonthOf(onDate))
            return {line.monthlyFixedAmount, days};
        // The divisor is the length of the month of arrival, and both end days count. An amount of
        // 3100 from 10 to 19 January is 3100 / 31 * 10 = 1000.
        const double rent = line.monthlyFixedAmount.toDouble() / daysInMonthOf(line.arrivalDate) * days;
        return {RoundedToCents(rent), days};
    };
    if (k.monthlyContainer && monthlyFixedRate)
        return byMonth();
    // Reached when the fixed monthly rate is off; the line is then priced by the day. No day is
    // added for the return date here: 10 days less 3 uncharged, at 20 for a quantity of 2, give
    // 280. No hire days are returned.
    if (k.monthlyContainer) {
        const Currency charged = fromInt(DaysBetween(line.arrivalDate, onDate)) -
                                 UnchargedHolidays(flags, contract, line.arrivalDate, onDate) -
                                 fromInt(UnchargedSundays(flags, contract, line.arrivalDate, onDate, false)) -
                                 UnchargedSaturdays(flags, contract, line.arrivalDate, onDate, false) -
                                 line.numberOfRainDay;
        return FinalRent{line.pricePerItem * charged * line.qtyMain, std::nullopt};
    }
    if ((k.monthlyBilled && k.monthlyBilledItem) || k.monthlyRecovery)
        return byMonth();
    if (k.IsFixedTerm()) {
        const std::int32_t days = DaysBetween(line.arrivalDate, onDate) + 1;
        // On the agreed last day the rate is taken as it stands, without the division and rounding
        // below.
        if (onDate.date() == line.departureDate.date())
            return FinalRent{line.fixedTermRate, days};
        // The term counts both end days, as the hired days do. A rate of 280 over 28 days returned
        // on day 14 gives 140; a later return gives more than the rate.
        const double term = DaysBetween(line.arrivalDate, line.departureDate) + 1.0;
        return FinalRent{RoundedToCents(line.fixedTermRate.toDouble() / term * days), days};
    }
    return std::nullopt;
}

RentPairTexts RentPairFrom(const QString& typed, std::int16_t taxCode, bool typedIsInclusive)
{
    // The conversion gets a copy of the flag, so typedIsInclusive still tells below which box was
    // typed.
    bool inclusive = typedIsInclusive;
    const Currency converted = Variant(ConvertTaxInclusion(Variant(typed), taxCode, inclusive)).toCurrency();
    const QString partner = vbFormat(Variant(converted), u"0.00"_s);
    const Currency typedAmount = Variant(typed).toCurrency();
    // The tax is taken from the rounded partner text so that the three figures agree. For a typed
    // inclusive 100 that converts to 86.9565, the partner reads 86.96 and the tax 13.04.
    const Currency partnerAmount = Variant(partner).toCurrency();
    const Currency tax = typedIsInclusive ? typedAmount - partnerAmount : partnerAmount - typedAmount;
    return {partner, vbFormat(Variant(tax), u"0.00"_s)};
}

Currency RoundedToCents(double value)
{
    return Variant(vbFormat(Variant(value), u"0.00"_s)).toCurrency();
}

} // namespace qb
