#pragma once
// Puts the vehicle booking window behind the booking detail windows of vehicle hire.

namespace qb {

void InstallVehicleBookingWindow();

} // namespace qb
