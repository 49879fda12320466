/*
 * Adds, finds and removes a contract's escalation entries by walking the list and comparing rate
 * codes.
 */
#include "contracts/collAddCostEscalations.h"

namespace qb {

AddCostEscalationPtr collAddCostEscalations::Add(const QString& rateCode, Currency percentage, std::int16_t month,
                                                 Currency initialAmount)
{
    auto e = std::make_shared<clsAddCostEscalation>(clsAddCostEscalation{rateCode, percentage, month, initialAmount});
    // Codes are not checked for duplicates; Find and Remove then see the earlier entry.
    m_list.append(e);
    return e;
}

AddCostEscalationPtr collAddCostEscalations::Find(const QString& rateCode) const
{
    for (const AddCostEscalationPtr& e : m_list)
        if (e->RateCode == rateCode)
            return e;
    return nullptr;
}

void collAddCostEscalations::Remove(const QString& rateCode)
{
    // Positions start at 1. Returning straight after the removal avoids walking on through shifted
    // positions.
    for (int i = 1; i <= m_list.count(); ++i)
        if (m_list.at(i)->RateCode == rateCode) {
            m_list.remove(i);
            return;
        }
}

} // namespace qb
