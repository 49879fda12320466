#pragma once
// The deposit a till took for a booking or contract, posted to the linked package by the shift
// import: a journal line under Pastel Partner or Evolution, one cash-up transaction under Xero.

namespace qb {

class ShiftPostingState;
class clsTransaction;

namespace deposits {

// A void deposit is neither posted nor marked. What the package refuses is the JournalError and
// leaves the deposit open; what it takes is marked cashed up, and the shift's receipts balance
// loses it where the receipts journal would count it again (Evolution, Xero, or a deposit kept in
// the cash book).
void PostDepositPaid(ShiftPostingState& state, clsTransaction& transaction);

} // namespace deposits
} // namespace qb
