#include "items/clsItemCategory.h"

#include "core/modDataAccess.h"
#include "items/RecordFields.h"
#include "platform/db/DbError.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsItemCategory::CreateItemCategory()
{
    m_values = Values{0, QString(), 0, fields::now()};
}

void clsItemCategory::GetItemCategory(db::Recordset& prsItemCategory)
{
    Values read;
    read.code = prsItemCategory.value(u"ItemCategoryCode"_s).toInt32();
    read.description = prsItemCategory.value(u"Description"_s).toString();
    read.inventoryCategoryCode = fields::readInt16(prsItemCategory.value(u"InventoryCategoryCode"_s));
    read.changeTimeStamp = fields::readDate(prsItemCategory.value(u"ChangeTimeStamp"_s));
    m_values = read;
    m_isNew = false;
    m_isDirty = false;
}

void clsItemCategory::Save()
{
    if (!m_isDirty)
        return;
    if (m_isNew) {
        // On the company connection, so that a caller's transaction holds the insert too; the key
        // is the one the database gave this row.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ItemCategory WHERE True = False"_s,
                                                         db::CursorType::Static, db::LockType::Optimistic);
        rs->addNew();
        rs->setValue(u"Description"_s, m_values.description);
        rs->setValue(u"InventoryCategoryCode"_s, m_values.inventoryCategoryCode);
        rs->setValue(u"ChangeTimeStamp"_s, m_values.changeTimeStamp);
        rs->update();
        m_values.code = rs->value(u"ItemCategoryCode"_s).toInt32();
        rs->close();
    } else {
        const std::int32_t updated = ExecuteCompanySql(
            u"UPDATE ItemCategory SET Description = "_s + fields::sqlText(m_values.description) +
            u", InventoryCategoryCode = "_s + fields::sqlInt16(m_values.inventoryCategoryCode) +
            u", ChangeTimeStamp = "_s + fields::sqlStamp(m_values.changeTimeStamp) + u" WHERE ItemCategoryCode = "_s +
            fields::sqlInt32(m_values.code));
        if (updated == 0)
            throw db::rowCannotBeLocated();
    }
    m_isNew = false;
    m_isDirty = false;
}

void clsItemCategory::Delete()
{
    if (m_isNew)
        return;
    ExecuteCompanySql(u"DELETE FROM ItemCategory WHERE ItemCategoryCode = "_s + fields::sqlInt32(m_values.code));
}

bool clsItemCategory::ItemCategoryExits(std::int32_t plngItemCategoryCode)
{
    return fields::hasRow(u"SELECT ItemCategoryCode FROM ItemCategory WHERE ItemCategoryCode = "_s +
                          fields::sqlInt32(plngItemCategoryCode));
}

bool clsItemCategory::ItemCategoryLinkedToItem() const
{
    if (m_isNew)
        return false;
    return fields::firstNumber(u"SELECT COUNT(Code) FROM Item WHERE ItemCategoryCode = "_s +
                               fields::sqlInt32(m_values.code)) > 0;
}

void clsItemCategory::BeginEdit() { m_snapshot = State{m_values, m_isNew, m_isDirty}; }

void clsItemCategory::CancelEdit()
{
    if (!m_snapshot)
        throw Error(91, u"Object variable or With block variable not set"_s);
    m_values = m_snapshot->values;
    m_isNew = m_snapshot->isNew;
    m_isDirty = m_snapshot->isDirty;
}

} // namespace qb
