#pragma once
// The two month reports of the booking chart: the rental commission earned on sub-hired bookings
// within a month, and the month-end split of the running bookings' rental at the month's end.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

struct MonthReportChoice {
    DateTime MonthEnd;   // the last day of the chosen month
    std::int32_t SortIndex = 0;
    std::int32_t FilterIndex = 0;   // commission only: 0 all, 1 customer paid, 2 supplier paid, 3 both
};

// The sort choices of a report type (0 month-end, 1 commission).
QStringList MonthReportSortOrders(std::int32_t reportType);
QStringList MonthReportFilters();
// Four years as text, from two before the given year to one after it.
QStringList MonthReportYears(int currentYear);

QStringList WriteCommissionReport(const MonthReportChoice& choice, const DateTime& printed);
QStringList WriteMonthEndReport(const MonthReportChoice& choice, const DateTime& printed);

} // namespace qb
