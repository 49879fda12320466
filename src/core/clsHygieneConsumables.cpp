#include "core/clsHygieneConsumables.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsHygieneConsumables::setCode(const QString& value)
{
    if (value != m_code) {
        m_code = value;
        m_changed = true;
    }
}

void clsHygieneConsumables::setDescription(const QString& value)
{
    if (value != m_description) {
        m_description = value;
        m_changed = true;
    }
}

void clsHygieneConsumables::setAbbreviation(const QString& value)
{
    if (value != m_abbreviation) {
        m_abbreviation = value;
        m_changed = true;
    }
}

void clsHygieneConsumables::BeginEdit() { m_kept = {m_code, m_description, m_abbreviation, m_new, m_changed}; }

void clsHygieneConsumables::CancelEdit()
{
    m_code = m_kept.code;
    m_description = m_kept.description;
    m_abbreviation = m_kept.abbreviation;
    m_new = m_kept.isNew;
    m_changed = m_kept.changed;
}

bool clsHygieneConsumables::LoadFromId(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM HygieneConsumables WHERE Code = "_s + SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found) {
        m_code = rs->value(u"Code"_s).toString();
        m_description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
        m_abbreviation = NzTyped(rs->value(u"Abbreviation"_s), u"STRING"_s).toString();
        m_new = false;
        m_changed = false;
    }
    rs->close();
    return found;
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
    if (!m_changed)
        return;
    if (m_new)
        ExecuteCompanySql(u"INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ("_s + SqlString(m_code) +
                          u", "_s + SqlString(m_description) + u", "_s + SqlString(m_abbreviation) + u")"_s);
    else
        ExecuteCompanySql(u"UPDATE HygieneConsumables SET Description = "_s + SqlString(m_description) + u", Abbreviation = "_s +
                          SqlString(m_abbreviation) + u" WHERE Code = "_s + SqlString(m_code));
    m_new = false;
    m_changed = false;
}

} // namespace qb
