#pragma once
// The month period of the report windows: two pickers (month and year) for the first month and two
// for the last, filled with the same lists everywhere, and the dates the chosen months stand for.

#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace qb {

// "January" to "December"; list position n stands for month n + 1.
QStringList ReportMonthNames();
// Eight years as four-digit text, from five years before the given year to two after it.
QStringList ReportYears(int currentYear);
// Position of the current year in ReportYears, and of today's month in ReportMonthNames.
constexpr int ReportCurrentYearIndex = 5;
int ReportMonthIndex(const QDate& today);

// The year a year box holds: a whole number the calendar knows (100 to 9999), else nothing.
std::optional<int> ReportYear(const QString& text);

// What one month picker and its year picker hold: the list position of the month (0 to 11) and the
// text of the year. A position of -1 or a year that is not a number chooses no month.
struct MonthPick {
    int monthIndex = -1;
    QString yearText;
};

// The dates from the first day of the first month to the last day of the last month.
struct ReportPeriod {
    DateTime from;
    DateTime to;

    // Nothing when either picker pair chooses no month. A last month before the first is not
    // refused: the period then ends before it starts and selects nothing.
    static std::optional<ReportPeriod> OfMonths(const MonthPick& first, const MonthPick& last);
    static ReportPeriod OfMonth(int month, int year);

    bool isEmpty() const { return to < from; }
};

// True while both pickers choose the same month of the same year (the single-month choices of
// some report windows are offered only then).
bool IsSingleMonth(const MonthPick& first, const MonthPick& last);

} // namespace qb
