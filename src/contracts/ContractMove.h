#pragma once
// Carrying a credited contract on under a new contract number (a new volume), and moving the
// returned lines of a contract to a new volume of their own before it is invoiced. Each runs in
// one write transaction: a failure leaves both contracts as they were, is logged after the
// rollback and reaches the caller.

#include "contracts/DepositContainer.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class clsGroupReservation;

// Every line of the credited contract copied, uninvoiced, to a new contract (the container copy
// and the contract "A"); its costs, deposit, container documents, rain days, bulk issues,
// sub-hires and hour readings follow; the old contract and its lines become "C". The contract
// must have a deposit container line. Gives the new number.
std::int32_t MoveContractToNewVolume(clsGroupReservation& contract);

// The returned lines (other than the deposit container) with their sub-hires, hour readings and
// bulk issues moved to a new volume copied from the contract, with a container line of its own
// made from the window's header. Gives the new number.
std::int32_t SplitReturnedLines(clsGroupReservation& contract, const ContractHeaderValues& header);

// The columns of a table, in table order.
QStringList TableColumns(const QString& table);

} // namespace qb
