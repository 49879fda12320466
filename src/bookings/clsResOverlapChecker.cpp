/*
 * Decides whether a booking's period collides with another booking of the same item, and saves a
 * booking when it does not. The question is answered in two ways: by a filter run through
 * collReservations, and by the CheckOverlap stored procedure, which SaveUnlessOverlapping calls in
 * the transaction that also holds the save. Both move the two ends of the period inwards by
 * Overlap() days first.
 */
#include "bookings/clsResOverlapChecker.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/CompanyConnection.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

QString OverlapFilter(std::int32_t bookingNumber, const DateTime& arrivalDate, const DateTime& departureDate,
                      const QString& itemCode)
{
    // With an overlap of 1, a hire from 10 to 15 June is compared as 11 to 14 June, so a booking
    // that ends on the 10th or starts on the 15th does not collide.
    const DateTime from = arrivalDate.addDays(Overlap());
    const DateTime to = departureDate.addDays(-Overlap());
    // The first status entry is the one the filter leaves out; C stands in when the table has no
    // code for it.
    QString cancelled = StatusTable()[0].Code;
    if (cancelled.isEmpty())
        cancelled = u"C"_s;
    return u"ItemCode = "_s + SqlString(itemCode) + u" AND ArrivalDate <= "_s + SqlDate(to) +
           u" AND DepartureDate >= "_s + SqlDate(from) + u" AND BookingNumber <> "_s + SqlNumber(bookingNumber) +
           u" AND Status <> "_s + SqlString(cancelled);
}

bool clsResOverlapChecker::IsOverlappingExistingReservation(std::int32_t bookingNumber, const DateTime& arrivalDate,
                                                            const DateTime& departureDate,
                                                            const QString& itemCode) const
{
    collReservations found;
    found.Find(OverlapFilter(bookingNumber, arrivalDate, departureDate, itemCode), QString());
    return found.Count() != 0;
}

std::int32_t clsReservation::CheckOverlap()
{
    db::Command command(CompanyConnection());
    command.setCommandType(db::CommandType::StoredProc);
    command.setCommandText(u"CheckOverlap"_s);
    const QString item = m_row.ItemCode;
    command.appendParameter({u"@BookingNumber"_s, db::DataType::BigInt, 0,
                             Variant(std::int64_t{m_row.BookingNumber})});
    // The whole code, however long.
    command.appendParameter({u"@ItemCode"_s, db::DataType::VarChar, static_cast<std::int32_t>(std::max<qsizetype>(item.size(), 1)),
                             Variant(item)});
    // The time of day is dropped before the shift, as the parameter is a plain date.
    command.appendParameter({u"@ArrivalDate"_s, db::DataType::DBDate, 0,
                             Variant(DateTime::fromDate(m_row.ArrivalDate.date()).addDays(Overlap()))});
    command.appendParameter({u"@DepartureDate"_s, db::DataType::DBDate, 0,
                             Variant(DateTime::fromDate(m_row.DepartureDate.date()).addDays(-Overlap()))});
    const db::RecordsetPtr rs = command.execute();
    // 0 means no collision. The first row is enough, since one colliding booking stops the save.
    std::int32_t other = 0;
    if (!rs->eof())
        other = rs->value(u"BookingNumber"_s).toInt32();
    rs->close();
    return other;
}

std::int32_t SaveUnlessOverlapping(clsReservation& reservation, std::int32_t newBookingNumber)
{
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Tested before the overlap, so that a booking changed elsewhere is reported as such and
        // its older period is not checked.
        if (reservation.ChangedSinceLoaded()) {
            guard.commit();
            return BookingChangedElsewhere;
        }
        const std::int32_t other = reservation.CheckOverlap();
        // Save opens a guard of its own inside this one.
        if (other == 0)
            reservation.Save(newBookingNumber);
        guard.commit();
        return other;
    } catch (const DepositSaveError& e) {
        // The guard has gone out of scope here, so the error is raised with this transaction
        // already ended.
        RaiseDepositSaveError(e);
    }
}

} // namespace qb
