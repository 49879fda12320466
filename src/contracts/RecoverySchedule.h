#pragma once
// The dates of a monthly recovery contract as its window keeps them: a start on the first of a
// month, an end, and the number of months between, each rule setting the others in turn as the
// window's controls do, until nothing changes any more.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// Calendar-month boundaries from start to end, plus one, less one when the start's day of the
// month comes after the end's: 1 January to 31 March is 3, 15 January to 14 March is 2.
std::int32_t RecoveryMonthCount(const DateTime& start, const DateTime& end);

// The months text read as a usable whole number of months (a 16-bit whole number); nothing for
// anything else.
std::optional<std::int16_t> RecoveryMonths(const QString& text);

class RecoverySchedule {
public:
    // The pickers and the months box.
    const DateTime& Start() const { return m_start; }
    const DateTime& End() const { return m_end; }
    const QString& Months() const { return m_months; }
    // The last dates the rules accepted; a refused date goes back to these.
    DateTime CopyStart;
    DateTime CopyEnd;
    // The accepted dates, read by the window's caller.
    DateTime dateStart;
    DateTime dateEnd;

    // The pickers show these dates, no rule running; the months are counted from them.
    void Show(const DateTime& start, const DateTime& end);
    // A picker or the box changed (by the user or by a rule); its rule runs when the value differs.
    void setStart(const DateTime& value);
    void setEnd(const DateTime& value);
    void setMonths(const QString& text);
    // The rules run on the values as they stand.
    void StartRule();
    void EndRule();
    void CountMonths();

private:
    void MonthsRule();
    // Rules setting each other come to rest within a few steps; the bound only stops a fault.
    struct Depth;
    int m_depth = 0;
    DateTime m_start;
    DateTime m_end;
    QString m_months;
};

} // namespace qb
