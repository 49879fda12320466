#pragma once
// Moving a payment from the party it was booked against to another: a receipt matched to one
// customer's booking moved to another customer's booking (the account form), or a deposit payment
// moved from one reservation's or contract's deposit to another's (the deposit form). Each move
// reads its rows again and writes them in one transaction.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// Account form: one receipt match of a payment in a shift not yet cashed up.
struct AccountPaymentRow {
    std::int32_t TransactionId = 0;
    std::int32_t ResNum = 0;   // the matched booking
    QString DocumentNum;
    DateTime CreationTimeStamp;
    Currency Amount;           // the matched amount
};

struct UnpaidBookingRow {
    std::int32_t BookingNumber = 0;
    QString ItemCode;
    QString ItemDescription;
    DateTime ArrivalDate;
};

// Newest first.
QList<AccountPaymentRow> LoadAccountPayments(const QString& customer);
// The customer's returned bookings, earliest arrival first.
QList<UnpaidBookingRow> LoadUnpaidBookings(const QString& customer);
// Whether the booking's sub-hire supplier has been paid.
bool SupplierPaymentExists(std::int32_t bookingNumber);

enum class ReallocationResult {
    Done,
    SupplierPaid,       // refused: "Supplier Payment made on requested booking to be reallocated."
    Changed,            // the payment or its match is no longer as listed; nothing written
    RefundedInTotal,    // refused: the whole payment was refunded or forfeited
};

struct AccountReallocation {
    ReallocationResult Result = ReallocationResult::Done;
    bool OldBookingSupplierPaid = false;   // the old booking keeps "F": the user is told
};

// Moves the payment and the selected match to the target booking of the new customer; the old
// booking's paid status goes back, the new one is marked paid when nothing is left on it.
AccountReallocation ReallocateAccountPayment(const AccountPaymentRow& source, std::int32_t targetBooking,
                                             const QString& newCustomer);

// Deposit form.
struct DepositRow {
    std::int32_t Code = 0;   // booking number or contract id
    Currency Amount;
    Currency AmountPaid;
    std::int32_t Id = 0;     // a contract deposit's own key
};

struct DepositPayment {
    std::int32_t TransID = 0;
    bool Contract = false;
    std::int32_t Code = 0;        // the payment's booking number or contract id
    QString HolderDescription;    // "code - description" of the holder; empty when not found
    Currency Price1;
    std::optional<DepositRow> Deposit;
};

DepositPayment LoadDepositPayment(std::int32_t transId);
// The target's deposit when it is not yet fully paid.
std::optional<DepositRow> LoadDepositTarget(bool contract, std::int32_t code);

// A refund document of the booking that carries a refund or forfeit amount: its Price2 - Price1.
struct RefundCheck {
    bool Ask = false;
    Currency Refunded;
};
RefundCheck CheckDepositRefund(std::int32_t bookingNumber);

// A reservation deposit payment moved from its booking to the target booking.
ReallocationResult ReallocateDepositPayment(std::int32_t transId, std::int32_t oldBooking, std::int32_t newBooking,
                                            Currency refunded);
// A contract deposit payment: its ContractNum and the AmountPaid of the two contract deposits.
ReallocationResult ReallocateContractDeposit(std::int32_t transId, std::int32_t oldContract, std::int32_t newContract);

} // namespace qb
