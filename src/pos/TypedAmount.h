#pragma once
// The amount a till box holds: its text read as money, 0 when it is empty or no amount.

#include "platform/types/Currency.h"

#include <QString>

namespace qb {

inline Currency TypedAmount(const QString& text) { return Currency::parse(text.trimmed()).value_or(Currency()); }

} // namespace qb
