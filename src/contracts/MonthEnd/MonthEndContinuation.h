#pragma once
// The month end's three ways of carrying a running contract on, each holding everything it
// writes for one contract in one transaction: a failure rolls that contract back, is listed,
// logged and shown, and the run goes on with the next.
//
// - ContinueMonthlyContract: a monthly contract rolls into the next calendar month.
// - ContinueReservation: the lines end on the billing date and continue in a new contract.
// - ContinueDailyReservation: the lines run on by one day in the same contract.

#include <functional>
#include <memory>

namespace qb {

class MonthEndState;
class clsGroupReservation;
class clsReservation;

// The contract is read again inside the transaction, and again after a failure, so that the
// caller never holds what was rolled back. True when the contract was rolled over.
bool ContinueMonthlyContract(MonthEndState& state, clsGroupReservation& contract);
// The contract's deposit container line names the contract. True when nothing failed.
bool ContinueReservation(MonthEndState& state, clsReservation& containerLine);
bool ContinueDailyReservation(MonthEndState& state, clsReservation& containerLine);

// A caller's own steps inside the contract's transaction, so that a check that guards the
// continuation and a write that closes it are rolled back or kept with it: before (false holds
// the contract back and nothing is continued) and after (also when it was held back). When
// `before` read the contract itself, `contract` hands that object over (null: read it here), so
// that it is not read twice in one transaction with nothing written in between.
struct ContractSteps {
    std::function<bool()> before;
    std::function<void()> after;
    std::function<std::unique_ptr<clsGroupReservation>()> contract;
};
bool ContinueReservation(MonthEndState& state, clsReservation& containerLine, const ContractSteps& steps);
bool ContinueDailyReservation(MonthEndState& state, clsReservation& containerLine, const ContractSteps& steps);

} // namespace qb
