#include "hygiene/clsHygieneConsumables.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void store(QString& field, const QString& value, bool& dirty)
{
    if (value != field) {
        field = value;
        dirty = true;
    }
}

QString text(const db::Recordset& rs, const QString& name)
{
    const Variant value = rs.value(name);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

void clsHygieneConsumables::setCode(const QString& value) { store(m_code, value, m_dirty); }
void clsHygieneConsumables::setDescription(const QString& value) { store(m_description, value, m_dirty); }
void clsHygieneConsumables::setAbbreviation(const QString& value) { store(m_abbreviation, value, m_dirty); }

void clsHygieneConsumables::BeginEdit() { m_kept = {m_code, m_description, m_abbreviation, m_new, m_dirty}; }

void clsHygieneConsumables::CancelEdit()
{
    m_code = m_kept.code;
    m_description = m_kept.description;
    m_abbreviation = m_kept.abbreviation;
    m_new = m_kept.isNew;
    m_dirty = m_kept.dirty;
}

void clsHygieneConsumables::CreateConsumable()
{
    m_code.clear();
    m_description.clear();
    m_abbreviation.clear();
}

void clsHygieneConsumables::Delete()
{
    if (m_new)
        return;
    ExecuteCompanySql(u"DELETE FROM HygieneConsumables WHERE Code = "_s + SqlString(m_code));
}

void clsHygieneConsumables::GetHygieneConsumables(const db::Recordset& rs)
{
    m_code = text(rs, u"Code"_s);
    m_description = text(rs, u"Description"_s);
    m_abbreviation = text(rs, u"Abbreviation"_s);
    m_new = false;
    m_dirty = false;
}

QString clsHygieneConsumables::GetDescription(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM HygieneConsumables WHERE Code = "_s +
                                                         SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString description = rs->eof() ? QString() : text(*rs, u"Description"_s);
    rs->close();
    return description;
}

bool clsHygieneConsumables::CodeExists(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code FROM HygieneConsumables WHERE Code = "_s +
                                                         SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

void clsHygieneConsumables::Save()
{
    if (!m_dirty)
        return;
    if (m_new)
        ExecuteCompanySql(u"INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ("_s + SqlString(m_code) +
                          u", "_s + SqlString(m_description) + u", "_s + SqlString(m_abbreviation) + u")"_s);
    else
        ExecuteCompanySql(u"UPDATE HygieneConsumables SET Description = "_s + SqlString(m_description) + u", Abbreviation = "_s +
                          SqlString(m_abbreviation) + u" WHERE Code = "_s + SqlString(m_code));
    m_new = false;
    m_dirty = false;
}

} // namespace qb
