#pragma once
// Re-opening a user shift that was already cashed up and posted, so that it is cashed up and
// posted again. Nothing in the accounting package is removed.

#include <QString>

#include <cstdint>

namespace qb {

class ShiftReopening {
public:
    // Asks, re-opens and tells; true when the shift list is to be reloaded.
    static bool ReopenUpdatedShift();
    // "OPEN" while the shift's own supervisor shift is open; else the supervisor's newest open
    // supervisor shift; empty when the shift cannot be re-opened.
    static QString ReopenTargetSupervisorShift(const QString& shiftNumber);
    static QString NewestOpenSupervisorShift(std::int32_t userId);
};

} // namespace qb
