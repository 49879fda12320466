#pragma once
// The "Hygiene Schedule Report": the selected rows of the schedule window as an HTML page, with
// their weekdays as check boxes and their interval, under the area, the branch, the week and for
// one site the site and its customer.

#include "hygiene/ScheduleLines.h"

#include <QString>

#include <optional>
#include <vector>

namespace qb {

struct ScheduleReportInput {
    QString areaText;
    QString branchText;
    DateTime sunday;    // the week shown
    DateTime saturday;
    bool bySite = false;
    bool singleSite = false;
    QString siteNumber;
    std::vector<ScheduleRow> rows;
};

// "Checked" for a set flag.
QString CheckedAttribute(bool flag);
// Writes TempReport.html and shows it; with no rows at all nothing is shown and the result is
// the message for the user.
struct ScheduleReportResult {
    QString path;
    QString noRowsMessage;  // empty when the page was shown
};
ScheduleReportResult WriteScheduleReport(const ScheduleReportInput& input);

} // namespace qb
