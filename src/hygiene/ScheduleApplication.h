#pragma once
// Applying the schedule window's new schedule and next service date to hygiene lines on hire: the
// item's schedule text, the line's next service date and its next-service row, one line at a
// time. Each line is written whole or not at all; a line that is refused or fails is listed and
// the run goes on. The failures are shown as an HTML page.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

class clsReservation;

enum class RescheduleKind { BySite, ByItem };

struct ScheduleApplication {
    QString scheduleText;
    DateTime newDate;   // the date box: may be typed over
    DateTime ruleDate;  // what the ticks give from the selection date
    RescheduleKind kind = RescheduleKind::BySite;
};

struct RescheduleFailure {
    std::int32_t bookingNumber = 0;
    QString text;  // item code, " - ", reason
};
using RescheduleFailures = std::vector<RescheduleFailure>;

void ClearRescheduleFailures(RescheduleFailures& failures);
// A pending error's description, when there is one, stands in for the reason.
void AddRescheduleFailure(RescheduleFailures& failures, std::int32_t bookingNumber, const QString& itemCode,
                          const QString& reason, const QString& pendingError = QString());
void AddRescheduleFailure(RescheduleFailures& failures, const clsReservation& line, const QString& reason,
                          const QString& pendingError = QString());

// Writes everything for the one line in one transaction; a database error rolls the line back
// and reaches the caller.
void ApplyScheduleToLine(std::int32_t bookingNumber, const ScheduleApplication& application,
                         RescheduleFailures& failures);

// The on-hire lines of each site in the branch, or of each item in any branch, in item order.
// A line that fails is rolled back and listed with the error's description.
RescheduleFailures RescheduleBySite(const QStringList& sites, std::int32_t branchId,
                                    const ScheduleApplication& application);
RescheduleFailures RescheduleByItem(const QStringList& itemCodes, const ScheduleApplication& application);

// The page "Hygiene Schedule Failure List" as TempReport.html, shown; returns its path.
QString WriteRescheduleFailureList(const RescheduleFailures& failures);

} // namespace qb
