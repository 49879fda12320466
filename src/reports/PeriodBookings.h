#pragma once
// The bookings of the chosen statuses that touch a period, read by one query and grouped by item
// code in arrival order, so that a report over many items walks each item's own bookings only.
// An empty status list reads nothing: an empty IN list is no valid condition.

#include "bookings/collReservations.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <map>
#include <vector>

namespace qb {

class PeriodBookings {
public:
    PeriodBookings(const DateTime& from, const DateTime& to, const QString& statusFilter);
    // The item's bookings, earliest arrival first; empty when it has none.
    const std::vector<clsReservation*>& ofItem(const QString& itemCode) const;

private:
    collReservations m_bookings;
    std::map<QString, std::vector<clsReservation*>> m_byItem;
};

} // namespace qb
