#pragma once
// A long-term contract's arrears arrangement: what its invoiced and paid bookings owe, laid out
// by hand over calendar months, one amount per booking and month (table Arrears).

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct ArrearsEntry {
    std::int32_t ResNum = 0;
    Currency Amount;
    Currency PaidAmount;
};

struct ArrearsMonth {
    DateTime Month;
    Currency Amount;
    Currency PaidAmount;
    std::vector<ArrearsEntry> Entries;
};

struct ArrearsBooking {
    std::int32_t BookingNumber = 0;
    bool Ticked = false;
    Currency Amount;
    Currency Allocated;
};

struct ArrearsItem {
    QString Code;
    std::vector<ArrearsBooking> ItemBookings;
};

class ArrearsArrangement {
public:
    // The months of every booking of the contract, and its invoiced and paid bookings by item.
    void Load(std::int32_t contractNum);
    // The months from Arrears, then the bookings by item (which read the months' entries).
    void LoadArrears();
    void LoadBookings();
    // In one transaction: the contract's rows are checked to be those loaded (else the
    // optimistic-update error), deleted, and one row written per entry.
    void Save();
    void DeleteContractArrears();
    void SaveArrears();

    const std::vector<ArrearsMonth>& Months() const { return m_months; }
    const std::vector<ArrearsItem>& Items() const { return m_items; }
    const ArrearsBooking& Booking(int item, int booking) const;
    Currency Unallocated() const { return m_unallocated; }
    bool CanAccept() const { return m_unallocated <= Currency(); }

    bool MonthExists(const DateTime& month) const;
    // The month Add proposes: this month's first day, or one month after the last.
    QDate ProposedMonth(const QDate& today) const;
    int AppendMonth(const DateTime& month);
    // Gives the month its date and moves it into date order; returns its new index.
    int SetMonth(int index, const DateTime& month);
    // The first month from the start dated on or after month i, never beyond i.
    int FindMonthPosition(int i) const;
    // Month i moved to that position, the months between one place later; returns it.
    int MoveMonthIntoOrder(int i);
    Currency GetBookingArrearsTotal(std::int32_t bookingNumber) const;
    bool BookingHasPaidArrears(std::int32_t bookingNumber) const;
    int FindMonthEntry(std::int32_t bookingNumber, int month) const;

    // A tick of a booking shown with that amount: refused (false) when it is 0.
    bool Tick(int item, int booking, Currency shown);
    // Refused (false) when the booking has a paid entry; else its entries go.
    bool Untick(int item, int booking, Currency shown);
    void UntickBooking(int item, int booking, Currency shown);
    void RemoveBookingFromMonths(std::int32_t bookingNumber);
    // The amount given in the dialog, added to the booking's entry in the month.
    void AllocateBookingToMonth(int item, int booking, int month, Currency amount);
    // The amount added to the booking's entry in the month (made when it has none) and to the month.
    void AddToMonth(int month, std::int32_t bookingNumber, Currency amount);
    bool CanRemoveMonth(int month) const;
    bool CanRemoveEntry(int month, int entry) const;
    void RemoveMonth(int month);
    void RemoveMonthEntry(int month, int entry);
    void ReturnBookingAllocation(std::int32_t bookingNumber, Currency amount);
    void DeleteMonthEntry(int month, int entry);

private:
    ArrearsBooking& booking(int item, int booking);
    QStringList storedRows() const;

    std::int32_t m_contractNum = 0;
    std::vector<ArrearsMonth> m_months;
    std::vector<ArrearsItem> m_items;
    Currency m_unallocated;
    QStringList m_loadedRows;
};

} // namespace qb
