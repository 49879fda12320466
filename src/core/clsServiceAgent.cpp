#include "core/clsServiceAgent.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsServiceAgent::setAgentCode(const QString& value)
{
    if (value != m_code) {
        m_code = value;
        m_changed = true;
    }
}

void clsServiceAgent::setAgentName(const QString& value)
{
    if (value != m_name) {
        m_name = value;
        m_changed = true;
    }
}

void clsServiceAgent::setIsActive(bool value)
{
    if (value != m_active) {
        m_active = value;
        m_changed = true;
    }
}

void clsServiceAgent::BeginEdit() { m_kept = {m_code, m_name, m_active, m_new, m_changed}; }

void clsServiceAgent::CancelEdit()
{
    m_code = m_kept.code;
    m_name = m_kept.name;
    m_active = m_kept.active;
    m_new = m_kept.isNew;
    m_changed = m_kept.changed;
}

bool clsServiceAgent::LoadFromId(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ServiceAgent WHERE AgentCode = "_s + SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found) {
        m_code = rs->value(u"AgentCode"_s).toString();
        m_name = NzTyped(rs->value(u"AgentName"_s), u"STRING"_s).toString();
        m_active = NzTyped(rs->value(u"IsActive"_s), u"BOOLEAN"_s).toBool();
        m_new = false;
        m_changed = false;
    }
    rs->close();
    return found;
}

bool clsServiceAgent::AgentCodeExists(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT AgentCode FROM ServiceAgent WHERE AgentCode = "_s +
                                                         SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

void clsServiceAgent::Save()
{
    if (!m_changed)
        return;
    if (m_new)
        ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ("_s + SqlString(m_code) +
                          u", "_s + SqlString(m_name) + u", "_s + SqlBoolean(m_active) + u")"_s);
    else
        ExecuteCompanySql(u"UPDATE ServiceAgent SET AgentName = "_s + SqlString(m_name) + u", IsActive = "_s +
                          SqlBoolean(m_active) + u" WHERE AgentCode = "_s + SqlString(m_code));
    m_new = false;
    m_changed = false;
}

} // namespace qb
