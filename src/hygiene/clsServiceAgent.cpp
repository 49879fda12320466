#include "hygiene/clsServiceAgent.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsServiceAgent::setAgentCode(const QString& value)
{
    if (value != m_code) {
        m_code = value;
        m_dirty = true;
    }
}

void clsServiceAgent::setAgentName(const QString& value)
{
    if (value != m_name) {
        m_name = value;
        m_dirty = true;
    }
}

void clsServiceAgent::setIsActive(bool value)
{
    if (value != m_active) {
        m_active = value;
        m_dirty = true;
    }
}

void clsServiceAgent::BeginEdit() { m_kept = {m_code, m_name, m_active, m_new, m_dirty}; }

void clsServiceAgent::CancelEdit()
{
    m_code = m_kept.code;
    m_name = m_kept.name;
    m_active = m_kept.active;
    m_new = m_kept.isNew;
    m_dirty = m_kept.dirty;
}

void clsServiceAgent::CreateServiceAgent()
{
    m_code.clear();
    m_name.clear();
    m_active = false;
}

void clsServiceAgent::Delete()
{
    if (m_new)
        return;
    ExecuteCompanySql(u"DELETE FROM ServiceAgent WHERE AgentCode = "_s + SqlString(m_code));
}

void clsServiceAgent::GetServiceAgent(const db::Recordset& rs)
{
    const Variant code = rs.value(u"AgentCode"_s);
    const Variant name = rs.value(u"AgentName"_s);
    const Variant active = rs.value(u"IsActive"_s);
    m_code = code.isNull() ? QString() : code.toString();
    m_name = name.isNull() ? QString() : name.toString();
    m_active = !active.isNull() && active.toBool();
    m_new = false;
    m_dirty = false;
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
    if (!m_dirty)
        return;
    if (m_new)
        ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ("_s + SqlString(m_code) +
                          u", "_s + SqlString(m_name) + u", "_s + SqlBoolean(m_active) + u")"_s);
    else
        ExecuteCompanySql(u"UPDATE ServiceAgent SET AgentName = "_s + SqlString(m_name) + u", IsActive = "_s +
                          SqlBoolean(m_active) + u" WHERE AgentCode = "_s + SqlString(m_code));
    m_new = false;
    m_dirty = false;
}

} // namespace qb
