#pragma once
// The grouped rental statistics of the window's five grouped report types: which bookings each
// reads, how it groups them and where a row's description comes from.

#include "platform/types/DateTime.h"
#include "reports/StatisticsPages.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qb {

struct GroupedStatisticsOptions {
    std::int32_t reportType = 2;        // 2 item tariff, 3 agent, 4 supplier, 5 charge, 7 customer category
    DateTime start;
    DateTime end;
    int subhireOption = 0;              // 0 own items, 1 sub-hired items, 2 all, 3 all individually (agents)
    std::optional<std::int32_t> category;   // the chosen customer category; nothing for all
    // The ticked entries of the list: agent codes for the agent report; the charge report's rows
    // are its ticked charges (code and description) in list order.
    std::function<bool(const QString& code)> isChecked;
    std::vector<std::pair<QString, QString>> tickedCharges;
    bool showDetails = false;
};

// The rows of the report; an empty result is no failure.
StatisticsRows BuildGroupedStatistics(const GroupedStatisticsOptions& options);

// The item rental part of a booking without tax, whatever its contract's cost allocation.
Currency BookingAccommodationExclTotal(std::int32_t bookingNumber);
// The booking's charge and additional costs without tax.
Currency BookingInvoiceExclTotal(std::int32_t bookingNumber);

} // namespace qb
