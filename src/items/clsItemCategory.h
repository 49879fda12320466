#pragma once
// An item category: one row of ItemCategory, numbered by the database. Writing a property a value
// it does not hold marks the record dirty; Save writes only a dirty record. BeginEdit keeps a
// snapshot that CancelEdit returns to.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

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

    std::int32_t ItemCategoryCode() const { return m_values.code; }
    void setItemCategoryCode(std::int32_t value) { change(m_values.code, value); }
    const QString& Description() const { return m_values.description; }
    void setDescription(const QString& value) { change(m_values.description, value); }
    std::int16_t InventoryCategoryCode() const { return m_values.inventoryCategoryCode; }
    void setInventoryCategoryCode(std::int16_t value) { change(m_values.inventoryCategoryCode, value); }
    const DateTime& ChangeTimeStamp() const { return m_values.changeTimeStamp; }
    void setChangeTimeStamp(const DateTime& value) { change(m_values.changeTimeStamp, value); }

    bool IsNew() const { return m_isNew; }
    bool IsDirty() const { return m_isDirty; }

private:
    struct Values {
        std::int32_t code = 0;
        QString description;
        std::int16_t inventoryCategoryCode = 0;
        DateTime changeTimeStamp;
    };
    struct State {
        Values values;
        bool isNew;
        bool isDirty;
    };

    template <class T> void change(T& held, const T& value)
    {
        if (!(held == value)) {
            held = value;
            m_isDirty = true;
        }
    }

    Values m_values;
    bool m_isNew = true;
    bool m_isDirty = true;
    std::optional<State> m_snapshot;
};

} // namespace qb
