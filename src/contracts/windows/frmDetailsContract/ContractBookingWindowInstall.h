#pragma once
// Puts the contract booking window behind the booking detail windows of business type 2048.

namespace qb {

void InstallContractBookingWindow();

} // namespace qb
