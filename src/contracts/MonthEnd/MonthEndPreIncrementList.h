#pragma once
// The pre-increment list of the daily-duration run: what the added day (the one after the
// billing day) does to every line of the fixed-contract list, customer and supplier side, as an
// HTML page shown before the run, and the user's answer whether to go on (6 Yes, 7 No).

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class MonthEndState;
class clsSubhire;

// The page's lines for state.FixedListBookings as loaded; the detailed form lists every line,
// the summary one row per contract. Leaves PeriodEndDate at the last line's period end.
QStringList PreIncrementListPage(MonthEndState& state, bool detailed);

// The share of the day that a sub-hire's supplier charges, given the line's rain-day quantity
// on that day: 1, 0.5 or 0.
Currency SupplierDayFactor(const clsSubhire& subhire, const DateTime& day, Currency rainDays);

// With "Suppress Continue Dialog" ticked, every listed contract is locked against editing first
// and the answer is 6 without a question. The page goes to TempReport.html and is shown. A
// failure on the way raises before any answer, after clearing the edit locks set here.
std::int16_t PrintPreIncrementList(MonthEndState& state, bool detailed);

} // namespace qb
