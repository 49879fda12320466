#pragma once
// The daily-duration increment: every line of the fixed-contract list is tested for an overlap
// just after the billing day, and each contract's container line carries the contract into its
// next period on its billing day, or on by one day. Each contract's test, continuation and the
// release of its edit lock are one transaction; a failure rolls that contract back, is listed
// under its number, and the run goes on. Every edit lock the run set is cleared on every way out.

#include "platform/types/DateTime.h"

#include <QString>

#include <functional>

namespace qb {

class MonthEndState;
class clsReservation;

inline const QString IncrementOverlapText = QStringLiteral("Increment will cause overlapping of existing reservation");

// Walks state.FixedListBookings as it stands when called, on the billing period of that moment.
// progress(i, total) comes after every fifth line's start, between contracts only. The failure
// list is shown at the end when anything failed.
void IncrementFixedContracts(MonthEndState& state, const std::function<void(int, int)>& progress = {});

// The customer's billing day in the run's month (a day past the month's end runs into the next
// month), or the month's last day for a customer without one (0) or unknown (-1).
DateTime BillingPeriodEnd(int year, std::int16_t month, std::int16_t billingDay);

// The latest movement of the line's long-term contract that no month end has billed yet; the
// zero date when there is none.
DateTime LastUnprocessedBulkDate(const clsReservation& line);

} // namespace qb
