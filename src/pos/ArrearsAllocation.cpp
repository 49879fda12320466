/*
 * Spreads one payment over the months and bookings a contract is behind with, then saves the
 * receipt. LoadArrears fills m_months, and Allocate keeps m_allocatedTotal equal to the change in
 * the bookings' allocations, which the checks compare with m_received. SaveArrearsReceipt does not
 * rely on the loaded figures: it reads the arrears again inside its transaction and applies the
 * allocations to those. The allocated sum becomes one document and any rest a second one, held as
 * the customer's unallocated funds.
 */
#include "pos/ArrearsAllocation.h"

#include "pos/BookingPaymentPosition.h"
#include "pos/TenderDetails.h"
#include "pos/UnallocatedFunds.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

using counter::ArrearsBooking;
using counter::ArrearsMonth;

namespace {

Currency money(const Variant& value) { return value.isNull() ? Currency() : value.toCurrency(); }

QString amountText(Currency value) { return value.toFixed(2); }

// A customer without a funds row counts as holding 0.00, so the caller can add to the result
// directly.
Currency customerFunds(const QString& customerCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = ?"_s,
                                                     {Variant(customerCode)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const Currency held = rs->eof() ? Currency() : money(rs->value(u"Amount"_s));
    rs->close();
    return held;
}

// The part of the payment no arrears took stays with the customer as unallocated funds.
QString SaveUnallocatedFunds(const TillTenderInput& tender, const QString& customerCode, const QString& shift,
                             Currency rest)
{
    clsTransaction x;
    x.setShiftNumber(shift);
    x.setStatus(false);
    x.setPrice1(rest);
    TenderDetails::WriteTender(x, tender, rest);
    x.setTransactionType(8);
    x.setCustCode(customerCode);
    x.setMultiStoreCode(CurrentUser() ? CurrentUser()->MultiStoreCode() : QString());
    // The number and the id must both exist before the funds are recorded, so the order is number,
    // save, record.
    AssignDocumentNumber(x);
    SavePOSTransaction(x);
    // Passes the new total, not the increase: 40.00 already held and a rest of 15.00 record 55.00.
    UnallocatedFunds::RecordUnallocatedFunds(customerCode, x.DocumentNum(), DateTime::fromDate(clock::today()), x.Id(),
                                             customerFunds(customerCode) + rest);
    return x.DocumentNum();
}

} // namespace

QString ArrearsAllocation::ReceivedBelowAllocatedMessage()
{
    return u"Payment received cannot be less than amount allocated."_s;
}

QString ArrearsAllocation::ChangedElsewhereMessage()
{
    return u"The arrears of this contract were paid elsewhere meanwhile. They are read again; please allocate "
           u"the payment again."_s;
}

QList<ArrearsMonth> ArrearsAllocation::readArrears(std::int32_t contractId)
{
    QList<ArrearsMonth> months;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT a.* FROM Bookings b INNER JOIN Arrears a ON b.BookingNumber = a.ResNum WHERE ContractId = ? "
        u"ORDER BY a.Month, b.BookingNumber"_s,
        {Variant(contractId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const DateTime month = rs->value(u"Month"_s).toDate();
        // A new month starts whenever the date differs from the last one, which works only because
        // the query orders by month. Unsorted rows would split a month into several entries.
        if (months.isEmpty() || months.constLast().Month != month)
            months.append({month, Currency(), Currency(), {}});
        ArrearsBooking booking;
        booking.ResNum = rs->value(u"ResNum"_s).toInt32();
        booking.Amount = money(rs->value(u"Amount"_s));
        booking.PaidAmount = money(rs->value(u"PaidAmount"_s));
        ArrearsMonth& last = months.last();
        last.Amount += booking.Amount;
        last.PaidAmount += booking.PaidAmount;
        last.BookingRows.append(booking);
    }
    rs->close();
    return months;
}

// Clearing the saved document number opens the arrears for allocation again, as CanAllocate
// refuses while it is set. The received amount is left as it is.
void ArrearsAllocation::LoadArrears(std::int32_t contractId)
{
    m_contractId = contractId;
    m_months = readArrears(contractId);
    m_allocatedTotal = Currency();
    m_savedDocumentNumber.clear();
}

QList<QStringList> ArrearsAllocation::ShowMonths() const
{
    QList<QStringList> rows;
    for (const ArrearsMonth& m : m_months)
        rows.append({QString(), vbFormat(Variant(m.Month), u"MMM yy"_s), amountText(m.Amount), amountText(m.PaidAmount)});
    return rows;
}

QList<QStringList> ArrearsAllocation::ShowMonthBookings(int month) const
{
    // The first row is the way back to the months, so booking i stands in row i + 1. An unknown
    // month shows this row alone.
    QList<QStringList> rows{{QString(QChar(0x2190)), u"..."_s}};
    if (month < 0 || month >= m_months.size())
        return rows;
    for (const ArrearsBooking& b : m_months[month].BookingRows)
        rows.append({QString(QChar(0x25B6)), QString::number(b.ResNum), amountText(b.Allocated), amountText(b.Amount),
                     amountText(b.PaidAmount)});
    return rows;
}

QStringList ArrearsAllocation::FillMonthList() const
{
    QStringList entries;
    for (const ArrearsMonth& m : m_months)
        entries.append(vbFormat(Variant(m.Month), u"MMMM yyyy"_s));
    return entries;
}

// Allocations not yet saved do not lower this figure; it follows what is stored as paid.
Currency ArrearsAllocation::GetPaymentDue() const
{
    Currency due;
    for (const ArrearsMonth& m : m_months)
        for (const ArrearsBooking& b : m.BookingRows)
            due += b.Amount - b.PaidAmount;
    return due;
}

// The pointer leads into m_months and is good only until that list is loaded or replaced again.
// The null result for an index out of range is what the callers test.
const ArrearsBooking* ArrearsAllocation::bookingAt(int month, int booking) const
{
    if (month < 0 || month >= m_months.size() || booking < 0 || booking >= m_months[month].BookingRows.size())
        return nullptr;
    return &m_months[month].BookingRows[booking];
}

bool ArrearsAllocation::CanAllocate(int month, int booking) const
{
    const ArrearsBooking* b = bookingAt(month, booking);
    return b && m_savedDocumentNumber.isEmpty() && b->Amount != b->PaidAmount;
}

Currency ArrearsAllocation::UnallocatedWith(int month, int booking, Currency box) const
{
    const ArrearsBooking* b = bookingAt(month, booking);
    // Takes the box as replacing the booking's present allocation, so only the difference counts.
    // Received 100.00, allocated 60.00 with 20.00 of it here, and 30.00 in the box leave 100 - 60
    // - (30 - 20) = 30.00.
    return m_received - m_allocatedTotal - (box - (b ? b->Allocated : Currency()));
}

bool ArrearsAllocation::IsAllocationValid(int month, int booking, Currency value) const
{
    const ArrearsBooking* b = bookingAt(month, booking);
    if (!b)
        return false;
    // The booking's own allocation is taken out of the total first, because the new value replaces
    // it. With 100.00 received and 60.00 allocated, 20.00 of it here, up to 60.00 fits, if the
    // booking owes that much.
    return value >= Currency() && value <= b->Amount - b->PaidAmount &&
           value <= m_received - (m_allocatedTotal - b->Allocated);
}

Currency ArrearsAllocation::ClampAllocation(int month, int booking, Currency value) const
{
    const ArrearsBooking* b = bookingAt(month, booking);
    if (!b)
        return Currency();
    if (value < Currency())
        value = Currency();
    // Cut first to what the booking still owes, then to what the payment has left: 80.00 entered
    // against 50.00 owed and 60.00 available becomes 50.00.
    value = std::min(value, b->Amount - b->PaidAmount);
    value = std::min(value, m_received - (m_allocatedTotal - b->Allocated));
    return value;
}

bool ArrearsAllocation::AcceptEnabled(int month, int booking, Currency box) const
{
    // The middle test fails when nothing at all would be allocated, so a zero in the box is
    // accepted only if other bookings already hold part of the payment.
    return IsAllocationValid(month, booking, box) && m_received != UnallocatedWith(month, booking, box) &&
           m_received > Currency();
}

void ArrearsAllocation::Allocate(int month, int booking, Currency value)
{
    if (!bookingAt(month, booking))
        return;
    ArrearsBooking& b = m_months[month].BookingRows[booking];
    m_allocatedTotal = m_allocatedTotal - b.Allocated + value;
    b.Allocated = value;
}

QList<ArrearsBooking> ArrearsAllocation::BuildBookingTotals(const QList<ArrearsMonth>& months)
{
    QList<ArrearsBooking> totals;
    for (const ArrearsMonth& m : months)
        for (const ArrearsBooking& b : m.BookingRows) {
            const int at = FindBookingTotal(totals, b.ResNum);
            if (at < 0) {
                totals.append(b);
                continue;
            }
            totals[at].Amount += b.Amount;
            totals[at].PaidAmount += b.PaidAmount;
            totals[at].Allocated += b.Allocated;
        }
    return totals;
}

int ArrearsAllocation::FindBookingTotal(const QList<ArrearsBooking>& totals, std::int32_t resNum)
{
    for (int i = 0; i < totals.size(); ++i)
        if (totals[i].ResNum == resNum)
            return i;
    return -1;
}

ArrearsReceiptResult ArrearsAllocation::SaveArrearsReceipt(const TillTenderInput& tender, const QString& customerCode)
{
    ArrearsReceiptResult result;
    // Asked for before the transaction opens, so a missing shift ends the call before the arrears
    // are read.
    const QString shift = TakeCurrentShift();
    if (shift.isEmpty()) {
        result.NoShift = true;
        return result;
    }

    db::TransactionGuard guard(CompanyConnection());
    // The allocations go onto the arrears as they are now; a row paid elsewhere meanwhile past
    // what this payment leaves room for refuses the whole receipt.
    QList<ArrearsMonth> current = readArrears(m_contractId);
    struct RowUpdate {
        std::int32_t resNum;
        DateTime month;
        Currency paid;
    };
    // The new paid amounts are gathered first and written after every row has passed, so a refusal
    // comes before any update.
    QList<RowUpdate> updates;
    for (const ArrearsMonth& m : m_months)
        for (const ArrearsBooking& b : m.BookingRows) {
            if (b.Allocated <= Currency())
                continue;
            ArrearsBooking* row = nullptr;
            for (ArrearsMonth& c : current)
                if (c.Month == m.Month)
                    for (ArrearsBooking& cb : c.BookingRows)
                        if (cb.ResNum == b.ResNum)
                            row = &cb;
            // Month and booking together identify a row. It is refused if it is gone or has no
            // room left: 50.00 owed, 20.00 now paid and 40.00 allocated would make 60.00.
            if (!row || row->PaidAmount + b.Allocated > row->Amount) {
                m_months = current;
                m_allocatedTotal = Currency();
                result.Refusal = ChangedElsewhereMessage();
                return result;
            }
            // Copied onto the fresh rows so that BuildBookingTotals works with the paid amounts
            // just read, not with those loaded earlier.
            row->Allocated = b.Allocated;
            updates.append({b.ResNum, m.Month, row->PaidAmount + b.Allocated});
        }
    for (const RowUpdate& u : updates)
        ExecuteCompanySql(u"UPDATE Arrears SET PaidAmount = ? WHERE ResNum = ? AND [Month] = ?"_s,
                          {Variant(u.paid), Variant(u.resNum), Variant(u.month)});

    clsTransaction x;
    x.setContractNum(m_contractId);
    x.setShiftNumber(shift);
    x.setStatus(false);
    // The contract's document carries the allocated part alone; the rest of the payment gets its
    // own document below.
    x.setPrice1(m_allocatedTotal);
    TenderDetails::WriteTender(x, tender, m_allocatedTotal);
    x.setTransactionType(1);
    x.setMultiStoreCode(CurrentUser() ? CurrentUser()->MultiStoreCode() : QString());
    AssignDocumentNumber(x);
    SavePOSTransaction(x);

    for (const ArrearsBooking& t : BuildBookingTotals(current)) {
        if (t.Allocated <= Currency())
            continue;
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch(ResNum, TransactionId, Amount) VALUES(?, ?, ?)"_s,
                          {Variant(t.ResNum), Variant(x.Id()), Variant(t.Allocated)});
        // The paid figures in current are still those from before this payment, so adding the
        // allocation counts it once. Paid 70.00 plus 30.00 against 100.00 marks the booking paid;
        // if another month is still open the sums differ and the status stays.
        if (t.PaidAmount + t.Allocated == t.Amount)
            SetBookingStatus(t.ResNum, paidstatus::Paid, PositionForm::BankStatement);
    }
    // Saved before the commit, so the arrears and the customer's funds are stored together or not
    // at all.
    const Currency rest = m_received - m_allocatedTotal;
    if (rest > Currency())
        result.FundsDocumentNumber = SaveUnallocatedFunds(tender, customerCode, shift, rest);
    guard.commit();

    result.DocumentNumber = x.DocumentNum();
    // From here on CanAllocate answers false until LoadArrears runs again, which keeps a saved
    // receipt from being allocated further.
    m_savedDocumentNumber = x.DocumentNum();
    return result;
}

} // namespace qb
