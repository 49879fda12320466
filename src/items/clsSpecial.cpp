/*
 * Reads a special with its schedule, tells whether it applies now, and writes it back. LoadFromRS
 * fills m_scheduleItems from the child table, InEffect asks those entries in turn until one covers
 * the moment, and Save replaces the stored rows with the list as it stands. The special's number
 * ties the two tables together, so it has to be known before schedule rows are read or written.
 */
#include "items/clsSpecial.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

// The list is not emptied first. Loading a second row into the same object would keep the first
// special's entries, and Save would then store them under the second one's number.
void clsSpecial::LoadFromRS(db::Recordset& rs)
{
    m_id = rs.value(u"Id"_s).toInt32();
    m_description = rs.value(u"Description"_s).toString();
    const db::RecordsetPtr items =
        OpenCompanyRecordset(u"SELECT * FROM SpecialScheduleItems WHERE SpecialId = "_s + SqlNumber(m_id),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!items->eof()) {
        clsScheduleItem item;
        item.setScheduleType(NzTyped(items->value(u"Type"_s), u"LONG"_s).toInt32());
        item.setDetail(NzTyped(items->value(u"Detail"_s), u"INTEGER"_s).toInt16());
        item.setSpecifiedDate(items->value(u"DateSpecified"_s).toDate());
        item.setScheduledStart(items->value(u"ScheduledStart"_s).toDate());
        item.setScheduledEnd(items->value(u"ScheduledEnd"_s).toDate());
        m_scheduleItems.push_back(item);
        items->moveNext();
    }
    items->close();
}

bool clsSpecial::InEffect() const
{
    // The clock is read once, so all entries are judged at the same moment even if midnight passes
    // meanwhile. A special with no entries is never in effect.
    const DateTime now = clock::now();
    return std::any_of(m_scheduleItems.begin(), m_scheduleItems.end(),
                       [&now](const clsScheduleItem& item) { return item.InEffectAt(now); });
}

bool clsSpecial::IsDescriptionUnique(const QString& description) const
{
    // Its own row is left out, so an unchanged description does not clash with itself.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Id FROM Specials WHERE Id <> "_s + SqlNumber(m_id) +
                                                         u" AND Description LIKE '"_s + SqlLikeKey(description) +
                                                         u"'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool unique = rs->eof();
    rs->close();
    return unique;
}

void clsSpecial::Save()
{
    // A special without its schedule, or with half of it, would be in effect at the wrong times.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Specials WHERE Id = "_s + SqlNumber(m_id),
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    if (rs->eof())
        rs->addNew();
    rs->setValue(u"Description"_s, Variant(m_description));
    rs->update();
    // Read back after the update because a new special has no number until then, and the schedule
    // rows below need it.
    const std::int32_t id = rs->value(u"Id"_s).toInt32();
    rs->close();
    // Entries carry no row number of their own to match against, so the old rows are all removed
    // and the current list inserted.
    ExecuteCompanySql(u"DELETE FROM SpecialScheduleItems WHERE SpecialId = "_s + SqlNumber(id));
    // The start and end getters return a time alone or a date alone according to the type, and
    // that cut value is what gets stored.
    for (const clsScheduleItem& item : m_scheduleItems)
        ExecuteCompanySql(u"INSERT INTO SpecialScheduleItems (Type, Detail, DateSpecified, ScheduledStart, "
                          u"ScheduledEnd, SpecialId) VALUES ("_s +
                          SqlNumber(item.ScheduleType()) + u", "_s + SqlNumber(std::int32_t{item.Detail()}) + u", "_s +
                          SqlDate(item.SpecifiedDate()) + u", "_s + SqlDateTime(item.ScheduledStart()) + u", "_s +
                          SqlDateTime(item.ScheduledEnd()) + u", "_s + SqlNumber(id) + u")"_s);
    guard.commit();
    // Set only after the commit, so a new special whose save fails keeps 0 and is added afresh on
    // the next try.
    m_id = id;
}

} // namespace qb
