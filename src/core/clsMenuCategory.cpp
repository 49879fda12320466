#include "core/clsMenuCategory.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsMenuCategory::setCode(const QString& value)
{
    if (value != m_code) {
        m_code = value;
        m_changed = true;
    }
}

void clsMenuCategory::setDescription(const QString& value)
{
    if (value != m_description) {
        m_description = value;
        m_changed = true;
    }
}

void clsMenuCategory::setIsExtra(bool value)
{
    if (value != m_extra) {
        m_extra = value;
        m_changed = true;
    }
}

void clsMenuCategory::BeginEdit() { m_kept = {m_code, m_description, m_extra, m_new, m_changed}; }

void clsMenuCategory::CancelEdit()
{
    m_code = m_kept.code;
    m_description = m_kept.description;
    m_extra = m_kept.extra;
    m_new = m_kept.isNew;
    m_changed = m_kept.changed;
}

void clsMenuCategory::CreateMenuCategory()
{
    m_code.clear();
    m_description.clear();
    m_extra = false;
}

void clsMenuCategory::Delete()
{
    if (m_new)
        return;
    ExecuteCompanySql(u"DELETE FROM MenuCategories WHERE Code = "_s + SqlString(m_code));
}

void clsMenuCategory::GetMenuCategory(db::Recordset& prsMenuCategories)
{
    m_code = NzTyped(prsMenuCategories.value(u"Code"_s), u"STRING"_s).toString();
    m_description = NzTyped(prsMenuCategories.value(u"Description"_s), u"STRING"_s).toString();
    m_extra = NzTyped(prsMenuCategories.value(u"IsExtra"_s), u"BOOLEAN"_s).toBool();
    m_new = false;
    m_changed = false;
}

bool clsMenuCategory::MenuCategoryLinkedToRate() const
{
    if (m_new)
        return false;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS Linked FROM Rates WHERE POSCategory = "_s +
                                                         SqlString(m_code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool linked = !rs->eof() && NzTyped(rs->value(u"Linked"_s), u"LONG"_s).toInt32() > 0;
    rs->close();
    return linked;
}

bool clsMenuCategory::LoadFromId(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM MenuCategories WHERE Code = "_s + SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found) {
        m_code = rs->value(u"Code"_s).toString();
        m_description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
        m_extra = NzTyped(rs->value(u"IsExtra"_s), u"BOOLEAN"_s).toBool();
        m_new = false;
        m_changed = false;
    }
    rs->close();
    return found;
}

bool clsMenuCategory::MenuCategoryExits(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code FROM MenuCategories WHERE Code = "_s +
                                                         SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

QString clsMenuCategory::GetMenuCategoryDescription(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM MenuCategories WHERE Code = "_s +
                                                         SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString description;
    if (!rs->eof())
        description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
    rs->close();
    return description;
}

void clsMenuCategory::Save()
{
    if (!m_changed)
        return;
    if (m_new)
        ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES ("_s + SqlString(m_code) +
                          u", "_s + SqlString(m_description) + u", "_s + SqlBoolean(m_extra) + u")"_s);
    else
        ExecuteCompanySql(u"UPDATE MenuCategories SET Description = "_s + SqlString(m_description) + u", IsExtra = "_s +
                          SqlBoolean(m_extra) + u" WHERE Code = "_s + SqlString(m_code));
    m_new = false;
    m_changed = false;
}

} // namespace qb
