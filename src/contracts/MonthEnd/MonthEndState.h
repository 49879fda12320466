#pragma once
// What the month-end window keeps while it is open, without its widgets: the billing period, the
// boxes the runs read, the hidden service schedule, the run options and the failure lists. The
// window maps its controls onto it; the month-end procedures read and write it.

#include "bookings/collReservations.h"
#include "platform/types/DateTime.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// One failed hire line (its contract number) or sub-hire (its number), with the reason.
struct FailureEntry {
    std::int32_t Number = 0;
    QString Reason;
};

class MonthEndState {
public:
    // The run's billing day and the last day of its month; the increment moves PeriodEndDate to
    // each contract's billing date before it continues the contract.
    DateTime PeriodDate;
    DateTime PeriodEndDate;

    // The period boxes: list position 0 is January; the day and the year as typed.
    std::int16_t CurrentMonth = 0;
    QString CurrentYearText;
    QString CurrentDayText;

    // chkMonthlyFixedPriceIncrease, chkSuppress.
    bool MonthlyFixedPriceIncrease = false;
    bool SuppressContinueDialog = false;
    // Every non-container line of the contract being continued has quantity 0 (the daily
    // extension closes such a contract once its last volume has gone back).
    bool ContractLinesEmpty = false;

    // The options taken from the month-end options dialog when a run starts.
    bool PrintDetailedPreImportList = false;
    bool ContinueReservations = false;
    bool PrintUpdatedInvoices = false;

    // The monthly run: the contract was invoiced in this transaction just before it is continued,
    // so the status the invoice gave it does not mark it closed.
    bool ContinuingInvoicedContract = false;

    // The daily-duration (fixed-contract) and recovery lists.
    collReservations FixedListBookings;
    collReservations RecoveryListBookings;

    // The monthly and split-period lists and the booking numbers ticked in them.
    collReservations MonthlyListBookings;
    collReservations SplitPeriodListBookings;
    QSet<std::int32_t> MonthlyChecked;
    QSet<std::int32_t> SplitPeriodChecked;
    bool IsMonthlyLineSelected(std::int32_t bookingNumber) const { return MonthlyChecked.contains(bookingNumber); }
    bool IsSplitPeriodLineSelected(std::int32_t bookingNumber) const
    {
        return SplitPeriodChecked.contains(bookingNumber);
    }

    // lvSchedule: one tick per position of a service schedule (1-based). A position beyond the
    // schedule loaded reads unticked.
    std::vector<bool> lvSchedule;
    std::int32_t ScheduleRows() const { return static_cast<std::int32_t>(lvSchedule.size()); }
    bool ScheduleTicked(std::int32_t row) const
    {
        return row >= 1 && row <= ScheduleRows() && lvSchedule[static_cast<std::size_t>(row - 1)];
    }

    // Failures of a run: hire lines (by contract) and sub-hires whose invoices failed to import.
    std::vector<FailureEntry> BookingFailures;
    std::vector<FailureEntry> SubhireFailures;
    std::int16_t BookingFailureCount() const { return static_cast<std::int16_t>(BookingFailures.size()); }
    std::int16_t SubhireFailureCount() const { return static_cast<std::int16_t>(SubhireFailures.size()); }
    void ClearFailureLists()
    {
        BookingFailures.clear();
        SubhireFailures.clear();
    }
    // By contract number, ascending; entries of one number keep the order they were added in.
    void SortIncrementFailures();
};

} // namespace qb
