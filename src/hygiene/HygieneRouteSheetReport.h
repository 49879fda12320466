#pragma once
// The route sheet an agent takes on the road: the visits out on service that the report window's
// options select, under the company's letterhead, one line per visit or one per site, with empty
// boxes to tick and the standing notes of the items or the contract's site note.

#include "hygiene/HygieneReportOptions.h"

#include <QString>
#include <QStringList>

namespace qb {

QStringList RouteSheetReportLines(const HygieneReportOptions& options);
// Writes the page, shows it and returns its path.
QString WriteRouteSheetReport(const HygieneReportOptions& options);

} // namespace qb
