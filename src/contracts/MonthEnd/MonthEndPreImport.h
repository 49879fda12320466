#pragma once
// The pre-import lists: what a monthly or split-period update will charge, as an HTML page shown
// before the update, and the user's answer whether to go on (6 Yes, 7 No).

#include <QStringList>

#include <cstdint>

namespace qb {

class MonthEndState;

// The pages' lines, for the checked lines of the tab's list.
QStringList MonthlyPreImportPage(MonthEndState& state, bool detailed);
QStringList SplitPeriodPreImportPage(MonthEndState& state);

// Write the page to TempReport.html, show it, then ask (unless "Suppress Continue Dialog" is
// ticked, which answers Yes). A failure on the way raises before the question: no answer.
void PrintMonthlyPreImportList(MonthEndState& state, bool detailed, std::int16_t& answer);
// The split-period list has the summary form only, whatever is asked.
void PrintSplitPeriodPreImportList(MonthEndState& state, bool detailed, std::int16_t& answer);

} // namespace qb
