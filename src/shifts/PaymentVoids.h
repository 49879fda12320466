#pragma once
// The voids of a payment document of a user shift: the void is recorded and the document's
// effect on the deposit, the booking or the customer's funds is reversed, all in one write
// transaction. The document itself stays as it was.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

enum class PaymentVoidOutcome {
    Voided,
    Cancelled,       // no reason given
    Refused,         // the deposit already has a payment, or there is nothing to void
    AlreadyVoided,   // voided meanwhile, on this or another workstation
};

class PaymentVoids {
public:
    // Each asks for the reason and shows its own messages.
    static PaymentVoidOutcome VoidAccountPayment(std::int32_t id, const QString& shiftNumber, Currency amount);
    static PaymentVoidOutcome VoidDepositPayment(std::int32_t id, const QString& shiftNumber, Currency amount);
    static PaymentVoidOutcome VoidDepositRaised(std::int32_t id, const QString& shiftNumber, Currency amount);
    // Recorded under the document's own shift, for its whole total.
    static PaymentVoidOutcome VoidUnallocatedFunds(std::int32_t id);

    static void RecordVoidedPayment(std::int32_t id, const QString& shiftNumber, const QString& reason,
                                    Currency amount);
    static void AddUnallocatedFundsEntry(const QString& customerCode, Currency amount, std::int32_t id);

    static bool IsPaymentDeleted(std::int32_t id);
    static void DeleteXeroShiftPayments(std::int32_t id);
    static void DeleteXeroOverpayment(std::int32_t id);
};

} // namespace qb
