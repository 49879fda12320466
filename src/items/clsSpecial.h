#pragma once
// A special: one row of Specials, a named promotion whose special prices apply while any entry
// of its schedule covers the current date and time.

#include "items/clsScheduleItem.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class clsSpecial {
public:
    // 0 until the special is stored.
    std::int32_t Id() const { return m_id; }
    const QString& Description() const { return m_description; }
    void setDescription(const QString& v) { m_description = v; }
    // In order; callers add and remove entries directly.
    std::vector<clsScheduleItem>& ScheduleItems() { return m_scheduleItems; }
    const std::vector<clsScheduleItem>& ScheduleItems() const { return m_scheduleItems; }

    // Takes Id and Description from the current row and appends its schedule entries. A null
    // description or schedule date is an error to the caller.
    void LoadFromRS(db::Recordset& rs);
    // Whether any entry covers the workstation's current date and time.
    bool InEffect() const;
    // True when no other special has that description (case does not matter; the text's own
    // wildcard characters match only themselves).
    bool IsDescriptionUnique(const QString& description) const;
    // Stores the special and replaces its schedule, all or nothing; a new special takes the
    // number the database gives it.
    void Save();

private:
    std::int32_t m_id = 0;
    QString m_description;
    std::vector<clsScheduleItem> m_scheduleItems;
};

} // namespace qb
