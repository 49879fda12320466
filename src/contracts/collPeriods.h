#pragma once
// A contract item's periods, kept in date order.

#include "contracts/KeyedRefList.h"
#include "contracts/clsPeriod.h"

namespace qb {

class collPeriods {
public:
    // Inserted before the first period that starts after the new one ends, else appended.
    void Add(const PeriodPtr& period, const QString& key = QString());
    PeriodPtr AddPeriod(const DateTime& start, const DateTime& end);
    void Clear() { m_list.clear(); }
    // The last period that starts on start or ends on end; none when there is none.
    PeriodPtr GetPeriod(const DateTime& start, const DateTime& end) const;
    void Remove(int position) { m_list.remove(position); }
    void Remove(const QString& key) { m_list.remove(key); }
    int Count() const { return m_list.count(); }
    const PeriodPtr& Period(int position) const { return m_list.at(position); }
    const PeriodPtr& Period(const QString& key) const { return m_list.at(key); }
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

private:
    KeyedRefList<clsPeriod> m_list;
};

} // namespace qb
