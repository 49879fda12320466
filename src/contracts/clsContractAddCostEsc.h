#pragma once
// The escalation settings of a long-term contract's fixed additional costs: loaded from and
// saved to the cost-line rows, kept in line with the contract's lines, applied to its bookings.

#include "contracts/collAddCostEscalations.h"
#include "platform/types/DateTime.h"

namespace qb {

class clsContract;
class clsReservation;

// A cost line's amount in a booking arriving on the date: one rise for every escalation month
// among the months after the contract's start month up to the arrival's month; each step
// rounded to cents, halves away from zero.
Currency AddCostEscalatedAmount(Currency initial, int escalationMonth, Currency percentage, const QDate& contractStart,
                                const QDate& arrival);

class clsContractAddCostEsc {
public:
    // Binds to the contract; a saved contract's entries are loaded.
    void SetContract(clsContract* contract);
    collAddCostEscalations& Escalations() { return m_escalations; }
    void ResyncWithContractAddCosts();
    void ApplyEscalationToReservation(clsReservation& reservation) const;
    // Every uninvoiced booking of the contract's periods.
    void ApplyEscalations() const;
    void Save() const;

private:
    clsContract* m_contract = nullptr;
    collAddCostEscalations m_escalations;
};

} // namespace qb
