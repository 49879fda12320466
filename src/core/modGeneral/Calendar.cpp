#include "core/modGeneral/Calendar.h"

#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <cmath>
#include <limits>

namespace qb {

namespace {
// Composes a date as VB's DateSerial does, carrying months into years and days into months.
DateTime composeDate(std::int32_t year, std::int32_t month, std::int32_t day)
{
    std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
    std::int64_t y = months >= 0 ? months / 12 : (months - 11) / 12;
    int m = static_cast<int>(months - y * 12) + 1;
    if (y < 99 || y > 10000)   // far outside; a day's carry cannot bring it back
        throw Error::invalidProcedureCall();
    QDate date = QDate(static_cast<int>(y), m, 1).addDays(day - 1);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        throw Error::invalidProcedureCall();
    return DateTime::fromDate(date);
}

// Minutes since the epoch, counting whole minute boundaries as calendar arithmetic does.
std::int64_t minuteNumber(const DateTime& d)
{
    const QTime t = d.time();
    return DateTime::epoch().daysTo(d.date()) * 1440 + t.hour() * 60 + t.minute();
}
} // namespace

QString MonthYearText(const DateTime& date)
{
    const QDate d = date.date();
    return regional().locale.standaloneMonthName(d.month(), QLocale::LongFormat) + QLatin1Char(' ') + QString::number(d.year());
}

double RoundToMultiple(const Variant& value, double step, bool roundUpwards)
{
    if (!value.isNumeric() || step == 0)
        return 0;
    const double q = value.toDouble() / step;
    const double x = roundUpwards ? q + 0.5 : q - 0.5;
    const double whole = std::trunc(x);
    if (!std::isfinite(whole) || whole < static_cast<double>(std::numeric_limits<std::int32_t>::min())
        || whole > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        throw Error::overflow();
    const double fraction = x - whole;
    double n = whole;
    if (roundUpwards) {
        // The fraction rounded half to even: a half adds nothing.
        n += std::nearbyint(fraction);
    } else if (fraction >= 0.5) {
        // Downwards, a half rounds up, so that a value already a multiple stays unchanged.
        n += 1;
    } else if (fraction < -0.5) {
        n -= 1;
    }
    return n * step;
}

std::int16_t DaysInMonthOf(std::int16_t month, std::int16_t year)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

bool IsLeapYear(std::int16_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool IsWholeNumber(const Variant& value)
{
    // Empty counts as numeric, yet its text "" never equals that of 0.
    if (value.isEmpty() || !value.isNumeric())
        return false;
    switch (value.type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::LongLong:
    case VarType::Byte:
        return true;   // its own integer part, and the same text
    default:
        // True reads as -1, so its text "True" is never whole, as in VB.
        return value.toString() == Variant(std::trunc(value.toDouble())).toString();
    }
}

DateTime MonthStartDate(std::int16_t month, std::int16_t year)
{
    return composeDate(year, month, 1);
}

DateTime MonthEndDate(std::int16_t month, std::int32_t year)
{
    if (year < std::numeric_limits<std::int16_t>::min() || year > std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    int day = 0;
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        day = 31;
        break;
    case 4: case 6: case 9: case 11:
        day = 30;
        break;
    case 2:
        day = IsLeapYear(static_cast<std::int16_t>(year)) ? 29 : 28;
        break;
    default:
        day = 0;
        break;
    }
    return composeDate(year, month, day);
}

QString ElapsedTimeText(const QString& fromTime, const QString& toTime)
{
    const DateTime from = Variant(fromTime).toDate();
    const DateTime to = Variant(toTime).toDate();
    std::int64_t count = minuteNumber(to) - minuteNumber(from);
    if (count < 0)
        count += 1440;
    std::int64_t hours = count >= 0 ? count / 60 : -((-count + 59) / 60);
    std::int64_t minutes = count - hours * 60;
    QString h = QString::number(hours < 0 ? -hours : hours).rightJustified(2, QLatin1Char('0'));
    if (hours < 0)
        h.prepend(QLatin1Char('-'));
    return h + QLatin1Char('.') + QString::number(minutes).rightJustified(2, QLatin1Char('0'));
}

} // namespace qb
