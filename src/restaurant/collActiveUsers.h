#pragma once
// The staff working under one supervisor shift: who holds a table, and to whom a table can be
// handed. A snapshot, loaded once by the restaurant window.

#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsActiveUser {
public:
    QString UserName;
    QString FirstName;
    QString LastName;
    QString ShiftNumber;

    // Copies the current row; at the end of the rows nothing. Does not move.
    void LoadFromRS(db::Recordset& rs);
};

using ActiveUserPtr = std::shared_ptr<clsActiveUser>;

class collActiveUsers {
public:
    // The last user whose shift number is exactly that text; nothing when none is.
    ActiveUserPtr Find(const QString& pstrShiftNumber) const;
    // Appends the restaurant users (profile 1) with an open shift under the supervisor shift, by
    // user id; the signed-in user only when asked for.
    void GetRestaurantActiveUsers(const QString& pstrSupervisorShiftNumber, bool boolIncludeAuthenticatedUser);
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    // Invalid procedure call outside 1 to Count.
    const ActiveUserPtr& Item(std::int16_t pintIndex) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<ActiveUserPtr> m_items;
};

} // namespace qb
