#pragma once
// The yearly escalation of one fixed additional cost line of a long-term contract.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

struct clsAddCostEscalation {
    QString RateCode;
    Currency EscalationPercentage;
    std::int16_t EscalationMonth = 1;
    Currency InitialAmount;
};

using AddCostEscalationPtr = std::shared_ptr<clsAddCostEscalation>;

} // namespace qb
