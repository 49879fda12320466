#pragma once
// The deposit of a hire contract at the till, without its widgets: the figures of the deposit
// booking and the history of its payments, refunds, forfeits and voids.

#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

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

class DepositPayment {
public:
    // "0.00" in all three when the booking has no deposit row.
    static DepositFigures ShowBookingDeposit(std::int32_t bookingNum);
    // The deposit documents of the booking in document order, each followed by its first void.
    static QList<DepositHistoryLine> FillDepositHistory(std::int32_t bookingNum);
};

} // namespace qb
