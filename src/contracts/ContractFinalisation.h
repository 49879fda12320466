#pragma once
// Finalising a hire contract when its deposit container line comes back: the date it is finalised
// to, which way the deposit and the balance are settled (a cashier, a non-cashier at a cashier
// branch, a branch without cashiers), what the settlement does for the balance, and the closing
// write: the container line and the contract returned, and the invoice at departure, in one
// transaction with the contract's store.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

class clsGroupReservation;

// The latest departure of the contract's lines other than its container; the zero date for none.
DateTime GetLastDepartureDate(std::int32_t groupNumber);
// That date, or the contract's end when no other line has one.
DateTime FinaliseDate(const DateTime& lastDeparture, const DateTime& contractEnd);

enum class FinaliseWay {
    NoDeposit,    // an account customer without a deposit to settle: straight to the closing write
    Cashier,      // a cashier at a cashier branch: pay-out after two questions, the payment
    NonCashier,   // not a cashier at a cashier branch: the deposit applied at most, nothing paid
    DateDialog,   // a branch without cashiers: the date confirmed, pay-out after one question
};

struct FinalisationFacts {
    bool cashAccount = false;
    bool depositRaised = false;
    bool allowCorporateDeposits = false;
    bool cashierBranch = false;
    bool userIsCashier = false;
    QString ownShift;
    QString openCashierShift;    // the branch's look-up: empty for none, "Cashiers" for several
    Currency balance;            // above 0 the customer owes, below 0 is owed
    Currency lineDepositPaid;    // the container line's
    Currency depositAmountPaid;  // the deposit record's
    bool depositApplied = false;
};

// What the settlement does, in this order: the pay-out of the refund due, the deposit applied,
// the contract payment taken, the deposit tab redrawn.
struct SettlementSteps {
    bool payout = false;
    bool apply = false;
    bool payment = false;
    bool redraw = false;
};

inline constexpr auto CashierShiftNotOpenMessage = u"Cashier Shift not open";
inline constexpr auto MultipleCashierShiftsMessage = u"Multiple Cashier Shifts open";
inline constexpr auto FinaliseCancelledMessage = u"Operation cancelled.";
inline constexpr auto PayOutDepositQuestion = u"Pay Out Deposit?\r\rDeposit Payout can not be reversed.";
inline constexpr auto PayOutSureQuestion = u"Are you sure?";

class ContractFinalisation {
public:
    explicit ContractFinalisation(const FinalisationFacts& facts) : m_f(facts) {}

    FinaliseWay way() const;
    // The shift the settlement books on.
    QString shift() const;
    // Why the contract is not finalised on this way; empty when it may be.
    QString refusal() const;
    // A refund is due and the deposit is held: the questions before the pay-out (0 when none).
    int payoutQuestions() const;
    // The steps, given whether every pay-out question was answered Yes.
    SettlementSteps settlement(bool payoutAccepted) const;

private:
    bool depositHeld() const;
    FinalisationFacts m_f;
};

// "Refund Charge" after finalising: for a returned or fully paid contract, never under Xero.
bool RefundChargeEnabledAfterFinalising(const QString& status, bool xero);

// The invoice at departure: the contract invoice with its sub-hire suppliers' documents, as the
// contract window's Update makes them. Runs inside the closing transaction; a failure raises.
using DepartureInvoice = std::function<void(clsGroupReservation& contract, const QString& shift)>;
DepartureInvoice& DepartureInvoiceUpdate();

// The closing write: the container line and the contract returned to the date, stored, and when
// the returned contract asks for its invoice at departure invoiced and stored again, all in one
// transaction. A failure writes nothing,
// puts the contract's and the line's status and dates back and reaches the caller, which loads
// the contract again before it stores it (the save stamps in memory are those of the rollback).
struct FinaliseRequest {
    DateTime finaliseDate;
    // Asked once the contract is returned: whether it is invoiced now.
    std::function<bool()> invoiceRequired;
    QString shift;
    std::function<void()> store;   // writes the contract as the window holds it
};
void FinaliseContract(clsGroupReservation& contract, const FinaliseRequest& request);

} // namespace qb
