/*
 * Keeps one ItemCategory row in m_record, whose new and dirty flags decide what reaches the
 * database. GetItemCategory fills it from a caller's recordset, the setters mark changes, and Save
 * turns a dirty record into an INSERT or UPDATE before clearing the flags. The remaining methods
 * query or delete by the numeric key.
 */
#include "items/clsItemCategory.h"

#include "core/modDataAccess.h"
#include "core/RecordFields.h"
#include "platform/db/DbError.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsItemCategory::CreateItemCategory()
{
    // Assigned past change(), so the dirty flag doesn't move: on a clean record, Save straight
    // after this writes nothing until a setter changes a value.
    m_record.values() = Values{0, QString(), 0, fields::now()};
}

void clsItemCategory::GetItemCategory(db::Recordset& prsItemCategory)
{
    // Read into a local first, so a column that fails to convert leaves the current record
    // untouched.
    Values read;
    read.code = prsItemCategory.value(u"ItemCategoryCode"_s).toInt32();
    read.description = prsItemCategory.value(u"Description"_s).toString();
    read.inventoryCategoryCode = fields::readInt16(prsItemCategory.value(u"InventoryCategoryCode"_s));
    read.changeTimeStamp = fields::readDate(prsItemCategory.value(u"ChangeTimeStamp"_s));
    m_record.values() = read;
    m_record.markClean();
}

void clsItemCategory::Save()
{
    if (!m_record.isDirty())
        return;
    Values& values = m_record.values();
    // The always-false condition fetches no rows but still supplies the columns that addNew needs.
    if (m_record.isNew()) {
        // On the company connection, so that a caller's transaction holds the insert too; the key
        // is the one the database gave this row.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ItemCategory WHERE True = False"_s,
                                                         db::CursorType::Static, db::LockType::Optimistic);
        rs->addNew();
        rs->setValue(u"Description"_s, values.description);
        rs->setValue(u"InventoryCategoryCode"_s, values.inventoryCategoryCode);
        rs->setValue(u"ChangeTimeStamp"_s, values.changeTimeStamp);
        rs->update();
        // Must come after update(), which stores the row, and before the recordset is closed.
        values.code = rs->value(u"ItemCategoryCode"_s).toInt32();
        rs->close();
    } else {
        const std::int32_t updated = ExecuteCompanySql(
            u"UPDATE ItemCategory SET Description = "_s + fields::sqlText(values.description) +
            u", InventoryCategoryCode = "_s + fields::sqlInt16(values.inventoryCategoryCode) +
            u", ChangeTimeStamp = "_s + fields::sqlStamp(values.changeTimeStamp) + u" WHERE ItemCategoryCode = "_s +
            fields::sqlInt32(values.code));
        // Throwing here skips markClean, so the record stays dirty and a later Save tries again.
        if (updated == 0)
            throw db::rowCannotBeLocated();
    }
    m_record.markClean();
}

void clsItemCategory::Delete()
{
    if (m_record.isNew())
        return;
    ExecuteCompanySql(u"DELETE FROM ItemCategory WHERE ItemCategoryCode = "_s +
                      fields::sqlInt32(m_record.values().code));
}

bool clsItemCategory::ItemCategoryExits(std::int32_t plngItemCategoryCode)
{
    return fields::hasRow(u"SELECT ItemCategoryCode FROM ItemCategory WHERE ItemCategoryCode = "_s +
                          fields::sqlInt32(plngItemCategoryCode));
}

bool clsItemCategory::ItemCategoryLinkedToItem() const
{
    // A cleared record has code 0, which is also the reset value of an item's ItemCategoryCode, so
    // the query would count items that have no category.
    if (m_record.isNew())
        return false;
    return fields::firstNumber(u"SELECT COUNT(Code) FROM Item WHERE ItemCategoryCode = "_s +
                               fields::sqlInt32(m_record.values().code)) > 0;
}

void clsItemCategory::BeginEdit() { m_record.beginEdit(); }
void clsItemCategory::CancelEdit() { m_record.cancelEdit(); }

} // namespace qb
