#pragma once
// The usage list: the bookings arriving within a period, for all item tariffs or the chosen ones,
// under arrival-date headings in the chosen order.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qb {

// The sort choices as the window offers them; entry n sorts on UsageSortColumns()[n].
QStringList UsageSortEntries();
QString UsageSortColumn(int entry);

// Nothing when no booking overlaps the period. No tariffs means every tariff.
std::optional<QStringList> UsageReportPage(const DateTime& start, const DateTime& end, const QStringList& tariffs,
                                           int sortEntry, const DateTime& printed);

} // namespace qb
