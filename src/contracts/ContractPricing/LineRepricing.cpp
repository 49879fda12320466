/*
 * Recounts the charged days of contract lines by a rule chosen from the item type, then has them
 * priced. For a line with such a rule, dayRuleFor picks it, applyDayRule writes the day counts and
 * priceLine sets the price, in that order through recountAndPrice. RepriceContractLines runs this
 * over a contract inside one transaction and recounts linked sub-hires too, while
 * CalculateLineCharge handles one line. Line and contract objects are changed in place, and
 * storing the contract is left to the caller.
 */
#include "contracts/ContractPricing/LineRepricing.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractPricing/BulkMovementRecords.h"
#include "contracts/ContractPricing/LinePricing.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsSubhire.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The business kind "Gas Cylinder Hire": a line costs its quantity times its price.
constexpr std::int32_t GasCylinderHire = 7;

// How the charged days come out of d, the DaysBetween result, which leaves out one of the two end
// days. For 1 to 31 March d is 30: WholePeriod gives 31 and Recovery 30, both plus the line's
// adjustments, and FixedTerm gives 31 without them. Weekday takes off uncharged days, and None
// leaves the line untouched.
enum class DayRule { Weekday, WholePeriod, WholePeriodKeepingRainDays, FixedTerm, Recovery, None };

void applyDayRule(clsReservation& line, const clsGroupReservation& contract, DayRule rule, const DateTime& start,
                  const DateTime& end)
{
    if (rule == DayRule::None)
        return;
    const Currency d = Currency::fromInt(DaysBetween(start, end));
    const Currency adjust = line.AdjustQTY() + line.AdjustTimeQTY();
    Currency charged;
    if (rule == DayRule::Weekday) {
        const HireDayFlags lineFlags = line.ChargeFlags();
        const HireDayFlags contractFlags = contract.ChargeFlags();
        // The counts are stored first because the sum below reads them back from the line. Rain
        // days already on the line are kept and taken off.
        line.setHoliday(UnchargedHolidays(&lineFlags, &contractFlags, start, end));
        line.setSunday(UnchargedSundays(&lineFlags, &contractFlags, start, end, false));
        line.setSaturday(UnchargedSaturdays(&lineFlags, &contractFlags, start, end, false));
        // With d 7, one Sunday, one Saturday, no holiday, two rain days and an adjustment of 1,
        // this gives 7 - 1 - 1 - 0 - 2 + 1 = 4.
        charged = d - Currency::fromInt(line.Sunday()) - line.Saturday() - line.Holiday() - line.NumberOfRainDay() +
                  adjust;
    } else {
        // These rules take nothing off for weekends or holidays, so counts left by an earlier
        // Weekday pass must not stay on the line.
        line.setHoliday(Currency());
        line.setSunday(0);
        line.setSaturday(Currency());
        if (rule != DayRule::WholePeriodKeepingRainDays)
            line.setNumberOfRainDay(Currency());
        const Currency one = Currency::fromInt(1);
        charged = rule == DayRule::FixedTerm ? d + one : rule == DayRule::Recovery ? d + adjust : d + one + adjust;
    }
    // Deductions can outweigh the period: d 2 with an adjustment of -3 gives -1, stored as 0.
    line.setDurationCharged(charged < Currency() ? Currency() : charged);
}

// The day rule of a line's item type, for the whole contract's repricing or for one line.
DayRule dayRuleFor(const QString& type, const clsGroupReservation& contract, const ContractPricingOptions& o,
                   bool wholeContract)
{
    const bool monthlyFixedRate = Parameters()->MonthlyFixedRate();
    if (type == u"Serial"_s) {
        if (!wholeContract)
            return DayRule::Weekday;
        // Monthly billing is read from the contract and tested before the fixed term of the
        // options, so it wins when both hold.
        return contract.MonthlyBilled() ? DayRule::WholePeriod : IsFixedTerm(o) ? DayRule::FixedTerm : DayRule::Weekday;
    }
    if (type == u"Non-Serial"_s) {
        if (!wholeContract)
            return DayRule::Weekday;
        return contract.MonthlyBilled() ? DayRule::WholePeriodKeepingRainDays
               : IsFixedTerm(o)         ? DayRule::FixedTerm
                                        : DayRule::Weekday;
    }
    if (type == u"Hygiene"_s || type == u"Plant"_s)
        return DayRule::Weekday;
    if (type == u"Container"_s) {
        if (!monthlyFixedRate)
            return DayRule::Weekday;
        // One line on its own is charged without the added day.
        return wholeContract ? DayRule::WholePeriod : DayRule::Recovery;
    }
    if (type == u"Recovery"_s)
        return DayRule::Recovery;
    // An item type not named above gets neither a recount nor a price, though the callers still
    // move the line's dates.
    return DayRule::None;
}

bool isPricedStatus(const QString& status) { return status == u"P"_s || status == u"D"_s || status == u"L"_s; }

void priceLine(clsReservation& line, clsGroupReservation& contract, const ContractPricingOptions& o, bool nonSerial,
               QString& caption)
{
    // A line in another status keeps its price, although its days have already been recounted.
    if (!isPricedStatus(line.Status()))
        return;
    // This changes the contract itself, so lines priced after this one skip the tariff too.
    if (o.monthlyContainer == 1 || o.monthlyBilled == 1 || o.monthlyRecovery == 1 || IsFixedTerm(o))
        contract.setUseItemTariff(false);
    if (contract.UseItemTariff()) {
        line.setItemPrice(GetCategoryLinePrice(line));
        return;
    }
    const LineCharge c = nonSerial ? PriceNonSerialLine(line, o) : PriceContractLine(line, true, o);
    line.setItemPrice(c.charge);
    if (!c.rateCaption.isEmpty())
        caption = c.rateCaption;
}

// Days, price and, for a bulk line, the recovery pass and its movement date.
void recountAndPrice(clsReservation& line, clsGroupReservation& contract, const DateTime& start, const DateTime& end,
                     const ContractPricingOptions& o, bool wholeContract, QString& caption)
{
    const QString type = line.Item()->ItemType();
    const DayRule rule = dayRuleFor(type, contract, o, wholeContract);
    if (rule == DayRule::None)
        return;
    const bool nonSerial = type == u"Non-Serial"_s;
    applyDayRule(line, contract, rule, start, end);
    priceLine(line, contract, o, nonSerial, caption);
    if (!nonSerial)
        return;
    // The second pass replaces the days and price of the first and clears the weekend, holiday and
    // rain-day counts.
    if (o.monthlyRecovery == 1) {
        applyDayRule(line, contract, DayRule::Recovery, start, end);
        priceLine(line, contract, o, true, caption);
    }
    SyncBulkMovementDates(line, o.startDate);
}

// A change-over line is repriced only when it runs from the first day of a month to a month end.
bool changeoverRepriced(const clsReservation& line)
{
    // The month end tested is that of the departure's own month: 1 March to 31 March and 1 March
    // to 30 April both qualify, 1 March to 30 March does not.
    const QDate departure = line.DepartureDate().date();
    return line.ArrivalDate().date().day() == 1 &&
           line.DepartureDate() == MonthEndDate(static_cast<std::int16_t>(departure.month()), departure.year());
}

bool isPublicHoliday(const QDate& day)
{
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM PublicHolidays WHERE HolidayDate = #"_s +
                                             DateToText(DateTime::fromDate(day), false) + u"#"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

} // namespace

Currency RepricedSubhireChargeDays(const clsSubhire& subhire, const DateTime& start, const DateTime& end)
{
    const std::int16_t d = DaysBetween(start, end);
    if (subhire.BuyPerHour())
        return Currency::fromInt(d);
    const bool severalDays = start != end;
    Currency holidays;
    Currency saturdays;
    Currency sundays;
    const QDate first = start.date();
    // Both end days are visited, d + 1 in all, while the charge starts from d. Friday to Monday
    // with no holiday and neither weekend day charged: d is 3, less one Saturday and one Sunday,
    // leaves 1.
    for (int i = 0; i <= d; ++i) {
        const QDate day = first.addDays(i);
        // Tested before the weekday, so that a holiday falling on a weekend is counted once, under
        // the holiday flag alone.
        if (isPublicHoliday(day)) {
            if (!subhire.ChargeHoliday())
                holidays = holidays + Currency::fromInt(1);
        } else if (day.dayOfWeek() == Qt::Sunday) {
            if (!subhire.ChargeSunday() && severalDays)
                sundays = sundays + Currency::fromInt(1);
        } else if (day.dayOfWeek() == Qt::Saturday && severalDays) {
            if (!subhire.ChargeSaturday())
                saturdays = saturdays + Currency::fromInt(1);
            else if (!subhire.ChargeSaturdayHalf())
                saturdays = saturdays + Currency::fromDouble(0.5);
        }
    }
    const Currency charged = Currency::fromInt(d) - holidays - saturdays - sundays;
    return charged < Currency() ? Currency() : charged;
}

QString RepriceContractLines(clsGroupReservation& contract, const DateTime& start, const DateTime& end, bool ownDates,
                             ContractPricingOptions& options, const std::function<void()>& store)
{
    QString caption;
    const bool gasCylinders = Parameters()->ThisDatabaseManages() == GasCylinderHire;
    db::TransactionGuard guard(CompanyConnection());
    for (const auto& linePtr : contract.Reservations()) {
        clsReservation& line = *linePtr;
        const QString& status = line.Status();
        if (options.repriceForChargingOption && (status == u"R"_s || status == u"A"_s))
            continue;
        // A line skipped here keeps its dates, days and price, and its sub-hire is not touched
        // either.
        if (line.Changeover() && !changeoverRepriced(line))
            continue;
        const DateTime from = ownDates ? line.ArrivalDate() : start;
        const DateTime to = ownDates ? line.DepartureDate() : end;
        if (line.SubhireNum() != 0) {
            clsSubhire subhire;
            subhire.LoadFromId(line.SubhireNum());
            subhire.setDateStart(DateTime::fromDate(from.date()));
            subhire.setDateEnd(DateTime::fromDate(to.date()));
            subhire.setDurationCharged(RepricedSubhireChargeDays(subhire, from, to));
            subhire.Save(0);
        }
        if (line.ItemCode().startsWith(u"ZGR"_s)) {
            // Both end days count here: 1 to 10 March is 9 + 1 = 10 days, at no price.
            line.setDurationCharged(Currency::fromInt(DaysBetween(from, to) + 1));
            line.setItemPrice(Currency());
        } else {
            recountAndPrice(line, contract, from, to, options, true, caption);
        }
        line.setIncrementDate(to);
        line.setArrivalDate(from);
        line.setDepartureDate(to);
        // Comes last so that it replaces any price set above, even the zero of a ZGR line: 4 at
        // 12.50 costs 50.00 whatever the days.
        if (gasCylinders)
            line.setItemPrice(line.QtyMain() * line.PricePerItem());
    }
    contract.setIncrementDate(end);
    if (store)
        store();
    guard.commit();
    // Cleared after the commit, so that a run that failed can be repeated with the same lines
    // skipped.
    options.repriceForChargingOption = false;
    return caption;
}

// Unlike the whole-contract run, this skips no line for its status or change-over, leaves the
// sub-hire alone and applies no gas cylinder price.
QString CalculateLineCharge(clsReservation& line, clsGroupReservation& contract, const DateTime& start,
                            const DateTime& end, const ContractPricingOptions& options)
{
    QString caption;
    if (line.ItemCode().startsWith(u"ZGR"_s)) {
        line.setDurationCharged(Currency::fromInt(DaysBetween(start, end) + 1));
        line.setItemPrice(Currency());
    } else {
        recountAndPrice(line, contract, start, end, options, false, caption);
    }
    line.setIncrementDate(end);
    line.setArrivalDate(start);
    line.setDepartureDate(end);
    contract.setIncrementDate(end);
    return caption;
}

} // namespace qb
