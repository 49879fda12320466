#pragma once
// What the deposit interest rate set-up does without its widgets: the lock date, the date limits
// of a period being edited, adding a period and writing the periods back.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

struct InterestRatePeriod {
    std::int32_t Id = 0;
    QString Percentage;             // as typed or read
    DateTime StartDate;
    std::optional<DateTime> EndDate;  // none for the open-ended last period
};

struct DateLimits {
    DateTime earliest;
    DateTime latest;
};

// The date of the latest contract deposit application or refund; the zero date with none.
DateTime DepositSettlementLockDate();
// The stored periods, in StartDate order.
std::vector<InterestRatePeriod> LoadInterestRatePeriods();

// Limits of the start and end dates of period r (0-based); the end limits are not for the last.
DateLimits StartDateLimits(const std::vector<InterestRatePeriod>& periods, std::size_t r, const DateTime& lockDate);
DateLimits EndDateLimits(const std::vector<InterestRatePeriod>& periods, std::size_t r, const DateTime& lockDate);
// Appends a period starting today, or the day after the lock date when that is later; the last
// period keeps at least two days.
void AddInterestRatePeriod(std::vector<InterestRatePeriod>& periods, const QDate& today, const DateTime& lockDate);

// Rewrites DepositInterestRates with the periods in one transaction. The lock date is read again
// inside it; a period date on or before it that differs from the stored periods refuses the whole
// write (error 50), and the stored rates stay.
void SaveInterestRatePeriods(const std::vector<InterestRatePeriod>& periods);

} // namespace qb
