#pragma once
// The contract's stored money totals rebuilt from its money documents: receipts, the deposit
// paid and the deposit refunds, on the deposit container line and the contract deposit.

#include "platform/types/Currency.h"

#include <cstdint>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsReservation;

// The contract's deposit container line: the first line whose item code begins with "ZGR".
std::shared_ptr<clsReservation> ContractContainerLine(clsGroupReservation& contract);

struct ContractDocumentTotals {
    Currency receipts;      // types 1, 10, 18, 19 and 3, signed
    Currency depositPaid;   // type 3
    Currency refunds;       // type 6, as a positive amount
};

// Sums the contract's documents that were not voided.
ContractDocumentTotals ReadContractDocumentTotals(std::int32_t groupNumber);

// Puts the totals on the container line and the deposit (forfeits 0). No container line: nothing.
void ApplyContractDocumentTotals(clsGroupReservation& contract, const ContractDocumentTotals& totals);

// Reads the documents and stores the totals with the contract in one transaction, so that a
// payment stored meanwhile is counted. A failure writes nothing and reloads the contract.
void RecalculateContractTotals(clsGroupReservation& contract);

} // namespace qb
