#pragma once
// The escalation entries of one contract, in insertion order.

#include "contracts/KeyedRefList.h"
#include "contracts/clsAddCostEscalation.h"

namespace qb {

class collAddCostEscalations {
public:
    AddCostEscalationPtr Add(const QString& rateCode, Currency percentage, std::int16_t month, Currency initialAmount);
    // The first entry with exactly that rate code (letter case counts); none: nothing.
    void Remove(const QString& rateCode);
    void Clear() { m_list.clear(); }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_list.count()); }
    const AddCostEscalationPtr& Item(int position) const { return m_list.at(position); }
    // The first entry with exactly that rate code, or none.
    AddCostEscalationPtr Find(const QString& rateCode) const;
    void RemoveAt(int position) { m_list.remove(position); }
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

private:
    KeyedRefList<clsAddCostEscalation> m_list;
};

} // namespace qb
