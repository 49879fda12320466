#pragma once
// Saving an accommodation payment: the payment document, its matches on the bookings and their
// charges, the statuses it settles, and the customer's unallocated funds it moves, all in one
// write transaction.

#include "pos/PayableItems.h"
#include "pos/PaymentTender.h"

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

struct AccommodationPaymentInput {
    std::int32_t BusinessType = 0;
    bool DetailedOpenItem = false;
    bool ContractMode = false;
    std::int32_t SearchNumber = 0;
    bool ChangeGiven = false;          // the change box ticked
    Currency Change;
    Currency UnallocatedAfter;         // the customer's funds as the allocation left them
    PaymentTenderDetails Tender;       // with the customer code and the shift
};

struct AccommodationPaymentResult {
    QString DocumentNumber;
    std::int32_t PaymentId = 0;
    std::int32_t FundsId = 0;          // 0 when the funds did not move
    // A booking whose allocation is more than it owes now: nothing was saved.
    std::int32_t PaidMeanwhile = 0;
};

class AccommodationPayment {
public:
    // Spreads the allocations when detailed open items is off, then writes everything or,
    // on a refusal or failure, nothing.
    static AccommodationPaymentResult Save(PayableItems& model, const AccommodationPaymentInput& in);

    // One money document; `documentNumber` empty takes the next of its series and is handed back.
    static std::int32_t SavePaymentDocument(const AccommodationPaymentInput& in, Currency amount,
                                            std::int32_t transactionType, QString& documentNumber, Currency change);
    static void RecordBookingReceipts(const PayableItems& model, std::int32_t transactionId, std::int32_t businessType);
    static void RecordChargeReceipts(const PayableItems& model, std::int32_t transactionId);
    static void AddUnallocatedFunds(const QString& customerCode, Currency amount, std::int32_t transactionId);
    static void SetBookingChangeover(std::int32_t bookingNumber, int statusIndex);
    // What moves into (above 0) or out of the customer's funds: the funds taken, and the change
    // not given back.
    static Currency FundsMovement(const PayableItems& model, const AccommodationPaymentInput& in);
    // The first allocated booking that, read again, owes less than its allocation; 0 when none.
    static std::int32_t BookingPaidMeanwhile(const PayableItems& model);
    static QString PaidMeanwhileMessage(std::int32_t bookingNumber);
};

} // namespace qb
