#pragma once
// Clearing a month's returned bookings: each booking with status "A" (and, in self storage, "D"
// without a long-term contract) that left by the cut-off date gets a cash receipt for what is
// still outstanding, matched to it and split over its charges, and is marked paid.

#include "pos/BookingPaymentPosition.h"

#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

// The bookings of one item loaded for the current step.
struct ItemPositionGroup {
    QString ItemCode;
    QString ItemDescription;
    QList<BookingPaymentPosition> Positions;
    QList<std::shared_ptr<clsReservation>> Bookings;   // the records the positions were loaded from
};

struct ClearingFailure {
    std::int32_t BookingNumber = 0;
    QString Description;
};

// The last day of the month (1 to 12), February by the Gregorian leap rule.
DateTime ClearingCutOffDate(int month, int year);

// The booking, when it still has a status the run clears, grouped by its item; empty otherwise.
QList<ItemPositionGroup> LoadBookingPosition(std::int32_t bookingNumber);

// Clears every selected booking in one write transaction of its own, so that a booking is
// either cleared whole or left as it was; a booking that fails is reported and the run goes on.
// A receipt is booked only for a positive outstanding amount; a booking with nothing
// outstanding is marked paid without one, an overpaid booking is left as it is.
QList<ClearingFailure> ClearReceiptHistory(const DateTime& cutOff);

// The message naming the bookings the run could not clear; empty when none failed.
QString ClearingFailureText(const QList<ClearingFailure>& failures);

} // namespace qb
