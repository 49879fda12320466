#pragma once
// The item availability page of a quotation: per item group of the quoted codes and per ordinary
// branch, the group's stock, on rent, booked, quoted and on hand counts, as HTML lines.

#include <QString>
#include <QStringList>

namespace qb::quotation_availability {

// The page's lines for the codes of the quotation's lines, in list order. Every value is escaped.
QStringList PageLines(const QStringList& lineCodes);

} // namespace qb::quotation_availability
