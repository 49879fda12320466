#pragma once
// The utilisation of chosen items over a period: the days each was on hire (cut to the period,
// overlapping bookings of one item counted once), the income at the bookings' prices per item, and
// the share of the period.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qb {

struct UtilizationRow {
    QString Code;
    QString Description;
};

struct UtilizationOptions {
    QDate StartDate;
    QDate EndDate;
    DateTime DefaultTimeStart;
    DateTime DefaultTimeEnd;
    bool IncludeNonRevenue = false;
    std::vector<UtilizationRow> Items;   // the ticked rows, in list order
};

// The items the window offers: not link codes, not containers, not disposed, of the user's branch
// when the user belongs to one; in code order.
std::vector<UtilizationRow> UtilizationItems();

// The period's two instants: each date at its default time.
DateTime UtilizationPeriodStart(const UtilizationOptions& options);
DateTime UtilizationPeriodEnd(const UtilizationOptions& options);

// Nothing when no booking touches the period.
std::optional<QStringList> UtilizationReportPage(const UtilizationOptions& options, const DateTime& printed);

} // namespace qb
