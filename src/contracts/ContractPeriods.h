#pragma once
// The calendar arithmetic of a long-term contract: month lengths, the cut of a run of dates into
// calendar-month periods, the contract-months set and the yearly rise of an item's amount.

#include "platform/types/Currency.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qb {

// The days of a month of a year: the day of the date before the first of the next month.
int MonthDayCount(int year, int month);

// The periods from start to end: the rest of the first month, then whole calendar months, the
// last cut at end. Empty when start is after end.
std::vector<std::pair<QDate, QDate>> ContractPeriodDates(const QDate& start, const QDate& end);

// Whether the month of the date is in the contract-months set (bit m-1 for month m).
bool IsContractMonth(std::int16_t contractMonths, const QDate& date);

// The months of the set as twelve flags, January first; bits above December are ignored.
std::array<bool, 12> ContractMonthFlags(std::int32_t contractMonths);
// The set of the ticked months.
std::int16_t ContractMonthsOf(const std::array<bool, 12>& flags);

// One yearly rise of a running amount: the step held to four decimals, the sum rounded to cents
// with halves away from zero (333.33 at 10 % gives 366.66; 0.15 gives 0.17).
Currency EscalatedAmount(Currency running, Currency percentage);

// The amount of a booking or sub-hire that the contract makes or moves, for a period starting
// on the date: one rise when the month is past the escalation month, one more for every year
// since the contract's first; the steps rounded to four decimals, the sum not to cents.
Currency PeriodAmount(Currency initial, int escalationMonth, Currency percentage, const QDate& date,
                      int contractStartYear);

} // namespace qb
