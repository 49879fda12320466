#pragma once
// A payment against a hire contract's account at departure, without its widgets: the amount
// settled, the money document, the customer's balance, the Xero record, the container booking's
// receipt total and the fully-paid statuses.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "pos/TillPosting.h"

#include <QString>

#include <cstdint>

namespace qb {

struct DeparturePaymentInput : TillPaymentInput {
    Currency PaymentDue;
    bool XeroInterfaceActive = false;
};

struct DeparturePaymentResult {
    enum class Refusal { None, NoShift, OutOfPeriod };
    Refusal Refused = Refusal::None;    // nothing written
    QString ShiftNumber;
    QString DocumentNumber;
    std::int32_t TransactionHeaderID = 0;
    bool FullyPaid = false;
};

struct DeparturePayment {
    // The smaller of received and due: change never counts as settled.
    static Currency SettledAmount(Currency paymentReceived, Currency paymentDue);
    static QString GetContractInvoiceNumber(std::int32_t contractNumber);
    static QString OutOfPeriodMessage();
    static QString OutOfPeriodTitle();
    static QString ChangeMessage(const QString& change);

    // The shift read afresh and the period checked first; then every write in one transaction,
    // so an error reaches the caller with nothing written.
    static DeparturePaymentResult Post(const DeparturePaymentInput& input);
};

} // namespace qb
