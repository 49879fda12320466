#pragma once
// The deposit of a hire contract at the till, without its widgets: the figures of the deposit
// booking and the history of its payments, refunds, forfeits and voids.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "pos/TillPosting.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsReservation;

struct DepositFigures {
    QString raised;  // the deposit asked for
    QString paid;    // what is still held: paid less forfeited and refunded
    QString due;     // raised less paid; below 0 when more was paid
};

struct DepositHistoryLine {
    QString date;
    QString type;
    QString amount;
};

// What the window holds when the cashier accepts a deposit payment.
struct DepositPaymentInput : TillPaymentInput {
    bool FromContract = false;
    QString Status;                     // the contract's status the window was given
};

struct DepositPaymentResult {
    bool NoShift = false;               // nothing written: the cashier has no open shift
    QString DocumentNumber;
    QString Status;                     // the status the contract window reads back
};

// The payment added to the deposit and to the booking's totals as the contract now holds them;
// the booking's line of the contract.
std::shared_ptr<clsReservation> PostDepositToBooking(clsGroupReservation& contract, const DepositPaymentInput& in,
                                                     Currency net);

class DepositPayment {
public:
    // An underpayment needs a supervisor when the customer is bound to the suggested deposit.
    static bool SupervisorNeeded(const QString& customerCode, bool forceSuggestedDeposit, Currency paymentDue,
                                 Currency paymentReceived);
    static QString SupervisorNeededMessage();
    static Currency NetPayment(Currency received, Currency change) { return received - change; }
    static QString ChangeMessage(const QString& change);

    // The money document, the customer's balance, the deposit, the booking's figures and the
    // provisional statuses confirmed, all in one transaction read afresh inside it: an error
    // reaches the caller with nothing written. The shift is the cashier's as it is now.
    static DepositPaymentResult Post(const DepositPaymentInput& input);

    // "0.00" in all three when the booking has no deposit row.
    static DepositFigures ShowBookingDeposit(std::int32_t bookingNum);
    // The deposit documents of the booking in document order, each followed by its first void.
    static QList<DepositHistoryLine> FillDepositHistory(std::int32_t bookingNum);
};

} // namespace qb
