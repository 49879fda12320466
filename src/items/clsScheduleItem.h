#pragma once
// One entry of a special's schedule, one row of SpecialScheduleItems: a time window on every
// day, on one weekday, on one day of the month, on the month's last day or on one date, or a
// range of whole dates.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

// The schedule types, as stored in SpecialScheduleItems.Type.
namespace schedule {
constexpr std::int32_t Daily = 0;
constexpr std::int32_t Weekly = 1;
constexpr std::int32_t Monthly = 2;
constexpr std::int32_t LastDayOfMonth = 3;
constexpr std::int32_t SpecificDate = 4;
constexpr std::int32_t DateToDate = 5;
} // namespace schedule

class clsScheduleItem {
public:
    // Daily, Detail 1, every date today.
    clsScheduleItem();

    std::int32_t ScheduleType() const { return m_type; }
    void setScheduleType(std::int32_t v) { m_type = v; }
    // The weekday, 1 Sunday to 7 Saturday (weekly), or the day of the month (monthly).
    std::int16_t Detail() const { return m_detail; }
    void setDetail(std::int16_t v) { m_detail = v; }
    const DateTime& SpecifiedDate() const { return m_specifiedDate; }
    void setSpecifiedDate(const DateTime& v) { m_specifiedDate = v; }
    // The time of day alone for the timed types; the date alone for a date-to-date entry.
    DateTime ScheduledStart() const { return part(m_start); }
    void setScheduledStart(const DateTime& v) { m_start = v; }
    DateTime ScheduledEnd() const { return part(m_end); }
    void setScheduledEnd(const DateTime& v) { m_end = v; }
    // "Daily", "Sunday (Weekly)", "22nd (Monthly)", "End Of Every Month", the date in the long form,
    // or "dd/MM/yyyy To dd/MM/yyyy" in the short form; empty for a type the schedule does not know.
    QString Description() const;

    // Whether the entry covers that moment. A time window is inclusive at both ends and does not
    // run past midnight.
    bool InEffectAt(const DateTime& now) const;

private:
    DateTime part(const DateTime& value) const;

    std::int32_t m_type = schedule::Daily;
    std::int16_t m_detail = 1;
    DateTime m_specifiedDate;
    DateTime m_start;
    DateTime m_end;
};

} // namespace qb
