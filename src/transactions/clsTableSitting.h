#pragma once
// One party seated at one restaurant table: the table, the number of guests and the bills they
// run. Held by a shared pointer, since its bills point back at it. No database work here.

#include "transactions/SaveState.h"
#include "transactions/collTableTransactions.h"

#include <cstdint>
#include <memory>

namespace qb {

class clsTableSitting : public std::enable_shared_from_this<clsTableSitting>, public SaveState {
public:
    clsTableSitting() { m_tableTransactions.setTableSitting(this); }
    clsTableSitting(const clsTableSitting&) = delete;
    clsTableSitting& operator=(const clsTableSitting&) = delete;

    std::int32_t Id() const { return m_id; }
    void setId(std::int32_t v);
    std::int16_t NumberOfPersons() const { return m_numberOfPersons; }
    void setNumberOfPersons(std::int16_t v);
    std::int16_t TableNumber() const { return m_tableNumber; }
    void setTableNumber(std::int16_t v);
    // True while one of the bills is still open.
    bool Status() const;
    collTableTransactions& TableTransactions() { return m_tableTransactions; }
    const collTableTransactions& TableTransactions() const { return m_tableTransactions; }

private:
    std::int32_t m_id = 0;
    std::int16_t m_numberOfPersons = 1;
    std::int16_t m_tableNumber = 0;
    collTableTransactions m_tableTransactions;
};

using TableSittingPtr = std::shared_ptr<clsTableSitting>;

} // namespace qb
