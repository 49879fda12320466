#pragma once
// The hygiene service history report: the finished and invoiced visits that the report window's
// options select, one line per visit grouped by the sort, or one line per site and service day.
// Written to the shared temporary report page and shown.

#include "hygiene/HygieneReportOptions.h"

#include <QString>
#include <QStringList>

namespace qb {

// The page's lines, for the options as they stand.
QStringList ServiceHistoryReportLines(const HygieneReportOptions& options);
// Writes the page, shows it and returns its path.
QString WriteServiceHistoryReport(const HygieneReportOptions& options);

} // namespace qb
