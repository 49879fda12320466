#pragma once
// The running contract lines that the recurring-billing window lists, one loader per tab, on the
// window's state: the daily-duration lines of a branch ending on the billing day, the returned
// container lines awaiting their invoice, and the monthly and recovery lines of the month.

#include <QHash>
#include <QString>

#include <cstdint>

namespace qb {

class MonthEndState;

// PeriodDate from the day, month and year boxes, PeriodEndDate the last day of its month. A day
// past the month's end becomes the month's last day (in CurrentDayText too). False, with nothing
// changed, when the day or the year is no number or the three form no date.
bool FormPeriodDate(MonthEndState& state);

// Each replaces its collection, in the list's order; a line of a recovery contract is listed on
// the recovery tab only. False, with the collection emptied, when the period forms no date.
bool LoadFixedContractLines(MonthEndState& state, std::int32_t branchId);
void LoadSplitPeriodLines(MonthEndState& state, std::int32_t branchId);
bool LoadMonthlyLines(MonthEndState& state);
bool LoadRecoveryLines(MonthEndState& state);

// "MonthsCompleted / TotalMonths" of every recovery contract, by its number.
QHash<std::int32_t, QString> RecoveryMonthsTexts();

} // namespace qb
