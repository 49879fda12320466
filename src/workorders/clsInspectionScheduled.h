#pragma once
// An inspection of an item planned for a date: one row of InspectionsScheduled.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsInspectionScheduled {
public:
    // A new row when it has none yet, else its own row by Id; the row's id is kept.
    void Save();

    std::int32_t Id() const { return m_id; }
    const QString& ItemCode() const { return m_itemCode; }
    void setItemCode(const QString& value) { m_itemCode = value; }
    const DateTime& ScheduledDate() const { return m_scheduledDate; }
    void setScheduledDate(const DateTime& value) { m_scheduledDate = value; }
    // The inspection carried out for it; 0 while open.
    std::int32_t InspectionId() const { return m_inspectionId; }
    void setInspectionId(std::int32_t value) { m_inspectionId = value; }

private:
    std::int32_t m_id = 0;
    QString m_itemCode;
    DateTime m_scheduledDate;
    std::int32_t m_inspectionId = 0;
};

} // namespace qb
