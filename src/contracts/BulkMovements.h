#pragma once
// Writing the movement of one bulk issue or return: the start of its charged period, the counts
// of that period, and the movement row priced by the bulk charge rules.

#include "contracts/BulkCharges.h"
#include "contracts/clsLCHVTransactions.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <cstdint>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsLCHV;
class clsReservation;

// The date of the row's latest issue movement (ItemPrice 0); the transaction date when none.
DateTime GetLastIssueDate(const clsLCHV& row, const DateTime& transactionDate);

// The contract line that carries the bulk row. A row whose line is not among the contract's
// lines is an error, so that no movement goes unrecorded in silence.
std::shared_ptr<clsReservation> BulkContractLine(clsGroupReservation& contract, std::int32_t bookingNum);

// Weekend, holiday and off-hire counts of the line over the period.
BulkPeriodDays BulkPeriodDaysOf(const clsReservation& line, const clsGroupReservation& contract,
                                const DateTime& from, const DateTime& to);

// The periods that bring the line up to date after a movement from the latest issue (start). With
// some still out, the weekend and holiday counters run over the line's hire and the off-hire and
// charged days from the start to its departure; with everything back, all from the start to end.
BulkPeriodDays BulkSettlementPeriod(const clsReservation& line, const clsGroupReservation& contract,
                                    const DateTime& start, const DateTime& end, bool allBack);

// What the bulk window hands over for one movement.
struct BulkMovementEntry {
    DateTime transDate;
    DateTime transTime;
    Currency returnQty;
    Currency issuedQty;
    Currency balanceAfter;
    Currency adjust;
    Currency adjustTime;
    Currency returnFixed;
    bool returnEntered = false;
};

// Prices and saves the movement of the row's line; returns it as saved.
clsLCHVTransactions WriteLCHVTransaction(const clsLCHV& row, clsGroupReservation& contract,
                                         const BulkMovementEntry& entry);

} // namespace qb
