#pragma once
// The deposit of a continued contract carried to its new container line: the deposit row and
// the contract's deposit copied, and the deposit money documents re-pointed to the new line.

namespace qb {

class clsGroupReservation;
class clsReservation;

// The new contract must have been saved, so that its container line's deposit row stands. A
// missing row is logged (54) and the contract's deposit is still copied in memory.
void CopyDeposit(clsReservation& oldLine, clsReservation& newLine, clsGroupReservation& oldContract,
                 clsGroupReservation& newContract);
// Documents of types 3, 4, 5, 6 and 17 of the old line move to the new line and its contract (a
// document without contract keeps none). A failure is raised with its ErrorLog row (57).
void MoveDepositTransactions(clsReservation& oldLine, clsReservation& newLine);

// Raised, not applied, and more paid than refunded.
bool DepositHoldsMoney(clsGroupReservation& contract);
// The contract's deposit after its money has moved on: every field cleared, the forfeit
// percentage back to the default.
void EmptyGroupDeposit(clsGroupReservation& contract);

} // namespace qb
