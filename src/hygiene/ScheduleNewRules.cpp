/*
 * Turns schedule ticks into an interval code and a next service date, and keeps the ticks
 * consistent as the user changes them. Rows count from 1 while the flag arrays count from 0, so
 * conversions subtract one. The ticks live in the wrapped ServiceSchedule, and this code steps in
 * where the window's rules differ from it.
 */
#include "hygiene/ScheduleNewRules.h"

using namespace Qt::StringLiterals;

namespace qb {

std::array<bool, ScheduleNewRules::Rows> ReadItemSchedule(const QString& text)
{
    std::array<bool, ScheduleNewRules::Rows> flags{};
    const std::vector<bool> entries = ServiceSchedule::EntriesOf(text);
    // A shorter text leaves the remaining flags false, and entries beyond the last row are
    // ignored.
    for (std::size_t i = 0; i < flags.size() && i < entries.size(); ++i)
        flags.at(i) = entries.at(i);
    return flags;
}

QString IntervalCode(const std::array<bool, ScheduleNewRules::Rows>& flags)
{
    static const std::array<QString, 5> codes{u"Day"_s, u"7"_s, u"14"_s, u"28"_s, u"N"_s};
    // The codes follow the rows from Day to None, and the first set flag wins: Week and Monthly
    // both set give 7.
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (flags.at(ServiceSchedule::Day - 1 + i))
            return codes.at(i);
    return u"X"_s;
}

void ScheduleNewRules::setFromText(const QString& text)
{
    const auto flags = ReadItemSchedule(text);
    for (int row = 1; row <= Rows; ++row)
        setTicked(row, flags.at(static_cast<std::size_t>(row - 1)));
}

void ScheduleNewRules::UserTicked(int row)
{
    if (row < ServiceSchedule::Week || row > ServiceSchedule::Monthly) {
        m_schedule.RowChanged(row);
        return;
    }
    for (int other = ServiceSchedule::Day; other <= ServiceSchedule::None; ++other)
        if (other != row)
            setTicked(other, false);
    bool kept = false;
    for (int day = 1; day <= 7; ++day) {
        // The earliest ticked weekday stays: with Monday and Thursday ticked, Thursday is cleared.
        if (Ticked(day) && kept)
            setTicked(day, false);
        kept = kept || Ticked(day);
    }
}

DateTime ScheduleNewRules::CalcNextServiceDate(const DateTime& selectionDate) const
{
    int interval = 0;
    for (int row = ServiceSchedule::Day; row <= ServiceSchedule::None && interval == 0; ++row)
        if (Ticked(row))
            interval = row;
    if (interval == 0 || interval == ServiceSchedule::None)
        return DateTime();
    // The date dialog's rule; only None and no interval differ, and they are answered above.
    return m_schedule.ScheduledServiceDate(selectionDate, DateTime());
}

} // namespace qb
