#pragma once
// A counter payment spread over the arrears of a long-term contract, without its widgets: the
// contract's arrears by month and booking, the allocation of each booking's share and its checks,
// and the receipt saved from them.

#include "pos/TillPosting.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

// Apart from the arrears manager's records of the same names, which hold other fields.
namespace counter {

struct ArrearsBooking {
    std::int32_t ResNum = 0;
    Currency Allocated;
    Currency Amount;
    Currency PaidAmount;
};

struct ArrearsMonth {
    DateTime Month;
    Currency Amount;
    Currency PaidAmount;
    QList<ArrearsBooking> BookingRows;  // ascending booking number
    std::int16_t BookingCount() const { return static_cast<std::int16_t>(BookingRows.size()); }
};

} // namespace counter

// Refused when the arrears changed meanwhile; they are read again.
struct ArrearsReceiptResult : CounterReceiptOutcome {
    QString DocumentNumber;
    QString FundsDocumentNumber; // the receipt of what was received above the allocations
};

class ArrearsAllocation {
public:
    static QString ReceivedBelowAllocatedMessage();
    static QString ChangedElsewhereMessage();

    // A new receipt for the contract: its arrears read afresh, nothing allocated.
    void LoadArrears(std::int32_t contractId);
    std::int32_t ContractId() const { return m_contractId; }
    const QList<counter::ArrearsMonth>& MonthList() const { return m_months; }

    // The grid's rows as text: months view (picture cell empty, "MMM yy", amount, paid) and
    // bookings view of one month (the back row's left arrow first, then the month's bookings,
    // each behind a right-pointing triangle).
    QList<QStringList> ShowMonths() const;
    QList<QStringList> ShowMonthBookings(int month) const;
    // The month list's entries, "MMMM yyyy".
    QStringList FillMonthList() const;
    // Every outstanding arrears amount of the contract as loaded.
    Currency GetPaymentDue() const;

    void SetPaymentReceived(Currency received) { m_received = received; }
    Currency PaymentReceived() const { return m_received; }
    Currency AllocatedTotal() const { return m_allocatedTotal; }
    Currency Unallocated() const { return m_received - m_allocatedTotal; }
    // The payment received may not fall below what is allocated: the amount it is set back to.
    bool ReceivedBelowAllocated() const { return m_received < m_allocatedTotal; }

    // A booking row of a month opens for an allocation while the receipt is not saved and the
    // booking still owes something that month.
    bool CanAllocate(int month, int booking) const;
    // What stays unallocated with the box's amount in place of the booking's allocation.
    Currency UnallocatedWith(int month, int booking, Currency box) const;
    bool IsAllocationValid(int month, int booking, Currency value) const;
    Currency ClampAllocation(int month, int booking, Currency value) const;
    // Accept is offered for a valid box that leaves something allocated out of a payment above 0.
    bool AcceptEnabled(int month, int booking, Currency box) const;
    void Allocate(int month, int booking, Currency value);

    // One entry per booking, summed over all months, in the order the bookings first occur.
    static QList<counter::ArrearsBooking> BuildBookingTotals(const QList<counter::ArrearsMonth>& months);
    static int FindBookingTotal(const QList<counter::ArrearsBooking>& totals, std::int32_t resNum);

    // The arrears rows, the receipt, its matches and the paid statuses, and the funds document for
    // what was received above the allocations, in one transaction over the arrears as they are now.
    ArrearsReceiptResult SaveArrearsReceipt(const TillTenderInput& tender, const QString& customerCode);
    const QString& SavedDocumentNumber() const { return m_savedDocumentNumber; }

private:
    const counter::ArrearsBooking* bookingAt(int month, int booking) const;
    static QList<counter::ArrearsMonth> readArrears(std::int32_t contractId);

    std::int32_t m_contractId = 0;
    QList<counter::ArrearsMonth> m_months;
    Currency m_received;
    Currency m_allocatedTotal;
    QString m_savedDocumentNumber;
};

} // namespace qb
