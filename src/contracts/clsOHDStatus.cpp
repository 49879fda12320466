/*
 * Keeps one row of OffHireDayStatus in memory and writes it back, with its own new and changed
 * flags deciding between insert, update and nothing. The setters raise the changed flag, loading
 * and saving clear both, and BeginEdit and CancelEdit carry the flags along with the values. The
 * status with id 1 is a special case: Save forces its two switches off and Delete refuses it.
 * Deleting also depends on IsStatusUsed finding no booking or rain day that refers to the status.
 */
#include "contracts/clsOHDStatus.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
QString flag(bool value) { return value ? u"True"_s : u"False"_s; }

// The query must name its result N. A null result counts as 0, which is what MAX gives on an empty
// table; COUNT gives 0 by itself.
std::int32_t countOf(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::int32_t n = 0;
    if (!rs->eof() && !rs->value(u"N"_s).isNull())
        n = rs->value(u"N"_s).toInt32();
    rs->close();
    return n;
}
} // namespace

void clsOHDStatus::setOHDSId(std::int32_t value)
{
    // Setting the value it already has leaves the status unchanged, so Save then writes nothing.
    // The id is never written as a column: an update uses it to find the row, and an insert
    // replaces it with the id the table gave.
    if (value != m_id) {
        m_id = value;
        m_dirty = true;
    }
}

void clsOHDStatus::setOHDStatus(const QString& value)
{
    if (value != m_text) {
        m_text = value;
        m_dirty = true;
    }
}

void clsOHDStatus::setAutoAddOHD(bool value)
{
    if (value != m_autoAdd) {
        m_autoAdd = value;
        m_dirty = true;
    }
}

void clsOHDStatus::setBlock(bool value)
{
    if (value != m_block) {
        m_block = value;
        m_dirty = true;
    }
}

bool clsOHDStatus::LoadFromId(std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM OffHireDayStatus WHERE OHDSId = "_s + SqlNumber(id),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found)
        GetOffHireDayStatus(*rs);
    rs->close();
    return found;
}

// The values are listed in the order of the snapshot's fields, which must stay the same on both
// sides. There is one snapshot only, so a second BeginEdit replaces the first.
void clsOHDStatus::BeginEdit() { m_kept = {m_id, m_text, m_autoAdd, m_block, m_new, m_dirty}; }

void clsOHDStatus::CancelEdit()
{
    m_id = m_kept.id;
    m_text = m_kept.text;
    m_autoAdd = m_kept.autoAdd;
    m_block = m_kept.block;
    m_new = m_kept.isNew;
    m_dirty = m_kept.dirty;
}

void clsOHDStatus::CreateOffHireDayStatus()
{
    // Only the values are reset; the new and changed flags stay as they were.
    m_id = 0;
    m_text.clear();
    m_autoAdd = false;
    m_block = false;
}

void clsOHDStatus::GetOffHireDayStatus(db::Recordset& rs)
{
    m_id = NzTyped(rs.value(u"OHDSId"_s), u"LONG"_s).toInt32();
    m_text = NzTyped(rs.value(u"OHDStatus"_s), u"STRING"_s).toString();
    m_autoAdd = NzTyped(rs.value(u"AutoAddOHD"_s), u"BOOLEAN"_s).toBool();
    m_block = NzTyped(rs.value(u"Block"_s), u"BOOLEAN"_s).toBool();
    m_new = false;
    m_dirty = false;
}

void clsOHDStatus::Save()
{
    if (!m_dirty)
        return;
    // Status 1 is never added automatically nor blocked, whoever saves it.
    if (m_id == 1) {
        m_autoAdd = false;
        m_block = false;
    }
    if (m_new) {
        // The insert and the read-back share one transaction, so the id read is this row's.
        db::TransactionGuard guard(CompanyConnection());
        ExecuteCompanySql(u"INSERT INTO OffHireDayStatus (OHDStatus, AutoAddOHD, Block) VALUES ("_s + SqlString(m_text) +
                          u", "_s + flag(m_autoAdd) + u", "_s + flag(m_block) + u")"_s);
        // Takes the highest id as the new row's, which relies on the table handing out rising ids.
        // It reaches m_id only after the commit, so after a failure the object is still new under
        // its old id.
        const std::int32_t id = countOf(u"SELECT MAX(OHDSId) AS N FROM OffHireDayStatus"_s);
        guard.commit();
        m_id = id;
    } else {
        ExecuteCompanySql(u"UPDATE OffHireDayStatus SET OHDStatus = "_s + SqlString(m_text) + u", AutoAddOHD = "_s +
                          flag(m_autoAdd) + u", Block = "_s + flag(m_block) + u" WHERE OHDSId = "_s + SqlNumber(m_id));
    }
    m_new = false;
    m_dirty = false;
}

bool clsOHDStatus::IsStatusUsed(std::int32_t id)
{
    return countOf(u"SELECT COUNT(*) AS N FROM Bookings WHERE OHDStatus = "_s + SqlNumber(id)) > 0 ||
           countOf(u"SELECT COUNT(*) AS N FROM RainDayHistory WHERE OHDStatus = "_s + SqlNumber(id)) > 0;
}

bool clsOHDStatus::Delete()
{
    // A status that was never stored has no row to remove, so this counts as success.
    if (m_new)
        return true;
    if (m_id == 1)
        return false;
    // Checked and deleted under one write lock, so a booking given the status meanwhile keeps it.
    db::TransactionGuard guard(CompanyConnection());
    // Leaving here skips the commit, but nothing has been written by then. False tells the caller
    // that the status is still there.
    if (IsStatusUsed(m_id))
        return false;
    ExecuteCompanySql(u"DELETE FROM OffHireDayStatus WHERE OHDSId = "_s + SqlNumber(m_id));
    guard.commit();
    return true;
}

} // namespace qb
