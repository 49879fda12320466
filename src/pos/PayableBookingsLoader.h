#pragma once
// Reads a customer's payable bookings into the accommodation payment window's model, with the
// two totals the window shows after a load. Only reads.

#include "pos/PayableItems.h"

#include <QString>

#include <cstdint>

namespace qb {

// Self storage takes the customer's returned bookings and its confirmed ones not changed over;
// other businesses take the contract's invoiced bookings or the one booking, when unpaid.
QString PayableBookingsFilter(std::int32_t businessType, bool contractMode, std::int32_t searchNumber,
                              const QString& customerCode);
// A fresh list of the account's items; a failing query reaches the caller with nothing returned,
// so a half-read account is never offered.
QList<PayableItem> LoadPayableBookings(std::int32_t businessType, bool contractMode, std::int32_t searchNumber,
                                       const QString& customerCode);
// Receipt matches first, then credit notes, all counted as received.
void LoadBookingReceipts(PayableBooking& booking);
// Each earlier charge receipt goes to the first line of exactly its rate; others are ignored.
void LoadChargeReceipts(PayableBooking& booking);
bool IsBookingInArrears(std::int32_t bookingNumber);
Currency GetCustomerUnallocatedFunds(const QString& customerCode);

} // namespace qb
