#pragma once
// A package's tax rates as the system's own tax types 1 to 99: type n is the n-th rate the
// package lists. Slot 0 and slots above 99 read as empty; a negative slot is error 9.

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class TaxSlots {
public:
    static constexpr std::int32_t Slots = 99;

protected:
    // Whether n is a slot of the table (1 to 99); error 9 for a negative n.
    static bool inTable(std::int32_t n);
    // The lowest slot holding the package's rate id, or -1.
    std::int32_t slotOfId(std::int32_t id) const;
    QString codeAt(std::int32_t slot) const;
    // The stored id; a slot never filled reads as -1.
    std::int32_t idAt(std::int32_t slot) const;

    std::array<QString, Slots + 1> m_code{};
    std::array<std::int32_t, Slots + 1> m_id{};
};

} // namespace qb::ledgerlink::lib
