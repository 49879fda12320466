#pragma once
// The schedule window's twelve "Schedule New" ticks (Sunday to Saturday, Day, Week, Fortnight,
// Monthly, None), the rules that follow a user's tick, their check and the next service date
// they give. The contract date dialog keeps its own variant of these rules (ServiceSchedule).

#include "contracts/ServiceSchedule.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>

namespace qb {

class ScheduleNewRules {
public:
    static constexpr int Rows = ServiceSchedule::Rows;

    bool Ticked(int row) const { return m_schedule.Ticked(row); }
    // Sets a tick without the rules: the window's own ticks and stored schedules.
    void setTicked(int row, bool ticked) { m_schedule.setTicked(row, ticked); }
    // The flags of a stored schedule text; flags it lacks read as not set.
    void setFromText(const QString& text);

    // The user changed the row's tick: the other rows follow. Week, Fortnight and Monthly keep
    // the first ticked weekday (the date dialog clears them all).
    void UserTicked(int row);

    // An interval or None ticked, and with an interval a weekday; shows nothing.
    bool ScheduleOptionsValid() const { return m_schedule.IsValid(); }
    // The date the ticks give from the selection date; the empty date under None or with no
    // interval ticked.
    DateTime CalcNextServiceDate(const DateTime& selectionDate) const;
    // "T" or "F" per row joined by ",".
    QString BuildScheduleText() const { return m_schedule.Text(); }

private:
    ServiceSchedule m_schedule;
};

// The flags of a stored schedule text, rows 1 to 12; missing or other flags read as not set.
std::array<bool, ScheduleNewRules::Rows> ReadItemSchedule(const QString& text);
// The interval code of the first set interval row: "Day", "7", "14", "28", "N", or "X" for none.
QString IntervalCode(const std::array<bool, ScheduleNewRules::Rows>& flags);

} // namespace qb
