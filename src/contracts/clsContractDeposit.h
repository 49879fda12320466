#pragma once
// The deposit of a long-term contract: one row of ContractDeposits, found by its contract. The
// record only reads; the contract window writes the row and the deposit's money documents.

#include "contracts/collDepositInterest.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class collTransactions;

class clsContractDeposit {
public:
    // Loads the contract's deposit; 0, or a contract without a row, gives the empty values with
    // the contract kept. Query failures reach the caller.
    void LoadFromContractID(std::int32_t contractId);
    // Fills the record from the current row of a recordset of ContractDeposits rows; a null Id or
    // ContractId fails the load.
    void LoadFromRS(db::Recordset& rs);
    // The contract's deposit receipts (type 3), by payment date, whether or not a row was found.
    std::shared_ptr<collTransactions> GetReceivedPayments() const;
    // Loaded by the deposit's Id on the first request, the same collection afterwards.
    collDepositInterest& InterestEntries();

    std::int32_t Id() const { return m_id; }
    std::int32_t ContractID() const { return m_contractId; }
    void setContractID(std::int32_t value) { LoadFromContractID(value); }
    Currency Amount() const { return m_amount; }
    // No lower bound: an overpaid deposit has a negative amount due.
    Currency AmountDue() const { return m_amount - m_amountPaid; }
    bool Raised() const { return m_raised; }
    bool Applied() const { return m_applied; }
    bool Refunded() const { return m_refunded; }
    Currency ForfeitAmount() const { return m_forfeitAmount; }
    const DateTime& DateRaised() const { return m_dateRaised; }
    const DateTime& DateCompleted() const { return m_dateCompleted; }
    Currency AmountPaid() const { return m_amountPaid; }
    const DateTime& DateDue() const { return m_dateDue; }

private:
    void clear();

    std::int32_t m_id = 0;
    std::int32_t m_contractId = 0;
    Currency m_amount;
    bool m_raised = false;
    bool m_applied = false;
    bool m_refunded = false;
    Currency m_forfeitAmount;
    Currency m_forfeitPerc;
    DateTime m_dateRaised;
    DateTime m_dateCompleted;
    QString m_invNum;
    Currency m_amountPaid;
    Currency m_takeOnAmount;
    DateTime m_dateDue;
    std::unique_ptr<collDepositInterest> m_interest;
};

} // namespace qb
