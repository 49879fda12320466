#pragma once
// Whether a booking's period collides with another booking of the same item, with the overlap
// days of tolerance at each end; and the one way a checked booking is saved.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsReservation;

class clsResOverlapChecker {
public:
    // True when a booking of the item other than the given one (0 for a new booking), not
    // cancelled, starts on or before the departure less the overlap days and ends on or after
    // the arrival plus them.
    bool IsOverlappingExistingReservation(std::int32_t bookingNumber, const DateTime& arrivalDate,
                                          const DateTime& departureDate, const QString& itemCode) const;
};

// The filter of that question for the booking collection.
QString OverlapFilter(std::int32_t bookingNumber, const DateTime& arrivalDate, const DateTime& departureDate,
                      const QString& itemCode);

// What SaveUnlessOverlapping gives for a booking saved elsewhere since it was loaded.
inline constexpr std::int32_t BookingChangedElsewhere = -1;

// Runs the booking's overlap check and its save in one write transaction, so that no other
// workstation can book the item for the period in between. Returns the number of the colliding
// booking, or BookingChangedElsewhere, with nothing saved; or 0 once the booking is saved.
std::int32_t SaveUnlessOverlapping(clsReservation& reservation, std::int32_t newBookingNumber = -1);

} // namespace qb
