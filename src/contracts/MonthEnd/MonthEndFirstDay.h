#pragma once
// The first day after the run of a line that runs on: its tax refreshed from the item, the day's
// deductions (with the automatic off-hire day under supplier pricing), a serial item's usage
// counter and a hygiene item's next service.
//
// Two forms: a continuation (the old line O, its continuation L in the new contract C) and an
// extension (O and L one line, C its contract).

#include "platform/types/Currency.h"

namespace qb {

class MonthEndState;
class clsGroupReservation;
class clsReservation;

enum class FirstDayForm { Continuation, Extension };

// True when L took its item's other tax code (and its prices were read again). A tax code that
// the tax table does not hold is an error.
bool RefreshLineTax(clsReservation& oldLine, clsReservation& line, clsGroupReservation& contract);
// The days left of the day passed in after the first day's deductions.
Currency ChargeFirstDay(const MonthEndState& state, clsReservation& line, clsReservation& oldLine,
                        clsGroupReservation& contract, Currency days, FirstDayForm form);
// Writes only the item's counter columns, and only for a serial item with recurring maintenance.
void AdvanceSerialMaintenance(clsReservation& line, Currency days);
void ScheduleNextHygieneService(MonthEndState& state, clsReservation& line, clsReservation& oldLine,
                                FirstDayForm form);

} // namespace qb
