#pragma once
// The daily and current activity reports of one branch: every start and end of a hire line in the
// range, day by day and in order of time. The daily report takes the ticked statuses; the current
// one what is still to go out (provisional, confirmed) and what is on rent.

#include "reports/ListReportOptions.h"
#include "reports/ReportPage.h"

#include <QTime>

#include <cstdint>
#include <vector>

namespace qb {

// One start or end; the texts are held whole.
struct ActivityRow {
    DateTime Date;
    QTime Time;              // to the minute (daily) or the second (current)
    QString Action;
    QString ClientDescription;
    std::int64_t ReservationNum = 0;
    QString ItemDescription;
    QString Misc;
    QString Address;
};

// The rows of the range, sorted by day, time and (daily report only) booking number.
std::vector<ActivityRow> DailyActivityRows(const ListReportOptions& options);
std::vector<ActivityRow> CurrentActivityRows(const ListReportOptions& options);

ReportPage DailyActivityReportPage(const ListReportOptions& options);
ReportPage CurrentActivityReportPage(const ListReportOptions& options);

} // namespace qb
