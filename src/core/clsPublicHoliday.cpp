#include "core/clsPublicHoliday.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

clsPublicHoliday::clsPublicHoliday() : m_date(DateTime::fromDate(clock::today())) {}

void clsPublicHoliday::setId(std::int32_t value)
{
    if (value != m_id) {
        m_id = value;
        m_changed = true;
    }
}

void clsPublicHoliday::setHolidayDate(const DateTime& value)
{
    if (value != m_date) {
        m_date = value;
        m_changed = true;
    }
}

void clsPublicHoliday::setDescription(const QString& value)
{
    if (value != m_description) {
        m_description = value;
        m_changed = true;
    }
}

void clsPublicHoliday::BeginEdit() { m_kept = {m_id, m_date, m_description, m_new, m_changed}; }

void clsPublicHoliday::CancelEdit()
{
    m_id = m_kept.id;
    m_date = m_kept.date;
    m_description = m_kept.description;
    m_new = m_kept.isNew;
    m_changed = m_kept.changed;
}

void clsPublicHoliday::CreatePublicHolidays()
{
    m_date = DateTime::fromDate(clock::today());
    m_description.clear();
    m_id = 0;
}

void clsPublicHoliday::GetPublicHolidays(db::Recordset& rs)
{
    const Variant date = rs.value(u"HolidayDate"_s);
    m_date = date.isNull() ? DateTime() : date.toDate();
    m_description = NzTyped(rs.value(u"Description"_s), u"STRING"_s).toString();
    const Variant id = rs.value(u"ID"_s);
    m_id = id.isNull() ? 0 : id.toInt32();
    m_new = false;
    m_changed = false;
}

void clsPublicHoliday::Delete()
{
    if (m_new)
        return;
    ExecuteCompanySql(u"DELETE FROM PublicHolidays WHERE ID = "_s + SqlNumber(m_id));
}

QString clsPublicHoliday::GetPublicHolidaysDescription(const DateTime& date)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM PublicHolidays WHERE HolidayDate = "_s +
                                                         SqlDate(date),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString description;
    if (!rs->eof())
        description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
    rs->close();
    return description;
}

bool clsPublicHoliday::LoadFromId(std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM PublicHolidays WHERE ID = "_s + SqlNumber(id),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found) {
        m_id = id;
        const Variant date = rs->value(u"HolidayDate"_s);
        m_date = date.isNull() ? DateTime() : date.toDate();
        m_description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
        m_new = false;
        m_changed = false;
    }
    rs->close();
    return found;
}

bool clsPublicHoliday::PublicHolidaysExits(const DateTime& date)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ID FROM PublicHolidays WHERE HolidayDate = "_s +
                                                         SqlDate(date),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

void clsPublicHoliday::RenumberPublicHolidays()
{
    // The table has no key, so a written row is found again by its values. Numbering straight
    // into 1, 2, 3 ... would let a row's new number equal another row's old one and send a later
    // write to the wrong row; the rows first take numbers below every old one, then are turned
    // around in one statement. A half-done numbering would leave two rows sharing a number, and a
    // delete by number would take both: it is one transaction.
    db::TransactionGuard guard(CompanyConnection());
    std::int64_t lowest = 0;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MIN(ID) AS Lowest FROM PublicHolidays"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof() && !rs->value(u"Lowest"_s).isNull())
            lowest = std::min<std::int64_t>(0, static_cast<std::int64_t>(rs->value(u"Lowest"_s).toDouble()));
        rs->close();
    }
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ID, HolidayDate, Description FROM PublicHolidays ORDER BY HolidayDate"_s,
                             db::CursorType::Static, db::LockType::Optimistic);
    std::int64_t position = 0;
    while (!rs->eof()) {
        ++position;
        rs->setValue(u"ID"_s, Variant(lowest - position));
        rs->update();
        rs->moveNext();
    }
    rs->close();
    if (position > 0)
        ExecuteCompanySql(u"UPDATE PublicHolidays SET ID = "_s + SqlNumber(lowest) + u" - ID"_s);
    guard.commit();
}

std::int32_t clsPublicHoliday::HighestId()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TOP 1 [ID] FROM PublicHolidays ORDER BY [ID] DESC"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::int32_t highest = 0;
    if (!rs->eof()) {
        const Variant id = rs->value(u"ID"_s);
        highest = id.isNull() ? 0 : id.toInt32();
    }
    rs->close();
    return highest;
}

void clsPublicHoliday::Save()
{
    if (!m_changed)
        return;
    if (m_new)
        ExecuteCompanySql(u"INSERT INTO PublicHolidays (Description, HolidayDate, ID) VALUES ("_s +
                          SqlString(m_description) + u", "_s + SqlDate(m_date) + u", "_s + SqlNumber(m_id) + u")"_s);
    else
        ExecuteCompanySql(u"UPDATE PublicHolidays SET Description = "_s + SqlString(m_description) +
                          u", HolidayDate = "_s + SqlDate(m_date) + u" WHERE ID = "_s + SqlNumber(m_id));
    m_new = false;
    m_changed = false;
}

} // namespace qb
