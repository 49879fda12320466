/*
 * Works out whether one schedule entry covers a given moment, and words the entry for display. The
 * type picks the rule in both: a date-to-date entry is compared by whole dates, and the others by
 * a time window plus a test on the day. The stored start and end keep whatever date and time they
 * were given, and part() cuts them down when they are read, so changing the type changes what the
 * getters return.
 */
#include "items/clsScheduleItem.h"

#include "core/modGeneral/Calendar.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString ordinal(int n)
{
    // The last two digits settle the exception first: 12 and 112 both give 12 and keep "th", while
    // 22 falls through to its last digit, 2, and becomes "22nd".
    const int lastTwo = n % 100;
    QString suffix = u"th"_s;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1: suffix = u"st"_s; break;
        case 2: suffix = u"nd"_s; break;
        case 3: suffix = u"rd"_s; break;
        default: break;
        }
    }
    return QString::number(n) + suffix;
}

// Weekdays counted 1 Sunday to 7 Saturday.
int weekdayFromSunday(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

} // namespace

clsScheduleItem::clsScheduleItem()
{
    const DateTime today = DateTime::fromDate(clock::today());
    m_specifiedDate = today;
    m_start = today;
    m_end = today;
}

DateTime clsScheduleItem::part(const DateTime& value) const
{
    return m_type == schedule::DateToDate ? DateTime::fromDate(value.date()) : DateTime::fromTime(value.time());
}

QString clsScheduleItem::Description() const
{
    switch (m_type) {
    case schedule::Daily:
        return u"Daily"_s;
    case schedule::Weekly: {
        // The name of the day the entry is in effect on, whatever day the week starts with here.
        if (m_detail < 1 || m_detail > 7)
            throw Error::invalidProcedureCall();
        // Qt counts days from 1 Monday to 7 Sunday, so a stored 1 (Sunday) becomes 7 and a stored
        // 2 (Monday) becomes 1.
        const int qtDay = m_detail == 1 ? 7 : m_detail - 1;
        return regional().locale.dayName(qtDay, QLocale::LongFormat) + u" (Weekly)"_s;
    }
    case schedule::Monthly:
        return ordinal(m_detail) + u" (Monthly)"_s;
    case schedule::LastDayOfMonth:
        return u"End Of Every Month"_s;
    case schedule::SpecificDate:
        return vbFormat(Variant(m_specifiedDate), u"Long Date"_s);
    case schedule::DateToDate:
        return vbFormat(Variant(ScheduledStart()), u"Short Date"_s) + u" To "_s +
               vbFormat(Variant(ScheduledEnd()), u"Short Date"_s);
    default:
        return QString();
    }
}

bool clsScheduleItem::InEffectAt(const DateTime& now) const
{
    const QDate today = now.date();
    // Answered before the time window is tested, so the end date counts in full, whatever time the
    // stored values carry.
    if (m_type == schedule::DateToDate)
        return m_start.date() <= today && today <= m_end.date();
    const QTime time = now.time();
    // With a start of 22:00 and an end of 02:00 no time passes, since each one is before the start
    // or after the end.
    if (time < m_start.time() || time > m_end.time())
        return false;
    switch (m_type) {
    case schedule::Daily:
        return true;
    case schedule::Weekly:
        return weekdayFromSunday(today) == m_detail;
    case schedule::Monthly:
        // A detail of 31 matches only in months that have 31 days.
        return today.day() == m_detail;
    case schedule::LastDayOfMonth:
        return today.day() == DaysInMonthOf(static_cast<std::int16_t>(today.month()),
                                             static_cast<std::int16_t>(today.year()));
    case schedule::SpecificDate:
        return m_specifiedDate.date() == today;
    default:
        return false;
    }
}

} // namespace qb
