#pragma once
// Puts the property booking window behind the booking detail windows of property management.

namespace qb {

void InstallPropertyBookingWindow();

} // namespace qb
