/*
 * Stores and reloads planned inspections and works out the days on which they fall. LoadFromId
 * fetches one row and leaves the field reading to LoadFromRS, while Save writes the same fields
 * back and takes over the key. BuildInspectionSchedule touches no database and just returns dates.
 */
#include "workorders/clsInspectionScheduled.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

clsInspectionScheduled::clsInspectionScheduled() : m_scheduledDate(DateTime::fromDate(clock::today())) {}

void clsInspectionScheduled::LoadFromId(std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM InspectionsScheduled WHERE Id = ?"_s, {Variant(id)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    LoadFromRS(rs);
    rs->close();
}

void clsInspectionScheduled::LoadFromRS(const db::RecordsetPtr& rs)
{
    if (rs->eof())
        return;
    m_id = rs->value(u"Id"_s).toInt32();
    m_itemCode = rs->value(u"ItemCode"_s).toString();
    m_scheduledDate = rs->value(u"ScheduledDate"_s).toDate();
    m_inspectionId = NzTyped(rs->value(u"InspectionId"_s), u"LONG"_s).toInt32();
}

void clsInspectionScheduled::Save()
{
    // The time of day is dropped, so the search below and the stored value compare as the same
    // day.
    const DateTime day = DateTime::fromDate(m_scheduledDate.date());
    std::int32_t id = m_id;
    if (id == 0) {
        // A schedule built again for a contract shown again finds its rows already stored.
        const db::RecordsetPtr same = OpenCompanyRecordset(
            u"SELECT TOP 1 Id FROM InspectionsScheduled WHERE ItemCode = ? AND ScheduledDate = ? "
            u"AND (InspectionId = 0 OR InspectionId IS NULL) ORDER BY Id"_s,
            {Variant(m_itemCode), Variant(day)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!same->eof())
            id = same->value(u"Id"_s).toInt32();
        same->close();
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM InspectionsScheduled WHERE Id = ?"_s, {Variant(id)},
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    // Reached without a row when the record is new and no match was found, or when its stored row
    // has gone.
    if (rs->eof())
        rs->addNew();
    rs->setValue(u"ItemCode"_s, m_itemCode);
    rs->setValue(u"ScheduledDate"_s, day);
    rs->setValue(u"InspectionId"_s, m_inspectionId);
    rs->update();
    // The key is read after update(), since a new row has to be stored first; m_id changes last,
    // so an earlier failure leaves it as it was.
    const std::int32_t stored = rs->value(u"Id"_s).toInt32();
    rs->close();
    m_id = stored;
}

std::vector<QDate> BuildInspectionSchedule(const QDate& start, const QDate& end, int intervalDays)
{
    std::vector<QDate> days;
    // An interval of 0 would keep the loop below from ever advancing.
    if (intervalDays <= 0 || !start.isValid() || !end.isValid())
        return days;
    // From 1 January to 31 January at 10 days this gives the 11th, 21st and 31st; the start itself
    // is not listed.
    for (QDate d = start.addDays(intervalDays); d <= end; d = d.addDays(intervalDays))
        days.push_back(d);
    return days;
}

} // namespace qb
