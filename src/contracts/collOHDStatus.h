#pragma once
// The company's off-hire day statuses in memory, in id order as read, with statuses started
// here appended. Positions run from 1.

#include "contracts/clsOHDStatus.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class collOHDStatus {
public:
    using Member = std::shared_ptr<clsOHDStatus>;

    // A fresh status appended to the list; nothing is stored.
    Member AddNew();
    // Appends every stored status by id; the list is not emptied first.
    void GetOHDStatus();
    // Deletes the status at that position and drops it from the list; false, the list unchanged,
    // when the delete is refused.
    bool Remove(std::int32_t position);
    void Save(clsOHDStatus& status);

    std::int16_t Count() const;
    Member Item(std::int32_t position) const;

    auto begin() const { return m_members.cbegin(); }
    auto end() const { return m_members.cend(); }

private:
    std::size_t index(std::int32_t position) const;

    std::vector<Member> m_members;
};

} // namespace qb
