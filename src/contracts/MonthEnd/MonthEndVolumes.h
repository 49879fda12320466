#pragma once
// The bulk issue records (LCHVMain) and movements (LCHVTransactions) of a hire line at the month
// end: carried to the line's successor or closed, each with the closing movement that carries
// the period's charge, and the quantities moved on and after the run's date.

#include "platform/types/Currency.h"

#include <cstdint>

namespace qb {

class MonthEndState;
class clsGroupReservation;
class clsLCHV;
class clsReservation;

// Raise their failure with its ErrorLog row (70), for the contract's run to roll back and log.
void CarryContainerVolumeForward(const MonthEndState& state, std::int32_t oldContract, std::int32_t newContract,
                                 clsReservation& closedLine, clsReservation& newLine, clsGroupReservation& contract);
void CloseContainerVolume(const MonthEndState& state, std::int32_t contractNumber, clsReservation& line,
                          clsGroupReservation& contract);

void WriteVolumeClosingTransaction(clsReservation& line, const clsLCHV& record, clsGroupReservation& contract);
void WriteVolumeOpeningTransaction(clsReservation& newLine, const clsLCHV& record, std::int32_t newMainId);

// PricePerItem x units x the quantity on hire at the run's date, to the cent.
Currency LineAmountForPeriod(const MonthEndState& state, clsReservation& line, Currency units);
// Net quantity returned by the line's unprocessed movements after, or on, the run's date.
Currency VolumeMovedAfterRunDate(const MonthEndState& state, const clsReservation& line);
Currency VolumeMovedOnRunDate(const MonthEndState& state, const clsReservation& line);
// Marks the run date's movements processed (each only while still unprocessed, so that no
// return is booked twice) and books their net quantity on the line's bulk records.
Currency ProcessVolumeMovedOnRunDate(const MonthEndState& state, const clsReservation& line);

} // namespace qb
