#pragma once
// The next period's copy of a continued line's sub-hire, and the overlap test before a line is
// moved on.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class MonthEndState;

// The highest Subhires number, 0 for an empty table.
std::int32_t HighestSubhireNumber();

// A copy of the row under the next number: every column as stored (Nulls left to the default),
// then the period, charged days, not invoiced and the new contract. 0 when the row is missing.
std::int32_t CopySubhireRow(std::int32_t subhireNumber, std::int32_t newContract, const DateTime& dateStart,
                            const DateTime& dateEnd, Currency durationCharged);
// The continuation's copy: PeriodEndDate to the day after, one day charged.
std::int32_t CopySubhireForNextPeriod(const MonthEndState& state, std::int32_t subhireNumber,
                                      std::int32_t newContract);

bool OverlapsOtherBooking(std::int32_t bookingNumber, const DateTime& startDate, const DateTime& endDate,
                          const QString& itemCode);

} // namespace qb
