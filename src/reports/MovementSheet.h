#pragma once
// The movement sheet: per item, grouped by item tariff, the bookings active in the period with
// the day each starts and, where it falls in the period, ends. Self storage lists only the
// move-ins of reserved units and the move-outs of units on notice.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

// True when another booking of the item and customer is current and arrives on or after the
// departure less the workstation's overlap allowance.
bool HasFollowOnBooking(std::int32_t bookingNumber, const QString& itemCode, const QString& customer,
                        const DateTime& arrival, const DateTime& departure);

QStringList MovementSheetPage(const DateTime& start, const DateTime& end, const DateTime& printed);

} // namespace qb
