/*
 * Turns the month and year choices of a report window into a date range and supplies the lists its
 * pickers show. Each pick passes through monthOf and yearOf, which give nothing for an unusable
 * choice. OfMonths builds a period only when all four parts are usable.
 */
#include "core/modGeneral/ReportPeriod.h"

#include "core/modGeneral/Calendar.h"

namespace qb {

namespace {
std::optional<int> monthOf(const MonthPick& m)
{
    if (m.monthIndex < 0 || m.monthIndex > 11)
        return std::nullopt;
    return m.monthIndex + 1;
}

std::optional<int> yearOf(const MonthPick& m) { return ReportYear(m.yearText); }
} // namespace

std::optional<int> ReportYear(const QString& text)
{
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    // The calendar knows the years 100 to 9999 only.
    if (!ok || year < 100 || year > 9999)
        return std::nullopt;
    return year;
}

QStringList ReportMonthNames()
{
    return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
            QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
            QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
            QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

QStringList ReportYears(int currentYear)
{
    QStringList years;
    // For 2024 this gives 2019 to 2026, with 2024 itself at position 5. ReportCurrentYearIndex
    // relies on the lower bound of -5, so the two must change together.
    for (int offset = -5; offset <= 2; ++offset)
        years << QString::number(currentYear + offset).rightJustified(4, QLatin1Char('0'));
    return years;
}

int ReportMonthIndex(const QDate& today)
{
    return today.month() - 1;
}

ReportPeriod ReportPeriod::OfMonth(int month, int year)
{
    return {MonthStartDate(static_cast<std::int16_t>(month), static_cast<std::int16_t>(year)),
            MonthEndDate(static_cast<std::int16_t>(month), year)};
}

std::optional<ReportPeriod> ReportPeriod::OfMonths(const MonthPick& first, const MonthPick& last)
{
    const auto fm = monthOf(first), fy = yearOf(first), lm = monthOf(last), ly = yearOf(last);
    if (!fm || !fy || !lm || !ly)
        return std::nullopt;
    return ReportPeriod{OfMonth(*fm, *fy).from, OfMonth(*lm, *ly).to};
}

bool IsSingleMonth(const MonthPick& first, const MonthPick& last)
{
    const auto fm = monthOf(first), fy = yearOf(first);
    // Testing the first pick is enough: an unusable last pick gives an empty optional, which never
    // equals a filled one.
    return fm && fy && fm == monthOf(last) && fy == yearOf(last);
}

} // namespace qb
