#pragma once
// The customer selection of the report runs: a code range (or one code) and the billing interval
// of the customers' month-end billing.

#include <QString>

#include <cstdint>

namespace qb {

// The carried code of "no billing interval"; never stored.
inline constexpr std::int16_t NoBillingInterval = 100;
// The code of a list text compared exactly; NoBillingInterval for the blank entry or any other.
std::int16_t BillingIntervalCode(const QString& text);
// The list entry of a stored code; the blank entry for a code the list does not name.
QString BillingIntervalEntry(std::int32_t code);

// The condition that takes the customer codes from..to (text comparison) in the column; the one
// code when both are equal.
QString CustomerRangeCondition(const QString& column, const QString& from, const QString& to);

} // namespace qb
