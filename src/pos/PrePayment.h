#pragma once
// Money a customer pays before there is anything to pay it against: kept as the customer's
// unallocated funds, with the check for money the customer owes already.

#include "pos/PaymentTender.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

struct SavedPrePayment {
    QString DocumentNumber;
    std::int32_t Id = 0;
};

class PrePayment {
public:
    // An invoiced booking of the customer that has ended by the payment date and is unpaid.
    static bool HasOutstandingAccountPayments(const QString& customerCode, const DateTime& paymentDate);
    // A contract or booking deposit above 0 not yet paid in full.
    static bool HasOutstandingDeposits(const QString& customerCode);
    static bool HasOutstandingPayments(const QString& customerCode, const DateTime& paymentDate);
    static QString OutstandingQuestion();
    static QString OutstandingTitle();

    // Accept needs an open shift as well as an amount: a document without a shift is in no cash-up.
    static bool AcceptAllowed(const QString& shiftNumber, const QString& received);

    // The document and its funds row, in one write transaction.
    static SavedPrePayment SavePrePayment(const PaymentTenderDetails& tender, Currency amount);
};

} // namespace qb
