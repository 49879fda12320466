#pragma once
// Puts the hire item booking window behind the booking detail windows of business type 1.

namespace qb {

void InstallItemBookingWindow();

} // namespace qb
