/*
 * Loads, stores and deletes one sub-category row. The column list in the header drives clearing,
 * reading, inserting and updating, so a column added there takes part in all four. The values and
 * the new and dirty flags live in one EditableValues record; loading and saving both end by
 * marking it clean, after which the next Save of a change is an update instead of an insert.
 */
#include "items/clsItemSubCategory.h"

#include "core/modDataAccess.h"
#include "core/RecordFields.h"
#include "platform/db/DbError.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace fields;

// The macros below paste the kind onto "read" and "sql", so a column of kind Key needs functions
// named exactly readKey and sqlKey.
std::int32_t readKey(const Variant& v) { return v.toInt32(); }
QString sqlKey(std::int32_t v) { return sqlInt32(v); }
// Description has no default for a Null, as the codes have none.
QString readStrictPlain(const Variant& v) { return v.toString(); }

} // namespace

void clsItemSubCategory::BeginEdit() { m_record.beginEdit(); }
void clsItemSubCategory::CancelEdit() { m_record.cancelEdit(); }

void clsItemSubCategory::CreateItemSubCategory()
{
// Writes past the setters and so does not mark the record dirty: if it was clean, Save does
// nothing until a setter changes a value.
#define QB_SUBCATEGORY_CLEAR(kind, name, cleared) m_record.values().name = cleared;
    QB_ITEM_SUBCATEGORY_COLUMNS(QB_SUBCATEGORY_CLEAR)
#undef QB_SUBCATEGORY_CLEAR
}

QString clsItemSubCategory::whereKey() const
{
    // Uses the codes the record holds at the time of the call, so they must still be those of the
    // stored row.
    const Values& values = m_record.values();
    return u" WHERE ItemSubCategoryCode = "_s + sqlKey(values.ItemSubCategoryCode) + u" AND ItemCategoryCode = "_s +
           sqlKey(values.ItemCategoryCode);
}

void clsItemSubCategory::Delete()
{
    if (m_record.isNew())
        return;
    // The flags stay, so the record still counts as stored; saving a change to it afterwards finds
    // no row and throws.
    ExecuteCompanySql(u"DELETE FROM ItemSubCategory"_s + whereKey());
}

void clsItemSubCategory::GetItemSubCategory(db::Recordset& prsItemSubCategory)
{
    // Column by column, so that a failure part-way leaves the earlier columns taken over.
    const auto readPlain = readStrictPlain;
// For Description the pasted name is the local readPlain, which makes a Null fail. A failing
// column also skips markClean, so the flags keep their state.
#define QB_SUBCATEGORY_READ(kind, name, cleared)                                                                     \
    m_record.values().name = read##kind(prsItemSubCategory.value(QStringLiteral(#name)));
    QB_ITEM_SUBCATEGORY_COLUMNS(QB_SUBCATEGORY_READ)
#undef QB_SUBCATEGORY_READ
    m_record.markClean();
}

bool clsItemSubCategory::ItemSubCategoryExits(std::int32_t itemCategoryCode, std::int32_t itemSubCategoryCode)
{
    return hasRow(u"SELECT ItemSubCategoryCode FROM ItemSubCategory WHERE ItemCategoryCode = "_s +
                  sqlKey(itemCategoryCode) + u" AND ItemSubCategoryCode = "_s + sqlKey(itemSubCategoryCode));
}

bool clsItemSubCategory::ItemSubCategoryLinkedToItem() const
{
    if (m_record.isNew())
        return false;
    // COUNT over a column passes over Nulls, so a tariff without a CategoryName does not count as
    // a link.
    return firstNumber(u"SELECT COUNT(CategoryName) FROM Categories WHERE ItemSubCategory = "_s +
                       sqlKey(m_record.values().ItemSubCategoryCode) + u" AND ItemCategory = "_s +
                       sqlKey(m_record.values().ItemCategoryCode)) > 0;
}

void clsItemSubCategory::Save()
{
    if (!m_record.isDirty())
        return;
    if (m_record.isNew()) {
        // On the company connection, so that a caller's transaction holds the insert too.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ItemSubCategory WHERE True = False"_s,
                                                         db::CursorType::Static, db::LockType::Optimistic);
        // The query matches no row; it only supplies an empty recordset with the table's columns
        // to add to.
        rs->addNew();
#define QB_SUBCATEGORY_FIELD(kind, name, cleared) rs->setValue(QStringLiteral(#name), m_record.values().name);
        QB_ITEM_SUBCATEGORY_COLUMNS(QB_SUBCATEGORY_FIELD)
#undef QB_SUBCATEGORY_FIELD
        rs->update();
        rs->close();
    } else {
        QStringList assignments;
// The sub-category code is left out as part of the key. The category code is assigned, but
// whereKey demands the same value, so the assignment changes nothing.
#define QB_SUBCATEGORY_ASSIGN(kind, name, cleared)                                                                   \
    if (QLatin1StringView(#name) != "ItemSubCategoryCode")                                                           \
        assignments.append(QStringLiteral(#name " = ") + sql##kind(m_record.values().name));
        QB_ITEM_SUBCATEGORY_COLUMNS(QB_SUBCATEGORY_ASSIGN)
#undef QB_SUBCATEGORY_ASSIGN
        if (ExecuteCompanySql(u"UPDATE ItemSubCategory SET "_s + assignments.join(u", "_s) + whereKey()) == 0)
            throw db::rowCannotBeLocated();
    }
    // A throw in either branch skips this, so the record stays dirty and Save can be tried again.
    m_record.markClean();
}

} // namespace qb
