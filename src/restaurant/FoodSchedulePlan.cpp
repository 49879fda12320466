/*
 * Loads, edits and stores a booking's meal plan through one block of slots in memory.
 * ReadDimensions has to come first, since it sets the booking number, days and persons that size
 * the block. LoadFoodSchedule then makes a blank slot for each day and person and lays the stored
 * rows over them. Slot access and the copy methods work on that block only; nothing reaches the
 * database until SaveFoodSchedule rewrites the booking's rows.
 */
#include "restaurant/FoodSchedulePlan.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

// One is added because daysTo counts the steps between dates: 1 to 3 June is 2 steps but 3 days,
// and a same-day stay is 1. An invalid date gives 0, and the cap keeps the result within 16 bits.
std::int16_t FoodSchedulePlan::DaysOfStay(const QDate& arrival, const QDate& departure)
{
    if (!arrival.isValid() || !departure.isValid())
        return 0;
    const qint64 days = arrival.daysTo(departure) + 1;
    return days < 1 ? std::int16_t{0} : static_cast<std::int16_t>(std::min<qint64>(days, 32767));
}

QString FoodSchedulePlan::NotFoundMessage() { return u"Reservation not found."_s; }

bool FoodSchedulePlan::ReadDimensions(std::int32_t bookingNumber)
{
    m_bookingNumber = bookingNumber;
    // The old plan is cleared before the query, so a booking that is not found, or a query that
    // throws, cannot leave another booking's slots under the new number.
    m_days = 0;
    m_persons = 0;
    m_slots.clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Bookings WHERE BookingNumber = ?"_s,
                                                     {Variant(bookingNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found) {
        const QDate arrival = NzTyped(rs->value(u"ArrivalDate"_s), u"DATE"_s).toDate().date();
        const QDate departure = NzTyped(rs->value(u"DepartureDate"_s), u"DATE"_s).toDate().date();
        m_days = DaysOfStay(arrival, departure);
        const double persons = NzTyped(rs->value(u"NumberOfRainday"_s), u"INTEGER"_s).toDouble() +
                               NzTyped(rs->value(u"Saturday"_s), u"INTEGER"_s).toDouble();
        // The sum of the two columns is rounded, then limited, so a negative sum becomes 0 and a
        // huge one cannot overflow the 16-bit field.
        m_persons = static_cast<std::int16_t>(std::clamp(std::nearbyint(persons), 0.0, 32767.0));
    }
    rs->close();
    return found;
}

void FoodSchedulePlan::LoadFoodSchedule()
{
    m_slots.clear();
    if (!hasSlots())
        return;
    m_slots.reserve(static_cast<std::size_t>(m_days) * static_cast<std::size_t>(m_persons));
    // Day outside and person inside fixes the layout that DayOffset and the index below depend on.
    // Persons count from 1, days from 0.
    for (std::int16_t day = 0; day < m_days; ++day)
        for (std::int16_t person = 1; person <= m_persons; ++person)
            m_slots.push_back({m_bookingNumber, person, false, false, false, false, QString(), day});

    // The upper limits keep each index inside the block; the last day is m_days - 1 because days
    // start at 0.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM FoodSchedule WHERE BookingNumber_FK = ? AND DayDiff <= ? AND PersonId <= ? "
        "ORDER BY DayDiff, PersonId"_s,
        {Variant(m_bookingNumber), Variant(std::int32_t{m_days - 1}), Variant(std::int32_t{m_persons})},
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const int day = NzTyped(rs->value(u"DayDiff"_s), u"INTEGER"_s).toInt32();
        const int person = NzTyped(rs->value(u"PersonId"_s), u"INTEGER"_s).toInt32();
        // The query has no lower limits. Person 0 on day 1 would otherwise land on the last person
        // of day 0.
        if (day < 0 || person < 1)
            continue;
        // With 4 persons, day 2 and person 3 give 2 * 4 + 3 - 1 = 10. If two rows share a day and
        // person, the one read later wins.
        FoodScheduleSlot& slot = m_slots[static_cast<std::size_t>(day * m_persons + person - 1)];
        slot.breakfast = NzTyped(rs->value(u"Breakfast"_s), u"BOOLEAN"_s).toBool();
        slot.lunch = NzTyped(rs->value(u"Lunch"_s), u"BOOLEAN"_s).toBool();
        slot.dinner = NzTyped(rs->value(u"Dinner"_s), u"BOOLEAN"_s).toBool();
        slot.lunchPack = NzTyped(rs->value(u"Lunch_Pack"_s), u"BOOLEAN"_s).toBool();
        slot.notes = NzTyped(rs->value(u"Notes"_s), u"STRING"_s).toString().trimmed();
    }
    rs->close();
}

void FoodSchedulePlan::SaveFoodSchedule()
{
    if (m_slots.empty())
        return;
    db::TransactionGuard guard(CompanyConnection());
    // All the booking's rows go, including those beyond a stay that has since become shorter, and
    // the loop then writes one row per slot, blank ones too.
    ExecuteCompanySql(u"DELETE FROM FoodSchedule WHERE BookingNumber_FK = ?"_s, {Variant(m_bookingNumber)});
    for (const FoodScheduleSlot& slot : m_slots)
        ExecuteCompanySql(u"INSERT INTO FoodSchedule (BookingNumber_FK, PersonId, Breakfast, Dinner, Lunch, "
                          "Lunch_Pack, Notes, DayDiff) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          {Variant(slot.bookingNumber), Variant(std::int32_t{slot.person}), Variant(slot.breakfast),
                           Variant(slot.dinner), Variant(slot.lunch), Variant(slot.lunchPack), Variant(slot.notes),
                           Variant(std::int32_t{slot.day})});
    guard.commit();
}

FoodScheduleSlot& FoodSchedulePlan::Slot(std::int16_t day, std::int16_t person)
{
    // The test for empty slots matters between ReadDimensions and LoadFoodSchedule, when the
    // dimensions are set but the block is not yet built.
    if (day < 0 || day >= m_days || person < 1 || person > m_persons || m_slots.empty())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"FoodSchedulePlan"_s);
    return m_slots[static_cast<std::size_t>(DayOffset(day) + person - 1)];
}

// The booking number, person and day stay as they are, because they say which slot this is.
void FoodSchedulePlan::copyMeals(const FoodScheduleSlot& from, FoodScheduleSlot& to)
{
    to.breakfast = from.breakfast;
    to.lunch = from.lunch;
    to.dinner = from.dinner;
    to.lunchPack = from.lunchPack;
    to.notes = from.notes;
}

// A day outside the stay throws from Slot at the first copy, before any slot has changed.
void FoodSchedulePlan::CopyDayToAllDays(std::int16_t day)
{
    for (std::int16_t other = 0; other < m_days; ++other)
        if (other != day)
            for (std::int16_t person = 1; person <= m_persons; ++person)
                copyMeals(Slot(day, person), Slot(other, person));
}

void FoodSchedulePlan::CopyPersonToAllPersons(std::int16_t day, std::int16_t person)
{
    // Reading the source first makes a bad day or person throw before anything is changed. The
    // loop also writes the source back to its own slot, which changes nothing.
    const FoodScheduleSlot source = Slot(day, person);
    for (std::int16_t other = 1; other <= m_persons; ++other)
        copyMeals(source, Slot(day, other));
}

} // namespace qb
