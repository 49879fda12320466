#pragma once
// The service schedule of a hygiene item at the month end (the window's hidden schedule list),
// its next service date and next-service row, the look-ups of a service due, and the rain days
// of the first day that move to a continued line.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class MonthEndState;
class clsReservation;

// One row per comma-separated flag, ticked when the flag is exactly "T"; an empty text gives
// twelve unticked rows.
void LoadServiceSchedule(MonthEndState& state, const QString& schedule);
// From the day after PeriodDate, by the schedule's frequency and weekdays; the line's arrival
// when the schedule sets no frequency, or "None".
DateTime CalculateNextServiceDate(const MonthEndState& state, const clsReservation& line);
void InsertNextServiceHistory(clsReservation& line);
// The ID of the first next-service row due on the date, -1 when none.
std::int32_t FindNextServiceByBooking(std::int32_t bookingNumber, const DateTime& dueDate);
std::int32_t FindNextServiceByItem(const QString& itemCode, const DateTime& dueDate);
// The old booking's rain days (status 1) of the day go to the new booking and contract.
void MoveRainDaysToContinuation(std::int32_t oldBooking, std::int32_t newBooking, std::int32_t newGroup,
                                const DateTime& day);

} // namespace qb
