#pragma once
// The departure statement's booking lines: a row per listed line of the contract, each followed
// by its off-hire days and their total when the company shows them; a serial-number row per
// booking under the same key; the recovery-months text and the foreign-currency note.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsGroupReservation;

// What the lines decide about the statement's report objects.
struct BookingRowsOutcome {
    // The off-hire heading shows and the off-hire area keeps its size.
    bool OffHireShown = false;
    // The contract has bookings: without any, the recovery text and the currency note keep the
    // layout's state.
    bool AnyBooking = false;
    // Every booking has a recovery row; the text is the last booking's (empty when it had none).
    bool RecoveryShown = true;
    QString RecoveryText;
    // Both currencies are named; the note in full.
    bool CurrencyNoteShown = false;
    QString CurrencyNote;
};

class StatementBookingRows {
public:
    static constexpr const char* OffHireTotal = "Off-Hire Total";

    // With the discount columns, each line also carries its matrix price, discount and price.
    static db::RecordsetPtr CreateReservationsRecordset(bool discountColumns = false);
    static db::RecordsetPtr CreateSerialNumberRecordset();

    // The key that ties a line's rows together: its item code, "-" and its 1-based position
    // among all the contract's bookings.
    static QString LineKey(const QString& itemCode, int position);
    // The note that converts the contract total into the foreign currency.
    static QString ForeignCurrencyNote(Currency inclTotal);

    // Appends the rows of the contract's bookings. Their items, off-hire days and recovery rows
    // are read once for the whole contract.
    static BookingRowsOutcome PopulateReservations(clsGroupReservation& contract, db::Recordset& lines,
                                                   db::Recordset& serialNumbers);
};

} // namespace qb
