#pragma once
// Spreading a statement line over its candidate bookings, adding a booking by hand, and booking
// the receipts of the chosen candidates.

#include "pos/StatementLines.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

// The allocation panel of one candidate of a line.
struct AllocationPanel {
    Currency PaymentReceived;
    Currency PaymentAlreadyAllocated;   // every other candidate of the line, the same booking included
    Currency AmountToAllocate;
    Currency AmountAvailable() const { return PaymentReceived - PaymentAlreadyAllocated - AmountToAllocate; }
};
AllocationPanel OpenAllocation(const BankStatementLine& line, int candidateIndex);

// The typed text as the panel keeps it: "0.00" for text that is not a number.
QString AllocationText(const QString& typed);
// Sets AmountToAllocate from the typed text.
void TypeAllocation(AllocationPanel& panel, const QString& typed);

inline const QString AllocationRefusedText =
    QStringLiteral("The Allocated Amount can not be greater than the Amount Available for Allocation.");
inline const QString AlreadySelectedText = QStringLiteral("Booking already selected matched.");

// True when another chosen line has a chosen candidate of the booking.
bool IsCandidateSelectedElsewhere(const StatementLines& lines, int lineIndex, std::int32_t bookingNumber);

// The ticks of the line's candidates (in order) become their Selected flags, and the line is chosen
// when any is ticked. A booked candidate stays unticked. Gives the candidates ticked that another
// chosen line has chosen too, one warning each.
QList<int> TickCandidates(StatementLines& lines, int lineIndex, const QList<bool>& ticks);

// False, storing nothing, when the amount exceeds what is available. Otherwise the candidate holds
// the amount and is ticked when it is above zero, and the line's choice follows its candidates'
// ticks; `warnings` gets the candidates chosen elsewhere.
bool AcceptAllocation(StatementLines& lines, int lineIndex, int candidateIndex, const AllocationPanel& panel,
                      QList<int>* warnings = nullptr);

// Appends the booking as the line's last candidate; false when no such booking can be read.
bool AddManualCandidate(StatementLines& lines, int lineIndex, std::int32_t bookingNumber);

// The unpaid bookings the manual panel lists, by business type: a self-storage customer's, or the
// invoiced bookings of a contract (byContract) or a booking number. Empty for other business types.
QString ManualBookingsFilter(std::int32_t businessType, bool byContract, std::int32_t number, const QString& customerCode);

struct StatementPaymentFailure {
    std::int32_t BookingNumber = 0;
    QString Description;
};

struct StatementRunResult {
    int Booked = 0;
    QList<StatementPaymentFailure> Failures;
    // Chosen lines whose chosen candidates were all booked, ascending: the caller takes them out.
    QList<int> FinishedLines;
};

// Books every chosen candidate of every chosen line, each in one transaction: the receipt up to
// what the booking owes when it is booked, its match, charge payments and paid status, and the
// rest of the allocation as the customer's unallocated funds. A line dated outside the financial
// year books nothing and calls `outOfPeriod` once per chosen candidate. A candidate that fails is
// rolled back and listed; the run goes on. Booked candidates are marked and chosen no more.
StatementRunResult ProcessStatementPayments(StatementLines& lines,
                                            const std::function<void(const DateTime&)>& outOfPeriod = {});

// "The Payment Date is out of period (<date>)".
QString OutOfPeriodText(const DateTime& date);
// The closing message, naming the bookings that failed.
QString StatementRunText(const StatementRunResult& result);

} // namespace qb
