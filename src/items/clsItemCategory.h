#pragma once
// An item category: one row of ItemCategory, numbered by the database. Writing a property a value
// it does not hold marks the record dirty; Save writes only a dirty record. BeginEdit keeps a
// snapshot that CancelEdit returns to.

#include "core/EditableValues.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace db {
class Recordset;
}

class clsItemCategory {
public:
    // Clears the values (the time stamp now); the flags stay.
    void CreateItemCategory();
    // Fills the record from the current row of an open recordset over ItemCategory: then neither
    // new nor dirty. A Null code or description fails the load.
    void GetItemCategory(db::Recordset& prsItemCategory);
    // Inserts a new record (taking the key the database gives it), updates a stored one; nothing
    // when not dirty. An update that finds no row is an error; a failure leaves the flags.
    void Save();
    // Deletes the row of a stored record whether items use it or not; nothing for a new one.
    void Delete();
    static bool ItemCategoryExits(std::int32_t plngItemCategoryCode);
    // Whether any item is of this category; False for a new record, without a query.
    bool ItemCategoryLinkedToItem() const;
    void BeginEdit();
    // Back to the snapshot, flags included; without one, an error and nothing changes.
    void CancelEdit();

    std::int32_t ItemCategoryCode() const { return m_record.values().code; }
    void setItemCategoryCode(std::int32_t value) { m_record.change(&Values::code, value); }
    const QString& Description() const { return m_record.values().description; }
    void setDescription(const QString& value) { m_record.change(&Values::description, value); }
    std::int16_t InventoryCategoryCode() const { return m_record.values().inventoryCategoryCode; }
    void setInventoryCategoryCode(std::int16_t value) { m_record.change(&Values::inventoryCategoryCode, value); }
    const DateTime& ChangeTimeStamp() const { return m_record.values().changeTimeStamp; }
    void setChangeTimeStamp(const DateTime& value) { m_record.change(&Values::changeTimeStamp, value); }

    bool IsNew() const { return m_record.isNew(); }
    bool IsDirty() const { return m_record.isDirty(); }

private:
    struct Values {
        std::int32_t code = 0;
        QString description;
        std::int16_t inventoryCategoryCode = 0;
        DateTime changeTimeStamp;
    };

    EditableValues<Values> m_record;
};

} // namespace qb
