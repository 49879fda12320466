#include "platform/types/DateTime.h"

#include <cmath>

namespace qb {

namespace {
constexpr double kSecondsPerDay = 86400.0;

// A negative date counts its days back from the epoch but its time forward within that day.
void split(double ole, qint64& day, qint64& seconds)
{
    double whole = std::trunc(ole);
    double frac = std::fabs(ole - whole);
    qint64 s = static_cast<qint64>(std::llround(frac * kSecondsPerDay));
    day = static_cast<qint64>(whole);
    if (s >= 86400) {
        s -= 86400;
        day += ole < 0 ? -1 : 1;
    }
    seconds = s;
}

double compose(qint64 day, double secondsOfDay)
{
    double frac = secondsOfDay / kSecondsPerDay;
    return day >= 0 ? static_cast<double>(day) + frac : static_cast<double>(day) - frac;
}

constexpr qint64 kMsecsPerDay = 86400000;
} // namespace

DateTime DateTime::fromMsecs(qint64 msecs)
{
    qint64 day = msecs / kMsecsPerDay;
    qint64 ms = msecs % kMsecsPerDay;
    if (ms < 0) {
        ms += kMsecsPerDay;
        --day;
    }
    // One division, so that a whole second gives the same double as fromDate.
    const double frac = static_cast<double>(ms) / static_cast<double>(kMsecsPerDay);
    return fromOle(day >= 0 ? static_cast<double>(day) + frac : static_cast<double>(day) - frac);
}

qint64 DateTime::toMsecs() const
{
    // The time runs forward within its day on both sides of the epoch, so a time that rounds up
    // to a whole day is simply the next midnight.
    const double whole = std::trunc(m_ole);
    const auto ms = static_cast<qint64>(std::llround(std::fabs(m_ole - whole) * static_cast<double>(kMsecsPerDay)));
    return static_cast<qint64>(whole) * kMsecsPerDay + ms;
}

DateTime DateTime::fromDate(const QDate& date, const QTime& time)
{
    qint64 day = epoch().daysTo(date);
    double secs = time.isValid() ? time.msecsSinceStartOfDay() / 1000.0 : 0.0;
    return fromOle(compose(day, secs));
}

DateTime DateTime::fromQDateTime(const QDateTime& dt)
{
    return fromDate(dt.date(), dt.time());
}

DateTime DateTime::fromTime(const QTime& time)
{
    return fromOle((time.isValid() ? time.msecsSinceStartOfDay() / 1000.0 : 0.0) / kSecondsPerDay);
}

QDate DateTime::date() const
{
    qint64 day = 0, secs = 0;
    split(m_ole, day, secs);
    return epoch().addDays(day);
}

QTime DateTime::time() const
{
    qint64 day = 0, secs = 0;
    split(m_ole, day, secs);
    return QTime(0, 0).addSecs(static_cast<int>(secs));
}

bool DateTime::hasTime() const
{
    qint64 day = 0, secs = 0;
    split(m_ole, day, secs);
    return secs != 0;
}

QDateTime DateTime::toQDateTime() const
{
    return QDateTime(date(), time());
}

DateTime DateTime::addDays(double days) const
{
    qint64 day = 0, secs = 0;
    split(m_ole, day, secs);
    double linear = static_cast<double>(day) + secs / kSecondsPerDay + days;
    double d = std::floor(linear);
    double s = std::round((linear - d) * kSecondsPerDay);
    return fromOle(compose(static_cast<qint64>(d), s));
}

QString DateTime::toIsoString() const
{
    return date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + time().toString(QStringLiteral("hh:mm:ss"));
}

} // namespace qb
