#pragma once
// An item sub-category: one row of ItemSubCategory, keyed by its item category and sub-category
// codes (chosen by the callers), with the defaults its items take over. Writing a property a value
// it does not hold marks the record dirty; Save writes only a dirty record. BeginEdit keeps a
// snapshot that CancelEdit returns to.

#include "core/EditableValues.h"
#include "core/RecordFields.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace db {
class Recordset;
}

// (kind, property = column, cleared value), in the order of the table. Kinds as in the field
// helpers; Key (a code) and Plain (Description) have no default for a Null on load.
#define QB_ITEM_SUBCATEGORY_COLUMNS(X)                                                                               \
    X(Key, ItemSubCategoryCode, 0)                                                                                   \
    X(Key, ItemCategoryCode, 0)                                                                                      \
    X(Plain, Description, QString())                                                                                 \
    X(Money, Price, Currency())                                                                                      \
    X(Text, DetailedDescription, QString())                                                                          \
    X(Money, PricePerHour, Currency())                                                                               \
    X(Money, PricePerWeek, Currency())                                                                               \
    X(Money, PricePerMonth, Currency())                                                                              \
    X(Money, PricePerService, Currency())                                                                            \
    X(Int16, TaxCode, 0)                                                                                             \
    X(Bool, RainDayItem, false)                                                                                      \
    X(Bool, Saturday, false)                                                                                         \
    X(Bool, Sunday, false)                                                                                           \
    X(Bool, Holiday, false)                                                                                          \
    X(Bool, SaturdayHalfDay, false)                                                                                  \
    X(Bool, WeeklyRates, false)                                                                                      \
    X(Bool, IsRecurringMaintenance, false)                                                                           \
    X(Money, RecurringMaintenanceValue, Currency())                                                                  \
    X(Bool, UpdateDefaultToItem, false)                                                                              \
    X(Bool, PriceUpdate, false)                                                                                      \
    X(Money, DepositIndex, Currency())                                                                               \
    X(Text, Unit, QString())                                                                                         \
    X(Text, HygieneServiceRateCode, QString())                                                                       \
    X(Bool, PriceChange, false)                                                                                      \
    X(Money, Weight, Currency())                                                                                     \
    X(Stamp, ChangeTimeStamp, fields::now())                                                                         \
    X(Money, SuppPriceIncl, Currency())                                                                              \
    X(Money, SuppPriceExcl, Currency())                                                                              \
    X(Bool, SuppTax, false)                                                                                          \
    X(Text, InsuranceRateCode, QString())

namespace subcategory_column {
using namespace fields::kinds;
using Key = std::int32_t;
} // namespace subcategory_column

class clsItemSubCategory {
public:
    // Takes the snapshot of every value and both flags; CancelEdit puts it back (again and again).
    // CancelEdit without a snapshot is an error.
    void BeginEdit();
    void CancelEdit();
    // Clears the values for a new sub-category (the time stamp now); the flags stay.
    void CreateItemSubCategory();
    // Deletes the row of a stored record; nothing for a new one.
    void Delete();
    // Fills the record from the current row of an open recordset over ItemSubCategory (not
    // moved): then neither new nor dirty. A Null code or description fails the load.
    void GetItemSubCategory(db::Recordset& prsItemSubCategory);
    static bool ItemSubCategoryExits(std::int32_t itemCategoryCode, std::int32_t itemSubCategoryCode);
    // Whether an item tariff (Categories) names this sub-category of this category; False for a
    // new record, without a query.
    bool ItemSubCategoryLinkedToItem() const;
    // Inserts a new record, updates a stored one; nothing when not dirty. An update that finds no
    // row is an error. A failure leaves the flags as they were.
    void Save();

#define QB_SUBCATEGORY_ACCESSORS(kind, name, cleared)                                                                \
    const subcategory_column::kind& name() const { return m_record.values().name; }                                  \
    void set##name(const subcategory_column::kind& value) { m_record.change(&Values::name, value); }
    QB_ITEM_SUBCATEGORY_COLUMNS(QB_SUBCATEGORY_ACCESSORS)
#undef QB_SUBCATEGORY_ACCESSORS

    bool IsNew() const { return m_record.isNew(); }
    bool IsDirty() const { return m_record.isDirty(); }

private:
    struct Values {
#define QB_SUBCATEGORY_VALUE(kind, name, cleared) subcategory_column::kind name{};
        QB_ITEM_SUBCATEGORY_COLUMNS(QB_SUBCATEGORY_VALUE)
#undef QB_SUBCATEGORY_VALUE
    };

    QString whereKey() const;

    EditableValues<Values> m_record;
};

} // namespace qb
