#pragma once
// The company's public holidays in memory, in date order as read, with holidays started here
// appended at the end. Positions run from 1.

#include "core/clsPublicHoliday.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class collPublicHoliday {
public:
    using Member = std::shared_ptr<clsPublicHoliday>;

    // Appends every stored holiday, by date; the list is not emptied first.
    void GetPublicHolidays();
    // Appends a fresh holiday, not yet stored, and returns it; nothing is written.
    Member AddNew();
    // Deletes the holiday's row (nothing for one not yet stored), then drops it from the list.
    void Remove(std::int32_t position);
    void Save(clsPublicHoliday& holiday);

    std::int16_t Count() const;
    Member Item(std::int32_t position) const;

    auto begin() const { return m_members.cbegin(); }
    auto end() const { return m_members.cend(); }

private:
    std::size_t index(std::int32_t position) const;

    std::vector<Member> m_members;
};

} // namespace qb
