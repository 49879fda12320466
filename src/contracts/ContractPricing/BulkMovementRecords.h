#pragma once
// The bulk movement rows the contract window keeps in step: the date of a line's uncharged
// movement, whether the long-term contract has charged ones, and the copy of a line's bulk
// issues with their movements to another contract and booking.

#include "platform/types/DateTime.h"

#include <cstdint>

namespace qb {

class clsGroupReservation;
class clsReservation;

// The first uncharged movement of the line's booking takes the contract's start date; the others
// keep theirs.
void SyncBulkMovementDates(const clsReservation& line, const DateTime& startDate);

// Whether a movement of the long-term contract has been priced.
bool HasPricedBulkMovements(std::int32_t contractId);

// Copies the bulk issue rows of the source contract and booking, each under a new free id, with
// their movements, to the target contract and booking. Runs inside the caller's transaction and
// raises on any failure (an id it cannot make free among them), so that the caller rolls back.
void TransferBulkIssues(std::int32_t sourceContractNumber, const clsGroupReservation& target,
                        std::int32_t sourceBooking, std::int32_t targetBooking);

} // namespace qb
