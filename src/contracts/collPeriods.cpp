/*
 * Keeps periods in date order by placing each new one at insertion, without a later sort. The
 * order therefore holds only while a period's dates stay unchanged after it is added.
 */
#include "contracts/collPeriods.h"

namespace qb {

void collPeriods::Add(const PeriodPtr& period, const QString& key)
{
    for (int i = 1; i <= m_list.count(); ++i) {
        // Compares a start with the new end: given 1 to 5 May and 20 to 25 May, a period of 8 to
        // 12 May goes in at position 2. One starting on the very day the new period ends stays in
        // front of it.
        if (m_list.at(i)->StartDate() > period->EndDate()) {
            m_list.insertAt(i, period, key);
            return;
        }
    }
    m_list.append(period, key);
}

PeriodPtr collPeriods::AddPeriod(const DateTime& start, const DateTime& end)
{
    auto period = std::make_shared<clsPeriod>();
    period->setStartDate(start);
    period->setEndDate(end);
    Add(period);
    return period;
}

PeriodPtr collPeriods::GetPeriod(const DateTime& start, const DateTime& end) const
{
    PeriodPtr found;
    // Either matching date is enough, and the loop runs on after a match so that a later period
    // replaces an earlier one.
    for (const PeriodPtr& p : m_list)
        if (p->StartDate() == start || p->EndDate() == end)
            found = p;
    return found;
}

} // namespace qb
