/*
 * Decides whether a Sunday, Saturday or public-holiday charging option may change, by searching
 * the contract's lines for an off-hire or rain day on a day that is charged now.
 * CanChangeContractDayCharging copies the company parameters, the contract's flags and its lines
 * into plain structs, reads the holidays of the whole span in one query and hands over two
 * look-ups. CanChangeDayCharging then walks each line day by day and refuses at the first hit, so
 * it can run without a database. The message text is made separately, and the caller has to show
 * it.
 */
#include "contracts/ChargingOptionRules.h"

#include "contracts/clsGroupReservation.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

#include <set>

using namespace Qt::StringLiterals;

namespace qb {

QString DayChargingRefusalMessage(DayKind kind)
{
    const QString day = kind == DayKind::PublicHoliday ? u"Public Holiday"_s
                        : kind == DayKind::Sunday      ? u"Sunday"_s
                                                       : u"Saturday"_s;
    return u"Setting Can Not be Changed. "_s + day +
           u" Set as Off-Hire/Rain Day. Off-Hire/Rain Day Must be Removed Before Changing the Setting."_s;
}

namespace {

bool sundayCharged(const DayChargingRules& r, const DayChargingLine& l)
{
    // The settings are tried in order and the first one that is on decides. With item level on and
    // the line's flag off, Sunday is not charged even if the contract's flag is on.
    if (r.IncrementSunday)
        return true;
    if (r.SundayItemLevel)
        return l.ChargeSunday;
    if (r.SundayContractLevel)
        return r.ContractChargeSunday;
    return false;
}

// A half day counts as charged, so the half-day flags need not be read.
bool saturdayCharged(const DayChargingRules& r, const DayChargingLine& l)
{
    if (r.IncrementSaturday)
        return true;
    if (r.SaturdayItemLevel)
        return l.ChargeSaturday;
    if (r.SaturdayContractLevel)
        return r.ContractChargeSaturday;
    return false;
}

bool charged(DayKind kind, const QDate& d, const DayChargingRules& r, const DayChargingLine& l,
             const DayChargingLookups& lookups)
{
    const int weekday = d.dayOfWeek();  // 1 Monday .. 7 Sunday
    switch (kind) {
    case DayKind::PublicHoliday:
        // A holiday that falls on a weekend follows the weekend's own rule, so one on a Sunday
        // counts only where Sundays are charged. A holiday from Monday to Friday counts as charged
        // under any settings.
        if (!lookups.IsPublicHoliday(d))
            return false;
        if (weekday == 7)
            return sundayCharged(r, l);
        if (weekday == 6)
            return saturdayCharged(r, l);
        return true;
    case DayKind::Sunday:
        return weekday == 7 && sundayCharged(r, l);
    case DayKind::Saturday:
        return weekday == 6 && saturdayCharged(r, l);
    }
    return false;
}

} // namespace

bool CanChangeDayCharging(DayKind kind, const std::vector<DayChargingLine>& lines, const DayChargingRules& rules,
                          const DayChargingLookups& lookups)
{
    for (const DayChargingLine& l : lines) {
        // The date check also protects the loop below: an invalid QDate stays invalid after
        // addDays and sorts before any valid date, so an invalid arrival would never reach the
        // departure.
        if (l.ItemCode.trimmed().startsWith(u"ZGR"_s) || !l.Arrival.isValid() || !l.Departure.isValid())
            continue;
        // Both end days are tested: arrival on the 3rd and departure on the 5th gives three days.
        // The charge test comes first, so the off-hire look-up runs only for charged days.
        for (QDate d = l.Arrival; d <= l.Departure; d = d.addDays(1))
            if (charged(kind, d, rules, l, lookups) && lookups.OffHireDays(l.BookingNumber, d, rules.UseSupplierPricing) != 0)
                return false;
    }
    return true;
}

bool CanChangeContractDayCharging(DayKind kind, clsGroupReservation& contract)
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    DayChargingRules rules;
    // Without parameters the rules keep their false defaults: no weekend day counts as charged,
    // and only a weekday holiday can cause a refusal.
    if (p) {
        rules.IncrementSunday = p->IncrementSunday();
        rules.SundayItemLevel = p->SundayItemLevel();
        rules.SundayContractLevel = p->SundayContractLevel();
        rules.IncrementSaturday = p->IncrementSaturday();
        rules.SaturdayItemLevel = p->SaturdayItemLevel();
        rules.SaturdayContractLevel = p->SaturdayContractLevel();
        rules.UseSupplierPricing = p->UseSupplierPricing();
    }
    // These must still be the flags from before the change, so call this before the new setting is
    // put on the contract.
    rules.ContractChargeSunday = contract.ChargeSunday();
    rules.ContractChargeSaturday = contract.ChargeSaturday();

    std::vector<DayChargingLine> lines;
    QDate first;
    QDate last;
    collReservations& all = contract.Reservations();
    // The collection counts from 1.
    for (std::int16_t i = 1; i <= all.Count(); ++i) {
        const std::shared_ptr<clsReservation> r = all.Item(i);
        DayChargingLine l;
        l.BookingNumber = r->BookingNumber();
        l.ItemCode = r->ItemCode();
        l.Arrival = r->ArrivalDate().date();
        l.Departure = r->DepartureDate().date();
        l.ChargeSunday = r->ChargeSunday();
        l.ChargeSaturday = r->ChargeSaturday();
        if (l.Arrival.isValid() && (!first.isValid() || l.Arrival < first))
            first = l.Arrival;
        if (l.Departure.isValid() && (!last.isValid() || l.Departure > last))
            last = l.Departure;
        lines.push_back(l);
    }
    // The holidays of the contract's whole period, read once.
    std::set<QDate> holidays;
    // Only the public-holiday kind asks about holidays, so the other kinds skip the query and
    // leave the set empty.
    if (kind == DayKind::PublicHoliday && first.isValid() && last.isValid()) {
        // The upper bound is the day after the last departure, exclusive, so a holiday stored with
        // a time of day on the last day is still found.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT HolidayDate FROM PublicHolidays WHERE HolidayDate >= "_s + SqlDate(DateTime::fromDate(first)) +
                u" AND HolidayDate < "_s + SqlDate(DateTime::fromDate(last.addDays(1))),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        while (!rs->eof()) {
            const Variant v = rs->field(0).value();
            if (!v.isNull())
                holidays.insert(v.toDate().date());
            rs->moveNext();
        }
        rs->close();
    }
    DayChargingLookups lookups;
    // The set is captured by reference, so this look-up must not outlive the function.
    lookups.IsPublicHoliday = [&holidays](const QDate& d) { return holidays.count(d) != 0; };
    lookups.OffHireDays = [](std::int32_t booking, const QDate& d, bool supplier) {
        const DateTime day = DateTime::fromDate(d);
        // The same day is passed as start and end, which asks for the off-hire or rain time of
        // that single day.
        const Currency n = supplier ? OffHireDaysInPeriod(booking, day, day) : RainDaysInPeriod(booking, day, day);
        return n.toDouble();
    };
    return CanChangeDayCharging(kind, lines, rules, lookups);
}

} // namespace qb
