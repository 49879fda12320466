/*
 * Guards the sitting's own fields so that only a differing value marks it changed, and derives its
 * open state from the bills.
 */
#include "transactions/clsTableSitting.h"

namespace qb {

void clsTableSitting::setId(std::int32_t v)
{
    if (v == m_id)
        return;
    m_id = v;
    markChanged();
}

void clsTableSitting::setNumberOfPersons(std::int16_t v)
{
    if (v == m_numberOfPersons)
        return;
    m_numberOfPersons = v;
    markChanged();
}

void clsTableSitting::setTableNumber(std::int16_t v)
{
    if (v == m_tableNumber)
        return;
    m_tableNumber = v;
    markChanged();
}

// A bill that has no document yet counts as not open, and a sitting without bills gives false.
bool clsTableSitting::Status() const
{
    for (const TableTransactionPtr& bill : m_tableTransactions) {
        if (bill->Transaction() && bill->Transaction()->Status())
            return true;
    }
    return false;
}

} // namespace qb
