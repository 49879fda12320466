#pragma once
// An inspection of an item planned for a date: one row of InspectionsScheduled.

#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class clsInspectionScheduled {
public:
    clsInspectionScheduled();

    // The row with the key; without one the record keeps its values. Failures reach the caller.
    void LoadFromId(std::int32_t id);
    // The current row of the caller's recordset, which is neither moved nor closed; at its end the
    // record keeps its values. A null Id, ItemCode or ScheduledDate fails the load part way.
    void LoadFromRS(const db::RecordsetPtr& rs);
    // Updates the record's row or adds one, and takes the row's Id. A new record whose item and
    // day already stand in a row not carried out takes that row instead of adding a second.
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

// The days an item falls due for inspection over a contract: every interval days after the start,
// up to and including the end. No day for an interval of 0 or less.
std::vector<QDate> BuildInspectionSchedule(const QDate& start, const QDate& end, int intervalDays);

} // namespace qb
