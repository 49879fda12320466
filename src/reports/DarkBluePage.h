#pragma once
// The head lines of the dark-blue list pages: the printed line and the period line, each a
// centred level-3 heading in dark blue.

#include "platform/types/DateTime.h"

#include <QString>

namespace qb {

// "PRINTED DATE: " and the date "dd MMMM yyyy", the time, both in capitals.
QString DarkBluePrintedLine(const DateTime& at);
// "PRINTED FOR PERIOD: " and the two dates "dd MMMM yyyy" in capitals, joined by " TO ".
QString PrintedForPeriodLine(const DateTime& first, const DateTime& last);

} // namespace qb
