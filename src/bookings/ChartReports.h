#pragma once
// The HTML reports the booking chart writes itself, as the lines of TempReport.html. Every value
// taken from the database is escaped; the tags are the reports' own.

#include "platform/types/DateTime.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace qb {

// The booking lines on notice (status "D", no change-over), by customer and booking number.
QStringList NoticedBookingsReport(const DateTime& printed);

// The on-rent lines of every serial item booked on rent more than once, with who created each and
// who set it on rent; none when no item is.
std::optional<QStringList> DoubleBookingsReport(const DateTime& printed);

// The uninvoiced on-rent and termed lines that take hour readings, with their readings: the
// customer's (PlantHourReadings) or, for suppliers, the sub-hires bought per hour
// (SupplierHourReadings); none when there are no such lines.
std::optional<QStringList> HourReadingsReport(bool suppliers, const DateTime& printed);

// The charges whose accounting code the package does not know. First clears every charge's
// not-linked flag and fills empty accounting codes with the charge's own code. packageHasItem
// answers whether the package holds an item of that code.
QStringList InvalidChargeCodesReport(const QString& packageName, const DateTime& printed,
                                     const std::function<bool(const QString& code)>& packageHasItem);

} // namespace qb
