#pragma once
// A payment towards the deposit of a hire contract at the counter, without its widgets: the
// deposit of the contract's container booking, its history, the change, and the receipt saved.

#include "pos/DepositPayment.h"
#include "pos/TillPosting.h"

#include "platform/types/Currency.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsReservation;

struct DepositReceiptResult : CounterReceiptOutcome {
    QString DocumentNumber;
    Currency Change;        // worked out on the deposit as it was when saved
};

class ContractDepositReceipt {
public:
    static QString NoContainerMessage();
    static QString NothingDueMessage();

    // The deposit of the booking: raised, still held and due, as texts.
    static DepositFigures LoadBookingDeposit(std::int32_t bookingNum)
    {
        return DepositPayment::ShowBookingDeposit(bookingNum);
    }
    // Deposits, refunds, forfeits and voids of the booking in document order.
    static QList<DepositHistoryLine> LoadDepositView(std::int32_t bookingNum)
    {
        return DepositPayment::FillDepositHistory(bookingNum);
    }

    // What is handed back: the amount received above the due, else 0.
    static Currency ComputeChange(Currency received, Currency due);
    // Accept is offered for an amount above 0.
    static bool AcceptEnabled(const QString& receivedText);

    // The payment added to the deposit row and the booking's deposit and receipt totals, as the
    // till's deposit payment adds it; inside the caller's transaction.
    static std::shared_ptr<clsReservation> RecordDepositPayment(clsGroupReservation& contract,
                                                                const TillPaymentInput& in, Currency kept);

    // The receipt, the deposit row, the booking's totals and the statuses, in one transaction over
    // the deposit as it is now. in.BookingNumber is the contract's container booking.
    static DepositReceiptResult SaveDepositReceipt(const TillPaymentInput& in);
};

} // namespace qb
