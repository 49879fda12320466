#pragma once
// The received payments of an imported bank statement and, for each, the invoiced bookings it may
// pay.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

class clsReservation;

struct BankStatementCandidate {
    std::int32_t BookingNumber = 0;
    QString ClientCode;
    QString ItemCode;
    DateTime ArrivalDate;
    DateTime DepartureDate;
    Currency InvoiceTotal;
    Currency AllocatedAmount;
    Currency AmountDue;   // as it stood when the booking was offered
    bool Selected = false;
    bool Booked = false;  // its receipt is saved; it keeps its allocation but is chosen no more
};

struct BankStatementLine {
    DateTime LineDate;
    QString Description;
    Currency Amount;
    bool Selected = false;
    std::int32_t CandidateCount = 0;
    QList<BankStatementCandidate> Candidates;
};

using StatementLines = QList<BankStatementLine>;

// The candidate offered for a loaded booking: its totals, nothing allocated, not chosen.
BankStatementCandidate CandidateOfBooking(clsReservation& booking);

// The booking owes the line's amount to the cent, as the lists show both: drawn bold in red.
bool CandidateStandsOut(const BankStatementCandidate& candidate, const BankStatementLine& line);

// The invoiced bookings an import compares with every line, read once. A booking whose item code,
// item description in capitals or customer code occurs in a line's description is offered for it;
// an empty code or description matches nothing. Only property and contract management offer any.
class StatementCandidateSource {
public:
    explicit StatementCandidateSource(std::int32_t businessType);
    QList<BankStatementCandidate> CandidatesFor(const QString& description);
    // Loads, before the lines are added, the bookings every one of these descriptions matches: a
    // few hundred bookings and their cost lines a statement instead of two statements each. A
    // booking left out (a read refused) is loaded by CandidatesFor as before.
    void Preload(const QStringList& descriptions);

private:
    struct Record {
        std::int32_t BookingNumber = 0;
        QString ItemCode;
        QString ItemDescription;   // in capitals
        QString ClientCode;
    };
    // The records by each text that matches, and the lengths those texts have, so that a line is
    // matched by looking up its substrings rather than by testing every record.
    struct TextIndex {
        // The last entry of each text; the views look into the records' own texts.
        QHash<QStringView, int> Last;
        struct Entry {
            int Record;
            int Previous;   // the entry before it of the same text, or -1
        };
        QList<Entry> Entries;
        QList<qsizetype> Lengths;
        void add(const QString& text, int record);
        void collect(const QString& line, QList<int>& out) const;
    };
    QList<int> matchedRecords(const QString& description) const;
    QList<Record> m_records;
    TextIndex m_byText;
    // Each booking is loaded once per import; nothing for one that cannot be read.
    QHash<std::int32_t, std::optional<BankStatementCandidate>> m_loaded;
};

// Stores payments row `row` (from 1) as line row - 1, its amount to the cent as the row shows it,
// with the candidates the source offers (none without a source).
void AddStatementLine(StatementLines& lines, std::int32_t row, const DateTime& date, const QString& description,
                      Currency amount, StatementCandidateSource* source);

} // namespace qb
