/*
 * Finds the invoiced bookings a statement line may pay and stores both as a line with its
 * candidates. The constructor reads the bookings once and indexes their texts; AddStatementLine
 * then asks CandidatesFor, which matches the description through that index and loads each matched
 * booking into a shared cache. Preload may be called beforehand to fill the cache in batches, and
 * leaving it out changes only the number of reads. Failed reads are caught here and cost
 * candidates, never the line itself.
 */
#include "pos/StatementLines.h"

#include "bookings/ChartFields.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "pos/BookingPaymentPosition.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The bare code, unlike a quoted literal: callers pass it through SqlString themselves.
QString letter(int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Code; }

} // namespace

// AllocatedAmount and both flags keep their defaults. AmountDue is a snapshot, the invoice total
// less the receipts so far, and does not follow later payments.
BankStatementCandidate CandidateOfBooking(clsReservation& booking)
{
    BankStatementCandidate c;
    c.BookingNumber = booking.BookingNumber();
    c.ClientCode = booking.ClientCode();
    c.ItemCode = booking.ItemCode();
    c.ArrivalDate = booking.ArrivalDate();
    c.DepartureDate = booking.DepartureDate();
    c.InvoiceTotal = booking.GetInvoiceInclTotal(false, false);
    c.AmountDue = c.InvoiceTotal - booking.GetReceiptTotal();
    return c;
}

bool CandidateStandsOut(const BankStatementCandidate& candidate, const BankStatementLine& line)
{
    // Only the due amount is rounded here, because AddStatementLine has already rounded the
    // line's. A due amount of 120.005 becomes 120.01 and matches a payment of 120.01.
    return candidate.AmountDue.roundedAwayFromZero(2) == line.Amount;
}

StatementCandidateSource::StatementCandidateSource(std::int32_t businessType)
{
    // For other business types the constructor returns with no records, so every later match comes
    // back empty without a query.
    QString statuses;
    if (businessType == business::PropertyManagement)
        statuses = u"(Bookings.Status LIKE "_s + SqlString(letter(paidstatus::Returned)) + u" OR Bookings.Status LIKE "_s +
                   SqlString(letter(paidstatus::PartlyPaid)) + u")"_s;
    else if (businessType == business::ContractManagement)
        statuses = u"Bookings.Status LIKE "_s + SqlString(letter(paidstatus::Returned));
    else
        return;
    try {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Bookings.BookingNumber, Bookings.ItemCode, Bookings.ClientCode, Item.Description FROM Bookings "
            "INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE Bookings.InvoiceNum <> '' AND "_s +
                statuses + u" ORDER BY Bookings.BookingNumber, Bookings.ClientCode"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        using chartfields::num;
        using chartfields::str;
        // Column 3, the item description, is stored ahead of column 2, the customer code, to suit
        // the field order of Record. Only the description is put in capitals, and matching is
        // case-sensitive, so it is found only where the statement has it in capitals too.
        for (; !rs->eof(); rs->moveNext())
            // By position and typed straight from the row: the four columns of the statement, read
            // for every invoiced booking.
            m_records.append({num(*rs, 0), str(*rs, 1), rs->field(3).text().toUpper(), str(*rs, 2)});
        rs->close();
    } catch (const Error&) {
        // The lines are listed without candidates.
        m_records.clear();
    }
    m_byText.Last.reserve(m_records.size() * 3);
    m_byText.Entries.reserve(m_records.size() * 3);
    // The index is built once the list is complete, since its keys are views into these strings.
    // Changing or clearing m_records afterwards would leave the keys pointing at freed text.
    for (int i = 0; i < m_records.size(); ++i) {
        m_byText.add(m_records[i].ItemCode, i);
        m_byText.add(m_records[i].ItemDescription, i);
        m_byText.add(m_records[i].ClientCode, i);
    }
}

// Entries of one text form a chain from the newest back. If records 0 and 4 share an item code,
// Last points to the entry of 4, whose Previous is the entry of 0, whose Previous is -1.
void StatementCandidateSource::TextIndex::add(const QString& text, int record)
{
    // An empty text would occur in every line.
    if (text.isEmpty())
        return;
    const auto found = Last.find(QStringView(text));
    const int previous = found == Last.end() ? -1 : *found;
    Entries.append({record, previous});
    Last.insert(QStringView(text), static_cast<int>(Entries.size() - 1));
    if (!Lengths.contains(text.size()))
        Lengths.append(text.size());
}

// Looks up each substring that has the length of some indexed text. In "RENT AB12" a length of 4
// gives six lookups, the last being "AB12"; a length beyond the line's gives none. A record may be
// added several times, through different texts or repeated places.
void StatementCandidateSource::TextIndex::collect(const QString& line, QList<int>& out) const
{
    const QStringView view(line);
    for (const qsizetype length : Lengths)
        for (qsizetype at = 0; at + length <= view.size(); ++at) {
            const auto found = Last.constFind(view.mid(at, length));
            for (int e = found == Last.constEnd() ? -1 : *found; e >= 0; e = Entries[e].Previous)
                out.append(Entries[e].Record);
        }
}

QList<int> StatementCandidateSource::matchedRecords(const QString& description) const
{
    QList<int> matched;
    m_byText.collect(description, matched);
    // In the query's order, each record once.
    std::sort(matched.begin(), matched.end());
    matched.erase(std::unique(matched.begin(), matched.end()), matched.end());
    return matched;
}

void StatementCandidateSource::Preload(const QStringList& descriptions)
{
    std::vector<std::int32_t> wanted;
    // Several lines can match one booking; this set keeps its number from being listed twice,
    // while m_loaded leaves out those already read.
    QSet<std::int32_t> seen;
    for (const QString& description : descriptions)
        for (const int index : matchedRecords(description)) {
            const std::int32_t number = m_records[index].BookingNumber;
            if (!m_loaded.contains(number) && !seen.contains(number)) {
                seen.insert(number);
                wanted.push_back(number);
            }
        }
    // Bounds the length of each IN list: 1200 bookings are read as 500, 500 and 200.
    constexpr std::size_t Chunk = 500;
    ChargesRead charges;
    for (std::size_t from = 0; from < wanted.size(); from += Chunk) {
        const std::size_t to = std::min(wanted.size(), from + Chunk);
        QString list;
        for (std::size_t i = from; i < to; ++i)
            list += (i == from ? QString() : u","_s) + SqlNumber(wanted[i]);
        try {
            collReservations bookings;
            bookings.Find(u"BookingNumber IN ("_s + list + u")"_s, QString());
            bookings.LoadAddCosts(&charges);
            // The batch is gathered here first and reaches m_loaded only when all of it was read.
            // After an error its numbers stay absent, which CandidatesFor takes as not yet tried,
            // whereas a stored empty value means there is nothing to offer.
            QHash<std::int32_t, std::optional<BankStatementCandidate>> loaded;
            for (const collReservations::ReservationPtr& booking : bookings)
                loaded.insert(booking->BookingNumber(), CandidateOfBooking(*booking));
            // A number the read did not return has no row: nothing is offered for it.
            for (std::size_t i = from; i < to; ++i)
                m_loaded.insert(wanted[i], loaded.value(wanted[i]));
        } catch (const Error&) {
            // Left to CandidatesFor, booking by booking.
        }
    }
}

QList<BankStatementCandidate> StatementCandidateSource::CandidatesFor(const QString& description)
{
    const QList<int> matched = matchedRecords(description);
    QList<BankStatementCandidate> out;
    for (const int index : matched) {
        const Record& r = m_records[index];
        auto found = m_loaded.find(r.BookingNumber);
        if (found == m_loaded.end()) {
            std::optional<BankStatementCandidate> c;
            try {
                clsReservation booking;
                booking.LoadFromId(r.BookingNumber);
                if (booking.BookingNumber() != 0)
                    c = CandidateOfBooking(booking);
            } catch (const Error&) {
                // A booking that cannot be read is passed over.
            }
            // An empty result is stored as well, so an unreadable booking is not read again for
            // each line that matches it.
            found = m_loaded.insert(r.BookingNumber, c);
        }
        // Each line receives its own copy, so ticks and allocations on one line reach neither the
        // cache nor other lines.
        if (*found)
            out.append(**found);
    }
    return out;
}

void AddStatementLine(StatementLines& lines, std::int32_t row, const DateTime& date, const QString& description,
                      Currency amount, StatementCandidateSource* source)
{
    if (row < 1)
        return;
    // Rows may arrive with gaps: row 5 on an empty list makes five lines, the first four blank.
    while (lines.size() < row)
        lines.append(BankStatementLine());
    BankStatementLine& line = lines[row - 1];
    // Storing a row again starts it afresh, dropping its earlier candidates, ticks and
    // allocations.
    line = BankStatementLine();
    line.LineDate = date;
    line.Description = description;
    line.Amount = amount.roundedAwayFromZero(2);
    if (source)
        line.Candidates = source->CandidatesFor(description);
    line.CandidateCount = static_cast<std::int32_t>(line.Candidates.size());
}

} // namespace qb
