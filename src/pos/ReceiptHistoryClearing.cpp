/*
 * Settles old bookings in bulk. SelectReturnedBookings lists the candidates, and
 * ClearReceiptHistory passes them one by one to ClearBooking, which reloads the booking, books a
 * receipt, matches it and spreads it over the charges inside a transaction. The list is only a
 * starting point, as the status is compared again before anything is written. The receipt number
 * is carried from one cleared booking to the next, and errors are collected per booking for
 * ClearingFailureText.
 */
#include "pos/ReceiptHistoryClearing.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

#include <QDate>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString letter(int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Code; }

struct SelectedBooking {
    std::int32_t BookingNumber = 0;
    QString ClientCode;
    std::int32_t ContractID = 0;
    QString Status;
};

std::vector<SelectedBooking> SelectReturnedBookings(const DateTime& cutOff)
{
    const QString returned = SqlString(letter(paidstatus::Returned));
    QString where = u"Status = "_s + returned;
    // The outer brackets hold the OR together, because the departure date is joined on afterwards
    // with AND. Without them the date would bind to the Confirmed half only, and Returned bookings
    // with later dates would come in.
    if (BusinessType() == business::SelfStorage)
        where = u"(Status = "_s + returned + u" OR (ContractId = 0 or ContractId IS NULL) AND Status = "_s +
                SqlString(letter(paidstatus::Confirmed)) + u")"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingNumber, ClientCode, ContractID, Status FROM Bookings WHERE "_s + where +
            u" AND DepartureDate <= "_s + SqlDate(cutOff),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The rows are copied out and the recordset closed before any booking is cleared, so the
    // writes do not run against an open cursor on Bookings.
    std::vector<SelectedBooking> rows;
    for (; !rs->eof(); rs->moveNext())
        rows.push_back({fields::readInt32(rs->value(u"BookingNumber"_s)), fields::readText(rs->value(u"ClientCode"_s)),
                        fields::readInt32(rs->value(u"ContractID"_s)), fields::readText(rs->value(u"Status"_s))});
    rs->close();
    return rows;
}

// One booking, written whole or not at all.
void ClearBooking(const SelectedBooking& row, const QString& shift, QString& lastNumber)
{
    QString number = lastNumber;
    db::TransactionGuard guard(CompanyConnection());
    const QList<ItemPositionGroup> groups = LoadBookingPosition(row.BookingNumber);
    // Read again inside the guard: a booking another workstation cleared or moved meanwhile is
    // left alone.
    if (groups.isEmpty() || groups[0].Positions[0].Status.trimmed() != row.Status)
        return;
    BookingPaymentPosition position = groups[0].Positions[0];
    clsReservation& booking = *groups[0].Bookings[0];
    // A receipt whatever the amount: 0 settles the booking, below 0 records its overpayment.
    const std::int32_t receipt = BookBookingReceipt(
        {position.PaymentAmount, 1, row.BookingNumber, row.ContractID, row.ClientCode, DateTime(), shift, &number},
        PositionForm::Clearing);
    RecordReceiptMatch(position, receipt, PositionForm::Clearing, &booking);
    // Only a positive amount has money to spread; at 0 or below, the receipt and its match are all
    // that is recorded.
    if (position.PaymentAmount > Currency()) {
        SplitPaymentOverCharges(position, position.PaymentAmount);
        RecordChargePayments(position, PositionForm::Clearing);
    }
    guard.commit();
    // A booking rolled back leaves no gap in the numbers.
    lastNumber = number;
}

} // namespace

// The day comes from the length of the month: month 2 of 2024 gives 29 February 2024.
DateTime ClearingCutOffDate(int month, int year)
{
    return DateTime::fromDate(QDate(year, month, DaysInMonthOf(static_cast<std::int16_t>(month), static_cast<std::int16_t>(year))));
}

// Paid is loaded as well, yet ClearBooking leaves such a booking alone: its selection holds only
// Returned and Confirmed, so the status comparison fails.
QList<ItemPositionGroup> LoadBookingPosition(std::int32_t bookingNumber)
{
    QString statuses = SqlString(letter(paidstatus::Returned)) + u", "_s + SqlString(letter(paidstatus::Paid));
    if (BusinessType() == business::SelfStorage)
        statuses += u", "_s + SqlString(letter(paidstatus::Confirmed));
    collReservations found;
    found.Find(u"BookingNumber = "_s + SqlNumber(bookingNumber) + u" AND Status IN ("_s + statuses + u")"_s,
               u"ItemCode, BookingNumber"_s);
    QList<ItemPositionGroup> groups;
    for (const auto& booking : found) {
        // Only the last group is looked at, which works because Find sorts by ItemCode first;
        // unsorted bookings would split one item into several groups.
        if (groups.isEmpty() || groups.last().ItemCode != booking->ItemCode()) {
            ItemPositionGroup g;
            g.ItemCode = booking->ItemCode();
            if (const auto& item = booking->Item())
                g.ItemDescription = item->Description();
            groups.append(g);
        }
        // Position and booking are added in pairs, so the same index in both lists means the same
        // booking.
        groups.last().Positions.append(LoadPaymentPosition(*booking, PositionForm::Clearing));
        groups.last().Bookings.append(booking);
    }
    return groups;
}

QList<ClearingFailure> ClearReceiptHistory(const DateTime& cutOff)
{
    QList<ClearingFailure> failures;
    // Every receipt of the run goes into the shift the user has open when it starts.
    const QString shift = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    QString lastNumber;
    // The selection runs outside the try, so a failure there ends the run with an exception, while
    // a failure in one booking only adds an entry.
    for (const SelectedBooking& row : SelectReturnedBookings(cutOff)) {
        try {
            ClearBooking(row, shift, lastNumber);
        } catch (const Error& e) {
            failures.append({row.BookingNumber, e.description()});
        } catch (const std::exception& e) {
            failures.append({row.BookingNumber, QString::fromUtf8(e.what())});
        }
    }
    return failures;
}

QString ClearingFailureText(const QList<ClearingFailure>& failures)
{
    if (failures.isEmpty())
        return QString();
    QString text = u"These bookings could not be cleared and were left as they were:"_s;
    for (const ClearingFailure& f : failures)
        text += u"\n"_s + QString::number(f.BookingNumber) + u" - "_s + f.Description;
    return text;
}

} // namespace qb
