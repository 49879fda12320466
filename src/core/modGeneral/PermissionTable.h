#pragma once
// The user rights of the system: each right's name, its bit in a user's permission bit set, the
// business types for which it is offered and its place in the grouped list of the user set-up.

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

struct PermissionEntry {
    // Business-type values for which the right is offered: shown when BusinessType() AND this
    // is not 0.
    std::int16_t BusinessTypes = 0;
    QString Name;
    // 2 to the power of the entry's index.
    std::int32_t Bit = 0;
    // Index of the group entry the right is listed under; -1 for a group entry itself.
    std::int32_t Group = -1;
};

inline constexpr int PermissionCount = 19;
// The "Supervisor Cashup" right's index.
inline constexpr std::size_t SupervisorCashupRight = 12;

// Indexed 0 to 18; the indices are fixed, other code addresses rights by them. Empty entries
// until BuildPermissionTable has run.
std::array<PermissionEntry, PermissionCount>& PermissionTable();

// Fills all entries. Three names take the words of the program's captions object as it stands
// (the plural item word, the plural charge word, the booking word); with none, those words are
// empty.
void BuildPermissionTable();

} // namespace qb
