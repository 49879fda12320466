#pragma once
// The service history of hygiene lines (HygieneServiceHistory): the delivery row and the next
// scheduled service of a line, the look-ups by booking, and the fee of a service on the
// contract's cost line. Shared by the on-rent action and the change-over.

#include "bookings/clsAddCost.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsGroupReservation;
class clsItem;
class clsReservation;

// The delivery row: done on the line's on-rent date, at its price per service, with its arrival
// notes as instructions.
void AddDeliveryServiceRow(const clsReservation& line);
// The line's next scheduled service: due on its next service date, no price, no instructions.
void AddNextServiceRow(const clsReservation& line);
// A service still due on that date, with no price; the line's next service or not.
void AddDueServiceRow(const clsReservation& line, const DateTime& dueDate, bool isNextService);
// No row of any kind holds the line's booking number.
bool HasNoServiceHistory(const clsReservation& line);
// The first next-service row of the booking due on that day (a stored time of day does not
// match), or -1.
std::int32_t FindNextServiceRow(std::int32_t bookingNumber, const DateTime& date);
// Deletes every row of the booking.
void DeleteServiceHistory(std::int32_t bookingNumber);

// The contract's cost line of the charge takes one more service of the line; in memory only.
// Gives the cost line.
AddCostPtr AddHygieneFeeCost(clsGroupReservation& contract, const clsReservation& line, const QString& rateCode);

// The item's service counters restart from the first service date and the schedule chosen, and
// the line takes that date; in memory only (the caller saves the item and its details).
void RestartHygieneCounters(clsReservation& line, clsItem& item, const DateTime& nextServiceDate,
                            const QString& schedule);

} // namespace qb
