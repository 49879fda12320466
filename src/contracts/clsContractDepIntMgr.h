#pragma once
// The monthly interest roll of contract deposits: which month is due, whether it may be rolled,
// and rolling it, one interest entry per deposit held through the month.

#include "contracts/collInterestRates.h"

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

class collTransactions;
class clsContractDeposit;

class clsContractDepIntMgr {
public:
    // Loads the rate periods and works out the next roll month.
    clsContractDepIntMgr();

    // Rolls NextRollMonth whole or not at all, in one write transaction that first checks that
    // the month is still unrolled. Error 50 on a second call, or when the month has been rolled
    // meanwhile. A failure rolls everything back; a refused journal's message then lists the
    // journal lines already posted to the package, which the rollback cannot take back.
    void ExecuteInterestRoll();
    Currency GetAccruedInterestOnContractDeposit(std::int32_t depositId) const;
    // The first day of the month of the latest interest entry; 1 December 1899 with none.
    DateTime GetLastRollMonth() const;
    bool IsRollPossible(QString& reason) const;
    DateTime NextRollMonth() const { return m_nextRollMonth; }

private:
    void RollContractDeposit(const clsContractDeposit& deposit, const collTransactions& transactions,
                             const DateTime& monthStart, const DateTime& monthEnd, QStringList& posted) const;
    DateTime CalculateNextRollMonth() const;
    static Currency GetDepositPaidBefore(const DateTime& monthStart, std::int32_t contractId);
    static bool HasInterestEntries();

    collInterestRates m_rates;
    DateTime m_nextRollMonth;
    bool m_executed = false;
};

} // namespace qb
