/*
 * Works out how many days of a hire period are not charged: Sundays, Saturdays, public holidays,
 * and the rain and off-hire days stored for a booking. The weekend and holiday counts walk the
 * period day by day, both ends included, and ask for each matching day whether the company
 * parameters, the booking's flags or the contract's flags charge it. Holidays falling on a weekend
 * count only for the part that the weekend rules still charge, so a day is not taken off twice.
 * Rain and off-hire days come from stored quantities instead of a walk. A PublicHolidayScope held
 * around several calls lets them share one reading of the holiday table.
 */
#include "core/modGeneral/RentalDays.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

#include <set>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int vbSunday = 1;
constexpr int vbSaturday = 7;
// Built from the scaled integer, so half days add up exactly, without floating-point rounding.
const Currency Half = Currency::fromScaled(Currency::Scale / 2);
const Currency One = Currency::fromInt(1);

Error objectNotSet() { return Error(91, u"Object variable or With block variable not set"_s); }

// The flags may be null as long as the parameters do not send the decision to them; error 91 is
// raised only at the moment they are needed.
template <class T> const T& required(const T* object)
{
    if (object == nullptr)
        throw objectNotSet();
    return *object;
}

const clsParameters& settings()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    return required(p.get());
}

// Sunday 1 to Saturday 7; Qt numbers Monday 1 to Sunday 7.
int weekday(const DateTime& day) { return day.date().dayOfWeek() % 7 + 1; }

// The first setting that is on decides: company-wide, then booking, then contract. With the item
// level on, a booking that does not charge Sundays settles it and the contract is not asked. With
// no setting on, Sundays are free.
bool sundayCharged(const HireDayFlags* booking, const HireDayFlags* contract)
{
    const clsParameters& p = settings();
    if (p.IncrementSunday())
        return true;
    if (p.SundayItemLevel())
        return required(booking).chargeSunday;
    if (p.SundayContractLevel())
        return required(contract).chargeSunday;
    return false;
}

enum class SaturdayCharge { Charged, HalfDay, Uncharged };

SaturdayCharge saturdayCharge(const HireDayFlags* booking, const HireDayFlags* contract)
{
    const clsParameters& p = settings();
    // With the company-wide setting on, the half-day choice comes from the parameters too, and the
    // flags of booking and contract are ignored.
    if (p.IncrementSaturday())
        return p.SaturdayHalfDay() ? SaturdayCharge::HalfDay : SaturdayCharge::Charged;
    if (p.SaturdayItemLevel()) {
        const HireDayFlags& b = required(booking);
        // Not charging Saturdays outweighs the half-day flag, which has a meaning only for a
        // charged Saturday.
        if (!b.chargeSaturday)
            return SaturdayCharge::Uncharged;
        return b.saturdayHalfDay ? SaturdayCharge::HalfDay : SaturdayCharge::Charged;
    }
    if (p.SaturdayContractLevel()) {
        const HireDayFlags& c = required(contract);
        if (!c.chargeSaturday)
            return SaturdayCharge::Uncharged;
        return c.saturdayHalfDay ? SaturdayCharge::HalfDay : SaturdayCharge::Charged;
    }
    return SaturdayCharge::Uncharged;
}

bool holidaysCharged(const HireDayFlags* booking, const HireDayFlags* contract)
{
    const clsParameters& p = settings();
    if (p.IncrementHoliday())
        return true;
    if (p.HolidayItemLevel())
        return required(booking).chargeHoliday;
    if (p.HolidayContractLevel())
        return required(contract).chargeHoliday;
    return false;
}

// Calls visit(day, index) for every day of the period; none when the end is earlier.
template <class Visit> void walkPeriod(const DateTime& startDate, const DateTime& endDate, Visit visit)
{
    // Both ends belong to the period: the 1st to the 3rd is 2 + 1 = 3 days, with index 0 to 2. An
    // end one day before the start gives -1 + 1 = 0, and no visit takes place.
    const int n = DaysBetween(startDate, endDate) + 1;
    for (int i = 0; i < n; ++i)
        visit(startDate.addDays(i), i);
}

// Whether a whole uncharged weekend day of the walk counts: never the start day of a longer
// period, and the one day of a period that starts where it ends only when asked for.
bool wholeDayCounts(const DateTime& startDate, const DateTime& endDate, bool singleDay, int index)
{
    // From one Sunday to the next, the first has index 0 and is left out, while the last has index
    // 7 and counts, so the result is 1.
    if (startDate != endDate)
        return index != 0;
    return singleDay;
}

// The depth counts the open scopes, so nested ones share a single list. The separate loaded mark
// lets an empty holiday table count as read, instead of being queried again for each day.
struct HolidayCache {
    int depth = 0;
    bool loaded = false;
    std::set<double> days;   // the stored HolidayDate values, compared as the query compares them
};

HolidayCache& holidayCache()
{
    static HolidayCache cache;
    return cache;
}

bool isPublicHoliday(const DateTime& day)
{
    HolidayCache& cache = holidayCache();
    // Within a scope the whole table is read at the first question and later days are looked up in
    // memory.
    if (cache.depth > 0) {
        if (!cache.loaded) {
            const db::RecordsetPtr all = OpenCompanyRecordset(u"SELECT HolidayDate FROM PublicHolidays"_s,
                                                              db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            for (; !all->eof(); all->moveNext()) {
                const Variant v = all->value(u"HolidayDate"_s);
                if (!v.isNull())
                    cache.days.insert(v.toDate().toOle());
            }
            all->close();
            cache.loaded = true;
        }
        // The time of day is dropped first, because it would add a fraction to the serial number
        // and miss the stored date.
        return cache.days.count(DateTime::fromDate(day.date()).toOle()) > 0;
    }
    // Outside a scope each day costs one query: a walk of 30 days makes 30 of them.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM PublicHolidays WHERE HolidayDate = #"_s + DateToText(day, false) + u"#"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// The condition becomes part of the SQL text and must therefore be a fixed text of this code; the
// values that vary are passed as parameters. Both days are included, and their times are dropped.
Currency sumQuantities(std::int32_t bookingNumber, const QString& statusCondition, const DateTime& fromDate,
                       const DateTime& toDate)
{
    // The text is one per condition; the booking and the two days are bound as their literals stored them.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT QTY FROM RainDayHistory WHERE BookingNumber = ?"_s + statusCondition +
            u" AND RDDate >= ? AND RDDate <= ?"_s,
        {Variant(bookingNumber), DateTime::fromDate(fromDate.date()), DateTime::fromDate(toDate.date())},
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency total;
    while (!rs->eof()) {
        total += NzTyped(rs->value(u"QTY"_s), u"CURRENCY"_s).toCurrency();
        rs->moveNext();
    }
    rs->close();
    return total;
}

} // namespace

std::int16_t DaysBetween(const DateTime& fromDate, const DateTime& toDate)
{
    // Only the dates matter: from 23:00 to 01:00 the next morning is 1 day.
    const qint64 days = fromDate.date().daysTo(toDate.date());
    // Checked before the cast, which would otherwise turn a too long period into a wrong number.
    // The walks use this function as well, so they raise the same overflow error.
    if (days < -32768 || days > 32767)
        throw Error::overflow();
    return static_cast<std::int16_t>(days);
}

std::int16_t UnchargedSundays(const HireDayFlags* booking, const HireDayFlags* contract,
                              const DateTime& startDate, const DateTime& endDate, bool singleDay)
{
    std::int16_t count = 0;
    walkPeriod(startDate, endDate, [&](const DateTime& day, int index) {
        // The weekday is tested first, so a period without a Sunday needs neither parameters nor
        // flags.
        if (weekday(day) == vbSunday && !sundayCharged(booking, contract) &&
            wholeDayCounts(startDate, endDate, singleDay, index))
            ++count;
    });
    return count;
}

Currency UnchargedSaturdays(const HireDayFlags* booking, const HireDayFlags* contract,
                            const DateTime& startDate, const DateTime& endDate, bool singleDay)
{
    Currency count;
    walkPeriod(startDate, endDate, [&](const DateTime& day, int index) {
        if (weekday(day) != vbSaturday)
            return;
        switch (saturdayCharge(booking, contract)) {
        case SaturdayCharge::Uncharged:
            if (wholeDayCounts(startDate, endDate, singleDay, index))
                count += One;
            break;
        case SaturdayCharge::HalfDay:
            // A half-day Saturday counts even on the start day, unlike an uncharged one. From
            // Saturday to the next Saturday, half days give 0.5 + 0.5 = 1, and uncharged days also
            // give 1, as the first is left out.
            count += Half;
            break;
        case SaturdayCharge::Charged:
            break;
        }
    });
    return count;
}

// Gives only the half-day share. The same halves are already part of the UnchargedSaturdays
// result, so subtracting both would take them off twice.
Currency SaturdayHalfDayDeduction(const HireDayFlags* booking, const HireDayFlags* contract,
                                  const DateTime& startDate, const DateTime& endDate, bool /*singleDay*/)
{
    Currency deduction;
    walkPeriod(startDate, endDate, [&](const DateTime& day, int) {
        if (weekday(day) == vbSaturday && saturdayCharge(booking, contract) == SaturdayCharge::HalfDay)
            deduction += Half;
    });
    return deduction;
}

// Opening a scope reads nothing yet; the table is queried when the first day is tested.
PublicHolidayScope::PublicHolidayScope() { ++holidayCache().depth; }

PublicHolidayScope::~PublicHolidayScope()
{
    HolidayCache& cache = holidayCache();
    // Only the last scope to close empties the list, so holidays changed afterwards are seen by
    // the next scope.
    if (--cache.depth == 0) {
        cache.loaded = false;
        cache.days.clear();
    }
}

Currency UnchargedHolidays(const HireDayFlags* booking, const HireDayFlags* contract,
                           const DateTime& startDate, const DateTime& endDate)
{
    Currency count;
    walkPeriod(startDate, endDate, [&](const DateTime& day, int) {
        if (!isPublicHoliday(day))
            return;
        switch (weekday(day)) {
        case vbSunday:
            // An uncharged Sunday is already counted as such.
            if (sundayCharged(booking, contract))
                count += One;
            break;
        case vbSaturday:
            switch (saturdayCharge(booking, contract)) {
            case SaturdayCharge::Charged:
                count += One;
                break;
            // UnchargedSaturdays already counts the other half of this day, so the two together
            // make one whole free day.
            case SaturdayCharge::HalfDay:
                count += Half;
                break;
            case SaturdayCharge::Uncharged:
                break;
            }
            break;
        default:
            count += One;
            break;
        }
    });
    // Charged holidays turn the whole count into zero. The setting is asked for even when the
    // period has no holiday, so the flags its level needs must be present in every call.
    return holidaysCharged(booking, contract) ? Currency() : count;
}

Currency RainDaysInPeriod(std::int32_t bookingNumber, const DateTime& fromDate, const DateTime& toDate)
{
    return sumQuantities(bookingNumber, u" AND OHDStatus = 1"_s, fromDate, toDate);
}

Currency OffHireDaysInPeriod(std::int32_t bookingNumber, const DateTime& fromDate, const DateTime& toDate)
{
    // Takes the rows that RainDaysInPeriod leaves out, so a quantity enters only one of the two
    // sums. A row with a Null status matches neither condition.
    return sumQuantities(bookingNumber, u" AND OHDStatus <> 1"_s, fromDate, toDate);
}

} // namespace qb
