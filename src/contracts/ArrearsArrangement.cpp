/*
 * Holds a contract's arrears plan in memory and writes it back as a whole. Load reads the Arrears
 * rows into months with entries, then groups the open bookings by item. The editing methods move
 * money between the unallocated pool, each booking's Allocated and the month totals, and a month's
 * Amount must stay the sum of its entries. The database is untouched until Save, which first
 * compares the stored rows with the copy taken at load.
 */
#include "contracts/ArrearsArrangement.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
QString contractRowsSql(std::int32_t contractNum)
{
    // Month comes first so that LoadArrears can group by a change of month. The other columns fix
    // the order within a month, so unchanged rows give the same list each time they are read; rows
    // equal in all four give equal text anyway.
    return u"SELECT a.* FROM Bookings b INNER JOIN Arrears a ON b.BookingNumber = a.ResNum WHERE ContractId = "_s +
           SqlNumber(contractNum) + u" ORDER BY a.Month, b.BookingNumber, a.Amount, a.PaidAmount"_s;
}

Currency money(const db::RecordsetPtr& rs, const QString& column)
{
    return NzTyped(rs->value(column), u"CURRENCY"_s).toCurrency();
}
} // namespace

QStringList ArrearsArrangement::storedRows() const
{
    // Turns each row into one line of text, so two states of the table can be compared as lists.
    // It covers the four columns that SaveArrears writes.
    QStringList rows;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(contractRowsSql(m_contractNum), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        rows << rs->value(u"ResNum"_s).toString() + u"|"_s + rs->value(u"Month"_s).toDate().toIsoString() + u"|"_s +
                    money(rs, u"Amount"_s).toString() + u"|"_s + money(rs, u"PaidAmount"_s).toString();
    rs->close();
    return rows;
}

void ArrearsArrangement::Load(std::int32_t contractNum)
{
    // Set first, because the queries below take the contract from this field.
    m_contractNum = contractNum;
    m_months.clear();
    m_items.clear();
    m_unallocated = Currency();
    // Must run before LoadBookings, which works out each booking's Allocated by summing the
    // entries of the months loaded here.
    LoadArrears();
    m_loadedRows = storedRows();
    LoadBookings();
}

void ArrearsArrangement::LoadArrears()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(contractRowsSql(m_contractNum), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    DateTime previous = DateTime::fromDate(QDate(1899, 12, 30));
    for (; !rs->eof(); rs->moveNext()) {
        const DateTime month = rs->value(u"Month"_s).toDate();
        // Relies on the query's order: rows for January, January and February give two months with
        // two entries and one. The empty test handles the first row, so the starting value of
        // previous never decides anything.
        if (m_months.empty() || month != previous)
            AppendMonth(month);
        previous = month;
        ArrearsEntry entry{rs->value(u"ResNum"_s).toInt32(), money(rs, u"Amount"_s), money(rs, u"PaidAmount"_s)};
        m_months.back().Amount += entry.Amount;
        m_months.back().PaidAmount += entry.PaidAmount;
        m_months.back().Entries.push_back(entry);
    }
    rs->close();
}

void ArrearsArrangement::LoadBookings()
{
    const std::int32_t contractNum = m_contractNum;
    // Limits the bookings offered for allocation, while LoadArrears takes rows whatever the
    // status. A month can therefore hold an entry whose booking is in no item.
    const QString open = u"AND (Status = 'A' OR Status = 'B')"_s;
    collReservations bookings;
    // Sorted by ItemCode first, because the loop below starts a new item whenever the code
    // changes.
    bookings.Find(u"ContractId = "_s + SqlNumber(contractNum) + u" "_s + open, u"ItemCode, BookingNumber"_s);
    std::map<std::int32_t, Currency> receipts;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ResNum, SUM(Amount) As TotalAmount FROM BookingReceiptMatch INNER JOIN Bookings "
        u"ON BookingReceiptMatch.ResNum = Bookings.BookingNumber WHERE ContractId = "_s +
            SqlNumber(contractNum) + u" "_s + open + u" GROUP BY ResNum ORDER BY ResNum"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        receipts[rs->value(u"ResNum"_s).toInt32()] = money(rs, u"TotalAmount"_s);
    rs->close();
    QString previousItem;
    for (const auto& r : bookings) {
        if (m_items.empty() || r->ItemCode() != previousItem)
            m_items.push_back({r->ItemCode(), {}});
        previousItem = r->ItemCode();
        ArrearsBooking b;
        b.BookingNumber = r->BookingNumber();
        b.Allocated = GetBookingArrearsTotal(b.BookingNumber);
        const Currency invoice = r->GetInvoiceInclTotal(false, false);
        // A booking with nothing allocated is offered at its full invoice total, unticked; one
        // with an allocation shows that allocation, ticked.
        if (b.Allocated <= Currency()) {
            b.Amount = invoice;
            b.Ticked = false;
        } else {
            b.Amount = b.Allocated;
            b.Ticked = true;
        }
        // Receipts reduce only an unticked booking. With an invoice of 1000 and receipts of 300 it
        // is offered at 700, but with 400 already allocated it stays at 400.
        if (const auto found = receipts.find(b.BookingNumber); found != receipts.end() && found->second > Currency())
            if (!b.Ticked)
                b.Amount = invoice - found->second;
        m_items.back().ItemBookings.push_back(b);
    }
}

const ArrearsBooking& ArrearsArrangement::Booking(int item, int b) const
{
    // Both indexes go through at(), so a bad one throws std::out_of_range instead of reading past
    // the end.
    return m_items.at(static_cast<std::size_t>(item)).ItemBookings.at(static_cast<std::size_t>(b));
}

ArrearsBooking& ArrearsArrangement::booking(int item, int b)
{
    return m_items.at(static_cast<std::size_t>(item)).ItemBookings.at(static_cast<std::size_t>(b));
}

bool ArrearsArrangement::MonthExists(const DateTime& month) const
{
    for (const ArrearsMonth& m : m_months)
        if (m.Month == month)
            return true;
    return false;
}

QDate ArrearsArrangement::ProposedMonth(const QDate& today) const
{
    // Without months the proposal is the first of today's month; otherwise it is one month after
    // the last in the list, so 1 March gives 1 April. addMonths shortens a day that the next month
    // lacks.
    if (m_months.empty())
        return QDate(today.year(), today.month(), 1);
    return m_months.back().Month.date().addMonths(1);
}

int ArrearsArrangement::AppendMonth(const DateTime& month)
{
    // Adds at the end with zero totals and does no sorting; SetMonth is what moves a month into
    // place.
    m_months.push_back({month, Currency(), Currency(), {}});
    return static_cast<int>(m_months.size()) - 1;
}

int ArrearsArrangement::SetMonth(int index, const DateTime& month)
{
    // The returned index replaces the one passed in, which may now belong to another month. A
    // duplicate is not refused here; MonthExists can tell beforehand.
    m_months.at(static_cast<std::size_t>(index)).Month = month;
    return MoveMonthIntoOrder(index);
}

int ArrearsArrangement::FindMonthPosition(int i) const
{
    // Looks only at the months before i, so the month moves towards the front or stays. With
    // January, March, May and then February at index 3, the result is 1.
    const DateTime& month = m_months.at(static_cast<std::size_t>(i)).Month;
    int p = 0;
    while (p < i && m_months[static_cast<std::size_t>(p)].Month < month)
        ++p;
    return p;
}

int ArrearsArrangement::MoveMonthIntoOrder(int i)
{
    const int p = FindMonthPosition(i);
    // Swaps one step at a time, so the months passed over shift back by one and keep their own
    // order.
    for (int k = i; k > p; --k)
        std::swap(m_months[static_cast<std::size_t>(k)], m_months[static_cast<std::size_t>(k - 1)]);
    return p;
}

Currency ArrearsArrangement::GetBookingArrearsTotal(std::int32_t bookingNumber) const
{
    Currency total;
    for (const ArrearsMonth& m : m_months)
        for (const ArrearsEntry& e : m.Entries)
            if (e.ResNum == bookingNumber)
                total += e.Amount;
    return total;
}

bool ArrearsArrangement::BookingHasPaidArrears(std::int32_t bookingNumber) const
{
    for (const ArrearsMonth& m : m_months)
        for (const ArrearsEntry& e : m.Entries)
            if (e.ResNum == bookingNumber && e.PaidAmount > Currency())
                return true;
    return false;
}

int ArrearsArrangement::FindMonthEntry(std::int32_t bookingNumber, int month) const
{
    const auto& entries = m_months.at(static_cast<std::size_t>(month)).Entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].ResNum == bookingNumber)
            return static_cast<int>(i);
    return -1;
}

bool ArrearsArrangement::Tick(int item, int b, Currency shown)
{
    // Refuses a zero amount, which would tick a booking with nothing to allocate. Otherwise the
    // amount the caller shows, not the stored Amount, joins the pool.
    if (shown == Currency())
        return false;
    booking(item, b).Ticked = true;
    m_unallocated += shown;
    return true;
}

bool ArrearsArrangement::Untick(int item, int b, Currency shown)
{
    // One entry with a payment blocks the whole untick, because unticking deletes the booking's
    // entries and the paid amount would go with them.
    if (BookingHasPaidArrears(booking(item, b).BookingNumber))
        return false;
    UntickBooking(item, b, shown);
    return true;
}

void ArrearsArrangement::UntickBooking(int item, int b, Currency shown)
{
    ArrearsBooking& bk = booking(item, b);
    bk.Ticked = false;
    RemoveBookingFromMonths(bk.BookingNumber);
    bk.Allocated = Currency();
    m_unallocated -= shown;
}

void ArrearsArrangement::RemoveBookingFromMonths(std::int32_t bookingNumber)
{
    // Uses DeleteMonthEntry, which corrects the month total but leaves the pool and Allocated
    // alone; UntickBooking settles those two itself. The months stay in place, so the index
    // remains valid while entries are deleted.
    for (int m = 0; m < static_cast<int>(m_months.size()); ++m)
        if (const int e = FindMonthEntry(bookingNumber, m); e >= 0)
            DeleteMonthEntry(m, e);
}

void ArrearsArrangement::AllocateBookingToMonth(int item, int b, int month, Currency amount)
{
    ArrearsBooking& bk = booking(item, b);
    Currency u = m_unallocated;
    // Comes before the booking and the pool are changed, so a bad month index throws with both
    // still as they were.
    AddToMonth(month, bk.BookingNumber, amount);
    // An unticked booking first brings its whole Amount into the pool. With Amount 700 and 200
    // allocated, the pool rises by 500 and Allocated by 200; had it been ticked already, the pool
    // would just fall by 200. The amount is taken as given, so one above the pool leaves it
    // negative.
    if (!bk.Ticked) {
        bk.Ticked = true;
        u += bk.Amount;
    }
    bk.Allocated += amount;
    m_unallocated = u - amount;
}

void ArrearsArrangement::AddToMonth(int month, std::int32_t bookingNumber, Currency amount)
{
    ArrearsMonth& m = m_months.at(static_cast<std::size_t>(month));
    // Adds to the booking's existing entry in this month if there is one, so repeated allocations
    // do not build up separate entries.
    if (const int e = FindMonthEntry(bookingNumber, month); e >= 0)
        m.Entries[static_cast<std::size_t>(e)].Amount += amount;
    else
        m.Entries.push_back({bookingNumber, amount, Currency()});
    m.Amount += amount;
}

bool ArrearsArrangement::CanRemoveMonth(int month) const
{
    // Only a month with nothing paid may go. A bad index gives false instead of an exception, so a
    // view with no selection can pass -1.
    return month >= 0 && month < static_cast<int>(m_months.size()) &&
           m_months[static_cast<std::size_t>(month)].PaidAmount == Currency();
}

bool ArrearsArrangement::CanRemoveEntry(int month, int entry) const
{
    if (month < 0 || month >= static_cast<int>(m_months.size()))
        return false;
    const auto& entries = m_months[static_cast<std::size_t>(month)].Entries;
    return entry >= 0 && entry < static_cast<int>(entries.size()) &&
           entries[static_cast<std::size_t>(entry)].PaidAmount == Currency();
}

void ArrearsArrangement::ReturnBookingAllocation(std::int32_t bookingNumber, Currency amount)
{
    // An entry whose booking is not among the open ones matches nothing here, and no Allocated
    // changes.
    for (ArrearsItem& item : m_items)
        for (ArrearsBooking& b : item.ItemBookings)
            if (b.BookingNumber == bookingNumber) {
                b.Allocated -= amount;
                break;
            }
}

void ArrearsArrangement::DeleteMonthEntry(int month, int entry)
{
    ArrearsMonth& m = m_months.at(static_cast<std::size_t>(month));
    // The amount has to be read before the erase destroys the entry. The month's PaidAmount is
    // left alone, which is right only for an entry without payments.
    m.Amount -= m.Entries.at(static_cast<std::size_t>(entry)).Amount;
    m.Entries.erase(m.Entries.begin() + entry);
}

void ArrearsArrangement::RemoveMonthEntry(int month, int entry)
{
    const ArrearsEntry e = m_months.at(static_cast<std::size_t>(month)).Entries.at(static_cast<std::size_t>(entry));
    // Undoes an allocation: removing an entry of 200 lowers the booking's Allocated by 200 and
    // raises the pool by 200. The booking stays ticked.
    ReturnBookingAllocation(e.ResNum, e.Amount);
    m_unallocated += e.Amount;
    DeleteMonthEntry(month, entry);
}

void ArrearsArrangement::RemoveMonth(int month)
{
    ArrearsMonth& m = m_months.at(static_cast<std::size_t>(month));
    // Runs from the last entry to the first, because each removal shifts the ones behind it. When
    // the total is not above zero, the entries go with the month and the pool is unchanged.
    if (m.Amount > Currency())
        for (int e = static_cast<int>(m.Entries.size()) - 1; e >= 0; --e)
            RemoveMonthEntry(month, e);
    m_months.erase(m_months.begin() + month);
}

void ArrearsArrangement::Save()
{
    // Opened before the comparison, so the check, the delete and the inserts belong to one
    // transaction; an exception on the way never reaches the commit.
    db::TransactionGuard guard(CompanyConnection());
    // Another window's Accept since this one loaded would be overwritten.
    if (storedRows() != m_loadedRows)
        throw db::rowCannotBeLocated();
    // The whole plan is rewritten, so the old rows must go first or each entry would be stored
    // twice. Removed months disappear simply by not being inserted again.
    DeleteContractArrears();
    SaveArrears();
    // Read back from the table, so later comparisons use the values as stored. The field takes
    // them only after the commit, so a failed save keeps the earlier copy, and a second Save from
    // the same window passes the check.
    const QStringList saved = storedRows();
    guard.commit();
    m_loadedRows = saved;
}

// Every Arrears row of every booking of the contract, whatever the booking's status.
void ArrearsArrangement::DeleteContractArrears()
{
    ExecuteCompanySql(u"DELETE FROM Arrears WHERE ResNum IN (SELECT DISTINCT b.BookingNumber "
                      u"FROM Bookings b INNER JOIN Arrears a ON b.BookingNumber = a.ResNum WHERE b.ContractId = "_s +
                      SqlNumber(m_contractNum) + u")"_s);
}

// One row per entry; a month without entries writes nothing.
void ArrearsArrangement::SaveArrears()
{
    // The values travel as parameters in the order of the column list, so amounts and dates do not
    // depend on a text format.
    for (const ArrearsMonth& m : m_months)
        for (const ArrearsEntry& e : m.Entries)
            ExecuteCompanySql(u"INSERT INTO Arrears (ResNum, Amount, PaidAmount, [Month]) VALUES (?, ?, ?, ?)"_s,
                              {Variant(e.ResNum), Variant(e.Amount), Variant(e.PaidAmount), Variant(m.Month)});
}

} // namespace qb
