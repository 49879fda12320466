#pragma once
// What the deposit and departure payments at the till write alike into their money document.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsTransaction;

struct TillTenderInput {
    int Tender = 0;                 // 0 cash, 1 card, 2 cheque, 3 bank transfer
    QString PaymentNumber;
    QString CardType;
    QString BankType;
    std::int16_t CashbookEntryType = 0;
};

// What a till window holds of a contract payment when the cashier accepts it.
struct TillPaymentInput {
    QString CustomerText;               // code, " - ", name
    std::int32_t ContractNumber = 0;
    std::int32_t BookingNumber = 0;     // the contract's deposit (container) booking
    TillTenderInput Tender;
    DateTime PaymentDate;
    Currency PaymentReceived;
    Currency Change;
};

// What refused a counter receipt before anything was written.
struct CounterReceiptOutcome {
    bool NoShift = false;   // the cashier has no open shift
    QString Refusal;        // the reason shown
};

// The tender's fields and amount, the entry type, and the payment type: 6 for a bank transfer
// booked under an entry type, else 0.
void FillTillTender(clsTransaction& document, const TillTenderInput& tender, Currency amount);
// The cashier's shift as it is now, kept as the current shift number; empty without an open shift.
QString TakeCurrentShift();
// The code before the first " - ", trimmed.
QString CustomerCodeOf(const QString& customerText);
// The invoice adjective and the contract number in six digits.
QString ContractReceiptInvoiceNumber(std::int32_t contractNumber);

} // namespace qb
