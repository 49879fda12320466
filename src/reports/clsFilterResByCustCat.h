#pragma once
// The bookings lying wholly inside a period whose customers belong to a range of customer
// categories.

#include "bookings/collReservations.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>

#include <memory>

namespace qb {

class clsFilterResByCustCat {
public:
    // Bookings arriving on or after the first date and departing on or before the last, other
    // than status "A", in booking-number order, whose customer's category lies between the bounds
    // (both included). A bound that is not a number keeps no booking.
    std::shared_ptr<collReservations> Load(const DateTime& startDate, const DateTime& endDate,
                                           const QString& lowestCategory, const Variant& highestCategory);
};

} // namespace qb
