#pragma once
// The booking detail windows by business type: each opener takes a booking number, shows its
// line window modally and answers whether the line was accepted. The chart and the contract
// windows open a line through here; a business type with no window answers false.

#include <cstdint>
#include <functional>

namespace qb {

using BookingDetailOpener = std::function<bool(std::int32_t bookingNumber)>;

// Replaces the opener of the business type; an empty one removes it.
void RegisterBookingDetailWindow(std::int32_t businessType, BookingDetailOpener opener);
bool HasBookingDetailWindow(std::int32_t businessType);
bool OpenBookingDetails(std::int32_t businessType, std::int32_t bookingNumber);

// Registers the line windows built so far (equipment hire: the hire line window) and makes the
// chart open its bars' lines through the registry for the installation's business type.
void InstallBookingDetailWindows();

} // namespace qb
