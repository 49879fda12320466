#pragma once
// The hire contract window's small services over the company database: the money document of the
// deposit container by type, the customer flags that steer a new contract, the rule of "Remove
// <F4>", an item's fixed costs added to the contract, the recovery-contract row and the
// sub-hire flag of a bulk issue's line. Database errors reach the caller.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

class collGroupAddCosts;

// The Id of a money document of that type on the deposit container line; 0 when none.
std::int32_t GetTransactionIdByType(std::int32_t bookingContainer, std::int32_t transactionType);
// Customer codes are compared whole: a code holding a wildcard matches only itself.
bool CustomerHasMonthlyBilling(const QString& customerCode);
// False for a customer not found or a Null flag.
bool CustomerUsesMonthlyContainer(const QString& customerCode);
// True unless the customer is marked corporate; also for a customer not found.
bool IsCashCustomer(const QString& customerCode);

// Whether "Remove <F4>" is enabled for a line: never while an action other than "Hire Item" is
// chosen, never for a line with a paid deposit when the user has no shift, otherwise only in edit
// mode.
bool RemoveLineEnabled(bool userHasShift, Currency lineDepositPaid, bool editing, int chosenAction);

// Adds the item's fixed costs to the contract's cost lines in memory: one line per charge, its
// quantity and amount growing by the fixed quantity and quantity x rate.
void AddItemFixedCosts(collGroupAddCosts& costs, const QString& itemCode);

// The tick of "Monthly Recovery Contract": checked, unchecked or grey.
enum class RecoveryTick { Unchecked = 0, Checked = 1, Grey = 2 };
// Keeps the RecoveryContracts row of the long-term contract in step with the tick; nothing for a
// contract id of 0 or a grey tick. Runs in the caller's transaction when there is one.
void SaveRecoveryContract(std::int32_t contractId, RecoveryTick tick);
bool RecoveryContractExists(std::int32_t contractId);

// The sub-hire flag of a bulk issue's line; false for booking 0 or no row.
bool GetNonSerialSubhireItem(std::int32_t bookingNumber);
// Writes the flag, adding the line's row when it has none; one row per line, also when two
// workstations store at once.
void SaveNonSerialSubhire(std::int32_t bookingNumber, bool subhireItem);

} // namespace qb
