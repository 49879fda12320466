#pragma once
// The meal plan of one booking: for every day of the stay and every person, the four meals and
// the diet notes, kept as one block of slots day by day and stored as one FoodSchedule row each.

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct FoodScheduleSlot {
    std::int32_t bookingNumber = 0;
    std::int16_t person = 0;   // 1 to the booking's persons
    bool breakfast = false;
    bool lunch = false;
    bool dinner = false;
    bool lunchPack = false;
    QString notes;
    std::int16_t day = 0;   // 0 is the arrival date
};

class FoodSchedulePlan {
public:
    // Both the arrival and the departure day have meals; a departure before the arrival gives none.
    static std::int16_t DaysOfStay(const QDate& arrival, const QDate& departure);

    // Reads the booking's days and persons; false, with no slots, when there is no such booking.
    bool ReadDimensions(std::int32_t bookingNumber);
    // Fills the slots from the stored rows; rows beyond the stay's days or persons are left out.
    void LoadFoodSchedule();
    // Replaces the booking's rows by the slots, all or nothing. A plan without slots writes
    // nothing, so a booking it cannot read keeps its stored plan. Database errors reach the caller.
    void SaveFoodSchedule();

    // Every day takes the meals and notes of the day given, person by person.
    void CopyDayToAllDays(std::int16_t day);
    // Every person of the day takes the meals and notes of the person given.
    void CopyPersonToAllPersons(std::int16_t day, std::int16_t person);

    std::int32_t BookingNumber() const { return m_bookingNumber; }
    std::int16_t Days() const { return m_days; }
    std::int16_t Persons() const { return m_persons; }
    // The number of the day's first slot.
    int DayOffset(std::int16_t day) const { return day * m_persons; }
    FoodScheduleSlot& Slot(std::int16_t day, std::int16_t person);
    const std::vector<FoodScheduleSlot>& Slots() const { return m_slots; }

    static QString NotFoundMessage();

private:
    bool hasSlots() const { return m_days > 0 && m_persons > 0; }
    static void copyMeals(const FoodScheduleSlot& from, FoodScheduleSlot& to);

    std::int32_t m_bookingNumber = 0;
    std::int16_t m_days = 0;
    std::int16_t m_persons = 0;
    std::vector<FoodScheduleSlot> m_slots;
};

} // namespace qb
